// Our base58, base32, base64 and hex codecs against reference implementations (bs58 and base-x
// under node, Python's base64 and binascii), on random bytes and random texts in one run each.
#include "codec/TextCodecs.h"
#include "support/Oracle.h"
#include "support/Random.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

const std::string kBase32Chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567abcdefghijklmnopqrstuvwxyz";
const std::string kBase64Chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
const std::string kHexChars = "0123456789abcdefABCDEF";

std::string TextHex(const std::string& text)
{
    return ktest::ToHex(Bytes(text.begin(), text.end()));
}

char RandomCharOf(const std::string& chars)
{
    return chars[ktest::Rng()() % chars.size()];
}

std::string RandomText(const std::string& chars, size_t n)
{
    std::string s;
    for (size_t i = 0; i < n; ++i)
        s += RandomCharOf(chars);
    return s;
}

// A byte, never NUL, that is not one of chars.
char RandomForeignChar(const std::string& chars)
{
    for (;;) {
        const char c = static_cast<char>(1 + ktest::Rng()() % 255);
        if (chars.find(c) == std::string::npos)
            return c;
    }
}

// Replaces one character at a random place with a foreign one.
void Spoil(std::string& text, const std::string& chars)
{
    if (!text.empty())
        text[ktest::Rng()() % text.size()] = RandomForeignChar(chars);
}

std::string Upper(std::string s)
{
    for (auto& ch : s)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

// The oracle answers "ERR" where our decoders give an empty vector.
std::string Expected(const std::string& answer)
{
    return answer == "ERR" ? "" : answer;
}

TEST(TextCodecsOracle, Base58AgreesWithReferenceInBothAlphabets)
{
    struct Case {
        std::string line;
        int alphabet;
        bool encode;
        Bytes bytes;
        std::string text;
    };
    std::vector<Case> cases;
    for (int alphabet = 0; alphabet < 2; ++alphabet) {
        const std::string chars = tamber::Base58Alphabets[alphabet];
        for (int i = 0; i < 1200; ++i) {
            Bytes b = ktest::RandomBytesWithLeadingZeros(i < 1100 ? 80 : i < 1190 ? 600 : 4000);
            cases.push_back(
                { "enc " + std::to_string(alphabet) + " " + ktest::ToHex(b), alphabet, true, b, "" });
        }
        for (int i = 0; i < 1200; ++i) {
            std::string text = std::string(ktest::Rng()() % 4, chars[0])
                + RandomText(chars, ktest::RandomLength(i < 1180 ? 90 : 5000));
            if (i % 4 == 0)
                Spoil(text, chars);
            cases.push_back(
                { "dec " + std::to_string(alphabet) + " " + TextHex(text), alphabet, false, {}, text });
        }
    }
    std::vector<std::string> lines;
    for (const auto& c : cases)
        lines.push_back(c.line);
    const auto answers = ktest::RunOracle("base58.js", lines);
    ASSERT_EQ(answers.size(), cases.size());

    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        if (c.encode) {
            const std::string text = tamber::Base58Encode(c.bytes.data(), c.bytes.size(), c.alphabet);
            EXPECT_EQ(text, answers[i]) << c.line;
            Bytes back{ 0xEE };
            ASSERT_TRUE(tamber::Base58Decode(text, back, c.alphabet)) << c.line;
            EXPECT_EQ(back, c.bytes) << c.line;
        } else {
            Bytes out{ 0xEE, 0xFF };
            const bool ok = tamber::Base58Decode(c.text, out, c.alphabet);
            EXPECT_EQ(ok, answers[i] != "ERR") << c.line;
            if (ok)
                EXPECT_EQ(ktest::ToHex(out), answers[i]) << c.line;
            else
                EXPECT_EQ(out, (Bytes{ 0xEE, 0xFF }))
                    << c.line << ": a refused text must leave the output alone";
        }
    }
}

// Valid layouts of a padded text: whole groups of data characters and a last group with the given
// number of data characters followed by pad characters. The data characters are random, so the
// bits past the last whole byte need not be zero.
std::string RandomPadded(const std::string& chars, size_t groups, size_t groupSize, size_t lastData)
{
    std::string s = RandomText(chars, groups * groupSize);
    if (lastData > 0)
        s += RandomText(chars, lastData) + std::string(groupSize - lastData, '=');
    return s;
}

