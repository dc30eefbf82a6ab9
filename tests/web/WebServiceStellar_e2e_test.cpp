/*
 * Runs the Stellar service against a local web server with prepared answers and checks results,
 * status codes and the requests that arrived. Answers are registered by method and path, query
 * included, so paging and address building are tested along with the parsing. Balance delivers
 * through a callback that BalanceWait waits for; the other calls block. Tests that go through a
 * table of replies clear the server before each row, so one row's answer cannot serve the next.
 * The last test needs no server and checks the amount and time conversions directly.
 */
#include "web/WebServiceStellar.h"

#include "codec/TextCodecs.h"

#include "fixtures/ServiceTesting.h"

#include <tamberlib/StatusWords.h>

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

namespace {

using tamber::WebServiceStellar;

const std::string kAccount = "GBRPYHIL2CI3FNQ4BXLFMNDLFJUNPU2HY3ZMFSHONUCEOASW7QC7OX2H";
const std::string kOtherAccount = "GCEZWKCA5VLDNRLN3RPRJMRZOX3Z6G5CHCGSNFHEYVXM3XOJMDS674JZ";

class StellarTest : public ktest::ServiceTest {
protected:
    // An empty base gives a service without an endpoint. The default is worked out at each call,
    // so it refers to the server of the running test.
    WebServiceStellar Service(const std::string& base = Base())
    {
        return WebServiceStellar(
            nullptr, nullptr, nullptr, nullptr, ktest::SettingsFor(WT_stellar, base, "stellar.test"), {});
    }
};

// Makes one entry of a payments page, paid by kOtherAccount. The token is the entry's position for
// paging. The texts go in without escaping, so they must not contain quotes or backslashes.
std::string Payment(int token, const std::string& hash, const std::string& to, const std::string& amount,
    const std::string& asset = "native", const std::string& created = "2024-03-01T10:00:00Z")
{
    return R"({"paging_token":")" + std::to_string(token) + R"(","source_account":")" + kOtherAccount
        + R"(","type_i":1,"created_at":")" + created + R"(","transaction_hash":")" + hash
        + R"(","asset_type":")" + asset + R"(","amount":")" + amount + R"(","to":")" + to + R"("})";
}

// Two entries a and b give {"_embedded":{"records":[a,b]}}. An empty list gives an empty array,
// which is a valid last page and not an error.
std::string Page(const std::vector<std::string>& records)
{
    std::string joined;
    for (const auto& r : records)
        joined += (joined.empty() ? "" : ",") + r;
    return R"({"_embedded":{"records":[)" + joined + "]}}";
}

TEST_F(StellarTest, BalanceReadsTheNativeEntryInStroops)
{
    // The credit entry comes first on purpose: the balance has to be chosen by asset type and not
    // by position. One unit is 10,000,000 stroops, so 12.3456789 becomes 123456789.
    Answer("GET", "/accounts/" + kAccount, 200,
        R"({"balances":[{"balance":"5.0000000","asset_type":"credit_alphanum4"},{"balance":"12.3456789","asset_type":"native"}]})");
    // An account without a native entry exists but holds nothing, so it is reported with 0. The
    // next two, one without a balance list and one answered with 404, are left out.
    Answer("GET", "/accounts/" + kOtherAccount, 200,
        R"({"balances":[{"balance":"5.0000000","asset_type":"credit_alphanum4"}]})");
    Answer("GET", "/accounts/GNOBALANCES", 200, R"({"id":"x"})");
    Answer("GET", "/accounts/GMISSING", 404, R"({"status":404})");
    auto service = Service();
    ktest::BalanceWait wait;
    ASSERT_EQ(service.Balance(
                  WT_stellar, { kAccount, kOtherAccount, "GNOBALANCES", "GMISSING" }, "", wait.Function()),
        EC_NO_ERROR);
    uint16_t status = 0;
    auto results = wait.Wait(&status);
    ASSERT_TRUE(results);
    EXPECT_EQ(status, EC_NO_ERROR);
    EXPECT_EQ(results->size(), 2u);
    EXPECT_EQ(results->at(kAccount).simple.balance, 123456789u);
    EXPECT_EQ(results->at(kAccount).simple.available, 0u);
    EXPECT_EQ(results->at(kOtherAccount).simple.balance, 0u);
    EXPECT_EQ(wait.Calls(), 1);
    // One request per address, sent together: they may arrive in any order.
    std::vector<std::string> urls;
    for (const auto& request : Requests())
        urls.push_back(request.url);
    EXPECT_THAT(urls,
        ::testing::UnorderedElementsAre("/accounts/" + kAccount, "/accounts/" + kOtherAccount,
            "/accounts/GNOBALANCES", "/accounts/GMISSING"));
}

