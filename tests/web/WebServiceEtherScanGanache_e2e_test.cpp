// The EVM client against a real node: ganache with known accounts and two token contracts.

#include "web/WebServiceEtherScan.h"

#include "codec/TextCodecs.h"
#include "web/HttpAsioClientMulti.h"

#include "fixtures/GanacheNode.h"
#include "fixtures/HttpsFixture.h"

#include <tamberlib/StatusWords.h>

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

namespace {

using tamber::HttpAsioClientMulti;
using tamber::WebServiceEtherScan;
using Balances = std::unordered_map<std::string, balanceReply>;

class EtherScanOnGanache : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        try {
            node = new ktest::GanacheNode();
            explorer = new ktest::HttpsFixture();
        } catch (const std::exception& e) {
            startError = e.what();
            return;
        }
        explorer->TrustTestCa();
        ASSERT_TRUE(HttpAsioClientMulti::Instance()->Init());
    }
    static void TearDownTestSuite()
    {
        HttpAsioClientMulti::Instance()->Shutdown();
        delete node;
        delete explorer;
        node = nullptr;
        explorer = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(node && explorer) << startError; }

    static std::unique_ptr<WebServiceEtherScan> Client()
    {
        return std::make_unique<WebServiceEtherScan>(nullptr, nullptr, nullptr, nullptr,
            tamber::WebServiceSettingsMap{},
            tamber::WebServiceSettingsMap{ { WT_ethereum, { node->Url(), "", "", "" } } });
    }
    // Account n's address as the library carries it: bare lower-case hex.
    static std::string Bare(int n) { return Lower(node->Accounts().at(n).address.substr(2)); }
    static std::string Lower(std::string text)
    {
        for (auto& c : text)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }
    static uint256_t Amount(const balanceReply& reply)
    {
        return uint256_t(
            reply.big.balance[3], reply.big.balance[2], reply.big.balance[1], reply.big.balance[0]);
    }
    static std::pair<uint16_t, Balances> AwaitBalance(
        const std::vector<std::string>& addresses, walletTypeE type, const std::string& contract)
    {
        std::promise<std::pair<uint16_t, Balances>> promise;
        auto future = promise.get_future();
        uint16_t started
            = Client()->Balance(type, addresses, contract, [&](uint16_t status, const Balances& balances) {
                  promise.set_value({ status, balances });
              });
        EXPECT_EQ(started, EC_NO_ERROR);
        if (started != EC_NO_ERROR || future.wait_for(std::chrono::seconds(60)) != std::future_status::ready)
            return { 0, {} };
        return future.get();
    }
    // The node's own answer, a JSON text of a "0x" quantity, read as a number.
    static uint256_t Quantity(const std::string& json)
    {
        rapidjson::Document doc;
        doc.Parse(json.c_str());
        return uint256_t(std::string_view(doc.GetString()));
    }
    static std::string Erc20Data(const std::string& selector, int to, uint64_t amount)
    {
        char tail[65];
        std::snprintf(tail, sizeof tail, "%064llx", static_cast<unsigned long long>(amount));
        return "0x" + selector + std::string(24, '0') + Bare(to) + tail;
    }
    // Signs a transaction with account from's key (through ethers in the node's helper).
    static std::pair<std::vector<uint8_t>, std::string> Sign(
        int from, const std::string& to, const std::string& extra)
    {
        auto reply = node->Command(
            R"({"cmd":"sign","from":)" + std::to_string(from) + R"(,"to":")" + to + "\"" + extra + "}");
        return { tamber::HexDecode(reply["raw"].GetString()),
            std::string(reply["hash"].GetString()).substr(2) };
    }

    static ktest::GanacheNode* node;
    static ktest::HttpsFixture* explorer;
    static std::string startError;
};

ktest::GanacheNode* EtherScanOnGanache::node = nullptr;
ktest::HttpsFixture* EtherScanOnGanache::explorer = nullptr;
std::string EtherScanOnGanache::startError;

TEST_F(EtherScanOnGanache, CoinBalances)
{
    // One address with "0x", one without: each answer is filed under the address without it.
    std::string first = node->Accounts()[0].address;
    auto [status, balances] = AwaitBalance({ first, Bare(1) }, WT_ethereum, "");
    ASSERT_EQ(status, EC_NO_ERROR);
    ASSERT_EQ(balances.size(), 2u);
    for (int n : { 0, 1 }) {
        auto expected
            = Quantity(node->Rpc("eth_getBalance", R"([")" + node->Accounts()[n].address + R"(","latest"])"));
        std::string key = n == 0 ? first.substr(2) : Bare(1);
        ASSERT_EQ(balances.count(key), 1u) << key;
        EXPECT_EQ(Amount(balances[key]), expected);
        EXPECT_EQ(std::memcmp(balances[key].big.balance, balances[key].big.available, 32), 0);
    }
}

