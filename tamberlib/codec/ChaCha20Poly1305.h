#pragma once
// ChaCha20, Poly1305 and their AEAD combination (RFC 8439): 32-byte key, 96-bit nonce, 32-bit
// block counter, 16-byte tag appended to the ciphertext.

#include <cstddef>
#include <cstdint>

namespace tamber {

// The four constant words, the key as eight little-endian words, the block counter and the
// nonce as three little-endian words.
struct ChaCha20State {
    std::uint32_t word[16];
};

void ChaCha20Init(ChaCha20State* state, const std::uint8_t key[32], const std::uint8_t nonce[12],
    std::uint32_t counter);
// Twenty rounds over the state plus the state itself, written little-endian; the counter is
// left as it is.
void ChaCha20Block(const ChaCha20State* state, std::uint8_t keystream[64]);
// out = in XOR the keystream of blocks counter, counter + 1, ...; out may be in itself.
void ChaCha20Xor(std::uint8_t* out, const std::uint8_t* in, std::size_t length, const std::uint8_t key[32],
    const std::uint8_t nonce[12], std::uint32_t counter);

struct Poly1305Context {
    std::uint64_t r[3]; // clamped, in limbs of 44, 44 and 42 bits
    std::uint64_t s[2]; // the second half of the key
    std::uint64_t h[3]; // the accumulator
    std::uint8_t pending[16];
    std::size_t fill;
    bool finalBlock;
};

void Poly1305Init(Poly1305Context* ctx, const std::uint8_t key[32]);
void Poly1305Update(Poly1305Context* ctx, const std::uint8_t* data, std::size_t length);
// Writes the tag and wipes the context.
void Poly1305Finish(Poly1305Context* ctx, std::uint8_t tag[16]);

// 1 when the 16 bytes are equal, else 0, in time independent of their values.
int Poly1305TagsEqual(const std::uint8_t a[16], const std::uint8_t b[16]);

// The AEAD tag of ciphertext under associated data: the one-time key is the first half of block
// 0, the MAC input aad, ciphertext (each zero-padded to 16 bytes) and both lengths as 64-bit
// little-endian numbers.
void ChaCha20Poly1305Tag(std::uint8_t tag[16], const std::uint8_t key[32], const std::uint8_t nonce[12],
    const std::uint8_t* aad, std::size_t aadLength, const std::uint8_t* ciphertext, std::size_t length);

// Writes length bytes of ciphertext and the tag (length + 16 bytes) to out. False, and nothing
// written, when out overlaps the plaintext (or length + 16 does not fit a size_t).
bool ChaCha20Poly1305Seal(std::uint8_t* out, const std::uint8_t key[32], const std::uint8_t nonce[12],
    const std::uint8_t* aad, std::size_t aadLength, const std::uint8_t* plaintext, std::size_t length);
// Checks the tag of input (ciphertext then tag) and writes the inputLength - 16 bytes of
// plaintext to out. False, and nothing written, when the input is shorter than a tag, when out
// overlaps the input or when the tag does not match.
bool ChaCha20Poly1305Open(std::uint8_t* out, const std::uint8_t key[32], const std::uint8_t nonce[12],
    const std::uint8_t* aad, std::size_t aadLength, const std::uint8_t* input, std::size_t inputLength);

} // namespace tamber
