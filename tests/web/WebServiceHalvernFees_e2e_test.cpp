// Fee levels and network records from the backend, against the HTTPS fixture server.

#include "codec/TextCodecs.h"
#include "fixtures/ServiceTesting.h"
#include "web/Providers.h"
#include "web/WebServiceHalvern.h"

#include <tamberlib/StatusWords.h>
#include <tamberlib/WebServiceTypes.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

namespace {

using tamber::CurrencyInfoMap;
using tamber::WebServiceHalvern;
using FeesMap = std::unordered_map<walletTypeE, minMaxFeesS>;

// Collects the calls of an asynchronous reply function.
template <class Map> class Replies {
public:
    // The returned function holds a pointer to this object, so the object must outlive the last
    // call made through it.
    std::function<void(uint16_t, const Map&)> Function()
    {
        return [this](uint16_t status, const Map& map) {
            std::lock_guard lock(mutex_);
            // The map is copied, so a stored call does not depend on how long the caller keeps its
            // own map.
            calls_.push_back({ status, map });
            done_.notify_all();
        };
    }
    // The first `count` calls, or fewer when they did not come within 20 s.
    std::vector<std::pair<uint16_t, Map>> Wait(size_t count = 1)
    {
        std::unique_lock lock(mutex_);
        // The condition is tested before sleeping, so a call that came before Wait is not missed.
        // A timeout is not reported here; callers have to check the size of what they get.
        done_.wait_for(lock, std::chrono::seconds(20), [&] { return calls_.size() >= count; });
        return calls_;
    }

private:
    // Guards calls_, which the reply function may fill from another thread while the test waits.
    std::mutex mutex_;
    std::condition_variable done_;
    std::vector<std::pair<uint16_t, Map>> calls_;
};

// A test first registers the server's answer, then lets Fees or Info build a new client and wait
// for its reply, and last reads what the server received through Requests or the log. The answer
// has to be in place before the operation starts.
class HalvernFeesTest : public ktest::ServiceTest {
protected:
    // A backend client whose host is the fixture server of that certificate kind.
    static std::unique_ptr<WebServiceHalvern> Backend(const std::string& kind = "good")
    {
        // The variable is process-wide and is set just around the construction, so the client must
        // take its host in the constructor; a later client does not inherit the port. The kind
        // selects the port and with it the certificate.
        setenv("KETTARA_BACKEND_HOST", ("localhost:" + std::to_string(server->Port(kind))).c_str(), 1);
        auto client = std::make_unique<WebServiceHalvern>(nullptr, nullptr, nullptr, nullptr,
            tamber::WebServiceSettingsMap{}, tamber::WebServiceSettingsMap{});
        unsetenv("KETTARA_BACKEND_HOST");
        return client;
    }

    // The one answer of an asynchronous operation of a fresh client.
    template <class Map, class Operation>
    static std::pair<uint16_t, Map> AskOnce(const std::string& kind, Operation operation)
    {
        auto backend = Backend(kind);
        Replies<Map> replies;
        // The return value says that the operation was started; its real outcome comes later as
        // the status passed to the reply function.
        EXPECT_EQ(operation(*backend, replies.Function()), EC_NO_ERROR);
        auto calls = replies.Wait();
        // Wait returns at the first call, so this check catches a reply that never came, not a
        // second one that comes late.
        EXPECT_EQ(calls.size(), 1u);
        // front() on an empty vector is undefined, so a placeholder is returned; the missing reply
        // has been recorded as a failure by then.
        return calls.empty() ? std::pair<uint16_t, Map>{ 0, {} } : calls.front();
    }
    // Capturing the types by reference is fine because AskOnce runs the operation and waits for
    // the reply before it returns.
    static std::pair<uint16_t, FeesMap> Fees(
        const std::vector<walletTypeE>& types, const std::string& kind = "good")
    {
        return AskOnce<FeesMap>(
            kind, [&](WebServiceHalvern& b, auto reply) { return b.MinMaxFees(types, reply); });
    }
    static std::pair<uint16_t, CurrencyInfoMap> Info(
        const std::vector<walletTypeE>& types, const std::string& kind = "good")
    {
        return AskOnce<CurrencyInfoMap>(
            kind, [&](WebServiceHalvern& b, auto reply) { return b.CurrencyInfo(types, reply); });
    }

