// X25519 against @noble/curves on random clamped scalars and u-coordinates of every kind:
// random, at and above p, with bit 255 set, and of small order.

#include "codec/X25519.h"

#include "support/Oracle.h"
#include "support/Random.h"

#include <gtest/gtest.h>

using ktest::FromHex;
using ktest::ToHex;

TEST(X25519Oracle, AgreesWithNoble)
{
    using Bytes = std::vector<unsigned char>;
    std::vector<std::string> lines, ours;
    for (int i = 0; i < 300; ++i) {
        Bytes k = ktest::RandomBytes(32), u = ktest::RandomBytes(32);
        k[0] &= 0xF8;
        k[31] = static_cast<unsigned char>((k[31] & 0x7F) | 0x40);
        switch (i % 6) {
        case 0: // p - 20 ... 2^255 - 1, bit 255 either way
            for (int b = 1; b < 31; ++b)
                u[b] = 0xFF;
            u[31] |= 0x7F;
            u[0] = static_cast<unsigned char>(0xEC + ktest::Rng()() % 20);
            break;
        case 1:
            u = FromHex(i % 12 == 1 ? "e0eb7a7c3b41b8ae1656e3faf19fc46ada098deb9c32b1fd866205165f49b800"
                                    : "0100000000000000000000000000000000000000000000000000000000000080");
            break;
        default:
            break;
        }
        Bytes out(32);
        const int r = tamber::X25519(out.data(), k.data(), u.data());
        lines.push_back("x25519 " + ToHex(k) + " " + ToHex(u));
        ours.push_back(r == 0 ? ToHex(out) : "x");
    }
    const auto answers = ktest::RunOracle("ed25519_noble.js", lines);
    ASSERT_EQ(answers.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        ASSERT_EQ(ours[i], answers[i]) << lines[i];
}
