/*
 * Drives the Subscan client against a test server and checks the requests it sends, the records it
 * builds from the replies and the status words it returns. A test first registers replies with
 * Answer or AnswerWhenBodyHolds, then calls a client made by the fixture's Service, whose settings
 * point at that server, and reads the traffic back through Requests. Transfer and Transfers write
 * the reply JSON. The last test needs no server and calls the amount conversion directly.
 */
#include "web/WebServiceSubScan.h"

#include "fixtures/ServiceTesting.h"

#include <tamberlib/StatusWords.h>

#include <mutex>

namespace {

using tamber::WebServiceSubScan;

// The two must differ: history requests go to one path, so only the address in the body tells the
// server which reply to give.
const std::string kAlice = "15oF4uVJwmo4TdGW7VfQxNLavjCXviqxT9S1MgbjMNHr6Sp5";
const std::string kBob = "14E5nqKAp3oAJcmzgZhUD2RcptBeUBScxKHgJKU4HPNcKVf3";

class SubScanTest : public ktest::ServiceTest {
protected:
    // The default argument is evaluated at each call. An empty base gives a client with no URL to
    // ask.
    WebServiceSubScan Service(const std::string& base = Base())
    {
        auto settings = ktest::SettingsFor(WT_polkadot, base, "subscan.test");
        // Both networks share one entry, so a difference between their results can only come from
        // the wallet type.
        settings[WT_kusama] = settings[WT_polkadot];
        // The log callback captures the fixture, so the returned client must not outlive the test
        // that made it.
        return WebServiceSubScan(
            [this](uint32_t level, const std::string& text) {
                // Keeps the vector whole if the client logs from more than one thread. Tests read
                // it without the lock, once the call has returned.
                std::lock_guard lock(logMutex);
                log.emplace_back(level, text);
            },
            nullptr, nullptr, nullptr, settings, {});
    }
    std::mutex logMutex;
    std::vector<std::pair<uint32_t, std::string>> log;
};

// The amount is decimal text in whole coins, as in "2.25". The text in extra is spliced in as raw
// JSON, so a caller can vary the module, or give the fee as a number instead of text.
std::string Transfer(const std::string& from, const std::string& to, const std::string& amount,
    const std::string& extra = R"("module":"balances","fee":"156")", const std::string& hash = "0xab12")
{
    return R"({"from":")" + from + R"(","to":")" + to + R"(","hash":")" + hash
        + R"(","success":true,"block_timestamp":1700000000,"amount":")" + amount
        + R"(","block_num":123,"nonce":7,)" + extra + "}";
}

std::string Transfers(const std::vector<std::string>& list)
{
    // An empty list would still give a valid reply, with a count of 0 and an empty array.
    std::string joined;
    for (const auto& t : list)
        joined += (joined.empty() ? "" : ",") + t;
    return R"({"code":0,"data":{"count":)" + std::to_string(list.size()) + R"(,"transfers":[)" + joined
        + "]}}";
}

TEST_F(SubScanTest, BalanceAndBroadcastAreNotServed)
{
    auto service = Service();
    int calls = 0;
    uint16_t seen = 0;
    // A refused balance query reports twice: through the return value and through one callback
    // with the same status and no results. A caller that waits for the callback is therefore not
    // left hanging.
    EXPECT_EQ(service.Balance(WT_polkadot, { kAlice }, "",
                  [&](uint16_t status, const auto& results) {
                      ++calls;
                      seen = status;
                      EXPECT_TRUE(results.empty());
                  }),
        EC_INS_NOT_SUPPORTED);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, EC_INS_NOT_SUPPORTED);
    uint8_t buffer[4] = {};
    EXPECT_EQ(service.SendTransaction(WT_polkadot, buffer, 4, false), EC_INS_NOT_SUPPORTED);
    bool exists = false;
    EXPECT_EQ(service.AddressExists(WT_polkadot, kAlice, &exists), EC_INS_NOT_SUPPORTED);
    // The refusals come from the client itself, before anything goes out.
    EXPECT_TRUE(Requests().empty());
}

