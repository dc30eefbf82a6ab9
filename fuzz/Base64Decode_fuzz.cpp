// Base64 text: decoding never fails on its own encodings and a decoded text never yields more
// than 3 bytes per 4 characters.
#include "codec/TextCodecs.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<uint8_t> decoded = tamber::Base64Decode(text);
    if (decoded.size() > size / 4 * 3)
        std::abort();
    const std::vector<uint8_t> bytes(data, data + size);
    if (tamber::Base64Decode(tamber::Base64Encode(bytes)) != bytes)
        std::abort();
    return 0;
}
