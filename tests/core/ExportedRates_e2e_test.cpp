// The exported rate, market-data and fee functions against the HTTPS fixture server as backend:
// their argument checks and count conventions, and the 120-second reuse of what the backend said
// (requests counted on the server, time from the core's injected clock).

#include "CoreBackendFixture.h"

#include <tamberlib/TamberLib.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <thread>

namespace {

using ::testing::ElementsAre;

class ExportedRatesTest : public ktest::CoreBackendTest {
protected:
    void SetUp() override
    {
        CoreBackendTest::SetUp();
        if (HasFatalFailure())
            return;
        tamber::LibraryCore()->SetRatesClock([this] { return now.load(); });
        ASSERT_EQ(Init(), 0);
    }

    static void Answer(
        const std::string& method, const std::string& path, int status, const std::string& body)
    {
        backend->Raw(method, "/api-live/rates/" + path, status, body);
    }
    static void AnswerLists()
    {
        Answer("GET", "SupportedCrypto", 200, R"({"currencies":["btc","ETH",""]})");
        Answer("GET", "SupportedFiat", 200, R"({"currencies":["USD","eur"]})");
    }
    // The bodies of the requests of a rates path so far ("": of every rates path).
    static std::vector<std::string> Sent(const std::string& path)
    {
        std::vector<std::string> bodies;
        for (const auto& request : backend->RequestsTo("/api-live/rates/" + path))
            bodies.push_back(request.body);
        return bodies;
    }

    std::string Supported(int32_t kind, uint16_t* status)
    {
        char text[256] = {};
        uint32_t length = sizeof text;
        *status = tl_ExchangeSupportedCurrencies(kind, text, &length);
        return text;
    }

    static std::string FiatReply(
        const std::string& code, const std::string& fiat, uint64_t value, int64_t change)
    {
        return R"({"from":")" + code + R"(","changes":{"milPercent24h":)" + std::to_string(change)
            + R"(},"extraInfo":{"totalSupply":21},"to":[{"toFiat":")" + fiat + R"(","fiatMilUnits":)"
            + std::to_string(value) + R"(,"history":{"day":[{"fiatMilUnits":1,"updated":2}]}}]})";
    }

