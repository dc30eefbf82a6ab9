// The backend client's frame against the local test backend: the host setting, the reply
// envelope over the wire, and which calls go to the explorer clients instead.
#include "web/Providers.h"
#include "web/WebServiceHalvern.h"

#include "fixtures/BackendFixture.h"
#include "web/ProvidersTesting.h"

#include <tamberlib/StatusWords.h>
#include <tamberlib/WebServiceTypes.h>

namespace {

using tamber::WebServiceHalvern;

// The member client gets null callbacks and empty settings, so these tests show what the client
// does alone, with no Providers object or explorer clients behind it.
class FrameTest : public ktest::BackendTest {
protected:
    // Built together with the fixture object, before any SetUp body runs. The client takes its
    // host at construction, so the host setting has to be in place by then.
    WebServiceHalvern client{ nullptr, nullptr, nullptr, nullptr, {}, {} };
};

TEST_F(FrameTest, PostReadsTheEnvelopeFromTheConfiguredHost)
{
    backend->Success("POST", "/api-live/blockChain/BTC/balance", R"({"a":"1"})", "node-1");
    // Post writes the name of the answering node through options.providerName, so this buffer has
    // to outlive the call. It starts zeroed and is a readable string even if nothing is written.
    char provider[128] = {};
    WebServiceHalvern::requestOptionsS options;
    options.providerName = provider;
    // ChainUrl puts blockChain/ and the coin's code between the base and the method, so WT_bitCoin
    // with "balance" gives .../api-live/blockChain/BTC/balance. BackendUrl adds its argument
    // straight after /api-live/.
    EXPECT_EQ(client.ChainUrl(WT_bitCoin, "balance"), "https://" + backend->Host() + "/api-live/blockChain/BTC/balance");
    EXPECT_EQ(client.BackendUrl("rates/x"), "https://" + backend->Host() + "/api-live/rates/x");
    auto reply = client.Post(client.ChainUrl(WT_bitCoin, "balance"), R"({"x":"y"})", options);
    ASSERT_EQ(reply.status, EC_NO_ERROR);
    ASSERT_NE(reply.body, nullptr);
    EXPECT_STREQ((*reply.body)["a"].GetString(), "1");
    EXPECT_STREQ(provider, "node-1");
    auto seen = backend->Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_STREQ(seen[0].json["x"].GetString(), "y");
}

// A server that answered, however badly, is told from one that could not be reached (no answer
// came: EC_SERVICE_NOT_AVAILABLE).
TEST_F(FrameTest, WireFailures)
{
    const std::string url = client.ChainUrl(WT_bitCoin, "getNonce");
    const std::string path = "/api-live/blockChain/BTC/getNonce";
    // One row is one answer of the server. The fault text is a bare JSON member without braces,
    // handed to Raw as it stands. A body that does not read as an envelope gives EC_WRONG_CHECKSUM
    // whatever the HTTP status, while a connection that ends before the full answer gives
    // EC_SERVICE_NOT_AVAILABLE.
    const struct {
        const char* name;
        int status;
        const char* body;
        const char* fault;
        uint16_t expected;
    } cases[] = {
        { "500 page", 500, "<html><body>Internal error</body></html>", "", EC_WRONG_CHECKSUM },
        { "404 page", 404, "<html><body>Not Found</body></html>", "", EC_WRONG_CHECKSUM },
        { "not JSON", 200, "not JSON", "", EC_WRONG_CHECKSUM },
        // the HTTP status is not looked at where the envelope reads
        { "404 envelope", 404, R"({"errorCode":null,"responseBody":[]})", R"("fault":"bom")", EC_NO_ERROR },
        { "closed", 200, "", R"("fault":"close")", EC_SERVICE_NOT_AVAILABLE },
        { "reset", 200, "", R"("fault":"reset")", EC_SERVICE_NOT_AVAILABLE },
        { "cut", 200, R"({"errorCode":null,"responseBody":[]})", R"("fault":"cut")", EC_SERVICE_NOT_AVAILABLE },
    };
    for (const auto& c : cases) {
        // The same path gets a new answer in each round, which has to take the place of the one
        // before. The row's name in the message tells which case failed.
        backend->Raw("POST", path, c.status, c.body, c.fault);
        EXPECT_EQ(client.Post(url, "{}").status, c.expected) << c.name;
    }
}

TEST_F(FrameTest, ACertificateFailureIsNoEnvelopeFailure)
{
    const std::string good = backend->Host();
    // The host is read in the constructor, so the variable points at the port with the unknown
    // issuer only while this one client is built. It keeps that host after the setting is put
    // back.
    setenv("KETTARA_BACKEND_HOST", ("localhost:" + std::to_string(backend->Https().Port("unknownca"))).c_str(), 1);
    WebServiceHalvern untrusted(nullptr, nullptr, nullptr, nullptr, {}, {});
    setenv("KETTARA_BACKEND_HOST", good.c_str(), 1);
    backend->Success("POST", "/api-live/blockChain/XLM/accountExists", R"({"exists":true})");
    bool exists = false;
    EXPECT_EQ(untrusted.AddressExists(WT_stellar, "G", &exists), EC_SECURED_TRANSMISSION_NOT_SUPPORTED);
    ktest::BalanceWait wait;
    // Balance runs in the background: its return value only tells that the request was started,
    // and the certificate failure arrives as the status of the callback. AddressExists above
    // returns the same code directly.
    ASSERT_EQ(untrusted.Balance(WT_stellar, { "G" }, "", wait.Function()), EC_NO_ERROR);
    uint16_t status = 0;
    ASSERT_TRUE(wait.Wait(&status));
    EXPECT_EQ(status, EC_SECURED_TRANSMISSION_NOT_SUPPORTED);
}

TEST_F(FrameTest, ExactCodesOnly)
{
    EXPECT_TRUE(client.Supports(WT_groestlCoin));
    // The extra high bit makes a value that is no wallet type of its own. It must be refused, not
    // masked down to WT_groestlCoin, or a call would run for a coin nobody asked for.
    EXPECT_FALSE(client.Supports(walletTypeE(WT_groestlCoin | 0x40000000)));
    std::vector<transactionDataS> records;
    EXPECT_EQ(client.Transactions(walletTypeE(WT_groestlCoin | 0x40000000), { "a" }, &records, nullptr, nullptr),
        EC_BAD_CURRENCY);
    EXPECT_EQ(client.ApiVersion(), 30303u);
}

// ---- Delegation: stand-in explorer clients answer 0x6D00, the backend answers over the wire ----

class DelegationTest : public ktest::BackendTest {
protected:
    void SetUp() override
    {
        ktest::BackendTest::SetUp();
        // A fatal failure inside the base SetUp returns only from that function, so it has to be
        // checked here before going on.
        if (HasFatalFailure())
            return;
        auto rows = ktest::ScriptedClientTable({ WS_halvern });
        tamber::clientRowS backendRow;
        backendRow.providerId = WS_halvern;
        // Passes on what Providers supplies, its core and settings included, where FrameTest gives
        // nulls. Delegation needs them to find the explorer clients.
        backendRow.create = [](const tamber::clientArgsS& a) -> std::unique_ptr<tamber::WebService> {
            return std::make_unique<WebServiceHalvern>(
                a.log, a.registerRequest, a.unregisterRequest, a.core, a.explorerSettings, a.nodeSettings);
        };
        rows.push_back(std::move(backendRow));
        providers = std::make_unique<tamber::Providers>(nullptr, nullptr, nullptr, std::move(rows));
        // Providers owns the client and this pointer only borrows it. The cast gives null if the
        // id leads to no service or to one of another type.
        client = dynamic_cast<WebServiceHalvern*>(providers->FindServiceById(WS_halvern));
        ASSERT_NE(client, nullptr);
        backend->Success("POST", "/api-live/blockChain/*", "[]");
    }
    // Whether the backend saw a request for the call.
    template <class Call> bool ReachesBackend(Call call)
    {
        // Clearing first keeps requests of earlier calls out of the count, and the catch-all
        // answer is then set again. The result of the call is ignored, since "[]" does not suit
        // every method: only the arrival of a request counts.
        backend->Clear();
        backend->Success("POST", "/api-live/blockChain/*", "[]");
        call();
        return !backend->Requests().empty();
    }
    void Configure(walletTypeE type)
    {
        tamber::webServiceSettingS explorer;
        explorer.url = "https://127.0.0.1:1/x";
        ASSERT_EQ(providers->SetWebServiceInfo(type, WS_halvern, explorer, {}), EC_NO_ERROR);
    }

