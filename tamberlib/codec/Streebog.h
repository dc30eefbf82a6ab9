#pragma once
// GOST R 34.11-2012 (RFC 6986) with the 256-bit digest. Every 512-bit vector is held as 64 bytes,
// most significant byte first, the way the standard prints them; the digest comes out in the same
// order.

#include <cstddef>
#include <cstdint>

namespace tamber {

struct StreebogContext {
    std::uint8_t h[64];
    std::uint8_t block[64]; // filled from index 63 down: the first message byte is the least significant
    std::uint8_t sigma[64];
    std::int32_t fill; // where the next byte goes; 63 when the block is empty
    std::int32_t digestLength; // 32
    std::uint64_t n; // bits processed (the standard's N for any message below 2^61 bytes)
};

void StreebogInit(StreebogContext* ctx);
void StreebogUpdate(StreebogContext* ctx, const std::uint8_t* data, std::size_t length);
// Writes the 32-byte digest and overwrites the context with zeros.
void StreebogFinal(StreebogContext* ctx, std::uint8_t* out);
// h = g_N(h, block), N given as the bit count.
void StreebogCompress(std::uint8_t h[64], const std::uint8_t block[64], std::uint64_t n);

} // namespace tamber
