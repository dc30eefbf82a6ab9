#include "codec/TextCodecs.h"
#include "support/Oracle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using Pieces = std::vector<std::string>;

Bytes B(const std::string& hex)
{
    return ktest::FromHex(hex);
}

Bytes Ascii(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

TEST(Base58, EncodeTable)
{
    struct Case {
        std::string hex;
        int alphabet;
        std::string text;
    } cases[] = {
        { "", 0, "" },
        { "", 1, "" },
        { "000001", 0, "112" },
        { "000001", 1, "rrp" },
        { "00", 0, "1" },
        { "000000", 1, "rrr" },
        { "39", 0, "z" }, // 57, the last digit
        { "3a", 0, "21" }, // 58 carries into a second digit
        { "ff", 0, "5Q" },
        { "0000287fb4cd", 0, "11233QC4" },
        { "73696d706c792061206c6f6e6720737472696e67", 0, "2cFupjhnEsSn59qHXstmK2ffpLv2" },
        { "00eb15231dfceb60925886b67d065299925915aeb172c06647", 0, "1NS17iag9jJgTHD1VXjvLCEnZuQ3rJDE9L" },
        { "00eb15231dfceb60925886b67d065299925915aeb172c06647", 1, "r4Srf52g9jJgTHDrVXjvLUN8ZuQsiJDN9L" },
        { "ffffffff", 0, "7YXq9G" },
        { "0102", 2, "" }, // no such alphabet
        { "0102", -1, "" },
    };
    for (const auto& c : cases) {
        const Bytes bytes = B(c.hex);
        EXPECT_EQ(tamber::Base58Encode(bytes.data(), bytes.size(), c.alphabet), c.text)
            << c.hex << " alphabet " << c.alphabet;
    }
}

TEST(Base58, DecodeTable)
{
    struct Case {
        std::string text;
        int alphabet;
        bool ok;
        std::string hex;
    } cases[] = {
        { "", 0, true, "" },
        { "111", 0, true, "000000" },
        { "rrr", 1, true, "000000" },
        { "112", 0, true, "000001" },
        { "11233QC4", 0, true, "0000287fb4cd" },
        { "1NS17iag9jJgTHD1VXjvLCEnZuQ3rJDE9L", 0, true,
            "00eb15231dfceb60925886b67d065299925915aeb172c06647" },
        { "r4Srf52g9jJgTHDrVXjvLUN8ZuQsiJDN9L", 1, true,
            "00eb15231dfceb60925886b67d065299925915aeb172c06647" },
        { "7YXq9G", 0, true, "ffffffff" },
        { " 1", 0, false, "" },
        { "1 ", 0, false, "" },
        { "1\t2", 0, false, "" },
        { "0", 0, false, "" }, // not in alphabet 0
        { "O", 0, false, "" },
        { "I", 0, false, "" },
        { "l", 0, false, "" },
        { "1", 1, true, "32" }, // "1" is digit 50 of alphabet 1; "0" and "l" are none of its digits
        { "l", 1, false, "" },
        { "0", 1, false, "" },
        { "\xc3\xa9", 0, false, "" },
        { "112", 2, false, "" },
    };
    for (const auto& c : cases) {
        Bytes out{ 0xAA, 0xBB };
        EXPECT_EQ(tamber::Base58Decode(c.text, out, c.alphabet), c.ok) << '"' << c.text << '"';
        if (c.ok)
            EXPECT_EQ(out, B(c.hex)) << c.text;
        else
            EXPECT_EQ(out, (Bytes{ 0xAA, 0xBB })) << c.text << ": the output must be left alone on failure";
    }
}

TEST(Base58, DecodeStopsAtTheFirstNul)
{
    Bytes out;
    const std::string withNul("112\0zz", 6);
    ASSERT_TRUE(tamber::Base58Decode(withNul, out, 0));
    EXPECT_EQ(out, B("000001"));
    ASSERT_TRUE(tamber::Base58Decode("112", out, 0));
    EXPECT_EQ(out, B("000001"));
    out = { 1 };
    EXPECT_FALSE(tamber::Base58Decode(static_cast<const char*>(nullptr), out, 0));
    EXPECT_EQ(out, Bytes{ 1 });
}

TEST(Base58, LongInputsRoundTrip)
{
    // Long enough for many machine words of carries in both directions.
    Bytes bytes(3000);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i * 131 + 7);
    bytes[0] = bytes[1] = 0;
    for (int alphabet = 0; alphabet < 2; ++alphabet) {
        const std::string text = tamber::Base58Encode(bytes.data(), bytes.size(), alphabet);
        ASSERT_EQ(text.substr(0, 3), std::string(2, tamber::Base58Alphabets[alphabet][0]) + text[2]);
        EXPECT_NE(text[2], tamber::Base58Alphabets[alphabet][0]);
        Bytes back;
        ASSERT_TRUE(tamber::Base58Decode(text, back, alphabet));
        EXPECT_EQ(back, bytes);
    }
    const Bytes ones(200, 0xFF);
    EXPECT_EQ(tamber::Base58Encode(ones.data(), ones.size(), 0).size(), 274u); // ceil(1600 / log2(58))
}

