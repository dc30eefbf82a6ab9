#include "codec/Ed25519.h"

#include "Ed25519Testing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tamber;
using ktest::FromHex;

TEST(Ed25519, PointDecodingEdges)
{
    struct Case {
        const char* encoding;
        int onCurve;
        const char* point; // the canonical encoding of the decoded point
    } cases[] = {
        // y = 0: x = sqrt(-1), with either sign
        { "0000000000000000000000000000000000000000000000000000000000000000", 1,
            "0000000000000000000000000000000000000000000000000000000000000000" },
        { "0000000000000000000000000000000000000000000000000000000000000080", 1,
            "0000000000000000000000000000000000000000000000000000000000000080" },
        // y = 2 has no x
        { "0200000000000000000000000000000000000000000000000000000000000000", 0, "x" },
        // the base point and its negation
        { "5866666666666666666666666666666666666666666666666666666666666666", 1,
            "5866666666666666666666666666666666666666666666666666666666666666" },
        { "58666666666666666666666666666666666666666666666666666666666666e6", 1,
            "58666666666666666666666666666666666666666666666666666666666666e6" },
        // the neutral point; with the sign bit set (x = 0 is not negative) it is accepted as well
        { "0100000000000000000000000000000000000000000000000000000000000000", 1,
            "0100000000000000000000000000000000000000000000000000000000000000" },
        { "0100000000000000000000000000000000000000000000000000000000000080", 1,
            "0100000000000000000000000000000000000000000000000000000000000000" },
        // y = p + 1 is taken as y = 1, y = p as y = 0
        { "eeffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f", 1,
            "0100000000000000000000000000000000000000000000000000000000000000" },
        { "edffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff", 1,
            "0000000000000000000000000000000000000000000000000000000000000080" },
        // y = -1: x = 0, the point of order 2
        { "ecffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f", 1,
            "ecffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f" },
    };
    for (const auto& c : cases) {
        const auto s = FromHex(c.encoding);
        EXPECT_EQ(Ed25519IsOnCurve(s.data()), c.onCurve) << c.encoding;
        EXPECT_EQ(ktest::DecodedPointHex(s), c.point) << c.encoding;
        Ed25519ExtendedPoint p;
        EXPECT_EQ(Ed25519DecodePoint(p, s.data()), c.onCurve ? 0 : -1);
    }
}

TEST(Ed25519, DecodingGivesTheNegatedPoint)
{
    const auto s = FromHex("5866666666666666666666666666666666666666666666666666666666666666");
    Ed25519ExtendedPoint p;
    ASSERT_EQ(Ed25519DecodePoint(p, s.data()), 0);
    Ed25519Field negX;
    Ed25519FieldNeg(negX, kEd25519Base.X);
    EXPECT_EQ(ktest::FieldHex(p.X), ktest::FieldHex(negX));
    EXPECT_EQ(ktest::FieldHex(p.Y), ktest::FieldHex(kEd25519Base.Y));
    Ed25519Field xy;
    Ed25519FieldMul(xy, p.X, p.Y);
    EXPECT_EQ(ktest::FieldHex(p.T), ktest::FieldHex(xy));

    // 32 zero bytes: x = +-sqrt(-1)
    const auto zero = FromHex("0000000000000000000000000000000000000000000000000000000000000000");
    ASSERT_EQ(Ed25519DecodePoint(p, zero.data()), 0);
    Ed25519Field x2;
    Ed25519FieldSquare(x2, p.X);
    Ed25519Field minusOne;
    Ed25519FieldNeg(minusOne, Ed25519FieldOne());
    EXPECT_EQ(ktest::FieldHex(x2), ktest::FieldHex(minusOne));
}

TEST(Ed25519, CurveCheck)
{
    const auto s = FromHex("5866666666666666666666666666666666666666666666666666666666666666");
    Ed25519ExtendedPoint p;
    ASSERT_EQ(Ed25519DecodePoint(p, s.data()), 0);
    EXPECT_EQ(Ed25519CheckPoint(p), 0);
    EXPECT_EQ(Ed25519CheckPoint(kEd25519Base), 0);

    // Projective scaling keeps the point on the curve; T is not looked at.
    Ed25519ExtendedPoint scaled = p;
    const auto k = ktest::FieldFromHex("0700000000000000000000000000000000000000000000000000000000000000");
    Ed25519FieldMul(scaled.X, p.X, k);
    Ed25519FieldMul(scaled.Y, p.Y, k);
    Ed25519FieldMul(scaled.Z, p.Z, k);
    scaled.T = Ed25519FieldZero();
    EXPECT_EQ(Ed25519CheckPoint(scaled), 0);

    Ed25519ExtendedPoint off = p;
    Ed25519FieldAdd(off.Y, p.Y, Ed25519FieldOne());
    EXPECT_EQ(Ed25519CheckPoint(off), 1);
    Ed25519ExtendedPoint zero{ Ed25519FieldZero(), Ed25519FieldZero(), Ed25519FieldOne(),
        Ed25519FieldZero() };
    EXPECT_EQ(Ed25519CheckPoint(zero), 1);
}

