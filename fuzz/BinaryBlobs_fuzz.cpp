// Binary item blocks as a device reply carries them.
#include "device/BinaryBlobs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const tamber::BinaryItems items = tamber::ParseBinaryBlobs(data, size);
    size_t total = 0;
    for (const auto& [id, bytes] : items)
        total += bytes.size();
    if (total > size)
        __builtin_trap();
    return 0;
}
