#include "currency/BitcoinTransactionsOracle.h"

#include <gtest/gtest.h>

namespace {

std::string OutputList(const std::vector<transactionIoS>& outputs)
{
    std::string list;
    for (const auto& o : outputs)
        list += (list.empty() ? "" : ",") + o.address + ":" + o.amount.str(10);
    return list;
}

TEST(BitcoinTransactionsOracle, BuiltFormsSignAndReadBack)
{
    const auto cases = ctest::BuildAndSign(ctest::CoinNames(), 6);
    ASSERT_FALSE(cases.empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coin);
        ASSERT_FALSE(c.signedForm.empty());
        auto coin = ctest::MakeCoin(c.coin);
        // The reference read our unsigned form on its own: same outputs and fee as our reader.
        tamber::parsedTransactionS unsignedParse;
        ASSERT_NE(coin->ParseTransaction(c.unsignedForm.data(), c.unsignedForm.size(), &unsignedParse, false,
                      nullptr, uint256_t(1), nullptr),
            0u);
        EXPECT_EQ(OutputList(unsignedParse.outputs), c.outputList);
        EXPECT_EQ(std::to_string(unsignedParse.fee), c.fee);
        EXPECT_EQ(c.sequence, coin->SignalsReplaceByFee() ? "fffffffd" : "ffffffff");

        // The signed bytes: length, id and outputs.
        tamber::parsedTransactionS signedParse;
        EXPECT_EQ(coin->ParseTransaction(c.signedForm.data(), c.signedForm.size(), &signedParse, true,
                      nullptr, uint256_t(1), nullptr),
            c.signedForm.size());
        EXPECT_EQ(signedParse.fee, -1);
        ASSERT_EQ(signedParse.outputs.size(), c.outputs.size());
        for (size_t i = 0; i < c.outputs.size(); ++i) {
            EXPECT_EQ(signedParse.outputs[i].amount, c.outputs[i].amount);
            // The signed form has no type list: CashAddr outputs come back in the legacy form.
            const uint8_t t = coin->AddressType(c.outputs[i].address.c_str());
            const std::string expected = t == 8 || t == 9
                ? coin->AddressForType(c.outputs[i].address, t - 6, nullptr)
                : c.outputs[i].address;
            EXPECT_EQ(signedParse.outputs[i].address, expected);
        }
        char id[65];
        uint32_t capacity = sizeof id;
        ASSERT_EQ(
            coin->TransactionIdFromData(c.signedForm.data(), c.signedForm.size(), id, &capacity), 0x9000);
        EXPECT_EQ(std::string(id), ctest::Upper(c.id));
        // The unsigned form's id is that of the same transaction without signatures, so it differs.
        transactionDataS decoded;
        ASSERT_TRUE(coin->DecodeTransaction(c.unsignedForm.data(), c.unsignedForm.size(), false, &decoded));
        EXPECT_NE(decoded.hash, ctest::Upper(c.id));
        EXPECT_EQ(std::to_string(decoded.feeUnits), c.fee);

        // Decoding the signed bytes names the signing key in each input's form.
        transactionDataS decodedSigned;
        ASSERT_TRUE(coin->DecodeTransaction(c.signedForm.data(), c.signedForm.size(), true, &decodedSigned));
        EXPECT_EQ(decodedSigned.hash, ctest::Upper(c.id));
        ASSERT_EQ(decodedSigned.inputs.size(), c.inputTypes.size());
        for (size_t i = 0; i < c.inputTypes.size(); ++i) {
            EXPECT_EQ(decodedSigned.inputs[i].addressType, c.inputTypes[i]);
            EXPECT_EQ(
                decodedSigned.inputs[i].address, coin->AddressForType(c.source, c.inputTypes[i], nullptr));
            EXPECT_EQ(decodedSigned.inputs[i].detail, decoded.inputs[i].detail);
            EXPECT_EQ(decodedSigned.inputs[i].amount, uint256_t(0));
        }
    }
}

} // namespace