    // The extra text is a JSON member that is added to the server's answer, for example
    // "fault":"bom" to make it misbehave.
    static void AnswerFees(const std::string& body, const std::string& extra = "", int status = 200)
    {
        Answer("POST", "/api-live/rates/feeRecommendation", status, body, extra);
    }
    // Takes the elements already joined by commas and wraps them in a successful envelope; an
    // empty text gives an empty array. Tests of a failing envelope have to call Answer themselves.
    static void AnswerInfo(const std::string& elements)
    {
        Answer("POST", "/api-live/rates/CryptoInfoBatch", 200,
            R"({"errorCode":null,"responseBody":[)" + elements + "]}");
    }
};

// Both types map to the code ETH, so the request names it once. The fees are stored under
// WT_ethereum although the token type was asked for first; network records behave differently.
TEST_F(HalvernFeesTest, FeesOfATokenAndItsChainAreOneCodeAndComeUnderTheChain)
{
    AnswerFees(R"({"errorCode":null,"responseBody":[{"tag":"ETH","fees":{"min":"1","avg":"2","max":"3"}}]})");
    const auto [status, fees] = Fees({ WT_ethErc20Custom, WT_ethereum });
    EXPECT_EQ(status, EC_NO_ERROR);
    ASSERT_EQ(fees.size(), 1u);
    EXPECT_EQ(fees.at(WT_ethereum).min, 1u);
    EXPECT_EQ(fees.at(WT_ethereum).avg, 2u);
    EXPECT_EQ(fees.at(WT_ethereum).max, 3u);

    const auto seen = Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].url, "/api-live/rates/feeRecommendation");
    EXPECT_EQ(seen[0].body, R"({ "crypto":"ETH"})");
    // The document is kept in a variable because the headers reference points into it.
    const rapidjson::Document log = server->Log();
    std::string contentType;
    const auto& headers = log[0]["headers"];
    // The headers are a flat list of name, value, name, value, hence the step of two. Writing i +
    // 1 < Size() also holds for an empty list, where Size() - 1 would wrap round as an unsigned
    // number.
    for (rapidjson::SizeType i = 0; i + 1 < headers.Size(); i += 2)
        if (tamber::EqualsNoCase(headers[i].GetString(), "content-type"))
            contentType = headers[i + 1].GetString();
    EXPECT_EQ(contentType, "application/json");
}

TEST_F(HalvernFeesTest, CodesAreListedOnceInFirstSeenOrder)
{
    AnswerFees(R"({"errorCode":null,"responseBody":[]})");
    // The second type gives BSC, so the later WT_bsc adds nothing, and neither does the second
    // WT_bitCoin. The value 0x7FFFFFFF has no code and is left out without failing the request.
    Fees({ WT_bitCoin, WT_bscErc20Custom, WT_ethereum, WT_bsc, WT_bitCoin, walletTypeE(0x7FFFFFFF) });
    // An empty list is still sent, with an empty code text, rather than answered locally.
    Fees({});
    const auto seen = Requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].body, R"({ "crypto":"BTC,BSC,ETH"})");
    EXPECT_EQ(seen[1].body, R"({ "crypto":""})");
}

