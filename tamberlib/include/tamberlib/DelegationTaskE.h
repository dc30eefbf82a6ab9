#pragma once
// Staking tasks of a Cardano transaction (bits) and the kinds of a delegated representative.

#include <cstdint>

enum DelegationTaskE : uint32_t {
    DT_Register = 1,
    DT_Unregister = 2,
    DT_Delegate = 4,
    DT_Withdraw = 8,
    DT_DelegateRep = 16,
    DT_FixByron = 0x10000, // read by the core only; cleared before the builder runs
};

enum DRepTypeE : uint8_t {
    DRT_KeyHash = 0,
    DRT_ScriptHash = 1,
    DRT_Abstain = 2,
    DRT_NoConfidence = 3,
};
