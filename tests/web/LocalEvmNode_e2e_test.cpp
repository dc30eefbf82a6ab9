// The local EVM node of the tests and the demo (tests/fixtures/GanacheNode.js) as a faithful peer:
// a replacement at a nonce above 0 listed in the block its receipt names and in the backend's
// history, in place of the transaction it replaced; a signed transaction of a nonce the sender has
// used refused as a real node refuses it ("nonce too low", also nonce 0 of an account that has sent
// before), while a first transaction's replacement at nonce 0 still replaces; refusals in the
// node's own words; token balances by contract; the history of thousands of blocks the same, each
// record with its confirmations counted to the newest block; a token's history; every block asked
// for made while the node makes empty blocks of its own; the backend's nonce counting the sender's
// transactions waiting in the pool while the miner is stopped.

#include "web/HttpAsioClient.h"
#include "web/HttpAsioClientMulti.h"

#include "fixtures/GanacheNode.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using tamber::HttpAsioClient;
using tamber::HttpAsioClientMulti;

class LocalEvmNode : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(HttpAsioClientMulti::Instance()->Init()); }
    static void TearDownTestSuite() { HttpAsioClientMulti::Instance()->Shutdown(); }
    void SetUp() override
    {
        try {
            node = std::make_unique<ktest::GanacheNode>();
        } catch (const std::exception& e) {
            FAIL() << e.what();
        }
    }

    std::string Address(int n) const { return node->Accounts().at(n).address; }
    static std::string Lower(std::string text)
    {
        for (auto& c : text)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }
    // A POST to the node's backend endpoint (path "getTransactions", say); its JSON answer.
    rapidjson::Document Backend(const std::string& path, const std::string& body) const
    {
        const auto reply
            = HttpAsioClient::OpenUrlSync(node->BroadcastUrl() + path, body, "application/json", 30);
        rapidjson::Document doc;
        doc.Parse(std::string(reply.body.begin(), reply.body.end()).c_str());
        EXPECT_TRUE(doc.IsObject()) << std::string(reply.body.begin(), reply.body.end());
        return doc;
    }
    // Account from's transaction to account 2, signed (nonce and gas price given), not sent.
    std::pair<std::string, std::string> Sign(
        int from, int nonce, const char* gasPrice, const char* value = "1") const
    {
        auto reply = node->Command(R"({"cmd":"sign","from":)" + std::to_string(from) + R"(,"to":")"
            + Address(2) + R"(","value":")" + value + R"(","nonce":)" + std::to_string(nonce)
            + R"(,"gasPrice":")" + gasPrice + "\"}");
        return { reply["raw"].GetString(), reply["hash"].GetString() };
    }
    // A broadcast through the backend endpoint: the backend's answer.
    rapidjson::Document Broadcast(const std::string& raw) const
    {
        return Backend("sendTransaction", R"({"hexStr":")" + raw.substr(2) + "\"}");
    }
    // The node's JSON-RPC answer to a call, or the node's refusal as "refused: <its words>".
    std::string Rpc(const std::string& method, const std::string& params) const
    {
        try {
            return node->Rpc(method, params);
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            const auto at = what.find("\"error\":\"");
            return at == std::string::npos ? what
                                           : "refused: " + what.substr(at + 9, what.rfind('"') - at - 9);
        }
    }
    // The backend's history of an address: each record as "hash nonce gasPrice confirmations".
    std::vector<std::string> History(int account) const
    {
        const rapidjson::Document doc
            = Backend("getTransactions", R"({"address":")" + Address(account) + "\"}");
        std::vector<std::string> records;
        if (!doc.HasMember("responseBody") || !doc["responseBody"].IsArray())
            return records;
        for (const auto& r : doc["responseBody"].GetArray())
            records.push_back(std::string(r["txHash"].GetString()) + " " + r["nonce"].GetString() + " "
                + r["gasPrice"].GetString() + " " + r["confirmations"].GetString());
        return records;
    }
    uint64_t Height() const
    {
        rapidjson::Document number;
        number.Parse(Rpc("eth_blockNumber", "[]").c_str());
        return std::stoull(number.GetString(), nullptr, 16);
    }
    // A transaction's block number, from its receipt.
    uint64_t MinedIn(const std::string& hash) const
    {
        rapidjson::Document receipt;
        receipt.Parse(Rpc("eth_getTransactionReceipt", "[\"" + hash + "\"]").c_str());
        return receipt.IsObject() ? std::stoull(receipt["blockNumber"].GetString(), nullptr, 16) : 0;
    }
    // The hashes a block lists, and whether the full objects carry the same.
    std::vector<std::string> BlockLists(uint64_t number, bool full) const
    {
        char hex[24];
        std::snprintf(hex, sizeof hex, "0x%llx", static_cast<unsigned long long>(number));
        rapidjson::Document block;
        block.Parse(
            Rpc("eth_getBlockByNumber", std::string("[\"") + hex + "\"," + (full ? "true" : "false") + "]")
                .c_str());
        std::vector<std::string> hashes;
        for (const auto& t : block["transactions"].GetArray())
            hashes.push_back(full ? t["hash"].GetString() : t.GetString());
        return hashes;
    }

    std::unique_ptr<ktest::GanacheNode> node;
};

