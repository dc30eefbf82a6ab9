// Reading the backend's history records, family by family.
#include "web/HalvernRecords.h"
#include "web/WebServiceHalvern.h"

#include <tamberlib/AddressTypes.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using tamber::WebServiceHalvern;

class RecordTest : public ::testing::Test {
protected:
    WebServiceHalvern service{ nullptr, nullptr, nullptr, nullptr, {}, {} };
    rapidjson::Document doc;

    // The record of the JSON text; a failed reading leaves a record whose hash is "untouched".
    transactionDataS Read(walletTypeE type, const std::string& json, bool expected = true)
    {
        doc.Parse(json.c_str());
        EXPECT_FALSE(doc.HasParseError()) << json;
        transactionDataS record;
        record.hash = "untouched";
        EXPECT_EQ(service.ParseTransactionRecord(type, doc, &record), expected) << json;
        return record;
    }
};

std::string Utxo(const std::string& inputs, const std::string& outputs, const std::string& extra = "")
{
    return R"({"id":"h","time":"1600000000","size":250,"confirmations":6,"inputs":[)" + inputs + R"(],"outputs":[)"
        + outputs + "]" + extra + "}";
}

TEST_F(RecordTest, BitcoinFeeIsInputsLessOutputs)
{
    auto r = Read(WT_bitCoin,
        Utxo(R"({"address":"i1","amount":"70000","spent":"s1","vOut":2,"type":16},{"address":"i2","amount":"50000","type":21})",
            R"({"address":"o1","amount":"100000","type":18},{"address":"o2","amount":"19000","type":300})"));
    EXPECT_EQ(r.hash, "h");
    EXPECT_EQ(r.feeUnits, 1000u);
    EXPECT_EQ(r.feeUnitPrice, 1u);
    EXPECT_EQ(r.time, 1600000000u);
    EXPECT_EQ(r.size, 250u);
    EXPECT_EQ(r.confirmations, 6u);
    EXPECT_EQ(r.nonce, UINT64_MAX);
    EXPECT_EQ(r.chainId, 0x7FFFFFFFu);
    EXPECT_EQ(r.status, TXS_inBlockchain);
    ASSERT_EQ(r.inputs.size(), 2u);
    ASSERT_EQ(r.outputs.size(), 2u);
    EXPECT_EQ(r.inputs[0].amount, uint256_t(70000u));
    EXPECT_EQ(r.inputs[0].detail, "s1");
    EXPECT_EQ(r.inputs[0].index, 2);
    EXPECT_EQ(r.inputs[0].addressType, AT_PKH);
    EXPECT_EQ(r.inputs[1].addressType, AT_P2WPKH);
    EXPECT_EQ(r.outputs[0].addressType, AT_PSH);
    EXPECT_EQ(r.outputs[1].addressType, 0); // 300 & 0xFF = 44: no type
    EXPECT_EQ(r.outputs[1].amount, uint256_t(19000u));
}

TEST_F(RecordTest, UtxoEntryRules)
{
    auto r = Read(WT_dogeCoin, Utxo(R"({"address":null,"amount":"5"})", R"({"address":"o","amount":"3"})"));
    EXPECT_EQ(r.inputs.at(0).address, "");
    EXPECT_EQ(r.feeUnits, 2u);
    struct Case {
        const char* name;
        std::string json;
    };
    for (const Case& c : { Case{ "input without address", Utxo(R"({"amount":"5"})", "") },
             Case{ "input amount a number", Utxo(R"({"address":"a","amount":5})", "") },
             Case{ "output address null outside Cardano", Utxo("", R"({"address":null,"amount":null})") },
             Case{ "output without amount", Utxo("", R"({"address":"o"})") },
             Case{ "size as text", R"({"id":"h","time":"1","size":"250","confirmations":6,"inputs":[],"outputs":[]})" },
             Case{ "not an object", "[1]" } }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Read(WT_bitCoin, c.json, false).hash, "untouched");
    }
}

