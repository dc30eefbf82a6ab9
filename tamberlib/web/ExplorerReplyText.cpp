/*
 * Reads numbers and calendar times out of explorer reply texts and prepares texts for URLs and
 * fixed buffers. The signed reader strips its sign and leaves the digits to the unsigned one, so
 * both share one overflow check. The calendar reader works with fixed-width digit fields and day
 * arithmetic of its own instead of the C time functions. Bad text comes back as an empty optional,
 * never as a partly read value.
 */
#include "web/ExplorerReplyText.h"

#include "codec/JsonBody.h"
#include "codec/TextCodecs.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace tamber {

namespace {

bool AllDigits(std::string_view text)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

std::optional<uint64_t> DecimalUint64(std::string_view text)
{
    if (!AllDigits(text))
        return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        const uint64_t digit = uint64_t(c - '0');
        // Tested before multiplying, so the value cannot wrap. After 1844674407370955161 a digit 5
        // still fits (the bound is 1844674407370955161), while a 6 lowers the bound to
        // 1844674407370955160 and is refused.
        if (value > (std::numeric_limits<uint64_t>::max() - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

std::optional<int64_t> DecimalInt64(std::string_view text)
{
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        text.remove_prefix(1);
    const std::optional<uint64_t> magnitude = DecimalUint64(text);
    if (!magnitude)
        return std::nullopt;
    // The negative side reaches one further: -9223372036854775808 fits, +9223372036854775808 does
    // not.
    const uint64_t limit = uint64_t(std::numeric_limits<int64_t>::max()) + (negative ? 1 : 0);
    if (*magnitude > limit)
        return std::nullopt;
    // Negated while still unsigned, because the magnitude 2^63 has no positive int64_t to negate.
    return negative ? int64_t(0 - *magnitude) : int64_t(*magnitude);
}

namespace {

// Reads exactly count digits at text[pos].
bool Digits(std::string_view text, std::size_t pos, std::size_t count, int& out)
{
    if (pos + count > text.size())
        return false;
    out = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

// Days from 1970-01-01 to the given civil date of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d)
{
    // January and February count as months 10 and 11 of the year before, which puts the leap day
    // at the end of the counted year.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01: y is 1969, era 4, yoe 369, doy 306 and doe 135080, so 4 * 146097 + 135080 -
    // 719468 = 0.
    return era * 146097 + int64_t(doe) - 719468;
}

bool IsLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

} // namespace

std::optional<int64_t> UtcCalendarSeconds(std::string_view text)
{
    int year, month, day, hour, minute, second;
    // The length test has to stand before the first text[4], since the separators are read by
    // plain index.
    if (!Digits(text, 0, 4, year) || text.size() < 19 || text[4] != '-' || !Digits(text, 5, 2, month)
        || text[7] != '-' || !Digits(text, 8, 2, day) || text[10] != 'T' || !Digits(text, 11, 2, hour)
        || text[13] != ':' || !Digits(text, 14, 2, minute) || text[16] != ':' || !Digits(text, 17, 2, second))
        return std::nullopt;
    static const int monthDays[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    if (month < 1 || month > 12)
        return std::nullopt;
    const int lastDay = monthDays[month - 1] + (month == 2 && IsLeap(year) ? 1 : 0);
    // A second of 60 is let through for leap seconds and counts as the first second of the next
    // minute.
    if (day < 1 || day > lastDay || hour > 23 || minute > 59 || second > 60)
        return std::nullopt;
    int64_t seconds
        = DaysFromCivil(year, unsigned(month), unsigned(day)) * 86400 + hour * 3600 + minute * 60 + second;
    // A zone offset after the seconds (and their fraction): "+hh:mm", "-hh:mm", "+hhmm" or "+hh".
    std::size_t at = 19;
    if (at < text.size() && text[at] == '.')
        for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9';)
            ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        const int sign = text[at] == '+' ? 1 : -1;
        int offsetHours = 0, offsetMinutes = 0;
        if (!Digits(text, at + 1, 2, offsetHours))
            return std::nullopt;
        std::size_t minutesAt = at + 3;
        if (minutesAt < text.size() && text[minutesAt] == ':')
            ++minutesAt;
        // The minutes may be missing ("+01" leaves them 0), but a single digit after the hours is
        // refused.
        if (minutesAt < text.size() && !Digits(text, minutesAt, 2, offsetMinutes))
            return std::nullopt;
        if (offsetHours > 23 || offsetMinutes > 59)
            return std::nullopt;
        // The text is local time, so the offset is taken off: 12:00:00+05:30 loses 19800 seconds
        // and becomes 06:30:00 UTC.
        seconds -= sign * (offsetHours * 3600 + offsetMinutes * 60);
    }
    return seconds;
}

std::string UrlPart(std::string_view text)
{
    // A segment of dots only would climb the path ("..") where a server normalises it.
    if (!text.empty() && text.find_first_not_of('.') == std::string_view::npos) {
        std::string dots;
        for (std::size_t i = 0; i < text.size(); ++i)
            dots += "%2E";
        return dots;
    }
    return PercentEncode(text);
}

std::string AsciiLowerCase(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return text;
}

void CopyToBuffer(char* buffer, std::size_t room, std::string_view text)
{
    if (!buffer || room == 0)
        return;
    const std::size_t n = std::min(text.size(), room - 1);
    // An empty view may hold a null pointer, which memcpy must not get even for 0 bytes.
    if (n)
        std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

} // namespace tamber
