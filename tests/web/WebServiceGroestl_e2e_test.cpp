/*
 * Runs the explorer client against the fixture's server and checks both the results and the
 * requests sent. A test first sets replies by method and target, then calls an operation, and then
 * reads the request log through Targets() or Requests(). Setting a reply again for the same target
 * replaces the earlier one, which the loops over cases depend on. The balance operation answers
 * through a reply function and is waited for; the others return their status directly. Most
 * replies are recorded files, so the expected values have to agree with those files.
 */
#include "web/WebServiceGroestl.h"

#include "ExplorerFixture.h"

#include <tamberlib/StatusWords.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using tamber::WebServiceGroestl;
using tamber::WebServiceSettingsMap;

const std::string kLegacy = "Ffqz14cyvZYJavD76t6oHNDJnGiWcZMVxR"; // address type 2
const std::string kSegwit = "grs1qw508d6qejxtdg4y5r3zarvary0c5xw7k3k4sj5"; // address type 4
// The recorded transaction, history page and send reply contain this id, so it has to change
// together with them.
const std::string kTxid = "d3c1a8f6e2b4c7a9f0e1d2c3b4a5968778695a4b3c2d1e0f9e8d7c6b5a493827";

// Supplies settings and clients on top of the explorer fixture, which owns the server and its log.
class GroestlClient : public ktest::ExplorerTest {
protected:
    // The kind selects which of the fixture's endpoints the address leads to: "good" for ordinary
    // replies, "selfsigned" for one whose certificate is refused. The second text is the name that
    // the operations report as their source.
    static WebServiceSettingsMap Settings(const std::string& kind = "good")
    {
        return { { WT_groestlCoin, { Base("/api", kind), "Groestl explorer", "", "" } } };
    }
    // Builds a new client for each call. The last argument, a second settings map, is left empty,
    // so the first map alone decides which coins are served.
    static std::unique_ptr<WebServiceGroestl> Client(const WebServiceSettingsMap& settings = Settings())
    {
        return std::make_unique<WebServiceGroestl>(
            nullptr, nullptr, nullptr, nullptr, settings, WebServiceSettingsMap());
    }
};

TEST_F(GroestlClient, BalancesAddTheUnconfirmedAmount)
{
    AnswerFile(
        "GET", "/api/v2/address/" + kLegacy + "?details=basic", "blockbook/address-basic.json", 200, "bom");
    // A 404 is left out even when its body holds a balance.
    AnswerFile("GET", "/api/v2/address/" + kSegwit + "?details=basic", "blockbook/address-basic.json", 404);
    // Three replies that must not yield a balance: an amount given as a number instead of text, a
    // sum below zero (5 and -6 make -1), and a text with something after its digits.
    Answer("GET", "/api/v2/address/Fnumbers?details=basic", R"({"balance":5000,"unconfirmedBalance":"0"})");
    Answer("GET", "/api/v2/address/Foverdrawn?details=basic", R"({"balance":"5","unconfirmedBalance":"-6"})");
    Answer("GET", "/api/v2/address/Fgarbage?details=basic", R"({"balance":"5x","unconfirmedBalance":"0"})");
    auto client = Client();
    // The operation hands its result to the reply function, so the outcome is collected by a
    // helper that waits for it. The last address has no reply set at all.
    ktest::BalanceOutcome outcome = ktest::WaitForBalance([&](auto reply) {
        return client->Balance(WT_groestlCoin,
            { kLegacy, kSegwit, "Fnumbers", "Foverdrawn", "Fgarbage", "Funrouted" }, "", reply);
    });
    // Addresses that fail do not fail the call: five of the six are left out, yet the status is
    // success and the reply function runs once.
    EXPECT_EQ(outcome.status, EC_NO_ERROR);
    ASSERT_TRUE(outcome.replied);
    EXPECT_EQ(outcome.replies, 1);
    ASSERT_EQ(outcome.balances.size(), 1u);
    // The balance includes the unconfirmed amount and the available sum does not, so a negative
    // unconfirmed amount makes the available sum the larger one.
    EXPECT_EQ(outcome.balances[kLegacy].simple.balance, 4000u);
    EXPECT_EQ(outcome.balances[kLegacy].simple.available, 5000u);
    for (const ktest::LoggedRequest& request : Requests())
        EXPECT_EQ(request.contentType, "application/json");
}

