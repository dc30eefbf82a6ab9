#pragma once
// RIPEMD-160 (its published definition, also ISO/IEC 10118-3).

#include <cstddef>
#include <cstdint>

namespace tamber {

struct Ripemd160Context {
    alignas(4) std::uint8_t block[64];
    std::uint64_t byteCount;
    std::uint32_t chain[5];
};

void Ripemd160Init(Ripemd160Context* ctx);
void Ripemd160Update(Ripemd160Context* ctx, const std::uint8_t* data, std::size_t length);
// Pads and writes the 20-byte digest.
void Ripemd160Final(Ripemd160Context* ctx, std::uint8_t* out);
// One compression of a 64-byte block into the chaining value.
void Ripemd160Transform(std::uint32_t chain[5], const std::uint8_t* block);

} // namespace tamber
