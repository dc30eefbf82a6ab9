#include "web/WebServiceBscTrace.h"

#include <tamberlib/StatusWords.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using tamber::WebServiceBscTrace;

rapidjson::Document TraceJson(const std::string& text)
{
    rapidjson::Document doc;
    doc.Parse(text.c_str());
    EXPECT_FALSE(doc.HasParseError()) << text;
    return doc;
}

std::string Transfer(const std::string& hash, const std::string& extra)
{
    return R"({"hash":"0x)" + hash
        + R"(","from":"0xaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa","to":"0xbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",)"
          R"("value":"0x64","gas":21000,"gasPrice":5000000000,"blockTimeStamp":1700000000,"gasUsed":21000,"receiptsStatus":1)"
        + extra + "}";
}

std::string TraceReply(const std::string& transfers)
{
    return R"([{"id":"aa","result":{"transfers":[)" + transfers + "]}}]";
}

TEST(BscHistory, TransferFields)
{
    WebServiceBscTrace client(nullptr, nullptr, nullptr, nullptr, { { WT_bsc, { "", "", "", "56" } } }, {});
    std::vector<transactionDataS> records;
    client.ReadHistoryTransfers(WT_bsc, TraceJson(TraceReply(Transfer("01", ""))), "", records);
    ASSERT_EQ(records.size(), 1u);
    const auto& r = records[0];
    EXPECT_EQ(r.hash, "01");
    EXPECT_EQ(r.inputs[0].address, std::string(40, 'a'));
    EXPECT_EQ(r.outputs[0].address, std::string(40, 'b'));
    EXPECT_EQ(r.inputs[0].amount, uint256_t(100));
    EXPECT_EQ(r.outputs[0].amount, uint256_t(100));
    EXPECT_EQ(r.feeUnits, 21000u);
    EXPECT_EQ(r.feeUnitPrice, 5000000000u);
    EXPECT_EQ(r.confirmations, 20u);
    EXPECT_EQ(r.time, 1700000000u);
    // The service names no nonce: none is made up.
    EXPECT_EQ(r.nonce, ~0ull);
    EXPECT_EQ(r.status, TXS_inBlockchain);
}

TEST(BscHistory, SkipsReplacesAndFilters)
{
    WebServiceBscTrace client(nullptr, nullptr, nullptr, nullptr, {}, {});
    const std::string token = "CcCcCcCcCcCcCcCcCcCcCcCcCcCcCcCcCcCcCcCc";
    std::string transfers = Transfer("01", "") + ","
        + Transfer("01", R"(,"contractAddress":"0x)" + token + "\"") + ","
        + Transfer("02", "").replace(
            Transfer("02", "").find("\"receiptsStatus\":1"), 18, "\"receiptsStatus\":0")
        + "," + Transfer("03", "").replace(Transfer("03", "").find("\"gas\":21000"), 11, "\"gas\":\"21000\"")
        + "," + Transfer("04", R"(,"contractAddress":"0x0000000000000000000000000000000000000000")")
        + R"(,"junk")";
    std::vector<transactionDataS> records;
    client.ReadHistoryTransfers(WT_bsc, TraceJson(TraceReply(transfers)), "", records);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].hash, "01");
    // The later transfer of one hash wins.
    EXPECT_EQ(records[0].inputs[0].detail, token);
    EXPECT_EQ(records[0].chainId, 0x7FFFFFFFFFFFFFFFull);
    EXPECT_EQ(records[1].hash, "02");
    EXPECT_EQ(records[1].status, TXS_rejected);
    EXPECT_EQ(records[2].hash, "04");
    EXPECT_EQ(records[2].inputs[0].detail, "");

    // A token history keeps the transfers of its contract, whatever the letter case.
    std::vector<transactionDataS> tokenRecords;
    std::string lower = token;
    for (auto& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    client.ReadHistoryTransfers(
        walletTypeE(WT_bscErc20Custom), TraceJson(TraceReply(transfers)), lower, tokenRecords);
    ASSERT_EQ(tokenRecords.size(), 1u);
    EXPECT_EQ(tokenRecords[0].outputs[0].detail, "");

    std::vector<transactionDataS> nftRecords;
    client.ReadHistoryTransfers(
        walletTypeE(WT_bscErc721Custom), TraceJson(TraceReply(Transfer("09", ""))), "", nftRecords);
    ASSERT_EQ(nftRecords.size(), 1u);
    EXPECT_EQ(nftRecords[0].outputs[0].detail, "SAFETRANSFERFROM");
}

TEST(BscHistory, ElementsOfOtherShapesAreSkipped)
{
    WebServiceBscTrace client(nullptr, nullptr, nullptr, nullptr, {}, {});
    std::vector<transactionDataS> records;
    client.ReadHistoryTransfers(WT_bsc,
        TraceJson(
            R"([1,{"id":5,"result":{"transfers":[]}},{"id":"a","result":[]},{"id":"a","result":{"transfers":{}}}])"),
        "", records);
    EXPECT_TRUE(records.empty());
}

} // namespace
