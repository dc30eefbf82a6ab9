#include "codec/BinaryCodecs.h"
#include "codec/TextCodecs.h"
#include "currency/AccountRulesTesting.h"
#include "currency/BitStringWriter.h"
#include "currency/Crc16Xmodem.h"
#include "currency/CurrencyTon.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/StatusWords.h>
#include <tamberlib/tonSizeParametersS.h>
#include <tamberlib/tonTransactionParametersS.h>

#include <gtest/gtest.h>
#include <openssl/sha.h>

namespace {

using atest::Bytes;

const char* kFriendly = "EQDKbjIcfM6ezt8KjKJJLshZJJSqX7XOA4ff-W72r5gqPrHF";
const char* kAccountHex = "ca6e321c7cce9ecedf0a8ca2492ec8592494aa5fb5ce0387dff96ef6af982a3e";
const Bytes kAccount = ctest::HexBytes(kAccountHex);

std::string Friendly(uint8_t flags, uint8_t workchain, const Bytes& account, bool breakCrc = false)
{
    Bytes bytes;
    // Reserved before the first byte goes in: GCC 12 takes the growth of a short vector for a
    // copy past its end (-Warray-bounds).
    bytes.reserve(2 + account.size() + 2);
    bytes.assign({ flags, workchain });
    bytes.insert(bytes.end(), account.begin(), account.end());
    const uint16_t crc = tamber::Crc16Xmodem(bytes.data(), bytes.size()) ^ (breakCrc ? 1 : 0);
    bytes.push_back(static_cast<uint8_t>(crc >> 8));
    bytes.push_back(static_cast<uint8_t>(crc));
    return tamber::Base64Encode(bytes);
}

struct TonBuilt {
    uint16_t status;
    Bytes bytes;
};

TonBuilt BuildTon(
    tamber::CurrencyTon& ton, const std::string& destination, uint256_t amount, const char* comment = "")
{
    auto arm = atest::ZeroArm<tonTransactionParametersS>();
    atest::SetDestination(arm, destination);
    arm.amount[0] = amount.lower().lower();
    arm.amount[1] = amount.lower().upper();
    arm.amount[2] = amount.upper().lower();
    arm.amount[3] = amount.upper().upper();
    arm.validUntil = 1700000000;
    arm.seqno = 42;
    arm.sendMode = 3;
    arm.comment = comment;
    TonBuilt built{ 0, { 0xEE } };
    built.status = ton.BuildAccountTransaction(
        "", built.bytes, reinterpret_cast<generateTransactionParameters*>(&arm), {});
    return built;
}

size_t BagSize(const Bytes& bytes)
{
    return 11 + bytes.at(9) + 4;
}

// Cell 1 (the internal message) of a built bag.
Bytes MessageCell(const Bytes& bag)
{
    const size_t rootBytes = (bag.at(12) + 1) / 2;
    const size_t at = 11 + 2 + rootBytes + 1;
    return Bytes(bag.begin() + static_cast<long>(at) + 2,
        bag.begin() + static_cast<long>(at + 2 + bag.at(at + 1) / 2));
}

void Recrc(Bytes& bag)
{
    const size_t end = 11 + bag.at(9);
    const uint32_t crc = tamber::Crc32Reflected(bag.data(), end, tamber::kCrc32cPolynomial);
    for (int i = 0; i < 4; ++i)
        bag[end + static_cast<size_t>(i)] = static_cast<uint8_t>(crc >> (8 * i));
}

TEST(CurrencyTon, ChecksumIsXmodem)
{
    const std::string check = "123456789";
    EXPECT_EQ(tamber::Crc16Xmodem(reinterpret_cast<const uint8_t*>(check.data()), check.size()), 0x31C3);
}

TEST(CurrencyTon, DecodesFriendlyAndRawAddresses)
{
    tamber::CurrencyTon ton;
    const std::string hex(kAccountHex);
    struct Case {
        std::string text;
        bool valid;
        uint8_t workchain, bounceable;
    } cases[] = {
        { kFriendly, true, 0, 1 },
        { Friendly(0x11, 0, kAccount), true, 0, 1 },
        { Friendly(0x51, 0, kAccount), true, 0, 0 },
        { Friendly(0x11, 0xFF, kAccount), true, 0xFF, 1 },
        { Friendly(0x91, 0, kAccount), false, 0, 0 }, // test network only
        { Friendly(0x11, 0, kAccount, true), false, 0, 0 },
        { std::string(kFriendly).substr(0, 44), false, 0, 0 },
        { "0:" + hex, true, 0, 0 },
        { "-1:" + hex, true, 0xFF, 0 },
        { "0:0x" + hex, true, 0, 0 },
        { "0:" + hex.substr(0, 62), false, 0, 0 },
        { "x:" + hex, false, 0, 0 },
        { ":" + hex, false, 0, 0 },
        { "4294967296:" + hex, false, 0, 0 },
        { "0:" + hex + ":0", false, 0, 0 },
        { "", false, 0, 0 },
    };
    for (const Case& c : cases) {
        const tamber::tonAddressS a = ton.DecodeTonAddress(c.text);
        EXPECT_EQ(!a.account.empty(), c.valid) << c.text;
        EXPECT_EQ(ton.AddressType(c.text.c_str()), c.valid ? AT_PKH : AT_errType) << c.text;
        if (c.valid) {
            EXPECT_EQ(a.account, kAccount) << c.text;
            EXPECT_EQ(a.workchain, c.workchain) << c.text;
            EXPECT_EQ(a.bounceable, c.bounceable) << c.text;
        }
    }
    // URL-safe and standard characters are both read.
    std::string standard = kFriendly;
    std::replace(standard.begin(), standard.end(), '-', '+');
    EXPECT_EQ(ton.DecodeTonAddress(standard).account, kAccount);
    tamber::CurrencyTon testnet(true);
    EXPECT_EQ(testnet.DecodeTonAddress(Friendly(0x91, 0, kAccount)).account, kAccount);
    EXPECT_TRUE(testnet.DecodeTonAddress(kFriendly).account.empty());

    tamber::tonAddressS a{ 0, 1, kAccount };
    EXPECT_EQ(ton.EncodeTonAddress(a), kFriendly);
}

TEST(CurrencyTon, BuildsTheBagOfCellsTheDeviceReads)
{
    tamber::CurrencyTon ton;
    const TonBuilt built = BuildTon(ton, "0:" + std::string(kAccountHex), uint256_t(1000000000), "hello");
    ASSERT_EQ(built.status, EC_NO_ERROR);
    ASSERT_EQ(built.bytes.size(), 256u);
    const Bytes& b = built.bytes;
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 9), ctest::HexBytes("b5ee9c724101020100"));
    EXPECT_EQ(b[10], 0x00);
    EXPECT_EQ(b[11], 0x01);
    EXPECT_EQ(b[12], 95); // 381 bits: 48 bytes, the last partial
    // Cell 0: 11 00 11 0, workchain, account, then zeros and the wallet body at bit 277.
    tamber::BitStringWriter root;
    root.Bits(0b1100110, 7);
    root.Bits(0, 8);
    root.Bytes(kAccount.data(), 32);
    root.Bits(0, 6);
    const Bytes body = ctest::HexBytes("29a9a317"
                                       "6553f100"
                                       "0000002a"
                                       "03");
    root.Bytes(body.data(), body.size());
    EXPECT_EQ(Bytes(b.begin() + 13, b.begin() + 61), root.Data());
    EXPECT_EQ(b[61], 0x01);
    EXPECT_EQ(b[62], 0x00);

    const Bytes message = MessageCell(b);
    EXPECT_EQ(b[63], 2 * message.size());
    EXPECT_EQ(message[0], 0x42); // raw addresses are not bounceable
    // After the anycast bit, workchain and account (265 bits) the Grams: length 8, then 8 bytes.
    tamber::BitStringWriter expected;
    expected.Bits(0x42, 8);
    expected.Bits(0, 9);
    expected.Bytes(kAccount.data(), 32);
    expected.Bits(8, 4);
    const Bytes grams = ctest::HexBytes("000000003b9aca00");
    expected.Bytes(grams.data(), grams.size());
    expected.Bits(0, 1 + 4 + 4 + 64 + 32 + 1 + 1 + 32);
    expected.Bytes(reinterpret_cast<const uint8_t*>("hello"), 5);
    EXPECT_EQ(message, expected.Data());
    EXPECT_EQ(BagSize(b), 11u + (2 + 48 + 1) + (2 + message.size()) + 4);
    EXPECT_TRUE(
        std::all_of(b.begin() + static_cast<long>(BagSize(b)), b.end(), [](uint8_t x) { return x == 0; }));

    tamber::tonTransferS read;
    ASSERT_TRUE(ton.ReadTransfer(b.data(), b.size(), read));
    EXPECT_EQ(read.amount, uint256_t(1000000000));
    EXPECT_EQ(read.comment, "hello");
    EXPECT_EQ(read.seqno, 42u);
    EXPECT_EQ(read.validUntil, 1700000000u);
    EXPECT_EQ(read.account, kAccount);
    EXPECT_TRUE(read.signature.empty());
    for (size_t at = 0; at < BagSize(b); ++at) {
        Bytes changed = b;
        changed[at] ^= 0x10;
        EXPECT_FALSE(ton.ReadTransfer(changed.data(), changed.size(), read)) << at;
    }
}

