/*
 * Compares the amount reader, formatter and parser with a reference script on random and collected
 * input. Each test writes one text line per case, hands all lines to the script in one run and
 * matches the answers by position, so lines and cases must be filled in the same order. The fields
 * of a line are separated by blanks, which is why raw texts are sent in hexadecimal.
 */
#include "codec/AmountText.h"

#include "support/Oracle.h"
#include "support/Random.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace tamber;

namespace {

// Draws a bit length first and then shifts a full 256-bit value down, so small amounts turn up as
// often as large ones. A plain random value would almost always have close to 78 digits.
uint256_t RandomAmount()
{
    const unsigned bits = unsigned(ktest::Rng()() % 257);
    uint256_t value(ktest::Rng()(), ktest::Rng()(), ktest::Rng()(), ktest::Rng()());
    // For 8 bits the shift is 248 and leaves the top byte. Zero bits would need a shift by the
    // full width, so that case is answered separately.
    return bits == 0 ? uint256_t() : value >> uint256_t(256 - bits);
}

std::string RandomDigits(std::size_t n)
{
    std::string digits;
    for (std::size_t i = 0; i < n; ++i)
        digits += char('0' + ktest::Rng()() % 10);
    return digits;
}

// A text that is mostly close to an amount: runs of digits (leading zeros, the digits of 2^256 - 1
// and its neighbours), points and the characters that other number forms use.
std::string RandomAmountLikeText()
{
    // Zero minus one wraps to 2^256 - 1, which has 78 digits.
    static const std::string max = (uint256_t() - 1).str();
    static const char* const pieces[] = { ".", ".", " ", "-", "+", "e", "E", "x", "0x", ",", "_", "\t",
        "\xd9\xa1", "\xff", "0", "00000", "9", "5", "6", "10", "" };
    std::string text;
    const std::size_t count = ktest::RandomLength(6);
    for (std::size_t i = 0; i < count; ++i) {
        // Two of the four draws reach the default branch, so about half the pieces are signs,
        // points, blanks or other short strings between the digit runs.
        switch (ktest::Rng()() % 4) {
        case 0:
            text += RandomDigits(ktest::RandomLength(90));
            break;
        case 1:
            text += max.substr(0, ktest::RandomLength(max.size()));
            break;
        default:
            text += pieces[ktest::Rng()() % std::size(pieces)];
            break;
        }
    }
    // One text in eight ends in a zero byte, which a reader that stops at the terminator would
    // overlook.
    if (ktest::Rng()() % 8 == 0)
        text.push_back('\0');
    return text;
}

// Hexadecimal keeps blanks, tabs and zero bytes in a text from breaking the line apart. The dash
// stands for an empty text, whose field would otherwise vanish.
std::string HexOrDash(const std::string& text)
{
    return text.empty() ? "-" : ktest::ToHex(std::vector<unsigned char>(text.begin(), text.end()));
}

} // namespace

// Amount texts near and far from numbers, and the inputs the fuzz target of the reader has
// gathered (fuzz/corpus/decimal_amount: the first byte picks the places and the point rule as
// there), against Python's decimal arithmetic.
TEST(AmountTextOracle, ReadDecimalAmountMatchesDecimalArithmetic)
{
    struct Case {
        std::string text;
        unsigned places;
        AmountPoint point;
    };
    std::vector<Case> cases;
    for (int i = 0; i < 4000; ++i)
        cases.push_back({ RandomAmountLikeText(), unsigned(ktest::Rng()() % 128),
            ktest::Rng()() % 4 == 0 ? AmountPoint::refused : AmountPoint::allowed });
    const std::filesystem::path corpus
        = std::filesystem::path(KETTARA_SOURCE_DIR) / "fuzz/corpus/decimal_amount";
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream file(entry.path(), std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (bytes.empty())
            continue;
        // Must be unsigned for the comparison with 128 to work. A first byte of 130 means 2 places
        // with the point refused, while 5 means 5 places with the point allowed.
        const unsigned char first = static_cast<unsigned char>(bytes[0]);
        cases.push_back(
            { bytes.substr(1), first % 128u, first >= 128 ? AmountPoint::refused : AmountPoint::allowed });
    }
    std::vector<std::string> lines, ours;
    for (const Case& c : cases) {
        lines.push_back("read " + HexOrDash(c.text) + " " + std::to_string(c.places) + " "
            + (c.point == AmountPoint::refused ? "refused" : "allowed"));
        const std::optional<uint256_t> amount = ReadDecimalAmount(c.text, c.places, c.point);
        // A missing amount is written as a word, so it can't be confused with an amount of zero.
        ours.push_back(amount ? amount->str() : "none");
    }
    ktest::CompareAnswers(lines, ours, ktest::RunOracle("amount_text.py", lines));
}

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
        // Up to 77 decimals, since 10^77 is the largest power of ten below 2^256.
        Case c{ RandomAmount(), unsigned(ktest::Rng()() % 78) };
        lines.push_back("format " + c.amount.str() + " " + std::to_string(c.decimals));
        cases.push_back(c);
    }
    const std::vector<std::string> answers = ktest::RunOracle("amount_text.py", lines);
    // Stops the test on a short answer list, because the loop indexes answers by case.
    ASSERT_EQ(answers.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string ours = FormatAmount(cases[i].amount, PowerOfTen(cases[i].decimals), "");
        EXPECT_EQ(ours, answers[i]) << lines[i];
        // The way back must be exact: formatting keeps every digit the multiplier calls for, so
        // nothing is cut when reading.
        EXPECT_EQ(ParseAmount(ours, PowerOfTen(cases[i].decimals)), cases[i].amount) << lines[i];
    }
}

// Random decimal texts (leading zeros, long fractions that are cut, huge values that are no amount).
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
        // The length limit lies above decimals, so some fractions have more digits than the
        // multiplier can hold and must be cut.
        std::string fraction = RandomDigits(ktest::RandomLength(decimals + 6));
        std::string text = whole;
        // The point is sometimes written without a fraction, giving texts such as "12." as well.
        if (!fraction.empty() || ktest::Rng()() % 4 == 0)
            text += "." + fraction;
        if (whole.empty() && fraction.empty())
            text = "0";
        // The line has to be stored before blanks are added below, as they would split its text
        // field in two.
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
