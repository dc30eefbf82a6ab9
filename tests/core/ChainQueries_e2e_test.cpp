// Chain questions through the exported functions against a node that the fixture server plays
// (the XRP Ledger JSON-RPC), with the core's short caches and their clock under the test's control.

#include "CoreServiceFixture.h"

#include "web/webServiceSettingS.h"

#include <tamberlib/WebServiceTypes.h>

#include <fstream>
#include <mutex>
#include <sstream>

namespace {

// Each test registers canned replies on the fixture server, calls the exported tl_ functions and
// counts the requests that arrive, which shows whether an answer came from a cache or from the
// node. Time is the fixture's now field, which the core reads through chainQueryClock, so expiry
// is tested by adding seconds instead of waiting. Transaction details, unspent outputs and
// currency information each have their own lifetime. Refused parameters and unsupported questions
// are checked by their error codes.
const std::string kMe = "rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh";
const std::string kHash = "A1000000000000000000000000000000000000000000000000000000000000A1";

// A file that cannot be opened gives an empty text, not a failure here; the fault then shows only
// in the call that receives the empty reply.
std::string ReplyFile(const std::string& name)
{
    std::ifstream file(std::string(KETTARA_SOURCE_DIR) + "/tests/fixtures/replies/ripple/" + name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class ChainQueriesTest : public ktest::CoreServiceTest {
protected:
    // The order matters: the base set-up comes first, Init must succeed before the core is
    // configured, and the node address is taken from the running server.
    void SetUp() override
    {
        CoreServiceTest::SetUp();
        ASSERT_EQ(Init(), 0);
        tamber::webServiceSettingS node;
        node.url = server->Url("good", "/rpc");
        ASSERT_EQ(Core().SetWebServiceInfo(WT_ripple, WS_rippleApi, {}, node), EC_NO_ERROR);
        Core().chainQueryClock = [this] { return now; };
    }
    // The clock function captures this fixture, so it is removed before the base class tears down
    // and the fixture goes away.
    void TearDown() override
    {
        Core().chainQueryClock = nullptr;
        CoreServiceTest::TearDown();
    }

    // Every question is a POST to the same path, so replies are told apart by a text that the
    // request body must contain, such as a hash, an account or a method name.
    static void Reply(const std::string& bodyContains, const std::string& body)
    {
        Answer("POST", "/rpc", 200, body, bodyContains);
    }

    // Moves only when a test changes it, so calls made without a step between them fall in the
    // same second.
    int64_t now = 1700000000;
};

TEST_F(ChainQueriesTest, DetailsAreReusedForFifteenSecondsUnderTheSameType)
{
    Reply(kHash, ReplyFile("tx.json"));
    transactionDataS record;
    ASSERT_EQ(tl_TransactionDetails(WT_ripple, kHash.c_str(), &record, nullptr), EC_NO_ERROR);
    EXPECT_EQ(record.hash, kHash);
    EXPECT_EQ(Requests(), 1u);

    // The limit is inclusive: an entry aged exactly 15 seconds is still used, and the request
    // count stays at one.
    now += 15;
    transactionDataS again;
    ASSERT_EQ(tl_TransactionDetails(WT_ripple, kHash.c_str(), &again, nullptr), EC_NO_ERROR);
    EXPECT_EQ(again.hash, kHash);
    EXPECT_EQ(again.outputs.size(), record.outputs.size());
    EXPECT_EQ(Requests(), 1u);

    // Another chain with the same id is another transaction: its service is asked (and the
    // Stellar client has no details question).
    EXPECT_EQ(tl_TransactionDetails(WT_stellar, kHash.c_str(), &again, nullptr), EC_INS_NOT_SUPPORTED);

    // The hit at 15 seconds did not renew the entry, since its age counts from the first answer.
    // The count of two also shows that the Stellar question sent nothing to this server.
    now += 1; // 16 seconds: the entry goes during the lookup
    ASSERT_EQ(tl_TransactionDetails(WT_ripple, kHash.c_str(), &again, nullptr), EC_NO_ERROR);
    EXPECT_EQ(Requests(), 2u);
}

TEST_F(ChainQueriesTest, DetailsFailuresChangeNoCache)
{
    Reply(kHash, ReplyFile("tx_notfound.json"));
    transactionDataS record;
    EXPECT_EQ(tl_TransactionDetails(WT_ripple, kHash.c_str(), &record, nullptr), EC_RECORD_NOT_FOUND);
    EXPECT_EQ(tl_TransactionDetails(WT_ripple, kHash.c_str(), &record, nullptr), EC_RECORD_NOT_FOUND);
    // Two equal questions cost two requests, so a not-found answer is not remembered and a
    // transaction that appears later can be found at once.
    EXPECT_EQ(Requests(), 2u);
    EXPECT_EQ(tl_TransactionDetails(WT_ripple, "", &record, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_TransactionDetails(WT_ripple, nullptr, &record, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_TransactionDetails(WT_ripple, kHash.c_str(), nullptr, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(
        tl_TransactionDetails(0x01FE0FFF, kHash.c_str(), &record, nullptr), EC_REFERENCED_DATA_NOT_FOUND);
    // The refused calls above were answered without reaching the node, so the count has not moved.
    EXPECT_EQ(Requests(), 2u);
}

TEST_F(ChainQueriesTest, UnspentOutputsAreReusedWithinTheSameSecond)
{
    Reply("account_tx", ReplyFile("account_tx.json"));
    std::vector<unspentOutputS> first, second;
    ASSERT_EQ(tl_UnspentTransactions(WT_ripple, kMe.c_str(), &first, 0, nullptr), EC_NO_ERROR);
    // One question may take several requests, so the cost of the first is measured and later
    // counts are expected in multiples of it.
    const size_t perQuestion = Requests();
    ASSERT_GE(perQuestion, 1u);
    ASSERT_EQ(tl_UnspentTransactions(WT_ripple, kMe.c_str(), &second, 0, nullptr), EC_NO_ERROR);
    EXPECT_EQ(Requests(), perQuestion);
    ASSERT_EQ(second.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(second[i].txHash, first[i].txHash);
        EXPECT_EQ(second[i].amount, first[i].amount);
    }

    // Each step differs from the call before it in one respect only: the flag, then the address
    // text, then the time. A full new set of requests each time shows that all three decide
    // whether an answer is reused, and that addresses are compared as written, without trimming.
    struct Step {
        const char* what;
        int64_t advance;
        std::string addresses;
        uint8_t flag;
    } steps[] = {
        { "another flag", 0, kMe, 1 },
        { "the text differs (spacing)", 0, " " + kMe, 1 },
        { "the next second", 1, " " + kMe, 1 },
    };
    size_t expected = perQuestion;
    for (const Step& s : steps) {
        now += s.advance;
        std::vector<unspentOutputS> out;
        ASSERT_EQ(tl_UnspentTransactions(WT_ripple, s.addresses.c_str(), &out, s.flag, nullptr), EC_NO_ERROR)
            << s.what;
        // The count is cumulative, so a step wrongly served from the cache fails here under its
        // own name.
        expected += perQuestion;
        EXPECT_EQ(Requests(), expected) << s.what;
    }
    std::vector<unspentOutputS> out;
    EXPECT_EQ(tl_UnspentTransactions(WT_ripple, kMe.c_str(), nullptr, 0, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(
        tl_UnspentTransactions(0x01FE0FFF, kMe.c_str(), &out, 0, nullptr), EC_REFERENCED_DATA_NOT_FOUND);
}

TEST_F(ChainQueriesTest, RawTransactionsChecksAndServiceAnswer)
{
    uint8_t out[16];
    uint64_t length = sizeof out;
    EXPECT_EQ(tl_RawTransactions(WT_ripple, nullptr, out, &length, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_RawTransactions(WT_ripple, "", out, &length, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_RawTransactions(WT_ripple, kHash.c_str(), out, nullptr, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(
        tl_RawTransactions(0x01FE0FFF, kHash.c_str(), out, &length, nullptr), EC_REFERENCED_DATA_NOT_FOUND);
    // The XRP Ledger client has no raw-transaction question: its answer comes back unchanged.
    EXPECT_EQ(tl_RawTransactions(WT_ripple, kHash.c_str(), out, &length, nullptr), EC_INS_NOT_SUPPORTED);
    // None of the calls that were given the length changed it, so a caller's buffer size survives
    // a refusal.
    EXPECT_EQ(length, sizeof out);
}

TEST_F(ChainQueriesTest, AddressExistsAsksTheChainService)
{
    // Both accounts use the same path, and the account in the request body picks the reply.
    Reply(kMe, ReplyFile("account_info.json"));
    Reply("rPT1Sjq2YGrBMTttX4GZHjKu9dyfzbpAYe", ReplyFile("account_info_notfound.json"));
    bool exists = false;
    ASSERT_EQ(tl_AddressExists(int32_t(WT_ripple), kMe.c_str(), &exists), EC_NO_ERROR);
    EXPECT_TRUE(exists);
    // An unknown account is a successful answer, not an error. The flag still holds true from the
    // call before, so the false must have been written by this one.
    ASSERT_EQ(
        tl_AddressExists(int32_t(WT_ripple), "rPT1Sjq2YGrBMTttX4GZHjKu9dyfzbpAYe", &exists), EC_NO_ERROR);
    EXPECT_FALSE(exists);
    EXPECT_EQ(tl_AddressExists(int32_t(WT_ripple), "", &exists), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_AddressExists(int32_t(WT_ripple), nullptr, &exists), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_AddressExists(int32_t(WT_ripple), kMe.c_str(), nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_AddressExists(int32_t(0x01FE0FFF), kMe.c_str(), &exists), EC_REFERENCED_DATA_NOT_FOUND);
}

TEST_F(ChainQueriesTest, NetworkInformationIsReusedForTwoMinutes)
{
    struct Call {
        uint16_t status;
        std::unordered_map<walletTypeE, currencyExtraInfoS> records;
    };
    std::mutex lock;
    std::vector<Call> calls;
    // The records are copied, so they can be examined after the callback has returned. The
    // callback can run more than once for one question, hence a list of calls.
    auto record = [&](uint16_t status, const std::unordered_map<walletTypeE, currencyExtraInfoS>& records) {
        std::lock_guard hold(lock);
        calls.push_back({ status, records });
    };
    // With the flag the EVM chains are answered from the library's rules (at once, no request).
    ASSERT_EQ(tl_CurrencyInfo({ WT_ethereum, WT_polygon }, record, 1), EC_NO_ERROR);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].status, EC_NO_ERROR);
    // The size is checked before the lookups because operator[] would quietly add an empty record
    // for a missing type.
    ASSERT_EQ(calls[0].records.size(), 2u);
    EXPECT_EQ(calls[0].records[WT_ethereum].family.evm.chainId, 1u);
    EXPECT_EQ(calls[0].records[WT_polygon].family.evm.chainId, 137u);

    // Within 120 s the cached records come at once, before the (now empty) request path answers.
    now += 120;
    calls.clear();
    ASSERT_EQ(tl_CurrencyInfo({ WT_polygon }, record, 1), EC_NO_ERROR);
    // The cached record comes in the first callback and the second closes the question with no
    // error and no records. Only Polygon is delivered although both chains were stored together.
    ASSERT_EQ(calls.size(), 2u);
    ASSERT_EQ(calls[0].records.size(), 1u);
    EXPECT_EQ(calls[0].records[WT_polygon].family.evm.chainId, 137u);
    EXPECT_EQ(calls[1].status, EC_NO_ERROR);
    EXPECT_TRUE(calls[1].records.empty());

    // Older: asked again, and the answer is kept anew.
    now += 1;
    // At 121 seconds the entry is too old, so there is a single callback again, this time with the
    // fresh record.
    calls.clear();
    ASSERT_EQ(tl_CurrencyInfo({ WT_polygon }, record, 1), EC_NO_ERROR);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].records[WT_polygon].family.evm.chainId, 137u);
}

} // namespace
