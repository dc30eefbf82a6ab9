/*
 * Runs the XRP Ledger client against a local node that picks its scripted reply by a piece of text
 * found in the request body. A test registers replies first, calls the client, then compares the
 * status, the parsed records and the bodies the node received. Balance hands its result to a reply
 * function; the other operations block and return their status. The fixture's client points at the
 * working node, and extra clients with an empty, unsupported or expired-certificate URL cover the
 * failures. Which check comes first when several arguments are bad differs between operations, and
 * the tests pin that order.
 */
#include "web/WebServiceRipple.h"

#include "web/NodeRpcFixture.h"
#include "web/RippleRpc.h"

#include <tamberlib/StatusWords.h>
#include <tamberlib/WebServiceTypes.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using tamber::WebServiceRipple;
using tamber::WebServiceSettingsMap;

// Accounts and hashes double as match keys: each appears in the request body, so a reply can be
// tied to one account or transaction.
const std::string ME = "rPT1Sjq2YGrBMTttX4GZHjKu9dyfzbpAYe";
const std::string OTHER = "rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh";
const std::string NEWBIE = "rJ7ZQ8jiBH8PWPN4MqzrMZGeX5jMjD6vbC";
const std::string HASH_A1 = "A1000000000000000000000000000000000000000000000000000000000000A1";
const std::string HASH_A5 = "A5000000000000000000000000000000000000000000000000000000000000A5";
const std::string HASH_C0 = "C0000000000000000000000000000000000000000000000000000000000000C0";

using BalanceMap = std::unordered_map<std::string, balanceReply>;

class RippleClient : public ktest::NodeClientTest<WebServiceRipple> {
protected:
    void SetUp() override
    {
        // The base class goes first because it provides the node whose URL the client needs.
        NodeClientTest::SetUp();
        client = Make(node->Url());
    }

    // Lets a test build a client with another URL while `client` stays as it is. The last text is
    // what history calls report as their source.
    static std::unique_ptr<WebServiceRipple> Make(const std::string& url)
    {
        return NodeClientTest::Make(WT_ripple, url, "XRPL test node");
    }

    // Registers a reply file for requests whose body contains `contains`. Register it before the
    // call that needs it.
    void Reply(
        const std::string& contains, const std::string& file, int status = 200, const std::string& fault = "")
    {
        node->ReplyFile(contains, "ripple", file, status, fault);
    }

    // The result keeps two codes apart: `returned` is what Balance itself gave back, `status` is
    // what the reply function received.
    static ktest::AsyncResult<BalanceMap> Balances(
        WebServiceRipple& c, const std::vector<std::string>& addresses)
    {
        return ktest::RunAsync<BalanceMap>(
            [&](auto reply) { return c.Balance(WT_ripple, addresses, "", reply); });
    }

    std::unique_ptr<WebServiceRipple> client;
};

TEST_F(RippleClient, Identity)
{
    EXPECT_EQ(client->Name(), "Ripple");
    EXPECT_EQ(client->ProviderId(), uint32_t(WS_rippleApi));
}

TEST_F(RippleClient, BalancesWithOneFailedReply)
{
    Reply("\"account\":\"" + ME + "\"", "account_info.json");
    node->Reply("\"account\":\"" + OTHER + "\"", R"({"result":{"account_data":{"Balance":"77"}}})");
    // A body that would read, but behind an error status.
    Reply("\"account\":\"" + NEWBIE + "\"", "account_info.json", 500);
    auto result = Balances(*client, { ME, OTHER, NEWBIE });
    EXPECT_EQ(result.returned, EC_NO_ERROR);
    EXPECT_EQ(result.calls, 1);
    EXPECT_EQ(result.status, EC_NO_ERROR);
    // The failed account has no entry and the overall status stays EC_NO_ERROR, so a caller learns
    // of the failure only from the missing key. The size is checked first because looking up a
    // missing key with [] would add it.
    ASSERT_EQ(result.map.size(), 2u);
    EXPECT_EQ(result.map[ME].simple.balance, 123456789u);
    EXPECT_EQ(result.map[ME].simple.available, 123456789u);
    EXPECT_EQ(result.map[OTHER].simple.balance, 77u);

    std::vector<std::string> bodies = node->Bodies();
    ASSERT_EQ(bodies.size(), 3u);
    // Searched for and not indexed, as the order in which the three requests arrive is not part of
    // the test.
    EXPECT_NE(std::find(bodies.begin(), bodies.end(),
                  R"({"method":"account_info","params":[{"account":")" + ME
                      + R"(","ledger_index":"current","queue":false}]})"),
        bodies.end());
    for (const std::string& line : node->MethodsAndContentTypes())
        EXPECT_EQ(line, "POST application/json");
}

