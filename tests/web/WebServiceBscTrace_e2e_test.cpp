// The BSC client against the local HTTPS fixture, which plays the history provider, the node and
// the explorer.

#include "web/WebServiceBscTrace.h"

#include "codec/JsonBody.h"
#include "codec/TextCodecs.h"
#include "web/EvmRequestText.h"
#include "web/HttpAsioClientMulti.h"

#include "fixtures/HttpsFixture.h"

#include <tamberlib/StatusWords.h>

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

namespace {

using tamber::HttpAsioClientMulti;
using tamber::WebServiceBscTrace;

class BscTraceClient : public ::testing::Test {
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
        ASSERT_TRUE(HttpAsioClientMulti::Instance()->Init());
    }
    static void TearDownTestSuite()
    {
        HttpAsioClientMulti::Instance()->Shutdown();
        delete server;
        server = nullptr;
    }
    void SetUp() override
    {
        ASSERT_NE(server, nullptr) << startError;
        server->Clear();
    }

    // withNode: a node URL for the chain; withExplorer: explorer settings of its own (with no
    // built-in table every explorer entry differs from the built-in one).
    static std::unique_ptr<WebServiceBscTrace> Client(bool withNode, bool withExplorer)
    {
        tamber::WebServiceSettingsMap explorer, node;
        if (withExplorer)
            explorer[WT_bsc] = { server->Url("good", "/api"), "bscscan.com", "KEY", "56" };
        if (withNode)
            node[WT_bsc] = { server->Url("good", "/rpc"), "", "", "" };
        auto client
            = std::make_unique<WebServiceBscTrace>(nullptr, nullptr, nullptr, nullptr, explorer, node);
        client->SetHistoryEndpoint(server->Url("good", "/v1/0123456789abcdef0123456789abcdef"));
        return client;
    }
    static void Reply(const std::string& path, const std::string& body, const std::string& method)
    {
        server->Route(R"("method":")" + method + R"(","path":")" + path + R"(","reply":{"body":)"
            + tamber::JsonQuoted(body) + "}");
    }
    static std::vector<std::pair<std::string, std::string>> Requests()
    {
        std::vector<std::pair<std::string, std::string>> requests;
        auto log = server->Log();
        for (auto& entry : log.GetArray())
            requests.emplace_back(
                entry["url"].GetString(), entry.HasMember("body") ? entry["body"].GetString() : "");
        return requests;
    }

    static ktest::HttpsFixture* server;
    static std::string startError;
};

ktest::HttpsFixture* BscTraceClient::server = nullptr;
std::string BscTraceClient::startError;

const std::string kA = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";
const std::string kB = "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb";

std::string TraceTransfer(const std::string& hash, const std::string& extra)
{
    return R"({"hash":"0x)" + hash + R"(","from":"0x)" + kA + R"(","to":"0x)" + kB
        + R"(","value":"7","gas":21000,"gasPrice":3000000000,"blockTimeStamp":1700000000,"gasUsed":21000,"receiptsStatus":1)"
        + extra + "}";
}

TEST_F(BscTraceClient, HistoryComesFromTheProvider)
{
    Reply("/v1/*",
        R"([{"jsonrpc":"2.0","id":"0x)" + kA + R"(","result":{"transfers":[)" + TraceTransfer("01", "")
            + "]}}," + R"({"jsonrpc":"2.0","id":")" + kB + R"(","result":{"transfers":[)"
            + TraceTransfer("02", "") + "]}}]",
        "POST");
    auto client = Client(true, false);
    std::vector<transactionDataS> records;
    std::string source;
    ASSERT_EQ(client->Transactions(WT_bsc, { "0x" + kA, kB }, &records, nullptr, &source), EC_NO_ERROR);
    EXPECT_EQ(source, "nodereal.io");
    ASSERT_EQ(records.size(), 2u);
    auto requests = Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, "/v1/0123456789abcdef0123456789abcdef");
    // One batch of two requests; the address without "0x" is sent with it, its id stays as given.
    const std::string expected
        = R"([{"method":"nr_getTransactionByAddress", "params":[{"category": ["external","721"],"addressType":null, "address":"0x)"
        + kA + R"(","order": "desc","excludeZeroValue": false,"maxCount": "0x3e8"}],"id":"0x)" + kA
        + R"(","jsonrpc":"2.0"},{"method":"nr_getTransactionByAddress", "params":[{"category": ["external","721"],"addressType":null, "address":"0x)"
        + kB + R"(","order": "desc","excludeZeroValue": false,"maxCount": "0x3e8"}],"id":")" + kB
        + R"(","jsonrpc":"2.0"}])";
    EXPECT_EQ(requests[0].second, expected);

    // A token history asks for category 20 only.
    server->Clear();
    Reply("/v1/*", R"([{"id":"x","result":{"transfers":[]}}])", "POST");
    records.clear();
    ASSERT_EQ(
        client->Transactions(WT_bscErc20Custom, { kA }, &records, ("0x" + kB).c_str(), nullptr), EC_NO_ERROR);
    EXPECT_NE(Requests().at(0).second.find(R"("category": ["20"])"), std::string::npos);
    EXPECT_EQ(client->Transactions(WT_bscErc20Custom, { kA }, &records, nullptr, nullptr),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(client->Transactions(
                  walletTypeE(uint32_t(WT_bsc) | 0x02000000u), { kA }, &records, kB.c_str(), nullptr),
        EC_BAD_CURRENCY);
}

