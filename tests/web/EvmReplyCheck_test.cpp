/*
 * Feeds reply bodies and texts straight to the checking, amount and text functions, with no
 * network involved. A body and a certificate error number go into CheckEvmReply, which fills a
 * JSON document and answers a verdict: a status, or the wish to repeat the request. The remaining
 * tests cover the steps around that: reading amounts and counts out of reply texts, and quoting or
 * encoding caller texts before they enter a request. No state is shared between the tests.
 */
#include "codec/AmountText.h"
#include "codec/JsonBody.h"
#include "codec/TextCodecs.h"
#include "web/EvmReplyCheck.h"
#include "web/EvmRequestText.h"

#include <tamberlib/StatusWords.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using tamber::CheckEvmReply;

// One reply and its expected verdict. With repeat set, status is not compared, so the 0 in such a
// row carries no meaning.
struct CheckCase {
    const char* name;
    std::string body;
    int32_t verifyError;
    uint16_t status;
    bool repeat;
};

TEST(EvmReplyCheck, Verdicts)
{
    // A text "0" in status is not enough for a refusal: with an empty list as result the reply
    // passes, with a text as result it is repeated or, for the invalid key, refused for good. A
    // non-zero verifyError outranks a body that would pass by itself.
    const CheckCase cases[] = {
        { "plain object", R"({"status":"1","message":"OK","result":"12"})", 0, EC_NO_ERROR, false },
        { "batch array", R"([{"id":"a","result":"0x1"}])", 0, EC_NO_ERROR, false },
        { "empty list with status 0", R"({"status":"0","message":"No transactions found","result":[]})", 0,
            EC_NO_ERROR, false },
        { "refused", R"({"status":"0","message":"NOTOK","result":"Max rate limit reached"})", 0, 0, true },
        { "invalid key", R"({"status":"0","message":"NOTOK","result":"Invalid API Key"})", 0,
            EC_COMMAND_NOT_ALLOWED, false },
        { "refused without result", R"({"status":"0","message":"NOTOK"})", 0, EC_WRONG_CHECKSUM, false },
        { "rpc error", R"({"jsonrpc":"2.0","id":1,"error":{"code":-32000,"message":"nonce too low"}})", 0,
            EC_WRONG_CHECKSUM, false },
        { "scalar root", "42", 0, EC_WRONG_CHECKSUM, false },
        { "not json", "no route", 0, EC_WRONG_CHECKSUM, false },
        { "empty body", "", 0, EC_WRONG_CHECKSUM, false },
        { "trailing garbage", R"({"result":1} x)", 0, EC_WRONG_CHECKSUM, false },
        { "byte-order mark", "\xEF\xBB\xBF{\"result\":\"0x1\"}", 0, EC_NO_ERROR, false },
        { "mark only", "\xEF\xBB\xBF", 0, EC_WRONG_CHECKSUM, false },
        { "certificate failure with good json", R"({"result":"0x1"})", 18,
            EC_SECURED_TRANSMISSION_NOT_SUPPORTED, false },
        { "numeric status is no refusal", R"({"status":0,"message":"NOTOK","result":"x"})", 0, EC_NO_ERROR,
            false },
    };
    for (const auto& c : cases) {
        rapidjson::Document doc;
        auto verdict = CheckEvmReply(c.body.data(), c.body.size(), c.verifyError, doc);
        EXPECT_EQ(verdict.repeat, c.repeat) << c.name;
        if (!c.repeat) {
            EXPECT_EQ(verdict.status, c.status) << c.name;
        }
    }
}

TEST(EvmReplyCheck, MarkedBodyParsesLikeTheBareOne)
{
    std::string bare = R"({"result":[{"account":"0xab","balance":"5"}]})";
    rapidjson::Document a, b;
    ASSERT_TRUE(tamber::ParseReplyJson(bare, a));
    // The mark is the three bytes EF BB BF; they must be skipped before parsing, as JSON cannot
    // start with them.
    std::string marked = "\xEF\xBB\xBF" + bare;
    ASSERT_TRUE(tamber::ParseReplyJson(marked, b));
    EXPECT_TRUE(a == b);
}

