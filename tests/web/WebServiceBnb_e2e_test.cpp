/*
 * Runs the Beacon explorer client against a local test server: balances, history, received
 * outputs, sending, account sequence, transaction status and token search. Tests register answers,
 * call the client and then compare results and logged targets. History depends on the server's
 * clock, which the client reads once and then carries forward with a local clock that the fixture
 * controls. Received outputs are worked out from that same history, so they need the clock as
 * well. Methods that fill a container or buffer return a status word, while balances come through
 * a callback.
 */
#include "web/WebServiceBnb.h"

#include "ExplorerFixture.h"

#include <tamberlib/StatusWords.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <vector>

namespace {

using tamber::WebServiceBnb;
using tamber::WebServiceSettingsMap;

const std::string kFirst = "bnb1grpf0955h0ykzq3ar5nmum7y6gdfl6lxfn46h2";
const std::string kSecond = "bnb1jxfh2g85q3v0tdq56fnevx6xcxtcnhtsmcu64m";
constexpr uint64_t kServerSeconds = 1558345094; // 2019-05-20T09:38:14Z, the recorded "/time"

class BnbClient : public ktest::ExplorerTest {
protected:
    // Configures the one coin type WT_bnb. The kind selects the sort of endpoint, and "selfsigned"
    // gives one whose answers the client refuses.
    static WebServiceSettingsMap Settings(const std::string& kind = "good")
    {
        return { { WT_bnb, { Base("/api/v1", kind), "Beacon explorer", "", "" } } };
    }
    // A client whose local clock stands still until the test moves it.
    std::unique_ptr<WebServiceBnb> Client(const WebServiceSettingsMap& settings)
    {
        auto client = std::make_unique<WebServiceBnb>(
            nullptr, nullptr, nullptr, nullptr, settings, WebServiceSettingsMap());
        // The function reads the fixture's member at each call, so changing it moves the time of a
        // client already built. It captures the fixture by pointer, so the client must not outlive
        // the test.
        client->clock = [this] { return now; };
        return client;
    }
    std::unique_ptr<WebServiceBnb> Client() { return Client(Settings()); }

    // Seconds, and far from the recorded server time, so a history window built from the local
    // clock by mistake would show at once.
    int64_t now = 1'700'000'000;
};

TEST_F(BnbClient, BalancesAreExactAndCarryTheAccountNumber)
{
    AnswerFile("GET", "/api/v1/account/" + kFirst, "bnb/account.json", 200, "bom");
    AnswerFile("GET", "/api/v1/account/" + kSecond, "bnb/account-second.json");
    auto client = Client();
    struct Case {
        std::string symbol;
        uint64_t total, available;
        uint64_t secondTotal, secondAvailable;
    };
    // "0.29" is 29,000,000 base units exactly; "free" 0 with "frozen" 1 leaves -1 BNB available.
    const Case cases[] = {
        { "", 150000000, 100000000, 0, 0 }, { "XYZ-123", 29000000, 29000000, 0, uint64_t(-100000000) },
        { "BROKEN-1", 0, 0, 0, 0 }, // the entry lacks "frozen" and "locked"
        { "xyz-123", 0, 0, 0, 0 }, // symbols compare exactly
    };
    for (const Case& c : cases) {
        ktest::BalanceOutcome outcome = ktest::WaitForBalance([&](auto reply) {
            return client->Balance(WT_bnb, { kFirst, kSecond }, c.symbol, reply);
        });
        SCOPED_TRACE(c.symbol);
        EXPECT_EQ(outcome.status, EC_NO_ERROR);
        ASSERT_TRUE(outcome.replied);
        EXPECT_EQ(outcome.replies, 1);
        EXPECT_EQ(outcome.replyStatus, EC_NO_ERROR);
        ASSERT_EQ(outcome.balances.size(), 2u);
        EXPECT_EQ(ktest::Word(outcome.balances[kFirst], 0), c.total);
        EXPECT_EQ(ktest::Word(outcome.balances[kFirst], 1), c.available);
        // The account number is filled in for every symbol, even where both amounts are 0, because
        // it belongs to the account and not to the token.
        EXPECT_EQ(ktest::Word(outcome.balances[kFirst], 2), 29841u);
        EXPECT_EQ(ktest::Word(outcome.balances[kSecond], 0), c.secondTotal);
        EXPECT_EQ(ktest::Word(outcome.balances[kSecond], 1), c.secondAvailable);
        EXPECT_EQ(ktest::Word(outcome.balances[kSecond], 2), 30012u);
    }
    for (const ktest::LoggedRequest& request : Requests()) {
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.contentType, "application/json");
    }
}

