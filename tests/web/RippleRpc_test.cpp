#include "web/RippleRpc.h"

#include "web/RecordedReplies.h"

#include <tamberlib/StatusWords.h>

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace ripple = tamber::ripple;

std::string Payment(const std::string& extraTx, const std::string& meta)
{
    return R"({"tx":{"Account":"rSender","Amount":"1000000","Destination":"rReceiver","Fee":"12",)"
           R"("TransactionType":"Payment","date":700000000,"hash":"H1")"
        + extraTx + R"(},"meta":)" + meta + "}";
}

struct ParseCase {
    const char* name;
    std::string element;
    bool accepted;
    uint64_t amount; // drops on both entries
    uint8_t status;
    std::string tag;
};

TEST(RippleRpc, ReadsPaymentsWithTheDeliveredAmount)
{
    const std::vector<ParseCase> cases = {
        { "full payment", Payment("", R"({"TransactionResult":"tesSUCCESS","delivered_amount":"1000000"})"),
            true, 1000000, TXS_inBlockchain, "" },
        { "partial payment delivers less",
            Payment(R"(,"Flags":131072)", R"({"TransactionResult":"tesSUCCESS","delivered_amount":"1500"})"),
            true, 1500, TXS_inBlockchain, "" },
        { "metadata field of older servers",
            Payment("", R"({"TransactionResult":"tesSUCCESS","DeliveredAmount":"999"})"), true, 999,
            TXS_inBlockchain, "" },
        { "no delivered amount, cannot be partial", Payment("", R"({"TransactionResult":"tesSUCCESS"})"),
            true, 1000000, TXS_inBlockchain, "" },
        { "unavailable, not partial",
            Payment(R"(,"Flags":2147483648)",
                R"({"TransactionResult":"tesSUCCESS","delivered_amount":"unavailable"})"),
            true, 1000000, TXS_inBlockchain, "" },
        { "unavailable for a partial payment",
            Payment(R"(,"Flags":131072)",
                R"({"TransactionResult":"tesSUCCESS","delivered_amount":"unavailable"})"),
            false, 0, 0, "" },
        { "partial payment without a delivered amount",
            Payment(R"(,"Flags":131072)", R"({"TransactionResult":"tesSUCCESS"})"), false, 0, 0, "" },
        { "delivered a token",
            Payment("",
                R"({"TransactionResult":"tesSUCCESS","delivered_amount":{"currency":"USD","value":"1"}})"),
            false, 0, 0, "" },
        { "failed payment shows what it asked for",
            Payment("", R"({"TransactionResult":"tecUNFUNDED_PAYMENT"})"), true, 1000000, TXS_rejected, "" },
        { "destination tag", Payment(R"(,"DestinationTag":7)", R"({"TransactionResult":"tesSUCCESS"})"), true,
            1000000, TXS_inBlockchain, "7" },
        { "negative tag", Payment(R"(,"DestinationTag":-7)", R"({"TransactionResult":"tesSUCCESS"})"), true,
            1000000, TXS_inBlockchain, "" },
        { "fractional tag", Payment(R"(,"DestinationTag":7.5)", R"({"TransactionResult":"tesSUCCESS"})"),
            true, 1000000, TXS_inBlockchain, "" },
        { "no result in the metadata", Payment("", R"({"delivered_amount":"5"})"), false, 0, 0, "" },
        { "metadata not an object", Payment("", R"("tesSUCCESS")"), false, 0, 0, "" },
        { "not a payment",
            R"({"tx":{"Account":"a","Amount":"1","Destination":"b","Fee":"1","TransactionType":"EscrowCreate","date":1,"hash":"h"},"meta":{"TransactionResult":"tesSUCCESS"}})",
            false, 0, 0, "" },
        { "token amount",
            R"({"tx":{"Account":"a","Amount":{"currency":"USD","value":"1"},"Destination":"b","Fee":"1","TransactionType":"Payment","date":1,"hash":"h"},"meta":{"TransactionResult":"tesSUCCESS"}})",
            false, 0, 0, "" },
        { "fee not a number",
            R"({"tx":{"Account":"a","Amount":"1","Destination":"b","Fee":"1x","TransactionType":"Payment","date":1,"hash":"h"},"meta":{"TransactionResult":"tesSUCCESS"}})",
            false, 0, 0, "" },
        { "date as text",
            R"({"tx":{"Account":"a","Amount":"1","Destination":"b","Fee":"1","TransactionType":"Payment","date":"1","hash":"h"},"meta":{"TransactionResult":"tesSUCCESS"}})",
            false, 0, 0, "" },
        { "no hash",
            R"({"tx":{"Account":"a","Amount":"1","Destination":"b","Fee":"1","TransactionType":"Payment","date":1},"meta":{"TransactionResult":"tesSUCCESS"}})",
            false, 0, 0, "" },
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        rapidjson::Document element;
        element.Parse(c.element.c_str());
        ASSERT_FALSE(element.HasParseError());
        transactionDataS record = ripple::NewRecord();
        ASSERT_EQ(ripple::ParseTransaction(element["tx"], element["meta"], record), c.accepted);
        if (!c.accepted) {
            EXPECT_TRUE(record.inputs.empty());
            EXPECT_TRUE(record.outputs.empty());
            continue;
        }
        ASSERT_EQ(record.inputs.size(), 1u);
        ASSERT_EQ(record.outputs.size(), 1u);
        EXPECT_EQ(record.inputs[0].amount, uint256_t(c.amount));
        EXPECT_EQ(record.outputs[0].amount, uint256_t(c.amount));
        EXPECT_EQ(record.outputs[0].note, c.tag);
        EXPECT_EQ(record.status, c.status);
    }
}

