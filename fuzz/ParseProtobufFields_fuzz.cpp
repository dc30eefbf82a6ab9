// Protocol Buffers fields in outside bytes (exchange payloads, Cosmos-style transactions).
#include "codec/BinaryCodecs.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> bytes(data, data + size);
    const tamber::ProtobufFields fields = tamber::ParseProtobufFields(bytes);
    size_t total = 0;
    for (const auto& [field, text] : fields)
        total += text.size();
    // Length-delimited texts are pieces of the input; decimal texts are at most 78 digits.
    if (total > size * 78)
        std::abort();
    return 0;
}
