#include "currency/CurrencyTesting.h"
#include "currency/ExchangeSigning.h"
#include "currency/ExchangeVerification.h"
#include "fixtures/ExchangePartners.h"

#include <gtest/gtest.h>
#include <secp256k1.h>

#include <cstring>

namespace {

using ctest::Bytes;

// The private halves of the test partner keys that the test build trusts.
const char* const* const kPartnerKey = ktest::kPartnerPrivateKey;

const char* kDeposit = "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4";

Bytes Offer(const Bytes& depositAmount, const Bytes& receivedAmount, const std::string& memo = "")
{
    return ctest::Message({ { 1, ctest::Text(kDeposit) }, { 2, ctest::Text(memo) }, { 3, ctest::Text("ETH") },
        { 9, depositAmount }, { 10, receivedAmount }, { 11, ctest::Text("order-17") } });
}

TEST(VerifyExchangeInfo, AcceptsSignedOffersOfEachPartner)
{
    const Bytes secpOffer = Offer({ 0x01, 0x00 }, { 0x0D, 0xE0, 0xB6, 0xB3, 0xA7, 0x64, 0x00, 0x00 });
    const Bytes edOffer = Offer(ctest::Text("0.5"), ctest::Text("1.25"));
    Bytes longSignature = ctest::SignSecp256k1(kPartnerKey[1], secpOffer);
    longSignature.push_back(0x01); // a 65-byte signature is read by its first 64 bytes

    struct Case {
        const char* what;
        exchangeSigInfoS info;
        std::string deposit, received, partner;
    };
    const Case cases[] = {
        { "kind 0", ctest::Payload(0, ctest::SignSecp256k1(kPartnerKey[0], secpOffer), secpOffer), "256",
            "1000000000000000000", "Changelly" },
        { "kind 1, 65 bytes", ctest::Payload(1, longSignature, secpOffer), "256", "1000000000000000000",
            "ChangeNOW" },
        { "kind 0, high s",
            ctest::Payload(0, ctest::SignSecp256k1(kPartnerKey[0], secpOffer, true), secpOffer), "256",
            "1000000000000000000", "Changelly" },
        { "kind 2", ctest::Payload(2, ctest::SignEd25519(kPartnerKey[2], edOffer), edOffer), "50000000",
            "1250000000000000000", "ChangeHero" },
    };
    for (const Case& c : cases) {
        std::vector<std::string> texts = { "stale" };
        ASSERT_TRUE(tamber::VerifyExchangeInfo(&c.info, uint256_t(100000000), &texts)) << c.what;
        ASSERT_EQ(texts.size(), 13u);
        EXPECT_EQ(texts[0], kDeposit);
        EXPECT_EQ(texts[1], "");
        EXPECT_EQ(texts[2], "ETH");
        EXPECT_EQ(texts[3], ""); // field 4 absent
        EXPECT_EQ(texts[8], c.deposit) << c.what;
        EXPECT_EQ(texts[9], c.received) << c.what;
        EXPECT_EQ(texts[10], "order-17");
        EXPECT_EQ(texts[11], c.partner);
        EXPECT_EQ(texts[12], "1000000000000000000");
        EXPECT_TRUE(tamber::VerifyExchangeInfo(&c.info, uint256_t(100000000), nullptr));
    }
}

TEST(VerifyExchangeInfo, RefusesWhatDoesNotVerify)
{
    const Bytes offer = Offer({ 0x01, 0x00 }, { 0x01 });
    const Bytes sig0 = ctest::SignSecp256k1(kPartnerKey[0], offer);
    Bytes tampered = offer;
    tampered[5] ^= 1;
    Bytes overflowR = sig0;
    std::fill(overflowR.begin(), overflowR.begin() + 32, 0xFF);
    exchangeSigInfoS cutShort = ctest::Payload(0, sig0, offer);
    // A message length that runs past the 512 bytes.
    cutShort.sigData[66] = 0xFD;
    cutShort.sigData[67] = 0xF0;
    cutShort.sigData[68] = 0x01;
    exchangeSigInfoS noPartner;
    noPartner.sigType = 4;
    noPartner.sigData[0] = 2;

    const struct {
        const char* what;
        exchangeSigInfoS info;
    } cases[] = {
        { "tampered message", ctest::Payload(0, sig0, tampered) },
        { "other partner's key", ctest::Payload(1, sig0, offer) },
        { "secp256k1 signature as Ed25519", ctest::Payload(2, sig0, offer) },
        { "kind 3", ctest::Payload(3, sig0, offer) },
        { "kind 9", ctest::Payload(9, sig0, offer) },
        { "three entries", ctest::Payload(0, sig0, offer, 3) },
        { "short signature", ctest::Payload(0, Bytes(sig0.begin(), sig0.begin() + 63), offer) },
        { "r above the order", ctest::Payload(0, overflowR, offer) },
        { "message cut by the end", cutShort },
        { "no exchange, but a payload", noPartner },
        { "Ed25519 over another message",
            ctest::Payload(2, ctest::SignEd25519(kPartnerKey[2], tampered), offer) },
    };
    for (const auto& c : cases) {
        std::vector<std::string> texts = { "stale" };
        EXPECT_FALSE(tamber::VerifyExchangeInfo(&c.info, uint256_t(100000000), &texts)) << c.what;
        EXPECT_TRUE(texts.empty()) << c.what;
    }
}

TEST(VerifyExchangeInfo, NoExchangePassesWithoutTexts)
{
    std::vector<std::string> texts = { "stale" };
    EXPECT_TRUE(tamber::VerifyExchangeInfo(nullptr, uint256_t(1), &texts));
    EXPECT_TRUE(texts.empty());
    exchangeSigInfoS none;
    EXPECT_TRUE(tamber::VerifyExchangeInfo(&none, uint256_t(1), &texts));
    EXPECT_TRUE(texts.empty());
}

// A one-input transaction paying the deposit output and a change output.
Bytes Deposit(uint64_t amount)
{
    ctest::TxIn in;
    in.txid = ctest::RandomHash(32);
    std::vector<ctest::TxOut> outs = { { 777, ctest::PayToKeyHash(ctest::RandomHash()) },
        { amount, ctest::PayToWitness(0, ctest::HexBytes("751e76e8199196d454941c45d1b3a323f1433bd6")) } };
    return ctest::Serialise({ in }, outs);
}

TEST(ExchangeCheck, BitcoinDepositMustPayTheSignedAmount)
{
    // 0.5 coin in whole coins, kind 2.
    const Bytes offer = Offer(ctest::Text("0.5"), ctest::Text("1"));
    const exchangeSigInfoS info = ctest::Payload(2, ctest::SignEd25519(kPartnerKey[2], offer), offer);
    const Bytes memoOffer = Offer(ctest::Text("0.5"), ctest::Text("1"), "memo");
    const exchangeSigInfoS withMemo
        = ctest::Payload(2, ctest::SignEd25519(kPartnerKey[2], memoOffer), memoOffer);
    tamber::CurrencyBitCoin btc;
    auto parse = [&](const Bytes& tx, const exchangeSigInfoS* ex) {
        return btc.ParseTransaction(tx.data(), tx.size(), nullptr, true, ex, uint256_t(1), nullptr);
    };
    const Bytes exact = Deposit(50000000), less = Deposit(49999999);
    EXPECT_EQ(parse(exact, &info), exact.size());
    EXPECT_EQ(parse(less, &info), 0u);
    EXPECT_EQ(parse(less, nullptr), less.size());
    EXPECT_EQ(parse(exact, &withMemo), 0u); // Bitcoin outputs carry no memo
    ctest::TxIn in;
    in.txid = ctest::RandomHash(32);
    const Bytes elsewhere
        = ctest::Serialise({ in }, { { 50000000, ctest::PayToKeyHash(ctest::RandomHash()) } });
    EXPECT_EQ(parse(elsewhere, &info), 0u);
}

TEST(ExchangeCheck, SingleOutputComparison)
{
    tamber::CurrencyBitCoin btc;
    std::vector<std::string> texts(13);
    texts[0] = kDeposit;
    texts[8] = "0x2710"; // 10000
    transactionIoS out;
    out.address = kDeposit;
    out.amount = uint256_t(10000);
    EXPECT_TRUE(btc.CheckExchangeOutput({ out }, texts));
    EXPECT_TRUE(btc.CheckExchangeOutput({ out }, {}));
    EXPECT_FALSE(btc.CheckExchangeOutput({ out, out }, texts));
    EXPECT_FALSE(btc.CheckExchangeOutput({}, texts));
    transactionIoS memo = out;
    memo.note = "1";
    EXPECT_FALSE(btc.CheckExchangeOutput({ memo }, texts));
    texts[1] = "1";
    EXPECT_TRUE(btc.CheckExchangeOutput({ memo }, texts));
    std::vector<std::string> fourteen = texts;
    fourteen.push_back("");
    EXPECT_FALSE(btc.CheckExchangeOutput({ memo }, fourteen));
    EXPECT_FALSE(
        btc.CheckExchangeOutput({ memo }, std::vector<std::string>(texts.begin(), texts.begin() + 5)));
    EXPECT_FALSE(btc.CheckExchangeOutputs({ out, out }, std::vector<std::string>(13)));
}

TEST(ExchangeCheck, DepositAmongChangeOutputs)
{
    tamber::CurrencyBitCoin btc;
    std::vector<std::string> texts(13);
    texts[0] = kDeposit;
    texts[8] = "10000";
    transactionIoS deposit;
    deposit.address = kDeposit;
    deposit.amount = uint256_t(10000);
    transactionIoS change;
    change.address = "1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2";
    change.amount = uint256_t(777);
    transactionIoS short_ = deposit;
    short_.amount = uint256_t(9999);

    EXPECT_TRUE(btc.CheckExchangeOutputs({ change, deposit }, texts));
    EXPECT_TRUE(btc.CheckExchangeOutputs({ deposit, change }, texts));
    EXPECT_TRUE(btc.CheckExchangeOutputs({ change }, {})); // no exchange
    EXPECT_FALSE(btc.CheckExchangeOutputs({ change }, texts)); // nothing pays the deposit
    EXPECT_FALSE(btc.CheckExchangeOutputs({ change, short_ }, texts)); // one unit short
    // The first output paying the deposit address is the one compared.
    EXPECT_FALSE(btc.CheckExchangeOutputs({ short_, deposit }, texts));
}

} // namespace
