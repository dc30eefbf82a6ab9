#pragma once
// Bytes from the platform's cryptographically secure random generator.

#include <cstddef>
#include <cstdint>

namespace tamber {

// Fills n bytes at out; false when the generator failed.
bool SecureRandomBytes(uint8_t* out, size_t n);

} // namespace tamber
