/*
 * Runs the Solana service against a local test node and checks both sides of each exchange: what
 * the caller gets back, and the JSON-RPC bodies the node received. A test registers a reply under
 * a piece of text to look for in the request, calls the service, then compares node->Bodies() with
 * bodies built by the solana helpers, so a change in grouping or order of requests fails here too.
 * Balance and CurrencyInfo deliver through a callback, while the other calls return their result
 * directly. History takes two exchanges, signatures first and then transactions, and the client
 * remembers parsed transactions between calls. Later steps of a history test therefore depend on
 * the earlier ones.
 */
#include "web/WebServiceSolScan.h"

#include "codec/TextCodecs.h"
#include "web/NodeRpcFixture.h"
#include "web/SolanaFixtureKeys.h"
#include "web/SolanaRpc.h"

#include <tamberlib/StatusWords.h>
#include <tamberlib/WebServiceTypes.h>

#include <gtest/gtest.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace ktest::solkeys;

using tamber::WebServiceSettingsMap;
using tamber::WebServiceSolScan;
namespace solana = tamber::solana;

// Builds the body expected for the second history exchange. It is compared as a whole string, so
// the order of the signatures counts as much as the set.
std::string TxBatch(const std::vector<std::string>& signatures)
{
    std::vector<std::string> requests;
    for (const auto& s : signatures)
        requests.push_back(solana::TransactionBody(s));
    return solana::Batch(requests);
}

// Keeps order and repeats, so comparing the result also proves that a transaction shared by two
// addresses was merged and that the records come in the expected order.
std::vector<std::string> Hashes(const std::vector<transactionDataS>& records)
{
    std::vector<std::string> hashes;
    for (const auto& r : records)
        hashes.push_back(r.hash);
    return hashes;
}

// The elements of a recorded batch reply at the given positions, as one batch reply.
std::string BatchOf(const std::string& file, const std::vector<rapidjson::SizeType>& positions)
{
    // Positions count from 0 and must exist in the recorded array. For a recording of three
    // elements, { 1, 2 } gives a batch of the second and third, which is what a node would answer
    // when the first one was not asked for.
    rapidjson::Document batch;
    batch.Parse(ktest::ReadReplyFile("solana", file).c_str());
    // The opening bracket makes the length 1, so anything longer means an element is already in
    // place and a comma is due before the next.
    std::string out = "[";
    for (rapidjson::SizeType i : positions) {
        rapidjson::StringBuffer text;
        rapidjson::Writer<rapidjson::StringBuffer> writer(text);
        batch[i].Accept(writer);
        // Piece by piece: GCC 12 misreads the inlined growth of `"literal" + text` as an overflow
        // (-Wstringop-overflow).
        if (out.size() > 1)
            out += ',';
        out.append(text.GetString(), text.GetSize());
    }
    out += ']';
    return out;
}

using BalanceMap = std::unordered_map<std::string, balanceReply>;
using InfoMap = std::unordered_map<walletTypeE, currencyExtraInfoS>;

using ktest::AsyncResult;
using ktest::RunAsync;

// Each test gets a new fixture and with it a new client, so signatures remembered in one test do
// not reach another. Within a test the client is shared by all steps.
class SolanaClient : public ktest::NodeClientTest<WebServiceSolScan> {
protected:
    void SetUp() override
    {
        // The base class must run first: the node's address is needed to build the client.
        NodeClientTest::SetUp();
        client = Make(node->Url());
    }

    // Static and separate from the fixture's own client, so a test can make more clients with
    // other addresses. An empty url gives a client without an endpoint, whose calls return
    // EC_BAD_CURRENCY.
    static std::unique_ptr<WebServiceSolScan> Make(const std::string& url)
    {
        return NodeClientTest::Make(WT_solana, url, "Solana test node");
    }

    // The text in contains is looked for in the request body, and a later reply for the same text
    // takes over from the earlier one. Tests use this to turn a good answer into a bad one halfway
    // through.
    void Reply(
        const std::string& contains, const std::string& file, int status = 200, const std::string& fault = "")
    {
        node->ReplyFile(contains, "solana", file, status, fault);
    }

