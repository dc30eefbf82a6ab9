// CBOR item heads in outside bytes (Cardano transactions, signed token records).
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
        const tamber::CborHead head = tamber::CborReadHead(cursor, end);
        if (cursor <= before || cursor > end)
            std::abort();
        if (head.major == 0xFF)
            continue;
        // A head written back in the shortest form reads as the same head.
        tamber::CborHead write = head;
        if (head.major == 0x20)
            write.value = ~head.value; // the writer takes the negative number itself
        std::vector<uint8_t> again;
        tamber::CborWriteHead(write, again);
        const uint8_t* c2 = again.data();
        if (!(tamber::CborReadHead(c2, again.data() + again.size()) == head)
            || c2 != again.data() + again.size())
            std::abort();
        if (again.size() > size_t(cursor - before))
            std::abort(); // never longer than the form it was read from
    }
    return 0;
}
