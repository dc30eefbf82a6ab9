// Hex text: what decodes is, in lower case and without its "0x", exactly what encoding gives back.
#include "codec/TextCodecs.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<uint8_t> decoded = tamber::HexDecode(text);
    if (!decoded.empty()) {
        std::string digits = tamber::StripHexPrefix(text);
        for (auto& c : digits)
            if (c >= 'A' && c <= 'F')
                c = static_cast<char>(c - 'A' + 'a');
        if (tamber::HexEncode(decoded, true) != digits)
            std::abort();
    }
    if (size >= 2)
        tamber::HexPairToByte(text.data());
    const std::vector<uint8_t> bytes(data, data + size);
    if (tamber::HexDecode(tamber::HexEncode(bytes, size % 2 == 0)) != bytes)
        std::abort();
    return 0;
}