TEST_F(GroestlClient, UnspentOutputsPerAddressWithTheirTypes)
{
    AnswerFile("GET", "/api/v2/utxo/" + kLegacy + "?confirmed=true", "blockbook/utxo.json");
    AnswerFile("GET", "/api/v2/utxo/" + kSegwit + "?confirmed=true", "blockbook/utxo.json", 200, "bom");
    AnswerFile("GET", "/api/v2/utxo/" + kLegacy, "blockbook/utxo.json");
    auto client = Client();
    std::vector<unspentOutputS> outputs;
    char source[128];
    // The two addresses come in one element, joined by a comma. They are split and asked for one
    // by one, and the outputs follow in that order.
    ASSERT_EQ(
        client->UnspentTransactions(WT_groestlCoin, { kLegacy + "," + kSegwit }, &outputs, false, source),
        EC_NO_ERROR);
    EXPECT_STREQ(source, "Groestl explorer");
    ASSERT_EQ(outputs.size(), 4u); // outputs of value 0 are kept
    EXPECT_EQ(outputs[0].txHash, "3f0c2a5c8f1e4b7d9a6c5e3f2d1b0a9c8e7f6d5c4b3a29180706f5e4d3c2b1a0");
    EXPECT_EQ(outputs[0].index, 1u);
    EXPECT_EQ(outputs[0].amount, uint256_t(7000));
    // Both addresses are answered with the same recording, so address and type must come from the
    // address asked for and not from the reply.
    EXPECT_EQ(outputs[0].address, kLegacy);
    EXPECT_EQ(outputs[0].addressType, 2);
    EXPECT_EQ(outputs[1].amount, uint256_t());
    EXPECT_EQ(outputs[2].address, kSegwit);
    EXPECT_EQ(outputs[2].addressType, 4);
    // With unconfirmed outputs asked for, the request has no "?confirmed=true".
    outputs.clear();
    ASSERT_EQ(client->UnspentTransactions(WT_groestlCoin, { kLegacy }, &outputs, true, nullptr), EC_NO_ERROR);
    EXPECT_EQ(Targets().back(), "/api/v2/utxo/" + kLegacy);

    // One bad reply for the first address, the status it must give, and how many outputs remain in
    // the list after the failure.
    struct Case {
        std::string body;
        uint16_t expected;
        std::size_t kept;
    };
    // A damaged element ends the reading but keeps the outputs before it, hence 1 for the
    // recording. An amount must be a text of plain digits: the number 100 and the text "1e3" are
    // both refused. A reply that is no list, or no JSON, gives EC_WRONG_CHECKSUM instead.
    const Case cases[] = {
        { ktest::RecordedReply("blockbook/utxo-bad-vout.json"), EC_WRONG_DATA, 1 },
        { R"([{"txid":"t","vout":0,"value":100}])", EC_WRONG_DATA, 0 },
        { R"([{"txid":"t","vout":0,"value":"1e3"}])", EC_WRONG_DATA, 0 },
        { R"({"error":"bad address"})", EC_WRONG_CHECKSUM, 0 },
        { "no route", EC_WRONG_CHECKSUM, 0 },
    };
    for (const Case& c : cases) {
        // Each of the bodies is sent with HTTP status 500, and still the body decides between the
        // two errors.
        Answer("GET", "/api/v2/utxo/Fbad?confirmed=true", c.body, 500);
        outputs.clear();
        // The second address has a good reply waiting with two outputs. As none of them is
        // counted, the first failure ends the whole call.
        EXPECT_EQ(client->UnspentTransactions(WT_groestlCoin, { "Fbad", kLegacy }, &outputs, false, nullptr),
            c.expected)
            << c.body;
        EXPECT_EQ(outputs.size(), c.kept);
    }
    EXPECT_EQ(client->UnspentTransactions(WT_groestlCoin, { kLegacy }, nullptr, false, nullptr),
        EC_WRONG_PARAMETER_VALUE);
    // An empty list of addresses is no error; there is simply nothing to ask for.
    EXPECT_EQ(client->UnspentTransactions(WT_groestlCoin, {}, &outputs, false, nullptr), EC_NO_ERROR);
    // No rules for another type: the registry never routes one here.
    EXPECT_EQ(
        client->UnspentTransactions(WT_bitCoin, { kLegacy }, &outputs, false, nullptr), EC_BAD_CURRENCY);
}

