// The backend client's history, transaction details and transaction status against the local
// test backend, with a real Etherscan client beside it for the merged ERC-20 histories.
#include "web/Providers.h"
#include "web/WebServiceEtherScan.h"
#include "web/WebServiceHalvern.h"

#include "fixtures/BackendFixture.h"

#include <tamberlib/StatusWords.h>
#include <tamberlib/WebServiceTypes.h>

#include <atomic>
#include <chrono>

namespace {

using tamber::WebServiceHalvern;
using Clock = std::chrono::steady_clock;

const std::string kChainPath = "/api-live/blockChain/";

// One element of a UTXO history with a single input and output. The id is pasted in without
// escaping, so it must hold no quote or backslash.
std::string Utxo(const std::string& id)
{
    return R"({"id":")" + id + R"(","time":"100","size":200,"confirmations":1,
        "inputs":[{"address":"a","amount":"10"}],"outputs":[{"address":"b","amount":"9"}]})";
}

// One element of an account-based history. Numbers are sent as strings here, and the hash is
// pasted in unescaped, with or without a 0x prefix as the test needs.
std::string Evm(const std::string& hash)
{
    return R"({"txHash":")" + hash + R"(","from":"0x1","to":"0x2","gas":"21000","gasPrice":"1","nonce":"1",
        "value":"5","confirmations":"3","time":"1000"})";
}

class HistoryTest : public ktest::BackendTest {
protected:
    WebServiceHalvern client{ nullptr, nullptr, nullptr, nullptr, {}, {} };

    // The address text of each request in order of arrival, one entry per batch. A body that is no
    // JSON object shows up as "?", so it still counts as a batch and fails the comparison.
    std::vector<std::string> RequestedAddresses()
    {
        std::vector<std::string> batches;
        for (auto& request : backend->RequestsTo(kChainPath))
            batches.push_back(request.json.IsObject() ? request.json["address"].GetString() : "?");
        return batches;
    }
};

// Distinct addresses of exact length: the index, then as many x as are missing. Index 12 with
// length 34 gives "12" and 32 x. The length must be at least the number of digits of the largest
// index, as the subtraction is unsigned.
std::vector<std::string> Addresses(size_t count, size_t length)
{
    std::vector<std::string> list;
    for (size_t i = 0; i < count; ++i) {
        std::string text = std::to_string(i);
        list.push_back(text + std::string(length - text.size(), 'x'));
    }
    return list;
}

// Joins the half-open range from..to with commas, as the client does in a request; to may not
// exceed the list's size. The comma depends on the text so far being non-empty, so the entries
// themselves must not be empty.
std::string Joined(const std::vector<std::string>& list, size_t from, size_t to)
{
    std::string text;
    for (size_t i = from; i < to; ++i)
        text += (text.empty() ? "" : ",") + list[i];
    return text;
}

TEST_F(HistoryTest, ThreeAddressesInOneBatch)
{
    // The second element has a number where the id should be a string. One such element must not
    // spoil the rest of the list.
    backend->Success("POST", kChainPath + "BTC/getTransactions", "[" + Utxo("t1") + ",{\"id\":5}]", "hist-node");
    auto addresses = Addresses(3, 35);
    std::vector<transactionDataS> records;
    std::string source;
    ASSERT_EQ(client.Transactions(WT_bitCoin, addresses, &records, nullptr, &source), EC_NO_ERROR);
    ASSERT_EQ(records.size(), 1u); // the unusable element is dropped
    EXPECT_EQ(records[0].hash, "t1");
    EXPECT_EQ(source, "hist-node");
    auto seen = backend->Requests();
    ASSERT_EQ(seen.size(), 1u);
    // The body is compared as text, spacing included. Three addresses of 35 characters and two
    // commas make 107 characters, far below the batch limit.
    EXPECT_EQ(seen[0].body, "{ \"address\": \"" + Joined(addresses, 0, 3) + "\"}");
}