TEST_F(RecordTest, GroestlAddressTypesComeFromItsOwnRules)
{
    auto r = Read(WT_groestlCoin,
        Utxo(R"({"address":"Ffqz14cyvZYJavD76t6oHNDJnGiWcZMVxR","amount":"5","type":21})",
            R"({"address":"grs1qw508d6qejxtdg4y5r3zarvary0c5xw7k3k4sj5","amount":"3","type":16})"));
    EXPECT_EQ(r.inputs.at(0).addressType, AT_PKH);
    EXPECT_EQ(r.outputs.at(0).addressType, AT_P2WPKH);
}

TEST_F(RecordTest, CardanoCertificatesAndWithdrawals)
{
    const std::string ins = R"({"address":"a","amount":"5000000"})";
    const std::string outs = R"({"address":"b","amount":"2800000"},{"address":null,"amount":null})";
    auto r = Read(WT_cardano, Utxo(ins, outs, R"(,"registrationCost":2000000,"registeredAddress":"stake1",
        "delegatedTo":"pool1","withdrawAmount":"100","drepDelegation":"drep1")"));
    ASSERT_EQ(r.outputs.size(), 4u);
    EXPECT_EQ(r.outputs[1].address, "registeredAddress");
    EXPECT_EQ(r.outputs[1].amount, uint256_t(2000000u));
    EXPECT_EQ(r.outputs[1].note, "stake1");
    EXPECT_EQ(r.outputs[2].address, "delegatedTo");
    EXPECT_EQ(r.outputs[2].note, "pool1");
    EXPECT_EQ(r.outputs[3].address, "drepDelegation");
    ASSERT_EQ(r.inputs.size(), 2u);
    EXPECT_EQ(r.inputs[1].address, "withdrawAmount");
    EXPECT_EQ(r.feeUnits, 5000000u - 2800000u - 2000000u + 100u);

    auto deregistered = Read(WT_cardano, Utxo(ins, R"({"address":"b","amount":"7000000"})",
        R"(,"registrationCost":2000000,"deregisteredAddress":"stake1")"));
    EXPECT_EQ(deregistered.feeUnits, 0u);
    auto stated = Read(WT_cardano, Utxo(ins, outs, R"(,"registrationCost":2000000,"registeredAddress":"s","txFee":"170000")"));
    EXPECT_EQ(stated.feeUnits, 170000u);
}

std::string Evm(const std::string& extra)
{
    return R"({"txHash":"0xh","from":"0xf","to":"0xt","gas":"21000","gasPrice":"7","nonce":"4","value":"1000",
        "confirmations":"12","time":"99")"
        + extra + "}";
}

TEST_F(RecordTest, EvmRecords)
{
    auto r = Read(WT_ethereum, Evm(R"(,"v":"37")"));
    EXPECT_EQ(r.chainId, 1u);
    EXPECT_EQ(r.feeUnits, 21000u);
    EXPECT_EQ(r.feeUnitPrice, 7u);
    EXPECT_EQ(r.nonce, 4u);
    EXPECT_EQ(r.time, 99u);
    EXPECT_EQ(r.confirmations, 12u);
    EXPECT_EQ(r.inputs.at(0).address, "0xf");
    EXPECT_EQ(r.outputs.at(0).amount, uint256_t(1000u));
    EXPECT_EQ(Read(WT_ethereum, Evm(R"(,"v":"27")")).chainId, uint64_t(-4));
    EXPECT_EQ(Read(WT_ethereum, Evm("")).chainId, 0x7FFFFFFFu);
    EXPECT_EQ(Read(walletTypeE(0xC0000), Evm(R"(,"v":"0x25")")).chainId, uint64_t(-17)); // "0x25" reads as 0

    doc.Parse(Evm("").c_str());
    doc["confirmations"].SetString("0x10");
    transactionDataS hex;
    ASSERT_TRUE(service.ParseTransactionRecord(WT_ethereum, doc, &hex));
    EXPECT_EQ(hex.confirmations, 16u);
    doc["confirmations"].SetString("0x10000000000000000");
    ASSERT_TRUE(service.ParseTransactionRecord(WT_ethereum, doc, &hex));
    EXPECT_EQ(hex.confirmations, UINT64_MAX);

    auto token = Read(WT_ethErc20Custom, Evm(R"(,"contractAddress":"0xc")"));
    EXPECT_EQ(token.outputs.at(0).address, "0xc");
    EXPECT_EQ(token.inputs.at(0).detail, "0xc");
    EXPECT_EQ(Read(WT_ethereum, Evm(R"(,"contractAddress":"")")).outputs.at(0).address, "");
    Read(WT_ethereum, R"({"txHash":"0xh","from":"0xf","to":"0xt","gas":21000,"gasPrice":"7","nonce":"4","value":"1",
        "confirmations":"1","time":"9"})", false);
}

