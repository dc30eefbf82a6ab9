#pragma once
// SCALE compact integers (little-endian): below 64 one byte (x * 4), below 16,384 two bytes
// (x * 4 + 1), below 2^30 four bytes (x * 4 + 2), else a byte ((n - 4) * 4 + 3) and the n bytes
// of the value, n the fewest that hold it.

#include <tamberlib/uint256_t.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tamber {

void AppendCompact(std::vector<uint8_t>& out, uint64_t value);

// Read one compact integer at position, advance it and write the value. False (position and value
// unchanged) when the data ends too early or the large-value form is longer than the result holds
// (4, 8 or 32 bytes).
bool ReadCompact32(const uint8_t* data, size_t length, size_t& position, uint32_t& value);
bool ReadCompact64(const uint8_t* data, size_t length, size_t& position, uint64_t& value);
bool ReadCompact256(const uint8_t* data, size_t length, size_t& position, uint256_t& value);

} // namespace tamber
