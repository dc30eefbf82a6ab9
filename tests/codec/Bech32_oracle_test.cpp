#include "codec/Bech32.h"

#include "TextMutation.h"
#include "support/Oracle.h"
#include "support/Random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using tamber::Bech32Decode;
using tamber::Bech32Encode;
using tamber::ConvertBits;

namespace {

const std::string kPrintable = [] {
    std::string s;
    for (char c = 32; c < 127; ++c)
        s += c;
    return s;
}();

std::string RandomHrp()
{
    std::string hrp(1 + ktest::Rng()() % 30, 'a');
    for (char& c : hrp) {
        do
            c = static_cast<char>(33 + ktest::Rng()() % 94);
        while (c >= 'A' && c <= 'Z');
    }
    return hrp;
}

std::string DecodedLine(const tamber::Bech32Decoded& d)
{
    if (d.variant == 0)
        return "0";
    return std::to_string(d.variant) + " " + ktest::TextToHex(d.hrp) + " " + ktest::ToHex(d.data);
}

} // namespace

TEST(Bech32Oracle, EncodeAndDecodeAgreeWithReference)
{
    struct Case {
        std::string hrp;
        std::vector<uint8_t> words;
        int variant;
    };
    std::vector<Case> cases;
    std::vector<std::string> encodeLines;
    for (int i = 0; i < 1500; ++i) {
        Case c{ RandomHrp(), {}, 1 + static_cast<int>(ktest::Rng()() % 2) };
        c.words.resize(ktest::RandomLength(128 - 7 - c.hrp.size() + (i % 10 == 0 ? 3 : 0)));
        for (auto& w : c.words)
            w = static_cast<uint8_t>(ktest::Rng()() % 32);
        encodeLines.push_back(
            "enc " + std::to_string(c.variant) + " " + ktest::TextToHex(c.hrp) + " " + ktest::ToHex(c.words));
        cases.push_back(std::move(c));
    }
    const auto encoded = ktest::RunOracle("bech32_words.js", encodeLines);
    ASSERT_EQ(encoded.size(), cases.size());

    std::vector<std::string> texts, decodeLines;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        const std::string ours = Bech32Encode(c.hrp, c.words, c.variant);
        if (ours.size() > tamber::kBech32MaxLength) {
            EXPECT_EQ(encoded[i], "x") << ours;
            EXPECT_EQ(Bech32Decode(ours).variant, 0) << ours;
            continue;
        }
        ASSERT_EQ(ktest::TextToHex(ours), encoded[i]) << encodeLines[i];
        for (int k = 0; k < 3; ++k) {
            texts.push_back(k == 0 ? ours : ktest::MutateText(ours, kPrintable));
            decodeLines.push_back("dec " + ktest::TextToHex(texts.back()));
        }
    }
    const auto decoded = ktest::RunOracle("bech32_words.js", decodeLines);
    ASSERT_EQ(decoded.size(), texts.size());
    int failures = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (DecodedLine(Bech32Decode(texts[i])) != decoded[i]) {
            ADD_FAILURE() << "text '" << texts[i] << "': reference " << decoded[i];
            if (++failures > 10)
                break;
        }
    }
}

TEST(Bech32Oracle, ConvertBitsAgreesWithReference)
{
    std::vector<std::vector<uint8_t>> bytes, words;
    std::vector<std::string> lines;
    for (int i = 0; i < 1000; ++i) {
        bytes.push_back(ktest::RandomBytesWithLeadingZeros(65));
        lines.push_back("tw " + ktest::ToHex(bytes.back()));
    }
    for (int i = 0; i < 1000; ++i) {
        std::vector<uint8_t> w(ktest::RandomLength(105));
        const bool zeroTail = i % 2 == 0;
        for (std::size_t k = 0; k < w.size(); ++k)
            w[k] = static_cast<uint8_t>(zeroTail && k + 1 == w.size() ? 0 : ktest::Rng()() % 32);
        words.push_back(w);
        lines.push_back("fw " + ktest::ToHex(w));
    }
    const auto answers = ktest::RunOracle("bech32_words.js", lines);
    ASSERT_EQ(answers.size(), lines.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::vector<uint8_t> out;
        EXPECT_TRUE(ConvertBits(8, 5, true, out, bytes[i]));
        EXPECT_EQ(ktest::ToHex(out), answers[i]) << lines[i];
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::vector<uint8_t> out;
        const bool ok = ConvertBits(5, 8, false, out, words[i]);
        EXPECT_EQ(ok ? ktest::ToHex(out) : "x", answers[bytes.size() + i]) << lines[bytes.size() + i];
    }
}