TEST(TextCodecsOracle, Base32Base64AndHexAgreeWithPython)
{
    enum Kind { B32, B64, HEX };
    struct Case {
        std::string line;
        Kind kind;
        bool encode;
        Bytes bytes;
        std::string text;
    };
    std::vector<Case> cases;
    const char* encodeOps[] = { "b32e", "b64e", "hexe" };
    const char* decodeOps[] = { "b32d", "b64d", "hexd" };
    for (Kind kind : { B32, B64, HEX }) {
        for (int i = 0; i < 800; ++i) {
            Bytes b = ktest::RandomBytesWithLeadingZeros(i < 750 ? 70 : 700);
            cases.push_back({ std::string(encodeOps[kind]) + " " + ktest::ToHex(b), kind, true, b, "" });
        }
        for (int i = 0; i < 800; ++i) {
            std::string text;
            const size_t groups = ktest::RandomLength(12);
            if (kind == B32) {
                static const size_t lastData[] = { 0, 2, 4, 5, 7 };
                text = RandomPadded(kBase32Chars, groups, 8, lastData[ktest::Rng()() % 5]);
                if (i % 5 == 0)
                    Spoil(text, kBase32Chars + "=");
            } else if (kind == B64) {
                static const size_t lastData[] = { 0, 2, 3 };
                text = RandomPadded(kBase64Chars, groups, 4, lastData[ktest::Rng()() % 3]);
                if (i % 5 == 0)
                    Spoil(text, kBase64Chars + "=");
            } else {
                text = RandomText(kHexChars, ktest::RandomLength(40));
                if (i % 3 == 0)
                    text = "0x" + text;
                if (i % 7 == 0)
                    Spoil(text, kHexChars);
            }
            if (i % 11 == 0 && !text.empty())
                text.pop_back(); // a length that is not a whole number of groups or pairs
            cases.push_back({ std::string(decodeOps[kind]) + " " + TextHex(text), kind, false, {}, text });
        }
    }
    std::vector<std::string> lines;
    for (const auto& c : cases)
        lines.push_back(c.line);
    const auto answers = ktest::RunOracle("rfc4648.py", lines);
    ASSERT_EQ(answers.size(), cases.size());

    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        if (c.encode) {
            std::string text;
            Bytes back;
            switch (c.kind) {
            case B32:
                text = tamber::Base32Encode(c.bytes);
                back = tamber::Base32Decode(text);
                break;
            case B64:
                text = tamber::Base64Encode(c.bytes);
                back = tamber::Base64Decode(text);
                break;
            case HEX:
                text = tamber::HexEncode(c.bytes, true);
                back = tamber::HexDecode(text);
                EXPECT_EQ(tamber::HexEncode(c.bytes, false), Upper(answers[i])) << c.line;
                break;
            }
            EXPECT_EQ(text, answers[i]) << c.line;
            EXPECT_EQ(back, c.bytes) << c.line;
        } else {
            Bytes out;
            switch (c.kind) {
            case B32:
                out = tamber::Base32Decode(c.text);
                break;
            case B64:
                out = tamber::Base64Decode(c.text);
                break;
            case HEX:
                out = tamber::HexDecode(c.text);
                break;
            }
            EXPECT_EQ(ktest::ToHex(out), Expected(answers[i])) << c.line;
        }
    }
}

} // namespace

namespace {

// Percent-encoding of random texts (every byte value, the unreserved set among them) against
// Python's urllib.
TEST(TextCodecsOracleTest, PercentEncodeMatchesUrllib)
{
    std::vector<std::string> texts = { "", "GABC", "a b/c?d=e&f#g", "~-._", "%", std::string("\0\xff", 2) };
    for (int i = 0; i < 400; ++i) {
        auto bytes = ktest::RandomBytes(ktest::RandomLength(40));
        texts.emplace_back(bytes.begin(), bytes.end());
    }
    std::vector<std::string> lines;
    for (const auto& text : texts)
        lines.push_back("pct " + ktest::ToHex(std::vector<uint8_t>(text.begin(), text.end())));
    const auto answers = ktest::RunOracle("rfc4648.py", lines);
    ASSERT_EQ(answers.size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(tamber::PercentEncode(texts[i]), answers[i]) << lines[i];
}

} // namespace
