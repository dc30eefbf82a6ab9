// The exported functions that reach a chain's selected service, and those of the provider table:
// against the HTTPS fixture as the maker's backend, and against a local EVM node (ganache) for a
// network the user adds.

#include "CoreBackendFixture.h"

#include "codec/TextCodecs.h"
#include "currency/BroadcastLimits.h"
#include "web/WebService.h"

#include "fixtures/BackendCompletion.h"
#include "fixtures/GanacheNode.h"

#include <tamberlib/AddressVerifiedE.h>
#include <tamberlib/WebServiceTypes.h>

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <signal.h>
#include <spawn.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

namespace {

using ::testing::Contains;
using ::testing::Pair;

// Prefix of the chain request paths. A currency code and a method follow it, so a Bitcoin balance
// request goes to "/api-live/blockChain/BTC/getBalances".
const std::string kChain = "/api-live/blockChain/";
constexpr uint32_t kNoSuchType = 0x01FE0FFF; // no rules, no service

using Balances = std::unordered_map<std::string, balanceReply>;

// Starts the library on top of the backend fixture, so a test can script a reply, call an exported
// function and then look at the recorded requests. Core() reaches behind the exported functions to
// check which service they would use.
class ServiceFunctionsTest : public ktest::CoreBackendTest {
protected:
    void SetUp() override
    {
        CoreBackendTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone. Without this check
        // the library would be initialised on a half-built fixture.
        if (HasFatalFailure())
            return;
        ASSERT_EQ(Init(), 0);
    }

    tamber::Wallet& Core() { return *tamber::LibraryCore(); }
    // The chain requests so far (the start-up endpoint-list request left out).
    static std::vector<ktest::BackendFixture::Request> ChainRequests()
    {
        std::vector<ktest::BackendFixture::Request> chain;
        // rfind with position 0 is a "starts with" test: a request under "application/" gives 0
        // and is left out, while "BTC/getBalances" gives npos and is kept.
        for (auto& request : backend->RequestsTo(kChain))
            if (request.path.rfind(kChain + "application/", 0) != 0)
                chain.push_back(std::move(request));
        return chain;
    }
};

// Guards the scripted replies of the tests below. If one of these types were served by another
// provider, those replies would never be fetched, and the failure would show up far from its
// cause.
TEST_F(ServiceFunctionsTest, TheTypesOfTheseTestsAreServedByTheBackend)
{
    for (walletTypeE type : { WT_bitCoin, WT_ethereum, WT_eos }) {
        tamber::WebService* service = Core().FindService(type);
        ASSERT_NE(service, nullptr) << type;
        EXPECT_EQ(service->ProviderId(), uint32_t(WS_halvern)) << type;
    }
}

// Every argument check answers before a request is made; a type without a service is 0x6A88.
TEST_F(ServiceFunctionsTest, RefusalsComeBeforeAnyRequest)
{
    balanceReply replies[2];
    std::vector<transactionDataS> records;
    uint8_t statuses[2];
    uint64_t count = 0;
    int32_t results[2];
    // Non-zero bytes, so the comparison after the loop can tell a refused tl_SendTransaction that
    // wrote into its buffer from one that left it alone. A successful call overwrites the buffer
    // with its answer.
    uint8_t buffer[4] = { 1, 2, 3, 4 };
    struct Case {
        const char* what;
        std::function<uint16_t()> call;
        uint16_t expected;
    };
    // Each row spoils one argument and leaves the others usable, so the status can come from that
    // argument alone. The row over 32 bits passes 4294967296, which would be 0 if cut to 32 bits.
    // Its buffer holds four bytes, so the length has to be refused before the buffer is read.
    const Case cases[] = {
        { "spender: null out",
            [&] { return tl_SpenderBalance(WT_ethErc20Custom, "a", nullptr, 1, "c", "s"); },
            EC_WRONG_PARAMETER_VALUE },
        { "spender: count 0", [&] { return tl_SpenderBalance(WT_ethErc20Custom, "a", replies, 0, "c", "s"); },
            EC_WRONG_PARAMETER_VALUE },
        { "spender: null owners",
            [&] { return tl_SpenderBalance(WT_ethErc20Custom, nullptr, replies, 2, "c", "s"); },
            EC_WRONG_PARAMETER_VALUE },
        { "spender: empty owners",
            [&] { return tl_SpenderBalance(WT_ethErc20Custom, "", replies, 2, "c", "s"); },
            EC_WRONG_PARAMETER_VALUE },
        { "spender: no service", [&] { return tl_SpenderBalance(kNoSuchType, "a", replies, 2, "c", "s"); },
            EC_REFERENCED_DATA_NOT_FOUND },
        { "history: null addresses",
            [&] { return tl_Transactions(WT_bitCoin, nullptr, &records, nullptr, nullptr); },
            EC_WRONG_PARAMETER_VALUE },
        { "history: empty addresses",
            [&] { return tl_Transactions(WT_bitCoin, "", &records, nullptr, nullptr); },
            EC_WRONG_PARAMETER_VALUE },
        { "history: null out", [&] { return tl_Transactions(WT_bitCoin, "a", nullptr, nullptr, nullptr); },
            EC_WRONG_PARAMETER_VALUE },
        { "history: no service",
            [&] { return tl_Transactions(kNoSuchType, "a", &records, nullptr, nullptr); },
            EC_REFERENCED_DATA_NOT_FOUND },
        { "status: null statuses", [&] { return tl_TransactionStatus(WT_bitCoin, "t", nullptr, 1); },
            EC_WRONG_PARAMETER_VALUE },
        { "status: null ids", [&] { return tl_TransactionStatus(WT_bitCoin, nullptr, statuses, 2); },
            EC_WRONG_PARAMETER_VALUE },
        { "status: empty ids", [&] { return tl_TransactionStatus(WT_bitCoin, "", statuses, 2); },
            EC_WRONG_PARAMETER_VALUE },
        { "status: no service", [&] { return tl_TransactionStatus(kNoSuchType, "t", statuses, 2); },
            EC_REFERENCED_DATA_NOT_FOUND },
        { "nonce: null count", [&] { return tl_OutboundTransactionsCount(WT_ethereum, "a", nullptr); },
            EC_WRONG_PARAMETER_VALUE },
        { "nonce: null address", [&] { return tl_OutboundTransactionsCount(WT_ethereum, nullptr, &count); },
            EC_WRONG_PARAMETER_VALUE },
        { "nonce: empty address", [&] { return tl_OutboundTransactionsCount(WT_ethereum, "", &count); },
            EC_WRONG_PARAMETER_VALUE },
        { "nonce: no service", [&] { return tl_OutboundTransactionsCount(kNoSuchType, "a", &count); },
            EC_REFERENCED_DATA_NOT_FOUND },
        { "verify: null results", [&] { return tl_VerifyAddress(WT_eos, "amy", nullptr, 1); },
            EC_WRONG_PARAMETER_VALUE },
        { "verify: count 0", [&] { return tl_VerifyAddress(WT_eos, "amy", results, 0); },
            EC_WRONG_PARAMETER_VALUE },
        { "verify: null addresses", [&] { return tl_VerifyAddress(WT_eos, nullptr, results, 2); },
            EC_WRONG_PARAMETER_VALUE },
        { "verify: empty addresses", [&] { return tl_VerifyAddress(WT_eos, "", results, 2); },
            EC_WRONG_PARAMETER_VALUE },
        { "verify: no service", [&] { return tl_VerifyAddress(kNoSuchType, "amy", results, 2); },
            EC_REFERENCED_DATA_NOT_FOUND },
        { "send: null buffer", [&] { return tl_SendTransaction(WT_bitCoin, nullptr, 4, 0); },
            EC_WRONG_PARAMETER_VALUE },
        { "send: length 0", [&] { return tl_SendTransaction(WT_bitCoin, buffer, 0, 0); },
            EC_WRONG_PARAMETER_VALUE },
        { "send: over 32 bits", [&] { return tl_SendTransaction(WT_bitCoin, buffer, uint64_t(1) << 32, 0); },
            EC_WRONG_PARAMETER_VALUE },
        { "send: no service", [&] { return tl_SendTransaction(kNoSuchType, buffer, 4, 0); },
            EC_REFERENCED_DATA_NOT_FOUND },
        { "balance: empty completion", [&] { return tl_WalletBalance(WT_bitCoin, { "a" }, "", {}); },
            EC_WRONG_PARAMETER_VALUE },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.call(), c.expected) << c.what;
    // Checked once after the loop: a request from any row would still be in the record.
    EXPECT_TRUE(ChainRequests().empty());
    EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + 4), std::vector<uint8_t>({ 1, 2, 3, 4 }));
}