    // The result keeps the two ways of reporting apart: returned is what Balance itself gave back,
    // while calls, status and map come from the callback.
    AsyncResult<BalanceMap> Balances(WebServiceSolScan& c, walletTypeE type,
        const std::vector<std::string>& addresses, const std::string& contract = "")
    {
        return RunAsync<BalanceMap>([&](auto reply) { return c.Balance(type, addresses, contract, reply); });
    }

    std::unique_ptr<WebServiceSolScan> client;
};

TEST_F(SolanaClient, Identity)
{
    EXPECT_EQ(client->Name(), "SolScan");
    EXPECT_EQ(client->ProviderId(), uint32_t(WS_SolScan));
    // Looking up a single transaction is refused as unsupported, so the null output pointers do
    // not matter.
    EXPECT_EQ(client->TransactionDetails(WT_solana, SIG1, nullptr, nullptr), EC_INS_NOT_SUPPORTED);
}

TEST_F(SolanaClient, Balances)
{
    // The pattern includes both brackets and the quotes, so it fits a request for this one address
    // and each address can have its own answer.
    Reply("[\"" + A + "\"]", "balance.json");
    // 1.5 is not a whole number of base units. The address still gets an entry, with balance 0,
    // unlike one whose reply is an error.
    node->Reply("[\"" + B + "\"]", R"({"jsonrpc":"2.0","result":{"context":{"slot":1},"value":1.5},"id":1})");
    Reply("[\"" + OWNER + "\"]", "error_invalid_param.json");
    AsyncResult<BalanceMap> result = Balances(*client, WT_solana, { A, B, OWNER });
    EXPECT_EQ(result.returned, EC_NO_ERROR);
    EXPECT_EQ(result.calls, 1);
    EXPECT_EQ(result.status, EC_NO_ERROR);
    // Three addresses were asked and two come back: OWNER got an error reply and is left out
    // instead of being shown with a zero balance. The call as a whole still ends with EC_NO_ERROR.
    ASSERT_EQ(result.map.size(), 2u);
    EXPECT_EQ(result.map[A].simple.balance, 5000u);
    EXPECT_EQ(result.map[A].simple.available, 0u);
    EXPECT_EQ(result.map[B].simple.balance, 0u);
    // Looks for A's request anywhere in the list, so the test does not depend on the order in
    // which the three arrive.
    auto bodies = node->Bodies();
    EXPECT_NE(std::find(bodies.begin(), bodies.end(), solana::BalanceBody(A, false)), bodies.end());

    // A token type reads the chain's endpoint; the addresses are token accounts.
    node->Clear();
    Reply("getTokenAccountBalance", "token_balance.json");
    // MINT1 is passed as the contract, but the expected body is built from the token account
    // alone.
    result = Balances(*client, WT_solanaSplCustom, { TA }, MINT1);
    ASSERT_EQ(result.map.size(), 1u);
    EXPECT_EQ(result.map[TA].simple.balance, 9864u);
    EXPECT_EQ(node->Bodies(), std::vector<std::string>{ solana::BalanceBody(TA, true) });
}

// A caller waits for the callback, so it has to run exactly once for an empty list, an unusable
// address and an HTTP error alike. The last case is the exception: there the return code is the
// whole answer.
TEST_F(SolanaClient, BalanceCompletesInEveryCase)
{
    AsyncResult<BalanceMap> empty = Balances(*client, WT_solana, {});
    EXPECT_EQ(empty.returned, EC_NO_ERROR);
    EXPECT_EQ(empty.calls, 1);
    EXPECT_TRUE(empty.map.empty());

    // The client has an address here, but one with a scheme it cannot use. Repeated and blank
    // addresses must not lead to a second callback either.
    auto refused = Make("ftp://localhost/rpc");
    AsyncResult<BalanceMap> none = Balances(*refused, WT_solana, { A, A, "" });
    EXPECT_EQ(none.calls, 1);
    EXPECT_TRUE(none.map.empty());

    // The body is a good balance reply, but the 404 outranks it and no entry is made.
    Reply("getBalance", "balance.json", 404);
    AsyncResult<BalanceMap> notFound = Balances(*client, WT_solana, { A });
    EXPECT_EQ(notFound.calls, 1);
    EXPECT_TRUE(notFound.map.empty());

    bool called = false;
    // Without an endpoint the error is returned at once and the callback does not run, so a caller
    // must check the return code before it starts waiting.
    EXPECT_EQ(Make("")->Balance(WT_solana, { A }, "", [&](uint16_t, const BalanceMap&) { called = true; }),
        EC_BAD_CURRENCY);
    EXPECT_FALSE(called);
}

