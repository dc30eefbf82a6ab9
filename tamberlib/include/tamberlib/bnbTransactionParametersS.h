#pragma once
// The BNB Beacon Chain arm of generateTransactionParameters: a transfer, or a transfer out to
// BNB Smart Chain. The core fills sequence, account number, chain id and expiry.

#include <cstdint>

enum BnbCallE : uint32_t {
    BNBC_Unknown = 1,
    BNBC_Transfer = 0x2A2C87FA,
    BNBC_TransferOut = 0x800819C0,
    BNBC_errCall = 0xFFFFFFFF,
};

struct bnbTransactionParametersS {
    char destination[129]; // Beacon Chain address, or for a transfer out the Smart Chain address
    uint64_t amount[4]; // smallest units, least significant word first
    uint64_t accountNumber; // all ones: fetched by the core
    uint64_t nonce; // the account sequence; all ones: fetched by the core
    const char* memo; // at most 128 characters, may be null
    // The chain id; null or empty: the network's own, used for the call only (the field holds
    // the caller's value again when the call returns).
    const char* networkId;
    uint32_t callFunction; // BnbCallE
    uint64_t expireTime; // seconds; all ones for a transfer out: filled by the core
    char currencyAddress[16]; // the token symbol; empty: BNB
    uint64_t sourceNum;
};
