// CashAddr texts: the first byte picks the expected prefix, the rest is the text. Whatever
// decodes must encode back to the same text (with its prefix, in lower case).
#include "codec/CashAddr.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static const char* const prefixes[] = { "", "bitcoincash", "bchtest", "p" };
    const std::string expected = prefixes[data[0] % 4];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto d = tamber::CashAddrDecode(text, expected);
    if (d.data.empty() && d.prefix.empty())
        return 0;
    if (!expected.empty() && d.prefix != expected)
        std::abort();
    std::string lower = text;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    if (lower.find(':') == std::string::npos)
        lower = d.prefix + ":" + lower;
    if (tamber::CashAddrEncode(d.prefix, d.data) != lower)
        std::abort();
    return 0;
}