TEST(CurrencyTon, WritesTheWalletAndGramsFieldsPerDestination)
{
    tamber::CurrencyTon ton;
    const std::string hex(kAccountHex);
    struct Case {
        std::string destination;
        uint256_t amount;
        uint8_t first;
        const char* walletId;
        uint8_t gramsLength;
    } cases[] = {
        { kFriendly, uint256_t(1), 0x62, "29a9a317", 1 },
        { Friendly(0x51, 0, kAccount), uint256_t(0), 0x42, "29a9a317", 0 },
        { "-1:" + hex, uint256_t(0x100), 0x42, "29a9a416", 3 },
        { Friendly(0x11, 0xFF, kAccount), uint256_t((1ULL << 60) - 1), 0x62, "29a9a416", 15 },
    };
    for (const Case& c : cases) {
        const TonBuilt built = BuildTon(ton, c.destination, c.amount);
        ASSERT_EQ(built.status, EC_NO_ERROR) << c.destination;
        const Bytes message = MessageCell(built.bytes);
        EXPECT_EQ(message[0], c.first) << c.destination;
        // The wallet body sits at bit 277 of cell 0.
        tamber::BitStringWriter id;
        id.Bits(0, 5);
        const Bytes walletId = ctest::HexBytes(c.walletId);
        id.Bytes(walletId.data(), 4);
        const Bytes root(built.bytes.begin() + 13 + 34, built.bytes.begin() + 13 + 39);
        EXPECT_EQ(root[0] & 0x07, id.Data()[0] & 0x07) << c.destination;
        EXPECT_EQ(
            Bytes(root.begin() + 1, root.begin() + 4), Bytes(id.Data().begin() + 1, id.Data().begin() + 4))
            << c.destination;
        EXPECT_EQ(root[4] & 0xF8, id.Data()[4] & 0xF8) << c.destination;
        // The Grams length follows the 273 bits of tag, anycast bit, workchain and account.
        EXPECT_EQ((message[34] >> 3) & 0x0F, c.gramsLength) << c.destination;
        tamber::tonTransferS read;
        ASSERT_TRUE(ton.ReadTransfer(built.bytes.data(), built.bytes.size(), read));
        EXPECT_EQ(read.amount, c.amount);
    }
}

