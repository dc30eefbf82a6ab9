#include "codec/Ed25519Field.h"

#include "Ed25519Testing.h"
#include "support/Random.h"

#include <gtest/gtest.h>

using namespace tamber;
using ktest::FieldFromHex;
using ktest::FieldHex;

TEST(Ed25519Field, EncodingIsCanonical)
{
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        { "0000000000000000000000000000000000000000000000000000000000000000",
            "0000000000000000000000000000000000000000000000000000000000000000" },
        // p - 1 stays, p is 0, p + 1 is 1, 2^255 - 1 is 18
        { "ecffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f",
            "ecffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f" },
        { "edffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f",
            "0000000000000000000000000000000000000000000000000000000000000000" },
        { "eeffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f",
            "0100000000000000000000000000000000000000000000000000000000000000" },
        { "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f",
            "1200000000000000000000000000000000000000000000000000000000000000" },
        // bit 255 is ignored
        { "0500000000000000000000000000000000000000000000000000000000000080",
            "0500000000000000000000000000000000000000000000000000000000000000" },
        { "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff",
            "1200000000000000000000000000000000000000000000000000000000000000" },
        { "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcd0f",
            "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcd0f" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FieldHex(FieldFromHex(c.in)), c.out) << c.in;
}

TEST(Ed25519Field, UncarriedResultsEncodeReduced)
{
    // 0 - 1 = p - 1; (p - 1) + (p - 1) = p - 2; -(5) = p - 5
    const auto zero = Ed25519FieldZero(), one = Ed25519FieldOne();
    const auto pm1 = FieldFromHex("ecffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f");
    Ed25519Field r;
    Ed25519FieldSub(r, zero, one);
    EXPECT_EQ(FieldHex(r), "ecffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f");
    Ed25519FieldAdd(r, pm1, pm1);
    EXPECT_EQ(FieldHex(r), "ebffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f");
    Ed25519FieldNeg(r, FieldFromHex("0500000000000000000000000000000000000000000000000000000000000000"));
    EXPECT_EQ(FieldHex(r), "e8ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f");
    EXPECT_FALSE(Ed25519FieldIsNegative(r)); // p - 5 is even
    Ed25519FieldNeg(r, one);
    EXPECT_FALSE(Ed25519FieldIsNegative(r)); // so is p - 1
    Ed25519FieldSub(r, zero, r);
    EXPECT_TRUE(Ed25519FieldIsNegative(r)); // and 1 is odd
}

TEST(Ed25519Field, InverseAndSignAndZeroTests)
{
    for (int i = 0; i < 50; ++i) {
        auto b = ktest::RandomBytes(32);
        b[0] |= 1; // never zero
        Ed25519Field x, inv, prod;
        Ed25519FieldFromBytes(x, b.data());
        Ed25519FieldInvert(inv, x);
        Ed25519FieldMul(prod, x, inv);
        EXPECT_EQ(FieldHex(prod), FieldHex(Ed25519FieldOne())) << ktest::ToHex(b);
    }
    Ed25519Field inv;
    Ed25519FieldInvert(inv, Ed25519FieldZero());
    EXPECT_FALSE(Ed25519FieldIsNonZero(inv));
    // p itself is zero, and its encoding's low bit is clear
    const auto p = FieldFromHex("edffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f");
    EXPECT_FALSE(Ed25519FieldIsNonZero(p));
    EXPECT_FALSE(Ed25519FieldIsNegative(p));
    EXPECT_TRUE(Ed25519FieldIsNegative(Ed25519FieldOne()));
    EXPECT_TRUE(Ed25519FieldIsNonZero(Ed25519FieldOne()));
}