TEST_F(HalvernFeesTest, FeeRepliesAndWhatTheyYield)
{
    // One reply and the complete result expected from it; extra is passed on to AnswerFees.
    struct caseS {
        const char* name;
        std::string body;
        std::string extra;
        uint16_t status;
        std::map<walletTypeE, std::array<uint64_t, 3>> fees;
    };
    // Levels must be texts and are read as strtoull does: " 12abc" gives 12, "abc" gives 0 and a
    // number that is too large gives UINT64_MAX. A bad element is skipped alone, so the DOT
    // element without max does not stop the later complete one. Code 3009 gives EC_BAD_CURRENCY
    // with an array but EC_WRONG_CHECKSUM with null, because the array check comes before the
    // error code.
    const std::vector<caseS> cases = {
        { "numbers instead of strings are skipped",
            R"({"errorCode":null,"responseBody":[{"tag":"ETH","fees":{"min":1,"avg":2,"max":3}}]})", "",
            EC_NO_ERROR, {} },
        { "decimal text as the C library reads it",
            R"({"errorCode":null,"responseBody":[{"tag":"BTC","fees":{"min":" 12abc","avg":"abc","max":"99999999999999999999999"}}]})",
            "", EC_NO_ERROR, { { WT_bitCoin, { 12, 0, UINT64_MAX } } } },
        { "unknown or differently cased tags, missing levels and non-objects are skipped",
            R"({"errorCode":null,"responseBody":[7,{"tag":"eth","fees":{"min":"1","avg":"1","max":"1"}},{"tag":"NOPE","fees":{"min":"1","avg":"1","max":"1"}},{"tag":"DOT","fees":{"min":"1","avg":"1"}},{"tag":"LTC","fees":[]},{"tag":"DOT","fees":{"min":"4","avg":"5","max":"6"}}]})",
            "", EC_NO_ERROR, { { WT_polkadot, { 4, 5, 6 } } } },
        { "a later element of the same tag wins",
            R"({"errorCode":null,"responseBody":[{"tag":"SOL","fees":{"min":"1","avg":"1","max":"1"}},{"tag":"SOL","fees":{"min":"7","avg":"8","max":"9"}}]})",
            "", EC_NO_ERROR, { { WT_solana, { 7, 8, 9 } } } },
        { "a byte-order mark is skipped",
            R"({"errorCode":null,"responseBody":[{"tag":"ADA","fees":{"min":"1","avg":"2","max":"3"}}]})",
            R"("fault":"bom")", EC_NO_ERROR, { { WT_cardano, { 1, 2, 3 } } } },
        { "a backend error code", R"({"errorCode":3009,"responseBody":[]})", "", EC_BAD_CURRENCY, {} },
        { "error code 0", R"({"errorCode":0,"responseBody":[]})", "", EC_WRONG_CHECKSUM, {} },
        { "a null body beats the error code", R"({"errorCode":3009,"responseBody":null})", "",
            EC_WRONG_CHECKSUM, {} },
        { "an object body", R"({"errorCode":null,"responseBody":{}})", "", EC_WRONG_CHECKSUM, {} },
        { "no responseBody", R"({"errorCode":null})", "", EC_WRONG_CHECKSUM, {} },
        { "not JSON", "", R"("fault":"badjson")", EC_WRONG_CHECKSUM, {} },
        { "an empty body", "", "", EC_WRONG_CHECKSUM, {} },
    };
    for (const caseS& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the answer of the previous case, so it must come before AnswerFees.
        server->Clear();
        AnswerFees(c.body, c.extra);
        // The request is the same for all cases, yet fees for DOT, SOL or ADA are expected back:
        // fee replies are not filtered by the requested types.
        const auto [status, fees] = Fees({ WT_bitCoin, WT_ethereum });
        EXPECT_EQ(status, c.status);
        std::map<walletTypeE, std::array<uint64_t, 3>> got;
        for (const auto& [type, levels] : fees)
            got[type] = { levels.min, levels.avg, levels.max };
        // Comparing whole maps also catches an entry that should have been skipped.
        EXPECT_EQ(got, c.fees);
    }
}

TEST_F(HalvernFeesTest, AnHtmlErrorPageAndABadCertificate)
{
    AnswerFees("<html><body>Internal error</body></html>", "", 500);
    // The page does not parse, so the result is EC_WRONG_CHECKSUM and not the
    // EC_SERVICE_NOT_AVAILABLE that a readable success body would get with status 500.
    EXPECT_EQ(Fees({ WT_bitCoin }).first, EC_WRONG_CHECKSUM);
    EXPECT_EQ(Fees({ WT_bitCoin }, "wronghost").first, EC_SECURED_TRANSMISSION_NOT_SUPPORTED);
    // No answer is registered for this path; the certificate check fails before one would matter.
    EXPECT_EQ(Info({ WT_bitCoin }, "wronghost").first, EC_SECURED_TRANSMISSION_NOT_SUPPORTED);
}

TEST_F(HalvernFeesTest, NetworkRecordsGoToTheFirstRequestedTypeOfACode)
{
    AnswerInfo(
        R"({"currency":"ETH","minAccountBalance":"5","accountCreationFee":"6","headBlockTime":1700000000,"headBlockNumber":42,"baseFee":"7x","minSendAmount":8,"networkId":"mainnet"})");
    // Both types share the code ETH, and the record goes to the one named first, the token type.
    // With the order reversed it would be found under WT_ethereum.
    const auto [status, records] = Info({ WT_ethErc20Custom, WT_ethereum });
    EXPECT_EQ(status, EC_NO_ERROR);
    ASSERT_EQ(records.size(), 1u);
    const currencyExtraInfoS& r = records.at(WT_ethErc20Custom);
    // The two account amounts and baseFee arrive as texts, while the head block members and
    // minSendAmount arrive as JSON numbers. The text "7x" is read up to the first character that
    // is no digit and gives 7.
    EXPECT_EQ(r.minAccountBalance, 5u);
    EXPECT_EQ(r.accountCreationFee, 6u);
    EXPECT_EQ(r.headBlockTime, 1700000000u);
    EXPECT_EQ(r.headBlockNumber, 42u);
    EXPECT_EQ(r.baseFee, 7u);
    EXPECT_EQ(r.minSendAmount, 8u);
    EXPECT_STREQ(r.networkId, "mainnet");
    const auto seen = Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].url, "/api-live/rates/CryptoInfoBatch");
    EXPECT_EQ(seen[0].body, R"({ "crypto":"ETH"})");
}

