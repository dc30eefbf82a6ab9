#pragma once
// HMAC-SHA-256 (RFC 2104) and HKDF-SHA-256 (RFC 5869) over the incremental SHA-256.
//
// The context holds the inner hash and the outer hash already keyed with the outer pad; both are
// key material: HmacSha256Final wipes them, and a caller that abandons a context wipes it itself.

#include "codec/Sha256.h"

#include <cstddef>
#include <cstdint>

namespace tamber {

struct HmacSha256Context {
    Sha256Context inner; // keyed with key XOR 0x36, then the message
    Sha256Context outer; // keyed with key XOR 0x5C
};

// Keys longer than the 64-byte block are replaced by their digest; a null key of length 0 is
// the empty key.
void HmacSha256Init(HmacSha256Context* ctx, const std::uint8_t* key, std::size_t keyLength);
void HmacSha256Update(HmacSha256Context* ctx, const std::uint8_t* data, std::size_t length);
// Writes the 32-byte tag and wipes the context.
void HmacSha256Final(HmacSha256Context* ctx, std::uint8_t out[32]);
void HmacSha256(std::uint8_t out[32], const std::uint8_t* key, std::size_t keyLength, const std::uint8_t* data,
    std::size_t length);

// PRK = HMAC(salt, IKM); an absent salt (length 0) is 32 zero bytes.
void HkdfSha256Extract(std::uint8_t prk[32], const std::uint8_t* salt, std::size_t saltLength,
    const std::uint8_t* ikm, std::size_t ikmLength);
// OKM = T(1) || T(2) || ... cut to length, T(i) = HMAC(PRK, T(i-1) || info || i). The PRK may
// be any length (RFC 5869 asks for at least 32 bytes). False, and nothing written, for a length
// above 255 * 32.
bool HkdfSha256Expand(std::uint8_t* okm, std::size_t length, const std::uint8_t* prk, std::size_t prkLength,
    const std::uint8_t* info, std::size_t infoLength);

} // namespace tamber
