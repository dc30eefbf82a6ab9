/*
 * Feeds hand-built JSON text straight into the reading functions of the client and checks what
 * comes out, with no server behind it. History entries go through ParseHistoryRecord for one
 * record, or through ReadHistoryList, which gathers the records of several lists in one
 * HistoryMap, so the order of those calls decides which list fills a field. Status batches,
 * broadcast replies and balance lists are read by functions called on the class itself, which
 * write into buffers or maps owned by the test. Bytes next to or inside those buffers are filled
 * with marker values beforehand, so that a write beyond the allowed room, or one that should not
 * happen, shows up.
 */
#include "web/WebServiceEtherScan.h"

#include "codec/TextCodecs.h"

#include <tamberlib/StatusWords.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using tamber::WebServiceEtherScan;

// Null pointers and empty settings are enough here, because the tests call nothing on this client
// but its functions for JSON already in memory.
WebServiceEtherScan MakeClient()
{
    return WebServiceEtherScan(nullptr, nullptr, nullptr, nullptr, {}, {});
}

// A parse error is reported with EXPECT, which does not end the test: the broken document is still
// returned and the caller goes on with it. The offending text is printed with the failure.
rapidjson::Document Json(const std::string& text)
{
    rapidjson::Document doc;
    doc.Parse(text.c_str());
    EXPECT_FALSE(doc.HasParseError()) << text;
    return doc;
}

// Carries the "0x" prefix as a reply would; the records are expected to hold the 64 digits without
// it. HistoryEntry takes it as its default hash, so entries made without a second argument all
// belong to one transaction.
const std::string kHash = "0x" + std::string(64, 'a');
const std::string kFrom = "1111111111111111111111111111111111111111";
const std::string kTo = "2222222222222222222222222222222222222222";
const std::string kToken = "3333333333333333333333333333333333333333";

// Builds one history object with the fields a coin record needs. The extra text is spliced in
// right before the closing brace, so it must be empty or begin with a comma, as in ,"nonce":"7".
std::string HistoryEntry(const std::string& extra, const std::string& hash = kHash)
{
    return R"({"hash":")" + hash + R"(","from":"0x)" + kFrom + R"(","to":"0x)" + kTo
        + R"(","value":"1000","gasPrice":"20000000000")" + extra + "}";
}

TEST(EtherScanHistory, RecordFields)
{
    auto client = MakeClient();
    auto doc = Json(HistoryEntry(R"(,"gasUsed":"21000","gas":"50000","nonce":"7","timeStamp":"1700000000",)"
                                 R"("confirmations":"12","isError":"0","chainId":"0x1","input":"0x")"));
    transactionDataS record;
    ASSERT_TRUE(client.ParseHistoryRecord(WT_ethereum, doc, record, false));
    EXPECT_EQ(record.hash, std::string(64, 'a'));
    // The sizes are asserted, not just expected, because the lines below index the first element
    // and must not run on an empty list.
    ASSERT_EQ(record.inputs.size(), 1u);
    ASSERT_EQ(record.outputs.size(), 1u);
    EXPECT_EQ(record.inputs[0].address, kFrom);
    EXPECT_EQ(record.outputs[0].address, kTo);
    EXPECT_EQ(record.inputs[0].amount, uint256_t(1000));
    // The entry gives both "gasUsed" 21000 and "gas" 50000; the amount really used wins over the
    // limit.
    EXPECT_EQ(record.feeUnits, 21000u);
    EXPECT_EQ(record.feeUnitPrice, 20000000000u);
    EXPECT_EQ(record.nonce, 7u);
    EXPECT_EQ(record.time, 1700000000u);
    EXPECT_EQ(record.confirmations, 12u);
    // The chain id arrives as the hexadecimal text "0x1", while the other numbers of this entry
    // are decimal text.
    EXPECT_EQ(record.chainId, 1u);
    EXPECT_EQ(record.status, TXS_inBlockchain);
    // An "input" of just "0x" holds no call data, so the output gets no detail text.
    EXPECT_EQ(record.outputs[0].detail, "");
}

