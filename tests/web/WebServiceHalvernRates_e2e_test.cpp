// Currency lists, fiat values and market capitalisations from the backend's rates API, against
// the HTTPS fixture server.

#include "fixtures/ServiceTesting.h"
#include "web/WebServiceHalvern.h"

#include <tamberlib/StatusWords.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

using tamber::WebServiceHalvern;
using ::testing::ElementsAre;
using Caps = std::unordered_map<std::string, uint64_t>;

class HalvernRatesTest : public ktest::ServiceTest {
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        backend = Backend("good");
    }

    static std::unique_ptr<WebServiceHalvern> Backend(const std::string& kind)
    {
        setenv("KETTARA_BACKEND_HOST", ("localhost:" + std::to_string(server->Port(kind))).c_str(), 1);
        auto client = std::make_unique<WebServiceHalvern>(nullptr, nullptr, nullptr, nullptr,
            tamber::WebServiceSettingsMap{}, tamber::WebServiceSettingsMap{});
        unsetenv("KETTARA_BACKEND_HOST");
        return client;
    }

    uint16_t FiatValue(const std::string& reply, std::vector<cryptoFiatDetailS>& out,
        const std::vector<std::string>& codes = { "BTC", "ETH" },
        const std::vector<FiatTypeE>& fiats = { FT_Euro, FT_USDollar })
    {
        server->Clear();
        Answer("POST", "/api-live/rates/CryptoFiatValueBatch", 200, reply);
        return backend->ExchangeFiatValue(codes, fiats, &out);
    }

    uint16_t MarketCap(const std::string& reply, Caps& out)
    {
        server->Clear();
        Answer("POST", "/api-live/rates/CryptoMarketCap", 200, reply);
        return backend->ExchangeMarketCap("USD", &out);
    }

    std::unique_ptr<WebServiceHalvern> backend;
};