TEST(RippleRpc, RecordFields)
{
    rapidjson::Document element;
    element.Parse(R"({"tx":{"Account":"rSender","Amount":"1000000","Destination":"rReceiver","Fee":"12",
        "TransactionType":"Payment","date":0,"hash":"H1"},"meta":{"TransactionResult":"tesSUCCESS"}})");
    transactionDataS record = ripple::NewRecord();
    ASSERT_TRUE(ripple::ParseTransaction(element["tx"], element["meta"], record));
    EXPECT_EQ(record.hash, "H1");
    EXPECT_EQ(record.time, 946684800u);
    EXPECT_EQ(record.feeUnits, 12u);
    EXPECT_EQ(record.feeUnitPrice, 1u);
    EXPECT_EQ(record.confirmations, 20u);
    EXPECT_EQ(record.size, 0u);
    EXPECT_EQ(record.nonce, std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(record.inputs[0].address, "rSender");
    EXPECT_EQ(record.outputs[0].address, "rReceiver");
    EXPECT_EQ(record.inputs[0].note, "");
    EXPECT_EQ(record.outputs[0].addressType, 0);
}

TEST(RippleRpc, RequestBodies)
{
    EXPECT_EQ(ripple::AccountInfoBody("rA", false),
        R"({"method":"account_info","params":[{"account":"rA","ledger_index":"current","queue":false}]})");
    EXPECT_EQ(ripple::AccountInfoBody("rA", true),
        R"({"method":"account_info","params":[{"account":"rA","strict": true,"ledger_index":"current","queue":false}]})");
    EXPECT_EQ(ripple::AccountTxBody("rA"),
        R"({"method":"account_tx","params":[{"account":"rA","binary":false,"forward":false,"limit":1000,"ledger_index_min":-1,"ledger_index_max":-1}]})");
    EXPECT_EQ(ripple::TxBody("AB12"), R"({"method":"tx","params":[{"transaction":"AB12","binary":false}]})");
    const uint8_t blob[] = { 0x12, 0x00, 0xab };
    EXPECT_EQ(
        ripple::SubmitBody(blob, sizeof blob), R"({"method":"submit","params":[{"tx_blob":"1200AB"}]})");
    EXPECT_EQ(ripple::LedgerCurrentBody(), R"({"method":"ledger_current","params":[{}]})");
    // An inserted text cannot leave its string.
    EXPECT_EQ(ripple::TxBody("a\"}],\"x\":\\\n"),
        R"({"method":"tx","params":[{"transaction":"a\"}],\"x\":\\\n","binary":false}]})");
}

TEST(RippleRpc, BalanceReplies)
{
    struct Case {
        int32_t verifyError, status;
        std::string body;
        std::optional<uint64_t> balance;
    };
    const std::string good = ktest::ReadReplyFile("ripple", "account_info.json");
    const std::vector<Case> cases = {
        { 0, 200, good, 123456789 },
        { 0, 200, "\xEF\xBB\xBF" + good, 123456789 },
        { 0, 299, good, 123456789 },
        { 0, 300, good, std::nullopt },
        { 10, 200, good, std::nullopt },
        { 0, 200, ktest::ReadReplyFile("ripple", "account_info_notfound.json"), std::nullopt },
        { 0, 200, R"({"result":{"account_data":{"Balance":"99999999999999999999"}}})", ~uint64_t(0) },
        { 0, 200, R"({"result":{"account_data":{"Balance":"12abc"}}})", 12 },
        { 0, 200, R"({"result":{"account_data":{"Balance":"-5"}}})", 0 },
        { 0, 200, R"({"result":{"account_data":{"Balance":5}}})", std::nullopt },
        { 0, 200, "", std::nullopt },
        { 0, 200, "{\"result\":", std::nullopt },
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(
            ripple::ReadBalanceReply(cases[i].verifyError, cases[i].status, cases[i].body), cases[i].balance);
    }
}