TEST_F(SolanaClient, HistoryInTwoStagesWithAWarmCache)
{
    Reply("getSignaturesForAddress", "signatures_batch.json");
    Reply("getTransaction", "transactions_batch.json");
    // Starts with three unrelated records. Finding exactly two afterwards shows that the call
    // replaces the list instead of adding to it.
    std::vector<transactionDataS> records(3);
    std::string site;
    ASSERT_EQ(client->Transactions(WT_solana, { A, "", B }, &records, nullptr, &site), EC_NO_ERROR);
    EXPECT_EQ(site, "Solana test node");
    // One record for the transfer both addresses took part in; the account creation gives none.
    EXPECT_EQ(Hashes(records), (std::vector<std::string>{ SIG1, SIG2 }));
    // A transaction that failed on the chain still gives a record, marked as rejected. Dropping it
    // would hide the failure from the history.
    EXPECT_EQ(records[1].status, TXS_rejected);
    auto bodies = node->Bodies();
    ASSERT_EQ(bodies.size(), 2u);
    // Both addresses share one batch, and the blank one between them is dropped without leaving a
    // gap.
    EXPECT_EQ(bodies[0], solana::Batch({ solana::SignaturesBody(A), solana::SignaturesBody(B) }));
    // Each signature is asked for once, even though the transfer belongs to the history of both
    // addresses.
    EXPECT_EQ(bodies[1], TxBatch({ SIG1, SIG2, SIG6 }));

    // The second call fetches only what gave no record.
    node->Clear();
    Reply("getSignaturesForAddress", "signatures_batch.json");
    // SIG1 and SIG2 gave records and come from memory now. SIG6 gave none, so nothing was kept for
    // it and it is asked for again; the node's reply covers just that one.
    Reply("getTransaction", "transactions_batch_rest.json");
    records.clear();
    ASSERT_EQ(client->Transactions(WT_solana, { A, B }, &records, "", nullptr), EC_NO_ERROR);
    EXPECT_EQ(Hashes(records), (std::vector<std::string>{ SIG1, SIG2 }));
    // A record from memory must be complete, amounts included, and not just a known hash.
    EXPECT_EQ(records[0].outputs[0].amount, uint256_t(1000000));
    bodies = node->Bodies();
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[1], TxBatch({ SIG6 }));

    // Everything cached and nothing new: one exchange.
    node->Clear();
    node->Reply("getSignaturesForAddress",
        R"([{"jsonrpc":"2.0","result":[{"signature":")" + SIG2 + R"("},{"signature":")" + SIG1
            + R"("}],"id":"x"}])");
    // The node lists SIG2 before SIG1 this time and the records follow that order, so the order
    // comes from the signature list and not from the order in which they were stored.
    ASSERT_EQ(client->Transactions(WT_solana, { A }, &records, nullptr, nullptr), EC_NO_ERROR);
    EXPECT_EQ(Hashes(records), (std::vector<std::string>{ SIG2, SIG1 }));
    EXPECT_EQ(node->Bodies().size(), 1u);
}

// A null in the second exchange means the node could not give a transaction it had listed. The
// call fails, but it keeps the records read up to that point, both in the output and for the next
// call.
TEST_F(SolanaClient, StageTwoNullResult)
{
    Reply("getSignaturesForAddress", "signatures_batch.json");
    Reply("getTransaction", "transactions_batch_null.json");
    std::vector<transactionDataS> records;
    EXPECT_EQ(client->Transactions(WT_solana, { A, B }, &records, nullptr, nullptr), EC_WRONG_CHECKSUM);
    EXPECT_EQ(Hashes(records), std::vector<std::string>{ SIG1 });

    // What was read before the null result is kept for the next call.
    node->Clear();
    Reply("getSignaturesForAddress", "signatures_batch.json");
    // SIG1 is remembered from the failed call, so the node is asked for two transactions and must
    // answer with two: positions 1 and 2 of the full recording, which belong to SIG2 and SIG6.
    node->Reply("getTransaction", BatchOf("transactions_batch.json", { 1, 2 }));
    ASSERT_EQ(client->Transactions(WT_solana, { A, B }, &records, nullptr, nullptr), EC_NO_ERROR);
    EXPECT_EQ(Hashes(records), (std::vector<std::string>{ SIG1, SIG2 }));
    EXPECT_EQ(node->Bodies()[1], TxBatch({ SIG2, SIG6 }));
}

