#include "currency/AccountRulesTesting.h"
#include "currency/CurrencyStellar.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/StatusWords.h>
#include <tamberlib/stellarSizeParametersS.h>
#include <tamberlib/stellarTransactionParametersS.h>

#include <gtest/gtest.h>
#include <openssl/sha.h>

namespace {

using atest::Bytes;

const char* kStellarSender = "GAAZI4TCR3TY5OJHCTJC2A4QSY6CJWJH5IAJTGKIN2ER7LBNVKOCCWN7";
const Bytes kSenderKey = ctest::HexBytes("019472628ee78eb92714d22d0390963c24d927ea009999486e891fac2daa9c21");
const char* kStellarReceiver
    = "GADQOBYHA4DQOBYHA4DQOBYHA4DQOBYHA4DQOBYHA4DQOBYHA4DQOZPI"; // key of 32 bytes 0x07

struct StellarBuilt {
    uint16_t status;
    Bytes bytes;
};

StellarBuilt BuildStellar(tamber::CurrencyStellar& xlm, const char* memo, uint8_t create = 0,
    const std::string& destination = kStellarReceiver, uint64_t amount = 12345678, uint64_t fee = 100)
{
    auto arm = atest::ZeroArm<stellarTransactionParametersS>();
    atest::SetDestination(arm, destination);
    arm.amount[0] = amount;
    arm.fee = fee;
    arm.nonce = 0x0123456789ABCDEFULL;
    arm.createDestination = create;
    arm.memo = memo;
    StellarBuilt built{ 0, { 0xEE } };
    built.status = xlm.BuildAccountTransaction(
        kStellarSender, built.bytes, reinterpret_cast<generateTransactionParameters*>(&arm), {});
    return built;
}

// The broadcast form of a built transaction with one signature.
Bytes SignedStellar(tamber::CurrencyStellar& xlm, const Bytes& unsignedBytes)
{
    tamber::stellarTransactionS transaction;
    EXPECT_TRUE(xlm.ParseXdr(unsignedBytes.data(), unsignedBytes.size(), transaction, false));
    tamber::stellarSignatureS signature;
    std::memcpy(signature.hint, kSenderKey.data() + 28, 4);
    signature.signature = atest::RandomBytes(64);
    transaction.signatures.push_back(signature);
    return xlm.SerializeXdr(transaction);
}

TEST(CurrencyStellar, NetworkIdsArePassphraseHashes)
{
    const std::pair<bool, std::string> networks[]
        = { { false, "Public Global Stellar Network ; September 2015" },
              { true, "Test SDF Network ; September 2015" } };
    for (const auto& [testnet, passphrase] : networks) {
        uint8_t digest[32];
        SHA256(reinterpret_cast<const uint8_t*>(passphrase.data()), passphrase.size(), digest);
        tamber::CurrencyStellar xlm(testnet);
        EXPECT_EQ(Bytes(xlm.NetworkId(), xlm.NetworkId() + 32), Bytes(digest, digest + 32)) << passphrase;
    }
}

TEST(CurrencyStellar, TypesAddresses)
{
    tamber::CurrencyStellar xlm;
    std::string lastChanged = kStellarSender;
    lastChanged.back() = lastChanged.back() == '7' ? '6' : '7';
    // The seed of the same key (version byte 0x90) and a muxed account are no account addresses.
    const std::string seed = "SAAZI4TCR3TY5OJHCTJC2A4QSY6CJWJH5IAJTGKIN2ER7LBNVKOCCWN7";
    struct Case {
        std::string text;
        uint8_t type;
    } cases[] = {
        { kStellarSender, AT_PKH }, { kStellarReceiver, AT_PKH }, { lastChanged, AT_errType },
        { std::string(kStellarSender).substr(0, 55), AT_errType },
        { std::string(kStellarSender) + "A", AT_errType }, { "", AT_errType }, { seed, AT_errType },
        { "gaazi4tcr3ty5ojhctjc2a4qsy6cjwjh5iajtgkin2er7lbnvkoccwn7", AT_PKH }, // base32 of either case
    };
    for (const Case& c : cases)
        EXPECT_EQ(xlm.AddressType(c.text.c_str()), c.type) << c.text;
    EXPECT_EQ(xlm.AddressType(nullptr), AT_errType);
    EXPECT_EQ(xlm.DecodeStellarAddress(kStellarSender), kSenderKey);
    EXPECT_EQ(xlm.EncodeStellarAddress(kSenderKey), kStellarSender);
    EXPECT_EQ(xlm.ValidatedAddress(lastChanged.c_str()), "");
    EXPECT_EQ(xlm.ValidatedAddress(kStellarSender), kStellarSender);
}

TEST(CurrencyStellar, SizesBySignaturesAndOperations)
{
    tamber::CurrencyStellar xlm;
    uint32_t written = 0;
    struct Case {
        uint32_t signatures, operations;
        uint8_t signedData;
        uint32_t size;
    } cases[] = { { 1, 1, 1, 228 }, { 0, 1, 0, 188 }, { 2, 3, 1, 412 }, { 5, 0, 0, 132 } };
    for (const Case& c : cases) {
        stellarSizeParametersS sized{ c.signatures, c.operations, c.signedData, &written };
        EXPECT_EQ(xlm.TransactionSize(reinterpret_cast<const transactionSizeParameters*>(&sized)), c.size);
        EXPECT_EQ(written, c.size);
    }
}

TEST(CurrencyStellar, ReadsMemosAsIdsOnlyWhenWhollyDecimalOrHex)
{
    tamber::CurrencyStellar xlm;
    struct Case {
        const char* memo;
        uint32_t type;
        uint64_t id;
        size_t size; // before the zero bytes
    } cases[] = {
        { "", 0, 0, 156 }, { nullptr, 0, 0, 156 }, { "12345", 2, 12345, 164 }, { "0x1F", 2, 31, 164 },
        { "0123", 2, 123, 164 }, // never octal
        { "0", 2, 0, 164 }, { "18446744073709551614", 2, 18446744073709551614ULL, 164 },
        { "18446744073709551615", 1, 0, 180 }, // the all-ones value
        { "18446744073709551616", 1, 0, 180 }, // beyond 64 bits
        { "12a", 1, 0, 164 }, { "-5", 1, 0, 164 }, { "+5", 1, 0, 164 }, { " 5", 1, 0, 164 },
        { "0x", 1, 0, 164 }, { "0x1g", 1, 0, 164 }, { "0X1F", 1, 0, 164 },
        { "0x10000000000000000", 1, 0, 180 },
        { "0123456789012345678901234567", 1, 0, 188 }, // 28 digits: beyond 64 bits
    };
    for (const Case& c : cases) {
        const StellarBuilt built = BuildStellar(xlm, c.memo);
        ASSERT_EQ(built.status, EC_NO_ERROR) << (c.memo ? c.memo : "null");
        ASSERT_EQ(built.bytes.size(), 228u);
        tamber::stellarTransactionS transaction;
        ASSERT_TRUE(xlm.ParseXdr(built.bytes.data(), built.bytes.size(), transaction, false));
        EXPECT_EQ(transaction.consumed, c.size) << c.memo;
        EXPECT_EQ(transaction.memoType, c.type) << c.memo;
        if (c.type == 2) {
            EXPECT_EQ(transaction.memoId, c.id) << c.memo;
        }
        if (c.type == 1) {
            EXPECT_EQ(transaction.memoText, c.memo);
        }
        tamber::parsedTransactionS parsed;
        ASSERT_EQ(xlm.ParseTransaction(
                      built.bytes.data(), 228, &parsed, false, nullptr, uint256_t(10000000), "XLM"),
            c.size);
        ASSERT_EQ(parsed.outputs.size(), 1u);
        EXPECT_EQ(parsed.outputs[0].note,
            c.type == 2       ? std::to_string(c.id)
                : c.type == 1 ? std::string(c.memo)
                              : "");
    }
    EXPECT_EQ(BuildStellar(xlm, "01234567890123456789012345678").status, EC_WRONG_DATA); // 29 bytes
}

TEST(CurrencyStellar, BuildsPaymentsAndAccountCreations)
{
    tamber::CurrencyStellar xlm;
    const StellarBuilt pay = BuildStellar(xlm, "");
    const StellarBuilt create = BuildStellar(xlm, "", 1);
    ASSERT_EQ(pay.status, EC_NO_ERROR);
    ASSERT_EQ(create.status, EC_NO_ERROR);
    tamber::stellarTransactionS payment, creation;
    ASSERT_TRUE(xlm.ParseXdr(pay.bytes.data(), pay.bytes.size(), payment, false));
    ASSERT_TRUE(xlm.ParseXdr(create.bytes.data(), create.bytes.size(), creation, false));
    EXPECT_EQ(payment.operations.at(0).type, 1u);
    EXPECT_EQ(creation.operations.at(0).type, 0u);
    EXPECT_EQ(creation.consumed, payment.consumed - 4); // no asset field
    EXPECT_EQ(payment.source, kSenderKey);
    EXPECT_EQ(payment.fee, 100u);
    EXPECT_EQ(payment.sequence, 0x0123456789ABCDEFLL);
    EXPECT_EQ(payment.operations[0].destination, Bytes(32, 0x07));
    EXPECT_EQ(payment.operations[0].amount, 12345678);

    tamber::parsedTransactionS parsed;
    ASSERT_EQ(
        xlm.ParseTransaction(pay.bytes.data(), 228, &parsed, false, nullptr, uint256_t(10000000), "XLM"),
        156u);
    ASSERT_EQ(parsed.outputs.size(), 1u);
    EXPECT_EQ(parsed.outputs[0].address, kStellarReceiver);
    EXPECT_EQ(parsed.outputs[0].amount, uint256_t(12345678));
    EXPECT_EQ(parsed.outputs[0].detail, "XLM");
    EXPECT_EQ(parsed.outputs[0].addressType, AT_errType);
    EXPECT_EQ(parsed.fee, 100);
    EXPECT_EQ(parsed.feeUnitPrice, 1u);
    EXPECT_EQ(parsed.parsed, 1);
    EXPECT_EQ(parsed.size, 156u);

    struct Refusal {
        const char* what;
        StellarBuilt built;
        uint16_t status;
    } refusals[] = {
        { "destination", BuildStellar(xlm, "", 0, "GBAD"), EC_WRONG_PARAMETER_VALUE },
        { "fee beyond 32 bits", BuildStellar(xlm, "", 0, kStellarReceiver, 1, 0x100000000ULL),
            EC_WRONG_DATA },
        { "amount beyond 63 bits", BuildStellar(xlm, "", 0, kStellarReceiver, 0x8000000000000000ULL),
            EC_WRONG_DATA },
    };
    for (const Refusal& r : refusals) {
        EXPECT_EQ(r.built.status, r.status) << r.what;
        EXPECT_EQ(r.built.bytes, Bytes{ 0xEE }) << r.what;
    }
}

TEST(CurrencyStellar, IdIsTheHashOfTheSignaturePayload)
{
    tamber::CurrencyStellar xlm;
    const StellarBuilt built = BuildStellar(xlm, "exchange memo");
    ASSERT_EQ(built.status, EC_NO_ERROR);
    const Bytes signedBytes = SignedStellar(xlm, built.bytes);
    tamber::parsedTransactionS parsed;
    ASSERT_EQ(xlm.ParseTransaction(signedBytes.data(), static_cast<uint32_t>(signedBytes.size()), &parsed,
                  true, nullptr, uint256_t(10000000), "XLM"),
        signedBytes.size());
    EXPECT_EQ(signedBytes.size(), 140u + 4 + 72); // the body with a 16-byte memo field, one signature

    tamber::stellarTransactionS transaction;
    ASSERT_TRUE(xlm.ParseXdr(built.bytes.data(), built.bytes.size(), transaction, false));
    uint8_t digest[32];
    SHA256(built.bytes.data(), transaction.consumed, digest);
    EXPECT_EQ(atest::IdOf(xlm, signedBytes), ctest::Upper(ctest::Hex(Bytes(digest, digest + 32))));
    // The unsigned form is not a broadcast transaction.
    EXPECT_EQ(atest::IdOf(xlm, built.bytes), "status " + std::to_string(EC_WRONG_CHECKSUM));
    char text[65];
    uint32_t capacity = 64;
    EXPECT_EQ(xlm.TransactionIdFromData(signedBytes.data(), 216, text, &capacity), EC_WRONG_LENGTH);
    EXPECT_EQ(capacity, 65u);
}

TEST(CurrencyStellar, ParserRefusesCutsAndForeignValues)
{
    tamber::CurrencyStellar xlm;
    const StellarBuilt built = BuildStellar(xlm, "abcdef");
    ASSERT_EQ(built.status, EC_NO_ERROR);
    tamber::stellarTransactionS transaction;
    ASSERT_TRUE(xlm.ParseXdr(built.bytes.data(), built.bytes.size(), transaction, false));
    const size_t size = transaction.consumed;
    for (size_t cut = 0; cut < size; ++cut)
        EXPECT_FALSE(xlm.ParseXdr(built.bytes.data(), cut, transaction, false)) << cut;
    const Bytes signedBytes = SignedStellar(xlm, built.bytes);
    for (size_t cut = 0; cut < signedBytes.size(); ++cut)
        EXPECT_FALSE(xlm.ParseXdr(signedBytes.data(), cut, transaction, true)) << cut;

    // Offsets in the unsigned form of a payment with the 6-byte text memo.
    struct Patch {
        const char* what;
        size_t at;
        uint8_t value;
    } patches[] = {
        { "other network", 0, 0x00 },
        { "envelope type", 35, 0x03 },
        { "source key type", 39, 0x01 },
        { "time bounds", 87, 0x01 },
        { "memo type 3", 91, 0x03 },
        { "memo longer than 28", 95, 29 },
        { "memo longer than the input", 92, 0x7F },
        { "operation source", 111, 0x01 },
        { "operation type 2", 115, 0x02 },
        { "destination key type", 119, 0x01 },
        { "non-native asset", 155, 0x01 },
        { "negative amount", 156, 0x80 },
        { "ext", 167, 0x01 },
    };
    for (const Patch& p : patches) {
        Bytes bytes = built.bytes;
        bytes[p.at] = p.value;
        EXPECT_FALSE(xlm.ParseXdr(bytes.data(), bytes.size(), transaction, false)) << p.what;
    }
    Bytes noOperation(built.bytes.begin(), built.bytes.begin() + 104);
    noOperation.insert(noOperation.end(), { 0, 0, 0, 0, 0, 0, 0, 0 }); // no operation, then ext
    ASSERT_TRUE(xlm.ParseXdr(noOperation.data(), noOperation.size(), transaction, false));
    EXPECT_EQ(xlm.ParseTransaction(noOperation.data(), static_cast<uint32_t>(noOperation.size()), nullptr,
                  false, nullptr, uint256_t(1), nullptr),
        0u); // nothing to confirm

    Bytes badSignature = signedBytes;
    badSignature[badSignature.size() - 64 - 1] = 63;
    EXPECT_FALSE(xlm.ParseXdr(badSignature.data(), badSignature.size(), transaction, true));

    tamber::CurrencyStellar testnet(true);
    EXPECT_FALSE(testnet.ParseXdr(built.bytes.data(), built.bytes.size(), transaction, false));
}

TEST(CurrencyStellar, ExchangeDepositMustMatchAddressAmountAndMemo)
{
    tamber::CurrencyStellar xlm;
    const StellarBuilt built = BuildStellar(xlm, "2211", 0, kStellarReceiver, 25000000);
    ASSERT_EQ(built.status, EC_NO_ERROR);
    struct Case {
        const char* what;
        exchangeSigInfoS offer;
        bool passes;
    } cases[] = {
        { "matching offer", atest::EdPartnerOffer(kStellarReceiver, "2211", "2.5"), true },
        { "one stroop more", atest::EdPartnerOffer(kStellarReceiver, "2211", "2.5000001"), false },
        { "other memo", atest::EdPartnerOffer(kStellarReceiver, "02211", "2.5"), false },
        { "other deposit", atest::EdPartnerOffer(kStellarSender, "2211", "2.5"), false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(xlm.ParseTransaction(
                      built.bytes.data(), 228, nullptr, false, &c.offer, uint256_t(10000000), "XLM")
                != 0,
            c.passes)
            << c.what;
}

} // namespace
