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

namespace {

bool AllDigits(std::string_view text)
{
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool AllHexDigits(std::string_view text)
{
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    return true;
}

std::string_view WithoutLeadingZeros(std::string_view digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view() : digits.substr(first);
}

// 2^256 - 1, the largest amount, in decimal.
constexpr std::string_view kLargestAmount
    = "115792089237316195423570985008687907853269984665640564039457584007913129639935";

} // namespace

std::optional<uint256_t> ReadDecimalAmount(std::string_view text, unsigned places, AmountPoint point)
{
    const std::size_t dot = text.find('.');
    if (dot != std::string_view::npos && point == AmountPoint::refused)
        return std::nullopt;
    std::string_view whole = text.substr(0, dot);
    std::string_view fraction = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    if ((whole.empty() && fraction.empty()) || !AllDigits(whole) || !AllDigits(fraction))
        return std::nullopt;
    if (fraction.size() > places)
        fraction = fraction.substr(0, places);
    // The amount is whole, fraction and (places - fraction) zeros written one after the other;
    // without its leading zeros it has at most as many digits as 2^256 - 1 or it does not fit.
    const std::size_t padding = places - fraction.size();
    whole = WithoutLeadingZeros(whole);
    if (whole.empty())
        fraction = WithoutLeadingZeros(fraction);
    if (whole.empty() && fraction.empty())
        return uint256_t();
    const std::size_t length = whole.size() + fraction.size();
    if (length > kLargestAmount.size() || padding > kLargestAmount.size() - length)
        return std::nullopt;
    std::string digits;
    digits.reserve(length + padding);
    digits.append(whole).append(fraction).append(padding, '0');
    if (digits.size() == kLargestAmount.size() && digits > kLargestAmount)
        return std::nullopt;
    return uint256_t(std::string_view(digits));
}

std::optional<uint256_t> ReadAmount(std::string_view text)
{
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        const std::string_view digits = text.substr(2);
        if (digits.size() > 64 || !AllHexDigits(digits))
            return std::nullopt;
        return uint256_t("0x" + std::string(digits));
    }
    return ReadDecimalAmount(text, 0, AmountPoint::refused);
}

uint256_t ParseAmount(const std::string& text, const uint256_t& multiplier)
{
    if (multiplier == uint256_t() || text.empty())
        return {};
    const std::vector<std::string> parts = SplitString(text, '.', true);
    if (parts.empty())
        return {};
    std::string number = parts[0];
    if (parts.size() > 1)
        number += '.' + parts[1];
    return ReadDecimalAmount(number, DecimalsOf(multiplier), AmountPoint::allowed).value_or(uint256_t());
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
