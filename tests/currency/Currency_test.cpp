#include "currency/CurrencyTesting.h"

#include <tamberlib/balanceReply.h>
#include <tamberlib/nftHoldingS.h>
#include <tamberlib/transactionDataS.h>

#include <gtest/gtest.h>
#include <openssl/sha.h>

#include <cstring>

namespace {

const char* kKey = "0c28fca386c7a227600b2fe50b7cae11ec86d3bf1fbe471be89827e19d72aa1d";

struct KeyCase {
    bool testnet;
    const char* text;
    const char* key; // empty: refused
};

TEST(DecodePrivateKey, ReadsWifTexts)
{
    const KeyCase cases[] = {
        { false, "5HueCGU8rMjxEXxiPuD5BDku4MkFqeZyd4dZ1jvhTVqvbTLvyTJ", kKey }, // uncompressed
        { false, "KwdMAjGmerYanjeui5SHS7JkmpZvVipYvB2LJGU1ZxJwYvP98617", kKey }, // compressed marker
        { false, "5HueCGU8rMjxEXxiPuD5BDku4MkFqeZyd4dZ1jvhTVqvbTLvyTj", "" }, // one character changed
        { false, "91gGn1HgSap6CbU12F6z3pJri26xzp7Ay1VW6NHCoEayNXwRpu2", "" }, // version 0xEF
        { true, "91gGn1HgSap6CbU12F6z3pJri26xzp7Ay1VW6NHCoEayNXwRpu2", kKey },
        { true, "5HueCGU8rMjxEXxiPuD5BDku4MkFqeZyd4dZ1jvhTVqvbTLvyTJ", "" }, { false, "", "" },
        { false, "1111", "" },
        { false, "5HueCGU8rMjxEXxiPuD5BDku4MkFqeZyd4dZ1jvhTVqvbTLvyT0", "" }, // not base58
    };
    for (const auto& c : cases) {
        tamber::CurrencyBitCoin coin("BTC", c.testnet);
        EXPECT_EQ(ctest::Hex(coin.DecodePrivateKey(c.text)), c.key) << c.text;
    }
}

TEST(DecodePrivateKey, GroestlCoinChecksumsWithGroestl)
{
    // The same key and version byte, with the checksum of each coin (written by the reference
    // script with groestl-hash-js).
    const auto answers = ktest::RunOracle("bitcoin_family.js",
        { std::string("wif grs ") + kKey + " 1 80", std::string("wif btc ") + kKey + " 1 80" });
    ASSERT_EQ(answers.size(), 2u);
    tamber::CurrencyGroestlCoin grs;
    tamber::CurrencyBitCoin btc;
    EXPECT_EQ(ctest::Hex(grs.DecodePrivateKey(answers[0])), kKey);
    EXPECT_TRUE(grs.DecodePrivateKey(answers[1]).empty());
    EXPECT_TRUE(btc.DecodePrivateKey(answers[0]).empty());
}

TEST(ChainHash, IsDoubleSha256)
{
    tamber::CurrencyBitCoin coin;
    for (size_t n : { 0, 1, 55, 64, 1000 }) {
        const auto data = ctest::RandomHash(n);
        uint8_t ours[32], once[32], twice[32];
        coin.ChainHash(data.data(), data.size(), ours, sizeof ours);
        SHA256(data.data(), data.size(), once);
        SHA256(once, sizeof once, twice);
        EXPECT_EQ(0, std::memcmp(ours, twice, 32)) << n;
        uint8_t check[64];
        coin.ChecksumHash(data.data(), data.size(), check, sizeof check);
        EXPECT_EQ(0, std::memcmp(check, twice, 32)) << n;
    }
}

TEST(CurrencyBase, DefaultAnswers)
{
    tamber::CurrencyBitCoin coin;
    EXPECT_TRUE(coin.ExtraFields().empty());
    EXPECT_TRUE(coin.ExtraFieldsValid({ { "account", "x" } }));
    std::vector<uint8_t> out;
    EXPECT_EQ(coin.BuildAccountTransaction("1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH", out, nullptr, {}), 0x6D00);
    EXPECT_EQ(coin.PrivateKeyVersion(), 0x80);
    EXPECT_EQ(tamber::CurrencyBitCoin("BTC", true).PrivateKeyVersion(), 0xEF);
    EXPECT_EQ(coin.Ticker(), "BTC");
    EXPECT_TRUE(coin.BuiltIn());
    EXPECT_EQ(coin.ValidatedAddress("0x52908400098527886E0F7030069857D2E4169EE7"), "");
    EXPECT_EQ(coin.ValidatedAddress(nullptr), "");
    EXPECT_EQ(coin.AddressType(nullptr), 24);
}

TEST(TransactionIdFromData, AsksForRoomForTheIdAndItsNul)
{
    // A one-input, one-output transaction without witness data.
    ctest::TxIn in;
    in.txid = ctest::RandomHash(32);
    ctest::TxOut out{ 1000, ctest::PayToKeyHash(ctest::RandomHash()) };
    const auto tx = ctest::Serialise({ in }, { out });
    tamber::CurrencyBitCoin coin;
    char id[80];
    uint32_t capacity = 64;
    EXPECT_EQ(coin.TransactionIdFromData(tx.data(), tx.size(), id, &capacity), 0x6700);
    EXPECT_EQ(capacity, 65u);
    capacity = 65;
    ASSERT_EQ(coin.TransactionIdFromData(tx.data(), tx.size(), id, &capacity), 0x9000);
    EXPECT_EQ(std::strlen(id), 64u);
    uint8_t hash[32];
    coin.ChainHash(tx.data(), tx.size(), hash, sizeof hash);
    std::vector<uint8_t> reversed(hash, hash + 32);
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(id, ctest::Upper(ctest::Hex(reversed)));
    capacity = 100;
    EXPECT_EQ(coin.TransactionIdFromData(tx.data(), tx.size() - 1, id, &capacity), 0x6602);
}

TEST(ChainDataRecords, FeeAndLayouts)
{
    transactionDataS evm;
    evm.feeUnits = 21000;
    evm.feeUnitPrice = 1000000000;
    EXPECT_EQ(evm.Fee(), uint256_t(21000000000000ull));
    transactionDataS utxo;
    utxo.feeUnits = 1234;
    utxo.feeUnitPrice = 1;
    EXPECT_EQ(utxo.Fee(), uint256_t(1234));
    EXPECT_EQ(utxo.status, TXS_inBlockchain);
    EXPECT_EQ(utxo.nonce, 0u);

    // Large gas figures still give the exact product.
    transactionDataS big;
    big.feeUnits = big.feeUnitPrice = UINT64_MAX;
    EXPECT_EQ(big.Fee(), uint256_t(UINT64_MAX) * uint256_t(UINT64_MAX));

    balanceReply b;
    for (uint8_t byte : b.raw)
        EXPECT_EQ(byte, 0);
    b.cosmos.accountId = 7;
    EXPECT_EQ(b.raw[64], 7); // after the two 256-bit amounts
    nftHoldingS nft;
    EXPECT_EQ(reinterpret_cast<uint8_t*>(&nft.contract) - reinterpret_cast<uint8_t*>(&nft), 129);
    EXPECT_EQ(reinterpret_cast<uint8_t*>(&nft.tokenId) - reinterpret_cast<uint8_t*>(&nft), 149);
}

} // namespace