TEST(EtherScanHistory, DefaultsAndStatuses)
{
    // The expected values of one entry. In nonce and time, ~0ull stands for a field the entry did
    // not give, which keeps it apart from a genuine 0.
    struct Case {
        const char* name;
        std::string extra;
        bool parses;
        uint64_t feeUnits, nonce, time;
        uint8_t status;
    };
    // Two cases pin down which source wins. With "timestamp" 5 and "timeStamp" 6 the time is 5.
    // With "gasUsed" as the number 21000 and "gas" as the text "7", the number is passed over and
    // feeUnits becomes 7, without the entry being refused.
    const Case cases[] = {
        { "gas when no gasUsed", R"(,"gas":"50000","confirmations":"3")", true, 50000, ~0ull, ~0ull,
            TXS_inBlockchain },
        { "no confirmations is pending", R"(,"confirmations":"0")", true, 0, ~0ull, ~0ull, TXS_inMempool },
        { "error flag", R"(,"confirmations":"9","isError":"1")", true, 0, ~0ull, ~0ull, TXS_rejected },
        { "timestamp before timeStamp", R"(,"timestamp":"5","timeStamp":"6","confirmations":"1")", true, 0,
            ~0ull, 5, TXS_inBlockchain },
        { "numeric gasUsed is not read", R"(,"gasUsed":21000,"gas":"7","confirmations":"1")", true, 7, ~0ull,
            ~0ull, TXS_inBlockchain },
    };
    auto client = MakeClient();
    for (const auto& c : cases) {
        // A new record for each case, so that a value left by the case before cannot pass for a
        // default.
        transactionDataS record;
        auto doc = Json(HistoryEntry(c.extra));
        ASSERT_EQ(client.ParseHistoryRecord(WT_ethereum, doc, record, false), c.parses) << c.name;
        EXPECT_EQ(record.feeUnits, c.feeUnits) << c.name;
        EXPECT_EQ(record.nonce, c.nonce) << c.name;
        EXPECT_EQ(record.time, c.time) << c.name;
        EXPECT_EQ(record.status, c.status) << c.name;
        // None of the cases gives a "chainId". Its default is the largest signed 64-bit number,
        // unlike the all-ones default of nonce and time.
        EXPECT_EQ(record.chainId, 0x7FFFFFFFFFFFFFFFull) << c.name;
    }
    // Entries that lack a required text are no records.
    for (const char* broken : { R"({"hash":"0x1","from":"0x1","to":"0x2","value":"1"})",
             R"({"hash":"0x1","from":"0x1","to":"0x2","value":1,"gasPrice":"1"})", R"(["x"])" }) {
        transactionDataS record;
        // The first text has no "gasPrice", the second gives "value" as a number instead of a
        // text, and the third is an array and no object.
        EXPECT_FALSE(client.ParseHistoryRecord(WT_ethereum, Json(broken), record, false)) << broken;
    }
}

// Makes the extra part of an entry whose input is a call with two arguments. After the selector
// come two words of 64 hex digits: the address, 24 zeros and 40 digits, and the amount, 62 zeros
// and "2a", which is 42. The closing quote is part of the result, so the text fits HistoryEntry as
// it stands.
std::string TransferInput(const std::string& selector)
{
    return R"(,"confirmations":"1","input":"0x)" + selector + std::string(24, '0')
        + "4444444444444444444444444444444444444444" + std::string(62, '0') + "2a\"";
}