TEST_F(HalvernRatesTest, SupportedListsAreGetRequestsKeepingTheTexts)
{
    EXPECT_EQ(backend->ExchangeSupportedCurrencies(false, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_TRUE(Requests().empty());

    Answer("GET", "/api-live/rates/SupportedCrypto", 200, R"({"currencies":[1,"BTC",null,"ETH"]})");
    Answer("GET", "/api-live/rates/SupportedFiat", 200, R"({"currencies":["usd","EUR"]})");
    std::vector<std::string> list{ "old" };
    EXPECT_EQ(backend->ExchangeSupportedCurrencies(false, &list), EC_NO_ERROR);
    EXPECT_THAT(list, ElementsAre("BTC", "ETH"));
    EXPECT_EQ(backend->ExchangeSupportedCurrencies(true, &list), EC_NO_ERROR);
    EXPECT_THAT(list, ElementsAre("usd", "EUR"));

    const rapidjson::Document log = server->Log();
    ASSERT_EQ(log.Size(), 2u);
    for (const auto& entry : log.GetArray()) {
        EXPECT_STREQ(entry["method"].GetString(), "GET");
        EXPECT_EQ(entry["bodyLength"].GetInt(), 0);
        const auto& headers = entry["headers"];
        for (rapidjson::SizeType i = 0; i < headers.Size(); i += 2)
            EXPECT_STRCASENE(headers[i].GetString(), "content-type");
    }
}

TEST_F(HalvernRatesTest, SupportedListShapesThatFailLeaveTheList)
{
    for (const std::string body : { R"([])", R"({"currencies":"BTC"})", R"({"list":[]})", "" }) {
        SCOPED_TRACE(body);
        server->Clear();
        Answer("GET", "/api-live/rates/SupportedCrypto", 200, body);
        std::vector<std::string> list{ "kept" };
        EXPECT_EQ(backend->ExchangeSupportedCurrencies(false, &list), EC_WRONG_CHECKSUM);
        EXPECT_THAT(list, ElementsAre("kept"));
    }
}

TEST_F(HalvernRatesTest, APlainTextRejectionInAnyCase)
{
    std::vector<std::string> list;
    std::vector<cryptoFiatDetailS> values;
    Caps caps;
    for (const std::string body : { "Invalid", "iNVALID request" }) {
        SCOPED_TRACE(body);
        server->Clear();
        Answer("*", "/api-live/rates/*", 200, body);
        EXPECT_EQ(backend->ExchangeSupportedCurrencies(true, &list), EC_RECORD_NOT_FOUND);
        EXPECT_EQ(backend->ExchangeFiatValue({ "BTC" }, { FT_Euro }, &values), EC_RECORD_NOT_FOUND);
        EXPECT_EQ(backend->ExchangeMarketCap("EUR", &caps), EC_RECORD_NOT_FOUND);
    }
    server->Clear();
    Answer("*", "/api-live/rates/*", 200, "Inv");
    EXPECT_EQ(backend->ExchangeSupportedCurrencies(true, &list), EC_WRONG_CHECKSUM);
    EXPECT_EQ(backend->ExchangeFiatValue({ "BTC" }, { FT_Euro }, &values), EC_WRONG_CHECKSUM);
    EXPECT_EQ(backend->ExchangeMarketCap("EUR", &caps), EC_WRONG_CHECKSUM);
}

TEST_F(HalvernRatesTest, ABadCertificateAndNoAnswer)
{
    auto other = Backend("wronghost");
    std::vector<std::string> list;
    Caps caps;
    std::vector<cryptoFiatDetailS> values;
    EXPECT_EQ(other->ExchangeSupportedCurrencies(false, &list), EC_SECURED_TRANSMISSION_NOT_SUPPORTED);
    EXPECT_EQ(other->ExchangeMarketCap("USD", &caps), EC_SECURED_TRANSMISSION_NOT_SUPPORTED);
    EXPECT_EQ(
        other->ExchangeFiatValue({ "BTC" }, { FT_Euro }, &values), EC_SECURED_TRANSMISSION_NOT_SUPPORTED);
    Answer("*", "/api-live/rates/*", 200, "", R"("fault":"close")");
    EXPECT_EQ(backend->ExchangeMarketCap("USD", &caps), EC_WRONG_CHECKSUM);
}

TEST_F(HalvernRatesTest, FiatValueBodyLeavesOutUnknownFiatsAndEscapesCodes)
{
    std::vector<cryptoFiatDetailS> out;
    EXPECT_EQ(
        FiatValue("[]", out, { "BTC", "", "A\"B" }, { FT_Euro, FiatTypeE(99), FT_USDollar }), EC_NO_ERROR);
    const auto seen = Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].url, "/api-live/rates/CryptoFiatValueBatch");
    EXPECT_EQ(seen[0].body, R"({ "fromCrypto":"BTC,A\"B", "toFiat":"EUR,USD"})");
    EXPECT_EQ(out.size(), 3u);
}

TEST_F(HalvernRatesTest, FiatValueRecordsWithHistory)
{
    std::vector<cryptoFiatDetailS> out(1);
    out[0].milPercent1h = 99; // an earlier answer's value stays unless this one gives the field
    out[0].fiatValues[FT_Yen].fiatMilUnits = 1; // the maps are emptied
    const std::string reply
        = R"([{"from":"eth","changes":{"milPercent24h":-2500,"milPercent7d":1.5,"milPercentBtc24h":"3"},
        "extraInfo":{"milTradingVol24h":123,"totalSupply":"5","circulatingSupply":120000000,"milBtcValue":55},
        "to":[{"toFiat":"USD","fiatMilUnits":3000123,"min24hMilUnits":2900000,"max24hMilUnits":3100000,
               "history":{"day":[{"fiatMilUnits":1,"updated":100},{"fiatMilUnits":2},"x",{"fiatMilUnits":3,"updated":300}],
                          "week":"none","month":[{"fiatMilUnits":4,"updated":400}]}},
              {"toFiat":"EUR","fiatMilUnits":null,"min24hMilUnits":5},
              {"toFiat":"GBP","fiatMilUnits":null}]}])";
    ASSERT_EQ(FiatValue(reply, out), EC_NO_ERROR);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_TRUE(out[0].fiatValues.empty());
    EXPECT_EQ(out[0].milPercent1h, 99);
    const cryptoFiatDetailS& eth = out[1];
    EXPECT_EQ(eth.milPercent24h, -2500);
    EXPECT_EQ(eth.milPercent7d, 0);
    EXPECT_EQ(eth.milPercentBtc24h, 0);
    EXPECT_EQ(eth.milTradingVol24h, 123u);
    EXPECT_EQ(eth.totalSupply, 0u);
    EXPECT_EQ(eth.circulatingSupply, 120000000u);
    EXPECT_EQ(eth.milBtcValue, 55u);
    ASSERT_EQ(eth.fiatValues.size(), 2u); // GBP gave nothing to store
    const fiatValueS& usd = eth.fiatValues.at(FT_USDollar);
    EXPECT_EQ(usd.fiatMilUnits, 3000123u);
    EXPECT_EQ(usd.min24hMilUnits, 2900000u);
    EXPECT_EQ(usd.max24hMilUnits, 3100000u);
    ASSERT_EQ(usd.historyDay.size(), 2u);
    EXPECT_EQ(usd.historyDay[1].fiatMilUnits, 3u);
    EXPECT_EQ(usd.historyDay[1].updated, 300u);
    EXPECT_TRUE(usd.historyWeek.empty());
    ASSERT_EQ(usd.historyMonth.size(), 1u);
    EXPECT_TRUE(usd.historyYear.empty());
    const fiatValueS& eur = eth.fiatValues.at(FT_Euro);
    EXPECT_EQ(eur.fiatMilUnits, 0u);
    EXPECT_EQ(eur.min24hMilUnits, 5u);
}

