#pragma once
// The transaction-id text of the families whose id is a 32-byte digest: 64 upper-case hexadecimal
// characters and a NUL.

#include <cstdint>
#include <vector>

namespace tamber {

// Room an id text needs, its NUL included.
constexpr uint32_t kHexIdTextSize = 65;

// Checks the caller's buffer before any work: null pointers give 0x6AF0; otherwise the capacity
// becomes 65 and a smaller one gives 0x6700. 0x9000 when the text fits.
uint16_t ReserveHexIdText(const char* out, uint32_t* capacity);

// Writes the 32-byte digest as the id text into a buffer of at least 65 characters.
void WriteHexIdText(const uint8_t* digest, char* out);

// Hashes the bytes with a dispatcher algorithm (SHA-256, or SHA-512 of which the first half is
// kept) and writes the id text: 0x9000, or 0x6602 when the algorithm does not hash.
uint16_t WriteHashIdText(uint8_t algorithm, const std::vector<uint8_t>& bytes, char* out);

} // namespace tamber
