#pragma once
// One signature of a signed Stellar transaction.

#include <cstdint>
#include <vector>

namespace tamber {

struct stellarSignatureS {
    uint8_t hint[4] = {}; // last bytes of the signer's key, as received
    std::vector<uint8_t> signature; // 64 bytes
};

} // namespace tamber
