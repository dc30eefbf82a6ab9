#pragma once
// HMAC-SHA-256 with the result codes of the second SHA-256 interface (Sha256ResultCode), and the
// HKDF-SHA-256 steps the session key derivation uses: no salt, no info, 32 bytes.

#include "types/Digests.h"

#include "codec/HmacSha256.h"

#include <cstddef>
#include <cstdint>

struct HmacSha256Ctx {
    std::uint32_t algorithm; // kSha256Algorithm
    std::uint32_t hashSize; // 32
    std::uint32_t blockSize; // 64
    tamber::HmacSha256Context mac; // inner hash (pad, then the message) and the outer hash
    bool computed;
    int corrupted; // a stored result code, 0 while healthy
};

// A key longer than 64 bytes is replaced by its digest; a length of 0 or less is the empty key.
int hmacSha256Reset(HmacSha256Ctx* ctx, const std::uint8_t* key, int keyLength);
int hmacSha256Input(HmacSha256Ctx* ctx, const std::uint8_t* data, std::size_t length);
int hmacSha256Result(HmacSha256Ctx* ctx, std::uint8_t digest[32]);

// PRK = HMAC-SHA-256(32 zero bytes, IKM). 0, or 1 for a missing pointer.
int hkdfExtract(const std::uint8_t ikm[32], std::uint8_t prk[32]);
// OKM = HMAC-SHA-256(PRK, 0x01), 32 bytes. 4 without an output, 1 without a key, else 0.
int hkdfExpand(const std::uint8_t prk[32], std::uint8_t okm[32]);
