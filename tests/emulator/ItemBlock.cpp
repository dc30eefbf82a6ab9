/*
 * Packs items of id and bytes into one block and reads such a block back. The reader goes forward
 * once, stops at the first fault and puts it into words.
 */
#include "emulator/ItemBlock.h"

#include <algorithm>

namespace emu {

namespace {

uint32_t Le32At(const std::vector<uint8_t>& d, size_t at)
{
    return uint32_t(d[at]) | uint32_t(d[at + 1]) << 8 | uint32_t(d[at + 2]) << 16 | uint32_t(d[at + 3]) << 24;
}

void AppendLe32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}

} // namespace

// On false, items may hold those read before the fault, so the result has to be checked first. A
// huge count reserves nothing: the loop ends at the first missing header.
bool ParseItemBlock(const std::vector<uint8_t>& data, Items& items, std::string& problem)
{
    items.clear();
    if (data.size() < 4) {
        problem = "no item count";
        return false;
    }
    const uint32_t count = Le32At(data, 0);
    size_t at = 4;
    for (uint32_t i = 0; i < count; ++i) {
        if (data.size() - at < 8) {
            problem = "item " + std::to_string(i) + " without its id and length";
            return false;
        }
        const uint32_t id = Le32At(data, at);
        const uint32_t length = Le32At(data, at + 4);
        at += 8;
        if (length == 0xFFFFFFFF) {
            problem = "an item of the length \"rest of the block\"";
            return false;
        }
        // Compared with what is left, so at never passes data.size() and the subtractions cannot
        // wrap.
        if (length > data.size() - at) {
            problem = "item " + std::to_string(id) + " longer than the block";
            return false;
        }
        if (items.count(id)) {
            problem = "item " + std::to_string(id) + " twice";
            return false;
        }
        items[id].assign(data.begin() + long(at), data.begin() + long(at + length));
        at += length;
    }
    // Padding is less than one 16-byte cipher block: 17 bytes of items may be followed by 15
    // spaces, but not by 16 or more.
    if (data.size() - at >= 16
        || !std::all_of(data.begin() + long(at), data.end(), [](uint8_t b) { return b == ' '; })) {
        problem = std::to_string(data.size() - at) + " bytes after the last item";
        return false;
    }
    return true;
}

// One item 0 holding the byte AB gives 13 bytes: 01 00 00 00, 00 00 00 00, 01 00 00 00, AB.
std::vector<uint8_t> ItemBlock(const Items& items)
{
    std::vector<uint8_t> out;
    AppendLe32(out, uint32_t(items.size()));
    for (const auto& [id, bytes] : items) {
        AppendLe32(out, id);
        AppendLe32(out, uint32_t(bytes.size()));
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return out;
}

} // namespace emu
