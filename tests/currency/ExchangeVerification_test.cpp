#include "currency/CurrencyTesting.h"
#include "currency/ExchangeVerification.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <secp256k1.h>

#include <cstring>

namespace {

using ctest::Bytes;

// The private halves of the development partner keys that the build uses by default.
const char* kPartnerKey[3] = {
    "1fcb1e8ad9d7f4f250adab047b5d93da19ea057de30211012934708cb459ff4d",
    "c4037d2d87231fc7cf3f6b97c7eb5e6948299f6ef7e9f7c2cfdec02a96134aef",
    "b5901e7f0bc03020133bd4dd0bba9d618fc2e3028eacfba22205bdc4f1f54579",
};

const char* kDeposit = "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4";

void Varint(Bytes& out, uint64_t v)
{
    while (v >= 0x80) {
        out.push_back(static_cast<uint8_t>(v | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<uint8_t>(v));
}

// A protocol-buffers message of length-delimited fields.
Bytes Message(const std::vector<std::pair<uint32_t, Bytes>>& fields)
{
    Bytes out;
    for (const auto& [number, value] : fields) {
        Varint(out, uint64_t(number) << 3 | 2);
        Varint(out, value.size());
        out.insert(out.end(), value.begin(), value.end());
    }
    return out;
}

Bytes Text(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

Bytes SignSecp256k1(const char* keyHex, const Bytes& message, bool highS = false)
{
    secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
    uint8_t digest[32];
    SHA256(message.data(), message.size(), digest);
    const Bytes key = ctest::HexBytes(keyHex);
    secp256k1_ecdsa_signature sig;
    EXPECT_EQ(secp256k1_ecdsa_sign(ctx, &sig, digest, key.data(), nullptr, nullptr), 1);
    Bytes compact(64);
    secp256k1_ecdsa_signature_serialize_compact(ctx, compact.data(), &sig);
    secp256k1_context_destroy(ctx);
    if (highS) {
        // s' = n - s: the other s value of the same signature.
        static const uint8_t n[32] = { 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
            0xFF, 0xFF, 0xFF, 0xFE, 0xBA, 0xAE, 0xDC, 0xE6, 0xAF, 0x48, 0xA0, 0x3B, 0xBF, 0xD2, 0x5E, 0x8C,
            0xD0, 0x36, 0x41, 0x41 };
        int borrow = 0;
        for (int i = 31; i >= 0; --i) {
            int d = n[i] - compact[32 + i] - borrow;
            borrow = d < 0;
            compact[32 + i] = static_cast<uint8_t>(d + (borrow ? 256 : 0));
        }
    }
    return compact;
}

Bytes SignEd25519(const char* keyHex, const Bytes& message)
{
    const Bytes key = ctest::HexBytes(keyHex);
    EVP_PKEY* pkey = EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, key.data(), key.size());
    EVP_MD_CTX* md = EVP_MD_CTX_new();
    Bytes sig(64);
    size_t len = sig.size();
    EXPECT_EQ(EVP_DigestSignInit(md, nullptr, nullptr, nullptr, pkey), 1);
    EXPECT_EQ(EVP_DigestSign(md, sig.data(), &len, message.data(), message.size()), 1);
    EVP_MD_CTX_free(md);
    EVP_PKEY_free(pkey);
    return sig;
}

// The 512-byte payload: a compact-size list of the signature and the message.
exchangeSigInfoS Payload(uint32_t kind, const Bytes& signature, const Bytes& message, int count = 2)
{
    exchangeSigInfoS info;
    info.sigType = kind;
    info.sigDestMultiplier = uint256_t(1000000000000000000ull);
    Bytes data;
    data.push_back(static_cast<uint8_t>(count));
    data.push_back(static_cast<uint8_t>(signature.size()));
    data.insert(data.end(), signature.begin(), signature.end());
    ctest::Compact(data, message.size());
    data.insert(data.end(), message.begin(), message.end());
    std::memcpy(info.sigData, data.data(), std::min(data.size(), sizeof info.sigData));
    return info;
}

Bytes Offer(const Bytes& depositAmount, const Bytes& receivedAmount, const std::string& memo = "")
{
    return Message({ { 1, Text(kDeposit) }, { 2, Text(memo) }, { 3, Text("ETH") }, { 9, depositAmount },
        { 10, receivedAmount }, { 11, Text("order-17") } });
}

TEST(VerifyExchangeInfo, AcceptsSignedOffersOfEachPartner)
{
    const Bytes secpOffer = Offer({ 0x01, 0x00 }, { 0x0D, 0xE0, 0xB6, 0xB3, 0xA7, 0x64, 0x00, 0x00 });
    const Bytes edOffer = Offer(Text("0.5"), Text("1.25"));
    Bytes longSignature = SignSecp256k1(kPartnerKey[1], secpOffer);
    longSignature.push_back(0x01); // a 65-byte signature is read by its first 64 bytes

    struct Case {
        const char* what;
        exchangeSigInfoS info;
        std::string deposit, received, partner;
    };
    const Case cases[] = {
        { "kind 0", Payload(0, SignSecp256k1(kPartnerKey[0], secpOffer), secpOffer), "256",
            "1000000000000000000", "Changelly" },
        { "kind 1, 65 bytes", Payload(1, longSignature, secpOffer), "256", "1000000000000000000",
            "ChangeNOW" },
        { "kind 0, high s", Payload(0, SignSecp256k1(kPartnerKey[0], secpOffer, true), secpOffer), "256",
            "1000000000000000000", "Changelly" },
        { "kind 2", Payload(2, SignEd25519(kPartnerKey[2], edOffer), edOffer), "50000000",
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
    const Bytes sig0 = SignSecp256k1(kPartnerKey[0], offer);
    Bytes tampered = offer;
    tampered[5] ^= 1;
    Bytes overflowR = sig0;
    std::fill(overflowR.begin(), overflowR.begin() + 32, 0xFF);
    exchangeSigInfoS cutShort = Payload(0, sig0, offer);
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
        { "tampered message", Payload(0, sig0, tampered) },
        { "other partner's key", Payload(1, sig0, offer) },
        { "secp256k1 signature as Ed25519", Payload(2, sig0, offer) },
        { "kind 3", Payload(3, sig0, offer) },
        { "kind 9", Payload(9, sig0, offer) },
        { "three entries", Payload(0, sig0, offer, 3) },
        { "short signature", Payload(0, Bytes(sig0.begin(), sig0.begin() + 63), offer) },
        { "r above the order", Payload(0, overflowR, offer) },
        { "message cut by the end", cutShort },
        { "no exchange, but a payload", noPartner },
        { "Ed25519 over another message", Payload(2, SignEd25519(kPartnerKey[2], tampered), offer) },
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
    const Bytes offer = Offer(Text("0.5"), Text("1"));
    const exchangeSigInfoS info = Payload(2, SignEd25519(kPartnerKey[2], offer), offer);
    const Bytes memoOffer = Offer(Text("0.5"), Text("1"), "memo");
    const exchangeSigInfoS withMemo = Payload(2, SignEd25519(kPartnerKey[2], memoOffer), memoOffer);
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