TEST_F(StellarTest, BalanceWithoutAddressesOrEndpoint)
{
    auto service = Service();
    ktest::BalanceWait wait;
    EXPECT_EQ(service.Balance(WT_stellar, {}, "", wait.Function()), EC_NO_ERROR);
    // With no addresses there is nothing to wait for from the server, so one second is plenty.
    auto results = wait.Wait(nullptr, std::chrono::seconds(1));
    ASSERT_TRUE(results);
    EXPECT_TRUE(results->empty());
    auto none = Service("");
    ktest::BalanceWait unanswered;
    EXPECT_EQ(none.Balance(WT_stellar, { kAccount }, "", unanswered.Function()), EC_BAD_CURRENCY);
    // Here the wait has to run out: the error was already returned, and no callback follows. This
    // costs the test a full second.
    EXPECT_FALSE(unanswered.Wait(nullptr, std::chrono::seconds(1)));
    EXPECT_EQ(wait.Calls(), 1);
    EXPECT_TRUE(Requests().empty());
}

// The same failed connection shows in two ways. Balance still completes, with the address missing
// from the map, while the blocking calls return the specific code.
TEST_F(StellarTest, UntrustedServerGivesNoBalanceAndFailsBlockingCalls)
{
    auto service = Service(Base("selfsigned"));
    ktest::BalanceWait wait;
    ASSERT_EQ(service.Balance(WT_stellar, { kAccount }, "", wait.Function()), EC_NO_ERROR);
    auto results = wait.Wait();
    ASSERT_TRUE(results);
    EXPECT_TRUE(results->empty());
    uint64_t sequence = 0;
    EXPECT_EQ(service.OutboundTransactionsCount(WT_stellar, kAccount, &sequence),
        EC_SECURED_TRANSMISSION_NOT_SUPPORTED);
    std::vector<transactionDataS> records;
    EXPECT_EQ(service.Transactions(WT_stellar, { kAccount }, &records, nullptr, nullptr),
        EC_SECURED_TRANSMISSION_NOT_SUPPORTED);
}