TEST_F(LocalEvmNode, AReplacementAboveNonceZeroIsInItsBlockAndTheHistory)
{
    const std::string first
        = node->Command(R"({"cmd":"send","from":1,"to":")" + Address(2) + R"(","value":"1"})")["hash"]
              .GetString();
    Rpc("miner_stop", "[]");
    const auto [raw, pending] = Sign(1, 1, "1000000000");
    const auto [fasterRaw, faster] = Sign(1, 1, "2000000000");
    const rapidjson::Document sent = Broadcast(raw);
    ASSERT_TRUE(sent["errorCode"].IsNull());
    EXPECT_EQ(std::string(sent["responseBody"].GetString()), pending);
    ASSERT_TRUE(Broadcast(fasterRaw)["errorCode"].IsNull());
    Rpc("miner_start", "[]");
    const uint64_t block = MinedIn(faster);
    ASSERT_GT(block, MinedIn(first));
    EXPECT_EQ(Rpc("eth_getTransactionByHash", "[\"" + pending + "\"]"), "null");
    EXPECT_EQ(BlockLists(block, false), std::vector<std::string>{ faster });
    EXPECT_EQ(BlockLists(block, true), std::vector<std::string>{ faster });
    const uint64_t height = Height();
    EXPECT_EQ(History(1),
        (std::vector<std::string>{
            Lower(faster.substr(2)) + " 1 2000000000 " + std::to_string(height - block + 1),
            Lower(first.substr(2)) + " 0 1000000000 " + std::to_string(height - MinedIn(first) + 1) }));
}

// A signed transaction at a nonce its sender has used is refused, on the JSON-RPC port and through
// the backend, in the node's words; at a nonce still waiting in the pool it replaces; a first
// transaction of nonce 0 is taken.
TEST_F(LocalEvmNode, ANonceTheSenderUsedIsTooLow)
{
    // Account 3 has sent nothing: its nonce 0 is taken, and replaced at nonce 0 while it waits.
    Rpc("miner_stop", "[]");
    const auto [waitingRaw, waiting] = Sign(3, 0, "1000000000");
    const auto [replacementRaw, replacement] = Sign(3, 0, "2000000000", "2");
    EXPECT_EQ(Rpc("eth_sendRawTransaction", "[\"" + waitingRaw + "\"]"), "\"" + waiting + "\"");
    EXPECT_EQ(Rpc("eth_sendRawTransaction", "[\"" + replacementRaw + "\"]"), "\"" + replacement + "\"");
    Rpc("miner_start", "[]");
    ASSERT_GT(MinedIn(replacement), 0u);
    EXPECT_EQ(Rpc("eth_getTransactionCount", "[\"" + Address(3) + "\",\"latest\"]"), "\"0x1\"");
    node->Command(R"({"cmd":"send","from":3,"to":")" + Address(2) + R"(","value":"1"})");

    // Account 3 has sent at nonces 0 and 1 now.
    for (int nonce : { 0, 1 }) {
        const auto [raw, hash] = Sign(3, nonce, "5000000000");
        EXPECT_EQ(Rpc("eth_sendRawTransaction", "[\"" + raw + "\"]"), "refused: nonce too low") << nonce;
        const rapidjson::Document answer = Broadcast(raw);
        EXPECT_EQ(answer["errorCode"].GetInt(), 1) << nonce;
        EXPECT_EQ(std::string(answer["responseBody"].GetString()), "nonce too low") << nonce;
        EXPECT_EQ(Rpc("eth_getTransactionByHash", "[\"" + hash + "\"]"), "null") << nonce;
    }
    EXPECT_EQ(Rpc("eth_getTransactionCount", "[\"" + Address(3) + "\",\"latest\"]"), "\"0x2\"");
}

