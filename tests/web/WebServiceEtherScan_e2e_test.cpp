// The EVM client against the local HTTPS fixture, which plays the Etherscan-style explorer and,
// where a test needs exact node error texts, the node.

#include "web/WebServiceEtherScan.h"

#include "codec/JsonBody.h"
#include "codec/TextCodecs.h"
#include "web/EvmRequestText.h"
#include "web/HttpAsioClientMulti.h"

#include "fixtures/HttpsFixture.h"

#include <tamberlib/StatusWords.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace {

using tamber::HttpAsioClientMulti;
using tamber::WebServiceEtherScan;
using Clock = std::chrono::steady_clock;
using Balances = std::unordered_map<std::string, balanceReply>;

const std::string kKey = "KEY123";
const std::string kHead = "/api?chainid=1&apikey=" + kKey;

class EtherScanClient : public ::testing::Test {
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

    static tamber::WebServiceSettingsMap Explorer(
        walletTypeE type = WT_ethereum, const std::string& kind = "good")
    {
        return { { type, { server->Url(kind, "/api"), "etherscan.io", kKey, "1" } } };
    }
    static tamber::WebServiceSettingsMap Node(walletTypeE type = WT_ethereum)
    {
        return { { type, { server->Url("good", "/rpc"), "", "", "" } } };
    }
    static std::unique_ptr<WebServiceEtherScan> Client(
        const tamber::WebServiceSettingsMap& explorer, const tamber::WebServiceSettingsMap& node = {})
    {
        return std::make_unique<WebServiceEtherScan>(nullptr, nullptr, nullptr, nullptr, explorer, node);
    }
    static void Reply(const std::string& path, const std::string& body, const std::string& method = "GET")
    {
        server->Route(R"("method":")" + method + R"(","path":")" + path + R"(","reply":{"body":)"
            + tamber::JsonQuoted(body) + "}");
    }
    // The targets of the requests received so far.
    static std::vector<std::string> Targets()
    {
        std::vector<std::string> targets;
        auto log = server->Log();
        for (auto& entry : log.GetArray())
            if (entry.HasMember("url"))
                targets.push_back(entry["url"].GetString());
        return targets;
    }
    static std::vector<std::string> Bodies()
    {
        std::vector<std::string> bodies;
        auto log = server->Log();
        for (auto& entry : log.GetArray())
            if (entry.HasMember("body"))
                bodies.push_back(entry["body"].GetString());
        return bodies;
    }
    // Waits until the server has seen count requests.
    static void AwaitRequests(std::size_t count)
    {
        auto deadline = Clock::now() + std::chrono::seconds(30);
        while (Targets().size() < count && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_GE(Targets().size(), count);
    }

    static ktest::HttpsFixture* server;
    static std::string startError;
};

ktest::HttpsFixture* EtherScanClient::server = nullptr;
std::string EtherScanClient::startError;

// A Balance call whose reply is awaited.
struct BalanceWait {
    std::promise<std::pair<uint16_t, Balances>> promise;
    std::atomic<int> calls{ 0 };
    tamber::WebService::BalanceReplyFunction Function()
    {
        return [this](uint16_t status, const Balances& balances) {
            if (++calls == 1)
                promise.set_value({ status, balances });
        };
    }
    std::pair<uint16_t, Balances> Get()
    {
        auto future = promise.get_future();
        if (future.wait_for(std::chrono::seconds(60)) != std::future_status::ready)
            return { 0, {} };
        return future.get();
    }
};

const std::string kEthAddress = "52908400098527886e0f7030069857d2e4169ee7";
const std::string kCountPath
    = kHead + "&module=proxy&action=eth_getTransactionCount&address=0x" + kEthAddress + "&tag=latest";

TEST_F(EtherScanClient, RouteChoice)
{
    uint64_t count = 0;
    // Explorer only.
    Reply(kCountPath, R"({"jsonrpc":"2.0","id":1,"result":"0x1f"})");
    auto explorerOnly = Client(Explorer());
    ASSERT_EQ(explorerOnly->OutboundTransactionsCount(WT_ethereum, kEthAddress, &count), EC_NO_ERROR);
    EXPECT_EQ(count, 31u);
    // A token type reads its chain's settings.
    ASSERT_EQ(explorerOnly->OutboundTransactionsCount(WT_ethErc20Custom, kEthAddress, &count), EC_NO_ERROR);

    // With a node URL the node answers, and a failing node is never replaced by the explorer.
    server->Clear();
    Reply(kCountPath, R"({"result":"0x1"})");
    auto both = Client(Explorer(), Node());
    count = 5;
    EXPECT_EQ(both->OutboundTransactionsCount(WT_ethereum, kEthAddress, &count), EC_WRONG_CHECKSUM);
    EXPECT_EQ(count, 5u);
    auto targets = Targets();
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0], "/rpc");
    EXPECT_EQ(Bodies()[0],
        R"({"method":"eth_getTransactionCount","params":["0x)" + kEthAddress + R"(","latest"],"id":")"
            + kEthAddress + R"(","jsonrpc":"2.0"})");

    // Neither side: the type is not served.
    auto none = Client({});
    EXPECT_EQ(none->OutboundTransactionsCount(WT_ethereum, kEthAddress, &count), EC_BAD_CURRENCY);
    EXPECT_EQ(none->OutboundTransactionsCount(WT_ethereum, kEthAddress, nullptr), EC_WRONG_PARAMETER_VALUE);
}