// An asynchronous function whose answer could reach no one is refused before it asks anything.
TEST_F(ServiceFunctionsTest, EveryAsynchronousFunctionRefusesAnEmptyCompletion)
{
    const std::vector<walletTypeE> types = { WT_bitCoin, WT_ethereum };
    struct Case {
        const char* what;
        std::function<uint16_t()> call;
    };
    // The {} in each call is an empty completion and the other arguments are filled in. The calls
    // are wrapped in lambdas so that they run inside the loop, after the record of requests has
    // been cleared.
    const Case cases[] = {
        { "tl_WalletBalance", [] { return tl_WalletBalance(WT_bitCoin, { "a" }, "", {}); } },
        { "tl_MinMaxFees", [&] { return tl_MinMaxFees(types, {}); } },
        { "tl_CurrencyInfo", [&] { return tl_CurrencyInfo(types, {}, 0); } },
        { "tl_CurrencyInfo (own chain ids)", [&] { return tl_CurrencyInfo(types, {}, 1); } },
        { "tl_MetaTransactions", [] { return tl_MetaTransactions("BTC", { "a" }, nullptr, {}); } },
        { "tl_StakePoolInfo", [] { return tl_StakePoolInfo(WT_cardano, "", {}); } },
        { "tl_DrepInfo", [] { return tl_DrepInfo(WT_cardano, "", {}); } },
        { "tl_WalletStakingInfo", [] { return tl_WalletStakingInfo(WT_cardano, "addr1", {}); } },
        { "tl_TokenDetailsInfo",
            [] {
                return tl_TokenDetailsInfo(WT_ethereum, { { "0xabc", { "1" } } }, {});
            } },
        { "tl_ResolveName", [] { return tl_ResolveName("ETH", { "name.eth" }, {}); } },
        { "tl_ResolveAddress", [] { return tl_ResolveAddress("ETH", { "0xabc" }, {}); } },
        { "tl_FetchEvents", [] { return tl_FetchEvents("app", {}); } },
        { "tl_FetchBanners", [] { return tl_FetchBanners("app", {}); } },
        { "tl_EvmChainList", [] { return tl_EvmChainList("", {}); } },
        { "tl_SubmitDebugLog", [] { return tl_SubmitDebugLog("", "d", "log", {}); } },
    };
    // Drops what start-up has recorded so far, leaving the loop at the end to judge what arrives
    // from here on.
    backend->Clear();
    for (const Case& c : cases)
        EXPECT_EQ(c.call(), EC_WRONG_PARAMETER_VALUE) << c.what;
    // A request sent from another thread would arrive after the call has returned, so the record
    // is given 200 ms to fill before it is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Only the start-up request for the endpoint list may have come in meanwhile.
    for (const auto& request : backend->Requests())
        EXPECT_EQ(request.path.rfind(kChain + "application/", 0), 0u) << request.path;
}