TEST_F(HalvernRatesTest, FiatValueMismatchesEndTheReadKeepingEarlierRecords)
{
    const std::string good = R"({"from":"BTC","changes":{},"to":[{"toFiat":"EUR","fiatMilUnits":7}]})";
    struct caseS {
        const char* name;
        std::string second;
    };
    const std::vector<caseS> cases = {
        { "lower-case fiat letters",
            R"({"from":"ETH","changes":{},"to":[{"toFiat":"usd","fiatMilUnits":1}]})" },
        { "no changes", R"({"from":"ETH","to":[]})" },
        { "a code not asked for", R"({"from":"DOGE","changes":{},"to":[]})" },
        { "fiatMilUnits missing", R"({"from":"ETH","changes":{},"to":[{"toFiat":"USD"}]})" },
        { "fiatMilUnits a string",
            R"({"from":"ETH","changes":{},"to":[{"toFiat":"USD","fiatMilUnits":"1"}]})" },
        { "an element of to that is no object", R"({"from":"ETH","changes":{},"to":[1]})" },
        { "an element that is no object", R"(5)" },
    };
    for (const caseS& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<cryptoFiatDetailS> out;
        EXPECT_EQ(FiatValue("[" + good + "," + c.second + "]", out), EC_WRONG_CHECKSUM);
        ASSERT_EQ(out.size(), 2u);
        EXPECT_EQ(out[0].fiatValues.at(FT_Euro).fiatMilUnits, 7u);
    }
    std::vector<cryptoFiatDetailS> out;
    EXPECT_EQ(FiatValue(R"({"from":"BTC"})", out), EC_WRONG_CHECKSUM);
    EXPECT_EQ(out.size(), 2u);
}

TEST_F(HalvernRatesTest, MarketCapsByUpperCasedName)
{
    Caps caps{ { "OLD", 1 } };
    EXPECT_EQ(MarketCap(R"({"btc":"1000","Eth":" 12abc","btc":"2000"})", caps), EC_NO_ERROR);
    EXPECT_EQ(caps, (Caps{ { "BTC", 2000 }, { "ETH", 12 } }));
    EXPECT_EQ(Requests()[0].body, R"({ "toFiat":"USD"})");

    EXPECT_EQ(MarketCap(R"({"btc":"1000","eth":5})", caps), EC_WRONG_CHECKSUM);
    EXPECT_EQ(caps, (Caps{ { "BTC", 1000 } }));
    EXPECT_EQ(MarketCap(R"({"abc":"abc"})", caps), EC_WRONG_CHECKSUM);
    EXPECT_EQ(MarketCap(R"({"big":"18446744073709551616"})", caps), EC_WRONG_CHECKSUM);
    EXPECT_EQ(MarketCap(R"({"max":"18446744073709551615"})", caps), EC_NO_ERROR);
    EXPECT_EQ(caps.at("MAX"), UINT64_MAX);
    EXPECT_EQ(MarketCap("[]", caps), EC_WRONG_CHECKSUM);
    EXPECT_EQ(MarketCap("{}", caps), EC_NO_ERROR);
    EXPECT_TRUE(caps.empty());
}

} // namespace
