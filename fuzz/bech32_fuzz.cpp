// Bech32 and bech32m texts: decoding must never fail unsafely, and whatever decodes encodes back
// to the same text in lower case.
#include "codec/Bech32.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto d = tamber::Bech32Decode(text);
    if (d.variant == tamber::kBech32Failed) {
        if (!d.hrp.empty() || !d.data.empty())
            std::abort();
        return 0;
    }
    std::string lower = text;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    if (tamber::Bech32Encode(d.hrp, d.data, d.variant) != lower)
        std::abort();
    std::vector<uint8_t> bytes;
    tamber::ConvertBits(5, 8, false, bytes, d.data);
    return 0;
}