TEST_F(EtherScanOnGanache, TokenBalancesAndAllowances)
{
    // Account 3 gets tokens and gives account 2 an allowance; account 1 holds nothing.
    node->Command(R"({"cmd":"send","from":0,"to":")" + node->Erc20() + R"(","data":")"
        + Erc20Data("a9059cbb", 3, 5000) + "\"}");
    node->Command(R"({"cmd":"send","from":3,"to":")" + node->Erc20() + R"(","data":")"
        + Erc20Data("095ea7b3", 2, 777) + "\"}");

    std::string contract = node->Erc20().substr(2);
    auto [status, balances] = AwaitBalance({ Bare(3), Bare(1) }, WT_ethErc20Custom, contract);
    ASSERT_EQ(status, EC_NO_ERROR);
    EXPECT_EQ(Amount(balances[Bare(3)]), uint256_t(5000));
    EXPECT_EQ(Amount(balances[Bare(1)]), uint256_t(0));

    // The NFT collection answers its holdings count.
    auto [nftStatus, holdings] = AwaitBalance({ Bare(0) }, WT_ethErc721Custom, node->Erc721());
    ASSERT_EQ(nftStatus, EC_NO_ERROR);
    EXPECT_EQ(Amount(holdings[Bare(0)]), uint256_t(3));

    balanceReply allowances[3]{};
    ASSERT_EQ(
        Client()->SpenderBalance(WT_ethErc20Custom, { Bare(3), Lower(node->Accounts()[1].address), Bare(0) },
            allowances, 3, node->Erc20(), Bare(2)),
        EC_NO_ERROR);
    EXPECT_EQ(Amount(allowances[0]), uint256_t(777));
    EXPECT_EQ(Amount(allowances[1]), uint256_t(0));
    EXPECT_EQ(Amount(allowances[2]), uint256_t(0));
}

TEST_F(EtherScanOnGanache, ABalanceTheNodeCannotGiveIsNoZero)
{
    // No contract lives at this address: every call answers "0x", which is no balance.
    auto [status, balances] = AwaitBalance({ Bare(0) }, WT_ethErc20Custom, std::string(40, '7'));
    EXPECT_NE(status, EC_NO_ERROR);
    EXPECT_TRUE(balances.empty());
}

