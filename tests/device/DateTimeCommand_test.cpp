#include "device/DateTimeCommand.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

std::tm At(int year, int month, int day, int hour, int minute, int second)
{
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

TEST(DateTimeCommand, Text)
{
    struct Case {
        std::tm time;
        const char* text;
    };
    const Case cases[] = {
        { At(2024, 5, 7, 9, 5, 3), R"({"date":"2024-05-07", "time":"09:05:03"})" },
        { At(1999, 12, 31, 23, 59, 59), R"({"date":"1999-12-31", "time":"23:59:59"})" },
        { At(2030, 1, 1, 0, 0, 0), R"({"date":"2030-01-01", "time":"00:00:00"})" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(tamber::DateTimeCommandText(c.time), c.text);
}

TEST(DateTimeCommand, SystemClockGivesTheForm)
{
    const std::regex form(R"(\{"date":"\d{4}-\d{2}-\d{2}", "time":"\d{2}:\d{2}:\d{2}"\})");
    EXPECT_TRUE(std::regex_match(tamber::DateTimeCommandText(tamber::SystemLocalTime()), form));
}

} // namespace
