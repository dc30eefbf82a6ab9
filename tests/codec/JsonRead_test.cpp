#include "codec/JsonRead.h"
#include "codec/JsonText.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

using namespace std::string_literals;
using tamber::JsonUtf8;
using tamber::ReadJson;

// Arrays, or objects of one member "k", nested depth levels deep around the value 1.
std::string NestedJson(size_t depth, bool objects = false)
{
    std::string text;
    text.reserve(depth * 6 + 1);
    for (size_t i = 0; i < depth; ++i)
        text += objects ? "{\"k\":" : "[";
    text += '1';
    for (size_t i = 0; i < depth; ++i)
        text += objects ? '}' : ']';
    return text;
}

TEST(JsonRead, NestingUpToTheLimitIsReadAndDeeperIsRefused)
{
    const struct {
        size_t depth;
        bool objects;
        bool read;
    } cases[] = {
        { 0, false, true }, { 1, false, true }, { 10, false, true }, { 10, true, true },
        { tamber::kJsonDepthLimit, false, true }, { tamber::kJsonDepthLimit, true, true },
        { tamber::kJsonDepthLimit + 1, false, false }, { tamber::kJsonDepthLimit + 1, true, false },
        { 100'000, false, false },
        { 1'000'000, true, false }, // far past what any thread's stack holds for a recursive reader
    };
    for (const auto& c : cases) {
        rapidjson::Document document;
        const tamber::JsonReadResult result = ReadJson(NestedJson(c.depth, c.objects), document);
        EXPECT_EQ(result.Ok(), c.read) << c.depth << (c.objects ? " objects" : " arrays");
        EXPECT_EQ(result.tooDeep, !c.read) << c.depth;
        if (c.read) {
            EXPECT_EQ(tamber::CompactJson(document), NestedJson(c.depth, c.objects));
        } else {
            EXPECT_EQ(result.code, rapidjson::kParseErrorTermination);
            // Refused at the bracket that opens the level past the limit.
            EXPECT_EQ(result.offset, tamber::kJsonDepthLimit * (c.objects ? 5 : 1)) << c.depth;
            EXPECT_TRUE(document.IsNull());
        }
    }
    // Depth counts open brackets, not all of them: siblings at the limit are fine.
    rapidjson::Document wide;
    const std::string limit = NestedJson(tamber::kJsonDepthLimit - 1);
    EXPECT_TRUE(ReadJson("[" + limit + "," + limit + "]", wide));
    // An unclosed text past the limit is refused for its depth before its end is reached.
    rapidjson::Document open;
    EXPECT_TRUE(ReadJson(std::string(100'000, '['), open).tooDeep);
}

TEST(JsonRead, OneWholeTextOrNothing)
{
    const struct {
        std::string text;
        bool read;
        rapidjson::ParseErrorCode code;
    } cases[] = {
        { " {\"a\": [1, \"x\"]}\n", true, rapidjson::kParseErrorNone },
        { "\"text\"", true, rapidjson::kParseErrorNone },
        { "", false, rapidjson::kParseErrorDocumentEmpty },
        { "  ", false, rapidjson::kParseErrorDocumentEmpty },
        { "{} {}", false, rapidjson::kParseErrorDocumentRootNotSingular },
        { "{\"a\":1,}", false, rapidjson::kParseErrorObjectMissName },
        { "[1", false, rapidjson::kParseErrorArrayMissCommaOrSquareBracket },
        // A NUL byte is not the end of the text, wherever it stands.
        { "{}\0{\"more\":1}"s, false, rapidjson::kParseErrorDocumentRootNotSingular },
        { "{}\0"s, false, rapidjson::kParseErrorDocumentRootNotSingular },
        { "\0{}"s, false, rapidjson::kParseErrorDocumentEmpty },
        { "\"a\0b\""s, false, rapidjson::kParseErrorStringMissQuotationMark },
        // The byte-order mark belongs to files and replies, not to a JSON text.
        { "\xEF\xBB\xBF{}", false, rapidjson::kParseErrorValueInvalid },
    };
    for (const auto& c : cases) {
        rapidjson::Document document;
        const tamber::JsonReadResult result = ReadJson(c.text, document);
        EXPECT_EQ(bool(result), c.read) << "case " << (&c - cases);
        EXPECT_EQ(result.code, c.code) << "case " << (&c - cases);
        EXPECT_FALSE(result.tooDeep);
    }
    // A NUL byte after the value is reported where it stands.
    rapidjson::Document document;
    EXPECT_EQ(ReadJson("[1] \0"s, document).offset, 4u);
}

// A number that does not fit a finite double is refused as too big, wherever it stands, into a
// document and as events alike; rapidjson itself takes many of them for infinity.
TEST(JsonRead, NumbersBeyondADoubleAreRefusedAsTooBig)
{
    const std::string manyDigits = "4" + std::string(13, '0') + "2" + std::string(70, '0') + "4e299";
    const struct {
        std::string text;
        size_t offset; // where the number starts
    } refused[] = {
        { "[" + manyDigits + "]", 1 },
        { "[-" + manyDigits + "]", 1 },
        { R"([{"ID": 3, "data": )" + manyDigits + "}]", 19 },
        { "1.8e308", 0 },
        { "[1, -1.8e308]", 4 },
        { "[0." + std::string(80, '4') + "e309]", 1 },
        { "17976931348623158e292", 0 },
        { "[1e400]", 1 }, // refused by rapidjson itself
        { "{\"a\":{\"b\":[true,\"x\",9e999]}}", 20 },
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.text);
        rapidjson::Document document;
        const tamber::JsonReadResult result = ReadJson(c.text, document);
        EXPECT_EQ(result.code, rapidjson::kParseErrorNumberTooBig);
        EXPECT_EQ(result.offset, c.offset);
        EXPECT_FALSE(result.tooDeep);
        EXPECT_TRUE(document.IsNull());
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        const tamber::JsonReadResult events = tamber::ReadJsonEvents(c.text, writer);
        EXPECT_EQ(events.code, rapidjson::kParseErrorNumberTooBig);
        EXPECT_EQ(events.offset, c.offset);
    }
    // The largest double, very small numbers (zero) and long integers still read.
    const struct {
        std::string text;
        double value;
    } read[] = {
        { "[1.7976931348623157e308]", std::numeric_limits<double>::max() },
        { "[-1.7976931348623157e308]", -std::numeric_limits<double>::max() },
        { "[1e-400]", 0.0 },
        { "[123456789012345678901234567890]", 1.2345678901234568e29 },
    };
    for (const auto& c : read) {
        SCOPED_TRACE(c.text);
        rapidjson::Document document;
        ASSERT_TRUE(ReadJson(c.text, document));
        EXPECT_DOUBLE_EQ(document[0].GetDouble(), c.value);
    }
}

// A value that holds what JSON cannot write gives no text at all, never the part before it.
TEST(JsonRead, CompactTextOfANonFiniteNumberIsRefused)
{
    for (const double bad : { std::numeric_limits<double>::infinity(),
             -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN() }) {
        SCOPED_TRACE(bad);
        rapidjson::Document array;
        array.SetArray();
        array.PushBack(1, array.GetAllocator()).PushBack(rapidjson::Value(bad), array.GetAllocator());
        EXPECT_EQ(tamber::CompactJson(array), std::nullopt);
        rapidjson::Document object;
        ASSERT_TRUE(ReadJson(R"({"a":"x","b":{"c":[]}})", object));
        object["b"]["c"].PushBack(rapidjson::Value(bad), object.GetAllocator());
        EXPECT_EQ(tamber::CompactJson(object), std::nullopt);
        EXPECT_EQ(tamber::CompactJson(rapidjson::Value(bad)), std::nullopt);
        // The same documents with a finite number in its place are written whole.
        array[1] = 2.5;
        EXPECT_EQ(tamber::CompactJson(array), "[1,2.5]");
        object["b"]["c"][0] = 0;
        EXPECT_EQ(tamber::CompactJson(object), R"({"a":"x","b":{"c":[0]}})");
    }
}

TEST(JsonRead, ARefusedTextLeavesTheDocumentNull)
{
    rapidjson::Document document;
    ASSERT_TRUE(ReadJson(R"({"kept":true})", document));
    EXPECT_FALSE(ReadJson(R"({"kept":tru})", document));
    EXPECT_TRUE(document.IsNull());
    ASSERT_TRUE(ReadJson("[2]", document));
    EXPECT_FALSE(ReadJson(NestedJson(tamber::kJsonDepthLimit + 1), document));
    EXPECT_TRUE(document.IsNull());
}

TEST(JsonRead, Utf8IsCheckedOnlyWhenAsked)
{
    rapidjson::Document document;
    const std::string latin1 = "[\"caf\xE9\"]";
    EXPECT_TRUE(ReadJson(latin1, document));
    const tamber::JsonReadResult checked = ReadJson(latin1, document, JsonUtf8::Checked);
    EXPECT_EQ(checked.code, rapidjson::kParseErrorStringInvalidEncoding);
    EXPECT_TRUE(ReadJson("[\"caf\xC3\xA9\"]", document, JsonUtf8::Checked));
}

TEST(JsonRead, EventsReachTheHandlerWithinTheLimit)
{
    for (const size_t depth : { size_t(10), size_t(tamber::kJsonDepthLimit), size_t(100'000) }) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        const std::string text = NestedJson(depth, true);
        const tamber::JsonReadResult result = tamber::ReadJsonEvents(text, writer);
        EXPECT_EQ(result.Ok(), depth <= tamber::kJsonDepthLimit) << depth;
        EXPECT_EQ(result.tooDeep, depth > tamber::kJsonDepthLimit) << depth;
        if (result) {
            EXPECT_EQ(std::string(buffer.GetString(), buffer.GetSize()), text);
        }
    }
}

TEST(JsonRead, TheByteOrderMarkIsPassedOverByteByByte)
{
    EXPECT_EQ(tamber::WithoutByteOrderMark("\xEF\xBB\xBF{}"), "{}");
    EXPECT_EQ(tamber::WithoutByteOrderMark("\xEF{}"), "{}");
    EXPECT_EQ(tamber::WithoutByteOrderMark("\xBB\xBF{}"), "{}");
    EXPECT_EQ(tamber::WithoutByteOrderMark("\xBF\xBB{}"), "\xBB{}");
    EXPECT_EQ(tamber::WithoutByteOrderMark(""), "");
}

// A document built by hand may be deeper than any text is read; writing it back recurses not at all.
TEST(JsonRead, CompactTextOfAnyDepthIsWrittenWithoutRecursion)
{
    constexpr size_t kDepth = 200'000;
    rapidjson::Document document;
    document.SetArray();
    rapidjson::Value* inner = &document;
    for (size_t i = 1; i < kDepth; ++i) {
        inner->PushBack(rapidjson::Value(rapidjson::kArrayType), document.GetAllocator());
        inner = &(*inner)[0];
    }
    inner->PushBack(rapidjson::Value("s\"", document.GetAllocator()), document.GetAllocator());
    const std::optional<std::string> text = tamber::CompactJson(document);
    // Built in one text: GCC 12 takes the move of the sum of texts for a copy past the end of its
    // short buffer (-Warray-bounds).
    std::string expected(kDepth, '[');
    expected.append("\"s\\\"\"").append(kDepth, ']');
    EXPECT_EQ(text, expected);

    rapidjson::Document mixed;
    ASSERT_TRUE(ReadJson(R"({"a":[1,-2,3.5,true,null,{}],"b":{"c":[]},"":"x"})", mixed));
    EXPECT_EQ(tamber::CompactJson(mixed), R"({"a":[1,-2,3.5,true,null,{}],"b":{"c":[]},"":"x"})");
}

} // namespace