TEST_F(HalvernFeesTest, NetworkRecordElementsThatAreSkipped)
{
    // Two hex digits make a byte, so 64 digits are the 32 bytes that fit and 66 digits are one
    // byte too many.
    const std::string hash32(64, 'a'), hash33(66, 'b');
    AnswerInfo(R"({"currency":"BTC","headBlockId32":")" + hash33 + R"("},)" // 33 bytes
        + R"({"headBlockNumber":1},)" // no currency
        + R"({"currency":"XRP","headBlockNumber":1},)" // not requested
        + R"({"currency":"LTC","headBlockId32":")" + hash32 + R"(","headBlockTime":-1,"minSendAmount":"9"},)"
        + R"({"currency":"SOL","headBlockId32":"0OIl"})"); // no Base58 text
    const auto [status, records] = Info({ WT_bitCoin, WT_liteCoin, WT_solana });
    EXPECT_EQ(status, EC_NO_ERROR);
    ASSERT_EQ(records.size(), 1u);
    const currencyExtraInfoS& ltc = records.at(WT_liteCoin);
    // For this currency the hash is read as hex, so each pair "aa" becomes the byte 0xAA.
    EXPECT_EQ(std::vector<uint8_t>(ltc.headBlockId, ltc.headBlockId + 32), std::vector<uint8_t>(32, 0xAA));
    EXPECT_EQ(ltc.headBlockTime, 0u); // a negative number counts as absent
    EXPECT_EQ(ltc.minSendAmount, 0u); // so does a string
}