// A balance request that must be refused: its answer, after checking that the library let go of
// the completion at once without calling it.
uint16_t RefusedBalance(uint32_t type)
{
    // The completion captures this pointer by name, which copies it although the body never uses
    // it. Every living copy of the completion therefore adds one to the use count.
    auto held = std::make_shared<int>(0);
    // Shared with the completion instead of captured by reference, so a call that came after this
    // function has returned would still find a live counter.
    auto calls = std::make_shared<std::atomic<int>>(0);
    const uint16_t status
        = tl_WalletBalance(type, { "b1" }, "", [held, calls](uint16_t, const Balances&) { ++*calls; });
    // Just the local pointer is left. A count of 2 or more would mean that a copy of the
    // completion is still kept somewhere after the refusal.
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(calls->load(), 0);
    return status;
}

TEST_F(ServiceFunctionsTest, ARefusedBalanceReleasesItsCompletionUncalled)
{
    // The refusal for an unserved type comes after the arguments have been accepted, with the
    // completion already handed over, so this is a path on which it could be kept by mistake.
    EXPECT_EQ(RefusedBalance(kNoSuchType), EC_REFERENCED_DATA_NOT_FOUND);
    EXPECT_TRUE(ChainRequests().empty());
}

// The library loaded, tl_Init not called.
class BeforeInitTest : public ktest::CoreTest { };

TEST_F(BeforeInitTest, EveryFunctionAnswers6985AndReleasesItsCompletion)
{
    // The same release rule holds before tl_Init: the completion is dropped at once and not kept
    // for a later start.
    EXPECT_EQ(RefusedBalance(WT_bitCoin), EC_CONDITIONS_NOT_SATISFIED);

    uint8_t statuses[1];
    uint64_t count = 0;
    int32_t results[1];
    uint8_t buffer[1] = { 0 };
    balanceReply reply;
    std::vector<transactionDataS> records;
    webServiceEntryS entries[4];
    // Holds the real capacity of entries, so the call has no fault of its own. The check at the
    // end wants the 4 back, although tl_WebServices otherwise writes its count here.
    uint16_t entryCount = 4;
    const std::string explorer[4], node[3];
    int32_t added = 0;
    uint64_t chainId = 1;
    // The calls in a braced list run from left to right, so the index in a failure message names
    // the function: 0 is tl_SpenderBalance and 11 is tl_CheckProviderInfo. A new call added in the
    // middle shifts the numbers after it.
    const uint16_t answers[] = {
        tl_SpenderBalance(WT_ethErc20Custom, "a", &reply, 1, "c", "s"),
        tl_Transactions(WT_bitCoin, "a", &records, nullptr, nullptr),
        tl_TransactionStatus(WT_bitCoin, "t", statuses, 1),
        tl_OutboundTransactionsCount(WT_ethereum, "a", &count),
        tl_VerifyAddress(WT_eos, "amy", results, 1),
        tl_SendTransaction(WT_bitCoin, buffer, 1, 0),
        tl_WebServices(WT_ripple, entries, &entryCount),
        tl_SelectWebService(WT_ripple, WS_rippleApi),
        tl_SetDefaultWebService(WT_ripple),
        tl_SetWebServiceInfo(WT_ripple, 0, explorer, node),
        tl_AddProvider(WT_ethereum, "T", 5, "", "", "", "", "http://127.0.0.1:1", &added),
        tl_CheckProviderInfo(WT_ethereum, "http://127.0.0.1:1", "", "", &chainId),
    };
    for (size_t i = 0; i < std::size(answers); ++i)
        EXPECT_EQ(answers[i], EC_CONDITIONS_NOT_SATISFIED) << "function " << i;
    EXPECT_EQ(entryCount, 4);
    EXPECT_EQ(added, 0);
}

TEST_F(ServiceFunctionsTest, StatusIdsAreSplitAtEveryCommaWithoutLeadingBlanks)
{
    // The reply lists the ids in the order asked, with a different status for each, so a swapped
    // or shifted result would be noticed.
    backend->Success("POST", kChain + "BTC/getTransactionStatus",
        R"([{"id":"a","txStatus":"inBlockchain"},{"id":"b","txStatus":"inMempool"},{"id":"c","txStatus":"rejected"}])");
    // Preset to 9 so that an entry the call leaves unwritten does not pass for a zero status.
    uint8_t statuses[3] = { 9, 9, 9 };
    ASSERT_EQ(tl_TransactionStatus(WT_bitCoin, "a, b,c", statuses, 3), EC_NO_ERROR);
    EXPECT_EQ(std::vector<uint8_t>(statuses, statuses + 3),
        std::vector<uint8_t>({ TXS_inBlockchain, TXS_inMempool, TXS_rejected }));
    const auto seen = ChainRequests();
    ASSERT_EQ(seen.size(), 1u);
    // The body is compared as text, so the blank after the opening brace counts too. The blank
    // before "b" in the argument is gone: "a, b,c" was sent as "a,b,c".
    EXPECT_EQ(seen[0].body, R"({ "txHash":"a,b,c"})");
}

TEST_F(ServiceFunctionsTest, BalancesArriveOnceOnTheHttpThread)
{
    backend->Success("POST", kChain + "BTC/getBalances",
        R"([{"address":"b1","totalBalance":"150","availableBalance":"100"},{"address":"b2","totalBalance":"7"}])");
    // Starts as true, so the check below passes only if the completion has run and found itself on
    // another thread.
    std::atomic<bool> onCallerThread{ true };
    const std::thread::id caller = std::this_thread::get_id();
    ktest::Completion<Balances> done;
    auto record = done.Function();
    // The lambda refers to locals of this test, which must therefore outlive the call. Waiting for
    // the answer before going on keeps them alive, while the recorder is captured by value.
    ASSERT_EQ(tl_WalletBalance(WT_bitCoin, { "b1", "b2" }, "",
                  [&, record](uint16_t status, const Balances& balances) {
                      // Stored before record is called, because record is what ends the wait
                      // below. In the other order the test could read the flag before it was set.
                      onCallerThread = std::this_thread::get_id() == caller;
                      record(status, balances);
                  }),
        EC_NO_ERROR);
    const auto answer = done.Wait();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->first, EC_NO_ERROR);
    ASSERT_EQ(answer->second.size(), 2u);
    // Bitcoin amounts are read from the 64-bit "simple" part of the reply. The EVM tests further
    // down read the "big" part instead.
    EXPECT_EQ(answer->second.at("b1").simple.balance, 150u);
    EXPECT_EQ(answer->second.at("b1").simple.available, 100u);
    EXPECT_EQ(answer->second.at("b2").simple.balance, 7u);
    EXPECT_FALSE(onCallerThread.load());
    // Leaves time for a second, unwanted call of the completion before the calls are counted.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(done.Calls(), 1);
}

