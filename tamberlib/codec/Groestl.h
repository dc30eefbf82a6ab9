#pragma once
// Groestl-512 (the final-round submission with the tweaked round constants): 128-byte
// blocks, a 1024-bit chaining value and the permutations P and Q of 14 rounds.

#include <cstddef>
#include <cstdint>

namespace tamber {

struct GroestlContext {
    alignas(8) std::uint8_t block[128];
    std::size_t fill;
    // The 1024-bit chaining value as sixteen columns of the 8 x 16 state, each column a
    // big-endian word (row 0 in the top byte).
    std::uint64_t chain[16];
    std::uint64_t blockCount;
};

void GroestlInit(GroestlContext* ctx);
void GroestlUpdate(GroestlContext* ctx, const std::uint8_t* data, std::size_t length);
// Pads, applies the output transformation and writes the 64-byte digest; the context is then
// back at its start values.
void GroestlFinal(GroestlContext* ctx, std::uint8_t* out);

} // namespace tamber
