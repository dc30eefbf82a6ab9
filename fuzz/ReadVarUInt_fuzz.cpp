// Varints in outside bytes (transactions of several chains, exchange payloads).
#include "codec/BinaryCodecs.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const uint8_t* cursor = data;
    const uint8_t* const end = data + size;
    while (cursor < end) {
        const uint8_t* before = cursor;
        const uint256_t value = tamber::ReadVarUInt(cursor, end);
        if (cursor <= before || cursor > end)
            std::abort();
        // Our own encoding of the value reads back as the value.
        std::vector<uint8_t> again;
        tamber::AppendVarUInt(again, value);
        const uint8_t* c2 = again.data();
        if (tamber::ReadVarUInt(c2, again.data() + again.size()) != value
            || c2 != again.data() + again.size())
            std::abort();
    }
    return 0;
}
