#include "currency/BitStringReader.h"

namespace tamber {

bool BitStringReader::Bits(unsigned count, uint64_t& value)
{
    if (count > 64 || Remaining() < count)
        return false;
    value = 0;
    for (unsigned i = 0; i < count; ++i, ++at_)
        value = value << 1 | ((data_[at_ / 8] >> (7 - at_ % 8)) & 1);
    return true;
}

bool BitStringReader::Zeros(unsigned count)
{
    uint64_t value = 0;
    while (count > 0) {
        const unsigned step = count > 64 ? 64 : count;
        if (!Bits(step, value) || value != 0)
            return false;
        count -= step;
    }
    return true;
}

bool BitStringReader::Bytes(size_t length, std::vector<uint8_t>& out)
{
    if (Remaining() / 8 < length)
        return false;
    out.clear();
    out.reserve(length);
    uint64_t value = 0;
    for (size_t i = 0; i < length; ++i) {
        Bits(8, value);
        out.push_back(static_cast<uint8_t>(value));
    }
    return true;
}

} // namespace tamber
