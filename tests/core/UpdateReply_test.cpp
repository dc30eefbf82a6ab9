// Reading the update server's release list.

#include "core/UpdateReply.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

std::optional<tamber::updateReleaseS> Read(const std::string& text)
{
    return tamber::ReadUpdateReply(std::vector<char>(text.begin(), text.end()));
}

TEST(UpdateReply, NewestRecordAndAllNotes)
{
    setenv("TZ", "UTC", 1);
    tzset();
    const auto release = Read(R"([{"major":4,"minor":2,"revision":513,"date":951782400,"path":"https://x/y",)"
                              R"("releaseNotesHtml":"<b>new</b>"},{"major":1,"releaseNotesHtml":"old"},)"
                              R"({"path":"ignored"},7])");
    ASSERT_TRUE(release);
    EXPECT_TRUE(release->any);
    EXPECT_EQ(release->major, 4);
    EXPECT_EQ(release->minor, 2);
    EXPECT_EQ(release->revision, 513);
    // 2000-02-29 00:00:00 UTC
    EXPECT_EQ(release->day, 29);
    EXPECT_EQ(release->month, 2);
    EXPECT_EQ(release->year, 2000);
    EXPECT_EQ(release->path, "https://x/y");
    EXPECT_EQ(release->notes, "<b>new</b>\r\nold\r\n");
}

TEST(UpdateReply, MembersOfOtherKindsCountAsAbsent)
{
    struct Case {
        const char* body;
        bool any;
        int major, minor, revision, year;
        const char* path;
    };
    const Case cases[] = {
        { "[]", false, 0, 0, 0, 0, "" },
        { "{\"major\":3}", false, 0, 0, 0, 0, "" },
        { "\"text\"", false, 0, 0, 0, 0, "" },
        { "[{}]", true, 0, 0, 0, 0, "" },
        { R"([{"major":"3","minor":-1,"revision":70000,"date":-1,"path":5}])", true, 0, 0, 0, 0, "" },
        { R"([{"major":255,"minor":256,"revision":65535,"date":"1700000000"}])", true, 255, 0, 65535, 0, "" },
        { R"([{"major":1.5,"date":1.5}])", true, 0, 0, 0, 0, "" },
        { "\xEF\xBB\xBF[{\"major\":2}]", true, 2, 0, 0, 0, "" },
        { "[7,{\"major\":2}]", true, 0, 0, 0, 0, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const auto release = Read(c.body);
        ASSERT_TRUE(release);
        EXPECT_EQ(release->any, c.any);
        EXPECT_EQ(release->major, c.major);
        EXPECT_EQ(release->minor, c.minor);
        EXPECT_EQ(release->revision, c.revision);
        EXPECT_EQ(release->year, c.year);
        EXPECT_EQ(release->path, c.path);
    }
    for (const char* notJson : { "", "[", "<html>", "[1,]", "[] []" })
        EXPECT_FALSE(Read(notJson)) << notJson;
}

} // namespace
