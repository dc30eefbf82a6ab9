/*
 * Runs the Cardano staking queries of the Halvern client through the real HTTP engine against a
 * server with scripted replies. A call returns at once with a code that says whether the request
 * was accepted; the outcome of an accepted one arrives later through a Completion, so a test has
 * two codes to check. Replies are scripted before the call, and recorded requests are read after
 * the wait. The engine is shared through Instance(), so a test that changes its log sink or stops
 * it has to put it back.
 */
#include "web/HttpAsioClientMulti.h"
#include "web/WebServiceHalvern.h"

#include "HalvernTesting.h"

#include <tamberlib/StatusWords.h>

#include <gtest/gtest.h>

#include <mutex>

namespace {

using namespace tamber;
using ktest::Completion;
using ktest::Envelope;

// The pledge comes as text and lies above 2147483647, so reading it through a signed 32-bit number
// would break the comparison with 3000000000.
const std::string kPool
    = R"({"id":"pool1a","name":"Pool","description":"d","ticker":"PL","hash":"ab","fixedCost":"340",
    "margin":3,"pledge":"3000000000","retirement":null,"activeStake":"10","saturationLevel":1})";
const std::string kDrep = R"({"id":"drep1a","hash":"0011","isScript":1,"active":1,"deposit":5,"amount":6,
    "paymentAddress":null,"givenName":"Rep","objectives":"o","motivations":"m","qualifications":"q","imageUrl":"i"})";

class HalvernStaking : public ktest::HalvernTest {
protected:
    // Log lines of the HTTP engine while the test runs.
    void SetUp() override
    {
        HalvernTest::SetUp();
        // The lock lets engine threads append while the test thread searches the lines; the text
        // is copied because the pointer belongs to the engine.
        HttpAsioClientMulti::Instance()->SetLogSink([this](uint32_t, const char* text) {
            std::lock_guard lock(linesLock);
            lines.emplace_back(text);
        });
    }
    // The engine outlives the fixture, so the sink has to go before the mutex, the vector and the
    // captured `this` do.
    void TearDown() override { HttpAsioClientMulti::Instance()->SetLogSink(nullptr); }
    // Matches `part` anywhere in a captured line. False covers only the lines that have arrived so
    // far, so ask after the request has completed.
    bool Logged(const std::string& part)
    {
        std::lock_guard lock(linesLock);
        for (const std::string& line : lines)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

    std::mutex linesLock;
    std::vector<std::string> lines;
};

TEST_F(HalvernStaking, StakePoolsOfTheCurrencyWithoutLogging)
{
    // The same pool is listed under ADA and DOT; one result shows that the entry of the other
    // currency is left out.
    Backend("rates/StakePoolInfo",
        Envelope(
            R"([{"currency":"ADA","details":)" + kPool + R"(},{"currency":"DOT","details":)" + kPool + "}]"));
    auto client = Client();
    Completion<std::vector<stakePoolInfoS>> done;
    ASSERT_EQ(client->StakePoolInfo(WT_cardano, "", done.Function()), EC_NO_ERROR);
    auto result = done.Wait();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->first, EC_NO_ERROR);
    ASSERT_EQ(result->second.size(), 1u);
    EXPECT_EQ(result->second[0].pledge, 3000000000);

    Completion<std::vector<stakePoolInfoS>> one;
    ASSERT_EQ(client->StakePoolInfo(WT_cardano, "pool1a", one.Function()), EC_NO_ERROR);
    // Waiting for the first request before sending the second fixes their order, so the bodies
    // below can be checked by index.
    ASSERT_TRUE(one.Wait());
    const auto seen = Requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].url, "/api-live/rates/StakePoolInfo");
    EXPECT_EQ(seen[0].body, R"({ "crypto":"ADA"})");
    EXPECT_EQ(seen[1].body, R"({ "crypto":"ADA","poolId":"pool1a"})");
    EXPECT_FALSE(Logged("StakePoolInfo"));
    EXPECT_FALSE(Logged("pool1a"));
}

