#pragma once
// RIPEMD-256, the 256-bit variant of the RIPEMD-160 definition (two lines of four rounds that
// trade a register after every round).

#include <cstddef>
#include <cstdint>

namespace tamber {

struct Ripemd256Context {
    std::uint32_t byteCount[2]; // low, high
    std::uint32_t chain[8];
    alignas(4) std::uint8_t block[64];
};

void Ripemd256Init(Ripemd256Context* ctx);
void Ripemd256Update(Ripemd256Context* ctx, const std::uint8_t* data, std::size_t length);
// Pads and writes the 32-byte digest.
void Ripemd256Final(Ripemd256Context* ctx, std::uint8_t* out);
void Ripemd256Transform(std::uint32_t chain[8], const std::uint8_t* block);

} // namespace tamber
