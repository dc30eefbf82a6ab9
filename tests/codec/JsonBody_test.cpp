#include "codec/JsonBody.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(JsonBodyTest, ByteOrderMarkBytesAreSkippedInOrder)
{
    struct Case {
        std::string body;
        bool parses;
    } cases[] = {
        { "{\"a\":1}", true },
        { "\xEF\xBB\xBF{\"a\":1}", true },
        { "\xEF{\"a\":1}", true }, // a cut mark: its first byte alone is skipped
        { "\xEF\xBB{\"a\":1}", true },
        { "\xBB\xBF{\"a\":1}", true }, // each byte of the mark on its own
        { "", false },
        { "\xEF\xBB\xBF", false },
        { "{\"a\":1} trailing", false },
    };
    for (const auto& c : cases) {
        rapidjson::Document document;
        std::vector<char> body(c.body.begin(), c.body.end());
        EXPECT_EQ(tamber::ParseJsonBody(body, document), c.parses) << "case " << (&c - cases);
    }
}

TEST(JsonBodyTest, MembersByExactNameAndType)
{
    rapidjson::Document document;
    std::string text = R"({"s":"x\u0000y","n":5,"Upper":"u"})";
    ASSERT_TRUE(tamber::ParseJsonBody(text.data(), text.size(), document));
    EXPECT_EQ(tamber::JsonString(document, "s"), std::string("x\0y", 3));
    EXPECT_FALSE(tamber::JsonString(document, "n"));
    EXPECT_FALSE(tamber::JsonString(document, "upper"));
    EXPECT_TRUE(tamber::JsonMember(document, "n"));
    EXPECT_FALSE(tamber::JsonMember(document["n"], "n"));
}

TEST(JsonBodyTest, QuotedTextsReadBackUnchanged)
{
    for (std::string text : { std::string(""), std::string("plain"), std::string("q\"b\\s/\n\t"),
             std::string("nul\0in", 6), std::string("\x01\x1f"), std::string("\xc3\xa9") }) {
        std::string quoted = tamber::JsonQuoted(text);
        rapidjson::Document document;
        ASSERT_TRUE(tamber::ParseJsonBody(quoted.data(), quoted.size(), document)) << quoted;
        ASSERT_TRUE(document.IsString());
        EXPECT_EQ(std::string(document.GetString(), document.GetStringLength()), text);
    }
    EXPECT_EQ(tamber::JsonQuoted("a\"b"), "\"a\\\"b\"");
}

TEST(JsonBodyTest, DeepNestingIsRefusedWithoutRecursion)
{
    // 1,000,000 levels would overflow any thread's stack in a recursive reader.
    for (const std::size_t depth : { 64, 65, 1'000'000 }) {
        std::string text = "\xEF\xBB\xBF" + std::string(depth, '[') + std::string(depth, ']');
        rapidjson::Document document;
        EXPECT_EQ(tamber::ParseJsonBody(text.data(), text.size(), document), depth == 64) << depth;
        EXPECT_EQ(document.IsArray(), depth == 64) << depth;
    }
}

} // namespace