TEST_F(RecordTest, EvmCallDataLabelsTheFirstOutput)
{
    const std::string call = "0xa9059cbb" + std::string(24, '0') + std::string(40, '3') + std::string(63, '0') + "9";
    auto r = Read(WT_ethereum, Evm(R"(,"input":")" + call + "\""));
    EXPECT_EQ(r.outputs.at(0).detail, "TRANSFER");
    EXPECT_EQ(r.outputs.at(0).amount, uint256_t(9u));
    EXPECT_EQ(Read(WT_ethereum, Evm(R"(,"input":"0x")")).outputs.at(0).detail, "");
}

TEST_F(RecordTest, CryptoOrgAndXrp)
{
    auto cro = Read(WT_cryptoOrg, R"({"txHash":"c","from":"f","to":"t","gas":"5","gasPrice":"2","value":"9",
        "memo":"m","time":"3","confirmations":"1"})");
    EXPECT_EQ(cro.outputs.at(0).note, "m");
    EXPECT_EQ(cro.nonce, 0u);
    EXPECT_EQ(cro.feeUnits * cro.feeUnitPrice, 10u);

    const std::string xrp = R"({"id":"x","from":"rF","to":"rT","memo":"42","fee":"12","amount":"1000","time":77,"txStatus":")";
    auto r = Read(WT_ripple, xrp + R"(inMempool"})");
    EXPECT_EQ(r.status, TXS_inMempool);
    EXPECT_EQ(r.feeUnits, 12u);
    EXPECT_EQ(r.feeUnitPrice, 1u);
    EXPECT_EQ(r.time, 77u);
    EXPECT_EQ(r.outputs.at(0).note, "42");
    // Letter case counts.
    EXPECT_EQ(Read(WT_ripple, xrp + R"(InBlockchain"})").status, TXS_unknown);
    Read(WT_ripple, R"({"id":"x","from":"rF","to":"rT","memo":"","fee":"1","amount":"1","time":"77","txStatus":"x"})", false);
}

std::string Eos(const std::string& type, const std::string& data)
{
    return R"({"type":")" + type + R"(","confirmations":5,"txid":"e","reqAddress":"me","timestamp":1234,"data":)" + data + "}";
}

const std::string kAsset = R"({"normalized":"15","type":"EOS"})";

