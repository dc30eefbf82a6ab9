#pragma once
// Reads a string of bits most significant bit first from a bounded byte range.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tamber {

class BitStringReader {
public:
    BitStringReader(const uint8_t* data, size_t bitCount)
        : data_(data)
        , bits_(bitCount)
    {
    }

    size_t Remaining() const { return bits_ - at_; }
    // Up to 64 bits; false when fewer remain.
    bool Bits(unsigned count, uint64_t& value);
    // Whether the next `count` bits are all zero (and present).
    bool Zeros(unsigned count);
    bool Bytes(size_t length, std::vector<uint8_t>& out);

private:
    const uint8_t* data_;
    size_t bits_;
    size_t at_ = 0;
};

} // namespace tamber
