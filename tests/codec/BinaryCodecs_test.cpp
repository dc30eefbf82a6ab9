#include "codec/BinaryCodecs.h"

#include "support/Oracle.h"
#include "support/Random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tamber;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes H(const std::string& hex)
{
    return ktest::FromHex(hex);
}

std::string HexText(const Bytes& bytes)
{
    return ktest::ToHex(bytes);
}

const uint256_t kMaxUint256(~0ull, ~0ull, ~0ull, ~0ull);

} // namespace

TEST(VarUInt, Appends)
{
    const struct {
        uint256_t value;
        const char* hex;
    } cases[] = {
        { 0, "00" },
        { 1, "01" },
        { 127, "7f" },
        { 128, "8001" },
        { 300, "ac02" },
        { 16384, "808001" },
        { uint256_t(1) << 63, "80808080808080808001" },
        { ~0ull, "ffffffffffffffffff01" },
    };
    for (const auto& c : cases) {
        Bytes out = { 0xEE }; // appended after what is there
        AppendVarUInt(out, c.value);
        EXPECT_EQ(HexText(out), std::string("ee") + c.hex) << c.value.str();
    }
}

TEST(VarUInt, Reads)
{
    const struct {
        const char* hex;
        uint256_t value;
        size_t consumed;
    } cases[] = {
        { "", 0, 0 },
        { "00", 0, 1 },
        { "ac02", 300, 2 },
        { "ac02ff", 300, 2 }, // stops after the byte without 0x80
        { "80", 0, 1 }, // cut off: what was gathered
        { "ff", 127, 1 },
        { "ffffffffffffffffff01", ~0ull, 10 },
        { "80808080808080808001", uint256_t(1) << 63, 10 },
        { "8080808080808080808001", uint256_t(1) << 70, 11 }, // beyond 64 bits is kept
        // 37 groups of seven ones and a last group at bit 259: everything above bit 255 vanishes
        { "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff01", kMaxUint256, 38 },
    };
    for (const auto& c : cases) {
        const Bytes in = H(c.hex);
        const uint8_t* cursor = in.data();
        EXPECT_EQ(ReadVarUInt(cursor, in.data() + in.size()), c.value) << c.hex;
        EXPECT_EQ(size_t(cursor - in.data()), c.consumed) << c.hex;
    }
}

TEST(VarUInt, RandomValuesReadBack)
{
    auto& rng = ktest::Rng();
    for (int i = 0; i < 2000; ++i) {
        const uint256_t value = uint256_t(rng(), rng(), rng(), rng()) >> uint256_t(rng() % 257);
        Bytes out;
        AppendVarUInt(out, value);
        const uint8_t* cursor = out.data();
        EXPECT_EQ(ReadVarUInt(cursor, out.data() + out.size()), value);
        EXPECT_EQ(cursor, out.data() + out.size());
        EXPECT_EQ(out.size(), value.bits() <= 7 ? 1u : (value.bits() + 6) / 7);
    }
}

TEST(ProtobufFields, Parses)
{
    const struct {
        const char* hex;
        ProtobufFields fields;
    } cases[] = {
        { "", {} }, { "089601", { { 1, "150" } } }, { "0a03616263", { { 1, "abc" } } },
        { "0a00", { { 1, "" } } }, { "08010802", { { 1, "2" } } },
        { "089601120161", { { 1, "150" }, { 2, "a" } } },
        { "090100000000000080", { { 1, "9223372036854775809" } } }, // fixed 64-bit, little-endian
        { "0dffffffff", { { 1, "4294967295" } } }, // fixed 32-bit
        { "08ffffffffffffffffff7f", { { 1, "1180591620717411303423" } } }, // varints may exceed 64 bits
        { "f8ffffff0f01", { { 536870911, "1" } } }, // the largest protobuf field number
        { "f8ffffff7f01", { { 4294967295, "1" } } }, // larger ones are held in 32 bits
        { "88808080800101", { { 1, "1" } } },
        // failures drop everything read before
        { "08", {} }, // a tag without a value
        { "0b00", {} }, // wire type 3
        { "0c00", {} }, // wire type 4
        { "0e00", {} }, // wire type 6
        { "0f00", {} }, // wire type 7
        { "080108", {} }, // the second field has no value
        { "0896", {} }, // the varint value is cut off
        { "0a80", {} }, // the length is cut off
        { "0a04616263", {} }, // one byte short
        { "0907000000000000", {} }, // fixed 64-bit one byte short
        { "0d070000", {} }, // fixed 32-bit one byte short
        { "0affffffffffffffff7f00", {} }, // a length far beyond the input
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseProtobufFields(H(c.hex)), c.fields) << c.hex;
}