TEST_F(ServiceFunctionsTest, HistoryIsReusedForFifteenSeconds)
{
    backend->Success("POST", kChain + "BTC/getTransactions",
        R"([{"id":"t1","time":"100","size":200,"confirmations":1,
            "inputs":[{"address":"a","amount":"10"}],"outputs":[{"address":"b","amount":"9"}]}])");
    tamber::WebService* service = Core().FindService(WT_bitCoin);
    ASSERT_NE(service, nullptr);
    int64_t now = 1700000000;
    // The service reads its time from the local variable, so the test moves through the fifteen
    // seconds by adding to now, without sleeping.
    service->clock = [&now] { return now; };

    std::vector<transactionDataS> records;
    ASSERT_EQ(tl_Transactions(WT_bitCoin, "a, b", &records, nullptr, nullptr), EC_NO_ERROR);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].hash, "t1");
    ASSERT_EQ(ChainRequests().size(), 1u);
    // The address list is cleaned before it is sent: "a, b" becomes "a,b". The next call is
    // spelled without the blank and still finds the stored history.
    EXPECT_EQ(ChainRequests()[0].json["address"].GetString(), std::string("a,b"));

    // At 1700000015 the history is exactly 15 seconds old, which still counts as fresh: the
    // records come back and the number of requests stays at 1.
    now += 15;
    std::vector<transactionDataS> again;
    ASSERT_EQ(tl_Transactions(WT_bitCoin, "a,b", &again, nullptr, nullptr), EC_NO_ERROR);
    EXPECT_EQ(again.size(), 1u);
    EXPECT_EQ(ChainRequests().size(), 1u);

    // At 16 seconds the history is fetched again. This also shows that the age runs from the fetch
    // and not from the last use: had the call at 15 seconds renewed it, the age would now be 1 and
    // no second request would go out.
    now += 1;
    ASSERT_EQ(tl_Transactions(WT_bitCoin, "a,b", &again, nullptr, nullptr), EC_NO_ERROR);
    EXPECT_EQ(ChainRequests().size(), 2u);
}

TEST_F(ServiceFunctionsTest, NonceAccountChecksAndBroadcast)
{
    backend->Success("POST", kChain + "ETH/getNonce", R"([{"from":"0xa","nonce":"41"}])");
    uint64_t count = 0;
    ASSERT_EQ(tl_OutboundTransactionsCount(WT_ethereum, "0xa", &count), EC_NO_ERROR);
    EXPECT_EQ(count, 41u);

    backend->Success("POST", kChain + "EOS/verifyAccounts",
        R"([{"accountName":"amy","status":"Valid"},{"accountName":"bob","status":"Invalid"}])");
    // There is room for three results but only two names are asked about. The -5 in the last place
    // must survive, because entries beyond the given names are not written.
    int32_t results[3] = { -5, -5, -5 };
    // Each item is a name with an owner key and an active key after colons, and keys may be left
    // out. "amy:OWN" is sent with an empty active key, "bob:O:A" with both, as the body checked
    // below shows.
    ASSERT_EQ(tl_VerifyAddress(WT_eos, "amy:OWN, bob:O:A", results, 3), EC_NO_ERROR);
    EXPECT_EQ(results[0], int32_t(AV_OK));
    EXPECT_EQ(results[1], int32_t(AV_Mismatched));
    EXPECT_EQ(results[2], -5);

    backend->Success("POST", kChain + "BTC/sendTransaction", R"("0123456789abcdef")");
    // The buffer carries the transaction in and the answer out. Its 24 bytes hold the 16
    // characters of the scripted id and the closing zero, which lets the next check read it as a C
    // string.
    uint8_t buffer[24] = { 0xAB, 0x01, 0xFF };
    ASSERT_EQ(tl_SendTransaction(WT_bitCoin, buffer, sizeof buffer, 0), EC_NO_ERROR);
    EXPECT_STREQ(reinterpret_cast<const char*>(buffer), "0123456789abcdef");
    const auto seen = ChainRequests();
    // The requests are recorded in the order made: the nonce at 0, the account check at 1 and the
    // broadcast at 2.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].body,
        R"({"accounts":[{"accountName":"amy", "ownerPubKey":"OWN", "activePubKey":""},)"
        R"({"accountName":"bob", "ownerPubKey":"O", "activePubKey":"A"}]})");
    // The whole given length is sent, not just the bytes that were set: three bytes give "AB01FF"
    // and the other 21 zero bytes give 42 zeros.
    EXPECT_EQ(seen[2].json["hexStr"].GetString(), "AB01FF" + std::string(42, '0'));
}

// ---- Broadcasts longer than any transaction of the chain ----

