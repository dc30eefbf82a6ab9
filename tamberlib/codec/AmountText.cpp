#include "codec/AmountText.h"

#include "codec/TextCodecs.h"

#include <vector>

namespace tamber {

std::string FormatAmount(const uint256_t& amount, const uint256_t& multiplier, const std::string& unit)
{
    const uint256_t zero;
    if (multiplier == zero)
        return "0";
    const auto [whole, fraction] = divmod(amount, multiplier);
    std::string text = whole.str();
    if (fraction != zero) {
        text += '.';
        // One "0" for every power of ten that keeps fraction x 10^k below the multiplier. The test
        // t <= (m - 1) / 10 is t x 10 < m without forming a product that could wrap.
        const uint256_t limit = (multiplier - 1) / 10;
        for (uint256_t t = fraction; t <= limit; t *= 10)
            text += '0';
        text += fraction.str();
        while (text.back() == '0')
            text.pop_back();
    }
    if (!unit.empty())
        text += ' ' + unit;
    return text;
}

unsigned DecimalsOf(uint256_t multiplier)
{
    unsigned decimals = 0;
    const uint256_t ten(10);
    while (multiplier >= ten) {
        multiplier /= ten;
        ++decimals;
    }
    return decimals;
}

uint256_t ParseAmount(const std::string& text, const uint256_t& multiplier)
{
    if (multiplier == uint256_t() || text.empty())
        return {};
    const std::vector<std::string> parts = SplitString(text, '.', true);
    std::string digits = parts.empty() ? std::string() : parts[0];
    std::string fraction = parts.size() > 1 ? parts[1] : std::string("0");
    fraction.resize(DecimalsOf(multiplier), '0');
    digits += fraction;
    // Only plain decimal digits: the integer's own text reader would take "0x" as hexadecimal.
    for (char c : digits)
        if (c < '0' || c > '9')
            return {};
    return uint256_t(std::string_view(digits));
}

uint256_t PowerOfTen(uint64_t n)
{
    // 10^n = 2^n x 5^n is a multiple of 2^256 from n = 256 on.
    if (n >= 256)
        return {};
    uint256_t result(1);
    for (uint64_t i = 0; i < n; ++i)
        result *= 10;
    return result;
}

std::optional<uint64_t> DecimalUint64(const std::string& text)
{
    if (text.empty() || text.size() > 20)
        return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        uint64_t digit = uint64_t(c - '0');
        if (value > (~0ull - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

} // namespace tamber
