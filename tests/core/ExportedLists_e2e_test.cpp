// The backend's lists through the exported functions, with the local HTTPS server as the backend
// (its test CA trusted) and the lists signed with the development key the build's list key
// defaults to.

#include "CoreFixture.h"

#include "codec/SignedTokenTesting.h"
#include "fixtures/ServiceTesting.h"
#include "web/CompletionWait.h"
#include "web/SignedListTesting.h"

#include <tamberlib/BackendSigningSettings.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

namespace {

using ktest::JsonQuote;

std::unique_ptr<ktest::HttpsFixture> server;

using ktest::CompletionWait;

class ExportedListsTest : public ktest::CoreTest {
protected:
    static void SetUpTestSuite()
    {
        server = std::make_unique<ktest::HttpsFixture>();
        server->TrustTestCa();
    }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override
    {
        if (std::string_view(KETTARA_BACKEND_SIGNING_KEY) != "")
            FAIL() << "the build's list key is not the test key: these tests need the test configuration";
        server->Clear();
        // The backend client takes its host when the library core is made.
        setenv("KETTARA_BACKEND_HOST", ("127.0.0.1:" + std::to_string(server->Port("good"))).c_str(), 1);
        CoreTest::SetUp();
        unsetenv("KETTARA_BACKEND_HOST");
    }

    static void Reply(const std::string& method, const std::string& body)
    {
        server->Route("\"method\":\"POST\",\"path\":" + JsonQuote("/api-live/blockChain/" + method)
            + ",\"reply\":{\"status\":200,\"body\":" + JsonQuote(body) + "}");
    }

    // The bodies of the requests to the path so far.
    static std::vector<std::string> BodiesTo(const std::string& method)
    {
        std::vector<std::string> bodies;
        rapidjson::Document log = server->Log();
        for (const auto& entry : log.GetArray())
            if (std::string(entry["url"].GetString()) == "/api-live/blockChain/" + method
                && entry.HasMember("body"))
                bodies.emplace_back(entry["body"].GetString());
        return bodies;
    }
};

std::string DevSign(const std::string& message)
{
    return ktest::ToHex(ktest::Sign(
        ktest::Bytes(message.begin(), message.end()), ktest::FromHex(ktest::kDevelopmentTokenKey)));
}

TEST_F(ExportedListsTest, BeforeInitCompletionsAreNeverCalled)
{
    CompletionWait<signedEventListT> events;
    CompletionWait<bannersInfoS> banners;
    CompletionWait<std::vector<evmChainInfoS>> networks;
    CompletionWait<std::string> upload;
    EXPECT_EQ(tl_FetchEvents("KETTARA_DESKTOP_V2", events.Function()), EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(tl_FetchBanners("KETTARA_DESKTOP_V2", banners.Function()), EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(tl_EvmChainList("", networks.Function()), EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(tl_SubmitDebugLog("1", "d", "", upload.Function()), EC_CONDITIONS_NOT_SATISFIED);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(events.Calls() + banners.Calls() + networks.Calls() + upload.Calls(), 0);
}

TEST_F(ExportedListsTest, TheLibraryAsksForItsEndpointListAtStart)
{
    Reply("application/endpointsInfo", R"({"errorCode":null,"responseBody":[]})");
    ASSERT_EQ(Init(), 0);
    std::vector<std::string> bodies;
    for (int i = 0; i < 200 && bodies.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        bodies = BodiesTo("application/endpointsInfo");
    }
    EXPECT_THAT(bodies, ::testing::ElementsAre("{ \"application\":\"\"}"));
}

TEST_F(ExportedListsTest, EventsAndBannersReachTheProgram)
{
    ktest::themeElementS element;
    Reply("application/eventsInfo",
        ktest::EventListBody({ ktest::EventJson("Winter", "\"Snow\"",
            { ktest::ElementJson(element, DevSign(ktest::ElementMessage(element))) }) }));
    ktest::bannerS banner;
    const std::string signature = DevSign(ktest::BannerMessage(banner));
    Reply("application/bannersInfo",
        ktest::BannerListBody({ ktest::BannerJson(banner, signature) }, DevSign(signature)));
    ASSERT_EQ(Init(), 0);

    CompletionWait<signedEventListT> eventsDone;
    CompletionWait<bannersInfoS> bannersDone;
    ASSERT_EQ(tl_FetchEvents("KETTARA_DESKTOP_V2", eventsDone.Function()), EC_NO_ERROR);
    ASSERT_EQ(tl_FetchBanners("KETTARA_DESKTOP_V2", bannersDone.Function()), EC_NO_ERROR);
    uint16_t status = 0;
    const auto events = eventsDone.Wait(status);
    ASSERT_TRUE(events);
    EXPECT_EQ(status, EC_NO_ERROR);
    ASSERT_EQ(events->size(), 1u);
    EXPECT_EQ((*events)[0].second.size(), 1u);
    const auto banners = bannersDone.Wait(status);
    ASSERT_TRUE(banners);
    EXPECT_EQ(status, EC_NO_ERROR);
    ASSERT_EQ(banners->banners.size(), 1u);
    EXPECT_EQ(banners->banners[0].name, banner.name);
    EXPECT_EQ(banners->bundleId.size(), 64u);
    EXPECT_THAT(BodiesTo("application/eventsInfo"),
        ::testing::ElementsAre("{ \"application\":\"KETTARA_DESKTOP_V2\"}"));
}

TEST_F(ExportedListsTest, ChainListAndDebugLog)
{
    Reply("crypto/evmChainList",
        R"({"errorCode":null,"responseBody":[{"name":"Base","shortName":"BASE","chainId":8453,"decimals":18,"testnet":false,"rpc":["https://base.test"]}]})");
    Reply("application/submitDebugLog", R"({"errorCode":3005,"responseBody":"too many submissions"})");
    ASSERT_EQ(Init(), 0);

    CompletionWait<std::vector<evmChainInfoS>> chainsDone;
    CompletionWait<std::string> uploadDone;
    ASSERT_EQ(tl_EvmChainList("", chainsDone.Function()), EC_NO_ERROR);
    ASSERT_EQ(tl_SubmitDebugLog("T-9", "it broke", "SGVsbG8=", uploadDone.Function()), EC_NO_ERROR);
    uint16_t status = 0;
    const auto networks = chainsDone.Wait(status);
    ASSERT_TRUE(networks);
    EXPECT_EQ(status, EC_NO_ERROR);
    ASSERT_EQ(networks->size(), 1u);
    EXPECT_EQ((*networks)[0].shortName, "BASE");
    const auto answer = uploadDone.Wait(status);
    ASSERT_TRUE(answer);
    EXPECT_EQ(status, EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(*answer, "too many submissions");
    EXPECT_THAT(BodiesTo("application/submitDebugLog"),
        ::testing::ElementsAre(
            "{ \"ticketId\":\"T-9\", \"description\":\"it broke\", \"debugLog\":\"SGVsbG8=\"}"));

    CompletionWait<std::vector<evmChainInfoS>> never;
    EXPECT_EQ(tl_EvmChainList("{\"a\":1}}", never.Function()), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(never.Calls(), 0);
}

} // namespace