TEST(EtherScanHistory, CoinListKeepsPlainTransfersAndApprovals)
{
    auto client = MakeClient();
    // Each entry needs a hash of its own; with equal hashes the three would be joined into one
    // record.
    std::string hashes[3]
        = { "0x" + std::string(64, '1'), "0x" + std::string(64, '2'), "0x" + std::string(64, '3') };
    // The lists are put together in one allocation: GCC 12 misreads the inlined growth of
    // `"literal" + text` as an overflow (-Wstringop-overflow).
    auto doc = Json(tamber::ConcatStrings({ "[", HistoryEntry(TransferInput("a9059cbb"), hashes[0]), ",",
        HistoryEntry(TransferInput("095ea7b3"), hashes[1]), ",",
        HistoryEntry(R"(,"confirmations":"1","input":"0x")", hashes[2]), "]" }));
    WebServiceEtherScan::HistoryMap history;
    client.ReadHistoryList(WT_ethereum, doc, "", false, history);
    // Three entries give two records. The one with selector a9059cbb is left out of the coin list,
    // so the second entry moves up to index 0 and the order of the list is otherwise kept.
    ASSERT_EQ(history.records.size(), 2u);
    EXPECT_EQ(history.records[0].hash, std::string(64, '2'));
    EXPECT_EQ(history.records[0].outputs[0].detail, "APPROVE");
    // Address and amount are those in the call data, 4444… and 42, and not the entry's own "to"
    // 2222… and "value" 1000.
    EXPECT_EQ(history.records[0].outputs[0].address, "4444444444444444444444444444444444444444");
    EXPECT_EQ(history.records[0].outputs[0].amount, uint256_t(42));
    EXPECT_EQ(history.records[1].hash, std::string(64, '3'));
}

TEST(EtherScanHistory, OneTransactionInTwoListsIsOneRecord)
{
    auto client = MakeClient();
    // One map serves both reads below; it is what lets the second list find the record made by the
    // first.
    WebServiceEtherScan::HistoryMap history;
    // This transfer runs from kTo to kFrom, the reverse of the coin entry, and has a "tokenID" but
    // no "value".
    auto nfts = Json(R"([{"hash":")" + kHash + R"(","from":"0x)" + kTo + R"(","to":"0x)" + kFrom
        + R"(","tokenID":"77","gasPrice":"1","contractAddress":")" + kToken + R"(","confirmations":"4"}])");
    // The list's kind is told by the wallet type: the coin's number with the collection flag set
    // in it. The cast is needed because the result of the bitwise or is an integer and no enum
    // value.
    client.ReadHistoryList(walletTypeE(uint32_t(WT_ethereum) | CCT_Erc721), nfts, "", false, history);
    // In one allocation, as in the test above.
    auto coins
        = Json(tamber::ConcatStrings({ "[", HistoryEntry(R"(,"confirmations":"4","input":"0x")"), "]" }));
    client.ReadHistoryList(WT_ethereum, coins, "", false, history);
    // The same hash in both lists means one record, whose parties are added up: one input and one
    // output from each list, those of the list read first at index 0.
    ASSERT_EQ(history.records.size(), 1u);
    const auto& record = history.records[0];
    ASSERT_EQ(record.inputs.size(), 2u);
    ASSERT_EQ(record.outputs.size(), 2u);
    EXPECT_EQ(record.inputs[0].detail, kToken);
    // For a collection entry the token id 77 takes the place of an amount, and the detail of the
    // input names the token's contract.
    EXPECT_EQ(record.inputs[0].amount, uint256_t(77));
    EXPECT_EQ(record.outputs[0].detail, "SAFETRANSFERFROM");
    EXPECT_EQ(record.inputs[1].amount, uint256_t(1000));
    // The fields other than the parties come from the list read first.
    EXPECT_EQ(record.feeUnitPrice, 1u);
}