TEST_F(StellarTest, HistoryPagesMemosAndTimes)
{
    // Local time far from UTC: the record times must not move.
    const char* oldZone = getenv("TZ");
    // Copied at once, because setenv may overwrite or move the text that getenv points to.
    std::string saved = oldZone ? oldZone : "";
    setenv("TZ", "Pacific/Kiritimati", 1);
    tzset();

    // Memos come from this list and amounts from the payments, and the two are joined by hash: h1
    // gets "rent" and h2 an empty note. Payments whose hash is not listed here still give records.
    Answer("GET", "/accounts/" + kAccount + "/transactions?limit=200&order=desc", 200,
        Page({ R"({"memo":"rent","hash":"h1","paging_token":"1"})", R"({"hash":"h2","paging_token":"2"})" }),
        R"("fault":"bom")");
    // The page must hold exactly 200 entries, as many as the limit asks for. That is what makes
    // the service request another one.
    std::vector<std::string> first;
    // The hash put together in one allocation: GCC 12 misreads the inlined growth of
    // `"literal" + text` as an overflow (-Wstringop-overflow).
    for (int i = 0; i < 199; ++i)
        first.push_back(
            Payment(i + 1, tamber::ConcatStrings({ "h", std::to_string(i + 1) }), kAccount, "0.5000000"));
    // One element in 200 is a non-native payment: no record, but it still moves the position.
    first.push_back(Payment(200, "hx", kAccount, "1.0000000", "credit_alphanum4"));
    Answer("GET", "/accounts/" + kAccount + "/payments?type=Payment&result=tesSUCCESS&limit=200", 200,
        Page(first));
    // The cursor is the paging token of the last entry on the first page. This page has two
    // entries, fewer than 200, so no third one is requested.
    Answer("GET", "/accounts/" + kAccount + "/payments?type=Payment&result=tesSUCCESS&limit=200&cursor=200",
        200,
        Page({ R"({"paging_token":"201","source_account":")" + kOtherAccount
                + R"(","type_i":0,"created_at":"1970-01-01T00:01:40Z","transaction_hash":"hc","starting_balance":"1.0000000","account":")"
                + kAccount + R"("})",
            R"({"paging_token":"202","type_i":1})" }));
    auto service = Service();
    std::vector<transactionDataS> records;
    ASSERT_EQ(service.Transactions(WT_stellar, { kAccount }, &records, nullptr, nullptr), EC_NO_ERROR);

    setenv("TZ", saved.c_str(), 1);
    // An empty TZ selects UTC, which differs from having none, so a variable that was absent
    // before is removed again.
    if (!oldZone)
        unsetenv("TZ");
    tzset();

    // 199 native payments and one account creation. The credit payment and the entry with nothing
    // but a token and a type give no record.
    ASSERT_EQ(records.size(), 200u);
    EXPECT_EQ(records[0].hash, "h1");
    EXPECT_EQ(records[0].outputs[0].note, "rent");
    EXPECT_EQ(records[1].outputs[0].note, "");
    EXPECT_EQ(records[0].inputs[0].amount, uint256_t(5000000));
    EXPECT_EQ(records[0].outputs[0].amount, uint256_t(5000000));
    EXPECT_EQ(records[0].inputs[0].address, kOtherAccount);
    EXPECT_EQ(records[0].outputs[0].address, kAccount);
    // 2024-03-01T10:00:00Z in seconds since 1970. Read as local time, the value would be 14 hours
    // off in the zone set above.
    EXPECT_EQ(records[0].time, 1709287200u);
    // The prepared answers contain no fee, confirmation count or sequence number, so these three
    // values are supplied by the service itself.
    EXPECT_EQ(records[0].Fee(), uint256_t(100));
    EXPECT_EQ(records[0].confirmations, 20u);
    EXPECT_EQ(records[0].nonce, ~0ull);
    // An account creation counts as a received payment: its starting balance of 1.0000000 becomes
    // 10000000 stroops, and the time 00:01:40 is 60 + 40 = 100 seconds.
    const auto& created = records.back();
    EXPECT_EQ(created.hash, "hc");
    EXPECT_EQ(created.outputs[0].amount, uint256_t(10000000));
    EXPECT_EQ(created.outputs[0].address, kAccount);
    EXPECT_EQ(created.time, 100u);
    EXPECT_EQ(Requests().size(), 3u);
}

TEST_F(StellarTest, HistoryStopsOnShortPageAndSkipsUnknownAccounts)
{
    // The wildcard covers any history request for this account, so it does not matter which one is
    // made first.
    Answer("GET", "/accounts/" + kOtherAccount + "/*", 404, R"({"status":404})");
    Answer("GET", "/accounts/" + kAccount + "/transactions?limit=200&order=desc", 200, Page({}));
    Answer("GET", "/accounts/" + kAccount + "/payments?type=Payment&result=tesSUCCESS&limit=200", 200,
        Page({ Payment(1, "h1", kAccount, "2.0000000") }));
    auto service = Service();
    std::vector<transactionDataS> records;
    // The first account does not exist yet; the second one's history still comes.
    ASSERT_EQ(service.Transactions(WT_stellar, { kOtherAccount, kAccount }, &records, nullptr, nullptr),
        EC_NO_ERROR);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].outputs[0].amount, uint256_t(20000000));
    // One request finds the first account missing and ends its part. The second account takes two,
    // one for memos and one for a payments page that is too short to be followed by another.
    EXPECT_EQ(Requests().size(), 3u);
}

TEST_F(StellarTest, HistoryReplyErrors)
{
    // Text that is not JSON and a records field of the wrong type are bad replies, while a
    // document without the expected field is reported as not found.
    struct Case {
        std::string body;
        uint16_t status;
    } cases[] = {
        { "not json", EC_WRONG_CHECKSUM },
        { "[]", EC_RECORD_NOT_FOUND },
        { R"({"_embedded":{}})", EC_RECORD_NOT_FOUND },
        { R"({"_embedded":{"records":{}}})", EC_WRONG_CHECKSUM },
    };
    auto service = Service();
    for (const auto& c : cases) {
        server->Clear();
        // Only the memo list is given an answer, so an error there is enough to fail the whole
        // history call.
        Answer("GET", "/accounts/" + kAccount + "/transactions*", 200, c.body);
        std::vector<transactionDataS> records;
        EXPECT_EQ(service.Transactions(WT_stellar, { kAccount }, &records, nullptr, nullptr), c.status)
            << c.body;
    }
    EXPECT_EQ(
        service.Transactions(WT_stellar, { kAccount }, nullptr, nullptr, nullptr), EC_WRONG_PARAMETER_VALUE);
}

