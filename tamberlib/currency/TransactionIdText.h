#pragma once
// The text form of a 32-byte transaction id.

#include <cstdint>

namespace tamber {

// Writes the 32 bytes as 64 upper-case hexadecimal characters and a NUL (65 characters of room).
void WriteTransactionIdText(const uint8_t* digest, char* out);

}  // namespace tamber
