#include "codec/Bech32.h"

#include "support/Oracle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using tamber::Bech32Decode;
using tamber::Bech32Encode;
using tamber::ConvertBits;
using tamber::kBech32;
using tamber::kBech32m;
using tamber::SegwitAddrDecode;
using tamber::SegwitAddrEncode;

namespace {

std::string Lower(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

struct ValidText {
    const char* text;
    int variant;
};

// The valid texts of the bech32 and bech32m test vectors.
const ValidText kValid[] = {
    { "A12UEL5L", kBech32 },
    { "a12uel5l", kBech32 },
    { "an83characterlonghumanreadablepartthatcontainsthenumber1andtheexcludedcharactersbio1tt5tgs", kBech32 },
    { "abcdef1qpzry9x8gf2tvdw0s3jn54khce6mua7lmqqqxw", kBech32 },
    { "11qqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqc8247j", kBech32 },
    { "split1checkupstagehandshakeupstreamerranterredcaperred2y9e3w", kBech32 },
    { "?1ezyfcl", kBech32 },
    { "A1LQFN3A", kBech32m },
    { "a1lqfn3a", kBech32m },
    { "an83characterlonghumanreadablepartthatcontainsthetheexcludedcharactersbioandnumber11sg7hg6",
        kBech32m },
    { "abcdef1l7aum6echk45nj3s0wdvt2fg8x9yrzpqzd3ryx", kBech32m },
    { "11llllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllludsr8",
        kBech32m },
    { "split1checkupstagehandshakeupstreamerranterredcaperredlc445v", kBech32m },
    { "?1v759aa", kBech32m },
    // Listed as invalid only for exceeding 90 characters; up to 128 are accepted here.
    { "an84characterslonghumanreadablepartthatcontainsthenumber1andtheexcludedcharactersbio1569pvx",
        kBech32 },
    { "an84characterslonghumanreadablepartthatcontainsthetheexcludedcharactersbioandnumber11d6pts4",
        kBech32m },
};

// The invalid texts of the test vectors (other than the ones over 90 characters), each fails.
const char* const kInvalid[] = {
    " 1nwldj5",
    "\x7f"
    "1axkwrx",
    "\x80"
    "1eym55h",
    "pzry9x0s0muk",
    "1pzry9x0s0muk",
    "x1b4n0q5v",
    "li1dgmt3",
    "de1lg7wt\xff",
    "A1G7SGD8",
    "10a06t8",
    "1qzzfhee",
    " 1xj0phk",
    "\x7f"
    "1g6xzxy",
    "\x80"
    "1vctc34",
    "qyrz8wqd2c9m",
    "1qyrz8wqd2c9m",
    "y1b0jsk6g",
    "lt1igcx5c0",
    "in1muywd",
    "mm1crxm3i",
    "au1s5cgom",
    "M1VUXWEZ",
    "16plkw9",
    "1p2gdwpf",
    // Mixed case.
    "a12UEL5L",
    "A12uEL5L",
};

} // namespace

TEST(Bech32, ValidVectorsDecodeAndEncodeBack)
{
    for (const auto& v : kValid) {
        SCOPED_TRACE(v.text);
        const std::string text = v.text;
        auto d = Bech32Decode(text);
        ASSERT_EQ(d.variant, v.variant);
        const auto sep = text.rfind('1');
        EXPECT_EQ(d.hrp, Lower(text.substr(0, sep)));
        EXPECT_EQ(d.data.size(), text.size() - sep - 1 - 6);
        EXPECT_EQ(Bech32Encode(d.hrp, d.data, d.variant), Lower(text));
        // The other checksum constant does not give the same text.
        EXPECT_NE(Bech32Encode(d.hrp, d.data, v.variant == kBech32 ? kBech32m : kBech32), Lower(text));

        // Any single changed data or checksum character breaks the checksum.
        for (std::size_t i = sep + 1; i < text.size(); ++i) {
            std::string bad = text;
            bad[i]
                = bad[i] == 'q' || bad[i] == 'Q' ? (bad[i] == 'q' ? 'p' : 'P') : (bad[i] >= 'a' ? 'q' : 'Q');
            EXPECT_EQ(Bech32Decode(bad).variant, 0) << bad;
        }
    }
}

TEST(Bech32, InvalidVectorsFail)
{
    for (const char* text : kInvalid) {
        auto d = Bech32Decode(text);
        EXPECT_EQ(d.variant, 0) << text;
        EXPECT_TRUE(d.hrp.empty());
        EXPECT_TRUE(d.data.empty());
    }
}

TEST(Bech32, LengthAndSeparatorEdges)
{
    const std::vector<uint8_t> v120(120, 7), v121(121, 7), v5{ 1, 2, 3, 4, 5 };
    const std::string t128 = Bech32Encode("a", v120, kBech32);
    const std::string t129 = Bech32Encode("a", v121, kBech32);
    ASSERT_EQ(t128.size(), 128u);
    ASSERT_EQ(t129.size(), 129u);

    const std::string fiveAfter = "abc1" + Bech32Encode("x", {}, kBech32).substr(2, 5);
    struct Case {
        std::string text;
        int variant;
    } cases[] = {
        { t128, kBech32 }, { t129, 0 }, { "1qqqqqqqq", 0 }, // the only "1" is the first character
        { fiveAfter, 0 }, // five characters after the last "1"
        { "", 0 }, { "abcdef", 0 }, // no separator
        { "a1" + std::string(6, 'b'), 0 }, // "b" is not in the alphabet
        { Bech32Encode("a1b", { 3, 4 }, kBech32m), kBech32m }, // the separator is the LAST "1"
    };
    for (const auto& c : cases)
        EXPECT_EQ(Bech32Decode(c.text).variant, c.variant) << c.text;

    const auto d = Bech32Decode(Bech32Encode("a1b", { 3, 4 }, kBech32m));
    EXPECT_EQ(d.hrp, "a1b");
    EXPECT_EQ(d.data, (std::vector<uint8_t>{ 3, 4 }));
}

TEST(Bech32, UpperCaseTextGivesLowerCaseHrp)
{
    auto d = Bech32Decode("ABCDEF1QPZRY9X8GF2TVDW0S3JN54KHCE6MUA7LMQQQXW");
    ASSERT_EQ(d.variant, kBech32);
    EXPECT_EQ(d.hrp, "abcdef");
    std::vector<uint8_t> expected;
    for (uint8_t i = 0; i < 32; ++i)
        expected.push_back(i);
    EXPECT_EQ(d.data, expected);

    // An upper-case hrp is taken as given by the encoder, and the result does not decode.
    EXPECT_EQ(Bech32Decode(Bech32Encode("ABC", { 1, 2 }, kBech32)).variant, 0);
}

TEST(Bech32, EncodeRefusesValuesOf32OrMore)
{
    EXPECT_EQ(Bech32Encode("a", { 1, 32 }, kBech32), "");
    EXPECT_EQ(Bech32Encode("a", { 255 }, kBech32m), "");
    EXPECT_EQ(Bech32Decode(Bech32Encode("a", { 31 }, kBech32)).data, std::vector<uint8_t>{ 31 });
}

TEST(Bech32, ConvertBits)
{
    struct Case {
        int from, to;
        bool pad;
        std::vector<uint8_t> in;
        bool ok;
        std::vector<uint8_t> out;
    } cases[] = {
        { 8, 5, false, { 0xFF }, false, { 31 } }, // three 1-bits left over; what was appended stays
        { 8, 5, false, { 0x00 }, true, { 0 } },
        { 8, 5, true, { 0xFF }, true, { 31, 28 } },
        { 8, 5, true, { 0x00 }, true, { 0, 0 } },
        { 8, 5, true, {}, true, {} },
        { 8, 5, false, { 0, 0, 0, 0, 0 }, true, { 0, 0, 0, 0, 0, 0, 0, 0 } },
        { 8, 5, true, { 0x75, 0x1E }, true, { 14, 20, 15, 0 } },
        { 5, 8, false, { 14, 20, 15, 0 }, true, { 0x75, 0x1E } }, // four zero bits left over
        { 5, 8, false, { 14, 20, 15 }, false, { 0x75 } }, // seven bits left: a whole value too many
        { 5, 8, false, { 31, 31 }, false, { 0xFF } }, // non-zero padding
        { 5, 8, true, { 31, 31 }, true, { 0xFF, 0xC0 } },
        { 8, 5, true, { 1 }, true, { 0, 4 } },
        { 0, 5, true, { 1 }, false, {} }, // widths outside 1 to 8
        { 8, 9, true, { 1 }, false, {} },
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> out{ 99 };
        EXPECT_EQ(ConvertBits(c.from, c.to, c.pad, out, c.in), c.ok)
            << c.from << "->" << c.to << " pad " << c.pad << " " << ktest::ToHex(c.in);
        std::vector<uint8_t> expected{ 99 };
        expected.insert(expected.end(), c.out.begin(), c.out.end());
        EXPECT_EQ(out, expected) << ktest::ToHex(c.in);
    }
}

namespace {

struct ValidAddress {
    const char* address;
    const char* hrp;
    const char* scriptPubKey; // version opcode, program length, program
};

const ValidAddress kValidAddresses[] = {
    { "BC1QW508D6QEJXTDG4Y5R3ZARVARY0C5XW7KV8F3T4", "bc", "0014751e76e8199196d454941c45d1b3a323f1433bd6" },
    { "tb1qrp33g0q5c5txsp9arysrx4k6zdkfs4nce4xj0gdcccefvpysxf3q0sl5k7", "tb",
        "00201863143c14c5166804bd19203356da136c985678cd4d27a1b8c6329604903262" },
    { "bc1pw508d6qejxtdg4y5r3zarvary0c5xw7kw508d6qejxtdg4y5r3zarvary0c5xw7kt5nd6y", "bc",
        "5128751e76e8199196d454941c45d1b3a323f1433bd6751e76e8199196d454941c45d1b3a323f1433bd6" },
    { "BC1SW50QGDZ25J", "bc", "6002751e" },
    { "bc1zw508d6qejxtdg4y5r3zarvaryvaxxpcs", "bc", "5210751e76e8199196d454941c45d1b3a323" },
    { "tb1qqqqqp399et2xygdj5xreqhjjvcmzhxw4aywxecjdzew6hylgvsesrxh6hy", "tb",
        "0020000000c4a5cad46221b2a187905e5266362b99d5e91c6ce24d165dab93e86433" },
    { "tb1pqqqqp399et2xygdj5xreqhjjvcmzhxw4aywxecjdzew6hylgvsesf3hn0c", "tb",
        "5120000000c4a5cad46221b2a187905e5266362b99d5e91c6ce24d165dab93e86433" },
    { "bc1p0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7vqzk5jj0", "bc",
        "512079be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798" },
};

const char* const kInvalidAddresses[] = {
    "tc1p0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7vq5zuyut", // hrp
    "bc1p0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7vqh2y7hd", // bech32 for version 1
    "tb1z0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7vqglt7rf", // bech32 for version 2
    "BC1S0XLXVLHEMJA6C4DQV22UAPCTQUPFHLXM9H8Z3K2E72Q4K9HCZ7VQ54WELL", // bech32 for version 16
    "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kemeawh", // bech32m for version 0
    "tb1q0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7vq24jc47", // bech32m for version 0
    "bc1p38j9r5y49hruaue7wxjce0updqjuyyx0kh56v8s25huc6995vvpql3jow4", // character in checksum
    "BC130XLXVLHEMJA6C4DQV22UAPCTQUPFHLXM9H8Z3K2E72Q4K9HCZ7VQ7ZWS8R", // version 17
    "bc1pw5dgrnzv", // 1-byte program
    "bc1p0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7v8n0nx0muaewav253zgeav", // 41 bytes
    "BC1QR508D6QEJXTDG4Y5R3ZARVARYV98GJ9P", // 16 bytes for version 0
    "tb1p0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7vq47Zagq", // mixed case
    "bc1p0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7v07qwwzcrf", // more than 4 padding bits
    "tb1p0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7vpggkg4j", // non-zero padding
    "bc1gmk9yu", // empty data
};

} // namespace

TEST(Segwit, ValidAddressesDecodeAndEncodeBack)
{
    for (const auto& a : kValidAddresses) {
        SCOPED_TRACE(a.address);
        const auto script = ktest::FromHex(a.scriptPubKey);
        const int version = script[0] == 0 ? 0 : script[0] - 0x50;
        const std::vector<uint8_t> program(script.begin() + 2, script.end());

        auto d = SegwitAddrDecode(a.hrp, a.address);
        EXPECT_EQ(d.version, version);
        EXPECT_EQ(d.program, program);
        EXPECT_EQ(SegwitAddrEncode(a.hrp, version, program), Lower(a.address));

        const std::string otherHrp = std::string(a.hrp) == "bc" ? "tb" : "bc";
        EXPECT_EQ(SegwitAddrDecode(otherHrp, a.address).version, -1);
        EXPECT_EQ(SegwitAddrDecode("BC", a.address).version, -1); // the hrp is compared as given
    }
}

TEST(Segwit, InvalidAddressesFail)
{
    for (const char* address : kInvalidAddresses) {
        for (const char* hrp : { "bc", "tb" }) {
            auto d = SegwitAddrDecode(hrp, address);
            EXPECT_EQ(d.version, -1) << address;
            EXPECT_TRUE(d.program.empty());
        }
    }
    // A version-0 address with a 21-byte program and a correct bech32 checksum.
    std::vector<uint8_t> values{ 0 };
    ASSERT_TRUE(ConvertBits(8, 5, true, values, std::vector<uint8_t>(21, 0xAB)));
    const std::string text = Bech32Encode("bc", values, kBech32);
    ASSERT_EQ(Bech32Decode(text).variant, kBech32);
    EXPECT_EQ(SegwitAddrDecode("bc", text).version, -1);
}

TEST(Segwit, EncodeRefusesWhatWouldNotDecode)
{
    struct Case {
        const char* hrp;
        int version;
        std::size_t length;
    } cases[] = { { "BC", 0, 20 }, { "bc", 0, 21 }, { "bc", 17, 32 }, { "bc", 1, 1 }, { "bc", 16, 41 },
        { "bc", -1, 20 }, { "bc", 1, 0 } };
    for (const auto& c : cases)
        EXPECT_EQ(SegwitAddrEncode(c.hrp, c.version, std::vector<uint8_t>(c.length, 0)), "")
            << c.hrp << " " << c.version << " " << c.length;

    const auto hash = ktest::FromHex("751e76e8199196d454941c45d1b3a323f1433bd6");
    EXPECT_EQ(SegwitAddrEncode("bc", 0, hash), "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4");
    EXPECT_EQ(SegwitAddrEncode("bc", 16, std::vector<uint8_t>(40, 0)).empty(), false);
    EXPECT_EQ(SegwitAddrEncode("bc", 2, std::vector<uint8_t>(2, 0)).empty(), false);
}