TEST(CompactSize, Appends)
{
    const struct {
        uint64_t n;
        const char* hex;
    } cases[] = {
        { 0, "00" },
        { 252, "fc" },
        { 253, "fdfd00" },
        { 0xFFFF, "fdffff" },
        { 0x10000, "fe00000100" },
        { 0xFFFFFFFF, "feffffffff" },
        { 0x100000000, "ff0000000001000000" },
        { ~0ull, "ffffffffffffffffff" },
    };
    for (const auto& c : cases) {
        Bytes out = { 0xEE };
        AppendCompactSize(out, c.n);
        EXPECT_EQ(HexText(out), std::string("ee") + c.hex) << c.n;
    }
}

TEST(CompactSize, ReadsLists)
{
    const struct {
        const char* hex;
        CompactSizeList list;
    } cases[] = {
        { "", {} },
        { "00", {} },
        { "0201aa00", { { 0xAA }, {} } },
        { "0201aa", {} }, // the second element is missing
        { "01feffffff7faabbcc", {} },
        { "01fe00000080aabbcc", {} }, // a length of 2^31 beyond the input
        { "0101aabb", { { 0xAA } } }, // bytes after the last element are ignored
        { "fd0100"
          "01aa",
            { { 0xAA } } }, // a count in the long form
        { "fd01", {} }, // the count is cut off
        { "01fd0100aa", { { 0xAA } } }, // a length in the long form
        { "01fd01", {} }, // the length is cut off
        { "ffffffffffffffffff0100", {} }, // a huge count with one element present
        { "0103aabbcc", { { 0xAA, 0xBB, 0xCC } } },
    };
    for (const auto& c : cases) {
        const Bytes in = H(c.hex);
        EXPECT_EQ(ReadCompactSizeList(in.data(), in.data() + in.size()), c.list) << c.hex;
    }
}

