#include "currency/AccountRulesTesting.h"
#include "currency/CurrencyTon.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/ErrorCodes.h>
#include <tamberlib/tonTransactionParametersS.h>

#include <gtest/gtest.h>

namespace {

using atest::Bytes;

TEST(CurrencyTonOracle, AddressesAgreeWithTonCore)
{
    tamber::CurrencyTon ton;
    std::vector<tamber::tonAddressS> addresses;
    std::vector<std::string> lines;
    for (int i = 0; i < 300; ++i) {
        tamber::tonAddressS a;
        a.workchain = i % 3 == 0 ? 0xFF : 0;
        a.bounceable = i % 2;
        a.account = atest::RandomBytes(32);
        addresses.push_back(a);
        lines.push_back("enc " + std::to_string(a.workchain == 0xFF ? -1 : 0) + " " + ctest::Hex(a.account)
            + " " + std::to_string(a.bounceable));
    }
    const auto texts = ktest::RunOracle("ton.js", lines);
    ASSERT_EQ(texts.size(), lines.size());
    std::vector<std::string> decodeLines;
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(ton.EncodeTonAddress(addresses[i]), texts[i]);
        std::string text = texts[i];
        if (i % 4 == 0)
            text[atest::RandomBelow(text.size())] = "ABCDEFGHabcdefgh0123456789-_"[atest::RandomBelow(28)];
        if (i % 4 == 1)
            text = (addresses[i].workchain == 0xFF ? "-1:" : "0:") + ctest::Hex(addresses[i].account);
        decodeLines.push_back("dec " + text);
    }
    const auto decoded = ktest::RunOracle("ton.js", decodeLines);
    ASSERT_EQ(decoded.size(), decodeLines.size());
    for (size_t i = 0; i < decoded.size(); ++i) {
        const std::string text = decodeLines[i].substr(4);
        const tamber::tonAddressS ours = ton.DecodeTonAddress(text);
        const auto parts = ctest::Tokens(decoded[i]);
        if (parts[0] == "ERR" || parts[3] == "1") {
            EXPECT_TRUE(ours.account.empty()) << text;
            continue;
        }
        ASSERT_EQ(parts.size(), 4u);
        EXPECT_EQ(ctest::Hex(ours.account), parts[1]) << text;
        EXPECT_EQ(ours.workchain, static_cast<uint8_t>(std::stoi(parts[0]))) << text;
        EXPECT_EQ(ours.bounceable, parts[2] == "1" ? 1 : 0) << text;
    }
}

TEST(CurrencyTonOracle, TransferBagsReadAsTonCoreReadsThem)
{
    tamber::CurrencyTon ton;
    struct Expected {
        std::string destination;
        uint64_t amount;
        std::string comment;
        uint8_t bounceable;
    };
    std::vector<Expected> expected;
    std::vector<std::string> lines;
    for (int i = 0; i < 300; ++i) {
        tamber::tonAddressS a;
        a.workchain = i % 5 == 0 ? 0xFF : 0;
        a.bounceable = i % 2;
        a.account = atest::RandomBytes(32);
        Expected e;
        e.destination = (a.workchain == 0xFF ? "-1:" : "0:") + ctest::Hex(a.account);
        e.bounceable = a.bounceable;
        e.amount = i % 7 == 0 ? 0 : atest::RandomBelow(1ULL << (1 + atest::RandomBelow(60)));
        const size_t commentLength = i % 3 == 0 ? 0 : atest::RandomBelow(40);
        for (size_t k = 0; k < commentLength; ++k)
            e.comment += static_cast<char>('!' + atest::RandomBelow(90));
        auto arm = atest::ZeroArm<tonTransactionParametersS>();
        atest::SetDestination(arm, i % 2 == 0 ? e.destination : ton.EncodeTonAddress(a));
        arm.amount[0] = e.amount;
        arm.validUntil = static_cast<uint32_t>(atest::RandomBelow(0x100000000ULL));
        arm.seqno = static_cast<uint32_t>(atest::RandomBelow(0x100000000ULL));
        arm.sendMode = 3;
        arm.comment = e.comment.c_str();
        Bytes built;
        ASSERT_EQ(ton.BuildAccountTransaction(
                      "", built, reinterpret_cast<generateTransactionParameters*>(&arm), {}),
            EC_NO_ERROR);
        ASSERT_EQ(built.size(), 256u);
        const size_t bagSize = 11 + built[9] + 4;
        lines.push_back(
            "boc " + ctest::Hex(Bytes(built.begin(), built.begin() + static_cast<long>(bagSize))));
        expected.push_back(e);
    }
    const auto answers = ktest::RunOracle("ton.js", lines);
    ASSERT_EQ(answers.size(), lines.size());
    for (size_t i = 0; i < answers.size(); ++i) {
        const Expected& e = expected[i];
        const std::string comment = e.comment.empty() ? "-" : ctest::Hex(atest::Text(e.comment));
        EXPECT_EQ(answers[i],
            e.destination + " " + std::to_string(e.bounceable) + " 1 " + std::to_string(e.amount) + " "
                + comment);
    }
}

} // namespace