// One transaction can mean different things for different mints, so a remembered record holds only
// for the mint it was read for. If the signature alone were the key, the second call would show
// MINT1's transfer under MINT2.
TEST_F(SolanaClient, TokenHistoryIsCachedPerMint)
{
    Reply("getSignaturesForAddress", "token_signatures_batch.json");
    Reply("getTransaction", "token_transactions_batch.json");
    std::vector<transactionDataS> records;
    // The fourth argument selects the mint. For plain SOL the other tests pass null or an empty
    // string there, and both work alike.
    ASSERT_EQ(
        client->Transactions(WT_solanaSplCustom, { TA }, &records, MINT1.c_str(), nullptr), EC_NO_ERROR);
    EXPECT_EQ(Hashes(records), std::vector<std::string>{ SIG3 });
    EXPECT_EQ(records[0].outputs[0].amount, uint256_t(777));

    // The same signatures for another mint, and for SOL, are read afresh.
    node->Clear();
    Reply("getSignaturesForAddress", "token_signatures_batch.json");
    Reply("getTransaction", "token_transactions_batch.json");
    ASSERT_EQ(
        client->Transactions(WT_solanaSplCustom, { TA }, &records, MINT2.c_str(), nullptr), EC_NO_ERROR);
    EXPECT_EQ(Hashes(records), std::vector<std::string>{ SIG5 });
    // All three are requested again, although SIG3 already gave a record for MINT1.
    EXPECT_EQ(node->Bodies()[1], TxBatch({ SIG3, SIG4, SIG5 }));
    // The list still holds SIG5 from the call before, so finding it empty shows that it was reset
    // even though no record was found for SOL.
    ASSERT_EQ(client->Transactions(WT_solana, { TA }, &records, nullptr, nullptr), EC_NO_ERROR);
    EXPECT_TRUE(records.empty());

    node->Clear();
    Reply("getSignaturesForAddress", "token_signatures_batch.json");
    // Back to MINT1: its SIG3 has survived the reads for the other mint and for SOL, so the node
    // has to answer for SIG4 and SIG5 alone.
    node->Reply("getTransaction", BatchOf("token_transactions_batch.json", { 1, 2 }));
    ASSERT_EQ(
        client->Transactions(WT_solanaSplCustom, { TA }, &records, MINT1.c_str(), nullptr), EC_NO_ERROR);
    EXPECT_EQ(Hashes(records), (std::vector<std::string>{ SIG3 }));
    EXPECT_EQ(node->Bodies()[1], TxBatch({ SIG4, SIG5 }));
}