TEST(CompactSize, WritesLists)
{
    const struct {
        std::vector<std::string> texts;
        bool hex;
        const char* out;
    } cases[] = {
        { {}, false, "00" },
        { {}, true, "00" },
        { { "ab", "c" }, false,
            "0202616201"
            "63" },
        { { "" }, false, "0100" },
        { { "0xaabb", "ccdd", "zz", "abc" }, true,
            "04"
            "02aabb"
            "02ccdd"
            "00"
            "00" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(HexText(WriteCompactSizeList(c.texts, c.hex)), c.out);

    // A long element and a long list take the three-byte forms.
    const std::vector<std::string> many(300, std::string(253, 'x'));
    const Bytes out = WriteCompactSizeList(many, false);
    EXPECT_EQ(HexText(Bytes(out.begin(), out.begin() + 6)), "fd2c01fdfd00");
    const CompactSizeList back = ReadCompactSizeList(out.data(), out.data() + out.size());
    ASSERT_EQ(back.size(), 300u);
    EXPECT_EQ(back[299], Bytes(253, 'x'));
}

TEST(CompactSize, RandomListsReadBack)
{
    auto& rng = ktest::Rng();
    for (int i = 0; i < 300; ++i) {
        std::vector<std::string> texts(ktest::RandomLength(20));
        for (auto& t : texts) {
            const Bytes b = ktest::RandomBytes(ktest::RandomLength(rng() % 10 == 0 ? 70000 : 300));
            t.assign(b.begin(), b.end());
        }
        const Bytes out = WriteCompactSizeList(texts, false);
        const CompactSizeList back = ReadCompactSizeList(out.data(), out.data() + out.size());
        ASSERT_EQ(back.size(), texts.size());
        for (size_t k = 0; k < texts.size(); ++k)
            EXPECT_EQ(std::string(back[k].begin(), back[k].end()), texts[k]);
        if (!texts.empty()) {
            // Any cut through the last element is refused.
            const size_t cut = out.size() - 1 - rng() % std::max<size_t>(1, texts.back().size());
            EXPECT_TRUE(ReadCompactSizeList(out.data(), out.data() + cut).empty());
        }
    }
}

// The examples of RFC 8949 appendix A, read as heads.
TEST(CborHead, ReadsTheRfc8949Examples)
{
    const struct {
        const char* hex;
        CborHead head;
        size_t consumed;
    } cases[] = {
        { "00", { 0x00, 0 }, 1 },
        { "01", { 0x00, 1 }, 1 },
        { "0a", { 0x00, 10 }, 1 },
        { "17", { 0x00, 23 }, 1 },
        { "1818", { 0x00, 24 }, 2 },
        { "1819", { 0x00, 25 }, 2 },
        { "1864", { 0x00, 100 }, 2 },
        { "1903e8", { 0x00, 1000 }, 3 },
        { "1a000f4240", { 0x00, 1000000 }, 5 },
        { "1b000000e8d4a51000", { 0x00, 1000000000000 }, 9 },
        { "1bffffffffffffffff", { 0x00, 18446744073709551615u }, 9 },
        { "c249010000000000000000", { 0xFF, 0 }, 1 }, // a tag (bignum)
        { "3bffffffffffffffff", { 0x20, 18446744073709551615u }, 9 },
        { "20", { 0x20, 0 }, 1 }, // -1
        { "29", { 0x20, 9 }, 1 }, // -10
        { "3863", { 0x20, 99 }, 2 }, // -100
        { "3903e7", { 0x20, 999 }, 3 },
        { "f90000", { 0xFF, 0 }, 1 }, // floats
        { "fb3ff199999999999a", { 0xFF, 0 }, 1 },
        { "f4", { 0xF4, 0 }, 1 },
        { "f5", { 0xF4, 1 }, 1 },
        { "f6", { 0xF6, 0 }, 1 },
        { "f7", { 0xFF, 0 }, 1 }, // undefined
        { "f0", { 0xFF, 0 }, 1 }, // simple(16)
        { "f8ff", { 0xFF, 0 }, 1 },
        { "c074323031332d30332d32315432303a30343a30305a", { 0xFF, 0 }, 1 },
        { "40", { 0x40, 0 }, 1 },
        { "4401020304", { 0x40, 4 }, 1 },
        { "60", { 0x60, 0 }, 1 },
        { "6161", { 0x60, 1 }, 1 },
        { "6449455446", { 0x60, 4 }, 1 },
        { "80", { 0x80, 0 }, 1 },
        { "83010203", { 0x80, 3 }, 1 },
        { "a0", { 0xA0, 0 }, 1 },
        { "a201020304", { 0xA0, 2 }, 1 },
        { "9fff", { 0xFF, 0 }, 1 }, // indefinite lengths
        { "5f42010243030405ff", { 0xFF, 0 }, 1 },
        { "ff", { 0xFF, 0 }, 1 }, // break
        // cut off and reserved
        { "", { 0xFF, 0 }, 0 },
        { "18", { 0xFF, 0 }, 1 },
        { "19ff", { 0xFF, 0 }, 1 },
        { "1b0000000000000000", { 0x00, 0 }, 9 },
        { "1b00000000000000", { 0xFF, 0 }, 1 },
        { "1c", { 0xFF, 0 }, 1 },
        { "5d", { 0xFF, 0 }, 1 },
    };
    for (const auto& c : cases) {
        const Bytes in = H(c.hex);
        const uint8_t* cursor = in.data();
        const CborHead head = CborReadHead(cursor, in.data() + in.size());
        EXPECT_EQ(head.major, c.head.major) << c.hex;
        EXPECT_EQ(head.value, c.head.value) << c.hex;
        EXPECT_EQ(size_t(cursor - in.data()), c.consumed) << c.hex;
    }
}

TEST(CborHead, Writes)
{
    const struct {
        CborHead head;
        const char* hex;
    } cases[] = {
        { { 0x00, 0 }, "00" },
        { { 0x00, 23 }, "17" },
        { { 0x00, 24 }, "1818" },
        { { 0x00, 255 }, "18ff" },
        { { 0x00, 256 }, "190100" },
        { { 0x00, 1000 }, "1903e8" },
        { { 0x00, 65535 }, "19ffff" },
        { { 0x00, 65536 }, "1a00010000" },
        { { 0x00, 1000000 }, "1a000f4240" },
        { { 0x00, 0xFFFFFFFF }, "1affffffff" },
        { { 0x00, 0x100000000 }, "1b0000000100000000" },
        { { 0x00, 18446744073709551615u }, "1bffffffffffffffff" },
        { { 0x20, uint64_t(-1) }, "20" },
        { { 0x20, uint64_t(-10) }, "29" },
        { { 0x20, uint64_t(-100) }, "3863" },
        { { 0x20, uint64_t(-1000) }, "3903e7" },
        { { 0x40, 24 }, "5818" },
        { { 0x40, 4 }, "44" },
        { { 0x60, 4 }, "64" },
        { { 0x80, 3 }, "83" },
        { { 0xA0, 2 }, "a2" },
        { { 0xA0, 300 }, "b9012c" },
        { { 0xF4, 0 }, "f4" },
        { { 0xF4, 1 }, "f5" },
        { { 0xF4, 7 }, "f5" },
        { { 0xF6, 0 }, "f6" },
    };
    for (const auto& c : cases) {
        Bytes out = { 0xEE };
        CborWriteHead(c.head, out);
        EXPECT_EQ(HexText(out), std::string("ee") + c.hex) << c.head.major << " " << c.head.value;
    }
}

TEST(CborHead, RandomHeadsReadBack)
{
    auto& rng = ktest::Rng();
    const int64_t majors[] = { 0x00, 0x20, 0x40, 0x60, 0x80, 0xA0 };
    for (int i = 0; i < 2000; ++i) {
        const int64_t major = majors[rng() % 6];
        const uint64_t value = rng() >> (rng() % 64);
        Bytes out;
        CborWriteHead({ major, value }, out);
        const uint8_t* cursor = out.data();
        const CborHead back = CborReadHead(cursor, out.data() + out.size());
        EXPECT_EQ(back.major, major);
        // A negative head carries -1 - n; the writer takes n itself.
        EXPECT_EQ(back.value, major == 0x20 ? ~value : value);
        EXPECT_EQ(cursor, out.data() + out.size());
    }
}

TEST(TaggedBlob, Appends)
{
    Bytes out = { 0xEE };
    AppendTaggedBlob({}, out, 0x11223344);
    EXPECT_EQ(HexText(out), "ee");
    AppendTaggedBlob({ 0x01, 0x02 }, out, 0x11223344);
    EXPECT_EQ(HexText(out),
        "ee"
        "44332211"
        "02000000"
        "0102");
    AppendTaggedBlob(Bytes(300, 0xAB), out, 7);
    EXPECT_EQ(HexText(Bytes(out.begin() + 11, out.begin() + 19)),
        "07000000"
        "2c010000");
    EXPECT_EQ(out.size(), 11u + 8 + 300);
}

TEST(Crc32, CheckValues)
{
    const std::string check = "123456789";
    const auto* data = reinterpret_cast<const uint8_t*>(check.data());
    const struct {
        uint32_t polynomial;
        uint32_t crc;
    } cases[] = {
        { kCrc32Polynomial, 0xCBF43926 }, // CRC-32 (ISO-HDLC)
        { kCrc32cPolynomial, 0xE3069283 }, // CRC-32C
        { 0xC8DF352F, 0x1697D06A }, // CRC-32/AUTOSAR: a polynomial without a table
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Crc32Reflected(data, check.size(), c.polynomial), c.crc) << std::hex << c.polynomial;
        EXPECT_EQ(Crc32Reflected(nullptr, 0, c.polynomial), 0u);
    }
}
