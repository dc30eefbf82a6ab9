// Reading the update server's release list.

#include "core/UpdateReply.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

// The tests hand reply texts to tamber::ReadUpdateReply and check what comes back, with this
// helper copying each text into the byte vector the reader takes. The result has three outcomes:
// no value for text that is not JSON or whose newest version is unreadable, a value with any false
// for JSON that lists no release, and a filled record otherwise. Version, date and path come from
// the first record of the list, while notes are gathered from the whole list.
std::optional<tamber::updateReleaseS> Read(const std::string& text)
{
    return tamber::ReadUpdateReply(std::vector<char>(text.begin(), text.end()));
}

TEST(UpdateReply, NewestRecordAndAllNotes)
{
    // The reader turns the date into calendar fields by the local time zone. 951782400 is exactly
    // midnight, so a zone west of UTC would give 28 February.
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
    // Each note is followed by \r\n, in list order. The third record has no notes and the 7 is no
    // object, so neither adds an empty line.
    EXPECT_EQ(release->notes, "<b>new</b>\r\nold\r\n");
}

TEST(UpdateReply, OtherMembersOfOtherKindsCountAsAbsent)
{
    struct Case {
        const char* body;
        bool any;
        int major, minor, revision, year;
        const char* path;
    };
    // Dates of -1, "1700000000" and 1.5 all leave the year at 0, and a path of 5 reads as empty.
    // 255, 255 and 65535 are the largest version parts accepted.
    const Case cases[] = {
        { "[]", false, 0, 0, 0, 0, "" },
        { "{\"major\":3}", false, 0, 0, 0, 0, "" },
        { "\"text\"", false, 0, 0, 0, 0, "" },
        { R"([{"major":0,"minor":0,"revision":0,"date":-1,"path":5}])", true, 0, 0, 0, 0, "" },
        { R"([{"major":255,"minor":255,"revision":65535,"date":"1700000000"}])", true, 255, 255, 65535, 0,
            "" },
        { R"([{"major":1,"minor":2,"revision":3,"date":1.5}])", true, 1, 2, 3, 0, "" },
        { "\xEF\xBB\xBF[{\"major\":2,\"minor\":0,\"revision\":0}]", true, 2, 0, 0, 0, "" },
        { R"([{"major":2,"minor":0,"revision":0},{"major":"x"},7])", true, 2, 0, 0, 0, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const auto release = Read(c.body);
        // Stops the test on an empty result, because the lines below dereference it.
        ASSERT_TRUE(release);
        // Version 0.0.0 is a valid release, so only this flag tells the fourth row from the empty
        // list in the first.
        EXPECT_EQ(release->any, c.any);
        EXPECT_EQ(release->major, c.major);
        EXPECT_EQ(release->minor, c.minor);
        EXPECT_EQ(release->revision, c.revision);
        EXPECT_EQ(release->year, c.year);
        EXPECT_EQ(release->path, c.path);
    }
    // A trailing comma and a second value after the first are refused too, so the whole text must
    // be one JSON value.
    for (const char* notJson : { "", "[", "<html>", "[1,]", "[] []" })
        EXPECT_FALSE(Read(notJson)) << notJson;
}

// The newest release's version cannot be read whole: the reply reads as nothing, as one that is
// not JSON does, never as version 0.0.0 (older than any, so "up to date").
TEST(UpdateReply, AnUnreadableNewestVersionReadsAsNothing)
{
    // 256 and 65536 are one past the limits, and 3.0 is refused although its value is whole. With
    // 7 in first place the good record after it is not used instead.
    for (const char* body : {
             R"([{"major":"3","minor":1,"revision":0}])",
             R"([{"major":3.0,"minor":1,"revision":0}])",
             R"([{"major":3,"minor":1.5,"revision":0}])",
             R"([{"major":3,"minor":256,"revision":0}])",
             R"([{"major":3,"minor":1,"revision":65536}])",
             R"([{"major":-1,"minor":1,"revision":0}])",
             R"([{"major":3,"minor":1,"revision":true}])",
             R"([{"major":3,"minor":1,"revision":null}])",
             R"([{"major":3,"minor":1}])",
             R"([{"minor":1,"revision":0}])",
             R"([{"version":"3.1.0","path":"https://x/y","releaseNotesHtml":"new"}])",
             R"([{}])",
             R"([7,{"major":3,"minor":1,"revision":0}])",
             R"([[3,1,0]])",
             "\xEF\xBB\xBF[{\"major\":\"3\",\"minor\":1,\"revision\":0}]",
         }) {
        EXPECT_FALSE(Read(body)) << body;
    }
    // Only the newest record's version is read: an older one may be of any kind.
    EXPECT_TRUE(Read(R"([{"major":3,"minor":1,"revision":0},{"version":"3.0.0"}])"));
}

} // namespace