TEST(Ed25519, ScalarReduceEdges)
{
    const std::string L = "edd3f55c1a631258d69cf7a2def9de1400000000000000000000000000000010";
    const std::string zeros(64, '0');
    struct Case {
        std::string in;
        std::string out;
    } cases[] = {
        { L + zeros, std::string(64, '0') },
        { "ecd3f55c1a631258d69cf7a2def9de1400000000000000000000000000000010" + zeros,
            "ecd3f55c1a631258d69cf7a2def9de1400000000000000000000000000000010" },
        { "eed3f55c1a631258d69cf7a2def9de1400000000000000000000000000000010" + zeros,
            "0100000000000000000000000000000000000000000000000000000000000000" },
        { std::string(128, 'f'), "000f9c44e31106a447938568a71b0ed065bef517d273ecce3d9a307c1b419903" },
        { "05" + std::string(126, '0'), "0500000000000000000000000000000000000000000000000000000000000000" },
    };
    for (const auto& c : cases) {
        auto s = FromHex(c.in);
        Ed25519ScalarReduce(s.data());
        EXPECT_EQ(ktest::ToHex(std::vector<unsigned char>(s.begin(), s.begin() + 32)), c.out) << c.in;
    }
}

namespace {

int Verify(const std::vector<unsigned char>& sig, const std::vector<unsigned char>& msg,
    const std::vector<unsigned char>& pk)
{
    return Ed25519Verify(sig.data(), msg.data(), msg.size(), pk.data());
}

// S + L as 32 little-endian bytes (the caller checks that it stays below 2^253).
std::vector<unsigned char> PlusL(const unsigned char* s)
{
    const auto L = FromHex("edd3f55c1a631258d69cf7a2def9de1400000000000000000000000000000010");
    std::vector<unsigned char> out(32);
    unsigned carry = 0;
    for (int i = 0; i < 32; ++i) {
        const unsigned v = s[i] + L[i] + carry;
        out[i] = static_cast<unsigned char>(v);
        carry = v >> 8;
    }
    return out;
}

} // namespace

TEST(Ed25519, Rfc8032VectorsVerifyAndAnyFlippedBitFails)
{
    for (const auto& v : ktest::kRfc8032) {
        SCOPED_TRACE(v.publicKey);
        const auto pk = FromHex(v.publicKey), msg = FromHex(v.message), sig = FromHex(v.signature);
        ASSERT_EQ(Verify(sig, msg, pk), 1);
        // Every bit of TEST 2, every third bit of the others (each check takes a while here).
        const std::size_t step = &v == &ktest::kRfc8032[1] ? 1 : 3;
        for (std::size_t bit = 0; bit < 8 * sig.size(); bit += step) {
            auto bad = sig;
            bad[bit / 8] ^= static_cast<unsigned char>(1 << (bit % 8));
            EXPECT_EQ(Verify(bad, msg, pk), 0) << "signature bit " << bit;
        }
        for (std::size_t bit = 0; bit < 8 * pk.size(); bit += step) {
            auto bad = pk;
            bad[bit / 8] ^= static_cast<unsigned char>(1 << (bit % 8));
            EXPECT_EQ(Verify(sig, msg, bad), 0) << "key bit " << bit;
        }
        for (std::size_t bit = 0; bit < 8 * msg.size() && bit < 64; ++bit) {
            auto bad = msg;
            bad[bit / 8] ^= static_cast<unsigned char>(1 << (bit % 8));
            EXPECT_EQ(Verify(sig, bad, pk), 0) << "message bit " << bit;
        }
        auto longer = msg;
        longer.push_back(0);
        EXPECT_EQ(Verify(sig, longer, pk), 0);
    }
}

TEST(Ed25519, SignatureEdges)
{
    const auto pk = FromHex(ktest::kRfc8032[1].publicKey), msg = FromHex(ktest::kRfc8032[1].message);
    const auto sig = FromHex(ktest::kRfc8032[1].signature);

    // S of 2^253 or more is refused at once; S + L below 2^253 verifies (the check does not
    // ask for S < L).
    for (const auto& v : ktest::kRfc8032) {
        const auto s = FromHex(v.signature);
        auto plusL = s;
        const auto sum = PlusL(s.data() + 32);
        std::copy(sum.begin(), sum.end(), plusL.begin() + 32);
        EXPECT_EQ(Verify(plusL, FromHex(v.message), FromHex(v.publicKey)), plusL[63] < 0x20 ? 1 : 0);
    }
    auto high = sig;
    high[63] |= 0x20;
    EXPECT_EQ(Verify(high, msg, pk), 0);

    // A key whose y has no x, the all-zero key, and another signer's key.
    EXPECT_EQ(
        Verify(sig, msg, FromHex("0200000000000000000000000000000000000000000000000000000000000000")), 0);
    EXPECT_EQ(Verify(sig, msg, std::vector<unsigned char>(32, 0)), 0);
    EXPECT_EQ(Verify(sig, msg, FromHex(ktest::kRfc8032[0].publicKey)), 0);
    // Bit 255 of the key changes the sign of x.
    auto negated = pk;
    negated[31] ^= 0x80;
    EXPECT_EQ(Ed25519IsOnCurve(negated.data()), 1);
    EXPECT_EQ(Verify(sig, msg, negated), 0);
    // An all-zero signature.
    EXPECT_EQ(Verify(std::vector<unsigned char>(64, 0), msg, pk), 0);
}