    std::atomic<int64_t> now{ 1000 };
};

TEST_F(ExportedRatesTest, BeforeInitEverythingIsRefused)
{
    tl_Finish();
    tamber::LibraryDetach();
    CoreTest::SetUp(); // a fresh core, not started
    uint32_t length = 10;
    char text[10];
    EXPECT_EQ(tl_ExchangeSupportedCurrencies(0, text, &length), EC_CONDITIONS_NOT_SATISFIED);
    std::vector<cryptoFiatValuesS> values;
    EXPECT_EQ(tl_ExchangeFiatValue("BTC", { 1 }, &values), EC_CONDITIONS_NOT_SATISFIED);
    uint64_t cap = 0;
    EXPECT_EQ(tl_ExchangeMarketCap("BTC", 1, &cap), EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(
        tl_MinMaxFees({ WT_bitCoin }, [](uint16_t, const std::unordered_map<walletTypeE, minMaxFeesS>&) {}),
        EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_TRUE(Sent("SupportedCrypto").empty());
}

TEST_F(ExportedRatesTest, SupportedCurrenciesCountConventions)
{
    AnswerLists();
    EXPECT_EQ(tl_ExchangeSupportedCurrencies(0, nullptr, nullptr), EC_WRONG_PARAMETER_VALUE);
    uint32_t length = 0;
    EXPECT_EQ(tl_ExchangeSupportedCurrencies(0, nullptr, &length), EC_WRONG_LENGTH);
    EXPECT_EQ(length, 8u); // "BTC,ETH" and its NUL
    EXPECT_EQ(tl_ExchangeSupportedCurrencies(0, nullptr, &length), EC_WRONG_PARAMETER_VALUE);
    char text[8];
    length = 7;
    EXPECT_EQ(tl_ExchangeSupportedCurrencies(0, text, &length), EC_WRONG_LENGTH);
    length = 8;
    EXPECT_EQ(tl_ExchangeSupportedCurrencies(0, text, &length), EC_NO_ERROR);
    EXPECT_STREQ(text, "BTC,ETH");
    uint16_t status = 0;
    EXPECT_EQ(Supported(5, &status), "USD,EUR"); // any kind but 0 is the fiat list
    EXPECT_EQ(status, EC_NO_ERROR);
    EXPECT_EQ(Sent("SupportedCrypto").size(), 1u);
    EXPECT_EQ(Sent("SupportedFiat").size(), 1u);
}

TEST_F(ExportedRatesTest, SupportedCurrenciesAreKeptAndAFailedRefreshKeepsThem)
{
    uint16_t status = 0;
    Answer("GET", "SupportedCrypto", 500, "oops");
    EXPECT_EQ(Supported(0, &status), "");
    EXPECT_EQ(status, EC_SERVICE_NOT_AVAILABLE);

    AnswerLists();
    EXPECT_EQ(Supported(0, &status), "BTC,ETH");
    now += 120;
    EXPECT_EQ(Supported(0, &status), "BTC,ETH");
    EXPECT_EQ(Sent("SupportedCrypto").size(), 2u); // the failure and one fetch

    now += 1; // older than 120 s: asked again, and the failure keeps the list
    Answer("GET", "SupportedCrypto", 200, "Invalid");
    EXPECT_EQ(Supported(0, &status), "BTC,ETH");
    EXPECT_EQ(status, EC_NO_ERROR);
    EXPECT_EQ(Supported(0, &status), "BTC,ETH");
    EXPECT_EQ(Sent("SupportedCrypto").size(), 4u); // the old time stays, so each call asks

    Answer("GET", "SupportedCrypto", 200, R"({"currencies":["doge"]})");
    EXPECT_EQ(Supported(0, &status), "DOGE");
    EXPECT_EQ(Supported(0, &status), "DOGE");
    EXPECT_EQ(Sent("SupportedCrypto").size(), 5u);
}

TEST_F(ExportedRatesTest, FiatValueArgumentChecks)
{
    std::vector<cryptoFiatValuesS> out;
    EXPECT_EQ(tl_ExchangeFiatValue(nullptr, { 1 }, &out), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_ExchangeFiatValue("BTC", {}, &out), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_ExchangeFiatValue("BTC", { 1 }, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_ExchangeFiatValue("", { 1 }, &out), EC_WRONG_PARAMETER_VALUE);
    EXPECT_TRUE(Sent("").empty());

    // Without both supported lists nothing is asked.
    Answer("GET", "SupportedCrypto", 200, R"({"currencies":["BTC"]})");
    EXPECT_EQ(tl_ExchangeFiatValue("BTC", { 1 }, &out), EC_SERVICE_NOT_AVAILABLE);
    EXPECT_TRUE(Sent("CryptoFiatValueBatch").empty());
}

TEST_F(ExportedRatesTest, FiatValuesSplitAtCommasAndAreReusedForTwoMinutes)
{
    AnswerLists();
    Answer("POST", "CryptoFiatValueBatch", 200,
        "[" + FiatReply("BTC", "USD", 43000000, -25) + "," + FiatReply("ETH", "USD", 2200000, 13) + "]");
    std::vector<cryptoFiatValuesS> out;
    ASSERT_EQ(tl_ExchangeFiatValue("btc, eth,\tBTC", { FT_USDollar }, &out), EC_NO_ERROR);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].fiatValues.at(FT_USDollar).fiatMilUnits, 43000000u);
    EXPECT_EQ(out[0].milPercent24h, -25);
    EXPECT_EQ(out[0].totalSupply, 21u);
    EXPECT_EQ(out[1].fiatValues.at(FT_USDollar).fiatMilUnits, 2200000u);
    EXPECT_EQ(out[1].milPercent24h, 13);
    EXPECT_EQ(out[2].fiatValues.at(FT_USDollar).fiatMilUnits, out[0].fiatValues.at(FT_USDollar).fiatMilUnits);
    EXPECT_EQ(out[2].fiatValues.at(FT_USDollar).historyDay.size(), 1u);
    EXPECT_EQ(out[2].milPercent24h, out[0].milPercent24h);
    EXPECT_THAT(Sent("CryptoFiatValueBatch"), ElementsAre(R"({ "fromCrypto":"BTC,ETH", "toFiat":"USD"})"));

    // Within the window: from the cache, market block included.
    now += 120;
    std::vector<cryptoFiatValuesS> again;
    ASSERT_EQ(tl_ExchangeFiatValue("ETH,BTC", { FT_USDollar }, &again), EC_NO_ERROR);
    EXPECT_EQ(again[0].fiatValues.at(FT_USDollar).fiatMilUnits, 2200000u);
    EXPECT_EQ(again[0].milPercent24h, 13);
    EXPECT_EQ(again[1].milPercent24h, -25);
    EXPECT_EQ(Sent("CryptoFiatValueBatch").size(), 1u);

    // After it: asked again (the supported lists are only needed to be known).
    now += 1;
    Answer("POST", "CryptoFiatValueBatch", 200, "[" + FiatReply("BTC", "USD", 44000000, -30) + "]");
    ASSERT_EQ(tl_ExchangeFiatValue("BTC", { FT_USDollar }, &again), EC_NO_ERROR);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].fiatValues.at(FT_USDollar).fiatMilUnits, 44000000u);
    EXPECT_EQ(again[0].milPercent24h, -30);
    EXPECT_EQ(Sent("CryptoFiatValueBatch").size(), 2u);
    EXPECT_EQ(Sent("SupportedCrypto").size(), 1u);
}