TEST_F(RippleClient, BalanceCompletesInEveryCase)
{
    // No addresses: the reply comes at once, with nothing in it.
    auto empty = Balances(*client, {});
    EXPECT_EQ(empty.returned, EC_NO_ERROR);
    EXPECT_EQ(empty.calls, 1);
    EXPECT_TRUE(empty.map.empty());
    EXPECT_TRUE(node->Bodies().empty());

    // Requests the HTTPS client refuses count as done on the calling thread.
    auto refused = Make("ftp://localhost/rpc");
    auto none = Balances(*refused, { ME, OTHER });
    EXPECT_EQ(none.returned, EC_NO_ERROR);
    // Two refused requests still lead to one reply for the whole batch.
    EXPECT_EQ(none.calls, 1);
    EXPECT_TRUE(none.map.empty());

    // A certificate the engine rejects gives no entry.
    auto expired = Make(node->Url("expired"));
    auto rejected = Balances(*expired, { ME });
    EXPECT_EQ(rejected.calls, 1);
    EXPECT_TRUE(rejected.map.empty());

    // No endpoint: the reply function is not called.
    auto unset = Make("");
    bool called = false;
    EXPECT_EQ(unset->Balance(WT_ripple, { ME }, "", [&](uint16_t, const auto&) { called = true; }),
        EC_BAD_CURRENCY);
    EXPECT_FALSE(called);
}

TEST_F(RippleClient, History)
{
    Reply("\"account\":\"" + ME + "\"", "account_tx.json");
    Reply("\"account\":\"" + OTHER + "\"", "account_tx_other.json");
    std::vector<transactionDataS> records;
    std::string site;
    ASSERT_EQ(client->Transactions(WT_ripple, { ME, OTHER }, &records, nullptr, &site), EC_NO_ERROR);
    EXPECT_EQ(site, "XRPL test node");
    // Four records of ME come first, then one of OTHER: results follow the order of the addresses.
    ASSERT_EQ(records.size(), 5u);
    // The partial payment shows what it delivered.
    EXPECT_EQ(records[1].hash.substr(0, 2), "A2");
    EXPECT_EQ(records[1].outputs[0].amount, uint256_t(1500));
    EXPECT_EQ(records[0].outputs[0].note, "7");
    // Ledger time counts from the start of the year 2000, which is 946684800 in Unix seconds, so
    // 700000000 becomes 1646684800. Record 3 shows the offset alone, which is ledger time 0.
    EXPECT_EQ(records[0].time, 700000000u + 946684800u);
    // Failed transactions stay in the history and are marked; the unspent outputs further down
    // leave them out.
    EXPECT_EQ(records[2].status, TXS_rejected);
    EXPECT_EQ(records[3].time, 946684800u);
    EXPECT_EQ(records[4].hash.substr(0, 2), "B1");
    EXPECT_EQ(node->Bodies()[0],
        R"({"method":"account_tx","params":[{"account":")" + ME
            + R"(","binary":false,"forward":false,"limit":1000,"ledger_index_min":-1,"ledger_index_max":-1}]})");
}

TEST_F(RippleClient, HistoryStopsAtTheFirstFailure)
{
    Reply("\"account\":\"" + ME + "\"", "account_tx.json");
    // The JSON breaks off in the middle, so the second address fails to parse.
    node->Reply("\"account\":\"" + OTHER + "\"", "{\"result\": [1, 2, ");
    std::vector<transactionDataS> records;
    EXPECT_EQ(client->Transactions(WT_ripple, { ME, OTHER, NEWBIE }, &records, nullptr, nullptr),
        EC_WRONG_CHECKSUM);
    // The four records read before the failure stay in the vector, and two requests show that
    // NEWBIE was not asked for. A caller that sees an error may therefore hold partial data.
    EXPECT_EQ(records.size(), 4u);
    EXPECT_EQ(node->Bodies().size(), 2u);

    Reply("\"account\":\"" + NEWBIE + "\"", "account_tx_notfound.json");
    records.clear();
    EXPECT_EQ(client->Transactions(WT_ripple, { NEWBIE }, &records, nullptr, nullptr), EC_RECORD_NOT_FOUND);

    auto expired = Make(node->Url("expired"));
    EXPECT_EQ(expired->Transactions(WT_ripple, { ME }, &records, nullptr, nullptr),
        EC_SECURED_TRANSMISSION_NOT_SUPPORTED);
}