TEST_F(SolanaClient, SignatureCacheIsBounded)
{
    // Three more than the cache holds, so exactly three entries have to go.
    const std::size_t n = WebServiceSolScan::kSignatureCacheLimit + 3;
    // All the generated transactions carry the same instruction; they differ in their signature
    // alone.
    const std::vector<uint8_t> transfer = { 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0 };
    const std::string data = tamber::Base58Encode(transfer.data(), transfer.size(), 0);
    std::string list = R"([{"jsonrpc":"2.0","id":"a","result":[)";
    std::string txs = "[";
    // Both texts are built in step, so the transaction at position i belongs to the signature at
    // position i. The signature serves as the reply's id and again inside the transaction.
    for (std::size_t i = 0; i < n; ++i) {
        // In one allocation each: GCC 12 misreads the inlined growth of `"literal" + text` as an
        // overflow (-Wstringop-overflow).
        const std::string sig = tamber::ConcatStrings({ "S", std::to_string(i) });
        list += tamber::ConcatStrings({ i ? "," : "", R"({"signature":")", sig, "\"}" });
        txs += tamber::ConcatStrings({ i ? "," : "", R"({"jsonrpc":"2.0","id":")", sig,
            R"(","result":{"blockTime":1,"meta":{"err":null,"fee":5000},"transaction":{"message":{"accountKeys":["F","T","11111111111111111111111111111111"],"instructions":[{"programIdIndex":2,"accounts":[0,1],"data":")",
            data, R"("}]},"signatures":[")", sig, R"("]}}})" });
    }
    list += "]}]";
    txs += "]";
    node->Reply("getSignaturesForAddress", list);
    node->Reply("getTransaction", txs);
    std::vector<transactionDataS> records;
    ASSERT_EQ(client->Transactions(WT_solana, { A }, &records, nullptr, nullptr), EC_NO_ERROR);
    // The limit applies to what is remembered, not to what is returned: the caller gets all n
    // records although three of them no longer fit in the cache.
    EXPECT_EQ(records.size(), n);

    // The three oldest entries made room for the newest ones.
    node->Clear();
    node->Reply("getSignaturesForAddress", list);
    // An empty batch adds nothing, so every record in the next result must come from the cache.
    // The call still succeeds, with n - 3 records, exactly the cache limit.
    node->Reply("getTransaction", "[]");
    ASSERT_EQ(client->Transactions(WT_solana, { A }, &records, nullptr, nullptr), EC_NO_ERROR);
    EXPECT_EQ(records.size(), n - 3);
    EXPECT_EQ(node->Bodies()[1], TxBatch({ "S0", "S1", "S2" }));
}

TEST_F(SolanaClient, HistoryArgumentsAndFailures)
{
    // With only blank addresses there is nothing to ask. The call succeeds without a request, but
    // the two old records must still be gone.
    std::vector<transactionDataS> records(2);
    EXPECT_EQ(client->Transactions(WT_solana, { "", "" }, &records, nullptr, nullptr), EC_NO_ERROR);
    EXPECT_TRUE(records.empty());
    EXPECT_TRUE(node->Bodies().empty());
    EXPECT_EQ(client->Transactions(WT_solana, { A }, nullptr, nullptr, nullptr), EC_WRONG_PARAMETER_VALUE);
    std::string site;
    EXPECT_EQ(Make("")->Transactions(WT_solana, { A }, &records, nullptr, &site), EC_BAD_CURRENCY);

    // Well-formed JSON, but the answer to another method: it must be reported as a bad reply and
    // not be taken for an empty history.
    Reply("getSignaturesForAddress", "balance.json");
    EXPECT_EQ(client->Transactions(WT_solana, { A }, &records, nullptr, nullptr), EC_WRONG_CHECKSUM);
    // A connection that cannot be secured has its own code, so a caller can tell it from a node
    // that answered badly.
    auto expired = Make(node->Url("expired"));
    EXPECT_EQ(expired->Transactions(WT_solana, { A }, &records, nullptr, nullptr),
        EC_SECURED_TRANSMISSION_NOT_SUPPORTED);
}

// Solana has no unspent outputs, so received payments stand in for them. They are taken from the
// same two history exchanges and kept when the payment succeeded and went to the given address.
TEST_F(SolanaClient, UnspentOutputsAreSuccessfulReceipts)
{
    Reply("getSignaturesForAddress", "signatures_batch.json");
    Reply("getTransaction", "transactions_batch.json");
    std::vector<unspentOutputS> unspent;
    // B received SIG1; the payment back to A failed.
    ASSERT_EQ(client->UnspentTransactions(WT_solana, { B }, &unspent, false, nullptr), EC_NO_ERROR);
    ASSERT_EQ(unspent.size(), 1u);
    EXPECT_EQ(unspent[0].txHash, SIG1);
    EXPECT_EQ(unspent[0].amount, uint256_t(1000000));
    // Emptied by hand, so anything found below would have been added by the second call.
    unspent.clear();
    ASSERT_EQ(client->UnspentTransactions(WT_solana, { A }, &unspent, false, nullptr), EC_NO_ERROR);
    EXPECT_TRUE(unspent.empty());
    EXPECT_EQ(
        client->UnspentTransactions(WT_solana, { A }, nullptr, false, nullptr), EC_WRONG_PARAMETER_VALUE);
}

