// The fixed-width integers against Python's integers on random operands.
#include <tamberlib/uint256_t.h>

#include "support/Oracle.h"
#include "support/Random.h"
#include "support/RandomUint256.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <functional>
#include <stdexcept>

namespace {

// Hex text of the words (most significant first) without leading zeros, built without the
// class's own text conversion.
std::string WordsHex(std::initializer_list<std::uint64_t> words)
{
    std::string out;
    for (std::uint64_t w : words) {
        char buf[17];
        std::snprintf(buf, sizeof buf, "%016" PRIx64, w);
        out += buf;
    }
    const auto first = out.find_first_not_of('0');
    return first == std::string::npos ? "0" : out.substr(first);
}

std::string ValueHex(const uint256_t& v)
{
    return WordsHex({ v.upper().upper(), v.upper().lower(), v.lower().upper(), v.lower().lower() });
}

std::string ValueHex(const Unsigned128& v)
{
    return WordsHex({ v.upper(), v.lower() });
}

uint256_t RandomOperand()
{
    return ktest::RandomValue(ktest::Rng());
}

Unsigned128 RandomValue128()
{
    return RandomOperand().lower();
}

uint256_t RandomShift()
{
    auto& rng = ktest::Rng();
    switch (rng() % 8) {
    case 0:
        return uint256_t(rng() % 512);
    case 1:
        return RandomOperand(); // almost always far beyond the width
    default:
        return uint256_t(rng() % 257);
    }
}

std::string Answer(const std::function<std::string()>& op)
{
    try {
        return op();
    } catch (const std::domain_error& e) {
        return std::string(e.what()) == "Error: division or modulus by 0" ? "div0" : "wrong text";
    }
}

struct Case {
    std::string line;
    std::string ours;
};

void CompareWithOracle(const std::vector<Case>& cases)
{
    std::vector<std::string> lines;
    for (const auto& c : cases)
        lines.push_back(c.line);
    const auto answers = ktest::RunOracle("uint256.py", lines);
    ASSERT_EQ(answers.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].ours, answers[i]) << cases[i].line;
}

using Op256 = std::function<uint256_t(const uint256_t&, const uint256_t&)>;

const std::vector<std::pair<std::string, Op256>>& Operators256()
{
    static const std::vector<std::pair<std::string, Op256>> ops = {
        { "+", [](auto& a, auto& b) { return a + b; } },
        { "-", [](auto& a, auto& b) { return a - b; } },
        { "*", [](auto& a, auto& b) { return a * b; } },
        { "/", [](auto& a, auto& b) { return a / b; } },
        { "%", [](auto& a, auto& b) { return a % b; } },
        { "|", [](auto& a, auto& b) { return a | b; } },
        { "&", [](auto& a, auto& b) { return a & b; } },
        { "^", [](auto& a, auto& b) { return a ^ b; } },
        { "<<", [](auto& a, auto& b) { return a << b; } },
        { ">>", [](auto& a, auto& b) { return a >> b; } },
    };
    return ops;
}

} // namespace

TEST(Uint256Oracle, OperatorsAgreeWithPython)
{
    auto& rng = ktest::Rng();
    std::vector<Case> cases;
    for (const auto& entry : Operators256()) {
        const std::string& name = entry.first;
        const Op256& op = entry.second;
        const bool shift = name == "<<" || name == ">>";
        const bool division = name == "/" || name == "%";
        for (int i = 0; i < 400; ++i) {
            const uint256_t a = RandomOperand();
            uint256_t b = shift ? RandomShift() : RandomOperand();
            if (division && i % 3 == 0)
                b = a >> uint256_t(rng() % 70); // divisor close to the dividend in size
            cases.push_back({ "256 " + name + " " + ValueHex(a) + " " + ValueHex(b),
                Answer([&] { return ValueHex(op(a, b)); }) });
        }
    }
    CompareWithOracle(cases);
}

TEST(Uint256Oracle, CompoundAssignmentsAgreeWithPython)
{
    using Assign = std::function<void(uint256_t&, const uint256_t&)>;
    const std::vector<std::pair<std::string, Assign>> ops = {
        { "+", [](auto& a, auto& b) { a += b; } },
        { "-", [](auto& a, auto& b) { a -= b; } },
        { "*", [](auto& a, auto& b) { a *= b; } },
        { "/", [](auto& a, auto& b) { a /= b; } },
        { "%", [](auto& a, auto& b) { a %= b; } },
        { "|", [](auto& a, auto& b) { a |= b; } },
        { "&", [](auto& a, auto& b) { a &= b; } },
        { "^", [](auto& a, auto& b) { a ^= b; } },
        { "<<", [](auto& a, auto& b) { a <<= b; } },
        { ">>", [](auto& a, auto& b) { a >>= b; } },
    };
    std::vector<Case> cases;
    for (const auto& [name, assign] : ops) {
        const Assign& op = assign; // a lambda cannot name a structured binding in every compiler
        for (int i = 0; i < 100; ++i) {
            uint256_t a = RandomOperand();
            const uint256_t b = (name == "<<" || name == ">>") ? RandomShift() : RandomOperand();
            const std::string line = "256 " + name + " " + ValueHex(a) + " " + ValueHex(b);
            cases.push_back({ line, Answer([&] {
                                 op(a, b);
                                 return ValueHex(a);
                             }) });
        }
    }
    CompareWithOracle(cases);
}

