// The start-up endpoint refresh against a backend list served over TLS by the fixture server and
// signed with a test key.

#include "web/ProvidersTesting.h"

#include "web/EndpointList.h"
#include "web/EndpointListTesting.h"
#include "web/HttpAsioClientMulti.h"

#include "codec/AssetIds.h"
#include "fixtures/HttpsFixture.h"

#include <tamberlib/ProvidersSettings.h>

#include <gtest/gtest.h>

#include <future>

namespace {

using ktest::Client;
using ktest::Quoted;
using tamber::Providers;

// Shared by the fixture's route and the request URL; if the two differed, the server would have no
// reply for the request.
constexpr const char* kListPath = "/api-live/blockChain/application/endpointsInfo";

// A test stores a JSON reply with Serve, and Refresh sends the registry through the backend
// client's endpointSource to the HTTPS server. ReadEndpointList then checks the body against
// testKey, and the resulting list goes back to the registry.
class ProvidersRefresh : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        try {
            server = new ktest::HttpsFixture();
        } catch (const std::exception& e) {
            startError = e.what();
            return;
        }
        server->TrustTestCa();
        engine().Init();
    }
    static void TearDownTestSuite()
    {
        engine().Shutdown();
        delete server;
        // Reset so that a repeated run whose server fails to start meets null in SetUp, not a
        // deleted object.
        server = nullptr;
    }
    static tamber::HttpAsioClientMulti& engine() { return *tamber::HttpAsioClientMulti::Instance(); }

    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test uses a missing
        // server.
        ASSERT_NE(server, nullptr) << startError;
        server->Clear();
        const ktest::Bytes publicKey = ktest::PublicKey(privateKey);
        // std::copy checks no bounds: the public key may have at most the 33 bytes of testKey.
        std::copy(publicKey.begin(), publicKey.end(), testKey);
        // The backend stand-in fetches the list from the fixture and reads it with the test key.
        Client(providers, WS_halvern).endpointSource = [this](tamber::EndpointListReplyFunction reply) {
            // Holds its own copy of reply, because the answer can arrive after endpointSource has
            // returned.
            tamber::HttpAsioClientBase::Handler handler = [this, reply](const tamber::AsioReplyS* answer) {
                tamber::EndpointListMap list;
                const uint16_t status = tamber::ReadEndpointList(answer->verifyError,
                    std::string_view(answer->body.data(), answer->body.size()), testKey, list);
                // The registry gets the list before the promise is set. In the other order Refresh
                // could return, and the test read the tables, before the list is applied.
                reply(status, list);
                applied.set_value(status);
                return true;
            };
            void* request = engine().Request(server->Url("good", kListPath), R"({ "application":""})",
                std::move(handler), "application/json", 15, 0, {}, true);
            return request ? uint16_t(EC_NO_ERROR) : uint16_t(EC_CONDITIONS_NOT_SATISFIED);
        };
    }

    void Serve(const std::string& body)
    {
        // The body becomes a JSON string inside the route's JSON, so {"a":1} is written as
        // {\"a\":1}. Control characters are not escaped, so a body must not contain a raw line
        // break.
        std::string escaped;
        for (char c : body) {
            if (c == '"' || c == '\\')
                escaped += '\\';
            escaped += c;
        }
        server->Route(std::string(R"("method":"POST","path":")") + kListPath
            + R"(","reply":{"status":200,"body":")" + escaped + R"("})");
    }

    // Runs the refresh and waits until the list is applied.
    uint16_t Refresh()
    {
        // A promise takes one value, so a second refresh needs a new one, in place before the
        // request can be answered.
        applied = {};
        std::future<uint16_t> done = applied.get_future();
        providers.CheckChangedEndpoints();
        // Bounds the wait: without an answer in 20 seconds the result is 0 instead of a status.
        if (done.wait_for(std::chrono::seconds(20)) != std::future_status::ready)
            return 0;
        return done.get();
    }

    static inline ktest::HttpsFixture* server = nullptr;
    static inline std::string startError;
    ktest::Bytes privateKey = ktest::RandomPrivateKey();
    uint8_t testKey[33]{};
    std::promise<uint16_t> applied;
    // Declared last and so destroyed first, while the key and the promise used by its endpoint
    // source still exist.
    Providers providers{ {}, {}, {}, ktest::ScriptedClientTable() };
};