TEST_F(GroestlClient, HistoryAsksEveryPageOnce)
{
    const std::string first = "/api/v2/address/" + kLegacy + "?details=txs&pageSize=1000&page=";
    const std::string second = "/api/v2/address/" + kSegwit + "?details=txs&pageSize=1000&page=";
    // The star stands for any page number. The exact target for page 2 set next takes precedence
    // over it.
    AnswerFile("GET", first + "*", "blockbook/txs-page.json");
    AnswerFile("GET", first + "2", "blockbook/txs-page.json", 200, "bom");
    AnswerFile("GET", second + "*", "blockbook/txs-empty.json");
    auto client = Client();
    std::vector<transactionDataS> records;
    std::string source;
    ASSERT_EQ(client->Transactions(WT_groestlCoin, { kLegacy + "," + kSegwit }, &records, nullptr, &source),
        EC_NO_ERROR);
    EXPECT_EQ(source, "Groestl explorer");
    // The log proves the order: all pages of the first address, then the second address, with no
    // page asked for twice.
    EXPECT_EQ(Targets(), (std::vector<std::string>{ first + "1", first + "2", first + "3", second + "1" }));
    ASSERT_EQ(records.size(), 3u); // the element without a block time is skipped on each page
    const transactionDataS& tx = records[0];
    EXPECT_EQ(tx.hash, kTxid);
    EXPECT_EQ(tx.time, 1550129791u);
    // The explorer gives the fee as one total, so it is stored as 300 units at a price of 1, and
    // units times price is still the fee.
    EXPECT_EQ(tx.feeUnits, 300u);
    EXPECT_EQ(tx.feeUnitPrice, 1u);
    EXPECT_EQ(tx.confirmations, 12u);
    EXPECT_EQ(tx.nonce, 0u);
    ASSERT_EQ(tx.inputs.size(), 1u);
    EXPECT_EQ(tx.inputs[0].addressType, 2);
    ASSERT_EQ(tx.outputs.size(), 1u);
    EXPECT_EQ(tx.outputs[0].address, kSegwit);
    EXPECT_EQ(tx.outputs[0].addressType, 4);
    EXPECT_EQ(tx.outputs[0].amount, uint256_t(5500));
}

TEST_F(GroestlClient, HistoryStopsAtThePageLimit)
{
    // The reply claims a thousand million pages, and the star serves the same page for each
    // number.
    Answer("GET", "/api/v2/address/" + kLegacy + "?*",
        R"({"totalPages":1000000000,"transactions":[{"txid":"t","blocktime":1,"fees":"1","confirmations":1,"vin":[],"vout":[]}]})");
    auto client = Client();
    std::vector<transactionDataS> records;
    ASSERT_EQ(client->Transactions(WT_groestlCoin, { kLegacy }, &records, nullptr, nullptr), EC_NO_ERROR);
    // The client gives up after 100 pages and still reports success with what it has. The 100
    // records all have the id "t", so equal transactions are not joined here.
    EXPECT_EQ(Targets().size(), 100u);
    EXPECT_EQ(records.size(), 100u);
    EXPECT_EQ(records[0].time, 1u);
}