// A transfer list's entry carries the nonce of whoever sent the transaction (a marketplace, an
// approved contract), not of the token's sender it names: the record has no nonce until the coin
// list's record of the same transaction, whose sender's nonce it is, joins it.
TEST(EtherScanHistory, TransferListsCarryNoNonceOfTheirSender)
{
    auto client = MakeClient();
    const auto nftType = walletTypeE(uint32_t(WT_ethereum) | CCT_Erc721);
    const auto tokenType = walletTypeE(uint32_t(WT_ethereum) | CCT_Erc20);
    // The nonce 9 in this entry and in the token entry must not reach a record. The coin entry
    // below says 5, so the result tells which list a nonce was taken from.
    const std::string nft = R"([{"hash":")" + kHash + R"(","from":"0x)" + kFrom + R"(","to":"0x)" + kTo
        + R"(","tokenID":"77","gasPrice":"1","nonce":"9","contractAddress":"0x)" + kToken
        + R"(","confirmations":"4"}])";
    const std::string token = "["
        + HistoryEntry(R"(,"nonce":"9","contractAddress":"0x)" + kToken + R"(","confirmations":"4")") + "]";
    const std::string coin = "[" + HistoryEntry(R"(,"nonce":"5","confirmations":"4","input":"0x")") + "]";
    // One list and the arguments it is read with. If withCoinList is set, the coin list is read
    // into the same map afterwards.
    struct Case {
        const char* name;
        walletTypeE type;
        std::string list;
        std::string contract;
        bool contractMode;
        bool withCoinList;
        uint64_t nonce;
    } cases[] = {
        { "collection list alone", nftType, nft, "", false, false, ~0ull },
        { "collection list of one contract", nftType, nft, kToken, true, false, ~0ull },
        { "token list", tokenType, token, kToken, true, false, ~0ull },
        { "collection list, then the coin list's record", nftType, nft, "", false, true, 5 },
        { "the coin list alone", WT_ethereum, coin, "", false, false, 5 },
    };
    for (const Case& c : cases) {
        // The map is new for each case, since every case uses the same hash and would otherwise
        // join the record of the case before.
        WebServiceEtherScan::HistoryMap history;
        client.ReadHistoryList(c.type, Json(c.list), c.contract, c.contractMode, history);
        // Although a record's other fields stay as the first list set them, the nonce is still
        // open after a transfer list, so the coin list read second can fill it with 5.
        if (c.withCoinList)
            client.ReadHistoryList(WT_ethereum, Json(coin), "", false, history);
        ASSERT_EQ(history.records.size(), 1u) << c.name;
        EXPECT_EQ(history.records[0].nonce, c.nonce) << c.name;
    }
}

TEST(EtherScanHistory, CollectionListWithContractKeepsItsOwnTokens)
{
    auto client = MakeClient();
    auto nftType = walletTypeE(uint32_t(WT_ethereum) | CCT_Erc721);
    auto doc = Json(
        R"([{"hash":"0x01","from":"0xaa","to":"0xbb","tokenID":"1","gasPrice":"1","contractAddress":")"
        + kToken
        + R"("},{"hash":"0x02","from":"0xaa","to":"0xbb","tokenID":"2","gasPrice":"1","contractAddress":"other"}])");
    // Two maps, because reading the same document twice into one would join the records by their
    // hashes and hide the difference.
    WebServiceEtherScan::HistoryMap filtered, whole;
    // With contractMode false the contract acts as a filter: the entry of contract "other" is
    // dropped.
    client.ReadHistoryList(nftType, doc, kToken, false, filtered);
    // With contractMode true the list is taken as already belonging to the contract, so both
    // entries stay although one names another contract.
    client.ReadHistoryList(nftType, doc, kToken, true, whole);
    ASSERT_EQ(filtered.records.size(), 1u);
    // The prefix is cut from "0x01" and the two digits left are accepted; the length of a hash is
    // not checked here.
    EXPECT_EQ(filtered.records[0].hash, "01");
    EXPECT_EQ(whole.records.size(), 2u);
}