// The backend's getNonce while the miner is stopped counts the sender's transactions waiting in
// the pool (its highest waiting nonce + 1), or its mined ones when none waits; with "nonceCounts"
// off, its mined ones only. Another sender's waiting transaction changes neither.
TEST_F(LocalEvmNode, GetNonceCountsTheSendersWaitingTransactions)
{
    node->Command(R"({"cmd":"send","from":1,"to":")" + Address(2) + R"(","value":"1"})");
    node->Command(R"({"cmd":"send","from":1,"to":")" + Address(2) + R"(","value":"1"})");
    Rpc("miner_stop", "[]");
    const auto nonce = [&](int account) {
        const rapidjson::Document answer = Backend("getNonce", R"({"address":")" + Address(account) + "\"}");
        EXPECT_TRUE(answer["errorCode"].IsNull());
        return std::string(answer["responseBody"][0]["nonce"].GetString());
    };
    const auto counts = [&](bool pool) {
        node->Command(std::string(R"({"cmd":"nonceCounts","pool":)") + (pool ? "true" : "false") + "}");
    };
    struct Case {
        int waiting; // of account 1, at nonces 2, 3, ...
        bool pool;
        const char* nonce;
    };
    for (const Case c : { Case{ 0, true, "2" }, Case{ 0, false, "2" }, Case{ 1, true, "3" },
             Case{ 1, false, "2" }, Case{ 2, true, "4" }, Case{ 2, false, "2" } }) {
        while (true) {
            rapidjson::Document pool;
            pool.Parse(Rpc("txpool_content", "[]").c_str());
            const auto& pending = pool["pending"];
            const std::string key = Lower(Address(1));
            const int held = pending.HasMember(key.c_str()) ? int(pending[key.c_str()].MemberCount()) : 0;
            if (held >= c.waiting)
                break;
            const auto [raw, hash] = Sign(1, 2 + held, "1000000000");
            ASSERT_TRUE(Broadcast(raw)["errorCode"].IsNull()) << hash;
        }
        counts(c.pool);
        EXPECT_EQ(nonce(1), c.nonce) << c.waiting << " waiting, counting the pool: " << c.pool;
        EXPECT_EQ(nonce(3), "0") << "a sender with nothing mined or waiting";
    }
    counts(true);
    // A waiting transaction of account 3 counts for account 3 alone.
    const auto [raw, hash] = Sign(3, 0, "1000000000");
    ASSERT_TRUE(Broadcast(raw)["errorCode"].IsNull()) << hash;
    EXPECT_EQ(nonce(3), "1");
    EXPECT_EQ(nonce(1), "4");
    // Mined, the same counts come from the chain.
    Rpc("miner_start", "[]");
    ASSERT_GT(MinedIn(hash), 0u);
    EXPECT_EQ(nonce(1), "4");
    EXPECT_EQ(Rpc("eth_getTransactionCount", "[\"" + Address(1) + "\",\"latest\"]"), "\"0x4\"");
}

// A refusal the backend endpoint passes on is the node's own message, as its JSON-RPC port gives
// it: no library's error text around it, no call stack.
TEST_F(LocalEvmNode, RefusalsInTheNodesOwnWords)
{
    const std::string rpc = Rpc("eth_sendRawTransaction", R"(["0x1234"])");
    ASSERT_EQ(rpc.rfind("refused: ", 0), 0u) << rpc;
    const rapidjson::Document answer = Backend("sendTransaction", R"({"hexStr":"1234"})");
    EXPECT_EQ(answer["errorCode"].GetInt(), 1);
    const std::string words = answer["responseBody"].GetString();
    EXPECT_EQ("refused: " + words, rpc);
    EXPECT_EQ(words.find("stack"), std::string::npos) << words;
    EXPECT_EQ(words.find('\n'), std::string::npos) << words;
}

