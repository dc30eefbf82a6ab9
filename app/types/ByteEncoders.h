#pragma once
// Bytes as text and back: Base58 (Bitcoin alphabet), Base32 and Base64 (RFC 4648, "=" padding),
// hexadecimal, and a text cut at a delimiter. Byte strings and byte vectors; no state, any thread.
// A decoder never partly succeeds: it reports failure or gives no bytes at all.

#include <cstdint>
#include <string>
#include <vector>

// Base58 with the alphabet "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz"; every
// leading zero byte is one leading "1". No bytes give the empty text.
std::string encodeBase58(const std::vector<uint8_t>& bytes);
// True with the bytes in out when every character of the text is in the alphabet (no blanks,
// no NUL); false otherwise. The empty text gives true and no bytes.
bool decodeBase58(const std::string& text, std::vector<uint8_t>& out);

// Upper case with "=" padding; the length is a multiple of 8.
std::string encodeBase32(const std::vector<uint8_t>& bytes);
// Letters of either case. A length that is not a multiple of 8, or any character outside the
// alphabet and "=", gives no bytes; so does a group whose first two characters are not data.
std::vector<uint8_t> decodeBase32(const std::string& text);

// Standard alphabet ("+", "/") with "=" padding; a length that is not a multiple of 4 or a
// foreign character gives no bytes.
std::vector<uint8_t> decodeBase64(const std::string& text);

// Two digits per byte, high nibble first, in lower or upper case.
std::string toHexString(const std::vector<uint8_t>& bytes, bool lowerCase);
// The byte of two hex digits of either case, the first the high nibble; any other character
// counts as 0.
uint8_t hexPairToByte(const char* pair);
// The bytes of hex digits of either case after an optional "0x" (lower-case x only). An odd
// length or any other character gives no bytes.
std::vector<uint8_t> fromHexString(const std::string& text);

// The pieces between delimiters, as a line reader reads lines: empty pieces are kept, except
// that a delimiter at the very end gives no empty last piece; the empty text gives no pieces.
std::vector<std::string> splitString(const std::string& text, char delimiter);
