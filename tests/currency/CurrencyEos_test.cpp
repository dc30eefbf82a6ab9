#include "currency/CurrencyEos.h"

#include <tamberlib/StatusWords.h>

#include <gtest/gtest.h>

TEST(EosRules, Answers)
{
    tamber::CurrencyEos eos;
    EXPECT_EQ(eos.Ticker(), "EOS");
    for (const char* text : { "", "eosio.token", "EOS6MRyAjQq8ud7hVNYcfnVPJqcVpscN5So8BhtHuGYqET5GDW5CV" }) {
        EXPECT_EQ(eos.AddressType(text), 13) << text;
        EXPECT_EQ(eos.ValidatedAddress(text), text);
    }
    const std::vector<uint8_t> kinds = { 13, 14 };
    EXPECT_EQ(eos.WalletAddressTypes(), kinds);
    EXPECT_EQ(eos.DestinationAddressTypes(), kinds);
    const std::vector<tamber::extraFieldS> fields = eos.ExtraFields();
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].name, "account");
    EXPECT_EQ(fields[0].kind, 0u);
    const uint8_t bytes[2] = { 0, 1 };
    EXPECT_EQ(eos.ParseTransaction(bytes, 2, nullptr, true, nullptr, uint256_t(1), ""),
        uint32_t(EC_INS_NOT_SUPPORTED));
    char id[65];
    uint32_t capacity = 65;
    EXPECT_EQ(eos.TransactionIdFromData(bytes, 2, id, &capacity), EC_INS_NOT_SUPPORTED);
    std::vector<uint8_t> out;
    EXPECT_EQ(eos.BuildAccountTransaction("x", out, nullptr, {}), EC_INS_NOT_SUPPORTED);
    EXPECT_EQ(eos.TransactionSize(nullptr), 0u);
    EXPECT_FALSE(eos.DecodeTransaction(bytes, 2, false, nullptr));
    EXPECT_FALSE(eos.IsSequenced());
    EXPECT_FALSE(eos.IsEdwardsFamily());
}
