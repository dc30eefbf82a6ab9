#pragma once
// One TON wallet transfer: the wallet body and the internal message it sends.

#include <tamberlib/uint256_t.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tamber {

struct tonTransferS {
    uint8_t workchain = 0; // destination
    uint8_t bounceable = 0;
    std::vector<uint8_t> account; // 32 bytes
    uint256_t amount; // nanotons
    uint32_t validUntil = 0;
    uint32_t seqno = 0;
    uint8_t sendMode = 3;
    std::string comment;
    std::vector<uint8_t> signature; // 64 bytes in the signed form, empty otherwise
};

} // namespace tamber
