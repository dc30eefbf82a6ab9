#include "CryptoOrgTesting.h"

#include <gtest/gtest.h>

#include <random>

// In a namespace of its own, so that the helpers' names stay out of the other files of its batch.
namespace crypto_org_oracle_test {

using namespace crotest;

TEST(CryptoOrgOracle, AddressesOfKeys)
{
    tamber::CurrencyCryptoOrg cro;
    std::vector<Bytes> keys;
    std::vector<std::string> lines;
    for (int i = 0; i < 100; ++i) {
        Bytes key = Random(33);
        key[0] = 2 + (i & 1);
        lines.push_back("addr cro " + Hex(key));
        keys.push_back(key);
    }
    const std::vector<std::string> answers = ktest::RunOracle("cosmos.js", lines);
    ASSERT_EQ(answers.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(cro.AddressFromKey(keys[i]), answers[i]);
        EXPECT_EQ(cro.AddressForType(tamber::Base64Encode(keys[i]), AT_B32, nullptr), answers[i]);
        EXPECT_EQ(cro.AddressType(answers[i].c_str()), AT_B32);
    }
}

TEST(CryptoOrgOracle, BuiltSignDocsAndTxRawsDecode)
{
    tamber::CurrencyCryptoOrg cro;
    std::mt19937_64 rng(ktest::Rng()());
    struct Case {
        Bytes signDoc;
        Bytes signature;
        std::string expected; // everything after the chain id and account number
        std::string chainId;
        uint64_t account;
    };
    std::vector<Case> cases;
    std::vector<std::string> lines;
    for (int i = 0; i < 200; ++i) {
        Bytes key = Random(33);
        key[0] = 2;
        const std::string to = cro.AddressFromKey(Random(20));
        cryptoOrgTransactionParametersS p = Parameters(to, rng());
        p.amount[1] = (i % 4 == 0) ? rng() : 0; // amounts beyond 64 bits
        p.feeAmount = rng() % 1000000;
        p.gasLimit = rng() % 500000;
        p.sequence = rng() % 2 ? rng() : 0;
        p.accountNumber = rng() % 1000000;
        p.timeoutHeight = rng() % 3 ? 0 : rng() % 10000000;
        const std::string memo = (i % 3 == 0) ? "" : "memo " + std::to_string(rng() % 1000);
        Copy(p.memo, sizeof p.memo, memo);
        const std::string denom = (i % 5 == 0) ? "ibc/ABC" : "";
        Copy(p.denomination, sizeof p.denomination, denom);
        Bytes out;
        ASSERT_EQ(Build(cro, key, p, out), EC_NO_ERROR);
        ASSERT_GE(out.size(), 64u);
        Case c;
        c.signDoc.assign(out.begin(), out.end() - 64);
        c.signature = Random(64);
        c.chainId = p.chainId;
        c.account = p.accountNumber;
        const uint256_t amount(p.amount[3], p.amount[2], p.amount[1], p.amount[0]);
        c.expected = cro.AddressFromKey(key) + "|" + to + "|" + (denom.empty() ? "basecro" : denom) + ":"
            + amount.str() + "|" + Hex(Bytes(memo.begin(), memo.end())) + "|"
            + std::to_string(p.timeoutHeight)
            + "|/cosmos.bank.v1beta1.MsgSend,/cosmos.crypto.secp256k1.PubKey|" + Hex(key) + "|1|"
            + std::to_string(p.sequence) + "|basecro:" + std::to_string(p.feeAmount) + "|"
            + std::to_string(p.gasLimit);
        lines.push_back("signdoc " + Hex(c.signDoc));
        lines.push_back("txraw " + Hex(SignedForm(c.signDoc, c.signature)));
        cases.push_back(std::move(c));
    }
    const std::vector<std::string> answers = ktest::RunOracle("cosmos.js", lines);
    ASSERT_EQ(answers.size(), lines.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(answers[2 * i], c.chainId + "|" + std::to_string(c.account) + "|" + c.expected);
        EXPECT_EQ(answers[2 * i + 1], "|0|" + c.expected + "|" + Hex(c.signature));
    }
}

} // namespace crypto_org_oracle_test