TEST_F(ServiceFunctionsTest, ABroadcastLongerThanTheChainTakesIsRefusedUnsent)
{
    // kNoSuchType is in the list on purpose. It gets the status for a wrong value here, but "not
    // found" for a four-byte buffer in the refusal test, so the length is judged before the
    // service is looked up.
    const uint32_t types[] = { WT_bitCoin, WT_dogeCoin, WT_ethereum, WT_ethErc20Custom, WT_velas, WT_tron,
        WT_cardano, WT_solana, WT_velasNative, WT_eos, WT_ripple, WT_stellar, WT_bnb, WT_polkadot, WT_kusama,
        WT_cryptoOrg, WTF_ton, kNoSuchType };
    for (const uint32_t type : types) {
        const uint32_t longest = tamber::LongestBroadcast(walletTypeE(type));
        // One byte over the bound is the shortest length that must be refused. The bound is
        // widened to size_t before the addition, so adding 1 cannot wrap around in 32 bits.
        std::vector<uint8_t> buffer(size_t(longest) + 1, 0x5A);
        EXPECT_EQ(tl_SendTransaction(type, buffer.data(), buffer.size(), 0), EC_WRONG_PARAMETER_VALUE)
            << std::hex << type;
        EXPECT_EQ(buffer.front(), 0x5A) << std::hex << type;
    }
    EXPECT_TRUE(ChainRequests().empty());

    // At the bound the transaction goes out.
    backend->Success("POST", kChain + "BTC/sendTransaction", R"("ab")");
    // Exactly the bound, one byte less than the length refused for Bitcoin above. Together the two
    // calls pin down on which side the limit itself falls.
    std::vector<uint8_t> longest(tamber::kLongestBitcoinBroadcast, 0x01);
    ASSERT_EQ(tl_SendTransaction(WT_bitCoin, longest.data(), longest.size(), 0), EC_NO_ERROR);
    const auto seen = ChainRequests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_GT(seen[0].bodyLength, 2 * longest.size()); // the transaction in hexadecimal, and the rest
}

// The child's part of the test below: a readable buffer of nearly 4 GiB (zero pages, no memory
// behind them) for XRP under an address-space limit of what the process already holds plus
// 256 MiB, which a copy or an encoding of the buffer would overrun. The sanitizers' reservations
// are in place before the limit is set, so it works in a sanitized build as well.
TEST_F(ServiceFunctionsTest, HugeBroadcastChildPart)
{
    // The variable is set by the parent test alone. In an ordinary run of the whole program this
    // test skips itself, so the address-space limit never touches the other tests.
    const char* marker = std::getenv("KETTARA_BROADCAST_CHILD");
    if (!marker)
        GTEST_SKIP() << "runs as the child of AHugeXrpBroadcastIsRefusedAtOnceUnderAMemoryLimit";
    // This is 4294967280, sixteen below 2^32. The length still fits in 32 bits, so the refusal
    // cannot come from the check for longer lengths and has to come from the bound of the chain.
    constexpr uint64_t kLength = 0xFFFFFFF0;
    // The pages are mapped for reading only, so a write into the buffer would end the child with a
    // signal, which the parent reports as a failure.
    void* region = ::mmap(nullptr, kLength, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(region, MAP_FAILED);
    uint64_t held = 0;
    std::ifstream status("/proc/self/status");
    // The line looks like "VmSize:   123456 kB". The first seven characters are skipped, stoull
    // passes over the blanks and stops before the unit, and the factor 1024 turns the figure into
    // bytes.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmSize:", 0) == 0)
            held = std::stoull(line.substr(7)) * 1024;
    // Fails if the line was not found, since held would still be 0, or if the mapping is not
    // counted in it. In both cases the limit computed below would be wrong.
    ASSERT_GT(held, kLength);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_AS, &saved), 0);
    rlimit limited = saved;
    // Only the soft limit is lowered, by way of a copy. The hard limit stays as it was, which
    // allows the process to raise the soft one again after the call.
    limited.rlim_cur = held + (uint64_t(256) << 20);
    ASSERT_EQ(::setrlimit(RLIMIT_AS, &limited), 0);

    const auto start = std::chrono::steady_clock::now();
    const uint16_t answer = tl_SendTransaction(WT_ripple, static_cast<uint8_t*>(region), kLength, 0);
    const auto took = std::chrono::steady_clock::now() - start;
    // The limit is lifted before the results are checked, so the test framework and the look at
    // the requests can allocate as usual.
    ASSERT_EQ(::setrlimit(RLIMIT_AS, &saved), 0);
    ::munmap(region, kLength);

    EXPECT_EQ(answer, EC_WRONG_PARAMETER_VALUE);
    EXPECT_LT(took, std::chrono::seconds(1));
    EXPECT_TRUE(ChainRequests().empty());
    // Written as the last step, and only without failures, so the marker proves that the whole
    // part ran. The exit code cannot do that alone, because a skipped test also ends the program
    // with 0.
    if (!HasFailure())
        std::ofstream(marker) << "refused";
}

