#include "codec/Ed25519Sign.h"

#include "codec/Ed25519.h"
#include "codec/Sha512.h"
#include "codec/Wipe.h"

namespace tamber {

namespace {

// All ones when a == b, else zero (both 0 ... 255).
std::uint64_t EqualMask(std::uint32_t a, std::uint32_t b)
{
    const std::uint32_t x = a ^ b;
    return 0 - static_cast<std::uint64_t>((x - 1) >> 31);
}

} // namespace

void Ed25519SelectBaseMultiple(Ed25519PrecomputedPoint& out, int row, std::int8_t digit)
{
    const std::uint32_t negative = static_cast<std::uint32_t>(static_cast<std::uint8_t>(digit)) >> 7;
    const std::int32_t d = digit;
    const std::uint32_t magnitude = static_cast<std::uint32_t>(d - ((-static_cast<std::int32_t>(negative) & d) * 2));
    out = { Ed25519FieldOne(), Ed25519FieldOne(), Ed25519FieldZero() };
    for (int j = 0; j < 8; ++j) {
        const Ed25519PrecomputedPoint& entry = kEd25519BaseTable[row][j];
        const std::uint64_t mask = EqualMask(magnitude, static_cast<std::uint32_t>(j + 1));
        Ed25519FieldMove(out.yplusx, entry.yplusx, mask);
        Ed25519FieldMove(out.yminusx, entry.yminusx, mask);
        Ed25519FieldMove(out.xy2d, entry.xy2d, mask);
    }
    // -P swaps y + x with y - x and negates 2 d x y.
    const std::uint64_t mask = 0 - static_cast<std::uint64_t>(negative);
    Ed25519FieldSwap(out.yplusx, out.yminusx, mask);
    Ed25519Field negated;
    Ed25519FieldNeg(negated, out.xy2d);
    Ed25519FieldMove(out.xy2d, negated, mask);
}

void Ed25519ScalarMultBase(Ed25519ExtendedPoint& out, const std::uint8_t scalar[32])
{
    std::int8_t e[64];
    for (int i = 0; i < 32; ++i) {
        e[2 * i] = static_cast<std::int8_t>(scalar[i] & 15);
        e[2 * i + 1] = static_cast<std::int8_t>(scalar[i] >> 4);
    }
    // Digits from -8 to 7 (the last one up to 8).
    std::int8_t carry = 0;
    for (int i = 0; i < 63; ++i) {
        e[i] = static_cast<std::int8_t>(e[i] + carry);
        carry = static_cast<std::int8_t>((e[i] + 8) >> 4);
        e[i] = static_cast<std::int8_t>(e[i] - carry * 16);
    }
    e[63] = static_cast<std::int8_t>(e[63] + carry);

    Ed25519PrecomputedPoint t;
    Ed25519CompletedPoint r;
    Ed25519ProjectivePoint s;
    out = { Ed25519FieldZero(), Ed25519FieldOne(), Ed25519FieldOne(), Ed25519FieldZero() };
    for (int i = 1; i < 64; i += 2) {
        Ed25519SelectBaseMultiple(t, i / 2, e[i]);
        Ed25519PointAddPrecomputed(r, out, t);
        Ed25519CompletedToExtended(out, r);
    }
    s = { out.X, out.Y, out.Z };
    for (int k = 0; k < 4; ++k) {
        Ed25519PointDouble(r, s);
        Ed25519CompletedToProjective(s, r);
    }
    Ed25519CompletedToExtended(out, r);
    for (int i = 0; i < 64; i += 2) {
        Ed25519SelectBaseMultiple(t, i / 2, e[i]);
        Ed25519PointAddPrecomputed(r, out, t);
        Ed25519CompletedToExtended(out, r);
    }
    WipeBytes(e, sizeof e);
    WipeBytes(&t, sizeof t);
    WipeBytes(&r, sizeof r);
    WipeBytes(&s, sizeof s);
}

void Ed25519PointToBytes(std::uint8_t s[32], const Ed25519ExtendedPoint& p)
{
    Ed25519Field recip, x, y;
    std::uint8_t xs[32];
    Ed25519FieldInvert(recip, p.Z);
    Ed25519FieldMul(x, p.X, recip);
    Ed25519FieldMul(y, p.Y, recip);
    Ed25519FieldToBytes(s, y);
    Ed25519FieldToBytes(xs, x);
    s[31] = static_cast<std::uint8_t>(s[31] | ((xs[0] & 1) << 7));
    WipeBytes(xs, sizeof xs);
    WipeBytes(&recip, sizeof recip);
    WipeBytes(&x, sizeof x);
    WipeBytes(&y, sizeof y);
}

void Ed25519ScalarMulAdd(std::uint8_t out[32], const std::uint8_t a[32], const std::uint8_t b[32],
    const std::uint8_t c[32])
{
    // a b + c as a 512-bit number in 32-bit words, then reduced.
    std::uint32_t x[8], y[8];
    std::uint64_t acc[16] = {};
    for (int i = 0; i < 8; ++i) {
        x[i] = static_cast<std::uint32_t>(a[4 * i]) | static_cast<std::uint32_t>(a[4 * i + 1]) << 8
            | static_cast<std::uint32_t>(a[4 * i + 2]) << 16 | static_cast<std::uint32_t>(a[4 * i + 3]) << 24;
        y[i] = static_cast<std::uint32_t>(b[4 * i]) | static_cast<std::uint32_t>(b[4 * i + 1]) << 8
            | static_cast<std::uint32_t>(b[4 * i + 2]) << 16 | static_cast<std::uint32_t>(b[4 * i + 3]) << 24;
        acc[i] = static_cast<std::uint64_t>(c[4 * i]) | static_cast<std::uint64_t>(c[4 * i + 1]) << 8
            | static_cast<std::uint64_t>(c[4 * i + 2]) << 16 | static_cast<std::uint64_t>(c[4 * i + 3]) << 24;
    }
    std::uint8_t wide[64];
    std::uint64_t carry = 0;
    for (int k = 0; k < 16; ++k) {
        // Column k: each product is below 2^64 - 2^33 + 1, so the low and high halves are summed
        // apart and cannot overflow.
        std::uint64_t low = acc[k] + (carry & 0xFFFFFFFF), high = carry >> 32;
        for (int i = 0; i < 8; ++i) {
            const int j = k - i;
            if (j < 0 || j > 7)
                continue;
            const std::uint64_t p = static_cast<std::uint64_t>(x[i]) * y[j];
            low += p & 0xFFFFFFFF;
            high += p >> 32;
        }
        const std::uint32_t word = static_cast<std::uint32_t>(low);
        carry = (low >> 32) + high;
        for (int n = 0; n < 4; ++n)
            wide[4 * k + n] = static_cast<std::uint8_t>(word >> (8 * n));
    }
    Ed25519ScalarReduce(wide);
    for (int i = 0; i < 32; ++i)
        out[i] = wide[i];
    WipeBytes(wide, sizeof wide);
    WipeBytes(x, sizeof x);
    WipeBytes(y, sizeof y);
    WipeBytes(acc, sizeof acc);
}

void Ed25519CreateKeyPair(std::uint8_t publicKey[32], std::uint8_t expandedKey[64], const std::uint8_t seed[32])
{
    Sha512Context sha;
    Sha512Init(&sha);
    Sha512Update(&sha, seed, 32);
    Sha512Final(&sha, expandedKey);
    WipeBytes(&sha, sizeof sha);
    expandedKey[0] &= 0xF8;
    expandedKey[31] = static_cast<std::uint8_t>((expandedKey[31] & 0x3F) | 0x40);
    Ed25519ExtendedPoint a;
    Ed25519ScalarMultBase(a, expandedKey);
    Ed25519PointToBytes(publicKey, a);
    WipeBytes(&a, sizeof a);
}

void Ed25519Sign(std::uint8_t signature[64], const std::uint8_t* message, std::size_t length,
    const std::uint8_t publicKey[32], const std::uint8_t expandedKey[64])
{
    std::uint8_t nonce[64], hram[64];
    Sha512Context sha;
    Sha512Init(&sha);
    Sha512Update(&sha, expandedKey + 32, 32);
    Sha512Update(&sha, message, length);
    Sha512Final(&sha, nonce);
    Ed25519ScalarReduce(nonce);

    Ed25519ExtendedPoint r;
    Ed25519ScalarMultBase(r, nonce);
    std::uint8_t encodedR[32];
    Ed25519PointToBytes(encodedR, r);

    Sha512Init(&sha);
    Sha512Update(&sha, encodedR, 32);
    Sha512Update(&sha, publicKey, 32);
    Sha512Update(&sha, message, length);
    Sha512Final(&sha, hram);
    Ed25519ScalarReduce(hram);
    Ed25519ScalarMulAdd(signature + 32, hram, expandedKey, nonce);
    for (int i = 0; i < 32; ++i)
        signature[i] = encodedR[i];

    WipeBytes(nonce, sizeof nonce);
    WipeBytes(hram, sizeof hram);
    WipeBytes(&r, sizeof r);
    WipeBytes(&sha, sizeof sha);
}

} // namespace tamber
