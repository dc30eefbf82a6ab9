#include "codec/Ed25519.h"
#include "codec/Ed25519Sign.h"

#include "Ed25519Testing.h"
#include "support/Oracle.h"
#include "support/Random.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace tamber;
using ktest::FromHex;
using ktest::ToHex;

namespace {

using Bytes = std::vector<unsigned char>;

// Field elements worth testing: random ones, ones just below and above p, and small ones.
Bytes RandomFieldBytes()
{
    Bytes b = ktest::RandomBytes(32);
    switch (ktest::Rng()() % 6) {
    case 0: // p - 20 ... 2^255 - 1
        for (int i = 1; i < 31; ++i)
            b[i] = 0xFF;
        b[31] |= 0x7F;
        b[0] = static_cast<unsigned char>(0xEC + ktest::Rng()() % 20);
        break;
    case 1: // below 2^32
        for (int i = 4; i < 32; ++i)
            b[i] = 0;
        break;
    default:
        break;
    }
    return b;
}

// An element with limbs up to the given bound: each one random, zero or the bound itself.
Ed25519Field LooseField(std::uint64_t bound)
{
    Ed25519Field f;
    for (auto& limb : f.h) {
        switch (ktest::Rng()() % 4) {
        case 0:
            limb = bound;
            break;
        case 1:
            limb = 0;
            break;
        default:
            limb = ktest::Rng()() % bound + 1;
            break;
        }
    }
    return f;
}

// The whole value of the limbs, h0 + h1 2^51 + ... + h4 2^204, little-endian (35 bytes).
std::string LimbsHex(const Ed25519Field& f)
{
    Bytes b(35, 0);
    for (int i = 0; i < 5; ++i) {
        unsigned __int128 v = static_cast<unsigned __int128>(f.h[i]) << (51 * i % 8);
        unsigned carry = 0;
        for (int k = 51 * i / 8; k < 35; ++k, v >>= 8) {
            const unsigned sum = b[k] + static_cast<unsigned>(v & 0xFF) + carry;
            b[k] = static_cast<unsigned char>(sum);
            carry = sum >> 8;
        }
    }
    return ToHex(b);
}

} // namespace

TEST(Ed25519Oracle, LimbsUpToTheirBoundsAreExact)
{
    // Multiplication and squaring take limbs below 2^54, subtraction a subtrahend below 2^54, the
    // encoding any limbs: each must carry without losing a bit.
    constexpr std::uint64_t kBelow54 = (std::uint64_t{ 1 } << 54) - 1, kAny = ~std::uint64_t{ 0 };
    std::vector<std::string> lines, ours;
    auto record = [&](const std::string& line, const Ed25519Field& r) {
        lines.push_back(line);
        ours.push_back(ktest::FieldHex(r));
    };
    for (int i = 0; i < 300; ++i) {
        const Ed25519Field f = LooseField(kBelow54), g = LooseField(kBelow54), any = LooseField(kAny);
        const std::string fh = LimbsHex(f), gh = LimbsHex(g);
        Ed25519Field r;
        Ed25519FieldMul(r, f, g);
        record("wmul " + fh + " " + gh, r);
        Ed25519FieldSquare(r, f);
        record("wsq " + fh, r);
        Ed25519FieldSquareDouble(r, f);
        record("wsq2 " + fh, r);
        Ed25519FieldMulSmall(r, f, 121665);
        record("wsmall " + fh + " 121665", r);
        Ed25519FieldSub(r, f, g);
        record("wsub " + fh + " " + gh, r);
        Ed25519FieldNeg(r, g);
        record("wneg " + gh, r);
        record("wcanon " + LimbsHex(any), any);
    }
    ktest::CompareAnswers(lines, ours, ktest::RunOracle("ed25519_math.py", lines));
}

