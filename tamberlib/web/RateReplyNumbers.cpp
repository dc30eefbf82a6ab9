/*
 * Reads decimal numbers from the start of a text without throwing or depending on the locale. All
 * three public functions share one digit reader and differ in what they make of a sign, of missing
 * digits and of a value that is too large.
 */
#include "web/RateReplyNumbers.h"

#include <limits>

namespace tamber {

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view SkipSpace(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    return text.substr(i);
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The leading digits: the value, and whether it fits 64 bits. digits: how many were read.
uint64_t ReadDigits(std::string_view text, size_t* digits, bool* overflow)
{
    constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
    uint64_t value = 0;
    *digits = 0;
    *overflow = false;
    for (char c : text) {
        if (!IsDigit(c))
            break;
        ++*digits;
        const auto digit = uint64_t(c - '0');
        // Tests before multiplying, so the sum cannot wrap. With value 1844674407370955161 the
        // digit 5 still fits and gives 2^64-1, while 6 overflows.
        if (*overflow || value > (kMax - digit) / 10) {
            *overflow = true;
            // The remaining digits are still counted, but the value is no longer touched.
            continue;
        }
        value = value * 10 + digit;
    }
    return *overflow ? kMax : value;
}

} // namespace

uint64_t DecimalText(std::string_view text)
{
    size_t digits = 0;
    bool overflow = false;
    return ReadDigits(SkipSpace(text), &digits, &overflow);
}

int32_t SignedDecimalText32(std::string_view text)
{
    text = SkipSpace(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    size_t digits = 0;
    bool overflow = false;
    const uint64_t magnitude = ReadDigits(text, &digits, &overflow);
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    // The negative range reaches one further: magnitude 2147483648 is still exact here. Negating
    // in 64 bits avoids overflow.
    if (negative)
        return magnitude > uint64_t(-kMin) ? int32_t(kMin) : int32_t(-int64_t(magnitude));
    return magnitude > uint64_t(kMax) ? int32_t(kMax) : int32_t(magnitude);
}

std::optional<uint64_t> LeadingDecimalNumber(std::string_view text)
{
    size_t digits = 0;
    bool overflow = false;
    const uint64_t value = ReadDigits(SkipSpace(text), &digits, &overflow);
    // This is where "0" and a text without digits part ways, which DecimalText reads alike.
    if (digits == 0 || overflow)
        return std::nullopt;
    return value;
}

} // namespace tamber
