#pragma once
// One Stellar transaction as it is signed (with the network id and envelope type in front) or
// broadcast (with its signatures behind).

#include "currency/stellarOperationS.h"
#include "currency/stellarSignatureS.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tamber {

struct stellarTransactionS {
    std::vector<uint8_t> networkId; // 32 bytes; unsigned form only
    uint32_t envelopeType = 2; // transaction
    uint32_t sourceKeyType = 0; // must be 0: Ed25519
    std::vector<uint8_t> source; // 32-byte public key
    uint32_t fee = 0; // stroops
    int64_t sequence = 0;
    uint32_t timeBoundsPresent = 0; // must be 0
    uint32_t memoType = 0; // 0 none, 1 text, 2 id
    std::string memoText;
    uint64_t memoId = 0;
    std::vector<stellarOperationS> operations;
    uint32_t ext = 0; // must be 0
    std::vector<stellarSignatureS> signatures; // signed form only
    size_t consumed = 0; // bytes the parse read
};

} // namespace tamber