TEST(Ed25519Oracle, FieldArithmeticIsExact)
{
    std::vector<std::string> lines, ours;
    auto one = [&](const std::string& cmd, const Bytes& a,
                   const std::function<void(Ed25519Field&, const Ed25519Field&)>& op) {
        Ed25519Field x, r;
        Ed25519FieldFromBytes(x, a.data());
        op(r, x);
        lines.push_back(cmd + " " + ToHex(a));
        ours.push_back(ktest::FieldHex(r));
    };
    for (int i = 0; i < 400; ++i) {
        const Bytes a = RandomFieldBytes(), b = RandomFieldBytes();
        Ed25519Field x, y, s, d, r;
        Ed25519FieldFromBytes(x, a.data());
        Ed25519FieldFromBytes(y, b.data());
        Ed25519FieldMul(r, x, y);
        lines.push_back("mul " + ToHex(a) + " " + ToHex(b));
        ours.push_back(ktest::FieldHex(r));
        Ed25519FieldAdd(s, x, y);
        Ed25519FieldSub(d, x, y);
        Ed25519FieldMul(r, s, d); // uncarried inputs
        lines.push_back("mulsd " + ToHex(a) + " " + ToHex(b));
        ours.push_back(ktest::FieldHex(r));
        one("sq", a, [](Ed25519Field& r, const Ed25519Field& x) { Ed25519FieldSquare(r, x); });
        one("sq2", a, [](Ed25519Field& r, const Ed25519Field& x) { Ed25519FieldSquareDouble(r, x); });
        one("canon", a, [](Ed25519Field& r, const Ed25519Field& x) { r = x; });
        if (i % 4 == 0) {
            one("inv", a, [](Ed25519Field& r, const Ed25519Field& x) { Ed25519FieldInvert(r, x); });
            one("pow22523", a, [](Ed25519Field& r, const Ed25519Field& x) { Ed25519FieldPow22523(r, x); });
        }
    }
    ktest::CompareAnswers(lines, ours, ktest::RunOracle("ed25519_math.py", lines));
}

TEST(Ed25519Oracle, ScalarReductionIsExact)
{
    std::vector<std::string> lines, ours;
    for (int i = 0; i < 1000; ++i) {
        Bytes s = ktest::RandomBytes(64);
        if (i % 5 == 0) // short numbers, around L and its multiples
            for (std::size_t k = 32 + ktest::Rng()() % 32; k < 64; ++k)
                s[k] = 0;
        lines.push_back("reduce " + ToHex(s));
        Ed25519ScalarReduce(s.data());
        ours.push_back(ToHex(Bytes(s.begin(), s.begin() + 32)));
    }
    ktest::CompareAnswers(lines, ours, ktest::RunOracle("ed25519_math.py", lines));
}

TEST(Ed25519Oracle, DoubleScalarMultiplicationIsExact)
{
    std::vector<std::string> lines, ours;
    while (lines.size() < 150) {
        const Bytes enc = ktest::RandomBytes(32);
        Ed25519ExtendedPoint a;
        if (Ed25519DecodePoint(a, enc.data()) != 0)
            continue;
        // Back to the encoded point itself.
        Ed25519FieldNeg(a.X, a.X);
        Ed25519FieldNeg(a.T, a.T);
        Bytes x = ktest::RandomBytes(32), y = ktest::RandomBytes(32);
        x[31] &= 0x1F; // scalars below 2^253, as in a signature check
        y[31] &= 0x1F;
        if (lines.size() % 10 == 0)
            std::fill(x.begin() + 1, x.end(), 0);
        Ed25519ProjectivePoint r;
        Ed25519DoubleScalarMult(r, x.data(), a, y.data());
        lines.push_back("dsm " + ToHex(x) + " " + ToHex(enc) + " " + ToHex(y));
        ours.push_back(ktest::PointHex(r));
    }
    ktest::CompareAnswers(lines, ours, ktest::RunOracle("ed25519_math.py", lines));
}