TEST_F(SubScanTest, HistoryPerAddressWithUnitsOfEachNetwork)
{
    // Of these four transfers two become records. The second is dropped for its module, "assets",
    // and the third because its fee is the number 156 and not the text "156".
    AnswerWhenBodyHolds("POST", "/api/v2/scan/transfers", kAlice, 200,
        Transfers(
            { Transfer(kBob, kAlice, "2.25"), Transfer(kAlice, kBob, "1", R"("module":"assets","fee":"1")"),
                Transfer(kAlice, kBob, "1", R"("module":"balances","fee":156)"),
                Transfer(kAlice, kBob, "0.5", R"("module":"balances","fee":"156")", "cd34") }));
    AnswerWhenBodyHolds(
        "POST", "/api/v2/scan/transfers", kBob, 200, R"({"code":10001,"message":"bad","data":{}})");
    auto service = Service();
    std::vector<transactionDataS> records;
    // Bob's query is refused with code 10001, yet the call succeeds and returns Alice's records:
    // one refused address does not fail the others.
    ASSERT_EQ(service.Transactions(WT_polkadot, { kBob, kAlice }, &records, nullptr, nullptr), EC_NO_ERROR);
    ASSERT_EQ(records.size(), 2u);
    const auto& r = records[0];
    // The reply has "0xab12"; the prefix is cut. The last transfer's "cd34" has none and stays as
    // it is.
    EXPECT_EQ(r.hash, "ab12");
    // Polkadot amounts have 10 decimals: 2.25 becomes 22500000000 units, on the input and the
    // output alike.
    EXPECT_EQ(r.inputs[0].amount, uint256_t(22500000000ull));
    EXPECT_EQ(r.outputs[0].amount, uint256_t(22500000000ull));
    EXPECT_EQ(r.inputs[0].address, kBob);
    EXPECT_EQ(r.outputs[0].address, kAlice);
    EXPECT_EQ(r.feeUnits, 156u);
    // The whole fee is in feeUnits, so a unit price of 1 keeps the product equal to the fee.
    EXPECT_EQ(r.feeUnitPrice, 1u);
    EXPECT_EQ(r.extraText, "123");
    EXPECT_EQ(r.nonce, 7u);
    EXPECT_EQ(r.time, 1700000000u);
    // The reply holds no confirmation count; the 20 is set by the client.
    EXPECT_EQ(r.confirmations, 20u);
    EXPECT_EQ(records[1].hash, "cd34");

    auto seen = Requests();
    ASSERT_EQ(seen.size(), 2u);
    // One request per address, in the order of the caller's list.
    EXPECT_EQ(seen[0].body, R"({"row":100,"page":0,"address":")" + kBob + R"("})");
    EXPECT_EQ(seen[1].body, R"({"row":100,"page":0,"address":")" + kAlice + R"("})");
    // The refusal of the first address was logged as a warning, body and all.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0].first, 2u);
    EXPECT_NE(log[0].second.find("10001"), std::string::npos);

    records.clear();
    ASSERT_EQ(service.Transactions(WT_kusama, { kAlice }, &records, nullptr, nullptr), EC_NO_ERROR);
    ASSERT_EQ(records.size(), 2u);
    // Kusama has 12 decimals, so the same "2.25" is now 2250000000000 units.
    EXPECT_EQ(records[0].inputs[0].amount, uint256_t(2250000000000ull));
}