TEST_F(GroestlClient, HistoryFailures)
{
    auto client = Client();
    std::vector<transactionDataS> records;
    using Case = ktest::ReplyCase;
    // A reply that is no JSON object is a wrong checksum. An object without a numeric "totalPages"
    // or a "transactions" list means no record was found. The explorer's own 404 for an unknown
    // address is a success without records.
    const Case cases[] = {
        { "", 500, "badjson", EC_WRONG_CHECKSUM },
        { "[]", 200, "", EC_WRONG_CHECKSUM },
        { R"({"transactions":[]})", 200, "", EC_RECORD_NOT_FOUND },
        { R"({"totalPages":"1","transactions":[]})", 200, "", EC_RECORD_NOT_FOUND },
        { R"({"totalPages":1,"transactions":{}})", 200, "", EC_RECORD_NOT_FOUND },
        { R"({"error":"address not found"})", 404, "", EC_NO_ERROR },
    };
    for (const Case& c : cases) {
        // Replaces the reply of the case before, since the target pattern stays the same.
        Answer("GET", "/api/v2/address/" + kLegacy + "?*", c.body, c.status, c.fault);
        EXPECT_EQ(client->Transactions(WT_groestlCoin, { kLegacy }, &records, nullptr, nullptr), c.expected)
            << c.body;
    }
    // Checked once after the loop: none of the cases, not even the one that succeeds, may have
    // added a record.
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(
        Client(Settings("selfsigned"))->Transactions(WT_groestlCoin, { kLegacy }, &records, nullptr, nullptr),
        EC_SECURED_TRANSMISSION_NOT_SUPPORTED);
    // Without settings for the coin there is no address to ask, so the type is refused.
    EXPECT_EQ(Client(WebServiceSettingsMap())
                  ->Transactions(WT_groestlCoin, { kLegacy }, &records, nullptr, nullptr),
        EC_BAD_CURRENCY);
}

TEST_F(GroestlClient, DetailsAndStatus)
{
    AnswerFile("GET", "/api/v2/tx/" + kTxid, "blockbook/tx.json", 200, "bom");
    AnswerFile("GET", "/api/v2/tx/mempool", "blockbook/tx-mempool.json");
    AnswerFile("GET", "/api/v2/tx/unknown", "blockbook/tx-not-found.json", 400);
    Answer("GET", "/api/v2/tx/broken", R"({"txid":"broken","vin":[],"vout":[]})");
    auto client = Client();
    transactionDataS record;
    // Set beforehand to show that the operation fills in the fields it knows and does not replace
    // the whole record; both values must survive.
    record.nonce = 77;
    record.extraText = "kept";
    char source[128];
    ASSERT_EQ(client->TransactionDetails(WT_groestlCoin, kTxid, &record, source), EC_NO_ERROR);
    EXPECT_STREQ(source, "Groestl explorer");
    EXPECT_EQ(record.hash, kTxid);
    EXPECT_EQ(record.feeUnits, 300u);
    EXPECT_EQ(record.nonce, 77u);
    EXPECT_EQ(record.extraText, "kept");
    // The coinbase input, the output of amount 0 and the output without an address are left out.
    ASSERT_EQ(record.inputs.size(), 1u);
    EXPECT_EQ(record.inputs[0].amount, uint256_t(7000));
    ASSERT_EQ(record.outputs.size(), 1u);
    EXPECT_EQ(record.outputs[0].amount, uint256_t(5500));

    transactionDataS other;
    EXPECT_EQ(client->TransactionDetails(WT_groestlCoin, "unknown", &other, nullptr), EC_RECORD_NOT_FOUND);
    EXPECT_EQ(client->TransactionDetails(WT_groestlCoin, "broken", &other, nullptr), EC_WRONG_CHECKSUM);
    // Neither failure above may leave a half-filled record behind.
    EXPECT_TRUE(other.hash.empty());
    EXPECT_EQ(client->TransactionDetails(WT_groestlCoin, kTxid, nullptr, nullptr), EC_WRONG_PARAMETER_VALUE);

    uint8_t statuses[4];
    // Four ids are passed with a capacity of three. The 9 in the last byte reveals a write past
    // the end.
    std::memset(statuses, 9, sizeof statuses);
    ASSERT_EQ(client->TransactionStatus(WT_groestlCoin, { kTxid, "mempool", "unknown", kTxid }, statuses, 3),
        EC_NO_ERROR);
    // 1 stands for a transaction in a block, 2 for one still waiting and 0 for one the explorer
    // does not know.
    EXPECT_EQ(statuses[0], 1);
    EXPECT_EQ(statuses[1], 2);
    EXPECT_EQ(statuses[2], 0);
    EXPECT_EQ(statuses[3], 9); // beyond the capacity
    // Ids stay one path segment.
    client->TransactionDetails(WT_groestlCoin, "../send", &other, nullptr);
    EXPECT_EQ(Targets().back(), "/api/v2/tx/..%2Fsend");
    // Two dots contain no slash to encode, so the dots themselves are encoded; left plain they
    // would mean the parent path and change the target. No reply is set for it, as just the logged
    // target counts.
    client->TransactionDetails(WT_groestlCoin, "..", &other, nullptr);
    EXPECT_EQ(Targets().back(), "/api/v2/tx/%2E%2E");
}