TEST_F(HalvernStaking, RepresentativesWithoutLogging)
{
    // Here `details` is an array of records, while the pool reply above holds a single object in
    // that place.
    Backend("rates/DrepInfo", Envelope(R"([{"currency":"ADA","details":[)" + kDrep + "]}]"));
    auto client = Client();
    Completion<std::vector<dRepInfoS>> done;
    ASSERT_EQ(client->DrepInfo(WT_cardano, "drep1a", done.Function()), EC_NO_ERROR);
    auto result = done.Wait();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->first, EC_NO_ERROR);
    ASSERT_EQ(result->second.size(), 1u);
    // The credential is the isScript value as one byte followed by the decoded hash: 1 and "0011"
    // give 01 00 11.
    EXPECT_EQ(result->second[0].credential, (std::vector<uint8_t>{ 1, 0x00, 0x11 }));
    EXPECT_EQ(result->second[0].paymentAddress, "");
    const auto seen = Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].url, "/api-live/rates/DrepInfo");
    EXPECT_EQ(seen[0].body, R"({ "crypto":"ADA","drepId":"drep1a"})");
    EXPECT_FALSE(Logged("DrepInfo"));
}

TEST_F(HalvernStaking, StakingStateOfAddressesIsLogged)
{
    Backend("blockChain/ADA/getStakingInfo", Envelope(R"([{"address":"stake1a"},{"address":"stake1b"}])"));
    auto client = Client();
    Completion<std::vector<walletStakingInfoS>> done;
    // The empty address in the middle is dropped before the list is joined, so the body has one
    // comma and not two in a row.
    ASSERT_EQ(
        client->WalletStakingInfo(WT_cardano, { "stake1a", "", "stake1b" }, done.Function()), EC_NO_ERROR);
    auto result = done.Wait();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->first, EC_NO_ERROR);
    ASSERT_EQ(result->second.size(), 2u);
    EXPECT_EQ(result->second[1].address, "stake1b");
    const auto seen = Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].url, "/api-live/blockChain/ADA/getStakingInfo");
    EXPECT_EQ(seen[0].body, R"({ "address":"stake1a,stake1b"})");
    EXPECT_TRUE(Logged("getStakingInfo"));
}

TEST_F(HalvernStaking, RefusedRequestsNeverComplete)
{
    auto client = Client();
    Completion<std::vector<stakePoolInfoS>> pools;
    Completion<std::vector<dRepInfoS>> dreps;
    Completion<std::vector<walletStakingInfoS>> states;
    // No ticker for the type; a type the backend does not serve; no addresses.
    EXPECT_EQ(client->StakePoolInfo(WT_ethCustom, "", pools.Function()), EC_BAD_CURRENCY);
    EXPECT_EQ(client->DrepInfo(WT_bnbBep2Custom, "", dreps.Function()), EC_BAD_CURRENCY);
    EXPECT_EQ(client->WalletStakingInfo(WT_tron, { "a" }, states.Function()), EC_BAD_CURRENCY);
    // The extra high bit is not masked off: Cardano with it set counts as another type and is
    // refused.
    EXPECT_EQ(client->WalletStakingInfo(walletTypeE(WT_cardano | 0x40000000), { "a" }, states.Function()),
        EC_BAD_CURRENCY);
    // The type is served here, so the empty list gets a code of its own.
    EXPECT_EQ(client->WalletStakingInfo(WT_cardano, {}, states.Function()), EC_WRONG_PARAMETER_VALUE);
    EXPECT_TRUE(Requests().empty());
    // A refused call leaves its reply function alone, so a caller must act on the returned code
    // and not wait.
    EXPECT_EQ(pools.Calls() + dreps.Calls() + states.Calls(), 0);
}

