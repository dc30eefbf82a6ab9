#pragma once
// One operation of a Stellar transaction: an account creation or a payment in lumens.

#include <cstdint>
#include <vector>

namespace tamber {

struct stellarOperationS {
    uint32_t hasSource = 0; // always 0: no source account of its own
    uint32_t type = 1; // 0 create account, 1 payment
    uint32_t destinationKeyType = 0; // always 0: Ed25519
    std::vector<uint8_t> destination; // 32-byte public key
    uint32_t assetType = 0; // payments only; always 0: native lumens
    int64_t amount = 0; // stroops; the starting balance of a created account
};

} // namespace tamber
