#include "currency/AccountRulesTesting.h"
#include "currency/CurrencyRipple.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/ErrorCodes.h>
#include <tamberlib/rippleTransactionParametersS.h>

#include <gtest/gtest.h>

namespace {

using atest::Bytes;

Bytes RandomAccount()
{
    Bytes id = atest::RandomBytes(20);
    const size_t zeros = atest::RandomBelow(4) == 0 ? atest::RandomBelow(6) : 0; // leading "r" characters
    std::fill(id.begin(), id.begin() + static_cast<long>(zeros), 0);
    return id;
}

TEST(CurrencyRippleOracle, AddressesAgreeWithTheAddressCodec)
{
    tamber::CurrencyRipple xrp;
    std::vector<std::string> lines;
    std::vector<tamber::xrpAddressS> addresses;
    for (int i = 0; i < 400; ++i) {
        tamber::xrpAddressS a;
        a.accountId = RandomAccount();
        a.hasTag = i % 3 != 0;
        a.tag = a.hasTag ? (i % 5 == 0 ? 0xFFFFFFFFULL : atest::RandomBelow(0x100000000ULL)) : 0;
        addresses.push_back(a);
        lines.push_back(
            "addr " + ctest::Hex(a.accountId) + " " + (a.hasTag ? std::to_string(a.tag) : "none"));
    }
    const auto answers = ktest::RunOracle("xrpl.js", lines);
    ASSERT_EQ(answers.size(), lines.size());
    std::vector<std::string> decodeLines;
    for (size_t i = 0; i < answers.size(); ++i) {
        const auto parts = ctest::Tokens(answers[i]);
        ASSERT_EQ(parts.size(), 2u) << answers[i];
        tamber::xrpAddressS classic = addresses[i], x = addresses[i];
        classic.type = AT_PKH;
        x.type = AT_XRipple;
        EXPECT_EQ(xrp.EncodeXrpAddress(classic), parts[0]);
        EXPECT_EQ(xrp.EncodeXrpAddress(x), parts[1]);
        const tamber::xrpAddressS back = xrp.DecodeXrpAddress(parts[1]);
        EXPECT_EQ(back.type, AT_XRipple);
        EXPECT_EQ(back.accountId, addresses[i].accountId);
        EXPECT_EQ(back.hasTag, addresses[i].hasTag);
        EXPECT_EQ(back.tag, addresses[i].tag);
        EXPECT_EQ(xrp.AddressForType(parts[1], AT_PKH, nullptr), parts[0]);

        // Mutated texts: the codec and we agree on what is still an address.
        std::string mutated = parts[i % 2];
        const size_t at = atest::RandomBelow(mutated.size());
        mutated[at] = "rpshnaf39wBUDNEGHJKLM4PQRST7VWXYZ2bcdeCg65jkm8oFqi1tuvAxyz"[atest::RandomBelow(58)];
        decodeLines.push_back("dec " + mutated);
    }
    const auto decoded = ktest::RunOracle("xrpl.js", decodeLines);
    ASSERT_EQ(decoded.size(), decodeLines.size());
    for (size_t i = 0; i < decoded.size(); ++i) {
        const std::string text = decodeLines[i].substr(4);
        const tamber::xrpAddressS ours = xrp.DecodeXrpAddress(text);
        const auto parts = ctest::Tokens(decoded[i]);
        if (parts[0] == "ERR") {
            EXPECT_EQ(ours.type, AT_errType) << text;
        } else if (parts[0] == "classic") {
            EXPECT_EQ(ours.type, AT_PKH) << text;
            EXPECT_EQ(ctest::Hex(ours.accountId), parts[1]);
        } else {
            EXPECT_EQ(ours.type, parts[3] == "0" ? AT_XRipple : AT_errType) << text;
        }
    }
}

TEST(CurrencyRippleOracle, PaymentsDecodeAndHashAsTheBinaryCodecDoes)
{
    tamber::CurrencyRipple xrp;
    struct Expected {
        tamber::xrpPaymentS payment;
        Bytes signedBytes;
    };
    std::vector<Expected> expected;
    std::vector<std::string> lines;
    for (int i = 0; i < 300; ++i) {
        tamber::xrpAddressS sender, destination;
        sender.type = AT_PKH;
        sender.accountId = RandomAccount();
        destination.type = i % 2 == 0 ? AT_PKH : AT_XRipple;
        destination.accountId = RandomAccount();
        destination.hasTag = destination.type == AT_XRipple && i % 4 == 1;
        destination.tag = destination.hasTag ? atest::RandomBelow(0x100000000ULL) : 0;
        auto arm = atest::ZeroArm<rippleTransactionParametersS>();
        atest::SetDestination(arm, xrp.EncodeXrpAddress(destination));
        arm.amount[0] = i % 7 == 0 ? 100000000000000000ULL : atest::RandomBelow(100000000000000000ULL);
        arm.fee = atest::RandomBelow(1000000);
        arm.nonce = atest::RandomBelow(0x100000000ULL);
        const std::string tag = destination.hasTag     ? std::to_string(destination.tag)
            : destination.type == AT_PKH && i % 3 == 0 ? std::to_string(atest::RandomBelow(0x100000000ULL))
                                                       : "";
        arm.destinationTag = tag.c_str();
        Bytes built;
        ASSERT_EQ(xrp.BuildAccountTransaction(xrp.EncodeXrpAddress(sender).c_str(), built,
                      reinterpret_cast<generateTransactionParameters*>(&arm), {}),
            EC_NO_ERROR);
        const uint32_t size = xrp.ParseTransaction(built.data(), static_cast<uint32_t>(built.size()), nullptr,
            false, nullptr, uint256_t(1000000), "XRP");
        ASSERT_NE(size, 0u);
        Expected e;
        ASSERT_TRUE(xrp.ParsePayment(built.data(), size, e.payment, false));
        e.payment.SigningPubKey = atest::RandomBytes(33);
        e.payment.TxnSignature = atest::RandomBytes(70 + atest::RandomBelow(3));
        if (i % 5 == 0)
            e.payment.LastLedgerSequence = 1 + static_cast<uint32_t>(atest::RandomBelow(0xFFFFFFFEULL));
        xrp.SerializePayment(e.payment, e.signedBytes, false);
        lines.push_back("tx " + ctest::Hex(Bytes(built.begin(), built.begin() + size)));
        lines.push_back("tx " + ctest::Hex(e.signedBytes));
        expected.push_back(std::move(e));
    }
    const auto answers = ktest::RunOracle("xrpl.js", lines);
    ASSERT_EQ(answers.size(), lines.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const tamber::xrpPaymentS& p = expected[i].payment;
        const auto unsignedParts = ctest::Tokens(answers[2 * i]);
        const auto parts = ctest::Tokens(answers[2 * i + 1]);
        ASSERT_EQ(unsignedParts.size(), 13u) << answers[2 * i];
        ASSERT_EQ(parts.size(), 13u) << answers[2 * i + 1];
        EXPECT_EQ(unsignedParts[0], "Payment");
        EXPECT_EQ(unsignedParts[7], std::string(66, '0'));
        EXPECT_EQ(unsignedParts[8], "-");
        EXPECT_EQ(parts[0], "Payment");
        EXPECT_EQ(parts[1], std::to_string(p.Flags));
        EXPECT_EQ(parts[2], std::to_string(p.Sequence));
        EXPECT_EQ(parts[3], p.hasDestinationTag ? std::to_string(p.DestinationTag) : "-");
        EXPECT_EQ(parts[4], p.LastLedgerSequence != 0 ? std::to_string(p.LastLedgerSequence) : "-");
        EXPECT_EQ(parts[5], std::to_string(p.Amount));
        EXPECT_EQ(parts[6], std::to_string(p.Fee));
        EXPECT_EQ(parts[7], ctest::Upper(ctest::Hex(p.SigningPubKey)));
        EXPECT_EQ(parts[8], ctest::Upper(ctest::Hex(p.TxnSignature)));
        tamber::xrpAddressS account, destination;
        account.type = destination.type = AT_PKH;
        account.accountId = p.Account;
        destination.accountId = p.Destination;
        EXPECT_EQ(parts[9], xrp.EncodeXrpAddress(account));
        EXPECT_EQ(parts[10], xrp.EncodeXrpAddress(destination));
        // Our field order is the canonical one, and the id is the ledger's hash without bit 0.
        EXPECT_EQ(parts[11], ctest::Upper(ctest::Hex(expected[i].signedBytes)));
        EXPECT_EQ(parts[12], atest::IdOf(xrp, expected[i].signedBytes));
    }
}

} // namespace
