/*
 * Checks the Tron client over HTTP against scripted replies: balances, history, broadcast,
 * statuses and account existence. Element, Trx and TronPage build history pages, with addresses in
 * hex as the service sends them, while the expectations use the converted form. Balances come
 * through a callback, so the fixture's Balances waits for it and hands back a map by address.
 * Tests that run several scenarios clear the server in between, which also empties the request
 * list.
 */
#include "web/WebServiceTron.h"

#include "codec/JsonBody.h"
#include "codec/TextCodecs.h"
#include "currency/TronAddresses.h"

#include "fixtures/ServiceTesting.h"

#include <tamberlib/StatusWords.h>

namespace {

using tamber::WebServiceTron;

// Each is 21 bytes in hex: the 41 prefix and 20 bytes of one repeated digit. Initialisation runs
// from top to bottom within a file, so these must stay above the converted forms that read them.
const std::string kOwnerHex = "41" + std::string(40, '1');
const std::string kToHex = "41" + std::string(40, '2');
const std::string kContractHex = "41" + std::string(40, '3');
const std::string kOwner = tamber::TronHexToAddress(kOwnerHex);
const std::string kTo = tamber::TronHexToAddress(kToHex);
const std::string kContract = tamber::TronHexToAddress(kContractHex);

class TronTest : public ktest::ServiceTest {
protected:
    WebServiceTron Service(const std::string& base = Base(), const std::string& key = "")
    {
        return WebServiceTron(
            nullptr, nullptr, nullptr, nullptr, ktest::SettingsFor(WT_tron, base, "tron.test", key), {});
    }
    static std::map<std::string, balanceReply> Balances(
        WebServiceTron& service, const std::vector<std::string>& addresses, const std::string& token)
    {
        // The callback writes into this local object, so the function must not return before Wait
        // does.
        ktest::BalanceWait wait;
        EXPECT_EQ(service.Balance(WT_tron, addresses, token, wait.Function()), EC_NO_ERROR);
        uint16_t status = 0;
        auto results = wait.Wait(&status);
        EXPECT_TRUE(results);
        EXPECT_EQ(status, EC_NO_ERROR);
        std::map<std::string, balanceReply> sorted;
        // EXPECT_TRUE does not stop the function, so results is tested again before it is
        // dereferenced. The map frees the tests from the order in which the replies came.
        if (results)
            sorted.insert(results->begin(), results->end());
        return sorted;
    }
};

uint256_t BalanceAmount(const balanceReply& reply)
{
    return AmountFromWords(reply.big.balance);
}

// The ret text is placed in the array as raw JSON, so a test can pass an empty object or even a
// bare number. The default timestamp is in milliseconds: 1999 must become second 1 in the record.
std::string Element(const std::string& id, const std::string& type, const std::string& value,
    const std::string& ret = R"({"contractRet":"SUCCESS","fee":1100})", uint64_t timestamp = 1999)
{
    return R"({"txID":")" + id + R"(","ret":[)" + ret + R"(],"raw_data":{"timestamp":)"
        + std::to_string(timestamp) + R"(,"contract":[{"type":")" + type
        + R"(","parameter":{"type_url":"t","value":)" + value + "}}]}}";
}

std::string Trx(uint64_t amount)
{
    return R"({"amount":)" + std::to_string(amount) + R"(,"owner_address":")" + kOwnerHex
        + R"(","to_address":")" + kToHex + R"("})";
}

std::string TronPage(const std::vector<std::string>& elements, const std::string& fingerprint = "",
    const std::string& success = "true")
{
    std::string joined;
    for (const auto& e : elements)
        joined += (joined.empty() ? "" : ",") + e;
    // Without a fingerprint, meta is an empty object and not left out; the error test below shows
    // that a reply with no meta at all is refused.
    std::string meta = fingerprint.empty() ? "{}" : R"({"fingerprint":")" + fingerprint + R"("})";
    return R"({"success":)" + success + R"(,"meta":)" + meta + R"(,"data":[)" + joined + "]}";
}

