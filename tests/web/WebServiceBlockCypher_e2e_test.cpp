/*
 * Runs the BlockCypher client against a local test server and checks both the requests it sends
 * and the values it reads from the replies. Each test registers answers by method and path, builds
 * a client whose settings point at that server, makes a call, and then looks at the status, the
 * results and the logged targets. Balances arrive through a callback, while unspent outputs,
 * history and sending fill the caller's containers or buffer before they return. Routes and logged
 * requests stay on the server until they are replaced or cleared, so the order of the steps inside
 * a test matters.
 */
#include "web/WebServiceBlockCypher.h"

#include "ExplorerFixture.h"

#include <tamberlib/StatusWords.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using tamber::WebServiceBlockCypher;
using tamber::WebServiceSettingsMap;

const std::string kAddress = "1DEP8i3QJCsomS4BSMY2RpU1upv62aGvhD";
const std::string kOther = "1A1zP1eP5QGefi2DMPTfTL5SLmv7DivfNa";

class BlockCypherClient : public ktest::ExplorerTest {
protected:
    // Gives each of the two coins its own base path and its own display name, which the tests
    // expect back as the source of the data. The kind picks the sort of endpoint: with
    // "selfsigned" the calls below end in EC_SECURED_TRANSMISSION_NOT_SUPPORTED.
    static WebServiceSettingsMap Settings(const std::string& kind = "good")
    {
        return {
            { WT_bitCoin, { Base("/v1/btc/main", kind), "Block Cypher BTC", "", "" } },
            { WT_liteCoin, { Base("/v1/ltc/main", kind), "Block Cypher LTC", "", "" } },
        };
    }
    // An empty settings map gives a client without an endpoint for any coin, and its calls then
    // answer EC_BAD_CURRENCY.
    static std::unique_ptr<WebServiceBlockCypher> Client(const WebServiceSettingsMap& settings = Settings())
    {
        return std::make_unique<WebServiceBlockCypher>(
            nullptr, nullptr, nullptr, nullptr, settings, WebServiceSettingsMap());
    }
};

TEST_F(BlockCypherClient, BalancesAreTotalAndConfirmed)
{
    AnswerFile("GET", "/v1/btc/main/addrs/" + kAddress + "/balance", "blockcypher/balance.json", 200, "bom");
    // A final balance of 150000 with 20000 still unconfirmed leaves 150000 - 20000 = 130000
    // available.
    Answer("GET", "/v1/btc/main/addrs/" + kOther + "/balance",
        R"({"address":"x","final_balance":150000,"unconfirmed_balance":20000})");
    AnswerFile("GET", "/v1/btc/main/addrs/1Error/balance", "blockcypher/error.json", 429);
    AnswerFile("GET", "/v1/btc/main/addrs/1Float/balance", "blockcypher/balance-float.json");
    auto client = Client();
    ktest::BalanceOutcome outcome = ktest::WaitForBalance([&](auto reply) {
        return client->Balance(WT_bitCoin, { kAddress, kOther, "1Error", "1Float", "1Missing" }, "", reply);
    });
    EXPECT_EQ(outcome.status, EC_NO_ERROR);
    ASSERT_TRUE(outcome.replied);
    EXPECT_EQ(outcome.replies, 1);
    EXPECT_EQ(outcome.replyStatus, EC_NO_ERROR);
    // Five addresses are asked and two can be read. The error reply, the non-integer amount and
    // the address without a route are missing from the map, while the overall status stays
    // EC_NO_ERROR, so a caller must look for each address instead of trusting the status.
    ASSERT_EQ(outcome.balances.size(), 2u);
    EXPECT_EQ(outcome.balances[kAddress].simple.balance, 150000u);
    // More is available than the total, because the unconfirmed amount is subtracted and here it
    // is negative: 150000 - (-20000) = 170000.
    EXPECT_EQ(outcome.balances[kAddress].simple.available, 170000u);
    EXPECT_EQ(outcome.balances[kOther].simple.balance, 150000u);
    EXPECT_EQ(outcome.balances[kOther].simple.available, 130000u);
    for (const ktest::LoggedRequest& request : Requests())
        EXPECT_EQ(request.contentType, "application/json");

    // A request refused before it is sent counts as answered: the reply still comes, once.
    outcome = ktest::WaitForBalance([&](auto reply) {
        return client->Balance(WT_bitCoin, { kAddress, std::string(5000, '1') }, "", reply);
    });
    ASSERT_TRUE(outcome.replied);
    EXPECT_EQ(outcome.replies, 1);
    // The address that was refused has no entry, and the good one still has its balance.
    EXPECT_EQ(outcome.balances.size(), 1u);
    // With no addresses there is no request whose end could trigger the reply, yet the callback
    // must still run or the caller would wait for nothing.
    outcome = ktest::WaitForBalance([&](auto reply) { return client->Balance(WT_bitCoin, {}, "", reply); });
    EXPECT_TRUE(outcome.replied);
    EXPECT_TRUE(outcome.balances.empty());

    // The counter is shared with the callback, so a callback that ran late would still write to
    // live memory.
    auto calls = std::make_shared<int>(0);
    EXPECT_EQ(Client(WebServiceSettingsMap())
                  ->Balance(WT_bitCoin, { kAddress }, "",
                      [calls](uint16_t, const std::unordered_map<std::string, balanceReply>&) { ++*calls; }),
        EC_BAD_CURRENCY);
    EXPECT_EQ(*calls, 0);
}