TEST_F(BnbClient, FailedAccountRepliesAreLeftOut)
{
    AnswerFile("GET", "/api/v1/account/" + kFirst, "bnb/account.json");
    Answer("GET", "/api/v1/account/" + kSecond, R"({"code":404,"message":"account not found"})", 404);
    Answer("GET", "/api/v1/account/bnb1broken", "<html>bad gateway</html>", 500);
    auto client = Client();
    ktest::BalanceOutcome outcome = ktest::WaitForBalance([&](auto reply) {
        return client->Balance(WT_bnb, { kFirst, kSecond, "bnb1broken" }, "", reply);
    });
    ASSERT_TRUE(outcome.replied);
    EXPECT_EQ(outcome.replies, 1);
    EXPECT_EQ(outcome.replyStatus, EC_NO_ERROR);
    // Error replies leave their address out of the map without failing the whole call, so an
    // account the service doesn't know can't be mistaken for one with a balance of 0.
    ASSERT_EQ(outcome.balances.size(), 1u);
    EXPECT_EQ(ktest::Word(outcome.balances[kFirst], 0), 150000000u);
}

TEST_F(BnbClient, BalanceWithoutEndpointOrWithARefusedRequestNeverReplies)
{
    // The callback owns a share of the counter, and the counter is atomic, so a reply that came
    // late or on another thread would still be counted properly.
    auto late = std::make_shared<std::atomic<int>>(0);
    auto count = [late](uint16_t, const std::unordered_map<std::string, balanceReply>&) { ++*late; };
    auto unset = Client(WebServiceSettingsMap());
    EXPECT_EQ(unset->Balance(WT_bnb, { kFirst }, "", count), EC_BAD_CURRENCY);

    // An address that makes the URL longer than the engine takes is refused before it is sent.
    auto client = Client();
    AnswerFile("GET", "/api/v1/account/" + kFirst, "bnb/account.json");
    // One refused address fails the whole call, although the request for the address before it is
    // already on its way. The caller gets the status word and must not wait for a callback.
    EXPECT_EQ(
        client->Balance(WT_bnb, { kFirst, std::string(5000, 'a') }, "", count), EC_CONDITIONS_NOT_SATISFIED);
    // The request that was sent is answered; the call still never replies.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Waits up to 20 seconds for the request that was sent to reach the server. Checking the
    // counter before that would prove nothing.
    while (Targets().empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Leaves time for the answer to travel back, so that a wrongly made callback would be seen.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // The over-long address never reached the server.
    EXPECT_EQ(Targets().size(), 1u);
    EXPECT_EQ(*late, 0);

    // An empty list is no failure: the callback runs with an empty map.
    ktest::BalanceOutcome outcome
        = ktest::WaitForBalance([&](auto reply) { return client->Balance(WT_bnb, {}, "", reply); });
    EXPECT_EQ(outcome.status, EC_NO_ERROR);
    EXPECT_TRUE(outcome.replied);
    EXPECT_TRUE(outcome.balances.empty());
}

TEST_F(BnbClient, HistoryWindowFollowsTheServerClockReadOnce)
{
    AnswerFile("GET", "/api/v1/time", "bnb/time.json");
    AnswerFile("GET", "/api/v1/transactions?*", "bnb/transactions.json");
    auto client = Client();
    std::vector<transactionDataS> records;
    std::string site;
    // The first history call has to fetch the server's time before it can build its window. A null
    // symbol selects BNB.
    ASSERT_EQ(client->Transactions(WT_bnb, { kFirst }, &records, nullptr, &site), EC_NO_ERROR);
    EXPECT_EQ(site, "Beacon explorer");
    now += 5; // five local seconds later the server's clock is five seconds on
    // The custom-token type uses the endpoint configured for WT_bnb, as the settings have no entry
    // of its own.
    ASSERT_EQ(client->Transactions(
                  walletTypeE(WT_bnbBep2Custom), { kFirst, kSecond }, &records, "XYZ-123", nullptr),
        EC_NO_ERROR);
    // The service takes milliseconds. Five local seconds move the end of the window by 5000.
    const uint64_t end = kServerSeconds * 1000, later = end + 5000;
    // The order is part of the check: one clock request, then one history request for each address
    // in the order given. The second call shows no further "/time" request, and both of its
    // addresses share the same window.
    const std::vector<std::string> expected = {
        "/api/v1/time",
        "/api/v1/transactions?address=" + kFirst + "&txAsset=BNB&endTime=" + std::to_string(end)
            + "&startTime=" + std::to_string(end - 7776000000ull),
        "/api/v1/transactions?address=" + kFirst + "&txAsset=XYZ-123&endTime=" + std::to_string(later)
            + "&startTime=" + std::to_string(later - 7776000000ull),
        "/api/v1/transactions?address=" + kSecond + "&txAsset=XYZ-123&endTime=" + std::to_string(later)
            + "&startTime=" + std::to_string(later - 7776000000ull),
    };
    EXPECT_EQ(Targets(), expected);
    // The second call appends its four records to the two already in the vector, so a caller that
    // wants a fresh list must clear it first.
    EXPECT_EQ(records.size(), 6u); // two records from each of three replies
}

TEST_F(BnbClient, HistoryRecordsReadTheirUtcTimesWhateverTheLocalZone)
{
    // The zone lies nine hours ahead of UTC. The expected times below would be off by 32400
    // seconds if they were read as local.
    ktest::TimeZone zone("KST-9");
    AnswerFile("GET", "/api/v1/time", "bnb/time.json");
    AnswerFile("GET", "/api/v1/transactions?*", "bnb/transactions.json", 200, "bom");
    auto client = Client();
    std::vector<transactionDataS> records;
    ASSERT_EQ(client->Transactions(WT_bnb, { kFirst }, &records, "", nullptr), EC_NO_ERROR);
    // The order is skipped and so is the transfer without "toAddr".
    ASSERT_EQ(records.size(), 2u);
    const transactionDataS& transfer = records[0];
    EXPECT_EQ(transfer.hash, "5E35C2E60F6D8F3E0DD2B59C9C1D5A4E4B2E6D11B2F1C9D7C59DC4F4C6A2B9E1");
    // The fraction of .385 seconds is cut, not rounded.
    EXPECT_EQ(transfer.time, 1558344605u); // 2019-05-20T09:30:05.385Z
    // The fee is given as units at a price of 1, so their product is the fee itself.
    EXPECT_EQ(transfer.feeUnits, 37500u);
    EXPECT_EQ(transfer.feeUnitPrice, 1u);
    EXPECT_EQ(transfer.confirmations, 3021u);
    // The records carry no nonce, which the largest value marks.
    EXPECT_EQ(transfer.nonce, UINT64_MAX);
    EXPECT_EQ(transfer.status, TXS_inBlockchain);
    ASSERT_EQ(transfer.inputs.size(), 1u);
    EXPECT_EQ(transfer.inputs[0].address, kSecond);
    // Input and output hold the same amount, so the fee of 37500 appears in feeUnits and not as a
    // difference between the two sides.
    EXPECT_EQ(transfer.inputs[0].amount, uint256_t(125000000));
    ASSERT_EQ(transfer.outputs.size(), 1u);
    EXPECT_EQ(transfer.outputs[0].address, kFirst);
    EXPECT_EQ(transfer.outputs[0].amount, uint256_t(125000000));
    // For an output, detail carries the asset's symbol and note the memo text.
    EXPECT_EQ(transfer.outputs[0].detail, "BNB");
    EXPECT_EQ(transfer.outputs[0].note, "invoice 42");

    const transactionDataS& crossChain = records[1];
    EXPECT_EQ(crossChain.time, 1558310399u);
    EXPECT_EQ(crossChain.feeUnits, 20000u);
    // The first input is the payment. The second has an amount of 0 and only labels the record
    // with its transaction type, so a sum over the inputs stays right.
    ASSERT_EQ(crossChain.inputs.size(), 2u);
    EXPECT_EQ(crossChain.inputs[0].amount, uint256_t(29000000));
    EXPECT_EQ(crossChain.inputs[1].detail, "TRANSFEROUT");
    EXPECT_EQ(crossChain.inputs[1].addressType, 24);
    EXPECT_EQ(crossChain.inputs[1].amount, uint256_t());
    ASSERT_EQ(crossChain.outputs.size(), 1u);
    // The receiver of a cross-chain transfer is an address on the other chain, kept as the service
    // wrote it.
    EXPECT_EQ(crossChain.outputs[0].address, "0x7d4b8c2a1e8b1d0f3c5e6a7b8c9d0e1f2a3b4c5d");
}

TEST_F(BnbClient, HistoryFailures)
{
    auto client = Client();
    std::vector<transactionDataS> records;
    // Refused before anything is requested, the clock included, which the count at the end of this
    // test confirms.
    EXPECT_EQ(client->Transactions(WT_bnb, { kFirst }, nullptr, nullptr, nullptr), EC_WRONG_PARAMETER_VALUE);
    // No clock: the unrouted "/time" answers 404 with a text body.
    EXPECT_EQ(client->Transactions(WT_bnb, { kFirst }, &records, nullptr, nullptr), EC_SERVICE_NOT_AVAILABLE);
    AnswerFile("GET", "/api/v1/time", "bnb/time.json");
    using Case = ktest::ReplyCase;
    // A missing total or a missing "tx" counts as nothing found, while a "tx" of the wrong type
    // makes the reply unreadable. An empty array is a success with no records.
    const Case cases[] = {
        { "", 500, "badjson", EC_WRONG_CHECKSUM }, { R"({"tx":[]})", 200, "", EC_RECORD_NOT_FOUND },
        { R"({"total":0})", 200, "", EC_RECORD_NOT_FOUND },
        { R"({"total":0,"tx":{}})", 200, "", EC_WRONG_CHECKSUM },
        { R"({"total":0,"tx":[]})", 500, "", EC_NO_ERROR }, // the status is not looked at
    };
    for (const Case& c : cases) {
        // The wildcard matches whatever window the client computes, and each answer replaces the
        // one before.
        Answer("GET", "/api/v1/transactions?*", c.body, c.status, c.fault);
        EXPECT_EQ(client->Transactions(WT_bnb, { kFirst }, &records, nullptr, nullptr), c.expected) << c.body;
    }
    EXPECT_TRUE(records.empty());
    // The clock is read once, however the history requests end.
    int clockReads = 0;
    for (const std::string& target : Targets())
        clockReads += target == "/api/v1/time";
    // One read failed and was not remembered, so the next call asked again. That second read
    // succeeded and served every later request, even those whose history reply could not be used.
    EXPECT_EQ(clockReads, 2);
}

TEST_F(BnbClient, AClockFromAnUntrustedServerIsNotUsed)
{
    auto client = Client(Settings("selfsigned"));
    std::vector<transactionDataS> records;
    AnswerFile("GET", "/api/v1/time", "bnb/time.json");
    // The time is routed, so the failure comes from the untrusted connection and not from a
    // missing answer. Without a clock no history request can be built.
    EXPECT_EQ(client->Transactions(WT_bnb, { kFirst }, &records, nullptr, nullptr), EC_SERVICE_NOT_AVAILABLE);
    // A value of -1 stands for a clock that could not be read, so callers must check for it before
    // doing arithmetic.
    EXPECT_EQ(client->ServerNowMs(), -1);
}

TEST_F(BnbClient, UnspentOutputsAreTheTransfersReceived)
{
    AnswerFile("GET", "/api/v1/time", "bnb/time.json");
    AnswerFile("GET", "/api/v1/transactions?*", "bnb/transactions.json");
    auto client = Client();
    std::vector<unspentOutputS> outputs;
    char source[128];
    // Filled with a letter so that a name copied without its terminator would not compare equal.
    std::memset(source, 'x', sizeof source);
    ASSERT_EQ(client->UnspentTransactions(WT_bnb, { kFirst }, &outputs, false, source), EC_NO_ERROR);
    EXPECT_STREQ(source, "Beacon explorer");
    // Two records come back, but one pays an address on another chain. Only the transfer whose
    // output names the address asked for is listed.
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(outputs[0].txHash, "5E35C2E60F6D8F3E0DD2B59C9C1D5A4E4B2E6D11B2F1C9D7C59DC4F4C6A2B9E1");
    EXPECT_EQ(outputs[0].index, 0u);
    EXPECT_EQ(outputs[0].amount, uint256_t(125000000));
    outputs.clear();
    // The sender of both records receives nothing.
    ASSERT_EQ(client->UnspentTransactions(WT_bnb, { kSecond }, &outputs, false, nullptr), EC_NO_ERROR);
    EXPECT_TRUE(outputs.empty());
    EXPECT_EQ(
        client->UnspentTransactions(WT_bnb, { kFirst }, nullptr, false, nullptr), EC_WRONG_PARAMETER_VALUE);
}

TEST_F(BnbClient, BroadcastPostsUpperCaseHexAndRefusalsFail)
{
    auto client = Client();
    struct Case {
        std::string reply;
        int status;
        uint16_t expected;
        std::string text; // what the buffer holds afterwards; "*" the whole reply
    };
    const std::string refused = ktest::RecordedReply("bnb/broadcast-refused.json");
    // A send succeeds only when the status is good and the reply names a non-empty transaction
    // hash. A code of 0 alone is not enough, and a hash in a reply with status 500 doesn't count.
    // This keeps a transaction from being reported as sent without any evidence that it was taken.
    const Case cases[] = {
        { ktest::RecordedReply("bnb/broadcast-ok.json"), 200, EC_NO_ERROR,
            "B2B5C6B1E8A2C9F0D3E4A5B6C7D8E9F0A1B2C3D4E5F60718293A4B5C6D7E8F9A" },
        { refused, 200, EC_WRONG_CHECKSUM, "*" },
        { ktest::RecordedReply("bnb/broadcast-error-object.json"), 400, EC_WRONG_CHECKSUM, "*" },
        { R"([{"error":"bad tx"}])", 200, EC_WRONG_CHECKSUM, "*" },
        // Nothing that names the transaction: no sign that it was taken.
        { R"({"ok":true})", 200, EC_WRONG_CHECKSUM, "*" },
        { R"([])", 200, EC_WRONG_CHECKSUM, "*" },
        { R"([{"code":0,"log":"Msg 0: "}])", 200, EC_WRONG_CHECKSUM, "*" },
        { R"([{"code":0,"hash":""}])", 200, EC_WRONG_CHECKSUM, "*" },
        { R"([{"code":0,"hash":"AB"}])", 500, EC_WRONG_CHECKSUM, "*" },
        { "gateway down", 502, EC_WRONG_CHECKSUM, "*" },
    };
    for (const Case& c : cases) {
        Answer("POST", "/api/v1/broadcast?sync=true", c.reply, c.status);
        // The buffer carries the raw transaction in and text out, so it is rebuilt for each case.
        std::vector<uint8_t> buffer(300, 0);
        buffer[0] = 0x0A;
        buffer[1] = 0xFF;
        EXPECT_EQ(client->SendTransaction(WT_bnb, buffer.data(), uint32_t(buffer.size()), false), c.expected)
            << c.reply;
        // On success the buffer holds just the hash. On refusal it holds the service's reply
        // unchanged, from which the caller can show the reason.
        EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer.data())), c.text == "*" ? c.reply : c.text);
    }
    const std::vector<ktest::LoggedRequest> requests = Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].contentType, "application/json");
    EXPECT_EQ(requests[0].body.substr(0, 8), "0AFF0000");
    // The 300 bytes become 600 hex digits and nothing else. The body is bare hex without a JSON
    // wrapper, although the content type says JSON.
    EXPECT_EQ(requests[0].body.size(), 600u);

    // A refusal longer than the buffer is cut to its room.
    Answer("POST", "/api/v1/broadcast?sync=true", R"([{"code":1,"log":")" + std::string(280, 'e') + R"("}])");
    std::vector<uint8_t> small(100, 0x11);
    EXPECT_EQ(client->SendTransaction(WT_bnb, small.data(), 100, false), EC_WRONG_CHECKSUM);
    // The buffer was filled with non-zero bytes, so a length of 99 shows that the terminator was
    // written into the last of the 100 bytes.
    EXPECT_EQ(std::strlen(reinterpret_cast<char*>(small.data())), 99u);
    // A null buffer and a length of zero are both refused as wrong parameters.
    EXPECT_EQ(client->SendTransaction(WT_bnb, nullptr, 10, false), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(client->SendTransaction(WT_bnb, small.data(), 0, false), EC_WRONG_PARAMETER_VALUE);

    // A send flagged test-only is never broadcast.
    server->Clear();
    Answer("POST", "/api/v1/broadcast?sync=true", ktest::RecordedReply("bnb/broadcast-ok.json"));
    std::vector<uint8_t> test(300, 0x0A);
    EXPECT_EQ(
        client->SendTransaction(WT_bnb, test.data(), uint32_t(test.size()), true), EC_SERVICE_NOT_AVAILABLE);
    // The explanation is written into the caller's buffer, replacing the transaction.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(test.data())), "Binance doesn't support testing.");
    // The broadcast route is registered, so the empty log shows that no attempt was made.
    EXPECT_TRUE(Targets().empty());
}

