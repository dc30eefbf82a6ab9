#include "device/SigningRequest.h"

#include "codec/TextCodecs.h"

#include <tamberlib/SignDataType.h>
#include <tamberlib/StatusWords.h>
#include <tamberlib/WalletTypes.h>

#include <gtest/gtest.h>

namespace {

using namespace tamber;

std::vector<uint8_t> RequestBytes(const std::string& s)
{
    return { s.begin(), s.end() };
}

TEST(SigningRequest, MultiplierWrittenAsNumberOrText)
{
    EXPECT_EQ(MultiplierJson(uint256_t(0)), "0");
    EXPECT_EQ(MultiplierJson(uint256_t(100000000)), "100000000");
    EXPECT_EQ(MultiplierJson(uint256_t(0xFFFFFFFFFFFFFFFFull)), "18446744073709551615");
    EXPECT_EQ(MultiplierJson(uint256_t(0xFFFFFFFFFFFFFFFFull) + uint256_t(1)), "\"18446744073709551616\"");
    EXPECT_EQ(MultiplierJson(uint256_t(1000000000000000000ull) * uint256_t(1000000000000000000ull)),
        "\"1000000000000000000000000000000000000\"");
}

TEST(SigningRequest, TickerCutToEightBytes)
{
    EXPECT_EQ(TickerText(nullptr), "");
    EXPECT_EQ(TickerText(""), "");
    const auto b58 = [](const std::string& s) {
        return Base58Encode(reinterpret_cast<const uint8_t*>(s.data()), s.size(), 0);
    };
    EXPECT_EQ(TickerText("USDT"), b58("USDT"));
    EXPECT_EQ(TickerText("ABCDEFGH"), b58("ABCDEFGH"));
    EXPECT_EQ(TickerText("ABCDEFGHIJ"), b58("ABCDEFGH"));
    EXPECT_EQ(TickerText("AB\0CD"), b58("AB"));
}

TEST(SigningRequest, SignatureTypeIds)
{
    const std::pair<uint8_t, const char*> rows[] = { { SDT_Default, "SDTDefau" }, { SDT_Eip712, "SDTEi712" },
        { SDT_BtcPKH, "SDTBTPKH" }, { SDT_BtcPSH, "SDTBTPSH" }, { SDT_BtcWPKH, "SDTBWPKH" },
        { SDT_CardanoShelley, "SDTCSHEL" }, { SDT_CardanoStaking, "SDTCSTAK" },
        { SDT_CardanoNoStaking, "SDTCNOST" }, { 8, "SDTDefau" }, { 200, "SDTDefau" }, { 255, "SDTDefau" } };
    for (const auto& [type, id] : rows)
        EXPECT_STREQ(SignatureTypeId(type), id) << int(type);
}

TEST(SigningRequest, ExchangeSignatureBlock)
{
    EXPECT_EQ(ExchangeSignatureBlock(nullptr), "");
    exchangeSigInfoS exchange;
    exchange.sigType = EST_unknown;
    EXPECT_EQ(ExchangeSignatureBlock(&exchange), "");

    exchange.sigType = EST_changeHero;
    exchange.sigData[0] = 0xAB;
    exchange.sigData[511] = 0x01;
    exchange.sigDestType = WT_ethereum;
    exchange.sigDestMultiplier = uint256_t(1000000000000000000ull);
    const std::string expected = ", \"exchangeSigInfo\": { \"sigType\": \"CHGHER01\", \"sigData\": \""
        + Base32Encode(std::vector<uint8_t>(std::begin(exchange.sigData), std::end(exchange.sigData)))
        + "\", \"sigDestType\": \"Ethereum\", \"sigDestMultiplier\": 1000000000000000000 }";
    EXPECT_EQ(ExchangeSignatureBlock(&exchange), expected);
    const size_t at = expected.find("\"sigData\": \"") + 12;
    EXPECT_EQ(expected.find('"', at) - at, 824u);
    EXPECT_EQ(expected.substr(expected.find('"', at) - 4, 4), "====");

    // A partner without an id, a destination without one, a multiplier beyond 64 bits.
    exchange.sigType = 17;
    exchange.sigDestType = 0x0FFFFFFF;
    exchange.sigDestMultiplier = uint256_t(0, 0, 1, 0);
    const std::string odd = ExchangeSignatureBlock(&exchange);
    EXPECT_EQ(odd.rfind(", \"exchangeSigInfo\": { \"sigType\": \"\", ", 0), 0u);
    EXPECT_NE(odd.find("\"sigDestType\": \"\", \"sigDestMultiplier\": \"18446744073709551616\" }"),
        std::string::npos);
}

TEST(SigningRequest, SignedReplies)
{
    struct Case {
        const char* name;
        bool binary;
        std::vector<uint8_t> reply;
        uint16_t status;
        std::vector<uint8_t> out;
    };
    const std::vector<uint8_t> stale{ 9, 9 };
    const Case cases[] = {
        { "Base58 text", false,
            RequestBytes("{\"signedData\":\"" + Base58Encode(RequestBytes("abc").data(), 3, 0) + "\"}   "),
            EC_NO_ERROR, RequestBytes("abc") },
        { "byte-order mark", false, RequestBytes("\xEF\xBB\xBF{\"signedData\":\"2g\"}"), EC_NO_ERROR,
            { 'a' } },
        { "empty text", false, RequestBytes(R"({"signedData":""})"), EC_WRONG_DATA, stale },
        { "not Base58", false, RequestBytes(R"({"signedData":"0"})"), EC_WRONG_DATA, stale },
        { "a number", false, RequestBytes(R"({"signedData":1})"), EC_WRONG_DATA, stale },
        { "absent", false, RequestBytes(R"([1])"), EC_WRONG_DATA, stale },
        { "not JSON", false, RequestBytes("signed"), EC_WRONG_CHECKSUM, stale },
        { "item 0", true,
            { 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 'x', 0, 0, 0, 0, 2, 0, 0, 0, 'o', 'k', ' ', ' ' },
            EC_NO_ERROR, RequestBytes("ok") },
        { "item 0 to the end", true, { 1, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 'r', 's' },
            EC_NO_ERROR, RequestBytes("rs") },
        { "no item 0", true, { 1, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0 }, EC_WRONG_DATA, stale },
        { "malformed block", true, { 1, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 'a' }, EC_WRONG_DATA, stale },
        { "JSON to a binary reader", true, RequestBytes(R"({"signedData":"2g"})"), EC_WRONG_DATA, stale },
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> out = stale;
        EXPECT_EQ(ReadSignedReply(c.reply, c.binary, out), c.status) << c.name;
        EXPECT_EQ(out, c.out) << c.name;
    }
}

} // namespace
