#include "currency/ScaleCompact.h"

namespace tamber {
namespace {

// The value of a compact integer of at most maxBytes bytes, low 256 bits.
bool ReadCompact(const uint8_t* data, size_t length, size_t& position, size_t maxBytes, uint256_t& value)
{
    if (data == nullptr || position >= length)
        return false;
    const uint8_t first = data[position];
    size_t size = 0;
    switch (first & 3) {
    case 0:
        value = uint256_t(static_cast<uint64_t>(first >> 2));
        ++position;
        return true;
    case 1:
    case 2:
        size = (first & 3) == 1 ? 2 : 4;
        if (length - position < size)
            return false;
        {
            uint64_t v = 0;
            for (size_t i = 0; i < size; ++i)
                v |= static_cast<uint64_t>(data[position + i]) << (8 * i);
            value = uint256_t(v >> 2);
        }
        position += size;
        return true;
    default:
        size = static_cast<size_t>(first >> 2) + 4;
        if (size > maxBytes || length - position - 1 < size)
            return false;
        {
            uint256_t v(0);
            for (size_t i = size; i > 0; --i)
                v = (v << uint256_t(8)) | uint256_t(static_cast<uint64_t>(data[position + i]));
            value = v;
        }
        position += size + 1;
        return true;
    }
}

} // namespace

void AppendCompact(std::vector<uint8_t>& out, uint64_t value)
{
    if (value < 64) {
        out.push_back(static_cast<uint8_t>(value << 2));
    } else if (value < 16384) {
        const uint64_t v = (value << 2) | 1;
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    } else if (value < (uint64_t(1) << 30)) {
        const uint64_t v = (value << 2) | 2;
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    } else {
        size_t n = 0;
        for (uint64_t v = value; v != 0; v >>= 8)
            ++n;
        out.push_back(static_cast<uint8_t>(((n - 4) << 2) | 3));
        for (size_t i = 0; i < n; ++i)
            out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

bool ReadCompact32(const uint8_t* data, size_t length, size_t& position, uint32_t& value)
{
    uint256_t v;
    if (!ReadCompact(data, length, position, 4, v))
        return false;
    value = static_cast<uint32_t>(v.low64());
    return true;
}

bool ReadCompact64(const uint8_t* data, size_t length, size_t& position, uint64_t& value)
{
    uint256_t v;
    if (!ReadCompact(data, length, position, 8, v))
        return false;
    value = v.low64();
    return true;
}

bool ReadCompact256(const uint8_t* data, size_t length, size_t& position, uint256_t& value)
{
    return ReadCompact(data, length, position, 32, value);
}

} // namespace tamber