TEST_F(SolanaClient, TransactionStatus)
{
    Reply("getSignatureStatuses", "signature_statuses.json");
    uint8_t statuses[5];
    // 0xEE is none of the states expected below, so a slot that was never written can be told from
    // one that was.
    std::memset(statuses, 0xEE, sizeof statuses);
    // The blank id keeps its place in the results. Without that, SIG2 and those after it would be
    // reported one slot too early.
    const std::vector<std::string> ids = { SIG1, "", SIG2, SIG3, SIG6 };
    ASSERT_EQ(client->TransactionStatus(WT_solana, ids, statuses, 5), EC_NO_ERROR);
    EXPECT_EQ(statuses[0], TXS_inMempool);
    EXPECT_EQ(statuses[1], TXS_nonExistant);
    EXPECT_EQ(statuses[2], TXS_nonExistant);
    EXPECT_EQ(statuses[3], TXS_inBlockchain);
    EXPECT_EQ(statuses[4], TXS_rejected);
    EXPECT_EQ(node->Bodies(), std::vector<std::string>{ solana::SignatureStatusesBody(ids) });

    std::memset(statuses, 0xEE, sizeof statuses);
    // The count limits how many slots are written, whatever the number of ids: with 3, slot 3
    // keeps its 0xEE.
    ASSERT_EQ(client->TransactionStatus(WT_solana, ids, statuses, 3), EC_NO_ERROR);
    EXPECT_EQ(statuses[0], TXS_inMempool);
    EXPECT_EQ(statuses[3], 0xEE);

    Reply("getSignatureStatuses", "error_invalid_param.json");
    EXPECT_EQ(client->TransactionStatus(WT_solana, ids, statuses, 5), EC_WRONG_CHECKSUM);
    // Slot 0 held TXS_inMempool from the call before. After a bad reply it is reset, so an old
    // state cannot pass for a new one.
    EXPECT_EQ(statuses[0], TXS_nonExistant);
    EXPECT_EQ(client->TransactionStatus(WT_solana, {}, statuses, 5), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(client->TransactionStatus(WT_solana, ids, statuses, 0), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(Make("")->TransactionStatus(WT_solana, ids, statuses, 5), EC_BAD_CURRENCY);
}

// The buffer works both ways: it brings the signed transaction in and takes the node's answer out
// as text ending in NUL. Its size is therefore also the limit for the answer.
TEST_F(SolanaClient, Send)
{
    Reply("sendTransaction", "send_success.json");
    std::vector<uint8_t> buffer(200, 7);
    ASSERT_EQ(client->SendTransaction(WT_solana, buffer.data(), uint32_t(buffer.size()), false), EC_NO_ERROR);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.data())), SIG30);
    // The expected body is made from a fresh copy of the 200 bytes, since the buffer itself now
    // holds the signature.
    EXPECT_EQ(node->Bodies(),
        std::vector<std::string>{ solana::SendBody(std::vector<uint8_t>(200, 7).data(), 200) });

    // A refusal leaves the node's whole answer, cut to the buffer with the mark of the cut.
    Reply("sendTransaction", "send_error.json");
    const std::string answer = ktest::ReadReplyFile("solana", "send_error.json");
    std::vector<uint8_t> small(40, 7);
    EXPECT_EQ(
        client->SendTransaction(WT_solana, small.data(), uint32_t(small.size()), false), EC_WRONG_CHECKSUM);
    // The 40 bytes hold 36 characters of the answer, 3 bytes for the ellipsis in UTF-8 and 1 for
    // the NUL.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(small.data())), answer.substr(0, 36) + "…");

    // Test-only sends are never broadcast.
    node->Clear();
    uint8_t test[64] = { 1, 2, 3 };
    EXPECT_EQ(client->SendTransaction(WT_solana, test, sizeof test, true), EC_SERVICE_NOT_AVAILABLE);
    EXPECT_STREQ(reinterpret_cast<const char*>(test), "Solana node doesn't support testing.");
    EXPECT_TRUE(node->Bodies().empty());

    auto expired = Make(node->Url("expired"));
    // When the connection fails there is no answer to write, and the buffer must still hold the
    // transaction.
    uint8_t kept[8] = { 9, 9, 9, 9, 9, 9, 9, 9 };
    EXPECT_EQ(
        expired->SendTransaction(WT_solana, kept, sizeof kept, false), EC_SECURED_TRANSMISSION_NOT_SUPPORTED);
    EXPECT_EQ(kept[0], 9);
    EXPECT_EQ(client->SendTransaction(WT_solana, nullptr, 8, false), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(Make("")->SendTransaction(WT_solana, kept, sizeof kept, false), EC_BAD_CURRENCY);
}

