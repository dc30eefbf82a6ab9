#include "codec/AmountText.h"

#include "support/Oracle.h"
#include "support/Random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tamber;

namespace {

uint256_t RandomAmount()
{
    const unsigned bits = unsigned(ktest::Rng()() % 257);
    uint256_t value(ktest::Rng()(), ktest::Rng()(), ktest::Rng()(), ktest::Rng()());
    return bits == 0 ? uint256_t() : value >> uint256_t(256 - bits);
}

std::string RandomDigits(std::size_t n)
{
    std::string digits;
    for (std::size_t i = 0; i < n; ++i)
        digits += char('0' + ktest::Rng()() % 10);
    return digits;
}

} // namespace

// Random amounts under random multipliers, against decimal arithmetic.
TEST(AmountTextOracle, FormatMatchesDecimalArithmetic)
{
    struct Case {
        uint256_t amount;
        unsigned decimals;
    };
    std::vector<Case> cases;
    std::vector<std::string> lines;
    for (int i = 0; i < 2000; ++i) {
        Case c{ RandomAmount(), unsigned(ktest::Rng()() % 78) };
        lines.push_back("format " + c.amount.str() + " " + std::to_string(c.decimals));
        cases.push_back(c);
    }
    const std::vector<std::string> answers = ktest::RunOracle("amount_text.py", lines);
    ASSERT_EQ(answers.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string ours = FormatAmount(cases[i].amount, PowerOfTen(cases[i].decimals), "");
        EXPECT_EQ(ours, answers[i]) << lines[i];
        EXPECT_EQ(ParseAmount(ours, PowerOfTen(cases[i].decimals)), cases[i].amount) << lines[i];
    }
}

// Random decimal texts (leading zeros, long fractions that are cut, huge values that wrap).
TEST(AmountTextOracle, ParseMatchesDecimalArithmetic)
{
    struct Case {
        std::string text;
        unsigned decimals;
    };
    std::vector<Case> cases;
    std::vector<std::string> lines;
    for (int i = 0; i < 2000; ++i) {
        const unsigned decimals = unsigned(ktest::Rng()() % 78);
        std::string whole = RandomDigits(ktest::RandomLength(90));
        std::string fraction = RandomDigits(ktest::RandomLength(decimals + 6));
        std::string text = whole;
        if (!fraction.empty() || ktest::Rng()() % 4 == 0)
            text += "." + fraction;
        if (whole.empty() && fraction.empty())
            text = "0";
        lines.push_back("parse " + text + " " + std::to_string(decimals));
        // Blanks around the parts are ours to ignore; the reference gets the plain number.
        if (ktest::Rng()() % 3 == 0 && text.find('.') != std::string::npos)
            text = " " + text.replace(text.find('.'), 1, " .\t") + " ";
        cases.push_back({ text, decimals });
    }
    const std::vector<std::string> answers = ktest::RunOracle("amount_text.py", lines);
    ASSERT_EQ(answers.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(ParseAmount(cases[i].text, PowerOfTen(cases[i].decimals)).str(), answers[i]) << lines[i];
}
