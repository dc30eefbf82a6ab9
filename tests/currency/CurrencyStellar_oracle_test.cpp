#include "currency/AccountRulesTesting.h"
#include "currency/CurrencyStellar.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/ErrorCodes.h>
#include <tamberlib/stellarTransactionParametersS.h>

#include <gtest/gtest.h>

namespace {

using atest::Bytes;

TEST(CurrencyStellarOracle, AddressesAgreeWithStrKey)
{
    tamber::CurrencyStellar xlm;
    std::vector<Bytes> keys;
    std::vector<std::string> lines;
    for (int i = 0; i < 300; ++i) {
        keys.push_back(atest::RandomBytes(32));
        lines.push_back("addr " + ctest::Hex(keys.back()));
    }
    const auto texts = ktest::RunOracle("stellar.js", lines);
    ASSERT_EQ(texts.size(), lines.size());
    std::vector<std::string> checks;
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(xlm.EncodeStellarAddress(keys[i]), texts[i]);
        EXPECT_EQ(xlm.DecodeStellarAddress(texts[i]), keys[i]);
        std::string mutated = texts[i];
        mutated[atest::RandomBelow(mutated.size())]
            = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567"[atest::RandomBelow(32)];
        if (i % 10 == 0)
            mutated.pop_back();
        checks.push_back("chk " + mutated);
    }
    const auto valid = ktest::RunOracle("stellar.js", checks);
    ASSERT_EQ(valid.size(), checks.size());
    for (size_t i = 0; i < valid.size(); ++i) {
        const std::string text = checks[i].substr(4);
        EXPECT_EQ(xlm.AddressType(text.c_str()) == AT_PKH, valid[i] == "1") << text;
    }
}

std::string RandomMemo(int kind)
{
    if (kind == 0)
        return "";
    if (kind == 1)
        return std::to_string(atest::RandomBelow(UINT64_MAX));
    std::string text = "m";
    const size_t length = atest::RandomBelow(28);
    for (size_t i = 0; i < length; ++i)
        text += static_cast<char>(' ' + atest::RandomBelow(95));
    return text;
}

TEST(CurrencyStellarOracle, TransactionsDecodeAndHashAsStellarBaseDoes)
{
    tamber::CurrencyStellar xlm;
    struct Case {
        std::string source, destination, memo;
        uint64_t amount, fee, nonce;
        uint8_t create;
        Bytes signedBytes;
    };
    std::vector<Case> cases;
    std::vector<std::string> lines;
    for (int i = 0; i < 300; ++i) {
        Case c;
        c.source = xlm.EncodeStellarAddress(atest::RandomBytes(32));
        c.destination = xlm.EncodeStellarAddress(atest::RandomBytes(32));
        c.memo = RandomMemo(i % 3);
        c.amount = i % 11 == 0 ? static_cast<uint64_t>(INT64_MAX)
                               : atest::RandomBelow(static_cast<uint64_t>(INT64_MAX));
        c.fee = atest::RandomBelow(0x100000000ULL);
        c.nonce = atest::RandomBelow(static_cast<uint64_t>(INT64_MAX));
        c.create = i % 4 == 0;
        auto arm = atest::ZeroArm<stellarTransactionParametersS>();
        atest::SetDestination(arm, c.destination);
        arm.amount[0] = c.amount;
        arm.fee = c.fee;
        arm.nonce = c.nonce;
        arm.createDestination = c.create;
        arm.memo = c.memo.c_str();
        Bytes built;
        ASSERT_EQ(xlm.BuildAccountTransaction(
                      c.source.c_str(), built, reinterpret_cast<generateTransactionParameters*>(&arm), {}),
            EC_NO_ERROR);
        tamber::stellarTransactionS transaction;
        ASSERT_TRUE(xlm.ParseXdr(built.data(), built.size(), transaction, false));
        lines.push_back("unsigned "
            + ctest::Hex(Bytes(built.begin(), built.begin() + static_cast<long>(transaction.consumed))));
        for (int s = 0; s < 1 + i % 3; ++s) {
            tamber::stellarSignatureS signature;
            const Bytes hint = atest::RandomBytes(4);
            std::memcpy(signature.hint, hint.data(), 4);
            signature.signature = atest::RandomBytes(64);
            transaction.signatures.push_back(signature);
        }
        c.signedBytes = xlm.SerializeXdr(transaction);
        lines.push_back("signed " + ctest::Hex(c.signedBytes));
        cases.push_back(std::move(c));
    }
    const auto answers = ktest::RunOracle("stellar.js", lines);
    ASSERT_EQ(answers.size(), lines.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        std::string memoType = "0", memoValue = "-";
        if (!c.memo.empty()) {
            const bool isId = c.memo[0] != 'm';
            memoType = isId ? "2" : "1";
            memoValue = isId ? c.memo : ctest::Hex(atest::Text(c.memo));
        }
        const std::string fields = c.source + " " + std::to_string(c.fee) + " " + std::to_string(c.nonce)
            + " " + memoType + " " + memoValue + " 1 " + (c.create ? "0 " : "1 ") + c.destination + " "
            + std::to_string(c.amount);
        const std::string network = ctest::Hex(Bytes(xlm.NetworkId(), xlm.NetworkId() + 32));
        EXPECT_EQ(answers[2 * i], network + " " + fields + " 0");
        const size_t signatures = 1 + i % 3;
        EXPECT_EQ(answers[2 * i + 1],
            "- " + fields + " " + std::to_string(signatures) + " "
                + ctest::Hex(ctest::HexBytes(atest::IdOf(xlm, c.signedBytes))));
    }
}

} // namespace