TEST(Uint256Oracle, ComparisonsAndBitsAgreeWithPython)
{
    std::vector<Case> cases;
    for (int i = 0; i < 500; ++i) {
        const uint256_t a = RandomOperand();
        // Equal operands and operands that differ in one low word are the interesting ones.
        const uint256_t b = i % 4 == 0 ? a : i % 4 == 1 ? a ^ uint256_t(1) : RandomOperand();
        const int cmp = a < b ? -1 : a > b ? 1 : 0;
        // Every operator must agree with the three-way answer.
        const bool consistent = (a == b) == (cmp == 0) && (a != b) == (cmp != 0) && (a <= b) == (cmp <= 0)
            && (a >= b) == (cmp >= 0) && (b < a) == (cmp > 0);
        cases.push_back({ "256 cmp " + ValueHex(a) + " " + ValueHex(b),
            consistent ? std::to_string(cmp) : "inconsistent" });
        cases.push_back({ "256 bits " + ValueHex(a), std::to_string(a.bits()) });
    }
    CompareWithOracle(cases);
}

TEST(Uint256Oracle, TextInEveryBaseAgreesWithPython)
{
    auto& rng = ktest::Rng();
    std::vector<Case> cases;
    for (unsigned base = 2; base <= 16; ++base) {
        for (int i = 0; i < 60; ++i) {
            const uint256_t a = i == 0 ? uint256_t() : RandomOperand();
            const unsigned minimum = i % 3 == 0 ? unsigned(rng() % 300) : 0;
            cases.push_back(
                { "256 str " + ValueHex(a) + " " + std::to_string(base) + " " + std::to_string(minimum),
                    a.str(base, minimum) });
        }
    }
    CompareWithOracle(cases);
}

namespace {

std::string BytesHex(const std::string& text)
{
    return ktest::ToHex(std::vector<unsigned char>(text.begin(), text.end()));
}

// Texts to read: long digit runs (which wrap), hexadecimal of either case, and runs with one
// foreign character somewhere.
std::string RandomNumberText()
{
    auto& rng = ktest::Rng();
    const bool hex = rng() % 2;
    const char* digits = hex ? "0123456789abcdefABCDEF" : "0123456789";
    const size_t count = hex ? 22 : 10;
    std::string text = hex ? "0x" : "";
    const size_t length = ktest::RandomLength(hex ? 80 : 100);
    for (size_t i = 0; i < length; ++i)
        text += digits[rng() % count];
    if (rng() % 5 == 0) {
        static const char foreign[] = " -+.xXgG\t\x80";
        text.insert(text.begin() + long(rng() % (text.size() + 1)), foreign[rng() % (sizeof foreign - 1)]);
    }
    return text;
}

} // namespace

TEST(Uint256Oracle, ReadingTextAgreesWithPython)
{
    std::vector<Case> cases;
    for (int i = 0; i < 1500; ++i) {
        const std::string text = RandomNumberText();
        cases.push_back({ "256 text " + BytesHex(text), ValueHex(uint256_t(text)) });
        cases.push_back({ "128 text " + BytesHex(text), ValueHex(Unsigned128(text)) });
    }
    // The text of a value reads back as the same value.
    for (int i = 0; i < 200; ++i) {
        const uint256_t a = RandomOperand();
        const std::string dec = a.str(), hex = "0x" + a.str(16);
        cases.push_back({ "256 text " + BytesHex(dec), ValueHex(uint256_t(dec)) });
        cases.push_back({ "256 text " + BytesHex(hex), ValueHex(uint256_t(hex)) });
    }
    CompareWithOracle(cases);
}

TEST(Unsigned128Oracle, OperatorsAgreeWithPython)
{
    using Op = std::function<Unsigned128(const Unsigned128&, const Unsigned128&)>;
    const std::vector<std::pair<std::string, Op>> ops = {
        { "*", [](auto& a, auto& b) { return a * b; } },
        { "/", [](auto& a, auto& b) { return a / b; } },
        { "%", [](auto& a, auto& b) { return a % b; } },
        { "<<", [](auto& a, auto& b) { return a << b; } },
        { ">>", [](auto& a, auto& b) { return a >> b; } },
    };
    auto& rng = ktest::Rng();
    std::vector<Case> cases;
    for (const auto& [name, operation] : ops) {
        const auto& op = operation; // a lambda cannot name a structured binding in every compiler
        const bool shift = name == "<<" || name == ">>";
        for (int i = 0; i < 300; ++i) {
            const Unsigned128 a = RandomValue128();
            const Unsigned128 b
                = shift ? (i % 8 == 0 ? RandomValue128() : Unsigned128(rng() % 130)) : RandomValue128();
            cases.push_back({ "128 " + name + " " + ValueHex(a) + " " + ValueHex(b),
                Answer([&] { return ValueHex(op(a, b)); }) });
        }
    }
    for (int i = 0; i < 300; ++i) {
        const Unsigned128 a = RandomValue128();
        const Unsigned128 b = i % 4 == 0 ? a : RandomValue128();
        const int cmp = a < b ? -1 : a > b ? 1 : 0;
        cases.push_back({ "128 cmp " + ValueHex(a) + " " + ValueHex(b), std::to_string(cmp) });
        cases.push_back({ "128 bits " + ValueHex(a), std::to_string(a.bits()) });
        const unsigned minimum = unsigned(rng() % 50);
        cases.push_back({ "128 str " + ValueHex(a) + " 10 " + std::to_string(minimum), a.str(minimum) });
    }
    CompareWithOracle(cases);
}