TEST(HugeBroadcast, AHugeXrpBroadcastIsRefusedAtOnceUnderAMemoryLimit)
{
    // The process id keeps parallel runs of the program apart. A file left by an earlier process
    // with the same id is removed next, since it would look like a success.
    const std::string marker = "/tmp/kettara-broadcast-" + std::to_string(::getpid());
    std::filesystem::remove(marker);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    env.push_back("KETTARA_BROADCAST_CHILD=" + marker);
    // The pointers are collected only after the last string has been added. Growing env can move
    // its strings, and a short string keeps its text inside itself, so pointers taken earlier
    // could dangle.
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    // posix_spawn finds the end of the environment, like that of argv, by a null pointer.
    envp.push_back(nullptr);
    // The child is this same test program, found through /proc, so it works from whatever
    // directory or name the program was started with.
    std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=ServiceFunctionsTest.HugeBroadcastChildPart";
    char* argv[] = { program.data(), filter.data(), nullptr };
    pid_t child = -1;
    // posix_spawn returns the error number itself and does not report through errno, so a failure
    // shows its cause in the message.
    ASSERT_EQ(::posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, envp.data()), 0);

    // The child starts a backend stand-in and the library before its call; a minute covers that.
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    pid_t done = 0;
    // With WNOHANG, waitpid gives 0 while the child is running, its process id once it has ended
    // and -1 on an error. The loop goes on for 0 alone, until the deadline.
    while ((done = ::waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Still 0 means that the time ran out. The child is killed and then waited for without
    // WNOHANG, so that no zombie process stays behind.
    if (done == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        FAIL() << "the child did not finish";
    }
    // A child ended by a signal, such as a crash or an abort after a failed allocation, does not
    // count as exited and fails here.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    std::string text;
    std::ifstream(marker) >> text;
    EXPECT_EQ(text, "refused") << "the child's part did not run to its end";
    std::filesystem::remove(marker);
}

// ---- The provider table ----

TEST_F(ServiceFunctionsTest, WebServicesCountsFirstAndCopiesOnlyWhenAllFit)
{
    const auto expected = Core().WebServices(WT_ripple);
    // The array that is one entry too small needs room for at least one entry, otherwise that case
    // would be no different from the call with no array.
    ASSERT_GE(expected.size(), 2u);

    uint16_t count = 0;
    EXPECT_EQ(tl_WebServices(WT_ripple, nullptr, &count), EC_WRONG_LENGTH);
    EXPECT_EQ(count, expected.size());

    // One entry more than needed, all marked with -7. The mark shows whether a refused call copied
    // something and whether a successful one wrote past its count.
    std::vector<webServiceEntryS> entries(expected.size() + 1, webServiceEntryS{ -7, nullptr });
    count = uint16_t(expected.size() - 1);
    EXPECT_EQ(tl_WebServices(WT_ripple, entries.data(), &count), EC_WRONG_LENGTH);
    EXPECT_EQ(count, expected.size());
    EXPECT_EQ(entries[0].id, -7); // nothing copied

    // On entry count is the capacity, on return the number of services. With a capacity of one
    // more than needed, the last entry must keep its -7.
    count = uint16_t(entries.size());
    ASSERT_EQ(tl_WebServices(WT_ripple, entries.data(), &count), EC_NO_ERROR);
    ASSERT_EQ(count, expected.size());
    std::vector<std::pair<int32_t, std::string>> listed;
    for (uint16_t i = 0; i < count; ++i)
        listed.emplace_back(entries[i].id, entries[i].name);
    EXPECT_THAT(listed, Contains(Pair(int32_t(WS_rippleApi), "Ripple")));
    EXPECT_THAT(listed, Contains(Pair(int32_t(WS_halvern), ::testing::_)));
    EXPECT_EQ(entries[count].id, -7);

    EXPECT_EQ(tl_WebServices(WT_ripple, entries.data(), nullptr), EC_WRONG_PARAMETER_VALUE);
    count = 0;
    // The same form of call as the first one, with no array and a count of 0, but here nothing is
    // missing: a type without services has zero entries, and zero entries fit.
    EXPECT_EQ(tl_WebServices(kNoSuchType, nullptr, &count), EC_NO_ERROR);
    EXPECT_EQ(count, 0);
}

TEST_F(ServiceFunctionsTest, SelectingAndPuttingBackTheDefault)
{
    // Noted before anything is selected, so the end of the test can compare with the real default
    // without naming a provider.
    const uint32_t builtIn = Core().FindService(WT_ripple)->ProviderId();
    ASSERT_EQ(tl_SelectWebService(WT_ripple, WS_rippleApi), EC_NO_ERROR);
    EXPECT_EQ(Core().FindService(WT_ripple)->ProviderId(), uint32_t(WS_rippleApi));

    // Two kinds of refusal: a provider that exists but does not serve this type is a wrong value,
    // while ids that belong to no provider, 4711 and -1, are "not found". None of them disturbs
    // the selection made before.
    EXPECT_EQ(tl_SelectWebService(WT_ripple, WS_EtherScan), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_SelectWebService(WT_ripple, 4711), EC_REFERENCED_DATA_NOT_FOUND);
    EXPECT_EQ(tl_SelectWebService(WT_ripple, -1), EC_REFERENCED_DATA_NOT_FOUND);
    EXPECT_EQ(Core().FindService(WT_ripple)->ProviderId(), uint32_t(WS_rippleApi)); // unchanged

    ASSERT_EQ(tl_SetDefaultWebService(WT_ripple), EC_NO_ERROR);
    EXPECT_EQ(Core().FindService(WT_ripple)->ProviderId(), builtIn);
    EXPECT_EQ(tl_SetDefaultWebService(kNoSuchType), EC_REFERENCED_DATA_NOT_FOUND);
}

// The second argument is not read; the records reach the selected provider in their order.
TEST_F(ServiceFunctionsTest, WebServiceInfoGoesToTheSelectedProviderWhateverTheSecondArgument)
{
    ASSERT_EQ(tl_SelectWebService(WT_ripple, WS_rippleApi), EC_NO_ERROR);
    tamber::WebService* ripple = Core().FindService(WT_ripple);
    for (uint32_t reserved : { 0u, 1u, 9u, 0xFFFFFFFFu }) {
        const std::string tag = std::to_string(reserved);
        const std::string explorer[4] = { "https://explorer-" + tag, "Site " + tag, "key-" + tag, "extra" };
        const std::string node[3] = { "https://node-" + tag, "Node " + tag, "node-key-" + tag };
        ASSERT_EQ(tl_SetWebServiceInfo(WT_ripple, reserved, explorer, node), EC_NO_ERROR) << reserved;
        EXPECT_EQ(Core().FindService(WT_ripple), ripple) << reserved; // the selection stays
        // The position in the array decides the setting: explorer[0] is the URL, [1] the site, [2]
        // the key and [3] the extra text. Swapping two entries would store them under each other's
        // name without an error.
        EXPECT_EQ(ripple->Setting(tamber::SI_explorerUrl, WT_ripple), explorer[0]);
        EXPECT_EQ(ripple->Setting(tamber::SI_explorerSite, WT_ripple), explorer[1]);
        EXPECT_EQ(ripple->Setting(tamber::SI_explorerApiKey, WT_ripple), explorer[2]);
        EXPECT_EQ(ripple->Setting(tamber::SI_explorerExtra, WT_ripple), explorer[3]);
        EXPECT_EQ(ripple->Setting(tamber::SI_nodeUrl, WT_ripple), node[0]);
    }
    const std::string explorer[4], node[3];
    // An unserved type gets the status for a wrong value here, unlike the "not found" of
    // tl_SelectWebService and tl_SetDefaultWebService for ids or types they cannot find.
    EXPECT_EQ(tl_SetWebServiceInfo(kNoSuchType, 0, explorer, node), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_SetWebServiceInfo(WT_ripple, 0, nullptr, node), EC_WRONG_PARAMETER_VALUE);
}

// ---- A network the user adds, served by a local EVM node ----

class UserNetworkTest : public ServiceFunctionsTest {
protected:
    // One node serves all tests of the suite, so its chain carries over from test to test. The
    // tests therefore compare with what the node reports or with a difference, not with fixed
    // starting balances.
    static void SetUpTestSuite()
    {
        ServiceFunctionsTest::SetUpTestSuite();
        // An exception is caught and its text kept, which leaves node null. SetUp then fails each
        // test with that text as the reason.
        try {
            node = std::make_unique<ktest::GanacheNode>(31337);
        } catch (const std::exception& e) {
            startError = e.what();
        }
    }
    static void TearDownTestSuite()
    {
        node.reset();
        ServiceFunctionsTest::TearDownTestSuite();
    }
    void SetUp() override
    {
        ASSERT_NE(node, nullptr) << startError;
        ServiceFunctionsTest::SetUp();
    }

    // Returns the type number given to the new network, or 0 if adding it failed, because the
    // EXPECT does not stop the test. The caller has to check the number before using it. The URL
    // is given two slashes too many, so the calls that follow also show that these do no harm.
    int32_t AddNetwork()
    {
        int32_t added = 0;
        EXPECT_EQ(tl_AddProvider(WT_ethereum, "LOC", node->ChainId(), "not read", "Local node", "", "",
                      node->Url() + "//", &added),
            EC_NO_ERROR);
        return added;
    }
    // Turns a node's answer into a number. The answer must be a JSON string holding a hexadecimal
    // quantity: "0x3039" gives 12345.
    static uint256_t Quantity(const std::string& json)
    {
        rapidjson::Document doc;
        doc.Parse(json.c_str());
        return uint256_t(std::string_view(doc.GetString()));
    }
    static std::string Account(int n) { return node->Accounts().at(n).address; }

    static inline std::unique_ptr<ktest::GanacheNode> node;
};

TEST_F(UserNetworkTest, AnAddedNetworkBalancesCountsBroadcastsAndFollowsItsTransaction)
{
    const int32_t type = AddNetwork();
    // The mask clears bits 12 to 15, which may differ between added networks: 0x1021000 and
    // 0x1022000 both give 0x1020000. Being an ASSERT, it also stops the test when AddNetwork has
    // returned 0.
    ASSERT_EQ(uint32_t(type) & 0xFFFF0FFF, 0x1020000u) << std::hex << type;
    webServiceEntryS entries[8];
    uint16_t count = 8;
    ASSERT_EQ(tl_WebServices(uint32_t(type), entries, &count), EC_NO_ERROR);
    ASSERT_GE(count, 1);
    EXPECT_EQ(Core().FindService(walletTypeE(uint32_t(type)))->ProviderId(), uint32_t(WS_EtherScan));

    const std::string from = Account(2), to = Account(3);
    const std::string toKey = to.substr(2); // balances are keyed by the address without "0x"
    uint64_t nonce = 99;
    ASSERT_EQ(tl_OutboundTransactionsCount(uint32_t(type), from.c_str(), &nonce), EC_NO_ERROR);
    // The expected count is asked from the node directly, past the library, so the check does not
    // depend on how many transactions the account has already sent.
    EXPECT_EQ(
        nonce, Quantity(node->Rpc("eth_getTransactionCount", R"([")" + from + R"(","latest"])")).low64());

    ktest::Completion<Balances> before;
    ASSERT_EQ(tl_WalletBalance(uint32_t(type), { to }, "", before.Function()), EC_NO_ERROR);
    auto answer = before.Wait();
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->first, EC_NO_ERROR);
    // An EVM balance can exceed 64 bits, so it comes as the words of a 256-bit number and is put
    // together before it is compared.
    const uint256_t start = AmountFromWords(answer->second.at(toKey).big.balance);
    EXPECT_EQ(start, Quantity(node->Rpc("eth_getBalance", R"([")" + to + R"(","latest"])")));

    // The node signs but does not send, which leaves the broadcast to the library. The nonce is
    // the one the library reported, so a wrong count would keep the transaction from being mined.
    const auto signedTx = node->Command(R"({"cmd":"sign","from":2,"to":")" + to
        + R"(","value":"12345","nonce":)" + std::to_string(nonce) + "}");
    const std::vector<uint8_t> raw = tamber::HexDecode(std::string(signedTx["raw"].GetString()).substr(2));
    std::vector<uint8_t> buffer = raw;
    ASSERT_EQ(tl_SendTransaction(uint32_t(type), buffer.data(), buffer.size(), 0), EC_NO_ERROR);

    // The id comes from the signing step and not from the buffer, so following the transaction
    // does not depend on what the broadcast wrote back. It is passed without its "0x".
    const std::string hash = std::string(signedTx["hash"].GetString()).substr(2);
    uint8_t status = 0xEE;
    // Asks at most 100 times with 50 ms between, about five seconds in all, and stops as soon as
    // the transaction is in a block. The balance and the count below are final only from then on.
    for (int i = 0; i < 100 && status != TXS_inBlockchain; ++i) {
        ASSERT_EQ(tl_TransactionStatus(uint32_t(type), hash.c_str(), &status, 1), EC_NO_ERROR);
        if (status != TXS_inBlockchain)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(status, TXS_inBlockchain);
    uint64_t after = 0;
    ASSERT_EQ(tl_OutboundTransactionsCount(uint32_t(type), from.c_str(), &after), EC_NO_ERROR);
    EXPECT_EQ(after, nonce + 1);

    ktest::Completion<Balances> later;
    ASSERT_EQ(tl_WalletBalance(uint32_t(type), { to }, "", later.Function()), EC_NO_ERROR);
    answer = later.Wait();
    ASSERT_TRUE(answer);
    // The sender pays the fee, so the receiver's balance grows by exactly the 12345 sent.
    EXPECT_EQ(AmountFromWords(answer->second.at(toKey).big.balance), start + uint256_t(12345));

    // Removed, the network has no service any more.
    ASSERT_EQ(tl_RemoveProvider(uint32_t(type)), EC_NO_ERROR);
    EXPECT_EQ(
        tl_OutboundTransactionsCount(uint32_t(type), from.c_str(), &after), EC_REFERENCED_DATA_NOT_FOUND);
    EXPECT_TRUE(ChainRequests().empty()); // everything went to the node
}

