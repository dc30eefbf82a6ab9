#include "codec/CashAddr.h"

#include "codec/Bech32Charset.h"

namespace tamber {

namespace {

uint64_t CashAddrPolymodStep(uint64_t c, uint8_t value)
{
    const uint64_t top = c >> 35;
    c = ((c & 0x07FFFFFFFFull) << 5) ^ value;
    if (top & 1)
        c ^= 0x98F2BC8E61ull;
    if (top & 2)
        c ^= 0x79B76D99E2ull;
    if (top & 4)
        c ^= 0xF33E5FB3C4ull;
    if (top & 8)
        c ^= 0xAE2EABE2A8ull;
    if (top & 16)
        c ^= 0x1E4F43E470ull;
    return c;
}

// Polymod state after the expansion of the prefix: the low 5 bits of each character, then 0.
uint64_t PrefixPolymod(std::string_view prefix)
{
    uint64_t c = 1;
    for (char ch : prefix)
        c = CashAddrPolymodStep(c, static_cast<uint8_t>(static_cast<unsigned char>(ch) & 31));
    return CashAddrPolymodStep(c, 0);
}

} // namespace

std::string CashAddrEncode(const std::string& prefix, const std::vector<uint8_t>& values)
{
    uint64_t c = PrefixPolymod(prefix);
    std::string text = prefix + ":";
    text.reserve(prefix.size() + 1 + values.size() + 8);
    for (uint8_t v : values) {
        if (v >= 32)
            return {};
        c = CashAddrPolymodStep(c, v);
        text += kBech32Charset[v];
    }
    for (int i = 0; i < 8; ++i)
        c = CashAddrPolymodStep(c, 0);
    c ^= 1;
    for (int i = 0; i < 8; ++i)
        text += kBech32Charset[(c >> (5 * (7 - i))) & 31];
    return text;
}

CashAddrDecoded CashAddrDecode(std::string_view text, std::string_view expectedPrefix)
{
    bool lower = false, upper = false, digit = false;
    std::size_t colon = std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= 'a' && c <= 'z') {
            lower = true;
        } else if (c >= 'A' && c <= 'Z') {
            upper = true;
        } else if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == ':') {
            if (colon != std::string_view::npos || i == 0 || digit)
                return {};
            colon = i;
        } else {
            return {};
        }
    }
    if (lower && upper)
        return {};

    CashAddrDecoded out;
    std::string_view payload = text;
    if (colon != std::string_view::npos) {
        out.prefix.assign(text.substr(0, colon));
        for (char& c : out.prefix)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        if (!expectedPrefix.empty() && out.prefix != expectedPrefix)
            return {};
        payload = text.substr(colon + 1);
    } else {
        out.prefix.assign(expectedPrefix);
    }
    if (payload.size() < 8)
        return {};

    uint64_t c = PrefixPolymod(out.prefix);
    out.data.reserve(payload.size());
    for (char ch : payload) {
        const int8_t v = Bech32CharValue(ch);
        if (v < 0)
            return {};
        out.data.push_back(static_cast<uint8_t>(v));
        c = CashAddrPolymodStep(c, static_cast<uint8_t>(v));
    }
    if ((c ^ 1) != 0)
        return {};
    out.data.resize(out.data.size() - 8);
    return out;
}

} // namespace tamber
