#include "emulator/Base58.h"

namespace emu {

namespace {

constexpr char kAlphabet[] = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";

} // namespace

std::string Base58(const std::vector<uint8_t>& bytes)
{
    size_t zeros = 0;
    while (zeros < bytes.size() && bytes[zeros] == 0)
        ++zeros;
    // Base 58 digits, least significant first.
    std::vector<uint8_t> digits;
    for (size_t i = zeros; i < bytes.size(); ++i) {
        uint32_t carry = bytes[i];
        for (uint8_t& d : digits) {
            carry += uint32_t(d) << 8;
            d = uint8_t(carry % 58);
            carry /= 58;
        }
        while (carry) {
            digits.push_back(uint8_t(carry % 58));
            carry /= 58;
        }
    }
    std::string text(zeros, '1');
    for (auto d = digits.rbegin(); d != digits.rend(); ++d)
        text += kAlphabet[*d];
    return text;
}

std::optional<std::vector<uint8_t>> FromBase58(std::string_view text)
{
    size_t ones = 0;
    while (ones < text.size() && text[ones] == '1')
        ++ones;
    // Bytes, least significant first.
    std::vector<uint8_t> bytes;
    for (size_t i = ones; i < text.size(); ++i) {
        const char* at = std::char_traits<char>::find(kAlphabet, 58, text[i]);
        if (!at)
            return std::nullopt;
        uint32_t carry = uint32_t(at - kAlphabet);
        for (uint8_t& b : bytes) {
            carry += uint32_t(b) * 58;
            b = uint8_t(carry);
            carry >>= 8;
        }
        while (carry) {
            bytes.push_back(uint8_t(carry));
            carry >>= 8;
        }
    }
    std::vector<uint8_t> out(ones, 0);
    out.insert(out.end(), bytes.rbegin(), bytes.rend());
    return out;
}

} // namespace emu