TEST_F(UserNetworkTest, AddingIsRefusedWithoutAnOutputOrUnderAForeignParent)
{
    // Must still be 77 at the end: a refused call leaves the output alone.
    int32_t added = 77;
    EXPECT_EQ(tl_AddProvider(WT_ethereum, "LOC", 5, "", "", "", "", node->Url(), nullptr),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(
        tl_AddProvider(WT_bitCoin, "LOC", 5, "", "", "", "", node->Url(), &added), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(added, 77);
    // A type number of the form that networks added under Ethereum get. Its absence shows that the
    // call without an output was refused before it registered anything.
    EXPECT_EQ(Core().FindCurrency(walletTypeE(0x1021000)), nullptr);
}

TEST_F(UserNetworkTest, AllowancesOfEachOwnerInTheOrderOfTheText)
{
    // The node is set for WT_ethereum while the allowances are asked for WT_ethErc20Custom, so the
    // token query has to go through the settings of its network.
    tamber::webServiceSettingS nodeSide;
    nodeSide.url = node->Url();
    ASSERT_EQ(Core().SetWebServiceInfo(WT_ethereum, WS_EtherScan, {}, nodeSide), EC_NO_ERROR);
    const std::string owner = Account(0), spender = Account(1), stranger = Account(3);
    // Fills a hexadecimal number up to 64 digits, the 32 bytes of one call argument: "3039" gets
    // 60 zeros in front and an address of 40 digits gets 24. The text must not be longer than 64
    // digits, or the subtraction wraps around.
    auto padded = [](const std::string& hex) { return std::string(64 - hex.size(), '0') + hex; };
    const std::string approve = "0x095ea7b3" + padded(spender.substr(2)) + padded("3039"); // 12345
    const auto sent = node->Command(
        R"({"cmd":"send","from":0,"to":")" + node->Erc20() + R"(","data":")" + approve + R"("})");
    // A transaction can be mined and still have failed. Status 1 means that the approval took
    // effect, without which the second allowance below would be 0.
    ASSERT_EQ(sent["status"].GetInt(), 1);

    balanceReply replies[2];
    // Filled with a pattern so that the expected 0 of the first owner has to be written by the
    // call and cannot be left over from zeroed memory.
    for (balanceReply& r : replies)
        std::memset(r.raw, 0xAA, sizeof r.raw);
    // The account without an allowance comes first, so replies in the wrong order would give 12345
    // and 0 instead of 0 and 12345.
    const std::string owners = stranger + ", " + owner;
    ASSERT_EQ(tl_SpenderBalance(
                  WT_ethErc20Custom, owners.c_str(), replies, 2, node->Erc20().c_str(), spender.c_str()),
        EC_NO_ERROR);
    EXPECT_EQ(AmountFromWords(replies[0].big.balance), uint256_t(0));
    EXPECT_EQ(AmountFromWords(replies[1].big.balance), uint256_t(12345));
}

// Endpoints are tried before they are added: the node's chain id, then the explorer.
TEST_F(UserNetworkTest, CheckingEndpointsReportsTheNodesChainId)
{
    backend->Raw("GET", "/explorer/api*", 200, R"({"status":"1","message":"OK","result":[]})");
    const std::string explorer = backend->Https().Url("good", "/explorer/api/");
    struct Case {
        const char* what;
        uint32_t baseType;
        uint64_t expected;
        uint16_t status;
        uint64_t written;
    };
    const uint64_t id = node->ChainId();
    for (const Case& c : { Case{ "the expected chain", 0x1020000, id, EC_NO_ERROR, id },
             Case{ "Ethereum as base", 0x1000000, id, EC_NO_ERROR, id },
             Case{ "another chain", 0x1020000, 5, EC_CANDIDATE_S2_INVALID, id },
             Case{ "no checking client", uint32_t(WT_bitCoin), id, EC_WRONG_PARAMETER_VALUE, id } }) {
        // Goes in as the chain id the caller expects and comes back as the one the node reports.
        // With 5 given, the status says that they differ and the variable holds the node's id. The
        // Bitcoin row starts with the node's id, so there the value is simply unchanged.
        uint64_t chainId = c.expected;
        EXPECT_EQ(tl_CheckProviderInfo(c.baseType, node->Url() + "/", explorer, "k", &chainId), c.status)
            << c.what;
        EXPECT_EQ(chainId, c.written) << c.what;
    }
    EXPECT_EQ(tl_CheckProviderInfo(0x1020000, node->Url(), explorer, "k", nullptr), EC_WRONG_PARAMETER_VALUE);
    const auto probes = backend->RequestsTo("/explorer/api");
    // Of the five calls only the first two reach the explorer. A chain id that does not match ends
    // the check after the node has answered, and the calls with a wrong argument do not get that
    // far.
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_NE(probes[0].path.find("chainid=" + std::to_string(id)), std::string::npos) << probes[0].path;
}

} // namespace
