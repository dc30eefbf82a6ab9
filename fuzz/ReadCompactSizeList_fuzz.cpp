// CompactSize lists in outside bytes (exchange payloads, backend replies).
#include "codec/BinaryCodecs.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const tamber::CompactSizeList list = tamber::ReadCompactSizeList(data, data + size);
    // What we write of the list reads back as the same list.
    std::vector<std::string> texts;
    for (const auto& element : list)
        texts.emplace_back(element.begin(), element.end());
    if (!list.empty()) {
        const std::vector<uint8_t> again = tamber::WriteCompactSizeList(texts, false);
        if (tamber::ReadCompactSizeList(again.data(), again.data() + again.size()) != list)
            std::abort();
    }
    return 0;
}
