// Base32 text: decoding never fails on its own encodings and a decoded text never yields more
// than 5 bytes per 8 characters.
#include "codec/TextCodecs.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<uint8_t> decoded = tamber::Base32Decode(text);
    if (decoded.size() > size / 8 * 5)
        std::abort();
    const std::vector<uint8_t> bytes(data, data + size);
    if (tamber::Base32Decode(tamber::Base32Encode(bytes)) != bytes)
        std::abort();
    return 0;
}