TEST(CurrencyTon, RefusesWhatDoesNotFit)
{
    tamber::CurrencyTon ton;
    const std::string c67(67, 'c'), c68(68, 'c'), c129(129, 'c');
    struct Case {
        const char* what;
        std::string destination;
        uint256_t amount;
        std::string comment;
        uint16_t status;
    } cases[] = {
        { "longest comment", kFriendly, uint256_t(1000000000), c67, EC_NO_ERROR },
        { "comment over the cell", kFriendly, uint256_t(1000000000), c68, EC_WRONG_DATA },
        { "comment over 128", kFriendly, uint256_t(1), c129, EC_WRONG_DATA },
        { "amount of 2^60", kFriendly, uint256_t(1ULL << 60), "", EC_WRONG_DATA },
        { "amount over 64 bits", kFriendly, uint256_t(1, 0, 0, 0), "", EC_WRONG_DATA },
        { "destination", "EQbad", uint256_t(1), "", EC_WRONG_PARAMETER_VALUE },
    };
    for (const Case& c : cases) {
        const TonBuilt built = BuildTon(ton, c.destination, c.amount, c.comment.c_str());
        EXPECT_EQ(built.status, c.status) << c.what;
        if (c.status != EC_NO_ERROR) {
            EXPECT_EQ(built.bytes, Bytes{ 0xEE }) << c.what;
        }
    }
    std::vector<uint8_t> out;
    EXPECT_EQ(ton.BuildAccountTransaction("", out, nullptr, {}), EC_WRONG_PARAMETER_VALUE);
    uint32_t written = 0;
    tonSizeParametersS sized{ &written };
    EXPECT_EQ(ton.TransactionSize(reinterpret_cast<const transactionSizeParameters*>(&sized)), 256u);
    EXPECT_EQ(written, 256u);
}