TEST(EtherScanStatus, NodeBatchAnswers)
{
    std::string mined(64, '1'), failed(64, '2'), pending(64, '3'), unknown(64, '4');
    // Two answers can belong to one hash, told apart by the id's prefix: "1_" brings the receipt
    // with its "status", "2_" the transaction with its "blockHash". Receipt 0x1 with a block is
    // mined and receipt 0x0 is rejected. No receipt but a transaction with a null block is
    // pending, and two null results mean unknown. The last two elements, an id without an
    // underscore and a numeric id, are skipped without spoiling the batch.
    auto doc = Json(R"([{"id":"1_)" + mined
        + R"(","result":{"status":"0x1"}},)"
          R"({"id":"2_)"
        + mined
        + R"(","result":{"blockHash":"0xab"}},)"
          R"({"id":"1_)"
        + failed
        + R"(","result":{"status":"0x0"}},)"
          R"({"id":"1_)"
        + pending
        + R"(","result":null},)"
          R"({"id":"2_)"
        + pending
        + R"(","result":{"blockHash":null}},)"
          R"({"id":"1_)"
        + unknown
        + R"(","result":null},)"
          R"({"id":"2_)"
        + unknown
        + R"(","result":null},)"
          R"({"id":"nounderscore","result":null},{"id":7,"result":null}])");
    // The second hash has a "0x" prefix that the ids lack and must still be matched. The fifth
    // appears in no answer at all and counts as not existing.
    std::vector<std::string> hashes = { mined, "0x" + failed, pending, unknown, std::string(64, '5') };
    uint8_t statuses[6];
    // The first five bytes start at 0 and the sixth keeps 0xEE. The call is told of five, so the
    // sixth must be unchanged afterwards.
    std::memset(statuses, 0xEE, sizeof statuses);
    std::memset(statuses, 0, 5);
    ASSERT_EQ(WebServiceEtherScan::ReadStatusBatch(doc, hashes, statuses, 5), EC_NO_ERROR);
    EXPECT_EQ(statuses[0], TXS_inBlockchain);
    EXPECT_EQ(statuses[1], TXS_rejected);
    EXPECT_EQ(statuses[2], TXS_inMempool);
    EXPECT_EQ(statuses[3], TXS_nonExistant);
    EXPECT_EQ(statuses[4], TXS_nonExistant);
    EXPECT_EQ(statuses[5], 0xEE);
    // More hashes than bytes: nothing past the last byte.
    uint8_t two[3] = { 0, 0, 0xEE };
    ASSERT_EQ(WebServiceEtherScan::ReadStatusBatch(doc, hashes, two, 2), EC_NO_ERROR);
    EXPECT_EQ(two[2], 0xEE);
    // An answer that is no batch gives no statuses at all.
    EXPECT_EQ(WebServiceEtherScan::ReadStatusBatch(Json(R"({"result":"x"})"), hashes, statuses, 5),
        EC_WRONG_CHECKSUM);
}