TEST_F(RecordTest, EosActions)
{
    auto transfer = Read(WT_eos, Eos("transfer", R"({"from":"a","to":"b","memo":"hi","amount":)" + kAsset + "}"));
    EXPECT_EQ(transfer.inputs.at(0).detail, "transfer");
    EXPECT_EQ(transfer.outputs.at(0).amount, uint256_t(15u));
    EXPECT_EQ(transfer.outputs.at(0).detail, "EOS");
    EXPECT_EQ(transfer.outputs.at(0).note, "hi");
    EXPECT_EQ(transfer.feeUnitPrice, 0u);
    EXPECT_EQ(transfer.time, 1234u);
    EXPECT_EQ(transfer.confirmations, 5u);

    auto delegate = Read(WT_eos,
        Eos("delegatebw", R"({"from":"a","to":"b","transfer":1,"stakeNetwork":{"normalized":"1","type":"NET"},"stakeCPU":)"
            + kAsset + "}"));
    ASSERT_EQ(delegate.outputs.size(), 2u);
    EXPECT_EQ(delegate.outputs[0].detail, "NET");
    EXPECT_EQ(delegate.outputs[1].amount, uint256_t(15u));
    EXPECT_EQ(delegate.outputs[0].flag, 1);
    EXPECT_EQ(delegate.outputs[1].flag, 1);
    auto undelegate = Read(WT_eos, Eos("undelegatebw", R"({"from":"a","to":"b","stakeNetwork":)" + kAsset
        + R"(,"stakeCPU":)" + kAsset + "}"));
    EXPECT_EQ(undelegate.outputs.at(1).flag, 0);

    auto account = Read(WT_eos, Eos("newaccount", R"({"creator":"a","name":"n","ownerKeys":"OK","activeKeys":"AK"})"));
    EXPECT_EQ(account.outputs.at(0).detail, "OK");
    EXPECT_EQ(account.outputs.at(0).note, "AK");
    EXPECT_EQ(Read(WT_eos, Eos("buyram", R"({"from":"a","to":"b","amount":)" + kAsset + "}")).outputs.at(0).detail, "EOS");
    EXPECT_EQ(Read(WT_eos, Eos("buyrambytes", R"({"from":"a","to":"b","bytes":4096})")).outputs.at(0).amount,
        uint256_t(4096u));
    auto sell = Read(WT_eos, Eos("sellram", R"({"from":"a","bytes":100})"));
    EXPECT_EQ(sell.inputs.at(0).amount, uint256_t(100u));
    EXPECT_TRUE(sell.outputs.empty());

    Read(WT_eos, Eos("vote", R"({"from":"a"})"), false);
    Read(WT_eos, Eos("delegatebw", R"({"from":"a","to":"b","stakeNetwork":)" + kAsset + R"(,"stakeCPU":)" + kAsset + "}"),
        false); // no "transfer"
    Read(WT_eos, Eos("sellram", R"({"from":"a","bytes":"100"})"), false);
}

TEST_F(RecordTest, SolanaTransfersOnly)
{
    const std::string head = R"({"txHash":"s","time":"5","fee":"5000","txStatus":"rejected","instructions":)";
    auto none = Read(WT_solana, head + R"([{"instruction":"CREATE","parameters":["a","b","1"]}]})");
    EXPECT_TRUE(none.inputs.empty());
    EXPECT_EQ(none.status, TXS_rejected);
    auto some = Read(WT_solanaSplCustom, head + R"([{"instruction":"TRANSFER","parameters":["a","b","7"]},
        {"instruction":"TRANSFER","parameters":["a","b"]},{"instruction":"transfer","parameters":["a","b","1"]},
        {"instruction":"TRANSFER","parameters":["a","b",7]}]})");
    ASSERT_EQ(some.inputs.size(), 1u);
    EXPECT_EQ(some.outputs.at(0).address, "b");
    EXPECT_EQ(some.outputs.at(0).amount, uint256_t(7u));
    Read(WT_solana, R"({"txHash":"s","time":"5","fee":"5000","txStatus":"x"})", false);
}

TEST(RecordTables, TextsAndNumbers)
{
    EXPECT_EQ(tamber::txStatusFromText("nonExistant"), TXS_nonExistant);
    EXPECT_EQ(tamber::txStatusFromText("inBlockchain"), TXS_inBlockchain);
    EXPECT_EQ(tamber::txStatusFromText("rejected"), TXS_rejected);
    EXPECT_EQ(tamber::txStatusFromText(""), TXS_unknown);
    EXPECT_EQ(tamber::addressTypeFromBackend(128), AT_CardanoByron);
    EXPECT_EQ(tamber::addressTypeFromBackend(129 + 256), AT_CardanoShelley);
    EXPECT_EQ(tamber::addressTypeFromBackend(130), AT_CardanoToken);
    EXPECT_EQ(tamber::eosActionFromText("Transfer"), 7);
    struct Case {
        const char* text;
        uint64_t value;
    };
    for (const Case& c : { Case{ "  42x", 42 }, Case{ "+7", 7 }, Case{ "-1", UINT64_MAX }, Case{ "", 0 },
             Case{ "abc", 0 }, Case{ "99999999999999999999", UINT64_MAX }, Case{ "0x10", 0 } })
        EXPECT_EQ(tamber::BackendDecimal(c.text), c.value) << c.text;
}

} // namespace
