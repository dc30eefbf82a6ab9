#include "codec/Bech32.h"

#include "codec/Bech32Charset.h"

namespace tamber {

namespace {

constexpr uint32_t kBech32mConstant = 0x2BC830A3;

uint32_t PolymodStep(uint32_t chk, uint8_t value)
{
    const uint32_t top = chk >> 25;
    chk = ((chk & 0x1FFFFFF) << 5) ^ value;
    if (top & 1)
        chk ^= 0x3B6A57B2;
    if (top & 2)
        chk ^= 0x26508E6D;
    if (top & 4)
        chk ^= 0x1EA119FA;
    if (top & 8)
        chk ^= 0x3D4233DD;
    if (top & 16)
        chk ^= 0x2A1462B3;
    return chk;
}

// Polymod state after the expansion of the hrp.
uint32_t HrpPolymod(std::string_view hrp)
{
    uint32_t chk = 1;
    for (char c : hrp)
        chk = PolymodStep(chk, static_cast<uint8_t>(static_cast<unsigned char>(c) >> 5));
    chk = PolymodStep(chk, 0);
    for (char c : hrp)
        chk = PolymodStep(chk, static_cast<uint8_t>(static_cast<unsigned char>(c) & 31));
    return chk;
}

} // namespace

std::string Bech32Encode(const std::string& hrp, const std::vector<uint8_t>& values, int variant)
{
    uint32_t chk = HrpPolymod(hrp);
    std::string text = hrp + "1";
    text.reserve(hrp.size() + 1 + values.size() + 6);
    for (uint8_t v : values) {
        if (v >= 32)
            return {};
        chk = PolymodStep(chk, v);
        text += kBech32Charset[v];
    }
    for (int i = 0; i < 6; ++i)
        chk = PolymodStep(chk, 0);
    chk ^= variant == kBech32 ? 1u : kBech32mConstant;
    for (int i = 0; i < 6; ++i)
        text += kBech32Charset[(chk >> (5 * (5 - i))) & 31];
    return text;
}

Bech32Decoded Bech32Decode(std::string_view text)
{
    bool lower = false, upper = false;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 33 || c > 126)
            return {};
        lower = lower || (c >= 'a' && c <= 'z');
        upper = upper || (c >= 'A' && c <= 'Z');
    }
    if (lower && upper)
        return {};
    const std::size_t sep = text.rfind('1');
    if (sep == std::string_view::npos || sep == 0 || text.size() - sep - 1 < 6)
        return {};
    if (text.size() > kBech32MaxLength)
        return {};

    Bech32Decoded out;
    out.data.reserve(text.size() - sep - 1);
    for (std::size_t i = sep + 1; i < text.size(); ++i) {
        const int8_t v = Bech32CharValue(text[i]);
        if (v < 0)
            return {};
        out.data.push_back(static_cast<uint8_t>(v));
    }
    out.hrp.assign(text.substr(0, sep));
    for (char& c : out.hrp)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');

    uint32_t chk = HrpPolymod(out.hrp);
    for (uint8_t v : out.data)
        chk = PolymodStep(chk, v);
    if (chk == 1)
        out.variant = kBech32;
    else if (chk == kBech32mConstant)
        out.variant = kBech32m;
    else
        return {};
    out.data.resize(out.data.size() - 6);
    return out;
}

bool ConvertBits(int frombits, int tobits, bool pad, std::vector<uint8_t>& out, std::span<const uint8_t> in)
{
    if (frombits < 1 || frombits > 8 || tobits < 1 || tobits > 8)
        return false;
    uint32_t acc = 0;
    int bits = 0;
    const uint32_t maxv = (1u << tobits) - 1;
    const uint32_t maxAcc = (1u << (frombits + tobits - 1)) - 1;
    for (uint8_t value : in) {
        acc = ((acc << frombits) | value) & maxAcc;
        bits += frombits;
        while (bits >= tobits) {
            bits -= tobits;
            out.push_back(static_cast<uint8_t>((acc >> bits) & maxv));
        }
    }
    if (pad) {
        if (bits > 0)
            out.push_back(static_cast<uint8_t>((acc << (tobits - bits)) & maxv));
        return true;
    }
    return bits < frombits && ((acc << (tobits - bits)) & maxv) == 0;
}

SegwitDecoded SegwitAddrDecode(const std::string& hrp, std::string_view address)
{
    Bech32Decoded d = Bech32Decode(address);
    if (d.variant == kBech32Failed || d.hrp != hrp || d.data.empty())
        return {};
    SegwitDecoded out;
    if (!ConvertBits(5, 8, false, out.program, std::span<const uint8_t>(d.data).subspan(1)))
        return {};
    if (out.program.size() < 2 || out.program.size() > 40)
        return {};
    const uint8_t version = d.data[0];
    if (version > 16)
        return {};
    if (version == 0 && ((out.program.size() != 20 && out.program.size() != 32) || d.variant != kBech32))
        return {};
    if (version != 0 && d.variant != kBech32m)
        return {};
    out.version = version;
    return out;
}

std::string SegwitAddrEncode(const std::string& hrp, int version, std::span<const uint8_t> program)
{
    if (version < 0 || version > 16)
        return {};
    std::vector<uint8_t> values{ static_cast<uint8_t>(version) };
    ConvertBits(8, 5, true, values, program);
    std::string text = Bech32Encode(hrp, values, version == 0 ? kBech32 : kBech32m);
    if (SegwitAddrDecode(hrp, text).version < 0)
        return {};
    return text;
}

} // namespace tamber