TEST_F(HalvernFeesTest, FamilyPartsOfTheNetworkRecords)
{
    std::vector<uint8_t> blockhash(32);
    // Gives 1, 8, 15 and so on up to 31 * 7 + 1 = 218, all different and within a byte, so a
    // shifted or reversed hash would not compare equal.
    for (size_t i = 0; i < blockhash.size(); ++i)
        blockhash[i] = uint8_t(i * 7 + 1);
    const std::string solanaHash = tamber::Base58Encode(blockhash.data(), blockhash.size(), 0);
    const std::string longId(70, 'n');
    // Each member is sent as text or as number, and some deliberately in the wrong form, to show
    // that this leaves the field at 0 and keeps the record.
    AnswerInfo(
        R"({"currency":"EOS","eosRamPriceKB":"11","eosCpuPriceMS":"12","eosNetPriceKB":"13","recommendedRAM":14,"recommendedCPU":15,"recommendedNetwork":"16"},)"
        R"({"currency":"ADA","keyDeposit":2000000,"poolDeposit":500000000,"minPoolCost":340000000,"curEpoch":"450"},)"
        R"({"currency":"DOT","specVersion":1002000,"weightFee":"-12","genesisHash":"0x)"
        + std::string(64, 'f')
        + R"(","runtimeData":"0a0b0c"},)"
          R"({"currency":"KSM","specVersion":4294967296,"weightFee":"x"},)"
          R"({"currency":"BSC","relayFee":"21000"},)"
          R"({"currency":"ETH","relayFee":"21000"},)"
          R"({"currency":"SOL","headBlockId32":")"
        + solanaHash + R"(","networkId":")" + longId + R"("})");
    const auto [status, records]
        = Info({ WT_eos, WT_cardano, WT_polkadot, WT_kusama, WT_bsc, WT_ethereum, WT_solana });
    EXPECT_EQ(status, EC_NO_ERROR);
    ASSERT_EQ(records.size(), 7u);

    // The three prices are read from texts and the recommended amounts from numbers, so
    // recommendedNetwork, sent as "16", stays 0.
    const auto& eos = records.at(WT_eos).family.eos;
    EXPECT_EQ(std::vector<uint64_t>({ eos.eosRamPriceKB, eos.eosCpuPriceMS, eos.eosNetPriceKB,
                  eos.recommendedRAM, eos.recommendedCPU, eos.recommendedNetwork }),
        std::vector<uint64_t>({ 11, 12, 13, 14, 15, 0 }));
    // curEpoch is sent as the text "450" where a number is wanted and therefore stays 0.
    const auto& ada = records.at(WT_cardano).family.cardano;
    EXPECT_EQ(std::vector<uint64_t>({ ada.keyDeposit, ada.poolDeposit, ada.minPoolCost, ada.curEpoch }),
        std::vector<uint64_t>({ 2000000, 500000000, 340000000, 0 }));
    // weightFee is a signed text, and the genesis hash may carry a 0x prefix. The six digits of
    // runtimeData give a length of 3 bytes; the fourth byte is compared as well to show that
    // nothing was written behind them.
    const auto& dot = records.at(WT_polkadot).family.polkadot;
    EXPECT_EQ(dot.specVersion, 1002000u);
    EXPECT_EQ(dot.weightFee, -12);
    EXPECT_EQ(std::vector<uint8_t>(dot.genesisHash, dot.genesisHash + 32), std::vector<uint8_t>(32, 0xFF));
    EXPECT_EQ(dot.runtimeDataLength, 3u);
    EXPECT_EQ(
        std::vector<uint8_t>(dot.runtimeData, dot.runtimeData + 4), std::vector<uint8_t>({ 10, 11, 12, 0 }));
    // 4294967296 is 2 to the power of 32, one more than a 32-bit field can hold. Neither this nor
    // the unreadable weightFee "x" drops the record.
    const auto& ksm = records.at(WT_kusama).family.polkadot;
    EXPECT_EQ(ksm.specVersion, 0u); // beyond 32 bits
    EXPECT_EQ(ksm.weightFee, 0);
    // Both elements carry the same relayFee text, but it is taken over for BSC and left at 0 for
    // Ethereum, although both types use the evm part.
    EXPECT_EQ(records.at(WT_bsc).family.evm.relayFee, 21000u);
    EXPECT_EQ(records.at(WT_ethereum).family.evm.relayFee, 0u);
    const currencyExtraInfoS& sol = records.at(WT_solana);
    // Here the same member is read as Base58 and not as hex; the currency decides.
    EXPECT_EQ(std::vector<uint8_t>(sol.headBlockId, sol.headBlockId + 32), blockhash);
    // A network id that is too long is cut, from 70 to 63 characters, instead of dropping the
    // record as an oversized hash does.
    EXPECT_EQ(std::string(sol.networkId), longId.substr(0, 63));
}

TEST_F(HalvernFeesTest, OversizedPolkadotFieldsDropTheRecord)
{
    // 66 digits are 33 bytes for a 32-byte hash, and 514 digits are 257 bytes for runtime data
    // that may have 256. Each record is dropped as a whole rather than cut, while the operation
    // itself still succeeds.
    AnswerInfo(R"({"currency":"DOT","genesisHash":")" + std::string(66, '1') + R"("},)"
        + R"({"currency":"KSM","runtimeData":")" + std::string(514, '2') + R"("})");
    const auto [status, records] = Info({ WT_polkadot, WT_kusama });
    EXPECT_EQ(status, EC_NO_ERROR);
    EXPECT_TRUE(records.empty());

    server->Clear();
    // 512 digits are exactly 256 bytes, the largest runtime data that is kept.
    AnswerInfo(R"({"currency":"KSM","runtimeData":")" + std::string(512, '2') + R"("})");
    const auto full = Info({ WT_kusama });
    ASSERT_EQ(full.second.size(), 1u);
    EXPECT_EQ(full.second.at(WT_kusama).family.polkadot.runtimeDataLength, 256u);
}

TEST_F(HalvernFeesTest, NetworkRecordRepliesThatCarryAnErrorCode)
{
    // This operation is stricter than the fee request: errorCode must be present and null. Code
    // 3009 gives EC_WRONG_CHECKSUM instead of EC_BAD_CURRENCY, and a code given as text is refused
    // too.
    for (const std::string body :
        { R"({"errorCode":3009,"responseBody":[]})", R"({"errorCode":"x","responseBody":[]})",
            R"({"errorCode":null,"responseBody":null})", R"({"responseBody":[]})" }) {
        SCOPED_TRACE(body);
        server->Clear();
        Answer("POST", "/api-live/rates/CryptoInfoBatch", 200, body);
        const auto [status, records] = Info({ WT_bitCoin });
        EXPECT_EQ(status, EC_WRONG_CHECKSUM);
        EXPECT_TRUE(records.empty());
    }
}

