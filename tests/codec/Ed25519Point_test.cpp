#include "codec/Ed25519Point.h"

#include "Ed25519Testing.h"
#include "support/Random.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tamber;

namespace {

const char kBaseHex[] = "5866666666666666666666666666666666666666666666666666666666666666";
const char kNeutralHex[] = "0100000000000000000000000000000000000000000000000000000000000000";

std::vector<unsigned char> Scalar(unsigned v)
{
    std::vector<unsigned char> s(32, 0);
    s[0] = static_cast<unsigned char>(v);
    s[1] = static_cast<unsigned char>(v >> 8);
    s[2] = static_cast<unsigned char>(v >> 16);
    return s;
}

std::string Multiple(unsigned a, const Ed25519ExtendedPoint& A, unsigned b)
{
    Ed25519ProjectivePoint r;
    Ed25519DoubleScalarMult(r, Scalar(a).data(), A, Scalar(b).data());
    return ktest::PointHex(r);
}

// Sum of the digits times their powers of two, as 33 little-endian bytes.
std::vector<unsigned char> DigitsValue(const int8_t r[256])
{
    std::vector<long> acc(34, 0);
    for (int i = 0; i < 256; ++i)
        acc[i / 8] += static_cast<long>(r[i]) * (1L << (i % 8));
    std::vector<unsigned char> out(33);
    long carry = 0;
    for (int i = 0; i < 33; ++i) {
        long v = acc[i] + carry;
        long low = ((v % 256) + 256) % 256;
        out[i] = static_cast<unsigned char>(low);
        carry = (v - low) / 256;
    }
    return out;
}

} // namespace

TEST(Ed25519Point, BaseTableHoldsTheOddMultiples)
{
    // (y+x, y-x) of the table's entry k give y and x of (2k+1) B; its encoding must equal
    // the double-scalar product (2k+1) B computed through additions.
    for (unsigned k = 0; k < 8; ++k) {
        const auto& q = kEd25519BaseOddMultiples[k];
        Ed25519ProjectivePoint p;
        Ed25519FieldSub(p.X, q.yplusx, q.yminusx);
        Ed25519FieldAdd(p.Y, q.yplusx, q.yminusx);
        p.Z = Ed25519FieldOne();
        Ed25519FieldAdd(p.Z, p.Z, p.Z); // x and y are (sum, difference) / 2
        EXPECT_EQ(ktest::PointHex(p), Multiple(2 * k + 1, kEd25519Base, 0)) << k;
    }
    Ed25519ProjectivePoint b{ kEd25519Base.X, kEd25519Base.Y, kEd25519Base.Z };
    EXPECT_EQ(ktest::PointHex(b), kBaseHex);
}

TEST(Ed25519Point, SmallMultiplesAgreeBothWays)
{
    // a B through the table of A = B and through the base table give the same point.
    for (unsigned a : { 0u, 1u, 2u, 3u, 15u, 16u, 17u, 255u, 256u, 1000u, 65535u }) {
        EXPECT_EQ(Multiple(a, kEd25519Base, 0), Multiple(0, kEd25519Base, a)) << a;
        EXPECT_EQ(Multiple(a, kEd25519Base, a), Multiple(0, kEd25519Base, 2 * a)) << a;
    }
    EXPECT_EQ(Multiple(0, kEd25519Base, 0), kNeutralHex);
    EXPECT_EQ(Multiple(0, kEd25519Base, 1), kBaseHex);
}

TEST(Ed25519Point, ZeroScalarsGiveTheNeutralPointWithoutWork)
{
    // Any A works, even one whose coordinates are not a point at all: nothing is doubled.
    Ed25519ExtendedPoint junk{ Ed25519FieldOne(), Ed25519FieldZero(), Ed25519FieldZero(), Ed25519FieldOne() };
    Ed25519ProjectivePoint r;
    const auto zero = Scalar(0);
    Ed25519DoubleScalarMult(r, zero.data(), junk, zero.data());
    EXPECT_EQ(ktest::FieldHex(r.X), ktest::FieldHex(Ed25519FieldZero()));
    EXPECT_EQ(ktest::FieldHex(r.Y), ktest::FieldHex(Ed25519FieldOne()));
    EXPECT_EQ(ktest::FieldHex(r.Z), ktest::FieldHex(Ed25519FieldOne()));
}

TEST(Ed25519Point, AdditionAndSubtractionUndoEachOther)
{
    Ed25519CompletedPoint t;
    Ed25519ExtendedPoint b2, back;
    Ed25519PointDoubleExtended(t, kEd25519Base);
    Ed25519CompletedToExtended(b2, t);
    Ed25519CachedPoint cb;
    Ed25519PointToCached(cb, kEd25519Base);
    // 2B - B = B, 2B + B - 3B = 0 (through the precomputed 3B)
    Ed25519PointSub(t, b2, cb);
    Ed25519ProjectivePoint p;
    Ed25519CompletedToProjective(p, t);
    EXPECT_EQ(ktest::PointHex(p), kBaseHex);
    Ed25519PointAdd(t, b2, cb);
    Ed25519CompletedToExtended(back, t);
    Ed25519PointSubPrecomputed(t, back, kEd25519BaseOddMultiples[1]);
    Ed25519CompletedToProjective(p, t);
    EXPECT_EQ(ktest::PointHex(p), kNeutralHex);
    Ed25519PointAddPrecomputed(t, b2, kEd25519BaseOddMultiples[0]);
    Ed25519CompletedToProjective(p, t);
    EXPECT_EQ(ktest::PointHex(p), Multiple(3, kEd25519Base, 0));
}

TEST(Ed25519Point, SlideScalarDigits)
{
    std::vector<std::vector<unsigned char>> scalars = { std::vector<unsigned char>(32, 0),
        std::vector<unsigned char>(32, 0xFF), Scalar(1), Scalar(0xFFFF), Scalar(0x5555), Scalar(0x8001) };
    for (int i = 0; i < 200; ++i)
        scalars.push_back(ktest::RandomBytes(32));
    for (auto& s : scalars)
        s[31] &= 0x7F; // below 2^255, a carry never runs past the last digit
    for (const auto& s : scalars) {
        int8_t r[256];
        Ed25519SlideScalar(r, s.data());
        for (int i = 0; i < 256; ++i) {
            ASSERT_TRUE(r[i] == 0 || (r[i] % 2 != 0 && r[i] >= -15 && r[i] <= 15))
                << ktest::ToHex(s) << " " << i;
        }
        auto expected = s;
        expected.push_back(0);
        EXPECT_EQ(ktest::ToHex(DigitsValue(r)), ktest::ToHex(expected));
    }
}