TEST_F(EtherScanClient, EmptyChainIdAndKeyStillNameBothKeys)
{
    auto client = Client({ { WT_ethereum, { server->Url("good", "/api"), "", "", "" } } });
    Reply("/api?chainid=&apikey=&module=proxy*", R"({"result":"0x2"})");
    uint64_t count = 0;
    ASSERT_EQ(client->OutboundTransactionsCount(WT_ethereum, kEthAddress, &count), EC_NO_ERROR);
    EXPECT_EQ(count, 2u);
}

TEST_F(EtherScanClient, RefusalsAreRetriedFiveTimes)
{
    auto client = Client(Explorer());
    Reply(kCountPath, R"({"status":"0","message":"NOTOK","result":"Max rate limit reached"})");
    uint64_t count = 0;
    auto start = Clock::now();
    EXPECT_EQ(client->OutboundTransactionsCount(WT_ethereum, kEthAddress, &count),
        EC_PREVIOUS_COMMAND_NOT_COMPLETED);
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(4 * 500));
    EXPECT_EQ(Targets().size(), 5u);

    // Four refusals and then an answer: five requests, 0x9000.
    server->Clear();
    Reply(kCountPath, R"({"status":"0","message":"NOTOK","result":"busy"})");
    auto pending = std::async(std::launch::async,
        [&] { return client->OutboundTransactionsCount(WT_ethereum, kEthAddress, &count); });
    AwaitRequests(4);
    Reply(kCountPath, R"({"result":"0x9"})");
    EXPECT_EQ(pending.get(), EC_NO_ERROR);
    EXPECT_EQ(count, 9u);
    EXPECT_EQ(Targets().size(), 5u);
}

TEST_F(EtherScanClient, InvalidKeyIsNotRetried)
{
    auto client = Client(Explorer());
    Reply(kCountPath, R"({"status":"0","message":"NOTOK","result":"Invalid API Key"})");
    uint64_t count = 0;
    EXPECT_EQ(client->OutboundTransactionsCount(WT_ethereum, kEthAddress, &count), EC_COMMAND_NOT_ALLOWED);
    EXPECT_EQ(Targets().size(), 1u);
}

TEST_F(EtherScanClient, ReplyFaults)
{
    uint64_t count = 0;
    server->Route(R"("method":"GET","path":")" + kCountPath
        + R"(","reply":{"fault":"bom","body":"{\"result\":\"0x3\"}"})");
    EXPECT_EQ(Client(Explorer())->OutboundTransactionsCount(WT_ethereum, kEthAddress, &count), EC_NO_ERROR);
    EXPECT_EQ(count, 3u);
    server->Route(R"("method":"GET","path":")" + kCountPath + R"(","reply":{"fault":"badjson"})");
    EXPECT_EQ(
        Client(Explorer())->OutboundTransactionsCount(WT_ethereum, kEthAddress, &count), EC_WRONG_CHECKSUM);
    // No answer at all: the explorer could not be reached.
    server->Route(R"("method":"GET","path":")" + kCountPath + R"(","reply":{"fault":"close"})");
    EXPECT_EQ(Client(Explorer())->OutboundTransactionsCount(WT_ethereum, kEthAddress, &count),
        EC_SERVICE_NOT_AVAILABLE);
    Reply(kCountPath, R"({"status":"0","message":"Error","result":"Error! Invalid address format"})");
    EXPECT_EQ(
        Client(Explorer())->OutboundTransactionsCount(WT_ethereum, kEthAddress, &count), EC_WRONG_CHECKSUM);
    // A count wider than 64 bits is no count (2^64 + 1 is not 1).
    Reply(kCountPath, R"({"result":"0x10000000000000001"})");
    EXPECT_EQ(
        Client(Explorer())->OutboundTransactionsCount(WT_ethereum, kEthAddress, &count), EC_WRONG_CHECKSUM);
    // A server whose certificate names another host: nothing of its body counts.
    Reply(kCountPath, R"({"result":"0x3"})");
    EXPECT_EQ(Client(Explorer(WT_ethereum, "wronghost"))
                  ->OutboundTransactionsCount(WT_ethereum, kEthAddress, &count),
        EC_SECURED_TRANSMISSION_NOT_SUPPORTED);
}