TEST_F(ProvidersRefresh, ASignedListIsAppliedAndATamperedEntryRefused)
{
    // The backend client serves Ethereum by default; selecting the Etherscan client first lets the
    // test read the new key from it.
    ASSERT_EQ(providers.SelectWebService(WT_ethereum, WS_EtherScan), EC_NO_ERROR);
    ktest::endpointEntryS ethereum{ tamber::AssetId(WT_ethereum, "", ""), 1, {}, {} };
    ethereum.explorer.apiKey = Quoted("SERVEDKEY");
    ktest::endpointEntryS polygon{ tamber::AssetId(WT_polygon, "", ""), 1, {}, {} };
    polygon.rpc.url = Quoted("https://polygon.signed.test");
    std::string tampered = ktest::SignedEntryJson(polygon, privateKey);
    // Both names are 19 characters long. The change comes after signing, so the signature no
    // longer matches the entry.
    tampered.replace(tampered.find("polygon.signed.test"), 19, "polygon.forged.test");
    Serve(ktest::EndpointListBody({ ktest::SignedEntryJson(ethereum, privateKey), tampered }));

    ASSERT_EQ(Refresh(), EC_NO_ERROR);
    ktest::ScriptedClient& etherscan = Client(providers, WS_EtherScan);
    EXPECT_EQ(providers.BuiltInTable(tamber::kExplorerSide).at(WT_ethereum).apiKey, "SERVEDKEY");
    EXPECT_EQ(etherscan.Setting(tamber::SI_explorerApiKey, WT_ethereum), "SERVEDKEY");
    EXPECT_EQ(etherscan.Setting(tamber::SI_explorerUrl, WT_ethereum), KETTARA_EXPLORER_ETH_URL);
    EXPECT_EQ(providers.BuiltInTable(tamber::kNodeSide).at(WT_polygon).url, KETTARA_NODE_POLYGON_URL);
    EXPECT_EQ(etherscan.Setting(tamber::SI_nodeUrl, WT_polygon), KETTARA_NODE_POLYGON_URL);

    // The request was the backend's: a POST of the empty application text.
    rapidjson::Document log = server->Log();
    ASSERT_EQ(log.Size(), 1u);
    EXPECT_STREQ(log[0]["method"].GetString(), "POST");
    EXPECT_STREQ(log[0]["body"].GetString(), R"({ "application":""})");
}

TEST_F(ProvidersRefresh, AListSignedWithAnotherKeyChangesNothing)
{
    ktest::endpointEntryS ethereum{ tamber::AssetId(WT_ethereum, "", ""), 1, {}, {} };
    ethereum.explorer.url = Quoted("https://evil.test/api");
    Serve(ktest::EndpointListBody({ ktest::SignedEntryJson(ethereum, ktest::RandomPrivateKey()) }));
    // Signatures belong to entries, not to the list: the refresh succeeds while its single entry
    // is dropped.
    ASSERT_EQ(Refresh(), EC_NO_ERROR);
    EXPECT_EQ(providers.BuiltInTable(tamber::kExplorerSide).at(WT_ethereum).url, KETTARA_EXPLORER_ETH_URL);
}

TEST_F(ProvidersRefresh, AnUnencryptedEndpointIsNotTaken)
{
    ktest::endpointEntryS ethereum{ tamber::AssetId(WT_ethereum, "", ""), 1, {}, {} };
    ethereum.explorer.url = Quoted("http://api.example.com/api");
    ethereum.explorer.apiKey = Quoted("SERVEDKEY");
    ktest::endpointEntryS polygon{ tamber::AssetId(WT_polygon, "", ""), 1, {}, {} };
    polygon.rpc.url = Quoted("https://polygon.signed.test");
    Serve(ktest::EndpointListBody(
        { ktest::SignedEntryJson(ethereum, privateKey), ktest::SignedEntryJson(polygon, privateKey) }));
    ASSERT_EQ(Refresh(), EC_NO_ERROR);
    const tamber::webServiceSettingS kept = providers.BuiltInTable(tamber::kExplorerSide).at(WT_ethereum);
    EXPECT_EQ(kept.url, KETTARA_EXPLORER_ETH_URL);
    // SERVEDKEY is dropped together with the URL it came with, while Polygon from the same list is
    // applied.
    EXPECT_EQ(kept.apiKey, KETTARA_EXPLORER_KEY_ETH);
    EXPECT_EQ(providers.BuiltInTable(tamber::kNodeSide).at(WT_polygon).url, "https://polygon.signed.test");
}

TEST_F(ProvidersRefresh, AFailedListChangesNothing)
{
    Serve(R"({"errorCode":1503,"responseBody":null})");
    ASSERT_EQ(Refresh(), EC_UNKNOWN);
    EXPECT_EQ(providers.BuiltInTable(tamber::kExplorerSide).at(WT_ethereum).apiKey, KETTARA_EXPLORER_KEY_ETH);
}

} // namespace