TEST_F(TronTest, BalancesOfTrxAndTokens)
{
    // Two entries for one address, to be added up. The token id 1002001, the contract "other" and
    // the TRC-20 balance given as the number 7 must not count.
    const std::string account
        = R"({"data":[{"balance":5,"assetV2":[{"key":"1002000","value":40},{"key":"1002001","value":1}],
        "trc20":[{")"
        + kContract + R"(":"1000000000000000000000"},{"other":"5"},{")" + kContract
        + R"(":7}]},{"balance":7,"assetV2":[{"key":"1002000","value":2}],"trc20":[{")" + kContract
        + R"(":"0x10"}]}]})";
    Answer("GET", "/v1/accounts/" + kOwner, 200, account);
    Answer("GET", "/v1/accounts/" + kTo, 200, R"({"data":[]})");
    // An empty data array means a balance of zero, but a reply without data, or a 404 whatever its
    // body, yields no result for that address.
    Answer("GET", "/v1/accounts/nodata", 200, R"({"success":true})");
    Answer("GET", "/v1/accounts/gone", 404, R"({"data":[]})");
    auto service = Service();

    auto trx = Balances(service, { kOwner, kTo, "nodata", "gone" }, "");
    // Checked before the lookups, because operator[] on the map would quietly add a zero entry for
    // an address without a result.
    ASSERT_EQ(trx.size(), 2u);
    // 5 and 7 from the two entries.
    EXPECT_EQ(BalanceAmount(trx[kOwner]), uint256_t(12));
    EXPECT_EQ(BalanceAmount(trx[kTo]), uint256_t(0));
    EXPECT_EQ(AmountFromWords(trx[kOwner].big.available), uint256_t(0));

    auto trc10 = Balances(service, { kOwner }, "1002000");
    // 40 from the first entry and 2 from the second.
    EXPECT_EQ(BalanceAmount(trc10[kOwner]), uint256_t(42));
    auto trc20 = Balances(service, { kOwner }, kContract);
    // Token amounts come as decimal or hex text: 10^21 plus 0x10, which is 16. The sum is beyond
    // 64 bits, so it must be kept as a 256-bit number.
    EXPECT_EQ(BalanceAmount(trc20[kOwner]), uint256_t("1000000000000000000016"));
}

TEST_F(TronTest, ApiKeyTravelsAsHeader)
{
    Answer("GET", "/wallet/getnowblock", 200, R"({"block_header":{"raw_data":{"timestamp":1700000000123}}})");
    auto service = Service(Base(), "k-123");
    uint64_t time = 0;
    // For Tron this call gives the newest block's timestamp in milliseconds and not a count, and
    // the address plays no part.
    ASSERT_EQ(service.OutboundTransactionsCount(WT_tron, "ignored", &time), EC_NO_ERROR);
    EXPECT_EQ(time, 1700000000123u);
    rapidjson::Document log = server->Log();
    ASSERT_EQ(log.Size(), 1u);
    bool found = false;
    const auto& headers = log[0]["headers"];
    // The log lists headers as a flat array, name and value in turn, hence the step of 2 and the
    // bound of i + 1.
    for (rapidjson::SizeType i = 0; i + 1 < headers.Size(); i += 2)
        found |= std::string(headers[i].GetString()) == "TRON-PRO-API-KEY"
            && std::string(headers[i + 1].GetString()) == "k-123";
    EXPECT_TRUE(found);
    // With an empty key there is no header at all, not one with an empty value.
    EXPECT_TRUE(Service().ApiKeyHeaders(WT_tron).empty());
}