TEST_F(EtherScanClient, FeeLevelsNeverWrapAround)
{
    struct Case {
        std::string price;
        bool levels; // whether the type gets fee levels
        uint64_t low, high;
    };
    const Case cases[] = {
        { "0x3fffffffffffffff", true, 0x3fffffffffffffffull, 0xfffffffffffffffcull },
        { "0x4000000000000000", false, 0, 0 }, // four times that is 2^64
        { "0xffffffffffffffff", false, 0, 0 },
        { "0x10000000000000001", false, 0, 0 }, // beyond 64 bits
        { "12", true, 12, 48 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        server->Clear();
        server->Route(R"("method":"POST","path":"/rpc","bodyContains":"eth_gasPrice","reply":{"body":)"
            + tamber::JsonQuoted(R"({"jsonrpc":"2.0","id":1,"result":")" + c.price + R"("})") + "}");
        std::promise<std::unordered_map<walletTypeE, minMaxFeesS>> done;
        ASSERT_EQ(Client({}, Node())
                      ->MinMaxFees({ WT_ethereum },
                          [&](uint16_t, const std::unordered_map<walletTypeE, minMaxFeesS>& fees) {
                              done.set_value(fees);
                          }),
            EC_NO_ERROR);
        auto future = done.get_future();
        ASSERT_EQ(future.wait_for(std::chrono::seconds(30)), std::future_status::ready);
        const auto fees = future.get();
        ASSERT_EQ(fees.count(WT_ethereum), c.levels ? 1u : 0u);
        if (c.levels) {
            EXPECT_EQ(fees.at(WT_ethereum).min, c.low);
            EXPECT_EQ(fees.at(WT_ethereum).max, c.high);
        }
    }
}

TEST_F(EtherScanClient, CallerTextsAreEncoded)
{
    auto client = Client(Explorer());
    std::string hostile = "ab&module=account&x=\"y";
    Reply(kHead
            + "&module=proxy&action=eth_getTransactionCount&address=0xab%26module%3Daccount%26x%3D%22y&tag="
              "latest",
        R"({"result":"0x4"})");
    uint64_t count = 0;
    ASSERT_EQ(client->OutboundTransactionsCount(WT_ethereum, hostile, &count), EC_NO_ERROR);
    EXPECT_EQ(count, 4u);

    // In a node body the text stays one JSON string.
    server->Clear();
    Reply("/rpc", R"({"result":"0x5"})", "POST");
    auto node = Client({}, Node());
    ASSERT_EQ(node->OutboundTransactionsCount(WT_ethereum, hostile, &count), EC_NO_ERROR);
    rapidjson::Document body;
    body.Parse(Bodies().at(0).c_str());
    ASSERT_TRUE(body.IsObject());
    EXPECT_EQ(std::string(body["id"].GetString()), hostile);
    EXPECT_EQ(body["params"].Size(), 2u);
}

std::string Address(int n)
{
    char text[41];
    std::snprintf(text, sizeof text, "%040x", n + 1);
    return text;
}

std::string BalanceList(int from, int to)
{
    std::string list;
    for (int i = from; i < to; ++i)
        list += std::string(list.empty() ? "" : ",") + R"({"account":"0x)" + Address(i) + R"(","balance":")"
            + std::to_string(1000 + i) + "\"}";
    return R"({"status":"1","message":"OK","result":[)" + list + "]}";
}

TEST_F(EtherScanClient, BalancesGoInGroupsOfTwenty)
{
    std::vector<std::string> addresses;
    for (int i = 0; i < 45; ++i)
        addresses.push_back(Address(i));
    std::string path = kHead + "&module=account&action=balancemulti&address=0x";
    auto group = [&](int from, int to) {
        std::string text;
        for (int i = from; i < to; ++i)
            text += (i == from ? "" : ",0x") + Address(i);
        return path + text + "&tag=latest";
    };
    Reply(group(0, 20), BalanceList(0, 20));
    Reply(group(20, 40), BalanceList(20, 40));
    Reply(group(40, 45), BalanceList(40, 45));
    auto client = Client(Explorer());
    BalanceWait wait;
    ASSERT_EQ(client->Balance(WT_ethereum, addresses, "", wait.Function()), EC_NO_ERROR);
    auto [status, balances] = wait.Get();
    EXPECT_EQ(status, EC_NO_ERROR);
    ASSERT_EQ(balances.size(), 45u);
    EXPECT_EQ(balances[Address(44)].big.balance[0], 1044u);
    EXPECT_EQ(balances[Address(44)].big.available[0], 1044u);
    EXPECT_EQ(Targets().size(), 3u);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(wait.calls, 1);
}

