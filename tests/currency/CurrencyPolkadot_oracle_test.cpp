#include "PolkadotTesting.h"

#include "currency/CurrencyKusama.h"
#include "currency/ScaleCompact.h"

#include "support/Random.h"

#include <tamberlib/AddressTypes.h>

#include <gtest/gtest.h>

// In a namespace of its own, so that the helpers' names stay out of the other files of its batch.
namespace polkadot_oracle_test {

using namespace dtest;

TEST(PolkadotOracle, Ss58TextsOfRandomKeysOnBothNetworks)
{
    tamber::CurrencyPolkadot dot;
    tamber::CurrencyKusama ksm;
    std::vector<Bytes> keys;
    std::vector<std::string> lines;
    for (int i = 0; i < 300; ++i) {
        const auto key = ktest::RandomBytes(32);
        keys.emplace_back(key.begin(), key.end());
        lines.push_back("ss58 0 " + Hex(keys.back()));
        lines.push_back("ss58 2 " + Hex(keys.back()));
    }
    const auto answers = ktest::RunOracle("polkadot.js", lines);
    ASSERT_EQ(answers.size(), lines.size());
    std::vector<std::string> decodeLines;
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string dotText = dot.PublicKeyToAddress(keys[i]);
        const std::string ksmText = ksm.PublicKeyToAddress(keys[i]);
        EXPECT_EQ(dotText, answers[2 * i]);
        EXPECT_EQ(ksmText, answers[2 * i + 1]);
        EXPECT_EQ(dot.DecodeSs58Address(answers[2 * i]), keys[i]);
        EXPECT_EQ(ksm.AddressType(answers[2 * i].c_str()), AT_errType);
        // A changed character: both sides must agree on acceptance.
        std::string changed = answers[2 * i];
        changed[5 + i % 30] = changed[5 + i % 30] == '2' ? '3' : '2';
        decodeLines.push_back("decode 0 " + changed);
    }
    const auto decoded = ktest::RunOracle("polkadot.js", decodeLines);
    ASSERT_EQ(decoded.size(), decodeLines.size());
    for (size_t i = 0; i < decodeLines.size(); ++i) {
        const std::string text = decodeLines[i].substr(9);
        const Bytes ours = dot.DecodeSs58Address(text);
        if (decoded[i].rfind("ERR", 0) == 0) {
            EXPECT_TRUE(ours.empty()) << text;
        } else {
            EXPECT_EQ(Hex(ours), decoded[i]) << text;
        }
    }
}

TEST(PolkadotOracle, CompactIntegers)
{
    std::vector<uint64_t> values
        = { 0, 1, 63, 64, 16383, 16384, (1u << 30) - 1, 1u << 30, UINT32_MAX, uint64_t(1) << 32, UINT64_MAX };
    for (int i = 0; i < 500; ++i) {
        const unsigned bits = static_cast<unsigned>(ktest::Rng()() % 64) + 1;
        values.push_back(ktest::Rng()() >> (64 - bits));
    }
    std::vector<std::string> lines;
    for (const uint64_t v : values)
        lines.push_back("compact " + std::to_string(v));
    const auto answers = ktest::RunOracle("polkadot.js", lines);
    ASSERT_EQ(answers.size(), lines.size());
    for (size_t i = 0; i < values.size(); ++i) {
        Bytes out;
        tamber::AppendCompact(out, values[i]);
        EXPECT_EQ(Hex(out), answers[i]) << values[i];
        uint256_t back;
        size_t at = 0;
        ASSERT_TRUE(tamber::ReadCompact256(out.data(), out.size(), at, back));
        EXPECT_EQ(back, uint256_t(values[i]));
    }
}

TEST(PolkadotOracle, MortalErasOfPowerOfTwoPeriods)
{
    std::vector<std::pair<uint32_t, uint64_t>> cases;
    for (uint32_t period = 4; period <= 4096; period *= 2)
        for (int i = 0; i < 20; ++i)
            cases.emplace_back(period, ktest::Rng()() % 50000000);
    std::vector<std::string> lines;
    for (const auto& [period, block] : cases)
        lines.push_back("era " + std::to_string(period) + " " + std::to_string(block));
    const auto answers = ktest::RunOracle("polkadot.js", lines);
    ASSERT_EQ(answers.size(), lines.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        uint16_t era = 0;
        ASSERT_TRUE(tamber::MortalEra(cases[i].first, cases[i].second, era));
        EXPECT_EQ(Hex({ static_cast<uint8_t>(era), static_cast<uint8_t>(era >> 8) }), answers[i]) << lines[i];
    }
}

} // namespace polkadot_oracle_test