// With "contractAddress", an ERC-20 token's balances (balanceOf) and history (the calls of its
// contract that moved tokens from or to the address, named with the contract); without it, ether's.
TEST_F(LocalEvmNode, TokenBalancesAndHistoryByContract)
{
    char data[160];
    std::snprintf(data, sizeof data, "0xa9059cbb000000000000000000000000%s%064x",
        Lower(Address(1).substr(2)).c_str(), 1845);
    const std::string transfer = node->Command(R"({"cmd":"send","from":0,"to":")" + node->Erc20()
                                         + R"(","data":")" + data + R"("})")["hash"]
                                     .GetString();
    const std::string both = Address(1) + "," + Lower(Address(2).substr(2));
    const std::string token = R"(","contractAddress":")" + node->Erc20() + R"("})";
    const rapidjson::Document tokens = Backend("getBalances", R"({"address":")" + both + token);
    ASSERT_EQ(tokens["responseBody"].Size(), 2u);
    EXPECT_EQ(std::string(tokens["responseBody"][0]["address"].GetString()), Address(1));
    EXPECT_EQ(std::string(tokens["responseBody"][0]["totalBalance"].GetString()), "1845");
    EXPECT_EQ(std::string(tokens["responseBody"][0]["availableBalance"].GetString()), "1845");
    EXPECT_EQ(std::string(tokens["responseBody"][1]["totalBalance"].GetString()), "0");
    const rapidjson::Document ether = Backend("getBalances", R"({"address":")" + Address(1) + R"("})");
    EXPECT_EQ(std::string(ether["responseBody"][0]["totalBalance"].GetString()), "1000000000000000000000");

    for (int account : { 0, 1, 2 }) {
        const rapidjson::Document moved
            = Backend("getTransactions", R"({"address":")" + Address(account) + token);
        ASSERT_TRUE(moved["responseBody"].IsArray());
        if (account == 2) {
            EXPECT_EQ(moved["responseBody"].Size(), 0u);
            continue;
        }
        ASSERT_EQ(moved["responseBody"].Size(), 1u) << account;
        const auto& r = moved["responseBody"][0];
        EXPECT_EQ(std::string(r["txHash"].GetString()), Lower(transfer.substr(2)));
        EXPECT_EQ(std::string(r["contractAddress"].GetString()), Lower(node->Erc20().substr(2)));
        EXPECT_EQ(std::string(r["input"].GetString()), data);
    }
    // Ether's history of the receiver holds no call it did not make.
    EXPECT_TRUE(History(1).empty());
}

// Thousands of blocks later the history holds the same transactions, newest first, each with the
// confirmations counted to the newest block; a block between lists nothing.
TEST_F(LocalEvmNode, TheHistoryOfThousandsOfBlocks)
{
    const std::string first
        = node->Command(R"({"cmd":"send","from":1,"to":")" + Address(2) + R"(","value":"1"})")["hash"]
              .GetString();
    Rpc("evm_mine", R"([{"blocks":3000}])");
    const std::string second
        = node->Command(R"({"cmd":"send","from":2,"to":")" + Address(1) + R"(","value":"2"})")["hash"]
              .GetString();
    Rpc("evm_mine", R"([{"blocks":500}])");
    const uint64_t height = Height();
    ASSERT_GE(height, 3500u);
    EXPECT_EQ(History(1),
        (std::vector<std::string>{
            Lower(second.substr(2)) + " 0 1000000000 " + std::to_string(height - MinedIn(second) + 1),
            Lower(first.substr(2)) + " 0 1000000000 " + std::to_string(height - MinedIn(first) + 1) }));
    EXPECT_TRUE(BlockLists(MinedIn(first) + 1500, true).empty());
}

// Blocks asked for while the node makes an empty block every few milliseconds of its own: every one
// of them is made, whichever request the miner takes first.
TEST(LocalEvmNodeMiningOnItsOwn, EveryBlockAskedForIsMade)
{
    ktest::GanacheNode node(1337, KETTARA_SOURCE_DIR, 20);
    const auto height = [&] {
        rapidjson::Document number;
        number.Parse(node.Rpc("eth_blockNumber", "[]").c_str());
        return std::stoull(number.GetString(), nullptr, 16);
    };
    const uint64_t start = height();
    for (int batch = 0; batch < 3; ++batch)
        node.Rpc("evm_mine", R"([{"blocks":500}])");
    EXPECT_GE(height(), start + 1500);
}

} // namespace