TEST_F(EtherScanClient, FailedBalanceRequestsAreNoZeroBalances)
{
    std::vector<std::string> addresses;
    for (int i = 0; i < 25; ++i)
        addresses.push_back(Address(i));
    auto client = Client(Explorer());
    std::string path = kHead + "&module=account&action=balancemulti&address=0x";
    // The second group fails: the first group's balances arrive, the others are absent.
    Reply(path + Address(0) + "*", BalanceList(0, 20));
    {
        BalanceWait wait;
        ASSERT_EQ(client->Balance(WT_ethereum, addresses, "", wait.Function()), EC_NO_ERROR);
        auto [status, balances] = wait.Get();
        EXPECT_EQ(status, EC_NO_ERROR);
        EXPECT_EQ(balances.size(), 20u);
        EXPECT_EQ(balances.count(Address(22)), 0u);
    }
    // Nothing answers: a failure, not an empty success.
    server->Clear();
    {
        BalanceWait wait;
        ASSERT_EQ(client->Balance(WT_ethereum, addresses, "", wait.Function()), EC_NO_ERROR);
        auto [status, balances] = wait.Get();
        EXPECT_EQ(status, EC_WRONG_CHECKSUM);
        EXPECT_TRUE(balances.empty());
    }
    // A token balance that is an error text is no balance of 0.
    const std::string token = "dac17f958d2ee523a2206206994597c13d831ec7";
    Reply(kHead + "&module=account&action=tokenbalance&contractaddress=0x" + token + "&address=0x"
            + Address(0) + "&tag=latest",
        R"({"status":"0","message":"Error","result":"Error! Invalid contract address format"})");
    Reply(kHead + "&module=account&action=tokenbalance&contractaddress=0x" + token + "&address=0x"
            + Address(1) + "&tag=latest",
        R"({"status":"1","message":"OK","result":"0"})");
    {
        BalanceWait wait;
        ASSERT_EQ(client->Balance(WT_ethErc20Custom, { Address(0), Address(1) }, token, wait.Function()),
            EC_NO_ERROR);
        auto [status, balances] = wait.Get();
        EXPECT_EQ(status, EC_NO_ERROR);
        EXPECT_EQ(balances.count(Address(0)), 0u);
        ASSERT_EQ(balances.count(Address(1)), 1u);
        EXPECT_EQ(balances[Address(1)].big.balance[0], 0u);
    }
    BalanceWait unused;
    EXPECT_EQ(
        client->Balance(WT_ethErc20Custom, { Address(0) }, "", unused.Function()), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(client->Balance(
                  walletTypeE(uint32_t(WT_ethereum) | 0x02000000u), { Address(0) }, token, unused.Function()),
        EC_BAD_CURRENCY);
    EXPECT_EQ(unused.calls, 0);
}

TEST_F(EtherScanClient, AsyncRefusalsWaitOnATimer)
{
    auto client = Client(Explorer());
    std::string path = kHead + "&module=account&action=balancemulti&address=0x" + Address(0) + "&tag=latest";
    Reply(path, R"({"status":"0","message":"NOTOK","result":"Max rate limit reached"})");
    BalanceWait refused;
    auto start = Clock::now();
    ASSERT_EQ(client->Balance(WT_ethereum, { Address(0) }, "", refused.Function()), EC_NO_ERROR);
    // Meanwhile the event-loop thread serves other requests: this one is answered while the
    // refused request still waits for its next attempt.
    uint64_t count = 0;
    Reply(kCountPath, R"({"result":"0x6"})");
    EXPECT_EQ(client->OutboundTransactionsCount(WT_ethereum, kEthAddress, &count), EC_NO_ERROR);
    EXPECT_EQ(refused.calls, 0);
    auto [status, balances] = refused.Get();
    EXPECT_EQ(status, EC_PREVIOUS_COMMAND_NOT_COMPLETED);
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(4 * 500));
    std::size_t refusals = 0;
    for (const auto& target : Targets())
        refusals += target == path;
    EXPECT_EQ(refusals, 5u);

    // Four refusals, then an answer.
    server->Clear();
    Reply(path, R"({"status":"0","message":"NOTOK","result":"busy"})");
    BalanceWait later;
    ASSERT_EQ(client->Balance(WT_ethereum, { Address(0) }, "", later.Function()), EC_NO_ERROR);
    AwaitRequests(4);
    Reply(path, BalanceList(0, 1));
    auto [laterStatus, laterBalances] = later.Get();
    EXPECT_EQ(laterStatus, EC_NO_ERROR);
    EXPECT_EQ(laterBalances.size(), 1u);
    EXPECT_EQ(Targets().size(), 5u);
}

