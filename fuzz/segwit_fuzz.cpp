// Segwit addresses: the first byte picks the expected hrp, the rest is the address. Whatever
// decodes must encode back to the same address in lower case.
#include "codec/Bech32.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static const char* const hrps[] = { "bc", "tb", "bcrt", "ltc", "" };
    const std::string hrp = hrps[data[0] % 5];
    const std::string address(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto d = tamber::SegwitAddrDecode(hrp, address);
    if (d.version < 0) {
        if (!d.program.empty())
            std::abort();
        return 0;
    }
    if (d.version > 16 || d.program.size() < 2 || d.program.size() > 40)
        std::abort();
    std::string lower = address;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    if (tamber::SegwitAddrEncode(hrp, d.version, d.program) != lower)
        std::abort();
    return 0;
}
