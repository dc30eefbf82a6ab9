#pragma once
// RLP items and the integer and address encodings of EVM transactions.

#include <tamberlib/uint256_t.h>

#include <cstdint>
#include <vector>

namespace tamber {

// Puts the RLP header of a string (asList clear) or a list (asList set) before the payload. A
// string of one byte below 0x80 keeps no header.
void RlpPrependHeader(std::vector<uint8_t>& bytes, bool asList);

// Reads one RLP item at the cursor and moves the cursor past it. A string item gives its bytes, a
// list item its raw payload. False when the item, its header or its stated length runs past end;
// the cursor is then left at end.
bool RlpReadItem(const uint8_t*& cursor, const uint8_t* end, std::vector<uint8_t>& item);

// Appends the minimal big-endian form of the value as an RLP string (zero is 0x80).
void RlpAppendInteger(uint64_t value, std::vector<uint8_t>& out);

// Appends an RLP string with its header.
void RlpAppendString(const std::vector<uint8_t>& bytes, std::vector<uint8_t>& out);

// Appends the empty string 0x80.
void RlpAppendEmpty(std::vector<uint8_t>& out);

// Big-endian bytes without leading zero bytes; zero gives no bytes.
std::vector<uint8_t> MinimalBigEndian(uint64_t value);
std::vector<uint8_t> Uint256ToMinimalBytes(const uint256_t& value);

// Big-endian; bytes beyond eight push the first ones out.
uint64_t BytesToUint64(const std::vector<uint8_t>& bytes);

// Big-endian value of at most count bytes at the cursor, never reading at or past end.
uint256_t BytesToUint256(const uint8_t* cursor, size_t count, const uint8_t* end);

// EIP-55 checksum casing of 40 hexadecimal characters, in place.
void ApplyAddressChecksum(char* text40);

// Keccak-256 of the bytes into 32 bytes.
void Keccak256(const uint8_t* data, size_t length, uint8_t* out32);

}  // namespace tamber