std::string ListEntry(const std::string& hash, const std::string& extra)
{
    return R"({"hash":"0x)" + hash + R"(","from":"0x)" + Address(1) + R"(","to":"0x)" + Address(2)
        + R"(","value":"5","gasPrice":"1","confirmations":"3")" + extra + "}";
}

TEST_F(EtherScanClient, HistoryEntriesWithoutNumbersAreLeftOut)
{
    auto entry
        = [](char digit, const std::string& value, const std::string& price, const std::string& nonce) {
              return R"({"hash":"0x)" + std::string(64, digit) + R"(","from":"0x)" + Address(1)
                  + R"(","to":"0x)" + Address(2) + R"(","value":")" + value + R"(","gasPrice":")" + price
                  + R"(","nonce":")" + nonce + R"(","confirmations":"3"})";
          };
    Reply(kHead + "&module=account&action=tokennfttx&address=0x" + Address(1) + "*",
        R"({"status":"0","message":"No transactions found","result":[]})");
    Reply(kHead + "&sort=desc&module=account&action=txlist&address=0x" + Address(1) + "*",
        R"({"status":"1","message":"OK","result":[)" + entry('a', "5", "7", "0x10000000000000001") + ","
            + entry('b', "12ab", "1", "1") + "," + entry('c', "5", "-1", "1") + ","
            + entry('d', "0x" + std::string(65, 'f'), "1", "1") + ","
            + entry('e', "5", "0x10000000000000000", "1") + "]}");
    std::vector<transactionDataS> records;
    ASSERT_EQ(Client(Explorer())->Transactions(WT_ethereum, { Address(1) }, &records, nullptr, nullptr),
        EC_NO_ERROR);
    // Only the entry whose amount and price are numbers of their width; its nonce, too wide, is unknown.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].hash, std::string(64, 'a'));
    EXPECT_EQ(records[0].outputs.at(0).amount, uint256_t(5));
    EXPECT_EQ(records[0].feeUnitPrice, 7u);
    EXPECT_EQ(records[0].nonce, UINT64_MAX);
}

TEST_F(EtherScanClient, CoinHistoryMergesByHash)
{
    std::string shared(64, 'a'), plain(64, 'b'), token(64, 'c');
    std::string nftPath
        = kHead + "&module=account&action=tokennfttx&address=0x" + Address(1) + "&sort=asc&offset=200&page=1";
    std::string txPath
        = kHead + "&sort=desc&module=account&action=txlist&address=0x" + Address(1) + "&offset=200&page=1";
    Reply(nftPath,
        R"({"status":"1","message":"OK","result":[{"hash":"0x)" + shared + R"(","from":"0x)" + Address(2)
            + R"(","to":"0x)" + Address(1) + R"(","tokenID":"8","gasPrice":"1","contractAddress":"0x)"
            + Address(9) + R"(","confirmations":"3"}]})");
    std::string transferCall
        = ",\"input\":\"0xa9059cbb" + std::string(24, '0') + Address(3) + std::string(63, '0') + "1\"";
    Reply(txPath,
        R"({"status":"1","message":"OK","result":[)" + ListEntry(shared, ",\"input\":\"0x\"") + ","
            + ListEntry(plain, "") + "," + ListEntry(token, transferCall) + "]}");
    // The second address has nothing yet.
    Reply(kHead + "&module=account&action=tokennfttx&address=0x" + Address(5) + "*",
        R"({"status":"0","message":"No transactions found","result":[]})");
    Reply(kHead + "&sort=desc&module=account&action=txlist&address=0x" + Address(5) + "*",
        R"({"status":"0","message":"No transactions found","result":[]})");
    auto client = Client(Explorer());
    std::vector<transactionDataS> records;
    std::string source;
    ASSERT_EQ(client->Transactions(WT_ethereum, { Address(1), Address(5) }, &records, nullptr, &source),
        EC_NO_ERROR);
    EXPECT_EQ(source, "etherscan.io");
    auto targets = Targets();
    ASSERT_EQ(targets.size(), 4u);
    EXPECT_EQ(targets[0], nftPath);
    EXPECT_EQ(targets[1], txPath);
    ASSERT_EQ(records.size(), 2u);
    const transactionDataS* merged = nullptr;
    for (const auto& r : records)
        if (r.hash == shared)
            merged = &r;
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->inputs.size(), 2u);
    EXPECT_EQ(merged->outputs.size(), 2u);
    EXPECT_EQ(merged->outputs[0].detail, "SAFETRANSFERFROM");

    // Unspent outputs follow the history: one per record, index 0, the sender's amount.
    std::vector<unspentOutputS> outputs;
    ASSERT_EQ(
        client->UnspentTransactions(WT_ethereum, { Address(1) }, &outputs, false, nullptr), EC_NO_ERROR);
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_EQ(outputs[0].index, 0u);
}

