#include "currency/BitStringWriter.h"

namespace tamber {

void BitStringWriter::Bits(uint64_t value, unsigned count)
{
    for (unsigned i = count; i-- > 0;) {
        if (bits_ % 8 == 0)
            bytes_.push_back(0);
        if (i < 64 && ((value >> i) & 1) != 0)
            bytes_.back() = static_cast<uint8_t>(bytes_.back() | (0x80 >> (bits_ % 8)));
        ++bits_;
    }
}

void BitStringWriter::Bytes(const uint8_t* data, size_t length)
{
    if (bits_ % 8 == 0) {
        bytes_.insert(bytes_.end(), data, data + length);
        bits_ += 8 * length;
        return;
    }
    for (size_t i = 0; i < length; ++i)
        Bits(data[i], 8);
}

} // namespace tamber
