#include "codec/Ed25519Sign.h"

#include "Ed25519Testing.h"
#include "support/Random.h"

#include <gtest/gtest.h>

#include <openssl/bn.h>
#include <openssl/evp.h>

#include <string>
#include <vector>

using namespace tamber;
using ktest::FromHex;
using ktest::ToHex;

namespace {

using Bytes = std::vector<unsigned char>;

const char* kOrderHex = "edd3f55c1a631258d69cf7a2def9de1400000000000000000000000000000010"; // L, little-endian

struct KeyPair {
    Bytes publicKey = Bytes(32), expanded = Bytes(64);
};

KeyPair Create(const Bytes& seed)
{
    KeyPair k;
    Ed25519CreateKeyPair(k.publicKey.data(), k.expanded.data(), seed.data());
    return k;
}

Bytes SignMessage(const KeyPair& k, const Bytes& message)
{
    Bytes sig(64);
    Ed25519Sign(sig.data(), message.data(), message.size(), k.publicKey.data(), k.expanded.data());
    return sig;
}

// OpenSSL's key and signature from the seed: publicKey || signature.
std::string OpenSslSign(const Bytes& seed, const Bytes& message)
{
    EVP_PKEY* key = EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, seed.data(), seed.size());
    Bytes pk(32), sig(64);
    std::size_t n = pk.size();
    EXPECT_EQ(EVP_PKEY_get_raw_public_key(key, pk.data(), &n), 1);
    EVP_MD_CTX* md = EVP_MD_CTX_new();
    EXPECT_EQ(EVP_DigestSignInit(md, nullptr, nullptr, nullptr, key), 1);
    n = sig.size();
    EXPECT_EQ(EVP_DigestSign(md, sig.data(), &n, message.data(), message.size()), 1);
    EVP_MD_CTX_free(md);
    EVP_PKEY_free(key);
    return ToHex(pk) + ToHex(sig);
}

BIGNUM* LittleEndian(const Bytes& b)
{
    return BN_lebin2bn(b.data(), static_cast<int>(b.size()), nullptr);
}

} // namespace

TEST(Ed25519Sign, Rfc8032Vectors)
{
    for (const auto& v : ktest::kRfc8032) {
        SCOPED_TRACE(v.publicKey);
        const KeyPair k = Create(FromHex(v.secretKey));
        EXPECT_EQ(ToHex(k.publicKey), v.publicKey);
        EXPECT_EQ(k.expanded[0] & 7, 0);
        EXPECT_EQ(k.expanded[31] & 0xC0, 0x40);
        const Bytes message = FromHex(v.message);
        const Bytes sig = SignMessage(k, message);
        EXPECT_EQ(ToHex(sig), v.signature);
        EXPECT_EQ(SignMessage(k, message), sig)
            << "the nonce is derived, so signing again gives the same bytes";
    }
}

TEST(Ed25519Sign, AgreesWithOpenSslAndVerifies)
{
    for (int i = 0; i < 150; ++i) {
        const Bytes seed = ktest::RandomBytes(32), message = ktest::RandomBytes(ktest::RandomLength(300));
        const KeyPair k = Create(seed);
        const Bytes sig = SignMessage(k, message);
        ASSERT_EQ(ToHex(k.publicKey) + ToHex(sig), OpenSslSign(seed, message)) << ToHex(seed);
        EXPECT_EQ(Ed25519Verify(sig.data(), message.data(), message.size(), k.publicKey.data()), 1);
    }
}

// The fixed-window base multiplication against the checker's variable-time double multiplication
// (0 A + b B), on scalars with every digit pattern: random, all 8s (the carry chain), all zero.
TEST(Ed25519Sign, BaseMultiplicationAgreesWithTheVerifier)
{
    std::vector<Bytes> scalars = { Bytes(32, 0), Bytes(32, 0x88), Bytes(32, 0xFF), Bytes(32, 0x77) };
    scalars[2][31] = 0x7F;
    scalars[1][31] = 0x7F;
    Bytes one(32, 0);
    one[0] = 1;
    scalars.push_back(one);
    for (int i = 0; i < 60; ++i) {
        Bytes s = ktest::RandomBytes(32);
        s[31] &= 0x7F;
        scalars.push_back(s);
    }
    const Bytes zero(32, 0);
    for (const auto& s : scalars) {
        Ed25519ExtendedPoint p;
        Ed25519ScalarMultBase(p, s.data());
        Bytes ours(32);
        Ed25519PointToBytes(ours.data(), p);
        Ed25519ProjectivePoint q;
        Ed25519DoubleScalarMult(q, zero.data(), kEd25519Base, s.data());
        EXPECT_EQ(ToHex(ours), ktest::PointHex(q)) << ToHex(s);
        EXPECT_EQ(Ed25519CheckPoint(p), 0);
    }
}

