#pragma once
// The ciphers and digests of the device protocol, in the forms the channel uses them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tamber {

using Sha256Digest = std::array<uint8_t, 32>;

// SHA-256 through the hash dispatcher.
Sha256Digest Sha256Of(const uint8_t* data, size_t length);

// AES-256-CBC in place with an all-zero initialisation vector; length is a multiple of 16.
void AesCbcZeroIvEncrypt(const uint8_t key[32], uint8_t* buffer, size_t length);
void AesCbcZeroIvDecrypt(const uint8_t key[32], uint8_t* buffer, size_t length);

// Base58 text of the bytes, Bitcoin alphabet.
std::string Base58Text(const uint8_t* data, size_t length);

} // namespace tamber