TEST_F(BnbClient, SequenceAndExistence)
{
    AnswerFile("GET", "/api/v1/account/" + kFirst + "/sequence", "bnb/sequence.json", 200, "bom");
    Answer("GET", "/api/v1/account/" + kSecond + "/sequence", R"({"code":404,"message":"account not found"})",
        404);
    // Well-formed JSON without a "sequence" field, used below as an account that can't be
    // confirmed.
    Answer("GET", "/api/v1/account/bnb1odd/sequence", R"({"seq":1})");
    auto client = Client();
    uint64_t sequence = 0;
    EXPECT_EQ(client->OutboundTransactionsCount(WT_bnb, kFirst, &sequence), EC_NO_ERROR);
    EXPECT_EQ(sequence, 7u);
    EXPECT_EQ(client->OutboundTransactionsCount(WT_bnb, kSecond, &sequence), EC_RECORD_NOT_FOUND);
    // This account has no route, and the server's plain-text 404 can't be read as JSON. The JSON
    // error above, also with status 404, gives EC_RECORD_NOT_FOUND, so the body decides and not
    // the HTTP status.
    EXPECT_EQ(client->OutboundTransactionsCount(WT_bnb, "bnb1none", &sequence), EC_WRONG_CHECKSUM);
    EXPECT_EQ(client->OutboundTransactionsCount(WT_bnb, kFirst, nullptr), EC_WRONG_PARAMETER_VALUE);
    bool exists = false;
    EXPECT_EQ(client->AddressExists(WT_bnb, kFirst, &exists), EC_NO_ERROR);
    EXPECT_TRUE(exists);
    // An account that isn't found is a valid answer here: the status is EC_NO_ERROR and the flag
    // is false. Other failures are passed on as errors, so the flag has a meaning only after
    // checking the status.
    EXPECT_EQ(client->AddressExists(WT_bnb, kSecond, &exists), EC_NO_ERROR);
    EXPECT_FALSE(exists);
    // Set to true first, so that false afterwards must have been written by the call.
    exists = true;
    EXPECT_EQ(client->AddressExists(WT_bnb, "bnb1odd", &exists), EC_NO_ERROR);
    EXPECT_FALSE(exists);
    Answer("GET", "/api/v1/account/bnb1bad/sequence", "", 200, "badjson");
    EXPECT_EQ(client->AddressExists(WT_bnb, "bnb1bad", &exists), EC_WRONG_CHECKSUM);

    // Whatever the caller passes as an address stays one path segment.
    client->AddressExists(WT_bnb, "../x?y z", &exists);
    // The slash, the question mark and the space are escaped. Without that the address could reach
    // another endpoint or cut off "/sequence".
    EXPECT_EQ(Targets().back(), "/api/v1/account/..%2Fx%3Fy%20z/sequence");

    auto untrusted = Client(Settings("selfsigned"));
    EXPECT_EQ(untrusted->OutboundTransactionsCount(WT_bnb, kFirst, &sequence),
        EC_SECURED_TRANSMISSION_NOT_SUPPORTED);
    // An untrusted connection is an error, not a missing account. Answering false here would let a
    // caller believe that the address is unused.
    EXPECT_EQ(untrusted->AddressExists(WT_bnb, kFirst, &exists), EC_SECURED_TRANSMISSION_NOT_SUPPORTED);
    auto unset = Client(WebServiceSettingsMap());
    EXPECT_EQ(unset->AddressExists(WT_bnb, kFirst, &exists), EC_BAD_CURRENCY);
}