// The Solana client is asked as well when this client has settings for the single Solana type.
TEST_F(HalvernFeesTest, ASingleSolanaTypeWithSettingsIsAnsweredTwice)
{
    // Different bytes for the node and the backend, so that the hash in a record tells which of
    // the two answered.
    std::vector<uint8_t> nodeHash(32, 0x11), backendHash(32, 0x22);
    Answer("POST", "/solana-node", 200,
        R"({"jsonrpc":"2.0","id":1,"result":{"context":{"slot":9},"value":{"blockhash":")"
            + tamber::Base58Encode(nodeHash.data(), 32, 0) + R"(","lastValidBlockHeight":20}}})");
    AnswerInfo(R"({"currency":"SOL","headBlockNumber":77,"headBlockId32":")"
        + tamber::Base58Encode(backendHash.data(), 32, 0) + R"("})");

    // The variable must still be set while Providers is built, since the backend client made there
    // takes its host from it.
    setenv("KETTARA_BACKEND_HOST", ("localhost:" + std::to_string(server->Port("good"))).c_str(), 1);
    std::vector<tamber::clientRowS> rows;
    // Keeps the rows of the two clients this test talks to.
    for (auto& row : tamber::BuiltInClientTable())
        if (row.providerId == WS_SolScan || row.providerId == WS_halvern)
            rows.push_back(std::move(row));
    tamber::Providers providers({}, {}, {}, std::move(rows));
    unsetenv("KETTARA_BACKEND_HOST");
    tamber::webServiceSettingS node;
    node.url = server->Url("good", "/solana-node");
    // This gives the Solana client its node; the backend client has no settings from it yet, which
    // the first request below relies on.
    ASSERT_EQ(providers.SetWebServiceInfo(WT_solana, WS_SolScan, {}, node), EC_NO_ERROR);
    // The cast is unchecked and relies on the WS_halvern row kept above; a null pointer stays null
    // and is caught by the next line.
    auto* backend = static_cast<WebServiceHalvern*>(providers.BackendService());
    ASSERT_NE(backend, nullptr);

    // Without settings of its own the backend answers alone.
    Replies<CurrencyInfoMap> alone;
    ASSERT_EQ(backend->CurrencyInfo({ WT_solana }, alone.Function()), EC_NO_ERROR);
    ASSERT_EQ(alone.Wait().size(), 1u);
    // One request in the log means that the Solana node was not asked, even though its client is
    // configured.
    EXPECT_EQ(Requests().size(), 1u);

    // From here on the backend client has settings for WT_solana itself, so the same request leads
    // to two calls of the reply function.
    backend->MergeSettings(ktest::SettingsFor(WT_solana, node.url), tamber::kNodeSide);
    Replies<CurrencyInfoMap> replies;
    ASSERT_EQ(backend->CurrencyInfo({ WT_solana }, replies.Function()), EC_NO_ERROR);
    // Either answer may come first, so the test waits for both and does not rely on their order.
    const auto calls = replies.Wait(2);
    ASSERT_EQ(calls.size(), 2u);
    // Held in a list and matched in any order, not kept in a set: GCC 12 misreads the inlined
    // ordering of byte vectors as a read past any object (-Wstringop-overread).
    std::vector<std::vector<uint8_t>> hashes;
    for (const auto& [status, records] : calls) {
        EXPECT_EQ(status, EC_NO_ERROR);
        // Each call carries its own complete result for the type; the records of the two sources
        // are not merged into one map.
        ASSERT_EQ(records.count(WT_solana), 1u);
        const uint8_t* id = records.at(WT_solana).headBlockId;
        hashes.emplace_back(id, id + 32);
    }
    EXPECT_THAT(hashes, ::testing::UnorderedElementsAre(nodeHash, backendHash));

    // Two types: the backend alone.
    server->Clear();
    // Clear has removed the node's answer and the log as well, so the requests counted below
    // belong to this last operation.
    AnswerInfo("");
    Replies<CurrencyInfoMap> two;
    ASSERT_EQ(backend->CurrencyInfo({ WT_solana, WT_bitCoin }, two.Function()), EC_NO_ERROR);
    ASSERT_EQ(two.Wait().size(), 1u);
    const auto seen = Requests();
    // Wait() above returns at the first call, so the single logged request is what shows that the
    // node was left out.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].body, R"({ "crypto":"SOL,BTC"})");
}

} // namespace