TEST_F(EtherScanOnGanache, NonceAndFees)
{
    uint64_t count = ~0ull;
    ASSERT_EQ(Client()->OutboundTransactionsCount(WT_ethereum, Bare(0), &count), EC_NO_ERROR);
    EXPECT_EQ(uint256_t(count),
        Quantity(
            node->Rpc("eth_getTransactionCount", R"([")" + node->Accounts()[0].address + R"(","latest"])")));
    EXPECT_GE(count, 2u); // the two contracts

    std::promise<std::unordered_map<walletTypeE, minMaxFeesS>> promise;
    auto future = promise.get_future();
    ASSERT_EQ(Client()->MinMaxFees({ WT_ethereum, WT_ethErc20Custom },
                  [&](uint16_t status, const std::unordered_map<walletTypeE, minMaxFeesS>& fees) {
                      EXPECT_EQ(status, EC_NO_ERROR);
                      promise.set_value(fees);
                  }),
        EC_NO_ERROR);
    ASSERT_EQ(future.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    auto fees = future.get();
    uint64_t price = Quantity(node->Rpc("eth_gasPrice")).low64();
    ASSERT_EQ(fees.size(), 1u); // the token reads its chain's
    EXPECT_EQ(fees[WT_ethereum].min, price);
    EXPECT_EQ(fees[WT_ethereum].avg, 2 * price);
    EXPECT_EQ(fees[WT_ethereum].max, 4 * price);
}

TEST_F(EtherScanOnGanache, BroadcastAndStatus)
{
    auto client = Client();
    auto [raw, hash] = Sign(2, node->Accounts()[3].address, R"(,"value":"1000")");
    std::vector<uint8_t> buffer = raw;
    ASSERT_EQ(
        client->SendTransaction(WT_ethereum, buffer.data(), uint32_t(buffer.size()), false), EC_NO_ERROR);
    EXPECT_EQ(buffer, raw);

    // A transfer beyond the sender's tokens is mined and fails.
    auto [failing, failedHash] = Sign(1, node->Erc20(), R"(,"data":")" + Erc20Data("a9059cbb", 0, 1) + "\"");
    ASSERT_EQ(
        client->SendTransaction(WT_ethereum, failing.data(), uint32_t(failing.size()), false), EC_NO_ERROR);

    // With mining stopped a new transaction waits in the pool.
    node->Rpc("miner_stop");
    auto [waiting, waitingHash] = Sign(2, node->Accounts()[3].address, R"(,"value":"5")");
    ASSERT_EQ(
        client->SendTransaction(WT_ethereum, waiting.data(), uint32_t(waiting.size()), false), EC_NO_ERROR);

    std::string unknown(64, '9');
    uint8_t statuses[4] = { 7, 7, 7, 7 };
    ASSERT_EQ(client->TransactionStatus(
                  WT_ethereum, { hash, "0x" + failedHash, waitingHash, unknown }, statuses, 4),
        EC_NO_ERROR);
    EXPECT_EQ(statuses[0], TXS_inBlockchain);
    EXPECT_EQ(statuses[1], TXS_rejected);
    EXPECT_EQ(statuses[2], TXS_inMempool);
    EXPECT_EQ(statuses[3], TXS_nonExistant);

    transactionDataS record;
    ASSERT_EQ(client->TransactionDetails(WT_ethereum, waitingHash, &record, nullptr), EC_NO_ERROR);
    EXPECT_EQ(record.hash, waitingHash);
    EXPECT_EQ(record.inputs[0].address, Bare(2));
    EXPECT_EQ(record.outputs[0].address, Bare(3));
    EXPECT_EQ(record.inputs[0].amount, uint256_t(5));
    EXPECT_EQ(record.nonce, 1u);
    EXPECT_EQ(record.status, TXS_inMempool);

    node->Rpc("evm_mine");
    node->Rpc("miner_start");
    ASSERT_EQ(client->TransactionStatus(WT_ethereum, { waitingHash }, statuses, 1), EC_NO_ERROR);
    EXPECT_EQ(statuses[0], TXS_inBlockchain);

    // A transaction the node refuses is no success, and its answer reaches the caller.
    std::vector<uint8_t> garbage = { 0xf8, 0x01, 0x02 };
    garbage.resize(200, 0);
    EXPECT_EQ(client->SendTransaction(WT_ethereum, garbage.data(), uint32_t(garbage.size()), false), EC_WRONG_CHECKSUM);
    EXPECT_NE(std::string(reinterpret_cast<char*>(garbage.data())).find("error"), std::string::npos);
}

TEST_F(EtherScanOnGanache, ProviderCheck)
{
    auto checker = [&](const std::string& explorerUrl, const std::string& key) {
        tamber::WebServiceSettingsMap explorerSide;
        if (!explorerUrl.empty())
            explorerSide[WT_ethereum] = { explorerUrl, "", key, "" };
        return std::make_unique<WebServiceEtherScan>(nullptr, nullptr, nullptr, nullptr, explorerSide,
            tamber::WebServiceSettingsMap{ { WT_ethereum, { node->Url(), "", "", "" } } });
    };
    uint64_t chainId = 1;
    EXPECT_EQ(checker("", "")->CheckProvider(&chainId), EC_CANDIDATE_S2_INVALID);
    EXPECT_EQ(chainId, node->ChainId());
    EXPECT_EQ(checker("", "")->CheckProvider(&chainId), EC_SERVICE_NOT_AVAILABLE);

    explorer->Clear();
    std::string probe
        = "/api?module=account&action=balancemulti&address=0x0000000000000000000000000000000000000000"
          "&tag=latest&chainid="
        + std::to_string(node->ChainId()) + "&apikey=";
    explorer->Route(R"("method":"GET","path":")" + probe
        + R"(GOOD","reply":{"body":"{\"status\":\"1\",\"message\":\"OK\",\"result\":[]}"})");
    explorer->Route(R"("method":"GET","path":")" + probe
        + R"(BAD","reply":{"body":"{\"status\":\"0\",\"message\":\"NOTOK\",\"result\":\"Invalid API Key\"}"})");
    std::string api = explorer->Url("good", "/api");
    EXPECT_EQ(checker(api, "GOOD")->CheckProvider(&chainId), EC_NO_ERROR);
    EXPECT_EQ(checker(api, "BAD")->CheckProvider(&chainId), EC_COMMAND_NOT_ALLOWED);
    EXPECT_EQ(checker(api, "OTHER")->CheckProvider(&chainId), EC_SERVICE_NOT_AVAILABLE);

    auto noNode = std::make_unique<WebServiceEtherScan>(
        nullptr, nullptr, nullptr, nullptr, tamber::WebServiceSettingsMap{}, tamber::WebServiceSettingsMap{});
    EXPECT_EQ(noNode->CheckProvider(&chainId), EC_WRONG_PARAMETER_VALUE);
}

} // namespace
