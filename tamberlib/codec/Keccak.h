#pragma once
// The Keccak sponge on Keccak-f[1600]: Keccak-256 with the original submission's padding
// (KeccakFinal) and SHA3-256 with the FIPS 202 padding (Sha3Final). Every caller uses a rate of
// 136 bytes (a 256-bit digest).

#include <cstddef>
#include <cstdint>

namespace tamber {

struct KeccakContext {
    std::uint64_t state[25];
    alignas(8) std::uint8_t block[192];
    std::int32_t fill; // bytes held in block; negative once finalised
    std::uint32_t rate; // in bytes: 72, 104, 136 or 144
};

// Zeroes the context and sets the rate in bytes (a multiple of 8, at most 192).
void KeccakInit(KeccakContext* ctx, std::uint32_t rate);
// Absorbs; ignored once the context is finalised.
void KeccakUpdate(KeccakContext* ctx, const std::uint8_t* data, std::size_t length);
// XORs the first rate/8 lanes of block into the state and permutes.
void KeccakAbsorbBlock(KeccakContext* ctx, const std::uint8_t* block, std::uint32_t rate);
// Keccak-f[1600], 24 rounds.
void KeccakPermute(std::uint64_t state[25]);
// Pads with 0x01 ... 0x80 (once) and writes 100 - rate/2 bytes; a null out only finishes.
// Finalising again writes the same digest.
void KeccakFinal(KeccakContext* ctx, std::uint8_t* out);
// The same with the SHA-3 padding 0x06 ... 0x80.
void Sha3Final(KeccakContext* ctx, std::uint8_t* out);

} // namespace tamber