TEST_F(EtherScanClient, HistoryRefusalsAndTokenLists)
{
    const std::string contract = "dac17f958d2ee523a2206206994597c13d831ec7";
    Reply(kHead + "&module=account&action=tokennfttx*",
        R"({"status":"1","message":"OK","result":[{"hash":"0x01","from":"0xaa","to":"0xbb","tokenID":"1","gasPrice":"1","contractAddress":"0xcc"}]})");
    Reply(kHead + "&sort=desc&module=account&action=txlist*",
        R"({"status":"0","message":"NOTOK","result":"busy"})");
    auto client = Client(Explorer());
    std::vector<transactionDataS> records;
    ASSERT_EQ(client->Transactions(WT_ethereum, { Address(1) }, &records, nullptr, nullptr),
        EC_PREVIOUS_COMMAND_NOT_COMPLETED);
    EXPECT_EQ(records.size(), 1u);

    server->Clear();
    std::string tokenPath = kHead + "&sort=desc&module=account&action=tokentx&contractaddress=0x" + contract
        + "&address=0x" + Address(1) + "&offset=200&page=1";
    Reply(
        tokenPath, R"({"status":"1","message":"OK","result":[)" + ListEntry(std::string(64, 'd'), "") + "]}");
    records.clear();
    ASSERT_EQ(client->Transactions(WT_ethErc20Custom, { Address(1) }, &records, contract.c_str(), nullptr),
        EC_NO_ERROR);
    EXPECT_EQ(Targets(), std::vector<std::string>{ tokenPath });
    EXPECT_EQ(records.size(), 1u);
    EXPECT_EQ(client->Transactions(WT_ethErc20Custom, { Address(1) }, &records, nullptr, nullptr),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(client->Transactions(WT_ethereum, { Address(1) }, nullptr, nullptr, nullptr),
        EC_WRONG_PARAMETER_VALUE);

    // A list that is no list is a failure, and nothing is appended.
    Reply(tokenPath, R"({"status":"1","message":"OK","result":"x"})");
    records.clear();
    EXPECT_EQ(client->Transactions(WT_ethErc20Custom, { Address(1) }, &records, contract.c_str(), nullptr),
        EC_WRONG_CHECKSUM);
    EXPECT_TRUE(records.empty());
}

TEST_F(EtherScanClient, HuobiHistoryAsksForAllBlocks)
{
    auto client = Client(Explorer(WT_huobi));
    Reply("*", R"({"status":"1","message":"OK","result":[]})", "*");
    std::vector<transactionDataS> records;
    ASSERT_EQ(client->Transactions(WT_huobi, { Address(1) }, &records, nullptr, nullptr), EC_NO_ERROR);
    for (const auto& target : Targets()) {
        EXPECT_NE(target.find("&startblock=0&endblock=9999999999"), std::string::npos) << target;
        EXPECT_EQ(target.find("page="), std::string::npos) << target;
    }
}

TEST_F(EtherScanClient, ExplorerStatuses)
{
    std::string mined(64, '1'), failed(64, '2'), pending(64, '3'), unknown(64, '4');
    auto receipt = [&](const std::string& h) {
        return kHead + "&module=transaction&action=gettxreceiptstatus&txhash=0x" + h;
    };
    auto byHash = [&](const std::string& h) {
        return kHead + "&module=proxy&action=eth_getTransactionByHash&txhash=0x" + h;
    };
    Reply(receipt(mined), R"({"status":"1","message":"OK","result":{"status":"1"}})");
    Reply(receipt(failed), R"({"status":"1","message":"OK","result":{"status":"0"}})");
    Reply(receipt(pending), R"({"status":"1","message":"OK","result":{"status":""}})");
    Reply(byHash(pending),
        R"({"jsonrpc":"2.0","id":1,"result":{"blockNumber":null,"hash":"0x)" + pending + "\"}}");
    Reply(receipt(unknown), R"({"status":"1","message":"OK","result":{"status":""}})");
    Reply(byHash(unknown), R"({"jsonrpc":"2.0","id":1,"result":null})");
    auto client = Client(Explorer());
    uint8_t statuses[4] = { 9, 9, 9, 9 };
    ASSERT_EQ(client->TransactionStatus(WT_ethereum, { mined, failed, pending, unknown }, statuses, 4),
        EC_NO_ERROR);
    EXPECT_EQ(statuses[0], TXS_inBlockchain);
    EXPECT_EQ(statuses[1], TXS_rejected);
    EXPECT_EQ(statuses[2], TXS_inMempool);
    EXPECT_EQ(statuses[3], TXS_nonExistant);
    // A receipt reply without the expected members.
    Reply(receipt(mined), R"({"status":"1","message":"OK","result":"x"})");
    EXPECT_EQ(client->TransactionStatus(WT_ethereum, { mined }, statuses, 1), EC_RECORD_NOT_FOUND);
    EXPECT_EQ(client->TransactionStatus(WT_ethereum, {}, statuses, 1), EC_WRONG_PARAMETER_VALUE);
}

