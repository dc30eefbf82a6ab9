#pragma once
// A decoded TON account address.

#include <cstdint>
#include <vector>

namespace tamber {

struct tonAddressS {
    uint8_t workchain = 0; // two's complement: 0xFF is the masterchain -1
    uint8_t bounceable = 0;
    std::vector<uint8_t> account; // 32 bytes; empty when the text did not decode
};

} // namespace tamber
