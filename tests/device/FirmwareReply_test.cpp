#include "device/FirmwareReply.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using tamber::LeadingInteger;
using tamber::ReadFirmwareReply;

std::vector<uint8_t> Data(const std::string& s)
{
    return { s.begin(), s.end() };
}

std::string Reply(const std::string& protoVer, const std::string& date,
    const std::string& numbers = R"("major":1,"minor":2,"revision":300)")
{
    return R"({"type":"KT-1",)" + numbers + R"(,"protoVer":")" + protoVer + R"(","date":")" + date + R"("})";
}

TEST(FirmwareReply, LeadingInteger)
{
    struct Case {
        const char* text;
        int32_t value;
    };
    const Case cases[] = {
        { "1", 1 },
        { "  42x", 42 },
        { "+7", 7 },
        { "-3", -3 },
        { "x1", 0 },
        { "", 0 },
        { "-", 0 },
        { "2147483647", 2147483647 },
        { "2147483648", 0 },
        { "-2147483648", -2147483647 - 1 },
        { "-2147483649", 0 },
        { "99999999999999999999", 0 },
        { "007", 7 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(LeadingInteger(c.text), c.value) << c.text;
}

TEST(FirmwareReply, RecordAndProtocol)
{
    struct Case {
        std::string reply;
        uint32_t protocol;
        std::vector<uint8_t> record;
    };
    const Case cases[] = {
        { Reply("1.1", "2024-05-07"), 101, { 1, 2, 0x2C, 1, 7, 5, 0xE8, 7, 1, 2, 0, 0 } },
        { Reply("2", "2024-05-07"), 200, { 1, 2, 0x2C, 1, 7, 5, 0xE8, 7, 1, 2, 0, 0 } },
        { Reply("1.x", "2024-05-07"), 100, { 1, 2, 0x2C, 1, 7, 5, 0xE8, 7, 1, 2, 0, 0 } },
        { Reply("1.300", "2024-05-07"), 144, { 1, 2, 0x2C, 1, 7, 5, 0xE8, 7, 1, 2, 0, 0 } },
        { Reply("", "2024"), 0, { 1, 2, 0x2C, 1, 0, 0, 0xE8, 7, 1, 2, 0, 0 } },
        { Reply("1.0.9", "24-13-99-1"), 100, { 1, 2, 0x2C, 1, 99, 13, 24, 0, 1, 2, 0, 0 } },
        // Numbers keep their low bits.
        { Reply("1.1", "2024-05-07", R"("major":257,"minor":-1,"revision":65537)"), 101,
            { 1, 0xFF, 1, 0, 7, 5, 0xE8, 7, 1, 2, 0, 0 } },
        { "\xEF\xBB\xBF" + Reply("1.1", "2024-05-07"), 101, { 1, 2, 0x2C, 1, 7, 5, 0xE8, 7, 1, 2, 0, 0 } },
    };
    for (const Case& c : cases) {
        firmwareVersionS record;
        record.viewOnly = true;
        uint32_t protocol = 7;
        ASSERT_TRUE(ReadFirmwareReply(Data(c.reply), record, protocol)) << c.reply;
        std::vector<uint8_t> bytes(12);
        std::memcpy(bytes.data(), &record, 12);
        EXPECT_EQ(bytes, c.record) << c.reply;
        EXPECT_EQ(protocol, c.protocol) << c.reply;
    }
}

TEST(FirmwareReply, RefusedRepliesChangeNothing)
{
    const std::string refused[] = {
        "",
        "not json",
        "[1,2]",
        Reply("1.1", "2024-05-07") + "x",
        R"({"type":"KT-1","major":1,"minor":2,"revision":300,"protoVer":"1.1"})",
        R"({"major":1,"minor":2,"revision":300,"protoVer":"1.1","date":"2024-05-07"})",
        Reply("1.1", "2024-05-07", R"("major":"1","minor":2,"revision":300)"),
        Reply("1.1", "2024-05-07", R"("major":1.5,"minor":2,"revision":300)"),
        Reply("1.1", "2024-05-07", R"("major":1,"minor":null,"revision":300)"),
        R"({"type":7,"major":1,"minor":2,"revision":300,"protoVer":"1.1","date":"2024-05-07"})",
        R"({"type":"a","major":1,"minor":2,"revision":300,"protoVer":1.1,"date":"2024-05-07"})",
    };
    for (const std::string& text : refused) {
        firmwareVersionS record;
        record.major = 9;
        uint32_t protocol = 7;
        EXPECT_FALSE(ReadFirmwareReply(Data(text), record, protocol)) << text;
        EXPECT_EQ(record.major, 9);
        EXPECT_EQ(protocol, 7u);
    }
}

TEST(FirmwareReply, Space)
{
    struct Case {
        const char* reply;
        uint64_t free, complete;
    };
    const Case cases[] = {
        { R"({"free":10,"complete":20})", 10, 20 },
        { "\xEF\xBB\xBF"
          R"({"complete":18446744073709551615,"free":0})",
            0, 18446744073709551615ull },
        { R"({"free":10})", 0, 0 },
        { R"({"free":-1,"complete":20})", 0, 0 },
        { R"({"free":"10","complete":20})", 0, 0 },
        { R"({"free":10,"complete":18446744073709551616})", 0, 0 },
        { R"({"free":10,)", 0, 0 },
    };
    for (const Case& c : cases) {
        const availableSpaceS space = tamber::ReadSpaceReply(Data(c.reply));
        EXPECT_EQ(space.free, c.free) << c.reply;
        EXPECT_EQ(space.complete, c.complete) << c.reply;
    }
}

} // namespace
