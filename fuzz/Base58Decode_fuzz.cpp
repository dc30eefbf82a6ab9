// Base58 text in both alphabets: a text that decodes must be exactly what encoding gives back,
// and arbitrary bytes must survive encoding and decoding.
#include "codec/TextCodecs.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096) // the work grows with the square of the length; longer texts add nothing new
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string untilNul = text.substr(0, text.find('\0'));
    for (int alphabet = 0; alphabet < 2; ++alphabet) {
        std::vector<uint8_t> bytes{ 0x5A };
        if (tamber::Base58Decode(text, bytes, alphabet)) {
            if (tamber::Base58Encode(bytes.data(), bytes.size(), alphabet) != untilNul)
                std::abort();
        } else if (bytes != std::vector<uint8_t>{ 0x5A }) {
            std::abort();
        }
        std::vector<uint8_t> back;
        const std::string encoded = tamber::Base58Encode(data, size, alphabet);
        if (!tamber::Base58Decode(encoded, back, alphabet) || back != std::vector<uint8_t>(data, data + size))
            std::abort();
    }
    return 0;
}