TEST_F(HistoryTest, LongListsAreCutIntoBatches)
{
    backend->Success("POST", kChainPath + "BTC/getTransactions", "[]");
    auto addresses = Addresses(60, 34);
    // The empty address is put in the middle of the first batch. It has to vanish without leaving
    // a double comma, so it is taken out again below before the expected batches are built.
    addresses.insert(addresses.begin() + 10, "");
    std::vector<transactionDataS> records;
    ASSERT_EQ(client.Transactions(WT_bitCoin, addresses, &records, nullptr, nullptr), EC_NO_ERROR);
    addresses.erase(addresses.begin() + 10);
    // 55 addresses with their commas reach 1925 characters: the 55th crosses 1900 and stays.
    EXPECT_EQ(RequestedAddresses(), std::vector<std::string>({ Joined(addresses, 0, 55), Joined(addresses, 55, 60) }));
}

TEST_F(HistoryTest, OnlyEmptyAddressesSendNothing)
{
    std::vector<transactionDataS> records;
    // Each of these calls is turned down before anything is sent: no usable address, no list for
    // the records, a token history with a null contract, and a coin that this call does not serve.
    EXPECT_EQ(client.Transactions(WT_bitCoin, { "", "" }, &records, nullptr, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(client.Transactions(WT_bitCoin, { "a" }, nullptr, nullptr, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(client.Transactions(WT_cronosErc20Custom, { "a" }, &records, nullptr, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(client.Transactions(WT_bnb, { "a" }, &records, nullptr, nullptr), EC_BAD_CURRENCY);
    EXPECT_TRUE(backend->Requests().empty());
}

TEST_F(HistoryTest, CutOffMarkerOnlyWithSourceText)
{
    const std::string metadata = R"({"providedBy":"p","cutoffAny":true})";
    backend->EnvelopeWhenBodyHolds("POST", kChainPath + "BTC/getTransactions", "", "null", "[" + Utxo("t1") + "]", metadata);
    std::vector<transactionDataS> records;
    std::string source;
    ASSERT_EQ(client.Transactions(WT_bitCoin, { "a" }, &records, nullptr, &source), EC_NO_ERROR);
    ASSERT_EQ(records.size(), 2u);
    // When the reply's metadata says cutoffAny, a blank record follows the real ones to tell that
    // the history is incomplete. Callers that pass a source text must expect a last record that is
    // no transaction, even though its status reads TXS_inBlockchain.
    const transactionDataS& marker = records[1];
    EXPECT_EQ(marker.hash, "");
    EXPECT_TRUE(marker.inputs.empty() && marker.outputs.empty());
    EXPECT_EQ(marker.status, TXS_inBlockchain);
    EXPECT_EQ(marker.nonce, 0u);
    EXPECT_EQ(marker.chainId, 0u);
    // Emptied so that the count below covers the second call alone. Without a source text the same
    // reply gives no marker.
    records.clear();
    ASSERT_EQ(client.Transactions(WT_bitCoin, { "a" }, &records, nullptr, nullptr), EC_NO_ERROR);
    EXPECT_EQ(records.size(), 1u);
}

TEST_F(HistoryTest, AFailingBatchEndsTheCallKeepingEarlierRecords)
{
    auto addresses = Addresses(60, 34);
    // The 60 addresses go out as 0 to 54 and 55 to 59, so addresses[0] picks the first request and
    // addresses[59] the second. The padding keeps addresses[0] from matching inside another
    // address: "10" is followed by 32 x, "0" by 33.
    backend->EnvelopeWhenBodyHolds("POST", kChainPath + "BTC/getTransactions", addresses[0], "null", "[" + Utxo("t1") + "]");
    backend->EnvelopeWhenBodyHolds("POST", kChainPath + "BTC/getTransactions", addresses[59], "3010", "[]");
    std::vector<transactionDataS> records;
    EXPECT_EQ(client.Transactions(WT_bitCoin, addresses, &records, nullptr, nullptr), EC_NO_INFORMATION_GIVEN);
    EXPECT_EQ(records.size(), 1u);
    // An object where the list of records should be is a reply that does not read, unlike the
    // empty list, which is a valid history without records.
    backend->Success("POST", kChainPath + "BTC/getTransactions", "{}");
    EXPECT_EQ(client.Transactions(WT_bitCoin, { "a" }, &records, nullptr, nullptr), EC_WRONG_CHECKSUM);
}

TEST_F(HistoryTest, TokenHistoryBody)
{
    std::vector<transactionDataS> records;
    backend->Success("POST", kChainPath + "AVAX/getTransactions", "[]");
    ASSERT_EQ(client.Transactions(WT_avalancheErc20Custom, { "0xa" }, &records, "0xc\"", nullptr), EC_NO_ERROR);
    // The quote in the contract must arrive escaped, or it would end the JSON string early. The
    // at(0) throws if no request was sent, so the test fails instead of reading past the end.
    EXPECT_EQ(backend->RequestsTo(kChainPath + "AVAX").at(0).body, R"({ "address": "0xa", "contractAddress":"0xc\""})");
}

TEST_F(HistoryTest, TransactionDetails)
{
    backend->Success("POST", kChainPath + "ETH/getTransactionDetails", "[" + Evm("0xd") + "," + Evm("0xe") + "]", "det");
    transactionDataS record;
    char source[128] = {};
    ASSERT_EQ(client.TransactionDetails(WT_ethereum, "0xd", &record, source), EC_NO_ERROR);
    EXPECT_EQ(record.hash, "0xd");
    EXPECT_STREQ(source, "det");
    EXPECT_EQ(backend->Requests().at(0).body, R"({ "txHash":"0xd"})");

    // A recognisable value, to show that none of the failing calls below touches the caller's
    // record.
    record.hash = "kept";
    // An empty list: the backend knows no such transaction; other answers do not read.
    const struct {
        std::string body;
        uint16_t expected;
    } answers[] = { { "[]", EC_RECORD_NOT_FOUND }, { "[{\"txHash\":1}]", EC_WRONG_CHECKSUM }, { "{}", EC_WRONG_CHECKSUM } };
    // An element that cannot be read is an error here, while a history just drops it: with a
    // single transaction asked for, nothing would be left to return.
    for (const auto& answer : answers) {
        backend->Success("POST", kChainPath + "ETH/getTransactionDetails", answer.body);
        EXPECT_EQ(client.TransactionDetails(WT_ethereum, "0xd", &record, nullptr), answer.expected) << answer.body;
    }
    EXPECT_EQ(record.hash, "kept");
    EXPECT_EQ(client.TransactionDetails(WT_ethereum, "", &record, nullptr), EC_WRONG_PARAMETER_VALUE);
}

TEST_F(HistoryTest, TransactionStatus)
{
    // The answer comes in another order than the request, with a transaction nobody asked for and
    // an element without a status. Each status has to be placed by its id, not by its position in
    // the reply.
    backend->Success("POST", kChainPath + "BTC/getTransactionStatus",
        R"([{"id":"t2","txStatus":"inMempool"},{"id":"t1","txStatus":"InBlockchain"},{"id":"t3","txStatus":"rejected"},
            {"id":"t1"}])");
    uint8_t statuses[3] = { 9, 9, 9 };
    ASSERT_EQ(client.TransactionStatus(WT_bitCoin, { "t1", "t2" }, statuses, 3), EC_NO_ERROR);
    // The request was t1, t2: t1 is in the blockchain and gives 0, t2 is in the mempool and gives
    // 2. The third entry belongs to no transaction, yet its 9 becomes 0, because the whole array
    // is cleared.
    EXPECT_EQ(std::vector<uint8_t>(statuses, statuses + 3), std::vector<uint8_t>({ 0, 2, 0 }));
    EXPECT_EQ(backend->Requests().at(0).body, R"({ "txHash":"t1,t2"})");
    // The array must have room for every transaction asked about; one entry for two hashes is
    // refused.
    EXPECT_EQ(client.TransactionStatus(WT_bitCoin, { "t1", "t2" }, statuses, 1), EC_WRONG_LENGTH);
    EXPECT_EQ(client.TransactionStatus(WT_bitCoin, {}, statuses, 1), EC_WRONG_PARAMETER_VALUE);
    backend->Success("POST", kChainPath + "BTC/getTransactionStatus", "{}");
    // Set to 9 again so that the 0 below can only come from the failing call, which clears the
    // array even though it has no status to give.
    statuses[0] = 9;
    EXPECT_EQ(client.TransactionStatus(WT_bitCoin, { "t1" }, statuses, 1), EC_WRONG_CHECKSUM);
    EXPECT_EQ(statuses[0], 0);
}

// ---- ERC-20 histories on Ethereum: the backend and the Etherscan client together ----

const std::string kErc20Address = "0x" + std::string(40, '1');
// Kept without 0x, which is how the calls below pass it. Explorer adds the prefix in its reply.
const std::string kErc20Contract = std::string(40, 'c');

class Erc20HistoryTest : public ktest::BackendTest {
protected:
    void SetUp() override
    {
        ktest::BackendTest::SetUp();
        if (HasFatalFailure())
            return;
        // The explorer lives on the same local server as the backend and is told apart by its
        // path, /api against /api-live/.
        const std::string explorerUrl = "https://127.0.0.1:" + std::to_string(backend->Https().Port("good")) + "/api";
        std::vector<tamber::clientRowS> rows(2);
        rows[0].providerId = WS_EtherScan;
        // The URL is captured by value, so the function does not depend on this local variable.
        // The client gets its own settings map instead of the supplied one; "etherscan.test" in it
        // is the name that later comes back as the source.
        rows[0].create = [explorerUrl](const tamber::clientArgsS& a) -> std::unique_ptr<tamber::WebService> {
            tamber::WebServiceSettingsMap explorer{ { WT_ethereum, { explorerUrl, "etherscan.test", "K", "1" } } };
            return std::make_unique<tamber::WebServiceEtherScan>(
                a.log, a.registerRequest, a.unregisterRequest, a.core, explorer, tamber::WebServiceSettingsMap{});
        };
        rows[1].providerId = WS_halvern;
        rows[1].create = [](const tamber::clientArgsS& a) -> std::unique_ptr<tamber::WebService> {
            return std::make_unique<WebServiceHalvern>(
                a.log, a.registerRequest, a.unregisterRequest, a.core, a.explorerSettings, a.nodeSettings);
        };
        providers = std::make_unique<tamber::Providers>(nullptr, nullptr, nullptr, std::move(rows));
        client = dynamic_cast<WebServiceHalvern*>(providers->FindServiceById(WS_halvern));
        ASSERT_NE(client, nullptr);
    }
    void TearDown() override
    {
        // The workers of side requests have to end while the client still exists, so this comes
        // before providers is reset, which destroys the client. The pointer is null when SetUp
        // stopped early.
        if (client)
            client->FinishSideRequests();
        providers.reset();
    }
    // Each character makes one transaction whose hash is 0x and 64 times that character, so "abd"
    // gives three. The extra text reaches Raw as the fault setting. The pattern /api* would also
    // fit the backend's paths, but those requests are POST and this answer is for GET.
    static void Explorer(const std::string& hashes, const std::string& extra = "")
    {
        std::string list;
        for (char c : hashes) {
            list += std::string(list.empty() ? "" : ",") + R"({"hash":"0x)" + std::string(64, c) + R"(","from":")"
                + kErc20Address + R"(","to":"0x)" + std::string(40, '2') + R"(","value":"5","gasPrice":"1",
                "confirmations":"3","timeStamp":"7","contractAddress":"0x)" + kErc20Contract + R"("})";
        }
        backend->Raw("GET", "/api*", 200, R"({"status":"1","message":"OK","result":[)" + list + "]}", extra);
    }
    // Three characters are enough to tell the hashes apart. Records from the explorer come without
    // the 0x of its reply, so they show as "bbb"; the backend's hash stays as it was sent, as
    // "0x1" in a later test shows.
    std::vector<std::string> Hashes(const std::vector<transactionDataS>& records)
    {
        std::vector<std::string> hashes;
        for (const auto& r : records)
            hashes.push_back(r.hash.substr(0, 3));
        return hashes;
    }

    std::unique_ptr<tamber::Providers> providers;
    WebServiceHalvern* client = nullptr;
};

TEST_F(Erc20HistoryTest, MergedByHashIgnoringCase)
{
    backend->Success("POST", kChainPath + "ETH/getTransactions", "[" + Evm(std::string(64, 'A')) + "]", "backend-p");
    Explorer("abd");
    std::vector<transactionDataS> records;
    std::string source;
    ASSERT_EQ(client->Transactions(WT_ethErc20Custom, { kErc20Address }, &records, kErc20Contract.c_str(), &source), EC_NO_ERROR);
    // The explorer's "aaa" is the backend's "AAA" in other letters, so the backend's record stays
    // and only b and d are added after it. As the explorer contributed something, the source
    // becomes its name.
    EXPECT_EQ(Hashes(records), std::vector<std::string>({ "AAA", "bbb", "ddd" }));
    EXPECT_EQ(source, "etherscan.test");
    // The question mark limits the count to the explorer's path with its query and leaves out
    // /api-live/.
    EXPECT_EQ(backend->RequestsTo("/api?").size(), 1u);
}

TEST_F(Erc20HistoryTest, NothingNewKeepsTheBackendsSource)
{
    backend->Success("POST", kChainPath + "ETH/getTransactions", "[" + Evm(std::string(64, 'a')) + "]", "backend-p");
    Explorer("a");
    std::vector<transactionDataS> records;
    std::string source;
    ASSERT_EQ(client->Transactions(WT_ethErc20Custom, { kErc20Address }, &records, kErc20Contract.c_str(), &source), EC_NO_ERROR);
    EXPECT_EQ(records.size(), 1u);
    EXPECT_EQ(source, "backend-p");
}

TEST_F(Erc20HistoryTest, ALateExplorerIsAbandonedAndCalledOff)
{
    backend->Success("POST", kChainPath + "ETH/getTransactions", "[" + Evm("0x1") + "]", "backend-p");
    Explorer("b", R"("fault":"delay","delayMs":20000)");
    // Time runs a hundred times faster for the wait: the limit passes after 0.3 s.
    const Clock::time_point origin = Clock::now();
    // The start point is captured by value because the client keeps this clock until TearDown,
    // after the test's locals are gone. Only the client's limit sees the fast time; the
    // measurement below uses the real clock.
    client->sideRequestClock = [origin] { return origin + (Clock::now() - origin) * 100; };
    std::vector<transactionDataS> records;
    std::string source;
    const Clock::time_point start = Clock::now();
    ASSERT_EQ(client->Transactions(WT_ethErc20Custom, { kErc20Address }, &records, kErc20Contract.c_str(), &source), EC_NO_ERROR);
    EXPECT_EQ(Hashes(records), std::vector<std::string>({ "0x1" }));
    EXPECT_EQ(source, "backend-p");
    // The abandoned worker's request was called off: finishing does not wait for the explorer.
    client->FinishSideRequests();
    // The explorer holds its answer back for 20 s, so staying under 15 s is possible only if the
    // request was really cancelled.
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(15));
    // After finishing no side request starts.
    records.clear();
    // The call must still succeed with the backend's record alone. TearDown then finishes a second
    // time, so finishing has to bear being repeated.
    ASSERT_EQ(client->Transactions(WT_ethErc20Custom, { kErc20Address }, &records, kErc20Contract.c_str(), &source), EC_NO_ERROR);
    EXPECT_EQ(records.size(), 1u);
}

TEST_F(Erc20HistoryTest, ABackendFailureDropsTheSideRequest)
{
    backend->Envelope("POST", kChainPath + "ETH/getTransactions", 3009, "[]");
    Explorer("b", R"("fault":"delay","delayMs":20000)");
    std::vector<transactionDataS> records;
    const Clock::time_point start = Clock::now();
    // The backend's error decides the result, and nothing the explorer might deliver is kept. The
    // worker is still running at this point, so finishing has to cancel it, again well before the
    // 20 s delay ends.
    EXPECT_EQ(client->Transactions(WT_ethErc20Custom, { kErc20Address }, &records, kErc20Contract.c_str(), nullptr),
        EC_BAD_CURRENCY);
    EXPECT_TRUE(records.empty());
    client->FinishSideRequests();
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(15));
}

} // namespace
