#pragma once
// A string of bits written most significant bit first, kept as bytes whose unused low bits of a
// final partial byte stay zero.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tamber {

class BitStringWriter {
public:
    // The low `count` bits of value, highest first; bits above the 64 of value are zero.
    void Bits(uint64_t value, unsigned count);
    void Bytes(const uint8_t* data, size_t length);

    size_t BitCount() const { return bits_; }
    const std::vector<uint8_t>& Data() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
    size_t bits_ = 0;
};

} // namespace tamber