TEST(EtherScanBroadcast, ReplyReadings)
{
    // What the fetch delivered and what must come of it. bufferKeeps tells whether the caller's
    // bytes stay as they were or are replaced by the node's text.
    struct Case {
        const char* name;
        uint16_t fetchStatus;
        std::string body;
        uint16_t status;
        bool bufferKeeps;
    };
    // The quotes belong to the value, so it can be put into the bodies below as a complete JSON
    // string.
    const std::string hash = "\"0x" + std::string(64, 'c') + "\"";
    // Known error texts become status codes of their own and leave the buffer alone; an unknown
    // one gives EC_WRONG_CHECKSUM and is copied into the buffer. A known text in the middle of a
    // longer one does not count, as "err: nonce too low" shows. A certificate failure is passed on
    // unchanged, even though its body holds a text that would otherwise be recognised.
    const Case cases[] = {
        { "hash", EC_NO_ERROR, R"({"jsonrpc":"2.0","id":1,"result":)" + hash + "}", EC_NO_ERROR, true },
        { "short result", EC_NO_ERROR, R"({"result":"0x12"})", EC_PREVIOUS_COMMAND_NOT_COMPLETED, true },
        { "result no text", EC_NO_ERROR, R"({"result":{}})", EC_PREVIOUS_COMMAND_NOT_COMPLETED, true },
        { "batch reply is no success", EC_NO_ERROR, R"([{"result":)" + hash + "}]", EC_WRONG_CHECKSUM,
            false },
        { "nonce too low", EC_WRONG_CHECKSUM, R"({"error":{"code":-32000,"message":"nonce too low"}})",
            EC_FILE_ALREADY_EXISTS, true },
        { "already known", EC_WRONG_CHECKSUM, R"({"error":{"message":"already known"}})",
            EC_FILE_ALREADY_EXISTS, true },
        { "mempool conflict", EC_WRONG_CHECKSUM, R"({"error":{"message":"txn-mempool-conflict"}})",
            EC_FILE_ALREADY_EXISTS, true },
        { "underpriced", EC_WRONG_CHECKSUM, R"({"error":{"message":"transaction underpriced"}})",
            EC_CANDIDATE_S2_INVALID, true },
        { "replacement underpriced", EC_WRONG_CHECKSUM,
            R"({"error":{"message":"replacement transaction underpriced"}})", EC_CANDIDATE_S2_INVALID, true },
        { "intrinsic gas", EC_WRONG_CHECKSUM, R"({"error":{"message":"intrinsic gas too low"}})",
            EC_CANDIDATE_S2_INVALID, true },
        { "intrinsic gas, other node", EC_WRONG_CHECKSUM,
            R"({"error":{"message":"INTERNAL_ERROR: IntrinsicGas"}})", EC_CANDIDATE_S2_INVALID, true },
        { "text with a prefix", EC_WRONG_CHECKSUM, R"({"error":{"message":"err: nonce too low"}})",
            EC_WRONG_CHECKSUM, false },
        { "invalid key", EC_COMMAND_NOT_ALLOWED,
            R"({"status":"0","message":"NOTOK","result":"Invalid API Key"})", EC_WRONG_CHECKSUM, false },
        { "certificate", EC_SECURED_TRANSMISSION_NOT_SUPPORTED, R"({"error":{"message":"nonce too low"}})",
            EC_SECURED_TRANSMISSION_NOT_SUPPORTED, true },
    };
    for (const auto& c : cases) {
        rapidjson::Document doc;
        // In the certificate case the document stays unparsed and thus null, while the raw bytes
        // are still handed over.
        if (c.fetchStatus != EC_SECURED_TRANSMISSION_NOT_SUPPORTED)
            doc.Parse(c.body.c_str());
        // The bytes have no NUL at their end; the reader has to go by the size of the vector.
        std::vector<char> raw(c.body.begin(), c.body.end());
        // Room for 24 bytes: a longer text is cut to 20 bytes, then follow three for the ellipsis
        // and one for the NUL.
        uint8_t buffer[24];
        std::memset(buffer, 'T', sizeof buffer);
        EXPECT_EQ(
            WebServiceEtherScan::ReadBroadcastReply(c.fetchStatus, doc, raw, buffer, sizeof buffer), c.status)
            << c.name;
        if (c.bufferKeeps) {
            // All 24 bytes are compared, not just the text up to a NUL, so a single changed byte
            // is noticed.
            EXPECT_EQ(
                std::string(reinterpret_cast<char*>(buffer), sizeof buffer), std::string(sizeof buffer, 'T'))
                << c.name;
        } else {
            // The node's text, cut to the room with the three bytes of "…" and ended with a NUL.
            EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer)), c.body.substr(0, sizeof buffer - 4) + "…")
                << c.name;
        }
    }
}

TEST(EtherScanBalances, ListReading)
{
    std::unordered_map<std::string, balanceReply> balances;
    // Covers a hexadecimal balance, a decimal one, one that is no number, an account that is only
    // the prefix, and an element without an account. Unreadable elements are skipped and the
    // others still stored.
    auto doc = Json(R"([{"account":"0xab","balance":"0xde0b6b3a7640000"},{"account":"cd","balance":"12"},)"
                    R"({"account":"ef","balance":"Error"},{"account":"0x","balance":"1"},{"balance":"3"}])");
    ASSERT_TRUE(WebServiceEtherScan::StoreBalanceList(doc, balances));
    ASSERT_EQ(balances.size(), 3u);
    // 0xde0b6b3a7640000 is 10 to the power of 18 and fits the lowest 64-bit word, which is why the
    // word after it is 0.
    EXPECT_EQ(balances["ab"].big.balance[0], 1000000000000000000ull);
    EXPECT_EQ(balances["ab"].big.available[0], 1000000000000000000ull);
    EXPECT_EQ(balances["ab"].big.balance[1], 0u);
    EXPECT_EQ(balances["cd"].big.balance[0], 12u);
    // Looked up with count, because the [] operator would insert the missing key and so create
    // what is being ruled out.
    EXPECT_EQ(balances.count("ef"), 0u);
    // The key is the account without its prefix, so "0x" ends up under the empty string.
    EXPECT_EQ(balances[""].big.balance[0], 1u);
    // False is the answer when no element of the list could be read, here because "x" is no
    // number.
    EXPECT_FALSE(
        WebServiceEtherScan::StoreBalanceList(Json(R"([{"account":"ab","balance":"x"}])"), balances));
}

} // namespace
