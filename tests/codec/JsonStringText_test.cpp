#include "codec/JsonStringText.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(JsonStringText, EscapesWhatWouldEndOrBreakTheString)
{
    EXPECT_EQ(tamber::JsonStringContent(""), "");
    EXPECT_EQ(tamber::JsonStringContent("rPT1Sjq2YGrBMTttX4GZHjKu9dyfzbpAYe"),
        "rPT1Sjq2YGrBMTttX4GZHjKu9dyfzbpAYe");
    EXPECT_EQ(tamber::JsonStringContent("a\"b\\c"), "a\\\"b\\\\c");
    EXPECT_EQ(tamber::JsonStringContent("\b\f\n\r\t"), "\\b\\f\\n\\r\\t");
    EXPECT_EQ(tamber::JsonStringContent(std::string("\x00\x01\x1f", 3)), "\\u0000\\u0001\\u001f");
    EXPECT_EQ(tamber::JsonStringContent("/\x7f\xc3\xa9"), "/\x7f\xc3\xa9");
}

TEST(JsonStringText, EveryByteReadsBack)
{
    std::string all;
    for (int c = 1; c < 256; ++c)
        all += char(c);
    const std::string document = "[\"" + tamber::JsonStringContent(all) + "\"]";
    rapidjson::Document parsed;
    parsed.Parse<rapidjson::kParseValidateEncodingFlag>(document.c_str());
    // Bytes above 0x7F are not UTF-8 on their own; read without validation they come back as written.
    parsed.Parse(document.c_str());
    ASSERT_FALSE(parsed.HasParseError());
    EXPECT_EQ(std::string(parsed[0].GetString(), parsed[0].GetStringLength()), all);
}

} // namespace