TEST_F(RippleClient, HistoryArguments)
{
    std::vector<transactionDataS> records;
    std::string site;
    // An empty address list is a success without a request here, whereas TransactionStatus refuses
    // an empty hash list.
    EXPECT_EQ(client->Transactions(WT_ripple, {}, &records, nullptr, &site), EC_NO_ERROR);
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(client->Transactions(WT_ripple, { ME }, nullptr, nullptr, &site), EC_WRONG_PARAMETER_VALUE);
    auto unset = Make("");
    site = "x";
    // The null vector is reported ahead of the missing endpoint, and the site text is reset even
    // on this path: the "x" does not survive.
    EXPECT_EQ(unset->Transactions(WT_ripple, { ME }, nullptr, nullptr, &site), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(site, "");
    EXPECT_EQ(unset->Transactions(WT_ripple, { ME }, &records, nullptr, nullptr), EC_BAD_CURRENCY);
    EXPECT_TRUE(node->Bodies().empty());
}

TEST_F(RippleClient, UnspentOutputsAreSuccessfulReceipts)
{
    Reply("\"account\":\"" + ME + "\"", "account_tx.json");
    std::vector<unspentOutputS> unspent;
    char source[128];
    // Filling the buffer with 'x' leaves no NUL in it, so the string comparison holds only if the
    // client writes the terminator.
    std::memset(source, 'x', sizeof source);
    ASSERT_EQ(client->UnspentTransactions(WT_ripple, { ME }, &unspent, false, source), EC_NO_ERROR);
    EXPECT_STREQ(source, "XRPL test node");
    // Received: A1 in full, A2 partly; A5 failed, A6 was sent.
    ASSERT_EQ(unspent.size(), 2u);
    EXPECT_EQ(unspent[0].txHash, HASH_A1);
    EXPECT_EQ(unspent[0].amount, uint256_t(25000000));
    EXPECT_EQ(unspent[0].index, 0u);
    EXPECT_EQ(unspent[1].amount, uint256_t(1500));

    EXPECT_EQ(
        client->UnspentTransactions(WT_ripple, { ME }, nullptr, false, nullptr), EC_WRONG_PARAMETER_VALUE);
}

TEST_F(RippleClient, UnspentOutputsOfASender)
{
    // One successful payment of 5 from OTHER to ME. Asked for as OTHER it is an outgoing payment,
    // so it yields no output and the call still succeeds.
    node->Reply("\"account_tx\"",
        R"({"result":{"account":"rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh","transactions":[)"
        R"({"meta":{"TransactionResult":"tesSUCCESS"},"tx":{"Account":"rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh","Amount":"5",)"
        R"("Destination":"rPT1Sjq2YGrBMTttX4GZHjKu9dyfzbpAYe","Fee":"12","TransactionType":"Payment","date":1,"hash":"H"}}]}})");
    std::vector<unspentOutputS> unspent;
    EXPECT_EQ(client->UnspentTransactions(WT_ripple, { OTHER }, &unspent, false, nullptr), EC_NO_ERROR);
    EXPECT_TRUE(unspent.empty());
}

TEST_F(RippleClient, TransactionDetails)
{
    Reply(HASH_A1, "tx.json");
    Reply(HASH_C0, "tx_notfound.json");
    Reply("A3000000", "tx_offer.json");
    transactionDataS record = tamber::ripple::NewRecord();
    ASSERT_EQ(client->TransactionDetails(WT_ripple, HASH_A1, &record, nullptr), EC_NO_ERROR);
    EXPECT_EQ(record.hash, HASH_A1);
    // The sender becomes the input and the receiver the output of the common record.
    EXPECT_EQ(record.inputs[0].address, OTHER);
    EXPECT_EQ(record.outputs[0].address, ME);
    EXPECT_EQ(record.outputs[0].amount, uint256_t(25000000));
    EXPECT_EQ(record.feeUnits, 12u);
    EXPECT_EQ(node->Bodies()[0],
        R"({"method":"tx","params":[{"transaction":")" + HASH_A1 + R"(","binary":false}]})");

    transactionDataS other;
    EXPECT_EQ(client->TransactionDetails(WT_ripple, HASH_C0, &other, nullptr), EC_RECORD_NOT_FOUND);
    // The node does answer for this hash, but the reply cannot be turned into a record; that is
    // told apart from a hash it does not know.
    EXPECT_EQ(client->TransactionDetails(WT_ripple,
                  "A3000000000000000000000000000000000000000000000000000000000000A3", &other, nullptr),
        EC_WRONG_DATA);
    EXPECT_EQ(client->TransactionDetails(WT_ripple, "", &other, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(client->TransactionDetails(WT_ripple, HASH_A1, nullptr, nullptr), EC_WRONG_PARAMETER_VALUE);
    // With hash and record bad as well, the missing endpoint wins. Transactions checks in the
    // opposite order.
    EXPECT_EQ(Make("")->TransactionDetails(WT_ripple, "", nullptr, nullptr), EC_BAD_CURRENCY);
}

TEST_F(RippleClient, TransactionStatus)
{
    Reply(HASH_A1, "tx.json");
    Reply(HASH_C0, "tx_notfound.json");
    Reply(HASH_A5, "tx_failed.json");
    uint8_t statuses[5];
    // The call is given a count of 4 for 5 slots, and the filler in the last one shows a write
    // past the count.
    std::memset(statuses, 0xEE, sizeof statuses);
    // The repeated hash answers into its first position only.
    ASSERT_EQ(client->TransactionStatus(WT_ripple, { HASH_A1, HASH_C0, HASH_A5, HASH_A1 }, statuses, 4),
        EC_NO_ERROR);
    EXPECT_EQ(statuses[0], TXS_inBlockchain);
    EXPECT_EQ(statuses[1], TXS_nonExistant);
    EXPECT_EQ(statuses[2], TXS_rejected);
    // The repeated hash is in the blockchain, yet its second position keeps the default. Callers
    // that pass duplicates must read the first position.
    EXPECT_EQ(statuses[3], TXS_nonExistant);
    EXPECT_EQ(statuses[4], 0xEE);

    // Also forgets the recorded bodies, so the count of 3 below belongs to the next call alone.
    node->Clear();
    Reply(HASH_A1, "tx.json");
    Reply(HASH_A5, "tx_failed.json");
    std::memset(statuses, 0xEE, sizeof statuses);
    // Three hashes with room for one answer: A5 fills slot 0, and slot 1 keeps its filler. The
    // repeated hash is requested again as well.
    ASSERT_EQ(client->TransactionStatus(WT_ripple, { HASH_A5, HASH_A1, HASH_A5 }, statuses, 1), EC_NO_ERROR);
    EXPECT_EQ(statuses[0], TXS_rejected);
    EXPECT_EQ(statuses[1], 0xEE);
    EXPECT_EQ(node->Bodies().size(), 3u); // positions past count are still asked for

    EXPECT_EQ(client->TransactionStatus(WT_ripple, {}, statuses, 1), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(client->TransactionStatus(WT_ripple, { HASH_A1 }, nullptr, 1), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(Make("")->TransactionStatus(WT_ripple, { HASH_A1 }, statuses, 1), EC_BAD_CURRENCY);
}

TEST_F(RippleClient, TransactionStatusStopsAtTheFirstFailure)
{
    Reply(HASH_A1, "tx.json");
    node->Reply(HASH_A5, "", 200, "close");
    // The 9s show that slots are preset: after the failure at position 1, positions 1 and 2 read
    // TXS_nonExistant though neither was answered. That value means something only when the call
    // returns EC_NO_ERROR.
    uint8_t statuses[3] = { 9, 9, 9 };
    EXPECT_EQ(
        client->TransactionStatus(WT_ripple, { HASH_A1, HASH_A5, HASH_A1 }, statuses, 3), EC_WRONG_CHECKSUM);
    EXPECT_EQ(statuses[0], TXS_inBlockchain);
    EXPECT_EQ(statuses[1], TXS_nonExistant);
    EXPECT_EQ(statuses[2], TXS_nonExistant);
}

TEST_F(RippleClient, Submit)
{
    struct Case {
        const char* file;
        uint16_t status;
        std::string text;
    };
    const std::vector<Case> cases = {
        { "submit_success.json", EC_NO_ERROR,
            "D1E5D1C1B1A191817161514131211101F1E1D1C1B1A191817161514131211101" },
        { "submit_past_seq.json", EC_WRONG_DATA, "This sequence number has already passed." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        node->Clear();
        Reply("\"submit\"", c.file);
        // The buffer is both input and output: its bytes are sent as hex, then replaced by the
        // transaction hash or the error text. 120 bytes become 240 digits, and the 64-digit hash
        // fits with its NUL.
        std::vector<uint8_t> buffer(120, 0xAB);
        buffer[0] = 0x12;
        EXPECT_EQ(
            client->SendTransaction(WT_ripple, buffer.data(), uint32_t(buffer.size()), false), c.status);
        // Reading as a C string relies on the NUL the client writes, because the rest of the
        // buffer is still 0xAB.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.data())), c.text);
        ASSERT_EQ(node->Bodies().size(), 1u);
        std::string hex = "12";
        for (int i = 1; i < 120; ++i)
            hex += "AB";
        EXPECT_EQ(node->Bodies()[0], R"({"method":"submit","params":[{"tx_blob":")" + hex + R"("}]})");
    }
}

TEST_F(RippleClient, SubmitEdges)
{
    // A small buffer takes what fits with the mark of the cut, and a NUL.
    Reply("\"submit\"", "submit_past_seq.json");
    uint8_t small[10] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 };
    EXPECT_EQ(client->SendTransaction(WT_ripple, small, sizeof small, false), EC_WRONG_DATA);
    // Six letters, three bytes for the ellipsis in UTF-8 and the NUL make exactly 10.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(small)), "This s…");

    // A reply without the engine texts leaves the buffer as it was.
    node->Clear();
    Reply("\"submit\"", "ledger_current.json");
    uint8_t blob[4] = { 1, 2, 3, 4 };
    EXPECT_EQ(client->SendTransaction(WT_ripple, blob, sizeof blob, false), EC_RECORD_NOT_FOUND);
    EXPECT_EQ(blob[0], 1);

    // A test-only send is refused before anything is sent, even without an endpoint.
    node->Clear();
    uint8_t buffer[64] = { 1 };
    EXPECT_EQ(client->SendTransaction(WT_ripple, buffer, sizeof buffer, true), EC_SERVICE_NOT_AVAILABLE);
    EXPECT_STREQ(reinterpret_cast<const char*>(buffer), "Ripple daemon doesn't support testing.");
    // The test flag is looked at before pointer, size and endpoint, so even a null buffer gives
    // the same code; there is then nowhere to put the text.
    EXPECT_EQ(Make("")->SendTransaction(WT_ripple, nullptr, 0, true), EC_SERVICE_NOT_AVAILABLE);
    EXPECT_TRUE(node->Bodies().empty());

    EXPECT_EQ(Make("")->SendTransaction(WT_ripple, buffer, sizeof buffer, false), EC_BAD_CURRENCY);
    EXPECT_EQ(client->SendTransaction(WT_ripple, nullptr, 5, false), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(client->SendTransaction(WT_ripple, buffer, 0, false), EC_WRONG_PARAMETER_VALUE);
}

TEST_F(RippleClient, SequenceAndAccountChecks)
{
    Reply("\"account\":\"" + ME + "\"", "account_info.json");
    Reply("\"account\":\"" + NEWBIE + "\"", "account_info_notfound.json");
    // This reply has both a sequence and an error. The error wins for the sequence query, which
    // reports EC_RECORD_NOT_FOUND despite the 42.
    node->Reply("\"account\":\"" + OTHER + "\"",
        R"({"result":{"account_data":{"Sequence":"42"},"error":"noNetwork"}})");
    uint64_t sequence = 0;
    ASSERT_EQ(client->OutboundTransactionsCount(WT_ripple, ME, &sequence), EC_NO_ERROR);
    EXPECT_EQ(sequence, 42u);
    // Compared character by character, including the space after "strict": this request differs
    // from the one Balance sends for the same method.
    EXPECT_EQ(node->Bodies()[0],
        R"({"method":"account_info","params":[{"account":")" + ME
            + R"(","strict": true,"ledger_index":"current","queue":false}]})");
    EXPECT_EQ(client->OutboundTransactionsCount(WT_ripple, OTHER, &sequence), EC_RECORD_NOT_FOUND);
    EXPECT_EQ(client->OutboundTransactionsCount(WT_ripple, ME, nullptr), EC_WRONG_PARAMETER_VALUE);

    // The expected answers alternate between true, false and true, starting from false, so a call
    // that left `exists` untouched would be noticed.
    bool exists = false;
    EXPECT_EQ(client->AddressExists(WT_ripple, ME, &exists), EC_NO_ERROR);
    EXPECT_TRUE(exists);
    // An unknown account is an answer and not a failure: the status stays EC_NO_ERROR and only the
    // flag tells.
    EXPECT_EQ(client->AddressExists(WT_ripple, NEWBIE, &exists), EC_NO_ERROR);
    EXPECT_FALSE(exists);
    EXPECT_EQ(client->AddressExists(WT_ripple, OTHER, &exists), EC_NO_ERROR);
    EXPECT_TRUE(exists); // another error than "actNotFound"
    EXPECT_EQ(client->AddressExists(WT_ripple, ME, nullptr), EC_WRONG_PARAMETER_VALUE);
    // Both operations report the missing endpoint before the null result pointer.
    EXPECT_EQ(Make("")->AddressExists(WT_ripple, ME, nullptr), EC_BAD_CURRENCY);
    EXPECT_EQ(Make("")->OutboundTransactionsCount(WT_ripple, ME, nullptr), EC_BAD_CURRENCY);
}

TEST_F(RippleClient, ByteOrderMarkAndFaults)
{
    // A byte order mark in front of the JSON is skipped, while broken JSON ends in
    // EC_WRONG_CHECKSUM.
    Reply("\"account\":\"" + ME + "\"", "account_info.json", 200, "bom");
    Reply("\"account\":\"" + OTHER + "\"", "account_info.json", 200, "badjson");
    uint64_t sequence = 0;
    EXPECT_EQ(client->OutboundTransactionsCount(WT_ripple, ME, &sequence), EC_NO_ERROR);
    EXPECT_EQ(sequence, 42u);
    EXPECT_EQ(client->OutboundTransactionsCount(WT_ripple, OTHER, &sequence), EC_WRONG_CHECKSUM);
    // Error statuses are not looked at by the blocking operations.
    Reply("\"account\":\"" + NEWBIE + "\"", "account_info.json", 503);
    // Balance drops an account whose reply has an error status; this call reads the body behind
    // the 503 and succeeds.
    EXPECT_EQ(client->OutboundTransactionsCount(WT_ripple, NEWBIE, &sequence), EC_NO_ERROR);

    auto expired = Make(node->Url("expired"));
    EXPECT_EQ(
        expired->OutboundTransactionsCount(WT_ripple, ME, &sequence), EC_SECURED_TRANSMISSION_NOT_SUPPORTED);
    auto refused = Make("ftp://localhost/rpc");
    // A URL the HTTP client refuses looks like an unreadable reply here, whereas Balance just
    // returns no entry for it.
    EXPECT_EQ(refused->OutboundTransactionsCount(WT_ripple, ME, &sequence), EC_WRONG_CHECKSUM);
}

TEST_F(RippleClient, CheckEndpoint)
{
    Reply("ledger_current", "ledger_current.json");
    EXPECT_EQ(client->CheckEndpoint(), EC_NO_ERROR);
    EXPECT_EQ(node->Bodies()[0], R"({"method":"ledger_current","params":[{}]})");
    node->Clear();
    // Well-formed JSON of another kind is not enough: the endpoint passes only if the reply holds
    // what was asked for.
    Reply("ledger_current", "tx.json");
    EXPECT_EQ(client->CheckEndpoint(), EC_RECORD_NOT_FOUND);
    EXPECT_EQ(Make("")->CheckEndpoint(), EC_BAD_CURRENCY);
}

} // namespace