TEST_F(ExportedRatesTest, OnlyMissingPairsAreAskedAndUnansweredOnesStayAbsent)
{
    AnswerLists();
    Answer("POST", "CryptoFiatValueBatch", 200, "[" + FiatReply("BTC", "USD", 5, 0) + "]");
    std::vector<cryptoFiatValuesS> out;
    ASSERT_EQ(tl_ExchangeFiatValue("BTC", { FT_USDollar }, &out), EC_NO_ERROR);

    backend->Clear();
    AnswerLists();
    Answer("POST", "CryptoFiatValueBatch", 200, "[" + FiatReply("BTC", "EUR", 4, 0) + "]");
    ASSERT_EQ(tl_ExchangeFiatValue("BTC,ETH", { FT_USDollar, FT_Euro, 99 }, &out), EC_NO_ERROR);
    // The codes and fiats of the missing pairs, in first-seen order.
    EXPECT_THAT(
        Sent("CryptoFiatValueBatch"), ElementsAre(R"({ "fromCrypto":"BTC,ETH", "toFiat":"EUR,USD"})"));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].fiatValues.size(), 2u);
    EXPECT_EQ(out[0].fiatValues.at(FT_USDollar).fiatMilUnits, 5u);
    EXPECT_EQ(out[0].fiatValues.at(FT_Euro).fiatMilUnits, 4u);
    EXPECT_TRUE(out[1].fiatValues.empty()); // the backend said nothing of ETH
}

TEST_F(ExportedRatesTest, AFailedFiatValueRequestAnswersItsStatusAndKeepsTheCache)
{
    AnswerLists();
    Answer("POST", "CryptoFiatValueBatch", 200, "[" + FiatReply("BTC", "USD", 5, 0) + "]");
    std::vector<cryptoFiatValuesS> out;
    ASSERT_EQ(tl_ExchangeFiatValue("BTC", { FT_USDollar }, &out), EC_NO_ERROR);

    Answer("POST", "CryptoFiatValueBatch", 200, "invalid code");
    EXPECT_EQ(tl_ExchangeFiatValue("BTC,ETH", { FT_USDollar }, &out), EC_RECORD_NOT_FOUND);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].fiatValues.at(FT_USDollar).fiatMilUnits, 5u); // what the cache gave
    ASSERT_EQ(tl_ExchangeFiatValue("BTC", { FT_USDollar }, &out), EC_NO_ERROR);
    EXPECT_EQ(out[0].fiatValues.at(FT_USDollar).fiatMilUnits, 5u);
    EXPECT_EQ(Sent("CryptoFiatValueBatch").size(), 2u);
}

