// Litecoin transactions built by our rules and signed with a test key, decoded by a real Litecoin
// node (litecoind in regtest mode, started for the test in a temporary folder).
#include "currency/BitcoinTransactionsOracle.h"
#include "currency/LitecoinRegtestNode.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <string>
#include <unistd.h>

namespace {

// The output script that pays an address, from its type and payload.
ctest::Bytes ScriptOf(tamber::CurrencyBitCoin& coin, const std::string& address)
{
    const uint8_t type = coin.AddressType(address.c_str());
    const ctest::Bytes payload = coin.AddressPayload(address, type);
    switch (type) {
    case 2:
        return ctest::PayToKeyHash(payload);
    case 3:
        return ctest::PayToScriptHash(payload);
    case 4:
    case 5:
        return ctest::PayToWitness(0, payload);
    case 6:
        return ctest::PayToWitness(1, payload);
    default:
        return {};
    }
}

class LitecoinNode : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        started_ = node_.Start();
        ASSERT_TRUE(started_) << "litecoind (Debian package litecoind) did not start or answer";
    }

    static void TearDownTestSuite() { node_.Stop(); }

    static inline ktest::LitecoinRegtestNode node_;
    static bool started_;
};

bool LitecoinNode::started_ = false;

TEST_F(LitecoinNode, DecodesOurTransactions)
{
    ASSERT_TRUE(started_);
    const auto cases = ctest::BuildAndSign({ "ltc" }, 8);
    ASSERT_FALSE(cases.empty());
    tamber::CurrencyLiteCoin ltc;
    for (const auto& c : cases) {
        ASSERT_FALSE(c.signedForm.empty());
        const std::string reply = node_.Cli("decoderawtransaction " + ctest::Hex(c.signedForm));
        rapidjson::Document doc;
        doc.Parse(reply.c_str());
        ASSERT_TRUE(doc.IsObject()) << reply;

        char id[65];
        uint32_t capacity = sizeof id;
        ASSERT_EQ(ltc.TransactionIdFromData(c.signedForm.data(), c.signedForm.size(), id, &capacity), 0x9000);
        EXPECT_EQ(ctest::Upper(doc["txid"].GetString()), id);
        EXPECT_EQ(doc["size"].GetUint64(), c.signedForm.size());

        tamber::parsedTransactionS parsed;
        ASSERT_EQ(ltc.ParseTransaction(c.signedForm.data(), c.signedForm.size(), &parsed, true, nullptr,
                      uint256_t(1), nullptr),
            c.signedForm.size());
        const auto& vout = doc["vout"];
        ASSERT_EQ(vout.Size(), parsed.outputs.size());
        // A regtest node writes addresses with the test-network version bytes: compare the scripts,
        // and the base58 texts through a testnet object.
        tamber::CurrencyLiteCoin regtest(true);
        for (rapidjson::SizeType i = 0; i < vout.Size(); ++i) {
            const auto& spk = vout[i]["scriptPubKey"];
            const transactionIoS& out = parsed.outputs[i];
            EXPECT_EQ(spk["hex"].GetString(), ctest::Hex(ScriptOf(ltc, out.address)));
            if (out.addressType == 2 || out.addressType == 3) {
                const ctest::Bytes hash = ltc.AddressPayload(out.address, out.addressType);
                const std::string address
                    = spk.HasMember("address") ? spk["address"].GetString() : spk["addresses"][0].GetString();
                EXPECT_EQ(address, regtest.EncodeAddress(hash.data(), hash.size(), out.addressType, true));
            }
            // The node writes the value in whole coins with eight decimals.
            const double value = vout[i]["value"].GetDouble();
            EXPECT_EQ(static_cast<uint64_t>(value * 1e8 + 0.5), out.amount.low64());
        }

        // The inputs spend what the unsigned form says.
        transactionDataS decoded;
        ASSERT_TRUE(ltc.DecodeTransaction(c.unsignedForm.data(), c.unsignedForm.size(), false, &decoded));
        const auto& vin = doc["vin"];
        ASSERT_EQ(vin.Size(), decoded.inputs.size());
        for (rapidjson::SizeType i = 0; i < vin.Size(); ++i) {
            EXPECT_EQ(ctest::Upper(vin[i]["txid"].GetString()), decoded.inputs[i].detail);
            EXPECT_EQ(vin[i]["vout"].GetInt(), decoded.inputs[i].index);
            EXPECT_EQ(vin[i]["sequence"].GetUint64(), 0xFFFFFFFDu);
        }
    }
}

} // namespace
