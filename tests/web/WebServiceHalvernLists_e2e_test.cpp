// The backend's signed lists, EVM chain list and debug-log upload against the local HTTPS server
// as backend, signed with the development key that the build's list key defaults to.

#include "web/WebServiceHalvern.h"

#include "codec/AssetIds.h"
#include "codec/Sha256.h"
#include "codec/SignedTokenTesting.h"
#include "web/CompletionWait.h"
#include "web/EndpointListTesting.h"
#include "web/SignedListTesting.h"

#include <tamberlib/BackendSigningSettings.h>
#include <tamberlib/StatusWords.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using ktest::Bytes;
using tamber::WebServiceHalvern;

using ktest::CompletionWait;

// Signs the bytes of the text with the development key and gives the signature as hex, the form in
// which it stands in the lists.
std::string DevSign(const std::string& message)
{
    return ktest::ToHex(
        ktest::Sign(Bytes(message.begin(), message.end()), ktest::FromHex(ktest::kDevelopmentTokenKey)));
}

class BackendListsTest : public ktest::ServiceTest {
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        if (std::string_view(KETTARA_BACKEND_SIGNING_KEY) != "")
            FAIL() << "the build's list key is not the test key: these tests need the test configuration";
        // The port named "good" presents a certificate that the client accepts; a later test uses
        // "selfsigned" for the opposite.
        backend = Client("127.0.0.1:" + std::to_string(server->Port("good")));
    }

    // A client whose backend host is the given one.
    static std::unique_ptr<WebServiceHalvern> Client(const std::string& host)
    {
        // The client reads its host while it is constructed and keeps it. The variable is set just
        // for that moment, so the setting does not leak into clients built later.
        setenv("KETTARA_BACKEND_HOST", host.c_str(), 1);
        auto client = std::make_unique<WebServiceHalvern>(nullptr, nullptr, nullptr, nullptr,
            tamber::WebServiceSettingsMap{}, tamber::WebServiceSettingsMap{});
        unsetenv("KETTARA_BACKEND_HOST");
        return client;
    }

    // Takes the complete envelope, errorCode included, so that a test can also send errors. The
    // method is the path after blockChain/, such as application/eventsInfo.
    static void Reply(const std::string& method, const std::string& body)
    {
        Answer("POST", "/api-live/blockChain/" + method, 200, body);
    }

    // The one request the server saw: its path and body.
    static Seen OnlyRequest()
    {
        // The function returns a value, so it cannot use the ASSERT macros, which return without
        // one. A wrong count is recorded as a failure, and the empty Seen avoids calling front()
        // on an empty list.
        const auto seen = Requests();
        EXPECT_EQ(seen.size(), 1u);
        return seen.empty() ? Seen{} : seen.front();
    }

    std::unique_ptr<WebServiceHalvern> backend;
};

TEST_F(BackendListsTest, EventsWithTheirVerifiedElements)
{
    ktest::themeElementS good;
    ktest::themeElementS forged;
    // The forged element carries a real signature from the right key, but made over another text.
    // It gets its own qmlId so that the result shows which of the two was dropped.
    forged.qmlId = "forged";
    Reply("application/eventsInfo",
        ktest::EventListBody({ ktest::EventJson("Winter", "\"Snow\"",
            { ktest::ElementJson(good, DevSign(ktest::ElementMessage(good))),
                ktest::ElementJson(forged, DevSign("not its message")) }) }));
    CompletionWait<signedEventListT> done;
    // The return value only says that the request was started. The list and the final status come
    // through the completion, so each test waits for it and checks that there is a result before
    // reading it.
    ASSERT_EQ(backend->FetchEvents("KETTARA_DESKTOP_V2", done.Function()), EC_NO_ERROR);
    uint16_t status = 0;
    const auto events = done.Wait(status);
    ASSERT_TRUE(events);
    EXPECT_EQ(status, EC_NO_ERROR);
    ASSERT_EQ(events->size(), 1u);
    EXPECT_EQ((*events)[0].first.at("name"), "Winter");
    // A bad element costs only itself: its event, the other element and the good status all
    // remain.
    ASSERT_EQ((*events)[0].second.size(), 1u);
    EXPECT_EQ((*events)[0].second[0].at("qmlId"), good.qmlId);
    const Seen request = OnlyRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.body, "{ \"application\":\"KETTARA_DESKTOP_V2\"}");
}