TEST(RippleRpc, ReplyChecks)
{
    uint64_t sequence = 0;
    EXPECT_EQ(ripple::ReadSequenceReply(0, ktest::ReadReplyFile("ripple", "account_info.json"), sequence),
        EC_NO_ERROR);
    EXPECT_EQ(sequence, 42u);
    EXPECT_EQ(ripple::ReadSequenceReply(0, R"({"result":{"account_data":{"Sequence":"42"}}})", sequence),
        EC_RECORD_NOT_FOUND);
    EXPECT_EQ(ripple::ReadSequenceReply(0, R"({"result":[]})", sequence), EC_RECORD_NOT_FOUND);
    EXPECT_EQ(ripple::ReadSequenceReply(0, R"([1])", sequence), EC_RECORD_NOT_FOUND);
    EXPECT_EQ(ripple::ReadSequenceReply(0, "not json", sequence), EC_WRONG_CHECKSUM);
    EXPECT_EQ(ripple::ReadSequenceReply(0, "", sequence), EC_WRONG_CHECKSUM);
    EXPECT_EQ(ripple::ReadSequenceReply(18, "{}", sequence), EC_SECURED_TRANSMISSION_NOT_SUPPORTED);

    bool exists = true;
    EXPECT_EQ(ripple::ReadAccountExistsReply(
                  0, ktest::ReadReplyFile("ripple", "account_info_notfound.json"), exists),
        EC_NO_ERROR);
    EXPECT_FALSE(exists);
    EXPECT_EQ(
        ripple::ReadAccountExistsReply(0, R"({"result":{"error":"actMalformed"}})", exists), EC_NO_ERROR);
    EXPECT_TRUE(exists);

    uint8_t status = 9;
    EXPECT_EQ(ripple::ReadTxStatusReply(0, ktest::ReadReplyFile("ripple", "tx_notfound.json"), status),
        EC_NO_ERROR);
    EXPECT_EQ(status, TXS_nonExistant);
    EXPECT_EQ(
        ripple::ReadTxStatusReply(0, ktest::ReadReplyFile("ripple", "tx_failed.json"), status), EC_NO_ERROR);
    EXPECT_EQ(status, TXS_rejected);
    EXPECT_EQ(ripple::ReadTxStatusReply(0, ktest::ReadReplyFile("ripple", "tx.json"), status), EC_NO_ERROR);
    EXPECT_EQ(status, TXS_inBlockchain);

    EXPECT_EQ(ripple::ReadLedgerCurrentReply(0, ktest::ReadReplyFile("ripple", "ledger_current.json")),
        EC_NO_ERROR);
    EXPECT_EQ(
        ripple::ReadLedgerCurrentReply(0, R"({"result":{"ledger_current_index":-1}})"), EC_RECORD_NOT_FOUND);
}

TEST(RippleRpc, SubmitReplies)
{
    struct Case {
        const char* file;
        uint16_t status;
        std::string text;
    };
    const std::vector<Case> cases = {
        { "submit_success.json", EC_NO_ERROR,
            "D1E5D1C1B1A191817161514131211101F1E1D1C1B1A191817161514131211101" },
        { "submit_queued.json", EC_NO_ERROR,
            "D2E5D1C1B1A191817161514131211101F1E1D1C1B1A191817161514131211102" },
        { "submit_past_seq.json", EC_WRONG_DATA, "This sequence number has already passed." },
        { "submit_error.json", EC_WRONG_DATA, "Malformed transaction." },
        { "ledger_current.json", EC_RECORD_NOT_FOUND, "untouched" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string text = "untouched";
        EXPECT_EQ(ripple::ReadSubmitReply(0, ktest::ReadReplyFile("ripple", c.file), text), c.status);
        EXPECT_EQ(text, c.text);
    }
    std::string text;
    EXPECT_EQ(
        ripple::ReadSubmitReply(0,
            R"({"result":{"status":"success","engine_result":"terLAST","engine_result_message":"m","tx_json":{"hash":"HH"}}})",
            text),
        EC_NO_ERROR);
    EXPECT_EQ(text, "HH");
    EXPECT_EQ(
        ripple::ReadSubmitReply(0,
            R"({"result":{"status":"success","engine_result":"tesSUCCESS","engine_result_message":"m"}})",
            text),
        EC_WRONG_DATA);
    EXPECT_EQ(text, "m");
}

TEST(RippleRpc, AccountHistoryPage)
{
    std::vector<transactionDataS> records;
    ASSERT_EQ(ripple::ReadAccountTxReply(0, ktest::ReadReplyFile("ripple", "account_tx.json"), records),
        EC_NO_ERROR);
    std::vector<std::string> hashes;
    for (const auto& r : records)
        hashes.push_back(r.hash.substr(0, 2));
    // The offer, the token payment and the element without metadata are left out.
    EXPECT_EQ(hashes, (std::vector<std::string>{ "A1", "A2", "A5", "A6" }));

    records.clear();
    EXPECT_EQ(
        ripple::ReadAccountTxReply(0, ktest::ReadReplyFile("ripple", "account_tx_notfound.json"), records),
        EC_RECORD_NOT_FOUND);
    EXPECT_EQ(ripple::ReadAccountTxReply(0, R"({"result":{"account":"r","transactions":{}}})", records),
        EC_RECORD_NOT_FOUND);
    EXPECT_EQ(ripple::ReadAccountTxReply(
                  0, R"({"result":{"account":"r","transactions":[1,[],{"tx":1}]}})", records),
        EC_NO_ERROR);
    EXPECT_TRUE(records.empty());
}

} // namespace