    std::unique_ptr<tamber::Providers> providers;
    WebServiceHalvern* client = nullptr;
};

TEST_F(DelegationTest, XrpGoesToTheLedgerClientOnlyWhenConfigured)
{
    std::vector<unspentOutputS> outputs;
    std::vector<transactionDataS> records;
    uint8_t statuses[1];
    bool exists = false;
    // The lambdas capture by reference and run several times, so the output variables are declared
    // ahead of them and live to the end of the test.
    auto exists_ = [&] { return client->AddressExists(WT_ripple, "r1", &exists); };
    auto status = [&] { return client->TransactionStatus(WT_ripple, { "t" }, statuses, 1); };
    auto unspent = [&] { return client->UnspentTransactions(WT_ripple, { "r1" }, &outputs, false, nullptr); };
    auto history = [&] { return client->Transactions(WT_ripple, { "r1" }, &records, nullptr, nullptr); };
    EXPECT_TRUE(ReachesBackend(exists_));
    EXPECT_TRUE(ReachesBackend(status));
    EXPECT_FALSE(ReachesBackend(unspent)); // always the ledger client
    EXPECT_FALSE(ReachesBackend(history));
    // Nothing in the test takes this setting back, so the checks without configuration have to
    // come first. Afterwards the same two calls, AddressExists and TransactionStatus, must leave
    // the backend alone.
    Configure(WT_ripple);
    EXPECT_FALSE(ReachesBackend(exists_));
    EXPECT_FALSE(ReachesBackend(status));
}

TEST_F(DelegationTest, ExplorerFamilies)
{
    std::vector<transactionDataS> records;
    std::vector<unspentOutputS> outputs;
    transactionDataS record;
    uint8_t statuses[1];
    uint64_t fee = 0;
    // Polkadot and Cronos histories always come from their explorers, Velas EVM never.
    EXPECT_FALSE(ReachesBackend([&] { return client->Transactions(WT_polkadot, { "p" }, &records, nullptr, nullptr); }));
    EXPECT_FALSE(ReachesBackend([&] { return client->TransactionDetails(WT_cronos, "t", &record, nullptr); }));
    // The choice is made per method, not per coin: Cronos details come from the explorer but its
    // status from the backend. ERC-721 below is split differently, with the history from the
    // explorer and the details from the backend.
    EXPECT_TRUE(ReachesBackend([&] { return client->TransactionStatus(WT_cronos, { "t" }, statuses, 1); }));
    EXPECT_FALSE(ReachesBackend([&] { return client->Transactions(WT_ethErc721Custom, { "e" }, &records, "c", nullptr); }));
    EXPECT_TRUE(ReachesBackend([&] { return client->TransactionDetails(WT_ethErc721Custom, "t", &record, nullptr); }));
    EXPECT_TRUE(ReachesBackend([&] { return client->Transactions(WT_velas, { "v" }, &records, nullptr, nullptr); }));
    // Solana: history from the backend until configured; statuses always from the explorer.
    EXPECT_TRUE(ReachesBackend([&] { return client->Transactions(WT_solana, { "s" }, &records, nullptr, nullptr); }));
    EXPECT_FALSE(ReachesBackend([&] { return client->TransactionStatus(WT_solana, { "t" }, statuses, 1); }));
    EXPECT_FALSE(ReachesBackend([&] { return client->FeeForMessage(WT_solana, { 1 }, &fee); }));
    Configure(WT_solana);
    EXPECT_FALSE(ReachesBackend([&] { return client->Transactions(WT_solana, { "s" }, &records, nullptr, nullptr); }));
    EXPECT_FALSE(ReachesBackend([&] { return client->UnspentTransactions(WT_solana, { "s" }, &outputs, false, nullptr); }));
}

} // namespace