TEST_F(BackendListsTest, BannersWithTheListDigest)
{
    ktest::bannerS first;
    ktest::bannerS second;
    second.name = "Swap";
    // Two levels of signing: each banner is signed over its own message, and the list over the
    // banners' signatures joined in order, here the hex texts a and b.
    const std::string a = DevSign(ktest::BannerMessage(first));
    const std::string b = DevSign(ktest::BannerMessage(second));
    Reply("application/bannersInfo",
        ktest::BannerListBody({ ktest::BannerJson(first, a), ktest::BannerJson(second, b) }, DevSign(a + b)));
    CompletionWait<bannersInfoS> done;
    ASSERT_EQ(backend->FetchBanners("KETTARA_DESKTOP_V2", done.Function()), EC_NO_ERROR);
    uint16_t status = 0;
    const auto info = done.Wait(status);
    ASSERT_TRUE(info);
    EXPECT_EQ(status, EC_NO_ERROR);
    ASSERT_EQ(info->banners.size(), 2u);
    EXPECT_EQ(info->banners[1].name, "Swap");
    // The digest of the whole list, 64 characters long. It is filled here because the list's
    // signature holds, and the changed list below leaves it empty.
    EXPECT_EQ(info->bundleId.size(), 64u);

    // The same list with a banner changed on the way: it goes, and the list's signature fails.
    server->Clear();
    // The link changes but the old signature b is sent along, so the banner no longer matches it
    // and is dropped.
    ktest::bannerS changed = second;
    changed.link = "https://evil.test";
    // The list signature covers just a, the one banner that survives. A check over the survivors
    // alone would therefore pass, and the expected EC_INTEGRITY_ERROR shows that dropping a banner
    // does not make the rest a valid list.
    Reply("application/bannersInfo",
        ktest::BannerListBody({ ktest::BannerJson(first, a), ktest::BannerJson(changed, b) }, DevSign(a)));
    CompletionWait<bannersInfoS> tampered;
    ASSERT_EQ(backend->FetchBanners("KETTARA_DESKTOP_V2", tampered.Function()), EC_NO_ERROR);
    const auto left = tampered.Wait(status);
    // A result arrives together with the error: the verified banner is still delivered, but
    // without a bundleId. Callers must look at the status as well as at the list.
    ASSERT_TRUE(left);
    EXPECT_EQ(status, EC_INTEGRITY_ERROR);
    ASSERT_EQ(left->banners.size(), 1u);
    EXPECT_EQ(left->banners[0].name, first.name);
    EXPECT_TRUE(left->bundleId.empty());
}

TEST_F(BackendListsTest, EndpointListForTheLibrary)
{
    ktest::endpointEntryS eth{ tamber::AssetId(WT_ethereum, "", ""), 1, {}, {} };
    eth.explorer.url = ktest::Quoted("https://scan.eth.test/api");
    // A copy of the Ethereum entry under another currency, sent with the signature made for the
    // original. The currency is part of what is signed, so a signature cannot be moved from one
    // chain to another.
    ktest::endpointEntryS forged = eth;
    forged.currency = tamber::AssetId(WT_polygon, "", "");
    const std::string forgedJson = ktest::EntryJson(forged, DevSign(ktest::EndpointMessage(eth)));
    Reply("application/endpointsInfo",
        ktest::EndpointListBody({ ktest::EntryJson(eth, DevSign(ktest::EndpointMessage(eth))), forgedJson }));
    CompletionWait<tamber::EndpointListMap> done;
    ASSERT_EQ(backend->EndpointSInfo("", done.Function()), EC_NO_ERROR);
    uint16_t status = 0;
    const auto list = done.Wait(status);
    ASSERT_TRUE(list);
    EXPECT_EQ(status, EC_NO_ERROR);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ(list->at(WT_ethereum).first.url, "https://scan.eth.test/api");
    EXPECT_EQ(OnlyRequest().body, "{ \"application\":\"\"}");
}