// The test vectors of RFC 4648, section 10.
TEST(Base32And64, Rfc4648Vectors)
{
    struct Case {
        std::string plain, base32, base64;
    } cases[] = {
        { "", "", "" },
        { "f", "MY======", "Zg==" },
        { "fo", "MZXQ====", "Zm8=" },
        { "foo", "MZXW6===", "Zm9v" },
        { "foob", "MZXW6YQ=", "Zm9vYg==" },
        { "fooba", "MZXW6YTB", "Zm9vYmE=" },
        { "foobar", "MZXW6YTBOI======", "Zm9vYmFy" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tamber::Base32Encode(Ascii(c.plain)), c.base32);
        EXPECT_EQ(tamber::Base64Encode(Ascii(c.plain)), c.base64);
        EXPECT_EQ(tamber::Base32Decode(c.base32), Ascii(c.plain)) << c.base32;
        std::string lower = c.base32;
        for (auto& ch : lower)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_EQ(tamber::Base32Decode(lower), Ascii(c.plain)) << lower;
        EXPECT_EQ(tamber::Base64Decode(c.base64), Ascii(c.plain)) << c.base64;
    }
}

TEST(Base32And64, DecodeRefusals)
{
    using Decoder = Bytes (*)(std::string_view);
    const Decoder b32 = tamber::Base32Decode, b64 = tamber::Base64Decode;
    struct Case {
        Decoder decode;
        const char* text;
    } cases[] = {
        { b32, "MZXW6YT" }, // 7 characters
        { b32, "MZXW6YTBO" }, // 9 characters
        { b32, "=ZXW6YTB" }, // pad in the first place
        { b32, "M=XW6YTB" }, // pad in the second place
        { b32, "MZXW6YT1" }, // 1 is no base32 digit
        { b32, "MZXW6YT0" },
        { b32, "MZXW 6YT" },
        { b32, "MZXW6YT\x80" },
        { b32, "MZXW6YT\xc1" },
        { b32, "MZXW6YTB-ZXW6YTB" },
        { b64, "Zm9" }, // 3 characters
        { b64, "Zm9vY" }, // 5 characters
        { b64, "=m9v" }, // pad in the first place
        { b64, "Z=9v" }, // pad in the second place
        { b64, "Zm-v" }, // "-" belongs to the URL-safe alphabet only
        { b64, "-m9v" },
        { b64, "Zm9vYmF-" },
        { b64, "Zm_v" },
        { b64, "Zm9 " },
        { b64, "Zm9\n" },
        { b64, "Zm9\xff" },
    };
    for (const auto& c : cases)
        EXPECT_TRUE(c.decode(c.text).empty()) << c.text;
}

TEST(Hex, EncodeAndPairs)
{
    EXPECT_EQ(tamber::HexEncode({ 0xAB }, true), "ab");
    EXPECT_EQ(tamber::HexEncode({ 0xAB }, false), "AB");
    EXPECT_EQ(tamber::HexEncode({ 0x00, 0x01, 0xfe, 0x7f }, true), "0001fe7f");
    EXPECT_EQ(tamber::HexEncode({}, false), "");

    struct Pair {
        const char* text;
        uint8_t value;
    } pairs[] = { { "00", 0x00 }, { "9f", 0x9f }, { "Fa", 0xfa }, { "aF", 0xaf }, { "g1", 0x01 },
        { "1g", 0x10 }, { "zz", 0x00 } };
    for (const auto& p : pairs)
        EXPECT_EQ(tamber::HexPairToByte(p.text), p.value) << p.text;
}