TEST(CurrencyTon, ReadsTheSignedAndRawForms)
{
    tamber::CurrencyTon ton;
    const TonBuilt built = BuildTon(ton, kFriendly, uint256_t(777), "memo");
    ASSERT_EQ(built.status, EC_NO_ERROR);
    tamber::tonTransferS transfer;
    ASSERT_TRUE(ton.ReadTransfer(built.bytes.data(), built.bytes.size(), transfer));

    // The signed bag: the same cells with the signature in cell 0 before the wallet body.
    const Bytes signature = atest::RandomBytes(64);
    tamber::BitStringWriter root;
    root.Bits(0b1100110, 7);
    root.Bits(0, 8);
    root.Bytes(kAccount.data(), 32);
    root.Bits(0, 6);
    root.Bytes(signature.data(), 64);
    const Bytes body = ctest::HexBytes("29a9a317"
                                       "6553f100"
                                       "0000002a"
                                       "03");
    root.Bytes(body.data(), body.size());
    const Bytes message = MessageCell(built.bytes);
    Bytes bag = ctest::HexBytes("b5ee9c7241010201");
    bag.push_back(0x00);
    bag.push_back(static_cast<uint8_t>(2 + root.Data().size() + 1 + 2 + message.size()));
    bag.insert(bag.end(), { 0x00, 0x01, 223 });
    bag.insert(bag.end(), root.Data().begin(), root.Data().end());
    bag.insert(bag.end(), { 0x01, 0x00, static_cast<uint8_t>(2 * message.size()) });
    bag.insert(bag.end(), message.begin(), message.end());
    bag.resize(bag.size() + 4);
    Recrc(bag);
    tamber::tonTransferS signedTransfer;
    ASSERT_TRUE(ton.ReadTransfer(bag.data(), bag.size(), signedTransfer));
    EXPECT_EQ(signedTransfer.signature, signature);
    EXPECT_EQ(signedTransfer.comment, "memo");
    // Its id is that of the unsigned bag.
    EXPECT_EQ(atest::IdOf(ton, bag), atest::IdOf(ton, built.bytes));
    uint8_t digest[32];
    SHA256(built.bytes.data(), BagSize(built.bytes), digest);
    EXPECT_EQ(atest::IdOf(ton, built.bytes), ctest::Upper(ctest::Hex(Bytes(digest, digest + 32))));

    // The raw form: the wallet body and the message cell.
    const Bytes raw = ton.WriteTransfer(signedTransfer);
    EXPECT_EQ(Bytes(raw.begin(), raw.begin() + 13), body);
    tamber::tonTransferS fromRaw;
    ASSERT_TRUE(ton.ReadTransfer(raw.data(), raw.size(), fromRaw));
    EXPECT_EQ(fromRaw.comment, "memo");
    EXPECT_EQ(fromRaw.amount, uint256_t(777));
    EXPECT_EQ(fromRaw.bounceable, 1);
    Bytes otherMode = raw;
    otherMode[12] = 1;
    EXPECT_FALSE(ton.ReadTransfer(otherMode.data(), otherMode.size(), fromRaw));
    Bytes otherWallet = raw;
    otherWallet[3] = 0x18; // names workchain 1 while the message goes to workchain 0
    EXPECT_FALSE(ton.ReadTransfer(otherWallet.data(), otherWallet.size(), fromRaw));
    Bytes fee = raw;
    fee[13 + 37] |= 0x02; // the first IHR-fee bit, message bit 302 after a 3-byte amount
    EXPECT_FALSE(ton.ReadTransfer(fee.data(), fee.size(), fromRaw));

    // A root that names another account than the message.
    Bytes mismatch = built.bytes;
    mismatch[20] ^= 0x01;
    Recrc(mismatch);
    EXPECT_FALSE(ton.ReadTransfer(mismatch.data(), mismatch.size(), transfer));

    char text[65];
    uint32_t capacity = 64;
    EXPECT_EQ(ton.TransactionIdFromData(bag.data(), static_cast<uint32_t>(bag.size()), text, &capacity),
        EC_WRONG_LENGTH);
    EXPECT_EQ(capacity, 65u);
}