TEST_F(BackendListsTest, TheApplicationTextIsEscaped)
{
    Reply("application/eventsInfo", R"({"errorCode":null,"responseBody":[]})");
    CompletionWait<signedEventListT> done;
    // The name is a"b\c and has to arrive as a\"b\\c. Unescaped, its quote would end the JSON
    // string and the rest would be read as part of the request.
    ASSERT_EQ(backend->FetchEvents("a\"b\\c", done.Function()), EC_NO_ERROR);
    uint16_t status = 0;
    ASSERT_TRUE(done.Wait(status));
    EXPECT_EQ(status, EC_NO_ERROR);
    EXPECT_EQ(OnlyRequest().body, "{ \"application\":\"a\\\"b\\\\c\"}");
}

TEST_F(BackendListsTest, FailuresReachTheCompletion)
{
    Reply("application/bannersInfo", R"({"errorCode":3011,"responseBody":null})");
    Answer("POST", "/api-live/blockChain/crypto/evmChainList", 500, "<html>Internal error</html>");
    CompletionWait<bannersInfoS> banners;
    CompletionWait<std::vector<evmChainInfoS>> networks;
    // Both requests are started before either is waited for, and each has a completion of its own,
    // so the order in which the answers arrive does not matter.
    ASSERT_EQ(backend->FetchBanners("x", banners.Function()), EC_NO_ERROR);
    ASSERT_EQ(backend->EvmChainList("", networks.Function()), EC_NO_ERROR);
    uint16_t status = 0;
    ASSERT_TRUE(banners.Wait(status));
    // The two failures are of different kinds: the envelope's error code 3011 is translated into a
    // status of its own, while the HTML page does not read as an envelope at all.
    EXPECT_EQ(status, EC_RECORD_NOT_FOUND);
    ASSERT_TRUE(networks.Wait(status));
    EXPECT_EQ(status, EC_WRONG_CHECKSUM);

    // A server whose certificate does not verify.
    auto untrusted = Client("127.0.0.1:" + std::to_string(server->Port("selfsigned")));
    CompletionWait<signedEventListT> events;
    ASSERT_EQ(untrusted->FetchEvents("x", events.Function()), EC_NO_ERROR);
    ASSERT_TRUE(events.Wait(status));
    EXPECT_EQ(status, EC_SECURED_TRANSMISSION_NOT_SUPPORTED);
}