// Each reply goes to the three operations: (body, pools, representatives, staking states).
TEST_F(HalvernStaking, ReplyShapes)
{
    // The operations differ in what they accept as data. Pool information needs an array: `{}`
    // with code 3011 ends in EC_WRONG_CHECKSUM there, while the other two get as far as the code
    // and report EC_RECORD_NOT_FOUND. An HTML page behind status 500 reads as a malformed reply,
    // and only the closed connection gives EC_SERVICE_NOT_AVAILABLE.
    struct Case {
        std::string body;
        int httpStatus;
        std::string extra;
        uint16_t pools, dreps, states;
    } cases[] = {
        { Envelope("{}"), 200, "", EC_WRONG_CHECKSUM, EC_NO_ERROR, EC_NO_ERROR },
        { Envelope("[]", "3009"), 200, "", EC_BAD_CURRENCY, EC_BAD_CURRENCY, EC_BAD_CURRENCY },
        { Envelope("{}", "3011"), 200, "", EC_WRONG_CHECKSUM, EC_RECORD_NOT_FOUND, EC_RECORD_NOT_FOUND },
        { Envelope("[]", "0"), 200, "", EC_WRONG_CHECKSUM, EC_WRONG_CHECKSUM, EC_WRONG_CHECKSUM },
        { Envelope("[7]"), 200, "", EC_WRONG_DATA, EC_WRONG_DATA, EC_WRONG_DATA },
        { Envelope("[]"), 200, R"("fault":"bom")", EC_NO_ERROR, EC_NO_ERROR, EC_NO_ERROR },
        { R"({"errorCode":null})", 200, "", EC_WRONG_CHECKSUM, EC_WRONG_CHECKSUM, EC_WRONG_CHECKSUM },
        { "<html>error</html>", 500, "", EC_WRONG_CHECKSUM, EC_WRONG_CHECKSUM, EC_WRONG_CHECKSUM },
        { "", 200, R"("fault":"close")", EC_SERVICE_NOT_AVAILABLE, EC_SERVICE_NOT_AVAILABLE, EC_SERVICE_NOT_AVAILABLE },
    };
    auto client = Client();
    for (const Case& c : cases) {
        // The path pattern is the same in every round, so the previous reply is removed before the
        // next one is scripted.
        server->Clear();
        Answer("POST", "/api-live/*", c.httpStatus, c.body, c.extra);
        Completion<std::vector<stakePoolInfoS>> pools;
        Completion<std::vector<dRepInfoS>> dreps;
        Completion<std::vector<walletStakingInfoS>> states;
        // The three requests are started before the first wait, so one client has them open
        // together.
        ASSERT_EQ(client->StakePoolInfo(WT_cardano, "", pools.Function()), EC_NO_ERROR);
        ASSERT_EQ(client->DrepInfo(WT_cardano, "", dreps.Function()), EC_NO_ERROR);
        ASSERT_EQ(client->WalletStakingInfo(WT_cardano, { "a" }, states.Function()), EC_NO_ERROR);
        auto p = pools.Wait(std::chrono::seconds(60));
        auto d = dreps.Wait(std::chrono::seconds(60));
        auto s = states.Wait(std::chrono::seconds(60));
        ASSERT_TRUE(p && d && s) << c.body;
        EXPECT_EQ(p->first, c.pools) << c.body;
        EXPECT_EQ(d->first, c.dreps) << c.body;
        EXPECT_EQ(s->first, c.states) << c.body;
        // Each wait succeeded, so each count is at least one; a sum of 3 leaves exactly one
        // completion per operation.
        EXPECT_EQ(pools.Calls() + dreps.Calls() + states.Calls(), 3) << c.body;
    }
}

TEST_F(HalvernStaking, CertificateFailure)
{
    // The scripted reply is a good one, so the error below can only come from the connection.
    Answer("POST", "/api-live/*", 200, Envelope("[]"));
    auto client = Client("unknownca");
    Completion<std::vector<walletStakingInfoS>> states;
    ASSERT_EQ(client->WalletStakingInfo(WT_cardano, { "a" }, states.Function()), EC_NO_ERROR);
    auto s = states.Wait();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->first, EC_SECURED_TRANSMISSION_NOT_SUPPORTED);
    EXPECT_TRUE(s->second.empty());
}

TEST_F(HalvernStaking, AStoppedEngineRefusesTheRequest)
{
    auto client = Client();
    HttpAsioClientMulti::Instance()->Shutdown();
    Completion<std::vector<stakePoolInfoS>> pools;
    const uint16_t status = client->StakePoolInfo(WT_cardano, "", pools.Function());
    // The engine is started again before the status is checked, so that a failed check does not
    // leave it stopped for the tests that follow.
    ASSERT_TRUE(HttpAsioClientMulti::Instance()->Init());
    EXPECT_EQ(status, EC_CONDITIONS_NOT_SATISFIED);
    // Waits a little after the restart to show that the refused request was not kept and sent
    // later.
    EXPECT_FALSE(pools.Wait(std::chrono::seconds(1)));
}

} // namespace
