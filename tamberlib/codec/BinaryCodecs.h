#pragma once
// Small binary encodings that transactions and signed records are built from: unsigned LEB128
// varints, Protocol Buffers wire-format fields, Bitcoin CompactSize counts and CompactSize-prefixed
// lists, CBOR item heads (RFC 8949), tag-length-value blobs and the reflected CRC-32.
//
// Free functions without state, safe on any thread. Readers take a cursor and an end pointer and
// never read at or beyond the end; a bad or truncated input gives an empty result (or a CborHead
// of major 0xFF), never an exception.

#include <tamberlib/uint256_t.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace tamber {

// ---- varints and protobuf fields ----

// Appends value as an unsigned LEB128 varint: 7 bits a byte, low group first, 0x80 when more
// follow. Protobuf varints hold values below 2^64; larger values are written with more groups.
void AppendVarUInt(std::vector<uint8_t>& out, uint256_t value);

// Reads a varint at cursor and advances it past the bytes read. Groups beyond bit 255 vanish.
// Reaching the end before a byte without 0x80 gives what was gathered so far.
uint256_t ReadVarUInt(const uint8_t*& cursor, const uint8_t* end);

// Field number -> text: varint fields (wire type 0) and fixed 64-bit and 32-bit fields (wire
// types 1 and 5, little-endian) as decimal text, length-delimited fields (wire type 2) as their
// bytes. A field number seen again replaces the earlier text.
using ProtobufFields = std::unordered_map<uint32_t, std::string>;

// Reads the whole input as protobuf fields. Any error (a tag without a value, a varint or a value
// cut off by the end, the group wire types 3 and 4 or the unknown 6 and 7) gives an empty map.
ProtobufFields ParseProtobufFields(const std::vector<uint8_t>& bytes);

// ---- CompactSize ----

// n <= 252: one byte; up to 0xFFFF: FD and 2 bytes; up to 0xFFFFFFFF: FE and 4 bytes; else FF and
// 8 bytes; little-endian.
void AppendCompactSize(std::vector<uint8_t>& out, uint64_t n);

using CompactSizeList = std::vector<std::vector<uint8_t>>;

// A CompactSize count, then that many elements, each a CompactSize length and its bytes. Bytes
// after the last element are ignored. Empty input or a count of 0 gives an empty list; so does
// any truncated count, length or element.
CompactSizeList ReadCompactSizeList(const uint8_t* begin, const uint8_t* end);

// The texts as a CompactSize list: each text's own characters, or with hex its HexDecode (a text
// that does not decode contributes no bytes). An empty list gives the single byte 00.
std::vector<uint8_t> WriteCompactSizeList(const std::vector<std::string>& texts, bool hex);

// ---- CBOR heads ----

// major: the initial byte with its low five bits cleared (0x00 unsigned integer, 0x20 negative
// integer, 0x40 byte string, 0x60 text string, 0x80 array, 0xA0 map), 0xF4 for a boolean (value
// 0 or 1), 0xF6 for null, 0xFF for the end of the data or an item this reader does not take.
// value: the head's argument (the integer, a length in bytes or items, the boolean).
struct CborHead {
    int64_t major = 0xFF;
    uint64_t value = 0;

    friend bool operator==(const CborHead&, const CborHead&) = default;
};

// Reads one head and advances past it. Tags, floats, other simple values, indefinite lengths
// and heads cut off by the end give {0xFF, 0}; at the end the cursor does not move, otherwise the
// initial byte is always consumed.
CborHead CborReadHead(const uint8_t*& cursor, const uint8_t* end);

// Appends the head in its shortest form. Major 0xF4 writes F4 or F5. For major 0x20 value is the
// negative number itself as a 64-bit two's complement (-1 writes 20), so the argument written
// is ~value.
void CborWriteHead(const CborHead& head, std::vector<uint8_t>& out);

// ---- tagged blobs and CRC ----

// Appends tag (4 bytes), the blob's length (4 bytes), both little-endian, and the blob. An empty
// blob appends nothing.
void AppendTaggedBlob(const std::vector<uint8_t>& blob, std::vector<uint8_t>& out, uint32_t tag);

inline constexpr uint32_t kCrc32Polynomial = 0xEDB88320; // CRC-32 of zip, PNG, ISO-HDLC
inline constexpr uint32_t kCrc32cPolynomial = 0x82F63B78; // CRC-32C (Castagnoli)

// Reflected CRC-32 with the given (reflected) polynomial: initial value and final xor 0xFFFFFFFF.
uint32_t Crc32Reflected(const uint8_t* data, size_t length, uint32_t polynomial);

} // namespace tamber
