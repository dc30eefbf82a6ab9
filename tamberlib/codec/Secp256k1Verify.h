#pragma once
// ECDSA verification on secp256k1 of a 32-byte digest, as every signature of the maker's backend
// is checked: r and s big-endian, both forms of s accepted, r or s zero refused.

#include <cstddef>
#include <cstdint>

namespace tamber {

inline constexpr std::size_t kCompressedKeySize = 33;

// signature: 64 bytes, r then s. publicKey: a compressed point.
bool VerifyDigestSignature(
    const uint8_t (&digest)[32], const uint8_t* signature, const uint8_t (&publicKey)[kCompressedKeySize]);

} // namespace tamber
