#include "device/BinaryBlobs.h"

#include "codec/DigestBits.h"

namespace tamber {

namespace {

constexpr uint32_t kRestOfBlock = 0xFFFFFFFF;

void Append32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}

} // namespace

BinaryItems ParseBinaryBlobs(const uint8_t* data, size_t length)
{
    BinaryItems items;
    if (length < 4)
        return items;
    const uint32_t count = digestbits::LoadLe32(data);
    size_t pos = 4;
    for (uint32_t i = 0; i < count; ++i) {
        if (length - pos < 8)
            return {};
        const uint32_t id = digestbits::LoadLe32(data + pos);
        uint32_t itemLength = digestbits::LoadLe32(data + pos + 4);
        pos += 8;
        if (itemLength == kRestOfBlock) {
            if (i + 1 != count)
                return {};
            itemLength = uint32_t(length - pos);
        } else if (itemLength > length - pos) {
            return {};
        }
        items[id].assign(data + pos, data + pos + itemLength);
        pos += itemLength;
    }
    return items;
}

std::vector<uint8_t> BuildBinaryBlobs(const BinaryItems& items)
{
    std::vector<uint8_t> out;
    Append32(out, uint32_t(items.size()));
    for (const auto& [id, bytes] : items) {
        Append32(out, id);
        Append32(out, uint32_t(bytes.size()));
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return out;
}

} // namespace tamber
