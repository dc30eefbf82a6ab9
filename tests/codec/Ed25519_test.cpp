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