TEST(Hex, PrefixAndDecodeTable)
{
    struct Strip {
        const char* text;
        const char* stripped;
    } strips[] = { { "0x1", "" }, { "0x12", "12" }, { "0X12", "0X12" }, { "12", "12" }, { "123", "" },
        { "0x", "" }, { "", "" } };
    for (const auto& s : strips)
        EXPECT_EQ(tamber::StripHexPrefix(s.text), s.stripped) << s.text;

    struct Decode {
        const char* text;
        const char* hex; // empty: refused (or nothing to decode)
    } decodes[] = {
        { "0xAbCd", "abcd" },
        { "AbCd", "abcd" },
        { "00ff10", "00ff10" },
        { "0XAbCd", "" }, // upper-case X is no prefix and no digit
        { "abc", "" },
        { "0xabc", "" },
        { "0x", "" },
        { "", "" },
        { "ag", "" },
        { "0x0x", "" },
        { " 12", "" },
    };
    for (const auto& d : decodes)
        EXPECT_EQ(tamber::HexDecode(d.text), B(d.hex)) << d.text;
}

TEST(Strings, SplitTable)
{
    struct Case {
        std::string text;
        char delimiter;
        bool trim;
        Pieces pieces;
    } cases[] = {
        { "a,,b,", ',', false, { "a", "", "b" } },
        { " a . b ", '.', true, { "a", "b" } },
        { " a . b ", '.', false, { " a ", " b " } },
        { "", ',', false, {} },
        { ",", ',', false, { "" } },
        { ",a", ',', false, { "", "a" } },
        { "a,,", ',', false, { "a", "" } },
        { "abc", ',', false, { "abc" } },
        { "a, \t ,b", ',', true, { "a", "", "b" } },
        { "x\ny\n", '\n', false, { "x", "y" } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(tamber::SplitString(c.text, c.delimiter, c.trim), c.pieces) << '"' << c.text << '"';
}

TEST(Strings, TrimTable)
{
    struct Case {
        std::string in, out;
    } cases[] = {
        { "  a b  ", "a b" },
        { "\t\n\v\f\r a\r\n", "a" },
        { " \t ", "" },
        { "", "" },
        { "a", "a" },
        { "\xa0"
          "a",
            "\xa0"
            "a" },
    };
    for (const auto& c : cases) {
        std::string s = c.in;
        tamber::TrimString(s);
        EXPECT_EQ(s, c.out) << '"' << c.in << '"';
    }
}

TEST(Strings, JoinTable)
{
    struct Case {
        Pieces pieces;
        std::string separator;
        bool skipEmpty;
        std::string text;
    } cases[] = {
        { { "a", "", "b" }, ", ", true, "a, b" },
        { { "a", "", "b" }, ", ", false, "a, , b" },
        { {}, ", ", false, "" },
        { { "", "" }, ",", true, "" },
        { { "", "" }, ",", false, "," },
        { { "a" }, "--", false, "a" },
        { { "a", "b", "c" }, "", false, "abc" },
        { { "", "a", "" }, "/", false, "/a/" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(tamber::JoinStrings(c.pieces, c.separator, c.skipEmpty), c.text);
}

TEST(Strings, CompareAndFind)
{
    EXPECT_TRUE(tamber::EqualsNoCase("Ab", "aB"));
    EXPECT_TRUE(tamber::EqualsNoCase("", ""));
    EXPECT_FALSE(tamber::EqualsNoCase("Ab", "aBc"));
    EXPECT_FALSE(tamber::EqualsNoCase("a[", "A{")); // '[' and '{' differ by the case bit, yet are no letters
    EXPECT_FALSE(tamber::EqualsNoCase("\xc3\xa9", "\xc3\x89")); // only ASCII letters fold

    const Pieces list{ "Ab" };
    EXPECT_EQ(tamber::FindString(list, "aB", true), 0);
    EXPECT_EQ(tamber::FindString(list, "aB", false), -1);
    const Pieces more{ "x", "ab", "AB", "ab" };
    EXPECT_EQ(tamber::FindString(more, "AB", false), 2);
    EXPECT_EQ(tamber::FindString(more, "AB", true), 1);
    EXPECT_EQ(tamber::FindString({}, "x", true), -1);
}

} // namespace