TEST_F(TronTest, HistoryPagesByFingerprintAndPicksTheToken)
{
    std::vector<std::string> first;
    // The id put together in one allocation: GCC 12 misreads the inlined growth of
    // `"literal" + text` as an overflow (-Wstringop-overflow).
    for (int i = 0; i < 199; ++i)
        first.push_back(
            Element(tamber::ConcatStrings({ "t", std::to_string(i) }), "TransferContract", Trx(1000 + i)));
    // Fills the page to exactly 200 elements, the limit in the request, which makes the client go
    // on to the page named by fp1.
    first.push_back(Element("bad", "TransferContract", Trx(1), R"({"contractRet":"OUT_OF_ENERGY"})"));
    const std::string path
        = "/v1/accounts/" + kOwner + "/transactions?type=Payment&result=tesSUCCESS&limit=200";
    Answer("GET", path, 200, TronPage(first, "fp1"));
    // The second page adds one record: "last" has an empty result object and is kept, "nope" has a
    // number in its place and is skipped. The fingerprint fp2 must not be followed.
    Answer("GET", path + "&fingerprint=fp1", 200,
        TronPage({ Element("last", "TransferContract", Trx(5), "{}"),
                     Element("nope", "TransferContract", Trx(5), "1") },
            "fp2"));
    auto service = Service();
    std::vector<transactionDataS> records;
    ASSERT_EQ(service.Transactions(WT_tron, { kOwner }, &records, nullptr, nullptr), EC_NO_ERROR);
    // 199 good transfers, the failed one and "last" make 201.
    ASSERT_EQ(records.size(), 201u);
    EXPECT_EQ(records[0].hash, "t0");
    EXPECT_EQ(records[0].inputs[0].address, kOwner);
    EXPECT_EQ(records[0].outputs[0].address, kTo);
    EXPECT_EQ(records[0].outputs[0].amount, uint256_t(1000));
    EXPECT_EQ(records[0].feeUnits, 1100u);
    EXPECT_EQ(records[0].time, 1u);
    EXPECT_EQ(records[0].status, TXS_inBlockchain);
    // A failed transfer stays in the history, marked as rejected.
    EXPECT_EQ(records[199].status, TXS_rejected);
    // No fee and no contractRet: the fee is taken as 0 and the transfer as successful.
    EXPECT_EQ(records[200].feeUnits, 0u);
    EXPECT_EQ(records[200].status, TXS_inBlockchain);
    EXPECT_EQ(Requests().size(), 2u); // a page of fewer than 200 ends the address

    // Asking for a token skips TRX transfers and other tokens.
    server->Clear();
    // Call data of a token transfer: the selector a9059cbb, a 32-byte word with the recipient (24
    // zeros, then 40 digits without the 41 prefix) and a word ending in 64, which is 100 in
    // decimal.
    std::string trigger = R"({"data":"a9059cbb)" + std::string(24, '0') + std::string(40, '2')
        + std::string(62, '0') + R"(64","owner_address":")" + kOwnerHex + R"(","contract_address":")"
        + kContractHex + R"("})";
    std::string asset = R"({"amount":9,"asset_name":"1002000","owner_address":")" + kOwnerHex
        + R"(","to_address":")" + kToHex + R"("})";
    Answer("GET", path, 200,
        TronPage(
            { Element("trx", "TransferContract", Trx(1)), Element("call", "TriggerSmartContract", trigger),
                Element("asset", "TransferAssetContract", asset) }));
    records.clear();
    // The fourth argument names the token here: a contract address for TRC-20, a numeric id for
    // TRC-10, null for TRX.
    ASSERT_EQ(service.Transactions(WT_tron, { kOwner }, &records, kContract.c_str(), nullptr), EC_NO_ERROR);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].hash, "call");
    EXPECT_EQ(records[0].outputs[0].detail, "TRANSFER");
    EXPECT_EQ(records[0].outputs[0].address, kTo); // the call's recipient, in the Tron form
    EXPECT_EQ(records[0].outputs[0].amount, uint256_t(100));
    // The input's detail tells which token moved.
    EXPECT_EQ(records[0].inputs[0].detail, kContract);

    records.clear();
    ASSERT_EQ(service.Transactions(WT_tron, { kOwner }, &records, "1002000", nullptr), EC_NO_ERROR);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].hash, "asset");
    EXPECT_EQ(records[0].outputs[0].amount, uint256_t(9));
}

TEST_F(TronTest, HistoryReplyErrors)
{
    // Both success and meta must be present, or the reply counts as having no record. A success of
    // false is nevertheless no error for the caller.
    struct Case {
        std::string body;
        uint16_t status;
    } cases[] = {
        { "oops", EC_WRONG_CHECKSUM },
        { R"({"meta":{},"data":[]})", EC_RECORD_NOT_FOUND },
        { R"({"success":true,"data":[]})", EC_RECORD_NOT_FOUND },
        { TronPage({}, "", "false"), EC_NO_ERROR },
    };
    auto service = Service();
    for (const auto& c : cases) {
        server->Clear();
        Answer("GET", "/v1/accounts/*", 200, c.body);
        std::vector<transactionDataS> records;
        EXPECT_EQ(service.Transactions(WT_tron, { kOwner }, &records, nullptr, nullptr), c.status) << c.body;
    }
    // The URL is empty and the output is null; the null output decides the status.
    EXPECT_EQ(
        Service("").Transactions(WT_tron, { kOwner }, nullptr, nullptr, nullptr), EC_WRONG_PARAMETER_VALUE);
}

