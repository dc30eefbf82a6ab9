#pragma once
// SHA-512 (FIPS 180-4), one-shot through the hash dispatcher or incrementally through these calls.

#include <cstddef>
#include <cstdint>

namespace tamber {

// The FIPS 180-4 initial hash value of SHA-512 (also the IV of BLAKE2b).
inline constexpr std::uint64_t Sha512InitialHash[8] = {
    0x6a09e667f3bcc908,
    0xbb67ae8584caa73b,
    0x3c6ef372fe94f82b,
    0xa54ff53a5f1d36f1,
    0x510e527fade682d1,
    0x9b05688c2b3e6c1f,
    0x1f83d9abfb41bd6b,
    0x5be0cd19137e2179,
};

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