TEST_F(EtherScanClient, BroadcastReadsTheNodesVerdict)
{
    auto client = Client({}, Node());
    std::vector<uint8_t> signedTx = { 0xf8, 0x6b, 0x01, 0x02 };
    struct Case {
        const char* reply;
        uint16_t status;
    };
    const Case cases[] = {
        { R"({"jsonrpc":"2.0","id":1,"error":{"code":-32000,"message":"nonce too low"}})",
            EC_FILE_ALREADY_EXISTS },
        { R"({"jsonrpc":"2.0","id":1,"error":{"code":-32000,"message":"already known"}})",
            EC_FILE_ALREADY_EXISTS },
        { R"({"jsonrpc":"2.0","id":1,"error":{"code":-32000,"message":"transaction underpriced"}})",
            EC_CANDIDATE_S2_INVALID },
        { R"({"jsonrpc":"2.0","id":1,"error":{"code":-32000,"message":"insufficient funds for gas * price + value"}})",
            EC_WRONG_CHECKSUM },
        { R"([{"jsonrpc":"2.0","id":1,"result":"0x0000000000000000000000000000000000000000000000000000000000000001"}])",
            EC_WRONG_CHECKSUM },
        { R"({"jsonrpc":"2.0","id":1,"result":"0x88df016429689c079f3b2f6ad39fa052532c56795b733da78a91ebe6a713944b"})",
            EC_NO_ERROR },
    };
    for (const auto& c : cases) {
        server->Clear();
        Reply("/rpc", c.reply, "POST");
        std::vector<uint8_t> buffer = signedTx;
        buffer.resize(32, 0xAB);
        EXPECT_EQ(client->SendTransaction(WT_ethereum, buffer.data(), 4, false), c.status) << c.reply;
        EXPECT_EQ(Bodies().at(0),
            R"({"method":"eth_sendRawTransaction","params":["0xF86B0102"],"id":1,"jsonrpc":"2.0"})");
        if (c.status == EC_WRONG_CHECKSUM) {
            // The node's text does not fit the four bytes: only the mark of the cut and the NUL do.
            EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer.data())), "…");
        } else {
            EXPECT_TRUE(std::equal(signedTx.begin(), signedTx.end(), buffer.begin())) << c.reply;
        }
    }
    // A page of 500 is an answer (its text is the user's to read); no answer at all is a node that
    // could not be reached, and leaves the buffer as it was.
    struct Fault {
        const char* reply;
        uint16_t status;
    };
    const Fault faults[] = {
        { R"({"status":500,"body":"<html><body>Internal Server Error</body></html>"})", EC_WRONG_CHECKSUM },
        { R"({"fault":"close"})", EC_SERVICE_NOT_AVAILABLE },
        { R"({"fault":"reset"})", EC_SERVICE_NOT_AVAILABLE },
    };
    for (const auto& f : faults) {
        server->Clear();
        server->Route(std::string(R"("method":"POST","path":"/rpc","reply":)") + f.reply);
        std::vector<uint8_t> buffer = signedTx;
        buffer.resize(32, 0xAB);
        EXPECT_EQ(client->SendTransaction(WT_ethereum, buffer.data(), 4, false), f.status) << f.reply;
        if (f.status == EC_SERVICE_NOT_AVAILABLE)
            EXPECT_TRUE(std::equal(signedTx.begin(), signedTx.end(), buffer.begin())) << f.reply;
    }
    uint8_t none = 0;
    EXPECT_EQ(client->SendTransaction(WT_ethereum, nullptr, 4, false), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(client->SendTransaction(WT_ethereum, &none, 0, false), EC_WRONG_PARAMETER_VALUE);

    // The explorer's proxy takes the transaction in the URL.
    server->Clear();
    Reply(kHead + "&module=proxy&action=eth_sendRawTransaction&hex=0xF86B0102",
        R"({"jsonrpc":"2.0","id":1,"result":"0x88df016429689c079f3b2f6ad39fa052532c56795b733da78a91ebe6a713944b"})");
    std::vector<uint8_t> buffer = signedTx;
    EXPECT_EQ(Client(Explorer())->SendTransaction(WT_ethereum, buffer.data(), 4, false), EC_NO_ERROR);
}