TEST_F(StellarTest, SubmitBodyAndReplies)
{
    auto bytes = tamber::Base64Decode("ab+/cw==");
    Answer("POST", "/transactions", 200, R"({"hash":")" + std::string(64, 'a') + R"("})");
    auto service = Service();
    std::vector<uint8_t> buffer(bytes.begin(), bytes.end());
    // The storage is larger than the size passed to the call, which stays at the 4 decoded bytes.
    // The answer has to respect that size and not the vector's.
    buffer.resize(10);
    ASSERT_EQ(service.SendTransaction(WT_stellar, buffer.data(), uint32_t(bytes.size()), false), EC_NO_ERROR);
    // The hash does not fit the four bytes: only the mark of the cut and the NUL do.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer.data())), "…");
    auto seen = Requests();
    ASSERT_EQ(seen.size(), 1u);
    // The transaction travels as a form field in Base64, so +, / and = must be escaped. A bare +
    // would be read as a space and spoil the transaction.
    EXPECT_EQ(seen[0].body, "tx=ab%2B%2Fcw%3D%3D");

    server->Clear();
    Answer("POST", "/transactions", 400, R"({"title":"Transaction Failed"})");
    std::vector<uint8_t> big(64, 1);
    EXPECT_EQ(service.SendTransaction(WT_stellar, big.data(), 64, false), EC_WRONG_CHECKSUM);
    // The server's explanation takes 30 characters and a NUL, so it fits the 64 bytes whole and
    // has no mark of a cut.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(big.data())), R"({"title":"Transaction Failed"})");
}

// A test-only submit must not reach the network, because the server would carry it out for real.
// The reason is put in the buffer instead.
TEST_F(StellarTest, TestOnlySubmitIsNeverSent)
{
    auto service = Service();
    std::vector<uint8_t> buffer(64, 1);
    EXPECT_EQ(service.SendTransaction(WT_stellar, buffer.data(), 64, true), EC_SERVICE_NOT_AVAILABLE);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer.data())), "Horizon doesn't support testing.");
    EXPECT_TRUE(Requests().empty());
}

TEST_F(StellarTest, NextSequence)
{
    // The account reports its last used sequence and the call returns the next: 100 gives 101. The
    // second row is the largest that can still be raised by one; the third would wrap round to 0
    // and is refused. A number without quotes is treated like a missing field.
    struct Case {
        std::string body;
        uint16_t status;
        uint64_t sequence;
    } cases[] = {
        { R"({"sequence":"100"})", EC_NO_ERROR, 101 },
        { R"({"sequence":"18446744073709551614"})", EC_NO_ERROR, 18446744073709551615u },
        { R"({"sequence":"18446744073709551615"})", EC_WRONG_DATA, 0 },
        { R"({"sequence":"12a"})", EC_WRONG_DATA, 0 },
        { R"({"sequence":100})", EC_RECORD_NOT_FOUND, 0 },
        { "oops", EC_WRONG_CHECKSUM, 0 },
    };
    auto service = Service();
    for (const auto& c : cases) {
        server->Clear();
        Answer("GET", "/accounts/" + kAccount, 200, c.body);
        uint64_t sequence = 0;
        EXPECT_EQ(service.OutboundTransactionsCount(WT_stellar, kAccount, &sequence), c.status) << c.body;
        // Checked after failures too: the output must then still be 0, so a half-read number such
        // as the 12 in "12a" does not get out.
        EXPECT_EQ(sequence, c.sequence) << c.body;
    }
}

