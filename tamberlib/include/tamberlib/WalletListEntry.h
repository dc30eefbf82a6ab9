#pragma once
// The packed records of a device's wallet list, back to back, integers little-endian:
//
//   offset  size  field
//    0      4     wallet type (walletTypeE)
//    4      2     status bits: 1 hidden, 2 secure, 4 backedUp (0 when the device gave none)
//    6      1     password id (0 when the device gave none)
//    7      1     reserved, 0
//    8      2     address length A
//   10      2     data length D: the bytes that follow the address in this record
//   12      2     user-data length U (0 when user data was not asked for)
//   14      A     address text, no NUL
//   14+A    U     user data
//   14+A+U  D-U   extra fields as compact JSON text (UTF-8), no NUL; only when they were asked for
//
// The next record starts at offset 14 + A + D.

#include <cstdint>

#pragma pack(push, 1)
struct WalletListEntry {
    uint32_t walletType;
    uint16_t status;
    uint8_t passId;
    uint8_t reserved;
    uint16_t addressLength;
    uint16_t dataLength;
    uint16_t userDataLength;
};
#pragma pack(pop)

static_assert(sizeof(WalletListEntry) == 14);

// What a wallet list asks for (details); 0xFFFFFFFF asks for everything.
inline constexpr uint32_t WLD_userData = 1;
inline constexpr uint32_t WLD_extraFields = 2;
inline constexpr uint32_t WLD_status = 4;
inline constexpr uint32_t WLD_all = 0xFFFFFFFFu;

// Wallet status bits; 0xFFFF stands for a status the device gave incompletely.
inline constexpr uint16_t WS_hidden = 1;
inline constexpr uint16_t WS_secure = 2;
inline constexpr uint16_t WS_backedUp = 4;
inline constexpr uint16_t WS_incomplete = 0xFFFF;