TEST_F(TronTest, Broadcast)
{
    // Only a result of true counts as accepted; a reply without it is a refusal. The text expected
    // is the start of the txid after success and of the raw reply after a refusal, and only its
    // first character is compared.
    struct Case {
        std::string reply;
        uint16_t status;
        std::string text;
    } cases[] = {
        { R"({"result":true,"txid":"0123456789abcdef"})", EC_NO_ERROR, "012345678" },
        { R"({"result":false,"code":"SIGERROR"})", EC_WRONG_CHECKSUM, R"({"result")" },
        { R"({"code":"CONTRACT_VALIDATE_ERROR"})", EC_WRONG_CHECKSUM, R"({"code":"C)" },
        { "", EC_WRONG_CHECKSUM, "" },
    };
    auto service = Service();
    for (const auto& c : cases) {
        server->Clear();
        Answer("POST", "/wallet/broadcasthex", 200, c.reply);
        // The client writes its reply text over the transaction and may use no more than the
        // length passed, 2, though the array is larger.
        uint8_t buffer[10] = { 0xAB, 0x01 };
        EXPECT_EQ(service.SendTransaction(WT_tron, buffer, 2, false), c.status) << c.reply;
        // Two bytes of room: one character and the NUL.
        EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer)), c.text.substr(0, 1)) << c.reply;
        EXPECT_EQ(Requests()[0].body, R"({"transaction":"AB01"})");
    }
    server->Clear();
    uint8_t buffer[40] = { 1 };
    // With true as the last argument the call is refused before any request.
    EXPECT_EQ(service.SendTransaction(WT_tron, buffer, 40, true), EC_SERVICE_NOT_AVAILABLE);
    EXPECT_TRUE(Requests().empty());
}

TEST_F(TronTest, StatusesAndExistence)
{
    Answer("GET", "/wallet/gettransactioninfobyid?value=aa", 200,
        R"({"blockNumber":5,"receipt":{"net_usage":1}})");
    Answer("GET", "/wallet/gettransactioninfobyid?value=bb", 200, "{}");
    Answer("GET", "/wallet/gettransactioninfobyid?value=cc", 200,
        R"({"blockNumber":6,"result":"FAILED","receipt":{"result":"REVERT"}})");
    Answer("GET", "/wallet/gettransactioninfobyid?value=dd", 200, "not json");
    auto service = Service();
    uint8_t statuses[5] = { 9, 9, 9, 9, 9 };
    // Three ids with room for two are refused outright, unlike the Subscan client, which fills the
    // slots it has.
    EXPECT_EQ(service.TransactionStatus(WT_tron, { "aa", "bb", "cc" }, statuses, 2), EC_WRONG_LENGTH);
    EXPECT_TRUE(Requests().empty());
    // The reply for dd is not JSON. It ends the queries' usefulness without failing the call: dd
    // and the aa after it are reported as nonexistent, although the first aa was found in the
    // chain.
    ASSERT_EQ(service.TransactionStatus(WT_tron, { "aa", "bb", "cc", "dd", "aa" }, statuses, 5), EC_NO_ERROR);
    EXPECT_EQ(statuses[0], TXS_inBlockchain);
    EXPECT_EQ(statuses[1], TXS_nonExistant);
    EXPECT_EQ(statuses[2], TXS_rejected);
    EXPECT_EQ(statuses[3], TXS_nonExistant);
    EXPECT_EQ(statuses[4], TXS_nonExistant);

    server->Clear();
    // The request takes the address in hex, so the path is built from the converted form.
    Answer("GET", "/wallet/getaccountnet?address=" + tamber::TronAddressToHex(kOwner), 200,
        R"({"freeNetLimit":600,"TotalNetLimit":43200000000})");
    Answer("GET", "/wallet/getaccountnet?address=" + tamber::TronAddressToHex(kTo), 200, "{}");
    bool exists = false;
    ASSERT_EQ(service.AddressExists(WT_tron, kOwner, &exists), EC_NO_ERROR);
    EXPECT_TRUE(exists);
    // The flag still holds true from the call before, so the check shows that an empty reply
    // really sets it to false.
    ASSERT_EQ(service.AddressExists(WT_tron, kTo, &exists), EC_NO_ERROR);
    EXPECT_FALSE(exists);
    EXPECT_EQ(service.AddressExists(WT_tron, "not-an-address", &exists), EC_WRONG_PARAMETER_VALUE);
    // The malformed address was turned down before a request was made.
    EXPECT_EQ(Requests().size(), 2u);
    EXPECT_EQ(Service("").AddressExists(WT_tron, kOwner, nullptr), EC_BAD_CURRENCY);
}

} // namespace