TEST_F(BlockCypherClient, UnspentOutputsOfAllAddressesInOneRequest)
{
    // The service's batch form: the addresses joined with ";", answered by one address object each
    // (the third has no unspent outputs).
    const std::string third = "1BoatSLRHtKNngkdXEeobR76b53LETtpyT";
    // The route spells out the exact joined path. The empty address passed below must therefore
    // vanish without leaving a doubled ";" behind, or the request would not match.
    AnswerFile("GET", "/v1/ltc/main/addrs/" + kAddress + ";" + kOther + ";" + third + "?unspentOnly=true",
        "blockcypher/unspent-batch.json");
    auto client = Client();
    std::vector<unspentOutputS> outputs;
    char source[128];
    ASSERT_EQ(
        client->UnspentTransactions(WT_liteCoin, { kAddress, "", kOther, third }, &outputs, true, source),
        EC_NO_ERROR);
    // The source buffer receives the name configured for the coin asked for, here Litecoin and not
    // Bitcoin.
    EXPECT_STREQ(source, "Block Cypher LTC");
    ASSERT_EQ(outputs.size(), 2u); // the output of value 0 is left out
    EXPECT_EQ(outputs[0].txHash, "14b1052855bbf6561bc4db8aa501762e7cc1e86994dda9e782a6b73b1ce0dc1e");
    EXPECT_EQ(outputs[0].index, 0u);
    EXPECT_EQ(outputs[0].amount, uint256_t(20213));
    EXPECT_EQ(outputs[1].index, 3u);
    EXPECT_EQ(outputs[1].amount, uint256_t(149787));
    EXPECT_TRUE(outputs[1].address.empty());

    struct Case {
        std::string body;
        // Names a way in which the server spoils the reply: "bom" puts a byte order mark in front,
        // which the client must accept, and "badjson" makes it unreadable. Empty sends the body as
        // it is.
        std::string fault;
        uint16_t expected;
        // Outputs left in the vector after the call. It can be above zero on an error too, so a
        // caller must check the status before using the vector.
        std::size_t kept;
    };
    // Three kinds of failure are told apart. Text that is no JSON gives EC_WRONG_CHECKSUM,
    // well-formed replies without any list of outputs give EC_RECORD_NOT_FOUND, and an entry of
    // the wrong shape gives EC_WRONG_DATA. In the last case the outputs read before the bad entry
    // stay: two from the good address object that precedes the error object.
    const Case cases[] = {
        { ktest::RecordedReply("blockcypher/unspent-bad-index.json"), "", EC_WRONG_DATA, 1 },
        { R"({"address":"x","final_balance":0})", "", EC_RECORD_NOT_FOUND, 0 },
        { "", "badjson", EC_WRONG_CHECKSUM, 0 },
        { ktest::RecordedReply("blockcypher/unspent.json"), "bom", EC_NO_ERROR, 2 },
        // A batch entry that failed would hide its address's outputs: no partial answer.
        { "[" + ktest::RecordedReply("blockcypher/unspent.json") + R"(,{"error":"Limits reached."}])", "",
            EC_WRONG_DATA, 2 },
        { R"([{"address":"x","final_balance":0},{"address":"y","final_balance":0}])", "", EC_RECORD_NOT_FOUND,
            0 },
        { R"([7])", "", EC_WRONG_DATA, 0 },
    };
    for (const Case& c : cases) {
        // An empty address list leaves nothing between "addrs/" and "?", so one path serves all
        // cases and each new answer replaces the one before.
        Answer("GET", "/v1/btc/main/addrs/?unspentOnly=true", c.body, 200, c.fault);
        // Emptied so that the size checked below counts this case alone.
        outputs.clear();
        EXPECT_EQ(client->UnspentTransactions(WT_bitCoin, {}, &outputs, false, nullptr), c.expected)
            << c.body;
        EXPECT_EQ(outputs.size(), c.kept);
    }
    // Without a vector to fill the call is refused as a wrong parameter.
    EXPECT_EQ(client->UnspentTransactions(WT_bitCoin, { kAddress }, nullptr, false, source),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(Client(Settings("selfsigned"))
                  ->UnspentTransactions(WT_bitCoin, { kAddress }, &outputs, false, nullptr),
        EC_SECURED_TRANSMISSION_NOT_SUPPORTED);
}

TEST_F(BlockCypherClient, HistoryPagesByBlockHeightPerAddress)
{
    // This zone is eight hours behind UTC in February. A timestamp read as local time would move
    // the expected seconds by 28800.
    ktest::TimeZone zone("PST8PDT");
    // The service lists the newest transactions first; the next page is the one below the lowest
    // block of the page before.
    const std::string first = "/v1/btc/main/addrs/" + kAddress + "/full?limit=50";
    const std::string second = "/v1/btc/main/addrs/" + kOther + "/full?limit=50";
    AnswerFile("GET", first, "blockcypher/full-page1.json");
    AnswerFile("GET", first + "&before=562000", "blockcypher/full-page2.json", 200, "bom");
    // The second address starts again at its newest page, without a "before" left over from the
    // first address.
    AnswerFile("GET", second, "blockcypher/full-page2.json");
    auto client = Client();
    std::vector<transactionDataS> records;
    std::string source;
    // The fourth argument has no effect here: its text appears in none of the requested targets
    // checked below.
    ASSERT_EQ(
        client->Transactions(WT_bitCoin, { kAddress, kOther }, &records, "ignored", &source), EC_NO_ERROR);
    EXPECT_EQ(source, "Block Cypher BTC");
    // Addresses are paged one after the other, each to its end before the next begins. The second
    // recording ends the paging both times, so no fourth request follows.
    EXPECT_EQ(Targets(), (std::vector<std::string>{ first, first + "&before=562000", second }));
    // The transaction whose "block_height" is a text is skipped.
    ASSERT_EQ(records.size(), 3u);
    const transactionDataS& tx = records[0];
    EXPECT_EQ(tx.hash, "f854aebae95150b379cc1187d848d58225f3c4157fe992bcd166f58bd5063449");
    EXPECT_EQ(tx.time, 1550129791u); // 2019-02-14T07:36:31.123Z, whatever the local zone
    EXPECT_EQ(tx.size, 225u);
    // The whole fee is kept as a number of units at a unit price of 1, so units times price still
    // gives the fee: 1000 * 1.
    EXPECT_EQ(tx.feeUnits, 1000u);
    EXPECT_EQ(tx.feeUnitPrice, 1u);
    EXPECT_EQ(tx.confirmations, 0u);
    // Bitcoin transactions carry no account nonce. The largest value marks that, since 0 could be
    // taken for a real first nonce.
    EXPECT_EQ(tx.nonce, UINT64_MAX);
    EXPECT_EQ(tx.status, TXS_inBlockchain);
    ASSERT_EQ(tx.inputs.size(), 1u); // the input without addresses is skipped
    EXPECT_EQ(tx.inputs[0].address, kAddress);
    EXPECT_EQ(tx.inputs[0].amount, uint256_t(6000));
    ASSERT_EQ(tx.outputs.size(), 2u); // outputs of amount 0 are kept
    EXPECT_EQ(tx.outputs[0].address, kOther);
    EXPECT_EQ(tx.outputs[1].amount, uint256_t());
    EXPECT_EQ(records[1].time, 1549800000u); // 2019-02-10T12:00:00Z, a block further back
}

TEST_F(BlockCypherClient, PagingNeverAsksForTheSamePageTwice)
{
    // Unconfirmed transactions ("block_height" -1) give no block to page below while "hasMore"
    // stays true.
    AnswerFile("GET", "/v1/btc/main/addrs/" + kAddress + "/full?*", "blockcypher/full-unconfirmed.json");
    auto client = Client();
    std::vector<transactionDataS> records;
    ASSERT_EQ(client->Transactions(WT_bitCoin, { kAddress }, &records, nullptr, nullptr), EC_NO_ERROR);
    EXPECT_EQ(Targets().size(), 1u);
    EXPECT_EQ(records.size(), 1u);

    // A service that always has more, each page a block further back, is asked up to the page limit.
    server->Clear();
    const std::string head = "/v1/btc/main/addrs/" + kAddress + "/full?limit=50";
    // Offers 121 linked pages, more than the client may ask for. Page 0 holds block 1000. Page 1
    // holds block 999 and is registered under "before=1000", which is height + 1 and so the block
    // of the page before it.
    for (int page = 0; page <= 120; ++page) {
        const int height = 1000 - page;
        const std::string body = R"({"hasMore":true,"txs":[{"block_height":)" + std::to_string(height)
            + R"(,"hash":"h","received":"2019-02-14T07:36:31Z","size":1,"fees":1,"inputs":[],"outputs":[]}]})";
        Answer("GET", page == 0 ? head : head + "&before=" + std::to_string(height + 1), body);
    }
    // Drops the unconfirmed record from the first half, which would otherwise add to the count.
    records.clear();
    ASSERT_EQ(client->Transactions(WT_bitCoin, { kAddress }, &records, nullptr, nullptr), EC_NO_ERROR);
    // Paging stops after 100 requests although the last reply still says there is more. The call
    // reports success, so a history cut at the limit looks the same to the caller as a complete
    // one.
    EXPECT_EQ(Targets().size(), 100u);
    EXPECT_EQ(records.size(), 100u);
}

TEST_F(BlockCypherClient, HistoryFailures)
{
    auto client = Client();
    std::vector<transactionDataS> records;
    using Case = ktest::ReplyCase;
    // An unreadable body gives EC_WRONG_CHECKSUM. A readable one without a usable "txs" array
    // gives EC_RECORD_NOT_FOUND, whether it is an error object or has "txs" as an object.
    const Case cases[] = {
        { "", 500, "badjson", EC_WRONG_CHECKSUM },
        { "<html>Internal error</html>", 500, "", EC_WRONG_CHECKSUM },
        { R"({"error":"not found"})", 404, "", EC_RECORD_NOT_FOUND },
        { R"({"txs":{}})", 200, "", EC_RECORD_NOT_FOUND },
    };
    for (const Case& c : cases) {
        Answer("GET", "/v1/btc/main/addrs/" + kAddress + "/full?*", c.body, c.status, c.fault);
        EXPECT_EQ(client->Transactions(WT_bitCoin, { kAddress }, &records, nullptr, nullptr), c.expected)
            << c.body;
    }
    // None of the failed calls may leave a half-read record behind.
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(
        client->Transactions(WT_bitCoin, { kAddress }, nullptr, nullptr, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(
        Client(WebServiceSettingsMap())->Transactions(WT_bitCoin, { kAddress }, &records, nullptr, nullptr),
        EC_BAD_CURRENCY);
    EXPECT_EQ(
        Client(Settings("selfsigned"))->Transactions(WT_bitCoin, { kAddress }, &records, nullptr, nullptr),
        EC_SECURED_TRANSMISSION_NOT_SUPPORTED);
    // Addresses stay one path segment.
    client->Transactions(WT_bitCoin, { "1A/../b?c" }, &records, nullptr, nullptr);
    // The slash and the question mark are escaped and the dots stay. Unescaped, "../" would climb
    // to another path and "?" would start the query too early.
    EXPECT_EQ(Targets().back(), "/v1/btc/main/addrs/1A%2F..%2Fb%3Fc/full?limit=50");
}

TEST_F(BlockCypherClient, PushAndDecodeHandTheReplyBack)
{
    auto client = Client();
    struct Case {
        // Chooses the endpoint: true goes to "decode", which does not broadcast the transaction,
        // and false goes to "push".
        bool testOnly;
        std::string reply;
        int status;
        uint16_t expected;
    };
    // Success needs a good HTTP status and a body without an error. Status 200 with "error" or
    // "errors" still fails, and so does a harmless-looking body with status 503. An empty body
    // gets a code of its own.
    const Case cases[] = {
        { false, ktest::RecordedReply("blockcypher/push.json"), 201, EC_NO_ERROR },
        { true, R"({"block_height":-1,"hash":"4e6dfb14","inputs":[],"outputs":[]})", 200, EC_NO_ERROR },
        { false, ktest::RecordedReply("blockcypher/push-error.json"), 400, EC_WRONG_CHECKSUM },
        { false, R"({"error":"mempool full"})", 200, EC_WRONG_CHECKSUM },
        { false, R"({"errors":[{"error":"bad input"}]})", 200, EC_WRONG_CHECKSUM },
        { true, "<html>Internal error</html>", 500, EC_WRONG_CHECKSUM },
        { false, R"({"tx":{}})", 503, EC_WRONG_CHECKSUM },
        { false, "", 200, EC_SERVICE_NOT_AVAILABLE },
    };
    for (const Case& c : cases) {
        // Also empties the request log, so the single request checked below belongs to this case.
        server->Clear();
        Answer("POST", c.testOnly ? "/v1/btc/main/txs/decode" : "/v1/btc/main/txs/push", c.reply, c.status);
        // The buffer works in both directions: it holds the raw transaction on entry and the
        // server's reply as zero-terminated text on return. It must be large enough for both.
        std::vector<uint8_t> buffer(1024, 0);
        buffer[0] = 0x01;
        buffer[1] = 0xAB;
        EXPECT_EQ(client->SendTransaction(WT_bitCoin, buffer.data(), 1024, c.testOnly), c.expected)
            << c.reply;
        // The reply is handed back on failure too, so the caller can show the reason. For the
        // empty reply the first byte, 0x01 before the call, has to become the terminator.
        EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer.data())), c.reply);
        const std::vector<ktest::LoggedRequest> requests = Requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].method, "POST");
        EXPECT_EQ(requests[0].contentType, "application/json");
        // All 1024 bytes are sent as 2048 upper-case hex digits: "01AB" for the first two bytes,
        // then 2044 zeros for the remaining 1022.
        EXPECT_EQ(requests[0].body, R"({"tx":"01AB)" + std::string(2044, '0') + R"("})");
    }

    // A 40-byte reply into a 16-byte buffer keeps its first 12 bytes and the three of "…".
    Answer("POST", "/v1/btc/main/txs/decode", R"({"hash":"0123456789abcdef0123456789ab"})");
    std::vector<uint8_t> small(16, 0x22);
    EXPECT_EQ(client->SendTransaction(WT_bitCoin, small.data(), 16, true), EC_NO_ERROR);
    // The mark "…" takes three bytes in UTF-8, so 12 + 3 + 1 for the terminator fill the 16 bytes
    // exactly.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(small.data())), R"({"hash":"012…)");

    // A length of zero is answered with the same code as a coin without an endpoint.
    EXPECT_EQ(client->SendTransaction(WT_bitCoin, small.data(), 0, false), EC_BAD_CURRENCY);
    EXPECT_EQ(Client(WebServiceSettingsMap())->SendTransaction(WT_bitCoin, small.data(), 16, false),
        EC_BAD_CURRENCY);
    // The earlier calls wrote into the buffer. Refilling it lets the check below show that a
    // refused connection leaves its start alone.
    std::memset(small.data(), 0x22, small.size());
    EXPECT_EQ(Client(Settings("selfsigned"))->SendTransaction(WT_bitCoin, small.data(), 16, false),
        EC_SECURED_TRANSMISSION_NOT_SUPPORTED);
    EXPECT_EQ(small[0], 0x22);
}

} // namespace