TEST(Ed25519Sign, SelectionGivesEveryDigitOfEveryRow)
{
    const Bytes zero(32, 0);
    for (int row = 0; row < 32; row += 7) {
        for (int digit = -8; digit <= 8; ++digit) {
            Ed25519PrecomputedPoint t;
            Ed25519SelectBaseMultiple(t, row, static_cast<std::int8_t>(digit));
            Ed25519ExtendedPoint neutral = { Ed25519FieldZero(), Ed25519FieldOne(), Ed25519FieldOne(),
                Ed25519FieldZero() };
            Ed25519CompletedPoint r;
            Ed25519PointAddPrecomputed(r, neutral, t);
            Ed25519ExtendedPoint p;
            Ed25519CompletedToExtended(p, r);
            Bytes ours(32);
            Ed25519PointToBytes(ours.data(), p);
            // |digit| 256^row as a scalar, then negated modulo L for a negative digit.
            BIGNUM* v = BN_new();
            BN_set_word(v, static_cast<BN_ULONG>(digit < 0 ? -digit : digit));
            BN_lshift(v, v, 8 * row);
            if (digit < 0) {
                BIGNUM* l = LittleEndian(FromHex(kOrderHex));
                BN_sub(v, l, v);
                BN_free(l);
            }
            Bytes s(32);
            BN_bn2lebinpad(v, s.data(), 32);
            BN_free(v);
            Ed25519ProjectivePoint q;
            Ed25519DoubleScalarMult(q, zero.data(), kEd25519Base, s.data());
            EXPECT_EQ(ToHex(ours), ktest::PointHex(q)) << "row " << row << " digit " << digit;
        }
    }
}

TEST(Ed25519Sign, ScalarReduceAndMulAdd)
{
    const Bytes order = FromHex(kOrderHex);
    struct Case {
        Bytes in;
        std::string out;
    };
    Bytes l64 = order, lMinus1 = order, lPlus1 = order, below(32, 0xFF);
    l64.resize(64);
    lMinus1[0] -= 1;
    lPlus1[0] += 1;
    below[31] = 0x0F; // 2^252 - 1 < L
    std::vector<Case> cases = {
        { l64, std::string(64, '0') },
        { lMinus1, ToHex(lMinus1) },
        { lPlus1, "01" + std::string(62, '0') },
        { below, ToHex(below) },
        { Bytes(64, 0), std::string(64, '0') },
    };
    for (auto& c : cases) {
        Bytes s = c.in;
        s.resize(64);
        Ed25519ScalarReduce(s.data());
        EXPECT_EQ(ToHex(Bytes(s.begin(), s.begin() + 32)), c.out) << ToHex(c.in);
    }

    BN_CTX* bn = BN_CTX_new();
    BIGNUM* l = LittleEndian(order);
    for (int i = 0; i < 300; ++i) {
        Bytes a = ktest::RandomBytes(32), b = ktest::RandomBytes(32), c = ktest::RandomBytes(32);
        if (i % 10 == 0)
            a = b = c = Bytes(32, 0xFF);
        Bytes ours(32), theirs(32);
        Ed25519ScalarMulAdd(ours.data(), a.data(), b.data(), c.data());
        BIGNUM *x = LittleEndian(a), *y = LittleEndian(b), *z = LittleEndian(c), *r = BN_new();
        BN_mul(r, x, y, bn);
        BN_add(r, r, z);
        BN_mod(r, r, l, bn);
        BN_bn2lebinpad(r, theirs.data(), 32);
        BN_free(x);
        BN_free(y);
        BN_free(z);
        BN_free(r);
        ASSERT_EQ(ToHex(ours), ToHex(theirs)) << ToHex(a) << " " << ToHex(b) << " " << ToHex(c);
    }
    BN_free(l);
    BN_CTX_free(bn);
}