TEST_F(ExportedRatesTest, MarketCapChecksAndTheWindowOfItsAttempts)
{
    uint64_t cap = 0;
    EXPECT_EQ(tl_ExchangeMarketCap("BTC", 99, &cap), EC_REFERENCED_DATA_NOT_FOUND);
    EXPECT_EQ(tl_ExchangeMarketCap("BTC", -1, &cap), EC_REFERENCED_DATA_NOT_FOUND);
    EXPECT_EQ(tl_ExchangeMarketCap("BTC", FT_USDollar, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(
        tl_ExchangeMarketCap(std::string(256, 'A').c_str(), FT_USDollar, &cap), EC_WRONG_PARAMETER_VALUE);
    EXPECT_TRUE(Sent("").empty());

    Answer("POST", "CryptoMarketCap", 200, R"({"btc":"800000000000","eth":"250000000000"})");
    EXPECT_EQ(tl_ExchangeMarketCap("btc", FT_USDollar, &cap), EC_NO_ERROR);
    EXPECT_EQ(cap, 800000000000u);
    EXPECT_EQ(tl_ExchangeMarketCap("ETH", FT_USDollar, &cap), EC_NO_ERROR);
    EXPECT_EQ(cap, 250000000000u);
    EXPECT_EQ(
        tl_ExchangeMarketCap(std::string(255, 'A').c_str(), FT_USDollar, &cap), EC_SERVICE_NOT_AVAILABLE);
    EXPECT_THAT(Sent("CryptoMarketCap"), ElementsAre(R"({ "toFiat":"USD"})"));

    // A failed attempt keeps the map and is not repeated within the window.
    now += 121;
    Answer("POST", "CryptoMarketCap", 500, "down");
    EXPECT_EQ(tl_ExchangeMarketCap("BTC", FT_USDollar, &cap), EC_NO_ERROR);
    EXPECT_EQ(cap, 800000000000u);
    now += 120;
    EXPECT_EQ(tl_ExchangeMarketCap("BTC", FT_USDollar, &cap), EC_NO_ERROR);
    EXPECT_EQ(Sent("CryptoMarketCap").size(), 2u);
    now += 1;
    Answer("POST", "CryptoMarketCap", 200, R"({"btc":"900000000000"})");
    EXPECT_EQ(tl_ExchangeMarketCap("BTC", FT_USDollar, &cap), EC_NO_ERROR);
    EXPECT_EQ(cap, 900000000000u);
    EXPECT_EQ(tl_ExchangeMarketCap("ETH", FT_USDollar, &cap), EC_SERVICE_NOT_AVAILABLE);
    EXPECT_EQ(Sent("CryptoMarketCap").size(), 3u);

    // Each fiat currency has its own map and window.
    EXPECT_EQ(tl_ExchangeMarketCap("BTC", FT_Euro, &cap), EC_NO_ERROR);
    EXPECT_EQ(Sent("CryptoMarketCap").back(), R"({ "toFiat":"EUR"})");
}

TEST_F(ExportedRatesTest, MinMaxFeesReachTheBackend)
{
    EXPECT_EQ(tl_MinMaxFees({ WT_bitCoin }, nullptr), EC_WRONG_PARAMETER_VALUE);
    Answer("POST", "feeRecommendation", 200,
        R"({"errorCode":null,"responseBody":[{"tag":"BTC","fees":{"min":"2","avg":"10","max":"40"}},{"tag":"ETH","fees":{"min":"1","avg":"2","max":"3"}}]})");
    std::mutex lock;
    std::condition_variable done;
    std::vector<std::pair<uint16_t, std::unordered_map<walletTypeE, minMaxFeesS>>> calls;
    ASSERT_EQ(tl_MinMaxFees({ WT_bitCoin, WT_ethErc20Custom },
                  [&](uint16_t status, const std::unordered_map<walletTypeE, minMaxFeesS>& fees) {
                      std::lock_guard guard(lock);
                      calls.emplace_back(status, fees);
                      done.notify_all();
                  }),
        EC_NO_ERROR);
    std::unique_lock wait(lock);
    ASSERT_TRUE(done.wait_for(wait, std::chrono::seconds(20), [&] { return !calls.empty(); }));
    EXPECT_EQ(calls[0].first, EC_NO_ERROR);
    ASSERT_EQ(calls[0].second.size(), 2u);
    EXPECT_EQ(calls[0].second.at(WT_bitCoin).avg, 10u);
    EXPECT_EQ(calls[0].second.at(WT_ethereum).max, 3u);
    EXPECT_THAT(Sent("feeRecommendation"), ElementsAre(R"({ "crypto":"BTC,ETH"})"));
}

TEST_F(ExportedRatesTest, APendingRequestEndsWithinFinishNeverAfterIt)
{
    // The backend answers only after 3 s: tl_Finish comes first.
    backend->Raw("POST", "/api-live/rates/feeRecommendation", 200, R"({"errorCode":null,"responseBody":[]})",
        R"("fault":"delay","delayMs":3000)");
    std::atomic<bool> finished{ false };
    std::atomic<int> calls{ 0 };
    std::atomic<int> callsAfterFinish{ 0 };
    ASSERT_EQ(tl_MinMaxFees({ WT_bitCoin },
                  [&](uint16_t, const std::unordered_map<walletTypeE, minMaxFeesS>&) {
                      ++calls;
                      if (finished)
                          ++callsAfterFinish;
                  }),
        EC_NO_ERROR);
    tl_Finish();
    finished = true;
    EXPECT_EQ(calls.load(), 1); // ended (as failed) inside tl_Finish
    std::this_thread::sleep_for(std::chrono::milliseconds(3500));
    EXPECT_EQ(callsAfterFinish.load(), 0);
    EXPECT_EQ(calls.load(), 1);
}

} // namespace