TEST_F(GroestlClient, SendPostsAFormAndReturnsTheTxid)
{
    AnswerFile("POST", "/api/tx/send", "blockbook/send.json");
    auto client = Client();
    // The buffer works both ways: it brings the signed bytes and takes the id back as text, so its
    // length is also the room for the answer.
    std::vector<uint8_t> buffer(100, 0);
    buffer[0] = 0x02;
    buffer[1] = 0xCD;
    ASSERT_EQ(client->SendTransaction(WT_groestlCoin, buffer.data(), 100, false), EC_NO_ERROR);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer.data())), kTxid);
    const std::vector<ktest::LoggedRequest> requests = Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].contentType, "application/x-www-form-urlencoded");
    // One hundred bytes become 200 upper-case hex digits, "02CD" and 196 zeros.
    EXPECT_EQ(requests[0].body, "rawtx=02CD" + std::string(196, '0'));

    // Ten bytes of room: six characters of the id, three for the ellipsis and one for the NUL.
    std::vector<uint8_t> small(10, 0x33);
    ASSERT_EQ(client->SendTransaction(WT_groestlCoin, small.data(), 10, false), EC_NO_ERROR);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(small.data())), kTxid.substr(0, 6) + "…");

    AnswerFile("POST", "/api/tx/send", "blockbook/send-error.json", 400);
    // The successful call put text into the buffer, so it is filled with bytes again before the
    // next attempt.
    std::memset(small.data(), 0x33, small.size());
    EXPECT_EQ(client->SendTransaction(WT_groestlCoin, small.data(), 10, false), EC_WRONG_DATA);
    Answer("POST", "/api/tx/send", "", 500, "badjson");
    EXPECT_EQ(client->SendTransaction(WT_groestlCoin, small.data(), 10, false), EC_WRONG_CHECKSUM);

    // The service cannot only decode.
    server->Clear();
    ASSERT_EQ(client->SendTransaction(WT_groestlCoin, small.data(), 10, true), EC_SERVICE_NOT_AVAILABLE);
    // The buffer names the service that refused, cut to the ten bytes like the id above.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(small.data())), "Groest…");
    EXPECT_TRUE(Targets().empty());
    EXPECT_EQ(client->SendTransaction(WT_groestlCoin, small.data(), 0, false), EC_BAD_CURRENCY);
}

} // namespace
