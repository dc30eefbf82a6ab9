#pragma once
// ChaCha20-Poly1305 as the WalletConnect sessions use it: 32-byte key, 12-byte nonce, the 16-byte
// tag after the ciphertext, no associated data. Seal and open answer kChachaPolyFailed for any
// failure and then write nothing.

#include "codec/ChaCha20Poly1305.h"

#include <cstddef>
#include <cstdint>

constexpr std::size_t kChachaPolyFailed = static_cast<std::size_t>(-1);

using ChaCha20State = tamber::ChaCha20State;
using Poly1305Ctx = tamber::Poly1305Context;

void chacha20Init(ChaCha20State* state, const std::uint8_t key[32], const std::uint8_t nonce[12],
    std::uint32_t counter);
// One keystream block; the counter is not advanced.
void chacha20Block(const ChaCha20State* state, std::uint8_t keystream[64]);
// XOR with the keystream from block counter 1; output may be the input itself.
void chacha20Xor(std::uint8_t* out, const std::uint8_t* in, std::size_t length, const std::uint8_t key[32],
    const std::uint8_t nonce[12]);

void poly1305Init(Poly1305Ctx* ctx, const std::uint8_t key[32]);
void poly1305Update(Poly1305Ctx* ctx, const std::uint8_t* data, std::size_t length);
// Writes the tag; r, s and the accumulator are wiped.
void poly1305Finish(Poly1305Ctx* ctx, std::uint8_t tag[16]);

// The tag over ciphertext with empty associated data.
void chachaPolyTag(std::uint8_t tag[16], const std::uint8_t* ciphertext, std::size_t length,
    const std::uint8_t key[32], const std::uint8_t nonce[12]);
// Ciphertext and tag (length + 16 bytes) to out; returns length + 16, or kChachaPolyFailed when
// out overlaps the plaintext.
std::size_t chachaPolySeal(std::uint8_t* out, const std::uint8_t key[32], const std::uint8_t nonce[12],
    const std::uint8_t* plaintext, std::size_t length);
// The plaintext (inputLength - 16 bytes) to out; returns its length, or kChachaPolyFailed for an
// input shorter than the tag, an out that overlaps the input or a tag that does not match.
std::size_t chachaPolyOpen(std::uint8_t* out, const std::uint8_t key[32], const std::uint8_t nonce[12],
    const std::uint8_t* input, std::size_t inputLength);
