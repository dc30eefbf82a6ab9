#include "codec/JsonTextMap.h"

#include <gtest/gtest.h>

#include <string>

using namespace tamber;

TEST(JsonTextMap, Reads)
{
    using namespace std::string_literals;
    const struct {
        std::string text;
        TextMap map;
    } cases[] = {
        { "", {} },
        { "{}", {} },
        { R"({"a":"b"})", { { "a", "b" } } },
        { " \t\r\n{ \"a\" : \"b\" , \"c\":\"\" }\n ", { { "a", "b" }, { "c", "" } } },
        { R"({"a":"b","a":"c"})", { { "a", "c" } } }, // a name seen again replaces the value
        { R"({"q":"say \"hi\"\\ \u00e9 \ud83d\ude00 \n"})",
            { { "q", "say \"hi\"\\ \xc3\xa9 \xf0\x9f\x98\x80 \n" } } },
        { R"({"nul":"a\u0000b"})", { { "nul", "a\0b"s } } },
        { R"({"n":12,"f":-1.5,"t":true,"z":false,"u":null,"s":"x"})",
            { { "n", "12" }, { "f", "-1.5" }, { "t", "true" }, { "z", "false" }, { "u", "null" },
                { "s", "x" } } },
        { R"({"o":{"x":"y"},"l":["z"],"s":"x"})", { { "s", "x" } } }, // objects and arrays are left out
        // a number beyond a double's range refuses the text, in a member read or one left out
        { R"({"n":1.8e308,"s":"x"})", {} },
        { R"({"s":"x","l":[-4000000000000000000000000000000000000000000e299]})", {} },
        // not one complete JSON object
        { R"(["a","b"])", {} },
        { R"("text")", {} },
        { "12", {} },
        { "null", {} },
        { R"({"a":"b"} x)", {} },
        { R"({"a":"b"}{"c":"d"})", {} },
        { R"({"a":"b"},)", {} },
        { R"({"a":"b",})", {} },
        { R"({"a":"b")", {} },
        { R"({"a":'b'})", {} },
        { R"({a:"b"})", {} },
        { "{\"a\":\"b\"}\0{\"c\""s, {} }, // a NUL byte is not the end of the text
        { "{\"a\":\"b\0c\"}"s, {} },
        { "{\"a\":\"line\nbreak\"}", {} }, // raw control characters inside strings
        { R"({"a":"\x"})", {} },
        { R"({"a":"\ud800"})", {} }, // a lone surrogate
        { "\xef\xbb\xbf{\"a\":\"b\"}", { { "a", "b" } } }, // a leading byte-order mark is allowed
        { "{\"a\":\"b\"}\xef\xbb\xbf", {} },
    };
    for (const auto& c : cases)
        EXPECT_EQ(JsonTextToStringMap(c.text), c.map) << c.text;
}

TEST(JsonTextMap, NestingBeyondTheLimitRefusesTheText)
{
    const std::string deep(200000, '[');
    EXPECT_EQ(JsonTextToStringMap("{\"a\":" + deep), TextMap{});
    const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // Ten levels below the root are passed over, as any array member is; past the limit the whole
    // text is refused.
    EXPECT_EQ(JsonTextToStringMap("{\"s\":\"x\",\"a\":" + nested(10) + "}"), (TextMap{ { "s", "x" } }));
    EXPECT_EQ(JsonTextToStringMap("{\"s\":\"x\",\"a\":" + nested(64) + "}"), TextMap{});
    EXPECT_EQ(JsonTextToStringMap("{\"s\":\"x\",\"a\":" + nested(200000) + "}"), TextMap{});
}

TEST(JsonTextMap, Writes)
{
    using namespace std::string_literals;
    const struct {
        TextMap map;
        std::string text;
    } cases[] = {
        { {}, "" },
        { { { "k", "v" } }, R"({ "k": "v" })" },
        { { { "", "" } }, R"({ "": "" })" },
        { { { "q", "a\"b" } }, R"({ "q": "a\"b" })" },
        { { { "back\\slash", "c:\\x" } }, R"({ "back\\slash": "c:\\x" })" },
        { { { "c", "\b\f\n\r\t\x01\x1f\x7f/" } },
            R"({ "c": "\b\f\n\r\t\u0001\u001f)"
            "\x7f"
            R"(/" })" },
        { { { "nul", "a\0b"s } }, R"({ "nul": "a\u0000b" })" },
        { { { "u", "\xc3\xa9" } }, "{ \"u\": \"\xc3\xa9\" }" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringMapToJsonText(c.map), c.text);
        EXPECT_EQ(JsonTextToStringMap(StringMapToJsonText(c.map)), c.map) << c.text;
    }

    const TextMap two = { { "a", "1" }, { "b", "2" } };
    const std::string text = StringMapToJsonText(two);
    EXPECT_TRUE(text == R"({ "a": "1", "b": "2" })" || text == R"({ "b": "2", "a": "1" })") << text;
}