TEST_F(BnbClient, TransactionStatusWritesEachIdAtItsOwnPosition)
{
    AnswerFile("GET", "/api/v1/tx/A?format=json", "bnb/tx-confirmed.json");
    AnswerFile("GET", "/api/v1/tx/B?format=json", "bnb/tx-pending.json");
    Answer("GET", "/api/v1/tx/C?format=json", R"({"hash":"C","height":"0"})");
    Answer("GET", "/api/v1/tx/D?format=json", R"({"hash":"D"})");
    Answer("GET", "/api/v1/tx/E?format=json", R"({"hash":"E","height":12})");
    auto client = Client();
    uint8_t statuses[6];
    // No result uses 9, so a position that was left unwritten would show.
    std::memset(statuses, 9, sizeof statuses);
    ASSERT_EQ(client->TransactionStatus(WT_bnb, { "A", "B", "A", "C", "D", "E" }, statuses, 6), EC_NO_ERROR);
    // A height above zero gives 1, as text for C's neighbours or as a number for E. Pending B and
    // C with height "0" give 2, and D without a height gives 0. The repeated A is filled in at
    // both of its positions.
    const uint8_t expected[6] = { 1, 2, 1, 2, 0, 1 };
    EXPECT_EQ(std::memcmp(statuses, expected, 6), 0);

    server->Clear();
    AnswerFile("GET", "/api/v1/tx/A?format=json", "bnb/tx-confirmed.json");
    // Two ids don't fit a result array of one. The length is checked before any request, so
    // nothing is sent or written.
    EXPECT_EQ(client->TransactionStatus(WT_bnb, { "A", "B" }, statuses, 1), EC_WRONG_LENGTH);
    EXPECT_TRUE(Targets().empty());
    EXPECT_EQ(client->TransactionStatus(WT_bnb, {}, statuses, 1), EC_WRONG_PARAMETER_VALUE);
    // The unknown second id answers 404: it stays 0, and the ids after it are still asked.
    std::memset(statuses, 9, sizeof statuses);
    ASSERT_EQ(client->TransactionStatus(WT_bnb, { "A", "X", "A" }, statuses, 3), EC_NO_ERROR);
    EXPECT_EQ(statuses[0], 1);
    EXPECT_EQ(statuses[1], 0);
    EXPECT_EQ(statuses[2], 1);
    // The repeated id is asked again and not taken from an earlier answer, so three ids mean three
    // requests.
    EXPECT_EQ(Targets().size(), 3u);
}