TEST(CurrencyTon, ParseShowsRecipientAmountAndComment)
{
    tamber::CurrencyTon ton;
    const std::string nonBounceable = Friendly(0x51, 0, kAccount);
    const TonBuilt built = BuildTon(ton, nonBounceable, uint256_t(2500000000ULL), "order 9");
    ASSERT_EQ(built.status, EC_NO_ERROR);
    tamber::parsedTransactionS parsed;
    ASSERT_EQ(
        ton.ParseTransaction(built.bytes.data(), 256, &parsed, false, nullptr, uint256_t(1000000000), "TON"),
        256u);
    ASSERT_EQ(parsed.outputs.size(), 1u);
    std::string urlSafe = nonBounceable;
    std::replace(urlSafe.begin(), urlSafe.end(), '+', '-');
    std::replace(urlSafe.begin(), urlSafe.end(), '/', '_');
    EXPECT_EQ(parsed.outputs[0].address, urlSafe);
    EXPECT_EQ(parsed.outputs[0].amount, uint256_t(2500000000ULL));
    EXPECT_EQ(parsed.outputs[0].note, "order 9");
    EXPECT_EQ(parsed.outputs[0].detail, "TON");
    EXPECT_EQ(parsed.parsed, 1);
    EXPECT_EQ(parsed.size, 256u);

    struct Case {
        const char* what;
        exchangeSigInfoS offer;
        bool passes;
    } cases[] = {
        { "matching offer", atest::EdPartnerOffer(urlSafe, "order 9", "2.5"), true },
        { "one nanoton less", atest::EdPartnerOffer(urlSafe, "order 9", "2.499999999"), false },
        { "other comment", atest::EdPartnerOffer(urlSafe, "order 8", "2.5"), false },
        { "bounceable form", atest::EdPartnerOffer(kFriendly, "order 9", "2.5"), false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ton.ParseTransaction(
                      built.bytes.data(), 256, nullptr, false, &c.offer, uint256_t(1000000000), "TON")
                != 0,
            c.passes)
            << c.what;
    EXPECT_EQ(
        ton.ParseTransaction(built.bytes.data(), 100, nullptr, false, nullptr, uint256_t(1), nullptr), 0u);
}

} // namespace
