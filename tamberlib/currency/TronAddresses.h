#pragma once
// Tron addresses: 21 bytes beginning with 0x41, written as base58 with a 4-byte double SHA-256
// checksum, or as 42 upper-case hexadecimal characters.

#include <cstdint>
#include <string>
#include <vector>

namespace tamber {

// The 21 bytes of a base58check text (the first byte is not checked), or an empty list.
std::vector<uint8_t> TronDecodeAddress(const std::string& text);
// 42 upper-case hexadecimal characters, or an empty text.
std::string TronAddressToHex(const std::string& text);
// The base58check text of exactly 21 bytes, else empty.
std::string TronBytesToAddress(const std::vector<uint8_t>& bytes);
// The base58check text of a hexadecimal text ("0x" allowed) of 21 bytes, else empty.
std::string TronHexToAddress(const std::string& text);
// 0 for no text, 3 for a seven-digit asset id, 1 for an address (hexadecimal "41..." of 42
// characters or a base58check text of a 0x41 address), 255 for anything else.
uint8_t TronAddressKind(const char* text, uint64_t length);

} // namespace tamber