TEST_F(BackendListsTest, ARefusedRequestNeverCallsBack)
{
    // A host that makes every URL too long for the HTTPS client.
    auto refused = Client(std::string(5000, 'a'));
    // A call reports its failure either by its return value or through the completion, not both. A
    // caller may thus give up its completion state as soon as the start is refused; a later
    // callback would reach something that is gone.
    CompletionWait<signedEventListT> events;
    CompletionWait<bannersInfoS> banners;
    CompletionWait<tamber::EndpointListMap> endpoints;
    CompletionWait<std::vector<evmChainInfoS>> networks;
    CompletionWait<std::string> upload;
    EXPECT_EQ(refused->FetchEvents("x", events.Function()), EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(refused->FetchBanners("x", banners.Function()), EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(refused->EndpointSInfo("", endpoints.Function()), EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(refused->EvmChainList("", networks.Function()), EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(refused->SubmitDebugLog("1", "d", "", upload.Function()), EC_CONDITIONS_NOT_SATISFIED);
    // Leaves a wrongly started request time to call back before the calls are counted, since a
    // count taken at once could miss it.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(events.Calls() + banners.Calls() + endpoints.Calls() + networks.Calls() + upload.Calls(), 0);
}

TEST_F(BackendListsTest, EvmChainListWithAndWithoutFilter)
{
    // The second network has only a name and is left out of the result without making the call
    // fail.
    Answer("POST", "/api-live/blockChain/crypto/evmChainList", 200,
        R"({"errorCode":null,"responseBody":[{"name":"Base","shortName":"BASE","chainId":8453,"decimals":18,
            "testnet":false,"status":0,"rpc":["https://mainnet.base.test"],
            "explorer":[{"name":"Basescan","url":"https://basescan.test"}]},{"name":"broken"}]})");
    // The filter is put into the body unquoted, as the value of testnets: "true" becomes
    // {"testnets":true}. Without a filter the member is left out altogether.
    const struct {
        std::string filter;
        std::string body;
    } cases[] = { { "", "{}" }, { "true", "{\"testnets\":true}" } };
    for (const auto& c : cases) {
        CompletionWait<std::vector<evmChainInfoS>> done;
        ASSERT_EQ(backend->EvmChainList(c.filter, done.Function()), EC_NO_ERROR);
        uint16_t status = 0;
        const auto networks = done.Wait(status);
        ASSERT_TRUE(networks);
        EXPECT_EQ(status, EC_NO_ERROR);
        ASSERT_EQ(networks->size(), 1u);
        EXPECT_EQ((*networks)[0].chainId, 8453);
        EXPECT_EQ((*networks)[0].explorer.size(), 1u);
        // The server keeps the requests of both rounds, so the latest one is compared.
        EXPECT_EQ(Requests().back().body, c.body);
    }
    // A filter that would add members of its own is not sent.
    const size_t before = Requests().size();
    CompletionWait<std::vector<evmChainInfoS>> never;
    // As the filter goes in unquoted, this text would give {"testnets":true,"chainId":1}. It is
    // refused before sending, so the request count stays the same and the completion is not
    // called.
    EXPECT_EQ(backend->EvmChainList("true,\"chainId\":1", never.Function()), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(Requests().size(), before);
    EXPECT_EQ(never.Calls(), 0);
}

// Hex digest of a text, 64 characters, made with the program's own SHA-256. It has to be written
// the same way as the server's bodySha256, because the two are compared as text.
std::string Sha256Hex(const std::string& text)
{
    tamber::Sha256Context context;
    tamber::Sha256Init(&context);
    tamber::Sha256Update(&context, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    uint8_t digest[32];
    tamber::Sha256Final(&context, digest);
    return ktest::ToHex(Bytes(digest, digest + 32));
}

TEST_F(BackendListsTest, DebugLogUploads)
{
    Answer("POST", "/api-live/blockChain/application/submitDebugLog", 200,
        R"({"errorCode":null,"responseBody":"TICKET-77"})");
    // A log as large as the program sends (Base64 text), and a test submission with an empty log.
    std::string log(19500000, 'A');
    // Scatters other characters through the log so that lost or moved parts change the hash. As
    // 997 leaves 2 when divided by 5, the indexes run 0, 2, 4, 1, 3 and all five characters are
    // used. The plus, slash and equals signs must arrive unescaped.
    for (size_t i = 0; i < log.size(); i += 997)
        log[i] = "+/=9z"[i % 5];
    const struct {
        std::string ticket, description, log;
    } cases[] = { { "T-1", "crash on send \\\" quoted", log }, { "", "", "" } };
    for (const auto& c : cases) {
        // Drops the request of the round before, so that the log below holds exactly one entry,
        // and sets the answer again for this round.
        server->Clear();
        Answer("POST", "/api-live/blockChain/application/submitDebugLog", 200,
            R"({"errorCode":null,"responseBody":"TICKET-77"})");
        CompletionWait<std::string> done;
        ASSERT_EQ(backend->SubmitDebugLog(c.ticket, c.description, c.log, done.Function()), EC_NO_ERROR);
        uint16_t status = 0;
        const auto answer = done.Wait(status);
        ASSERT_TRUE(answer);
        EXPECT_EQ(status, EC_NO_ERROR);
        EXPECT_EQ(*answer, "TICKET-77");
        // The description holds a backslash and a quote, and each gets a backslash of its own: \"
        // is sent as \\\". The ticket and the log need no escaping and stand in the body
        // unchanged.
        const std::string expected = "{ \"ticketId\":\"" + c.ticket + "\", \"description\":\""
            + (c.description.empty() ? "" : "crash on send \\\\\\\" quoted") + "\", \"debugLog\":\"" + c.log
            + "\"}";
        rapidjson::Document seen = server->Log();
        ASSERT_EQ(seen.Size(), 1u);
        // The body is compared by length and hash instead of being copied back from the server.
        // The length comes first, as it shows at once whether an upload was cut short.
        EXPECT_EQ(seen[0]["bodyLength"].GetUint64(), expected.size());
        EXPECT_EQ(std::string(seen[0]["bodySha256"].GetString()), Sha256Hex(expected));
    }
}

TEST_F(BackendListsTest, OnlyTheChainListIsLogged)
{
    std::mutex lock;
    std::vector<std::string> lines;
    // The sink belongs to the shared HTTP client and holds references to the locals above. It may
    // be called from another thread than the test's, hence the lock around the list.
    tamber::HttpAsioClientMulti::Instance()->SetLogSink([&](uint32_t, const char* text) {
        std::lock_guard guard(lock);
        lines.emplace_back(text);
    });
    Reply("application/eventsInfo", R"({"errorCode":null,"responseBody":[]})");
    Reply("application/endpointsInfo", R"({"errorCode":null,"responseBody":[]})");
    // The word SECRET stands in the reply here and in the application name and log text sent
    // below, so a single search finds a leak in either direction.
    Reply("application/submitDebugLog", R"({"errorCode":null,"responseBody":"SECRET-TICKET"})");
    Reply("crypto/evmChainList", R"({"errorCode":null,"responseBody":[]})");
    CompletionWait<signedEventListT> events;
    CompletionWait<tamber::EndpointListMap> endpoints;
    CompletionWait<std::string> upload;
    CompletionWait<std::vector<evmChainInfoS>> networks;
    uint16_t status = 0;
    ASSERT_EQ(backend->FetchEvents("APP-SECRET", events.Function()), EC_NO_ERROR);
    ASSERT_TRUE(events.Wait(status));
    ASSERT_EQ(backend->EndpointSInfo("", endpoints.Function()), EC_NO_ERROR);
    ASSERT_TRUE(endpoints.Wait(status));
    ASSERT_EQ(backend->SubmitDebugLog("1", "d", "LOG-SECRET", upload.Function()), EC_NO_ERROR);
    ASSERT_TRUE(upload.Wait(status));
    ASSERT_EQ(backend->EvmChainList("", networks.Function()), EC_NO_ERROR);
    ASSERT_TRUE(networks.Wait(status));
    // Taken out before the lines are read without the lock, and before the locals that it refers
    // to go out of scope.
    tamber::HttpAsioClientMulti::Instance()->SetLogSink(nullptr);
    std::string all;
    for (const auto& line : lines)
        all += line + "\n";
    EXPECT_EQ(all.find("SECRET"), std::string::npos) << all;
    EXPECT_EQ(all.find("eventsInfo"), std::string::npos) << all;
    EXPECT_EQ(all.find("endpointsInfo"), std::string::npos) << all;
    // The counterpart to the checks above: without it they would also pass if the sink had
    // received nothing at all.
    EXPECT_NE(all.find("evmChainList"), std::string::npos) << all;
}

} // namespace