TEST(Ed25519Oracle, PointDecodingAgreesWithNoble)
{
    std::vector<std::string> lines, ours;
    for (int i = 0; i < 2000; ++i) {
        Bytes s = RandomFieldBytes();
        if (i % 7 == 0) // y = 0 ... 18 and their non-canonical forms y + p, either sign
            std::fill(s.begin() + 1, s.end(), 0), s[0] = static_cast<unsigned char>(ktest::Rng()() % 19);
        if (i % 7 == 1) {
            std::fill(s.begin() + 1, s.end(), 0xFF);
            s[0] = static_cast<unsigned char>(0xED + ktest::Rng()() % 19);
            s[31] = 0x7F;
        }
        if (ktest::Rng()() % 2)
            s[31] ^= 0x80;
        lines.push_back("point " + ToHex(s));
        const std::string decoded = ktest::DecodedPointHex(s);
        ours.push_back(decoded == "x" ? "x" : "ok " + decoded);
        EXPECT_EQ(Ed25519IsOnCurve(s.data()), decoded == "x" ? 0 : 1);
    }
    ktest::CompareAnswers(lines, ours, ktest::RunOracle("ed25519_noble.js", lines));
}

TEST(Ed25519Oracle, SignatureChecksAgreeWithNoble)
{
    // Keys and signatures made by the reference on random messages.
    std::vector<std::string> signLines;
    std::vector<Bytes> messages;
    for (int i = 0; i < 150; ++i) {
        messages.push_back(ktest::RandomBytes(ktest::RandomLength(300)));
        signLines.push_back("sign " + ToHex(ktest::RandomBytes(32)) + " " + ToHex(messages.back()));
    }
    const auto signed_ = ktest::RunOracle("ed25519_noble.js", signLines);
    ASSERT_EQ(signed_.size(), signLines.size());

    std::vector<std::string> lines, ours;
    auto check = [&](const Bytes& sig, const Bytes& msg, const Bytes& pk) {
        lines.push_back("verify " + ToHex(sig) + " " + ToHex(msg) + " " + ToHex(pk));
        ours.push_back(std::to_string(Ed25519Verify(sig.data(), msg.data(), msg.size(), pk.data())));
    };
    for (std::size_t i = 0; i < signed_.size(); ++i) {
        const auto space = signed_[i].find(' ');
        ASSERT_NE(space, std::string::npos) << signed_[i];
        const Bytes pk = FromHex(signed_[i].substr(0, space)), sig = FromHex(signed_[i].substr(space + 1));
        const Bytes& msg = messages[i];
        check(sig, msg, pk);
        Bytes bad = sig;
        bad[ktest::Rng()() % 64] ^= static_cast<unsigned char>(1 << (ktest::Rng()() % 8));
        check(bad, msg, pk);
        bad = pk;
        bad[ktest::Rng()() % 32] ^= static_cast<unsigned char>(1 << (ktest::Rng()() % 8));
        check(sig, msg, bad);
        if (!msg.empty()) {
            bad = msg;
            bad[ktest::Rng()() % msg.size()] ^= static_cast<unsigned char>(1 << (ktest::Rng()() % 8));
            check(sig, bad, pk);
        }
        const auto& other = signed_[(i + 1) % signed_.size()];
        check(sig, msg, FromHex(other.substr(0, other.find(' ')))); // another signer's key
    }
    ktest::CompareAnswers(lines, ours, ktest::RunOracle("ed25519_noble.js", lines));
    // Exactly the untouched signatures are accepted.
    int accepted = 0;
    for (const auto& o : ours)
        accepted += o == "1";
    EXPECT_EQ(accepted, static_cast<int>(signed_.size()));
}

TEST(Ed25519Oracle, SigningAgreesWithNoble)
{
    std::vector<std::string> lines, ours;
    for (int i = 0; i < 150; ++i) {
        const Bytes seed = ktest::RandomBytes(32), message = ktest::RandomBytes(ktest::RandomLength(300));
        Bytes pk(32), expanded(64), sig(64);
        Ed25519CreateKeyPair(pk.data(), expanded.data(), seed.data());
        Ed25519Sign(sig.data(), message.data(), message.size(), pk.data(), expanded.data());
        lines.push_back("sign " + ToHex(seed) + " " + ToHex(message));
        ours.push_back(ToHex(pk) + " " + ToHex(sig));
    }
    ktest::CompareAnswers(lines, ours, ktest::RunOracle("ed25519_noble.js", lines));
}
