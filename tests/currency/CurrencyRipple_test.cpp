/*
 * Tests XRP payments from both ends: address text is decoded, converted and validated, and
 * payments are built, parsed, rewritten and hashed into an id. BuildRipple fills a zeroed
 * parameter block and hands back the status with the bytes; ParsePayment and ParseTransaction then
 * read those bytes, and SerializePayment turns a changed xrpPaymentS into signed or deliberately
 * odd variants. The tests that edit single bytes depend on the field layout, where a destination
 * tag adds five bytes and shifts whatever follows it. Each test makes its own CurrencyRipple and
 * shares only the constants and helpers at the top.
 */
#include "codec/TextCodecs.h"
#include "currency/AccountRulesTesting.h"
#include "currency/CurrencyRipple.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/StatusWords.h>
#include <tamberlib/rippleSizeParametersS.h>
#include <tamberlib/rippleTransactionParametersS.h>

#include <gtest/gtest.h>
#include <openssl/sha.h>

namespace {

using atest::Bytes;

// The genesis account and its forms.
const char* kRippleGenesis = "rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh";
// The 20 account bytes inside all three genesis texts; the texts differ only in their form and
// tag.
const Bytes kGenesisId = ctest::HexBytes("b5f762798a53d543a014caf8b297cff8f2f937e8");
const char* kGenesisX = "XVPcpSm47b1CZkf5AkKM9a84dQHe3m4sBhsrA4XtnBECTAc";
const char* kGenesisXTagMax = "XVPcpSm47b1CZkf5AkKM9a84dQHe3mX6ZcxNZjq2wMvKo8a"; // tag 4294967295
const char* kOther = "rGWrZyQqhTp9Xu7G5Pkayo7bXjH4k4QYpf";
const Bytes kOtherId = ctest::HexBytes("aa066c988c712815cc37af71472b7cbbbd4e2a0a");

// Base58 text of a payload with its double-SHA-256 checksum.
std::string Checked(Bytes payload)
{
    uint8_t first[32], second[32];
    SHA256(payload.data(), payload.size(), first);
    SHA256(first, sizeof first, second);
    // Only the first four of the 32 hash bytes go into the text. As this checksum is right, an
    // address made here that gets refused is refused for its content.
    payload.insert(payload.end(), second, second + 4);
    return tamber::Base58Encode(payload.data(), payload.size(), 1);
}

// The payload has 31 bytes: 2 of prefix, 20 of account, 1 of flag and 8 of tag. Flag and tag are
// not checked against each other, so a test can make combinations that the decoder must refuse.
std::string XText(const Bytes& account, uint8_t flag, uint64_t tag, bool test = false)
{
    Bytes payload = test ? Bytes{ 0x04, 0x93 } : Bytes{ 0x05, 0x44 };
    payload.insert(payload.end(), account.begin(), account.end());
    payload.push_back(flag);
    // Lowest byte first: tag 0x123456789 becomes 89 67 45 23 01 00 00 00.
    for (int i = 0; i < 8; ++i)
        payload.push_back(static_cast<uint8_t>(tag >> (8 * i)));
    return Checked(payload);
}

struct RippleBuilt {
    uint16_t status;
    Bytes bytes;
};

// The amount is in drops, a millionth of an XRP each, so the default is 2.5 XRP. Fee 12 and
// sequence 7 are fixed because the tests read them back. The tag is handed on unchanged, so a null
// one and an empty one both reach the builder.
RippleBuilt BuildRipple(tamber::CurrencyRipple& xrp, const std::string& destination, const char* tag,
    uint64_t amount = 2500000, const char* sender = kRippleGenesis)
{
    auto arm = atest::ZeroArm<rippleTransactionParametersS>();
    atest::SetDestination(arm, destination);
    arm.amount[0] = amount;
    arm.fee = 12;
    arm.nonce = 7;
    arm.destinationTag = tag;
    // The marker byte lets a test tell an output that was left alone from one that was cleared or
    // partly written.
    RippleBuilt built{ 0, { 0xEE } };
    built.status = xrp.BuildAccountTransaction(
        sender, built.bytes, reinterpret_cast<generateTransactionParameters*>(&arm), {});
    return built;
}

// The signed form of a payment: the same fields with a signature and a real-looking key.
Bytes SignedRipple(tamber::CurrencyRipple& xrp, const Bytes& unsignedBytes)
{
    tamber::xrpPaymentS payment;
    EXPECT_TRUE(xrp.ParsePayment(unsignedBytes.data(), unsignedBytes.size(), payment, false));
    // The key takes the place of 33 zero bytes and adds no length. The signature adds its 71 bytes
    // and two bytes in front, so a tagged payment grows from 115 to 188.
    payment.SigningPubKey = atest::RandomBytes(33);
    payment.TxnSignature = atest::RandomBytes(71);
    Bytes out;
    xrp.SerializePayment(payment, out, false);
    return out;
}

TEST(CurrencyRipple, TypesAddresses)
{
    tamber::CurrencyRipple xrp;
    std::string changed = kRippleGenesis;
    // Picks a character that surely differs from the old one, here 'a' for '4', so the checksum no
    // longer matches.
    changed[10] = changed[10] == 'a' ? 'b' : 'a';
    struct Case {
        std::string text;
        uint8_t type;
    } cases[] = {
        { kRippleGenesis, AT_PKH }, { kGenesisX, AT_XRipple }, { kGenesisXTagMax, AT_XRipple },
        { changed, AT_errType }, { "", AT_errType },
        { "rrrrrrrrrrrrrrrrrrrrrhoLvTp", AT_PKH }, // the all-zero account
        { "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH", AT_errType }, { XText(kGenesisId, 0, 0), AT_XRipple },
        { XText(kGenesisId, 0, 5), AT_errType }, // no tag, yet a tag value
        { XText(kGenesisId, 1, 0xFFFFFFFFULL), AT_XRipple },
        { XText(kGenesisId, 1, 0x100000000ULL), AT_errType }, // a flag-1 tag must fit 32 bits
        { XText(kGenesisId, 2, 0x123456789ULL), AT_XRipple }, { XText(kGenesisId, 3, 0), AT_errType },
        { XText(kGenesisId, 0, 0, true), AT_errType }, // test network
        { Checked(Bytes(21, 0x01)), AT_errType }, // classic length, other version
    };
    for (const Case& c : cases) {
        EXPECT_EQ(xrp.AddressType(c.text.c_str()), c.type) << c.text;
        EXPECT_EQ(xrp.ValidatedAddress(c.text.c_str()), c.type == AT_errType ? "" : c.text) << c.text;
    }
    EXPECT_EQ(xrp.AddressType(nullptr), AT_errType);

    // Flag 2 marks a 64-bit tag. Decoding keeps all of its bits and reports hasTag as 1, not 2,
    // although no payment can be built to such an address.
    const tamber::xrpAddressS wide = xrp.DecodeXrpAddress(XText(kGenesisId, 2, 0x123456789ULL));
    EXPECT_EQ(wide.hasTag, 1);
    EXPECT_EQ(wide.tag, 0x123456789ULL);
    EXPECT_EQ(wide.accountId, kGenesisId);

    // The constructor's argument selects the test network. The two prefix bytes tie an X-address
    // to its network, so each side must refuse the other's form.
    tamber::CurrencyRipple testXrp(true);
    EXPECT_EQ(testXrp.AddressType(XText(kGenesisId, 0, 0, true).c_str()), AT_XRipple);
    EXPECT_EQ(testXrp.AddressType(kGenesisX), AT_errType);
}

// Going to the classic form drops the tag, so a caller who needs it has to decode the X-address
// first. Text that already has the wanted form comes back as it is, tag included, and a wrong
// checksum gives an empty string.
TEST(CurrencyRipple, ConvertsBetweenClassicAndXAddresses)
{
    tamber::CurrencyRipple xrp;
    EXPECT_EQ(xrp.AddressForType(kRippleGenesis, AT_XRipple, nullptr), kGenesisX);
    EXPECT_EQ(xrp.AddressForType(kGenesisX, AT_PKH, nullptr), kRippleGenesis);
    EXPECT_EQ(xrp.AddressForType(kGenesisXTagMax, AT_PKH, nullptr), kRippleGenesis);
    EXPECT_EQ(xrp.AddressForType(kGenesisXTagMax, AT_XRipple, nullptr), kGenesisXTagMax);
    EXPECT_EQ(xrp.AddressForType(kRippleGenesis, AT_PKH, nullptr), kRippleGenesis);
    EXPECT_EQ(xrp.AddressForType("rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTi", AT_XRipple, nullptr), "");
    EXPECT_EQ(xrp.AddressForType(kRippleGenesis, AT_B32, nullptr), ""); // no such form on this chain

    // There is no expected X text for this account, so the result is checked by decoding it again.
    const tamber::xrpAddressS back = xrp.DecodeXrpAddress(xrp.AddressForType(kOther, AT_XRipple, nullptr));
    EXPECT_EQ(back.type, AT_XRipple);
    EXPECT_EQ(back.hasTag, 0);
    EXPECT_EQ(back.accountId, kOtherId);
    // Comparing vectors makes the order count: classic first, then the X form.
    EXPECT_EQ(xrp.WalletAddressTypes(), (std::vector<uint8_t>{ AT_PKH, AT_XRipple }));
    EXPECT_EQ(xrp.DestinationAddressTypes(), xrp.WalletAddressTypes());
}

TEST(CurrencyRipple, SizesBySignedFlag)
{
    tamber::CurrencyRipple xrp;
    uint32_t written = 0;
    // The first member asks for the signed size. The answer must come back twice, as the return
    // value and through the pointer.
    rippleSizeParametersS sized{ 1, &written };
    EXPECT_EQ(xrp.TransactionSize(reinterpret_cast<const transactionSizeParameters*>(&sized)), 188u);
    EXPECT_EQ(written, 188u);
    sized.signedData = 0;
    // This is the unsigned size with a tag. A payment without one takes 110 bytes, so the result
    // is an upper bound and not the exact length.
    EXPECT_EQ(xrp.TransactionSize(reinterpret_cast<const transactionSizeParameters*>(&sized)), 115u);
    EXPECT_EQ(written, 115u);
    EXPECT_EQ(xrp.TransactionSize(nullptr), 0u);
}

TEST(CurrencyRipple, BuildsPaymentsOfTheExpectedShape)
{
    tamber::CurrencyRipple xrp;
    // A null tag and an empty one both mean no tag, while "0" is a real tag and costs five bytes,
    // a header and four of value. An X-address as destination sets the lowest bit of Flags, from
    // which the parser knows to show the X form again. A tag given both in the X-address and
    // beside it is accepted when the two are equal.
    struct Case {
        std::string destination;
        const char* tag;
        size_t size;
        uint32_t flags;
        std::string shownAddress, note;
    } cases[] = {
        { kOther, "", 110, 0x80000000, kOther, "" },
        { kOther, nullptr, 110, 0x80000000, kOther, "" },
        { kOther, "4294967295", 115, 0x80000000, kOther, "4294967295" },
        { kOther, "0", 115, 0x80000000, kOther, "0" },
        { kGenesisX, "", 110, 0x80000001, kGenesisX, "" },
        { kGenesisXTagMax, "", 115, 0x80000001, kGenesisXTagMax, "4294967295" },
        { kGenesisXTagMax, "4294967295", 115, 0x80000001, kGenesisXTagMax, "4294967295" },
    };
    for (const Case& c : cases) {
        const RippleBuilt built = BuildRipple(xrp, c.destination, c.tag);
        ASSERT_EQ(built.status, EC_NO_ERROR) << c.destination;
        // The buffer has the signed size from the start, so a payment of 110 bytes is followed by
        // 78 zeros.
        ASSERT_EQ(built.bytes.size(), 188u);
        EXPECT_TRUE(std::all_of(built.bytes.begin() + static_cast<long>(c.size), built.bytes.end(),
            [](uint8_t b) { return b == 0; }));
        tamber::parsedTransactionS parsed;
        // The parser is given all 188 bytes and must return where the payment ends, not the length
        // of the buffer.
        EXPECT_EQ(
            xrp.ParseTransaction(built.bytes.data(), 188, &parsed, false, nullptr, uint256_t(1000000), "XRP"),
            c.size);
        tamber::xrpPaymentS payment;
        ASSERT_TRUE(xrp.ParsePayment(built.bytes.data(), built.bytes.size(), payment, false));
        EXPECT_EQ(payment.Flags, c.flags);
        EXPECT_EQ(payment.Sequence, 7u);
        EXPECT_EQ(payment.Fee, 12u);
        // The X-address rows pay the genesis account, which is also the sender, so a payment to
        // oneself has to build.
        EXPECT_EQ(payment.Account, kGenesisId);
        // Zeros hold the place of the key in the unsigned form, so filling in the real key later
        // moves no field.
        EXPECT_EQ(payment.SigningPubKey, Bytes(33, 0));
        ASSERT_EQ(parsed.outputs.size(), 1u);
        EXPECT_EQ(parsed.outputs[0].address, c.shownAddress);
        EXPECT_EQ(parsed.outputs[0].note, c.note);
        EXPECT_EQ(parsed.outputs[0].amount, uint256_t(2500000));
        EXPECT_EQ(parsed.outputs[0].detail, "XRP");
        EXPECT_EQ(parsed.outputs[0].addressType, AT_errType);
        EXPECT_EQ(parsed.fee, 12);
        EXPECT_EQ(parsed.feeUnitPrice, 1u);
        EXPECT_EQ(parsed.parsed, 1);
        EXPECT_EQ(parsed.size, c.size);
        EXPECT_EQ(parsed.tickerText, "XRP");
    }
}

TEST(CurrencyRipple, RefusesBadTagsAndAddressesWithoutTouchingTheOutput)
{
    tamber::CurrencyRipple xrp;
    // Two kinds of refusal are told apart: an address that does not decode, at either end, gives
    // EC_WRONG_PARAMETER_VALUE, while a bad tag or amount gives EC_WRONG_DATA. The largest tag is
    // 4294967295, so the first row is one too high, and the last row is one drop above 100 billion
    // XRP.
    struct Case {
        std::string destination;
        const char* tag;
        uint16_t status;
        const char* sender = kRippleGenesis;
        uint64_t amount = 1000;
    } cases[] = {
        { kOther, "4294967296", EC_WRONG_DATA }, { kOther, "12a", EC_WRONG_DATA },
        { kOther, "-1", EC_WRONG_DATA }, { kOther, " 12", EC_WRONG_DATA }, { kOther, "0x10", EC_WRONG_DATA },
        { kOther, "99999999999", EC_WRONG_DATA },
        { kGenesisX, "5", EC_WRONG_DATA }, // the X-address carries no tag
        { kGenesisXTagMax, "4294967294", EC_WRONG_DATA }, // another tag than the X-address's
        { XText(kGenesisId, 2, 0x100000000ULL), "", EC_WRONG_DATA }, // wider than the ledger's field
        { "rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTi", "", EC_WRONG_PARAMETER_VALUE },
        { kOther, "", EC_WRONG_PARAMETER_VALUE, "not an address" },
        { kOther, "", EC_WRONG_DATA, kRippleGenesis, 100000000000000001ULL }, // more than all XRP
    };
    for (const Case& c : cases) {
        const RippleBuilt built = BuildRipple(xrp, c.destination, c.tag, c.amount, c.sender);
        EXPECT_EQ(built.status, c.status) << c.destination << " " << c.tag;
        EXPECT_EQ(built.bytes, Bytes{ 0xEE });
    }
    std::vector<uint8_t> out;
    EXPECT_EQ(xrp.BuildAccountTransaction(kRippleGenesis, out, nullptr, {}), EC_WRONG_PARAMETER_VALUE);
}

// Both payments go to the same account with tag 4294967295, once out of the X-address and once
// from the parameter. They differ only in the display bit of Flags, which must not change the id,
// whichever form of the address was entered.
TEST(CurrencyRipple, IdIgnoresTheDisplayFlag)
{
    tamber::CurrencyRipple xrp;
    const RippleBuilt toX = BuildRipple(xrp, kGenesisXTagMax, "");
    const RippleBuilt toClassic = BuildRipple(xrp, kRippleGenesis, "4294967295");
    ASSERT_EQ(toX.status, EC_NO_ERROR);
    ASSERT_EQ(toClassic.status, EC_NO_ERROR);
    tamber::xrpPaymentS x, classic;
    ASSERT_TRUE(xrp.ParsePayment(toX.bytes.data(), toX.bytes.size(), x, false));
    ASSERT_TRUE(xrp.ParsePayment(toClassic.bytes.data(), toClassic.bytes.size(), classic, false));
    EXPECT_EQ(x.Flags, 0x80000001u);
    EXPECT_EQ(classic.Flags, 0x80000000u);
    // Both get the same signature because it is part of the hashed bytes: two random ones would
    // give two ids whatever the flag does.
    x.TxnSignature = classic.TxnSignature = atest::RandomBytes(70);
    Bytes signedX, signedClassic;
    xrp.SerializePayment(x, signedX, false);
    xrp.SerializePayment(classic, signedClassic, false);
    // If the bytes were equal here, the equal ids below would prove nothing.
    EXPECT_NE(signedX, signedClassic);
    const std::string id = atest::IdOf(xrp, signedX);
    EXPECT_EQ(id.size(), 64u);
    EXPECT_EQ(id, atest::IdOf(xrp, signedClassic));
    EXPECT_EQ(id, ctest::Upper(id));

    // The unsigned form has no signature field and is no signed transaction.
    EXPECT_EQ(atest::IdOf(xrp, toX.bytes), "status " + std::to_string(EC_WRONG_CHECKSUM));

    // Room for 64 hex digits and the closing zero. A capacity of 64 is one short, so the call
    // fails and writes back the 65 it needs.
    char text[65];
    uint32_t capacity = 64;
    EXPECT_EQ(
        xrp.TransactionIdFromData(signedX.data(), static_cast<uint32_t>(signedX.size()), text, &capacity),
        EC_WRONG_LENGTH);
    EXPECT_EQ(capacity, 65u);
    capacity = 65;
    EXPECT_EQ(
        xrp.TransactionIdFromData(signedX.data(), static_cast<uint32_t>(signedX.size()), text, &capacity),
        EC_NO_ERROR);
    EXPECT_EQ(std::string(text), id);
}

TEST(CurrencyRipple, ParserRefusesEveryCutAndForeignField)
{
    tamber::CurrencyRipple xrp;
    // The tag matters here, for the patch offsets below count its five bytes.
    const RippleBuilt built = BuildRipple(xrp, kOther, "77");
    ASSERT_EQ(built.status, EC_NO_ERROR);
    const Bytes signedBytes = SignedRipple(xrp, built.bytes);
    tamber::xrpPaymentS payment;
    ASSERT_TRUE(xrp.ParsePayment(signedBytes.data(), signedBytes.size(), payment, true));
    EXPECT_EQ(payment.consumed, signedBytes.size());
    // Every proper prefix is tried, from zero bytes up to one byte short of the whole.
    for (size_t cut = 0; cut < signedBytes.size(); ++cut)
        EXPECT_FALSE(xrp.ParsePayment(signedBytes.data(), cut, payment, true)) << cut;
    // Signed bytes read as unsigned meet 0x74 where the account belongs, and the other way round.
    EXPECT_FALSE(xrp.ParsePayment(signedBytes.data(), signedBytes.size(), payment, false));
    EXPECT_FALSE(xrp.ParsePayment(built.bytes.data(), built.bytes.size(), payment, true));

    // Offsets in the tagged form: type 0 to 2, Flags 3 to 7, Sequence 8 to 12, tag 13 to 17,
    // amount 18 to 26, fee 27 to 35, key 36 to 70, then the account's header at 71 and its length
    // at 72. Offset 19 is the first value byte of the amount, whose top bit marks an issued
    // currency and whose next bit a positive amount.
    struct Patch {
        const char* what;
        size_t at;
        uint8_t value;
    } patches[] = {
        { "another transaction type", 2, 0x01 },
        { "flags header", 3, 0x23 },
        { "issued-currency amount", 19, 0xC0 },
        { "negative amount", 19, 0x00 },
        { "account length 19", 72, 19 },
    };
    for (const Patch& p : patches) {
        // A fresh copy for each row, so that exactly one byte is wrong.
        Bytes bytes = built.bytes;
        bytes[p.at] = p.value;
        EXPECT_FALSE(xrp.ParsePayment(bytes.data(), bytes.size(), payment, false)) << p.what;
        // The same refusal must show as 0 here, even with no result struct to fill.
        EXPECT_EQ(xrp.ParseTransaction(bytes.data(), static_cast<uint32_t>(bytes.size()), nullptr, false,
                      nullptr, uint256_t(1), nullptr),
            0u)
            << p.what;
    }
}

// Fields that the writer leaves out (an empty signature, a LastLedgerSequence of 0) are refused when
// present: what reads must be what a rewrite gives, for the transaction id is taken over a rewrite.
TEST(CurrencyRipple, RefusesFieldsTheWriterNeverWrites)
{
    tamber::CurrencyRipple xrp;
    const RippleBuilt built = BuildRipple(xrp, kOther, "77");
    ASSERT_EQ(built.status, EC_NO_ERROR);
    tamber::xrpPaymentS payment;
    ASSERT_TRUE(xrp.ParsePayment(built.bytes.data(), built.bytes.size(), payment, false));
    // The same payment with a present but empty signature, after its public key.
    Bytes emptySignature;
    xrp.SerializePayment(payment, emptySignature, false);
    const size_t key = 1 + 2 + 1 + 4 + 1 + 4 + 1 + 4 + 9 + 9; // up to the public key's header
    // Guards the hand-counted offset of 36: should the layout change, the test stops here and does
    // not insert bytes into the middle of a field.
    ASSERT_EQ(emptySignature[key], 0x73);
    // Header and length byte, then the 33 key bytes: 36 + 2 + 33 = 71.
    const size_t afterKey = key + 2 + emptySignature[key + 1];
    emptySignature.insert(emptySignature.begin() + static_cast<std::ptrdiff_t>(afterKey), { 0x74, 0x00 });
    // The same payment with LastLedgerSequence 0 written after the destination tag.
    Bytes zeroLedger;
    xrp.SerializePayment(payment, zeroLedger, false);
    zeroLedger.insert(zeroLedger.begin() + 1 + 2 + 1 + 4 + 1 + 4 + 1 + 4, { 0x20, 0x1B, 0, 0, 0, 0 });
    // Set only now, since the buffers above need the 0 that makes the writer leave the field out.
    // The value 9 shows that the field itself is known and that only its zero is refused.
    payment.LastLedgerSequence = 9;
    Bytes nineLedger;
    xrp.SerializePayment(payment, nineLedger, false);

    // The rows hold references, so the three buffers must be finished before the table and outlive
    // it.
    const struct {
        const char* what;
        const Bytes& bytes;
        bool isSigned;
        bool reads;
    } cases[] = {
        { "signed with an empty signature", emptySignature, true, false },
        { "LastLedgerSequence 0 present", zeroLedger, false, false },
        { "LastLedgerSequence 9 present", nineLedger, false, true },
    };
    for (const auto& c : cases) {
        tamber::xrpPaymentS read;
        EXPECT_EQ(xrp.ParsePayment(c.bytes.data(), c.bytes.size(), read, c.isSigned), c.reads) << c.what;
        EXPECT_EQ(xrp.ParseTransaction(c.bytes.data(), static_cast<uint32_t>(c.bytes.size()), nullptr,
                      c.isSigned, nullptr, uint256_t(1), nullptr)
                != 0,
            c.reads)
            << c.what;
        if (c.reads) {
            Bytes again;
            xrp.SerializePayment(read, again, false);
            EXPECT_EQ(again, c.bytes) << c.what;
        }
    }
}

TEST(CurrencyRipple, ExchangeDepositMustMatchAddressAmountAndTag)
{
    tamber::CurrencyRipple xrp;
    // These drops are the 1.5 XRP of the matching offer. With 1000000 drops to the coin, an offer
    // of 1.500001 means 1500001 drops and no longer fits.
    const RippleBuilt built = BuildRipple(xrp, kOther, "31337", 1500000);
    ASSERT_EQ(built.status, EC_NO_ERROR);
    struct Case {
        const char* what;
        exchangeSigInfoS offer;
        bool passes;
    } cases[] = {
        { "matching offer", atest::EdPartnerOffer(kOther, "31337", "1.5"), true },
        { "one drop more", atest::EdPartnerOffer(kOther, "31337", "1.500001"), false },
        { "other tag", atest::EdPartnerOffer(kOther, "31338", "1.5"), false },
        { "no tag", atest::EdPartnerOffer(kOther, "", "1.5"), false },
        { "other deposit", atest::EdPartnerOffer(kRippleGenesis, "31337", "1.5"), false },
    };
    for (const Case& c : cases) {
        tamber::parsedTransactionS parsed;
        EXPECT_EQ(
            xrp.ParseTransaction(built.bytes.data(), 188, &parsed, false, &c.offer, uint256_t(1000000), "XRP")
                != 0,
            c.passes)
            << c.what;
    }
    exchangeSigInfoS tampered = atest::EdPartnerOffer(kOther, "31337", "1.5");
    // Address, amount and tag are those of the matching offer, so only this flipped bit can cause
    // the refusal.
    tampered.sigData[10] ^= 1;
    EXPECT_EQ(
        xrp.ParseTransaction(built.bytes.data(), 188, nullptr, false, &tampered, uint256_t(1000000), "XRP"),
        0u);
    // An offer left at its defaults counts as no exchange at all, and the payment parses to its
    // usual 115 bytes.
    const exchangeSigInfoS none;
    EXPECT_EQ(xrp.ParseTransaction(built.bytes.data(), 188, nullptr, false, &none, uint256_t(1000000), "XRP"),
        115u);
}

} // namespace
