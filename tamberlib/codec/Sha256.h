#pragma once
// SHA-256 (FIPS 180-4), one-shot through the hash dispatcher or incrementally through these calls.

#include <cstddef>
#include <cstdint>

namespace tamber {

struct Sha256Context {
    alignas(4) std::uint8_t block[64]; // the partial block (sixteen big-endian words once full)
    std::uint64_t byteCount;
    std::uint32_t chain[8];
    std::uint32_t digestLength; // bytes written by Sha256Final: 32
};

void Sha256Init(Sha256Context* ctx);
void Sha256Update(Sha256Context* ctx, const std::uint8_t* data, std::size_t length);
// Pads, compresses the last block(s) and writes the digest; a null out finishes without writing.
void Sha256Final(Sha256Context* ctx, std::uint8_t* out);
// One compression of a 64-byte block into the chaining value.
void Sha256Transform(std::uint32_t chain[8], const std::uint8_t* block);

} // namespace tamber