TEST_F(SubScanTest, HistoryReplyErrors)
{
    // A body that isn't JSON, the empty one included, gives EC_WRONG_CHECKSUM; JSON without a code
    // or without an object as data gives EC_RECORD_NOT_FOUND. The last row starts with a UTF-8
    // byte order mark and has null for its list, and still counts as an empty history.
    struct Case {
        std::string body;
        uint16_t status;
    } cases[] = {
        { "<html>", EC_WRONG_CHECKSUM },
        { "", EC_WRONG_CHECKSUM },
        { R"({"data":{}})", EC_RECORD_NOT_FOUND },
        { R"({"code":0})", EC_RECORD_NOT_FOUND },
        { R"({"code":0,"data":[]})", EC_RECORD_NOT_FOUND },
        { "\xEF\xBB\xBF"
          R"({"code":0,"data":{"count":0,"transfers":null}})",
            EC_NO_ERROR },
    };
    auto service = Service();
    for (const auto& c : cases) {
        // Drops the previous row's reply, which is registered for the same path.
        server->Clear();
        Answer("POST", "/api/v2/scan/transfers", 200, c.body);
        std::vector<transactionDataS> records;
        EXPECT_EQ(service.Transactions(WT_polkadot, { kAlice }, &records, nullptr, nullptr), c.status)
            << c.body;
        EXPECT_TRUE(records.empty());
    }
    auto none = Service("");
    std::vector<transactionDataS> records;
    EXPECT_EQ(none.Transactions(WT_polkadot, { kAlice }, &records, nullptr, nullptr), EC_BAD_CURRENCY);
    EXPECT_EQ(
        service.Transactions(WT_polkadot, { kAlice }, nullptr, nullptr, nullptr), EC_WRONG_PARAMETER_VALUE);
    auto untrusted = Service(Base("unknownca"));
    // This status differs from those the reply bodies above lead to, so a caller can tell a failed
    // connection from a bad reply.
    EXPECT_EQ(untrusted.Transactions(WT_polkadot, { kAlice }, &records, nullptr, nullptr),
        EC_SECURED_TRANSMISSION_NOT_SUPPORTED);
}

TEST_F(SubScanTest, Details)
{
    AnswerWhenBodyHolds("POST", "/api/scan/extrinsic", "good", 200,
        R"({"code":0,"data":{"transfer":)" + Transfer(kAlice, kBob, "1.5") + "}}");
    // For a single transaction, a missing transfer and a refusal code both end in EC_WRONG_DATA,
    // while the history call skips a refused address.
    AnswerWhenBodyHolds("POST", "/api/scan/extrinsic", "notransfer", 200, R"({"code":0,"data":{}})");
    AnswerWhenBodyHolds("POST", "/api/scan/extrinsic", "refused", 200, R"({"code":1,"data":{}})");
    auto service = Service();
    transactionDataS record;
    char source[128] = {};
    ASSERT_EQ(service.TransactionDetails(WT_polkadot, "good", &record, source), EC_NO_ERROR);
    // 1.5 coins at 10 decimals are 15000000000 units.
    EXPECT_EQ(record.outputs[0].amount, uint256_t(15000000000ull));
    EXPECT_STREQ(source, "subscan.test");
    EXPECT_EQ(service.TransactionDetails(WT_polkadot, "notransfer", &record, nullptr), EC_WRONG_DATA);
    EXPECT_EQ(service.TransactionDetails(WT_polkadot, "refused", &record, nullptr), EC_WRONG_DATA);
    EXPECT_EQ(service.TransactionDetails(WT_polkadot, "good", nullptr, nullptr), EC_WRONG_PARAMETER_VALUE);
    // The caller's id travels as JSON text, escaped.
    server->Clear();
    Answer("POST", "/api/scan/extrinsic", 200, R"({"code":0,"data":{}})");
    // The status is of no interest here, only the body sent. Unescaped, the quote would end the
    // JSON string after the a.
    service.TransactionDetails(WT_polkadot, "a\"b", &record, nullptr);
    EXPECT_EQ(Requests()[0].body, R"({"hash":"a\"b"})");
}

