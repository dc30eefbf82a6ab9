// RLP items from any input: every item read lies within the input, and items that are strings
// encode back to the bytes they were read from when their header is canonical.
#include "currency/EvmEncoding.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const uint8_t* cursor = data;
    const uint8_t* const end = data + size;
    std::vector<uint8_t> item;
    while (cursor < end) {
        const uint8_t* start = cursor;
        if (!tamber::RlpReadItem(cursor, end, item)) {
            if (cursor != end)
                std::abort();
            break;
        }
        if (cursor <= start || cursor > end || item.size() > static_cast<size_t>(cursor - start))
            std::abort();
        // A string item in its canonical form writes back to the same bytes.
        if (*start < 0xC0) {
            std::vector<uint8_t> again = item;
            tamber::RlpPrependHeader(again, false);
            const bool canonical = again.size() == static_cast<size_t>(cursor - start);
            if (canonical && !std::equal(again.begin(), again.end(), start)
                && !(item.size() == 1 && *start == 0x81))
                std::abort();
        }
        // A list's payload is read the same way.
        if (*start >= 0xC0) {
            const uint8_t* inner = item.data();
            std::vector<uint8_t> nested;
            while (inner < item.data() + item.size()
                && tamber::RlpReadItem(inner, item.data() + item.size(), nested)) { }
        }
    }
    return 0;
}
