#pragma once
// One account reference of a Solana instruction.

#include <cstdint>
#include <vector>

enum solanaAccountRoleE : uint8_t {
    SAR_WritableSigner = 0,
    SAR_Writable = 1,
    SAR_ReadOnly = 2,
    // The raw account-index bytes of a version 0 instruction, kept as read and never resolved
    // against a key list.
    SAR_RawIndices = 3,
};

struct solanaAccountS {
    std::vector<uint8_t> key; // normally 32 bytes; the index bytes for SAR_RawIndices
    uint8_t role = SAR_ReadOnly;

    friend bool operator==(const solanaAccountS&, const solanaAccountS&) = default;
};