TEST_F(SubScanTest, Statuses)
{
    AnswerWhenBodyHolds(
        "POST", "/api/scan/extrinsic", "0xaa", 200, R"({"code":0,"data":{"success":true,"block_num":5}})");
    AnswerWhenBodyHolds("POST", "/api/scan/extrinsic", "0xbb", 200, R"({"code":0,"data":{"success":true}})");
    AnswerWhenBodyHolds(
        "POST", "/api/scan/extrinsic", "0xcc", 200, R"({"code":0,"data":{"success":false,"block_num":5}})");
    AnswerWhenBodyHolds("POST", "/api/scan/extrinsic", "0xdd", 200, R"({"code":0,"data":null})");
    AnswerWhenBodyHolds("POST", "/api/scan/extrinsic", "0xee", 200, R"({"code":0,"data":{"success":1}})");
    auto service = Service();
    uint8_t statuses[5];
    // The 9 marks slots the client has not written.
    std::memset(statuses, 9, sizeof statuses);
    // Five ids meet room for four statuses. All five are asked about, but the last result is not
    // stored, so its slot keeps the 9. The ids go out in lower case with "0x" in front, which the
    // replies above rely on.
    ASSERT_EQ(
        service.TransactionStatus(WT_polkadot, { "AA", "bb", "cc", "dd", "bb" }, statuses, 4), EC_NO_ERROR);
    EXPECT_EQ(statuses[0], TXS_inBlockchain);
    // Success without a block number means the transaction is still waiting; with one it is in the
    // chain.
    EXPECT_EQ(statuses[1], TXS_inMempool);
    EXPECT_EQ(statuses[2], TXS_rejected);
    EXPECT_EQ(statuses[3], TXS_nonExistant);
    EXPECT_EQ(statuses[4], 9);
    auto seen = Requests();
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].body, R"({"hash":"0xaa"})");
    // Here success is the number 1 and not a boolean, and the whole call fails.
    EXPECT_EQ(service.TransactionStatus(WT_polkadot, { "ee" }, statuses, 1), EC_WRONG_DATA);
}

TEST_F(SubScanTest, AccountNonceFromTheSearch)
{
    // Code 10004 means an account not yet known, which counts as a valid nonce of 0. Any other row
    // that fails must leave the caller's 99 in place, as with the nonce given as the text "41".
    struct Case {
        std::string body;
        uint16_t status;
        uint64_t nonce;
    } cases[] = {
        { R"({"code":0,"data":{"account":{"address":"x","nonce":41}}})", EC_NO_ERROR, 41 },
        { R"({"code":10004,"message":"Record Not Found","data":null})", EC_NO_ERROR, 0 },
        { R"({"code":0,"data":{"account":{"nonce":"41"}}})", EC_WRONG_DATA, 99 },
        { R"({"code":0,"data":{}})", EC_RECORD_NOT_FOUND, 99 },
        { R"({"code":20008,"message":"too many requests","data":null})", EC_WRONG_DATA, 99 },
    };
    auto service = Service();
    for (const auto& c : cases) {
        server->Clear();
        Answer("POST", "/api/v2/scan/search", 200, c.body);
        uint64_t nonce = 99;
        EXPECT_EQ(service.OutboundTransactionsCount(WT_polkadot, kAlice, &nonce), c.status) << c.body;
        EXPECT_EQ(nonce, c.nonce) << c.body;
    }
    // The server is cleared on each turn, so this is the request of the last row.
    EXPECT_EQ(Requests()[0].body, R"({"key":")" + kAlice + R"("})");
}

TEST(SubScanUnitsTest, AmountTexts)
{
    // A missing whole part is accepted, so ".5" with one decimal is 5, but a lone point is not.
    // Short fractions are padded: "1.5" with two decimals is 150. An empty optional stands for a
    // refused text.
    struct Case {
        const char* text;
        uint32_t decimals;
        std::optional<uint64_t> units;
    } cases[] = {
        { "1.5", 2, 150 },
        { "7", 2, 700 },
        { "0.05", 2, 5 },
        { "1.5", 10, 15000000000ull },
        { ".5", 1, 5 },
        { "1.239", 2, 123 }, // digits beyond the unit are cut
        { "", 2, std::nullopt },
        { ".", 2, std::nullopt },
        { "1e5", 2, std::nullopt },
        { "-1", 2, std::nullopt },
        { "1.2.3", 2, std::nullopt },
    };
    for (const auto& c : cases) {
        auto units = tamber::AmountTextToUnits(c.text, c.decimals);
        // Stops the test on a mismatch, so the check of units below covers both optionals before
        // they are read.
        ASSERT_EQ(units.has_value(), c.units.has_value()) << c.text;
        if (units) {
            EXPECT_EQ(*units, uint256_t(*c.units)) << c.text;
        }
    }
}

} // namespace
