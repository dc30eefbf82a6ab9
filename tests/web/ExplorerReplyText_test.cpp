/*
 * Checks four kinds of text helper against literal cases: strict decimal parsing, calendar text to
 * Unix seconds, percent-encoding of one URL segment, and a bounded copy into a char array. The two
 * kinds of parser answer with an optional, so a refused text is told apart from a parsed zero. The
 * calendar cases run again under several process time zones, because the result must not depend on
 * local time.
 */
#include "web/ExplorerReplyText.h"

#include "ExplorerFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

namespace {

using namespace tamber;

TEST(ExplorerReplyText, DecimalIntegersAreExactOrNothing)
{
    EXPECT_EQ(DecimalUint64("0"), 0u);
    EXPECT_EQ(DecimalUint64("18446744073709551615"), UINT64_MAX);
    // The second text is 2^64, one past the largest value, and must be refused rather than wrapped
    // to 0. A parser that stops at the first non-digit would wrongly read "12abc" as 12.
    for (const char* bad :
        { "", "18446744073709551616", "-1", "+1", " 1", "1 ", "1.0", "1e3", "0x10", "12abc" })
        EXPECT_EQ(DecimalUint64(bad), std::nullopt) << bad;
    EXPECT_EQ(DecimalInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(DecimalInt64("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(DecimalInt64("-1000"), -1000);
    for (const char* bad : { "-", "--1", "9223372036854775808", "-9223372036854775809", "1-" })
        EXPECT_EQ(DecimalInt64(bad), std::nullopt) << bad;
}

TEST(ExplorerReplyText, CalendarTextsAreUtcWhateverTheLocalZone)
{
    // POSIX zone texts count hours west of Greenwich, so "KST-9" is UTC+9. A conversion through
    // local time would pass under "UTC0" alone.
    for (const char* zone : { "UTC0", "KST-9", "PST8PDT", "NPT-5:45" }) {
        ktest::TimeZone tz(zone);
        SCOPED_TRACE(zone);
        EXPECT_EQ(UtcCalendarSeconds("2019-02-14T07:36:31.123Z"), 1550129791);
        EXPECT_EQ(UtcCalendarSeconds("2019-02-14T07:36:31"), 1550129791);
        EXPECT_EQ(UtcCalendarSeconds("2019-07-01T12:00:00Z"), 1561982400); // summer time where there is one
        EXPECT_EQ(UtcCalendarSeconds("1970-01-01T00:00:00Z"), 0);
        EXPECT_EQ(UtcCalendarSeconds("2024-02-29T23:59:59Z"), 1709251199);
        // A zone offset moves the time to UTC.
        EXPECT_EQ(UtcCalendarSeconds("2024-02-29T23:59:59.123+05:00"), 1709251199 - 5 * 3600);
        EXPECT_EQ(UtcCalendarSeconds("2024-02-29T23:59:59-03:30"), 1709251199 + 3 * 3600 + 1800);
        EXPECT_EQ(UtcCalendarSeconds("2024-02-29T23:59:59+0545"), 1709251199 - 5 * 3600 - 2700);
        EXPECT_EQ(UtcCalendarSeconds("2024-02-29T23:59:59+01"), 1709251199 - 3600);
        EXPECT_EQ(UtcCalendarSeconds("2024-02-29T23:59:59+00:00"), 1709251199);
    }
    for (const char* bad :
        { "", "2019-02-14", "2019-02-14 07:36:31", "2019-13-01T00:00:00", "2019-02-29T00:00:00",
            "2019-02-14T24:00:00", "2019-02-14T07:60:00", "19-02-14T07:36:31", "2019-02-14T07:36:3",
            "2019-02-14T07:36:31+5", "2019-02-14T07:36:31+25:00", "2019-02-14T07:36:31+05:6x" })
        EXPECT_EQ(UtcCalendarSeconds(bad), std::nullopt) << bad;
}

TEST(ExplorerReplyText, UrlPartsKeepOneSegment)
{
    EXPECT_EQ(
        UrlPart("bnb1grpf0955h0ykzq3ar5nmum7y6gdfl6lxfn46h2"), "bnb1grpf0955h0ykzq3ar5nmum7y6gdfl6lxfn46h2");
    EXPECT_EQ(UrlPart("XYZ-123_a.b~"), "XYZ-123_a.b~");
    // A segment made of dots alone would be resolved as a path step, so its dots are encoded;
    // elsewhere a dot stays.
    EXPECT_EQ(UrlPart("."), "%2E");
    EXPECT_EQ(UrlPart(".."), "%2E%2E");
    EXPECT_EQ(UrlPart("a/../b?c=d&e#f g"), "a%2F..%2Fb%3Fc%3Dd%26e%23f%20g");
    EXPECT_EQ(UrlPart(std::string("\x00\xff", 2)), "%00%FF");
}

TEST(ExplorerReplyText, CopyToBufferCutsToTheRoom)
{
    char buffer[8];
    std::memset(buffer, 'x', sizeof buffer);
    // The room counts the terminator: 4 leaves three characters and the null, and buffer[4] must
    // stay untouched.
    CopyToBuffer(buffer, 4, "abcdef");
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(buffer[4], 'x');
    CopyToBuffer(buffer, 8, "ab");
    EXPECT_STREQ(buffer, "ab");
    CopyToBuffer(buffer, 0, "zz");
    EXPECT_STREQ(buffer, "ab");
    CopyToBuffer(nullptr, 8, "zz");
}

} // namespace
