#pragma once
// Token records signed by the maker's backend: token information (contract, ticker, decimals) that
// is accepted only when its signature verifies against the backend's key built into the library.
//
// A signed blob is a CBOR map of two entries: 0 -> the payload (a byte string), 1 -> the
// signature (a byte string of 65 bytes: r and s big-endian, then an unused recovery byte). The
// signature is ECDSA on secp256k1 over the Keccak-256 digest of the payload.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tamber {

// The fields of a token record payload (a CBOR map with unsigned keys 8 to 12).
struct signedTokenInfoS {
    std::vector<uint8_t> contract; // 8: the token's contract address
    std::vector<uint8_t> ticker; // 9: the token's ticker
    uint32_t decimals = 0; // 10: the token's decimals (low 32 bits)
    std::vector<uint8_t> extraData; // 11: further token data for the currency rules
    uint32_t kindCode = 0; // 12: kind code for the currency rules (low 32 bits)
};

inline constexpr std::size_t kTokenSigningKeySize = 33;

// The payload of a well-formed blob whose signature verifies against the built-in key; empty
// otherwise. Bytes after the signature are ignored.
std::vector<uint8_t> VerifySignedBlob(const std::vector<uint8_t>& blob);

// The same check against a given compressed secp256k1 public key.
std::vector<uint8_t> VerifySignedBlobWithKey(
    const std::vector<uint8_t>& blob, const uint8_t (&publicKey)[kTokenSigningKeySize]);

// Verifies the blob and reads its token record into info. On false, info is unchanged; on true,
// the fields whose keys the record does not carry keep what info held.
bool ParseSignedTokenInfo(const std::vector<uint8_t>& blob, signedTokenInfoS& info);

// Reads a token record payload that has already been verified, with the rules of
// ParseSignedTokenInfo. Bytes after the map are ignored.
bool ReadTokenRecord(const std::vector<uint8_t>& payload, signedTokenInfoS& info);

// The build's key (codec/TrustedKeys.h); all zero, which verifies nothing, when it has none.
const uint8_t (&TokenSigningKey())[kTokenSigningKeySize];

} // namespace tamber
