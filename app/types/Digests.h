#pragma once
// The program's hash functions: SHA-256 through two interfaces (plain, and with result codes for
// the HMAC), SHA-512 and Keccak-256 with the original Keccak padding. Contexts belong to the
// caller; nothing allocates.

#include "codec/Keccak.h"
#include "codec/Sha256.h"
#include "codec/Sha512.h"

#include <cstddef>
#include <cstdint>

// Result codes of the second SHA-256 interface and of the HMAC.
enum Sha256ResultCode : int {
    shaSuccess = 0,
    shaNull = 1, // missing context, data or output
    shaInputTooLong = 2, // more than 2^64 - 1 bits
    shaStateError = 3, // input after the result
    shaBadParam = 4, // unknown algorithm
};

constexpr std::uint32_t kSha256Algorithm = 2;

// SHA-256, first interface.
using Sha256Ctx = tamber::Sha256Context;
void sha256Init(Sha256Ctx* ctx);
void sha256Update(Sha256Ctx* ctx, const std::uint8_t* data, std::size_t length);
// Writes the 32-byte digest; a null output only finishes.
void sha256Final(Sha256Ctx* ctx, std::uint8_t* out);
void sha256Transform(std::uint32_t chain[8], const std::uint8_t block[64]);

// SHA-256, second interface.
struct Sha256CodedCtx {
    std::uint32_t algorithm;
    tamber::Sha256Context hash; // chaining words, pending block, byte count
    bool computed;
    int corrupted; // a stored result code, 0 while healthy
};
int sha256Reset(Sha256CodedCtx* ctx, std::uint32_t algorithm);
int sha256Input(Sha256CodedCtx* ctx, const std::uint8_t* data, std::size_t length);
int sha256Result(Sha256CodedCtx* ctx, std::uint8_t digest[32]);

// SHA-512.
using Sha512Ctx = tamber::Sha512Context;
void sha512Init(Sha512Ctx* ctx);
int sha512Update(Sha512Ctx* ctx, const std::uint8_t* data, std::size_t length);
int sha512Final(Sha512Ctx* ctx, std::uint8_t out[64]);
void sha512Compress(Sha512Ctx* ctx, const std::uint8_t block[128]);

// Keccak (digest length 32: Keccak-256, rate 136).
using KeccakCtx = tamber::KeccakContext;
// Rate 200 - 2 x digest length: digest lengths 28, 32, 48 and 64.
void keccakInit(KeccakCtx* ctx, std::uint32_t digestLength);
void keccakUpdate(KeccakCtx* ctx, const std::uint8_t* data, std::size_t length);
// XORs rate / 8 words of the block into the first lanes, then Keccak-f[1600].
void keccakAbsorb(std::uint64_t lanes[25], const std::uint8_t* block, std::uint32_t rate);
// Pads once (0x01 ... 0x80) and writes 100 - rate / 2 bytes; again only writes the digest again.
void keccakFinal(KeccakCtx* ctx, std::uint8_t* out);

namespace digests {
// Whether length more bytes keep the message of a SHA-256 context below 2^64 bits.
bool Sha256LengthFits(const tamber::Sha256Context& hash, std::size_t length);
// SHA-256 of the 32-byte SHA-256 digest of the data.
void DoubleSha256(const std::uint8_t* data, std::size_t length, std::uint8_t out[32]);
} // namespace digests