TEST_F(StellarTest, AccountExistence)
{
    // Both a 404 status and a 404 inside the document mean that the account does not exist, which
    // is a successful answer.
    struct Case {
        int http;
        std::string body;
        uint16_t status;
        bool exists;
    } cases[] = {
        { 200, R"({"account_id":"G","sequence":"1"})", EC_NO_ERROR, true },
        { 404, "", EC_NO_ERROR, false },
        { 200, R"({"status":404})", EC_NO_ERROR, false },
        // An error document is no answer about the account.
        { 500, R"({"status":500,"title":"Internal Server Error"})", EC_WRONG_CHECKSUM, true },
        { 429, R"({"status":429})", EC_WRONG_CHECKSUM, true },
        { 200, "[]", EC_WRONG_CHECKSUM, true },
        { 200, "<html>", EC_WRONG_CHECKSUM, true },
    };
    auto service = Service();
    for (const auto& c : cases) {
        server->Clear();
        Answer("GET", "/accounts/" + kAccount, c.http, c.body);
        // Starts as true, so a false can only have been written by the call. After an error it
        // stays true, and a failing server cannot make an account look absent.
        bool exists = true;
        EXPECT_EQ(service.AddressExists(WT_stellar, kAccount, &exists), c.status) << c.body;
        EXPECT_EQ(exists, c.exists) << c.body;
    }
}

TEST_F(StellarTest, TransactionStatuses)
{
    Answer("GET", "/transactions/aa", 200, R"({"successful":true})");
    Answer("GET", "/transactions/bb", 404, "");
    Answer("GET", "/transactions/cc", 200, R"({"successful":false})");
    Answer("GET", "/transactions/dd", 200, R"({"successful":true})");
    auto service = Service();
    uint8_t statuses[4] = { 9, 9, 9, 9 };
    // The ids are sent in lower case, so "AA" finds the answer for aa. The count of 3 keeps dd
    // from being asked, although an answer is ready, and its slot keeps the 9.
    ASSERT_EQ(service.TransactionStatus(WT_stellar, { "AA", "bb", "Cc", "dd" }, statuses, 3), EC_NO_ERROR);
    EXPECT_EQ(statuses[0], TXS_inBlockchain);
    EXPECT_EQ(statuses[1], TXS_nonExistant);
    EXPECT_EQ(statuses[2], TXS_rejected);
    EXPECT_EQ(statuses[3], 9);
    EXPECT_EQ(Requests().size(), 3u);

    server->Clear();
    Answer("GET", "/transactions/ee", 503, R"({"status":503})");
    // A server failure is returned as an error. Reported as a state, it could make a finished
    // transaction look as if it did not exist.
    EXPECT_EQ(service.TransactionStatus(WT_stellar, { "ee" }, statuses, 1), EC_WRONG_CHECKSUM);
}

TEST_F(StellarTest, UnspentOutputsAreReceivedPayments)
{
    Answer("GET", "/accounts/" + kAccount + "/transactions*", 200, Page({}));
    Answer("GET", "/accounts/" + kAccount + "/payments*", 200,
        Page({ Payment(1, "in", kAccount, "3.0000000"), Payment(2, "out", kOtherAccount, "1.0000000") }));
    auto service = Service();
    std::vector<unspentOutputS> outputs;
    // Receives the name given in the settings as text ending in NUL, so it must have room for
    // that.
    char source[128];
    ASSERT_EQ(service.UnspentTransactions(WT_stellar, { kAccount }, &outputs, false, source), EC_NO_ERROR);
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(outputs[0].txHash, "in");
    EXPECT_EQ(outputs[0].amount, uint256_t(30000000));
    EXPECT_STREQ(source, "stellar.test");
}

TEST(StellarUnitsTest, StroopsAndTimes)
{
    // Digits after the seventh are cut and not rounded: 1.00000009 gives 10000000. The third row
    // is the largest signed 64-bit value; a double has too few digits to hold it exactly. Text
    // that is not a number gives 0.
    struct Case {
        const char* text;
        uint64_t stroops;
    } amounts[] = {
        { "12.3456789", 123456789 },
        { "0.0000001", 1 },
        { "922337203685.4775807", 9223372036854775807u },
        { "1.00000009", 10000000 },
        { "abc", 0 },
        { "", 0 },
    };
    for (const auto& c : amounts)
        EXPECT_EQ(tamber::StellarStroops(c.text), c.stroops) << c.text;
    EXPECT_EQ(tamber::UtcTimeSeconds("1970-01-01T00:01:40Z"), 100u);
    // The offset is taken off to get UTC: five hours ahead means 18000 seconds less. The fraction
    // of a second is dropped, and the date covers a leap day.
    EXPECT_EQ(tamber::UtcTimeSeconds("2024-02-29T23:59:59.123+05:00"), 1709251199u - 5 * 3600);
    // A time that cannot be read gives 0, the same value as the start of 1970.
    EXPECT_EQ(tamber::UtcTimeSeconds("yesterday"), 0u);
}

} // namespace