TEST_F(SolanaClient, AddressExists)
{
    // These patterns end at the closing quote, so they match whatever follows the address in the
    // request.
    Reply("[\"" + A + "\"", "account_info.json");
    Reply("[\"" + B + "\"", "account_info_null.json");
    Reply("[\"" + OWNER + "\"", "error_invalid_param.json");
    bool exists = false;
    EXPECT_EQ(client->AddressExists(WT_solana, A, &exists), EC_NO_ERROR);
    EXPECT_TRUE(exists);
    // A null account is a proper answer, meaning that the address does not exist. The flag was
    // true before, so this also shows that it gets written.
    EXPECT_EQ(client->AddressExists(WT_solana, B, &exists), EC_NO_ERROR);
    EXPECT_FALSE(exists);
    // An error reply says nothing about the account, so it gives an error code and not a plain no.
    EXPECT_EQ(client->AddressExists(WT_solana, OWNER, &exists), EC_WRONG_CHECKSUM);
    EXPECT_EQ(node->Bodies()[0], solana::AccountInfoBody(A));
    EXPECT_EQ(client->AddressExists(WT_solana, "", &exists), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(client->AddressExists(WT_solana, A, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(Make("")->AddressExists(WT_solana, A, &exists), EC_BAD_CURRENCY);
}

TEST_F(SolanaClient, TokenSearch)
{
    Reply("[\"" + OWNER + "\"", "token_accounts_owner.json");
    Reply("[\"" + OWNER2 + "\"", "token_accounts_owner2.json");
    // A gets the same body as OWNER, but with status 404. It adds no tokens, and the search goes
    // on to the next owner.
    Reply("[\"" + A + "\"", "token_accounts_owner.json", 404);
    const std::string owners = A + "," + OWNER + "," + OWNER2;
    tokenSearchFilterS filter;
    filter.address = owners.c_str();
    std::vector<tokenSearchResultS> tokens;
    ASSERT_EQ(client->TokenSearch("SOL", filter, &tokens), EC_NO_ERROR);
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_EQ(tokens[0].contractAddress, MINT1);
    EXPECT_EQ(tokens[1].contractAddress, NFTMINT);
    EXPECT_EQ(node->Bodies().size(), 3u);
    // The owners are asked one by one in the order of the list, so the second request is OWNER's.
    EXPECT_EQ(node->Bodies()[1], solana::TokenAccountsBody(OWNER));

    tokens.clear();
    // The longer currency name narrows the result to the NFT, and the entry's name then carries
    // the owner's address.
    ASSERT_EQ(client->TokenSearch("SOL~SPLNFT", filter, &tokens), EC_NO_ERROR);
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].contractAddress, NFTMINT);
    EXPECT_EQ(tokens[0].name, OWNER);

    // Stops at the first owner whose answer fails; what came before stays.
    Reply("[\"" + OWNER2 + "\"", "balance.json");
    tokens.clear();
    EXPECT_EQ(client->TokenSearch("SOL", filter, &tokens), EC_WRONG_CHECKSUM);
    // The two tokens are OWNER's. A's 404 comes first and does not end the search, whereas
    // OWNER2's unusable answer does.
    EXPECT_EQ(tokens.size(), 2u);

    // A filter without an address leaves nothing to search for, and that counts as success.
    tokenSearchFilterS none;
    EXPECT_EQ(client->TokenSearch("SOL", none, &tokens), EC_NO_ERROR);
    EXPECT_EQ(client->TokenSearch("NOSUCHCOIN", filter, &tokens), EC_BAD_CURRENCY);
    EXPECT_EQ(client->TokenSearch("SOL", filter, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(Make("")->TokenSearch("SOL", filter, &tokens), EC_BAD_CURRENCY);
}

TEST_F(SolanaClient, FeeForMessage)
{
    Reply("getFeeForMessage", "fee_for_message.json");
    uint64_t fee = 0;
    const std::vector<uint8_t> message = { 1, 0, 1, 3 };
    // The token type is accepted just like SOL, and the request is built from the message alone.
    ASSERT_EQ(client->FeeForMessage(WT_solanaSplCustom, message, &fee), EC_NO_ERROR);
    EXPECT_EQ(fee, 5000u);
    EXPECT_EQ(node->Bodies()[0], solana::FeeForMessageBody(message));
    // A null fee must be an error: read as 0, it would tell the caller that sending costs nothing.
    Reply("getFeeForMessage", "fee_for_message_null.json");
    EXPECT_EQ(client->FeeForMessage(WT_solana, message, &fee), EC_WRONG_CHECKSUM);
    EXPECT_EQ(client->FeeForMessage(WT_solana, message, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(Make("")->FeeForMessage(WT_solana, message, &fee), EC_BAD_CURRENCY);
}

TEST_F(SolanaClient, CurrencyInfo)
{
    Reply("getLatestBlockhash", "latest_blockhash.json");
    auto run = [&](WebServiceSolScan& c, std::vector<walletTypeE> types) {
        return RunAsync<InfoMap>([&](auto reply) { return c.CurrencyInfo(types, reply); });
    };
    // Two requests go out, one for each Solana type, but the map has a single entry, for
    // WT_solana. A caller must not expect an entry for every type it passed.
    AsyncResult<InfoMap> result = run(*client, { WT_solana, WT_solanaSplCustom, WT_velasNative });
    EXPECT_EQ(result.returned, EC_NO_ERROR);
    EXPECT_EQ(result.calls, 1);
    ASSERT_EQ(result.map.size(), 1u);
    const currencyExtraInfoS& info = result.map[WT_solana];
    // The record holds the block hash as 32 raw bytes, written here as 64 hex digits.
    EXPECT_EQ(tamber::HexEncode(std::vector<uint8_t>(info.headBlockId, info.headBlockId + 32), true),
        "20828bf5c5bdcacb684863336c202fb5599da48be5596615742170705beca9f7");
    EXPECT_EQ(info.headBlockNumber, 0u);
    EXPECT_EQ(node->Bodies().size(), 2u); // Velas native has no endpoint here
    EXPECT_EQ(node->Bodies()[0], solana::LatestBlockhashBody());

    // Types without an endpoint complete on the calling thread.
    AsyncResult<InfoMap> none = run(*client, { WT_velasNative });
    EXPECT_EQ(none.calls, 1);
    EXPECT_TRUE(none.map.empty());

    Reply("getLatestBlockhash", "error_invalid_param.json");
    AsyncResult<InfoMap> failed = run(*client, { WT_solana });
    EXPECT_EQ(failed.calls, 1);
    EXPECT_TRUE(failed.map.empty());

    bool called = false;
    // Unlike Balance with no addresses, which completes with an empty map, an empty list of types
    // is an error and the callback does not run.
    EXPECT_EQ(client->CurrencyInfo({}, [&](uint16_t, const InfoMap&) { called = true; }), EC_WRONG_DATA);
    EXPECT_FALSE(called);
}

TEST_F(SolanaClient, CheckEndpoint)
{
    Reply("getVersion", "version.json");
    EXPECT_EQ(client->CheckEndpoint(), EC_NO_ERROR);
    EXPECT_EQ(node->Bodies()[0], solana::VersionBody());
    // The next two checks belong together: with the same fault set, the wrong document fails and
    // the right one passes, so it is the content that decides.
    Reply("getVersion", "balance.json", 200, "bom");
    EXPECT_EQ(client->CheckEndpoint(), EC_WRONG_CHECKSUM);
    Reply("getVersion", "version.json", 200, "bom");
    EXPECT_EQ(client->CheckEndpoint(), EC_NO_ERROR);
    EXPECT_EQ(Make("")->CheckEndpoint(), EC_BAD_CURRENCY);
}

} // namespace
