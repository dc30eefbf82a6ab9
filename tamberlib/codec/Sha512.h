#pragma once
// SHA-512 (FIPS 180-4), one-shot through the hash dispatcher or incrementally through these calls.

#include <cstddef>
#include <cstdint>

namespace tamber {

struct Sha512Context {
    std::uint64_t byteCount[2]; // low, high: a 128-bit count of the bytes absorbed
    std::uint64_t chain[8];
    alignas(8) std::uint8_t block[128];
};

void Sha512Init(Sha512Context* ctx);
// Returns 0.
int Sha512Update(Sha512Context* ctx, const std::uint8_t* data, std::size_t length);
// Pads and writes the 64-byte digest; a null out finishes without writing. Returns 0.
int Sha512Final(Sha512Context* ctx, std::uint8_t* out);
// One compression of a 128-byte block into the context's chaining value.
void Sha512Transform(Sha512Context* ctx, const std::uint8_t* block);

} // namespace tamber
