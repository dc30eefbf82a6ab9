#pragma once
// Address-type numbers, carried as one byte across the library interface. 24 means "not an
// address of the chain". The rules also answer numbers that have no name here: 5 (segregated
// witness version 0 with a 32-byte program), 6 (version 1 with a 32-byte program) and 13 and 14
// (the two EOS address kinds).

#include <cstdint>

enum AddressTypeE : uint8_t {
    AT_All = 0,
    AT_Base = 1,
    AT_PKH = 2,
    AT_PSH = 3,
    AT_P2WPKH = 4,
    AT_B32 = 7,
    AT_BCHPKH = 8,
    AT_BCHPSH = 9,
    AT_EOSAccount = 10,
    AT_EOSOwner = 11,
    AT_EOSActive = 12,
    AT_CardanoByron = 15,
    AT_CardanoShelley = 16,
    AT_CardanoShelleyJustStake = 18,
    AT_CardanoToken = 19,
    AT_XRipple = 20,
    AT_Solana = 21,
    AT_SolanaToken = 22,
    AT_VelasLegacy = 23,
    AT_errType = 24,
};

// The unnamed segregated-witness types.
constexpr uint8_t kAddressTypeP2WSH = 5; // version 0, 32-byte program
constexpr uint8_t kAddressTypeP2TR = 6; // version 1, 32-byte program