TEST_F(EtherScanClient, DetailsThroughTheExplorerProxy)
{
    std::string hash(64, 'e');
    Reply(kHead + "&module=proxy&action=eth_getTransactionByHash&txhash=0x" + hash,
        R"({"jsonrpc":"2.0","id":1,"result":{"hash":"0x)" + hash + R"(","from":"0x)" + Address(1)
            + R"(","to":"0x)" + Address(2)
            + R"(","value":"0x64","gas":"0x5208","gasPrice":"0x3b9aca00","nonce":"0x2","chainId":"0x1","input":"0x","blockNumber":null}})");
    auto client = Client(Explorer());
    transactionDataS record;
    ASSERT_EQ(client->TransactionDetails(WT_ethereum, "0x" + hash, &record, nullptr), EC_NO_ERROR);
    EXPECT_EQ(record.hash, hash);
    EXPECT_EQ(record.inputs[0].amount, uint256_t(100));
    EXPECT_EQ(record.feeUnits, 21000u);
    EXPECT_EQ(record.nonce, 2u);
    EXPECT_EQ(record.chainId, 1u);
    EXPECT_EQ(record.status, TXS_inMempool);
    EXPECT_EQ(record.time, ~0ull);
    Reply(kHead + "&module=proxy&action=eth_getTransactionByHash&txhash=0x" + hash,
        R"({"jsonrpc":"2.0","id":1,"result":null})");
    transactionDataS missing;
    EXPECT_EQ(client->TransactionDetails(WT_ethereum, hash, &missing, nullptr), EC_RECORD_NOT_FOUND);
    Reply(kHead + "&module=proxy&action=eth_getTransactionByHash&txhash=0x" + hash, R"({"jsonrpc":"2.0","id":1})");
    EXPECT_EQ(client->TransactionDetails(WT_ethereum, hash, &missing, nullptr), EC_WRONG_CHECKSUM);
}

TEST_F(EtherScanClient, AllowancesThroughTheExplorerProxy)
{
    const std::string contract = "dac17f958d2ee523a2206206994597c13d831ec7";
    const std::string spender = Address(7);
    auto path = [&](int owner) {
        return kHead + "&module=proxy&action=eth_call&to=0x" + contract + "&data=0xdd62ed3e"
            + std::string(24, '0') + Address(owner) + std::string(24, '0') + spender + "&tag=latest";
    };
    Reply(path(1),
        R"({"jsonrpc":"2.0","id":1,"result":"0x00000000000000000000000000000000000000000000000000000000000003e8"})");
    Reply(path(2), "not json");
    balanceReply replies[3];
    for (auto& reply : replies)
        std::memset(reply.raw, 0x55, sizeof reply.raw);
    auto client = Client(Explorer());
    ASSERT_EQ(client->SpenderBalance(WT_ethErc20Custom, { Address(1), Address(2), Address(3) }, replies, 2,
                  "0x" + contract, "0x" + spender),
        EC_NO_ERROR);
    EXPECT_EQ(replies[0].big.balance[0], 1000u);
    EXPECT_EQ(replies[1].big.balance[0], 0u);
    // A count of two: the third element is never written.
    EXPECT_EQ(replies[2].big.balance[0], 0x5555555555555555ull);
    // The last 16 bytes of each element stay as the caller gave them.
    EXPECT_EQ(replies[0].cosmos.accountId, 0x5555555555555555ull);
    EXPECT_EQ(client->SpenderBalance(WT_ethErc20Custom, { Address(1) }, replies, 1, "", spender),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(client->SpenderBalance(WT_ethereum, { Address(1) }, replies, 1, contract, spender),
        EC_WRONG_PARAMETER_VALUE);
}

} // namespace