TEST_F(BnbClient, TokenSearchCollectsTheSymbolsHeld)
{
    AnswerFile("GET", "/api/v1/account/" + kFirst, "bnb/account.json");
    AnswerFile("GET", "/api/v1/account/" + kSecond, "bnb/account-second.json");
    auto client = Client();
    // Starts with three stale entries, so the comparison below also shows that a successful search
    // replaces the list.
    std::vector<tokenSearchResultS> tokens(3);
    // Several addresses are passed as one comma-separated text. The middle one has no route and is
    // skipped without ending the search.
    const std::string addresses = kFirst + ",bnb1unknown," + kSecond;
    tokenSearchFilterS filter;
    filter.address = addresses.c_str();
    ASSERT_EQ(client->TokenSearch("BNB", filter, &tokens), EC_NO_ERROR);
    std::vector<std::string> symbols;
    for (const tokenSearchResultS& token : tokens)
        symbols.push_back(token.contractAddress);
    // The symbol is returned in the contract address field. BROKEN-1 is listed although its entry
    // lacks the amounts, since the search needs just the symbol.
    EXPECT_EQ(symbols, (std::vector<std::string>{ "XYZ-123", "BROKEN-1", "ABC-456" }));

    filter.address = "";
    // An empty address text succeeds and clears the list.
    ASSERT_EQ(client->TokenSearch("BNB", filter, &tokens), EC_NO_ERROR);
    EXPECT_TRUE(tokens.empty());

    tokens.resize(1);
    Answer("GET", "/api/v1/account/bnb1bad", R"({"balances":[]})");
    filter.address = "bnb1bad";
    // The reply lacks the account number, so it isn't a usable account, and no other address
    // provides a result.
    EXPECT_EQ(client->TokenSearch("BNB", filter, &tokens), EC_RECORD_NOT_FOUND);
    // A failed search leaves the caller's list as it was.
    EXPECT_EQ(tokens.size(), 1u);
    EXPECT_EQ(client->TokenSearch("NOTACOIN", filter, &tokens), EC_BAD_CURRENCY);
    EXPECT_EQ(client->TokenSearch("BNB", filter, nullptr), EC_WRONG_PARAMETER_VALUE);
}

} // namespace