TEST_F(BscTraceClient, ProviderFailures)
{
    auto client = Client(true, false);
    std::vector<transactionDataS> records;
    Reply("/v1/*", R"({"jsonrpc":"2.0","id":1,"result":{"transfers":[]}})", "POST");
    EXPECT_EQ(client->Transactions(WT_bsc, { kA }, &records, nullptr, nullptr), EC_WRONG_DATA);
    Reply("/v1/*", R"({"jsonrpc":"2.0","id":1,"error":{"code":-32000,"message":"limit"}})", "POST");
    EXPECT_EQ(client->Transactions(WT_bsc, { kA }, &records, nullptr, nullptr), EC_WRONG_CHECKSUM);
    Reply("/v1/*", R"({"status":"0","message":"NOTOK","result":"Invalid API Key"})", "POST");
    EXPECT_EQ(client->Transactions(WT_bsc, { kA }, &records, nullptr, nullptr), EC_COMMAND_NOT_ALLOWED);
    EXPECT_TRUE(records.empty());
}

TEST_F(BscTraceClient, OverriddenExplorerTakesTheHistoryBack)
{
    Reply("/api?chainid=56&apikey=KEY&*", R"({"status":"1","message":"OK","result":[]})", "GET");
    auto client = Client(true, true);
    std::vector<transactionDataS> records;
    std::string source;
    ASSERT_EQ(client->Transactions(WT_bsc, { kA }, &records, nullptr, &source), EC_NO_ERROR);
    EXPECT_EQ(source, "bscscan.com");
    for (const auto& [url, body] : Requests())
        EXPECT_EQ(url.rfind("/api?chainid=56", 0), 0u) << url;
    EXPECT_EQ(Requests().size(), 2u);
}

TEST_F(BscTraceClient, ChainOperationsNeedANodeOrOwnExplorer)
{
    auto bare = Client(false, false);
    int calls = 0;
    EXPECT_EQ(
        bare->Balance(WT_bsc, { kA }, "", [&](uint16_t, const auto&) { ++calls; }), EC_INS_NOT_SUPPORTED);
    uint64_t count = 0;
    EXPECT_EQ(bare->OutboundTransactionsCount(WT_bsc, kA, &count), EC_INS_NOT_SUPPORTED);
    EXPECT_EQ(bare->OutboundTransactionsCount(WT_bsc, kA, nullptr), EC_WRONG_PARAMETER_VALUE);
    uint8_t statuses[2] = { 5, 5 };
    EXPECT_EQ(bare->TransactionStatus(WT_bsc, { kA, kB }, statuses, 2), EC_INS_NOT_SUPPORTED);
    EXPECT_EQ(statuses[0], 0);
    EXPECT_EQ(statuses[1], 0);
    uint8_t tx[4] = { 1, 2, 3, 4 };
    EXPECT_EQ(bare->SendTransaction(WT_bsc, tx, 4, false), EC_INS_NOT_SUPPORTED);
    EXPECT_EQ(bare->SendTransaction(WT_bsc, nullptr, 4, false), EC_WRONG_PARAMETER_VALUE);
    transactionDataS record;
    EXPECT_EQ(bare->TransactionDetails(WT_bsc, kA, &record, nullptr), EC_INS_NOT_SUPPORTED);
    balanceReply allowance{};
    EXPECT_EQ(bare->SpenderBalance(WT_bscErc20Custom, { kA }, &allowance, 1, kB, kA), EC_INS_NOT_SUPPORTED);
    EXPECT_TRUE(Requests().empty());

    // With a node the node answers.
    Reply("/rpc", R"([{"jsonrpc":"2.0","id":")" + kA + R"(","result":"0x2a"}])", "POST");
    auto withNode = Client(true, false);
    std::promise<std::pair<uint16_t, std::unordered_map<std::string, balanceReply>>> promise;
    auto future = promise.get_future();
    ASSERT_EQ(withNode->Balance(WT_bsc, { kA }, "",
                  [&](uint16_t status, const auto& balances) {
                      promise.set_value({ status, balances });
                  }),
        EC_NO_ERROR);
    ASSERT_EQ(future.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    auto [status, balances] = future.get();
    EXPECT_EQ(status, EC_NO_ERROR);
    EXPECT_EQ(balances[kA].big.balance[0], 42u);
    EXPECT_EQ(calls, 0);

    // Fee levels go to the chain client whatever the gate says.
    server->Clear();
    Reply("/rpc", R"({"jsonrpc":"2.0","id":1,"result":"0x12a05f200"})", "POST");
    std::promise<std::unordered_map<walletTypeE, minMaxFeesS>> fees;
    auto feesFuture = fees.get_future();
    ASSERT_EQ(withNode->MinMaxFees({ WT_bsc }, [&](uint16_t, const auto& levels) { fees.set_value(levels); }),
        EC_NO_ERROR);
    ASSERT_EQ(feesFuture.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    auto levels = feesFuture.get();
    EXPECT_EQ(levels[WT_bsc].min, 5000000000u);
    EXPECT_EQ(levels[WT_bsc].avg, 10000000000u);
    EXPECT_EQ(levels[WT_bsc].max, 20000000000u);
    EXPECT_EQ(Requests().at(0).second, R"({"method":"eth_gasPrice", "params":[] , "id":1, "jsonrpc":"2.0"})");
}

} // namespace