TEST(EvmReplyCheck, AmountsAreNumbersOrNothing)
{
    EXPECT_EQ(tamber::ReadAmount("0xde0b6b3a7640000"), uint256_t(1000000000000000000ull));
    EXPECT_EQ(tamber::ReadAmount("1000000000000000000"), uint256_t(1000000000000000000ull));
    EXPECT_EQ(tamber::ReadAmount("0"), uint256_t(0));
    EXPECT_EQ(tamber::ReadAmount("0x0"), uint256_t(0));
    EXPECT_EQ(tamber::ReadAmount("0X10"), uint256_t(16));
    // 64 hex digits of 4 bits each fill exactly 256 bits.
    std::string max(64, 'f');
    EXPECT_EQ(tamber::ReadAmount("0x" + max), uint256_t(~0ull, ~0ull, ~0ull, ~0ull));
    // 2^256 - 1 in decimal has 78 digits; one more is no 256-bit number.
    std::string top = uint256_t(~0ull, ~0ull, ~0ull, ~0ull).str(10);
    ASSERT_EQ(top.size(), 78u);
    EXPECT_TRUE(tamber::ReadAmount(top).has_value());
    std::string over = top;
    // The largest value ends in 5, so a final 6 makes exactly 2^256. The digit count stays 78, so
    // a check of the length alone would let it through.
    over.back() = '6';
    for (const char* bad : { "", "0x", "0x1g", "Error! Invalid address format", "12a", "-1", " 1", "1.5" })
        EXPECT_FALSE(tamber::ReadAmount(bad).has_value()) << bad;
    EXPECT_FALSE(tamber::ReadAmount(over).has_value());
    EXPECT_FALSE(tamber::ReadAmount("0x1" + max).has_value());
}

TEST(EvmReplyCheck, LeadingDecimals)
{
    EXPECT_EQ(tamber::ReadLeadingDecimal("1700000000"), 1700000000u);
    EXPECT_EQ(tamber::ReadLeadingDecimal("12abc"), 12u);
    EXPECT_FALSE(tamber::ReadLeadingDecimal("abc").has_value());
    EXPECT_FALSE(tamber::ReadLeadingDecimal("").has_value());
    EXPECT_EQ(tamber::ReadLeadingDecimal("18446744073709551615"), UINT64_MAX);
    // Longer numbers stop at the largest value instead of wrapping around to a small one.
    EXPECT_EQ(tamber::ReadLeadingDecimal("18446744073709551617"), UINT64_MAX);
    EXPECT_EQ(tamber::ReadLeadingDecimal("99999999999999999999999 blocks"), UINT64_MAX);
}

TEST(EvmRequestText, CallerTextsCannotChangeTheRequest)
{
    EXPECT_EQ(tamber::PercentEncode("AbC123def"), "AbC123def");
    EXPECT_EQ(tamber::PercentEncode("ab&module=x#y z/"), "ab%26module%3Dx%23y%20z%2F");
    // The length is given because the zero byte would otherwise end the text before its first
    // character.
    EXPECT_EQ(tamber::PercentEncode(std::string("\x00\xff", 2)), "%00%FF");
    EXPECT_EQ(tamber::JsonQuoted("0xab"), "\"0xab\"");
    EXPECT_EQ(tamber::JsonQuoted("a\"],\"x\":\"\\\n"), R"("a\"],\"x\":\"\\\n")");
    rapidjson::Document doc;
    // Three bytes: q, a quote and the control byte 1. JSON allows neither of the last two bare
    // inside a string, so the parse below succeeds only if both were escaped.
    std::string odd = std::string("q\"\x01", 3);
    doc.Parse(tamber::JsonQuoted(odd).c_str());
    ASSERT_TRUE(doc.IsString());
    EXPECT_EQ(std::string(doc.GetString(), doc.GetStringLength()), odd);
    EXPECT_EQ(tamber::WithHexPrefix("0xab"), "0xab");
    EXPECT_EQ(tamber::WithHexPrefix("ab"), "0xab");
    EXPECT_EQ(tamber::WithoutHexPrefix("0xabc"), "abc");
    // Only a lower-case "0x" counts as a prefix here, while ReadAmount also takes "0X".
    EXPECT_EQ(tamber::WithoutHexPrefix("0Xab"), "0Xab");
}

} // namespace
