#include "codec/TextCodecs.h"
#include "currency/CurrencyBnb.h"

#include "support/Oracle.h"
#include "support/Random.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/StatusWords.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace {

std::vector<uint8_t> RandomHashBytes(size_t n)
{
    const auto v = ktest::RandomBytes(n);
    return std::vector<uint8_t>(v.begin(), v.end());
}

std::string UpperText(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

} // namespace

TEST(BnbRules, AddressesRoundTrip)
{
    tamber::CurrencyBnb bnb;
    tamber::CurrencyBnb testnet(true);
    EXPECT_EQ(bnb.Ticker(), "BNB");
    EXPECT_EQ(testnet.Ticker(), "BNB-T");
    EXPECT_EQ(testnet.AddressPrefix(), "tbnb");
    for (int i = 0; i < 50; ++i) {
        const std::vector<uint8_t> hash = RandomHashBytes(20);
        const std::string address = bnb.AddressFromHash(hash);
        EXPECT_EQ(address.rfind("bnb1", 0), 0u);
        EXPECT_EQ(bnb.HashFromAddress(address), hash);
        EXPECT_EQ(bnb.HashFromAddress(UpperText(address)), hash);
        EXPECT_EQ(bnb.ValidatedAddress(address.c_str()), address);
        EXPECT_TRUE(testnet.HashFromAddress(address).empty());
        EXPECT_EQ(testnet.HashFromAddress(testnet.AddressFromHash(hash)), hash);
    }
    std::vector<uint8_t> longer = RandomHashBytes(25);
    EXPECT_EQ(bnb.HashFromAddress(bnb.AddressFromHash(longer)),
        std::vector<uint8_t>(longer.begin(), longer.begin() + 20));
    EXPECT_EQ(bnb.AddressFromHash(RandomHashBytes(19)), "");
    EXPECT_TRUE(bnb.HashFromAddress("").empty());
    EXPECT_TRUE(bnb.HashFromAddress("bn").empty());
    EXPECT_TRUE(bnb.HashFromAddress("bnb1notbech32").empty());
}

TEST(BnbRules, AddressesAgreeWithTheBech32Reference)
{
    tamber::CurrencyBnb bnb;
    std::vector<std::vector<uint8_t>> hashes;
    std::vector<std::string> lines;
    for (int i = 0; i < 50; ++i) {
        hashes.push_back(RandomHashBytes(20));
        lines.push_back(
            "tw " + ktest::ToHex(std::vector<unsigned char>(hashes.back().begin(), hashes.back().end())));
    }
    const std::vector<std::string> words = ktest::RunOracle("bech32_words.js", lines);
    ASSERT_EQ(words.size(), hashes.size());
    lines.clear();
    for (const std::string& w : words)
        lines.push_back("enc 1 " + ktest::ToHex({ 'b', 'n', 'b' }) + " " + w);
    const std::vector<std::string> texts = ktest::RunOracle("bech32_words.js", lines);
    ASSERT_EQ(texts.size(), hashes.size());
    for (size_t i = 0; i < hashes.size(); ++i) {
        const auto text = ktest::FromHex(texts[i]);
        EXPECT_EQ(bnb.AddressFromHash(hashes[i]), std::string(text.begin(), text.end()));
    }
}

TEST(BnbRules, AnswersOfTheThinRules)
{
    tamber::CurrencyBnb bnb;
    const char* texts[] = { "", "anything", "bnb1xyz" };
    for (const char* text : texts)
        EXPECT_EQ(bnb.AddressType(text), AT_B32) << text;
    // Only a 20-byte address under the prefix goes on to requests and transactions.
    EXPECT_EQ(bnb.ValidatedAddress("anything"), "");
    EXPECT_EQ(bnb.ValidatedAddress(nullptr), "");
    EXPECT_EQ(bnb.WalletAddressTypes(), std::vector<uint8_t>{ AT_B32 });
    EXPECT_EQ(bnb.DestinationAddressTypes(), std::vector<uint8_t>{ AT_B32 });
    const uint8_t bytes[4] = { 1, 2, 3, 4 };
    EXPECT_EQ(bnb.ParseTransaction(bytes, 4, nullptr, false, nullptr, uint256_t(1), ""),
        uint32_t(EC_INS_NOT_SUPPORTED));
    char id[65];
    uint32_t capacity = 65;
    EXPECT_EQ(bnb.TransactionIdFromData(bytes, 4, id, &capacity), EC_INS_NOT_SUPPORTED);
    std::vector<uint8_t> out;
    EXPECT_EQ(bnb.BuildAccountTransaction("x", out, nullptr, {}), EC_INS_NOT_SUPPORTED);
    EXPECT_TRUE(bnb.IsSequenced());
    EXPECT_FALSE(bnb.IsBitcoinFamily());
}
