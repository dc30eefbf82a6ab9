#include "codec/Ed25519Field.h"

namespace tamber {

namespace {

constexpr int kWidth[10] = { 26, 25, 26, 25, 26, 25, 26, 25, 26, 25 };
constexpr int kPosition[10] = { 0, 26, 51, 77, 102, 128, 153, 179, 204, 230 };

// Moves the excess of each limb into the next one, rounding to the nearest, so that every
// limb ends within about +-2^25 (26-bit limbs) or +-2^24 (25-bit limbs); the excess of h9 comes
// back into h0 multiplied by 19 (2^255 = 19 modulo p).
void Carry(Ed25519Field& out, int64_t h[10])
{
    auto carry = [&](int i) {
        const int w = kWidth[i];
        const int64_t c = (h[i] + (int64_t{ 1 } << (w - 1))) >> w;
        if (i == 9)
            h[0] += c * 19;
        else
            h[i + 1] += c;
        h[i] -= c * (int64_t{ 1 } << w);
    };
    carry(0);
    carry(4);
    carry(1);
    carry(5);
    carry(2);
    carry(6);
    carry(3);
    carry(7);
    carry(4);
    carry(8);
    carry(9);
    carry(0);
    for (int i = 0; i < 10; ++i)
        out.h[i] = static_cast<int32_t>(h[i]);
}

} // namespace

void Ed25519FieldFromBytes(Ed25519Field& h, const uint8_t s[32])
{
    for (int i = 0; i < 10; ++i) {
        // The limb's bits lie within the four bytes from its first one (widths <= 26, offsets <= 7).
        const int byte = kPosition[i] / 8, shift = kPosition[i] % 8;
        uint64_t v = 0;
        for (int k = 0; k < 5 && byte + k < 32; ++k)
            v |= uint64_t{ s[byte + k] } << (8 * k);
        h.h[i] = static_cast<int32_t>((v >> shift) & ((uint64_t{ 1 } << kWidth[i]) - 1));
    }
}

void Ed25519FieldToBytes(uint8_t s[32], const Ed25519Field& f)
{
    int64_t h[10];
    for (int i = 0; i < 10; ++i)
        h[i] = f.h[i];
    Ed25519Field carried;
    Carry(carried, h);
    for (int i = 0; i < 10; ++i)
        h[i] = carried.h[i];

    // q = floor(h / p) is 0 or 1 for a carried h (h within (-p, 2p)): the carries of h + 19 out
    // of bit 255 give it, and h - q p is then reduced by adding 19 q and dropping bit 255.
    int64_t q = (19 * h[9] + (int64_t{ 1 } << 24)) >> 25;
    for (int i = 0; i < 10; ++i)
        q = (h[i] + q) >> kWidth[i];
    h[0] += 19 * q;
    for (int i = 0; i < 9; ++i) {
        const int64_t c = h[i] >> kWidth[i];
        h[i + 1] += c;
        h[i] -= c * (int64_t{ 1 } << kWidth[i]);
    }
    h[9] &= (int64_t{ 1 } << 25) - 1;

    uint64_t acc = 0;
    int bits = 0, out = 0;
    for (int i = 0; i < 10; ++i) {
        acc |= static_cast<uint64_t>(h[i]) << bits;
        bits += kWidth[i];
        while (bits >= 8) {
            s[out++] = static_cast<uint8_t>(acc);
            acc >>= 8;
            bits -= 8;
        }
    }
    s[out] = static_cast<uint8_t>(acc); // the last 7 bits; bit 255 is 0
}

// Products of limbs i and j land at position p_i + p_j, which is p_(i+j) plus one more bit when
// both limbs are odd (25-bit limbs), and beyond 2^255 (i + j >= 10) they fold back times 19.
void Ed25519FieldMul(Ed25519Field& out, const Ed25519Field& f, const Ed25519Field& g)
{
    int64_t g19[10], f2[10];
    for (int i = 0; i < 10; ++i) {
        g19[i] = 19 * int64_t{ g.h[i] };
        f2[i] = (i & 1) ? 2 * int64_t{ f.h[i] } : int64_t{ f.h[i] };
    }
    int64_t h[10] = {};
#pragma GCC unroll 10
    for (int i = 0; i < 10; ++i) {
#pragma GCC unroll 10
        for (int j = 0; j < 10; ++j) {
            const int64_t fi = (i & j & 1) ? f2[i] : int64_t{ f.h[i] };
            if (i + j < 10)
                h[i + j] += fi * g.h[j];
            else
                h[i + j - 10] += fi * g19[j];
        }
    }
    Carry(out, h);
}

void Ed25519FieldMulSmall(Ed25519Field& out, const Ed25519Field& f, std::int32_t c)
{
    int64_t h[10];
    for (int i = 0; i < 10; ++i)
        h[i] = int64_t{ f.h[i] } * c;
    Carry(out, h);
}

namespace {

void SquareTerms(int64_t h[10], const Ed25519Field& f)
{
    for (int k = 0; k < 10; ++k)
        h[k] = 0;
#pragma GCC unroll 10
    for (int i = 0; i < 10; ++i) {
#pragma GCC unroll 10
        for (int j = i; j < 10; ++j) {
            int64_t t = int64_t{ f.h[i] } * ((i & j & 1) ? 2 : 1) * (i == j ? 1 : 2);
            if (i + j < 10)
                h[i + j] += t * f.h[j];
            else
                h[i + j - 10] += t * (19 * int64_t{ f.h[j] });
        }
    }
}

} // namespace

void Ed25519FieldSquare(Ed25519Field& out, const Ed25519Field& f)
{
    int64_t h[10];
    SquareTerms(h, f);
    Carry(out, h);
}

void Ed25519FieldSquareDouble(Ed25519Field& out, const Ed25519Field& f)
{
    int64_t h[10];
    SquareTerms(h, f);
    for (auto& v : h)
        v += v;
    Carry(out, h);
}

namespace {

void SquareTimes(Ed25519Field& out, const Ed25519Field& in, int n)
{
    Ed25519FieldSquare(out, in);
    for (int i = 1; i < n; ++i)
        Ed25519FieldSquare(out, out);
}

// z^(2^250 - 1) in t and z^11 in z11: the common start of both exponent chains.
void Pow2250(Ed25519Field& t, Ed25519Field& z11, const Ed25519Field& z)
{
    Ed25519Field t0, t1, t2, t3;
    Ed25519FieldSquare(t0, z); // z^2
    SquareTimes(t1, t0, 2); // z^8
    Ed25519FieldMul(t1, z, t1); // z^9
    Ed25519FieldMul(z11, t0, t1); // z^11
    Ed25519FieldSquare(t2, z11); // z^22
    Ed25519FieldMul(t1, t1, t2); // z^(2^5 - 1)
    SquareTimes(t2, t1, 5);
    Ed25519FieldMul(t1, t2, t1); // z^(2^10 - 1)
    SquareTimes(t2, t1, 10);
    Ed25519FieldMul(t2, t2, t1); // z^(2^20 - 1)
    SquareTimes(t3, t2, 20);
    Ed25519FieldMul(t2, t3, t2); // z^(2^40 - 1)
    SquareTimes(t2, t2, 10);
    Ed25519FieldMul(t1, t2, t1); // z^(2^50 - 1)
    SquareTimes(t2, t1, 50);
    Ed25519FieldMul(t2, t2, t1); // z^(2^100 - 1)
    SquareTimes(t3, t2, 100);
    Ed25519FieldMul(t2, t3, t2); // z^(2^200 - 1)
    SquareTimes(t2, t2, 50);
    Ed25519FieldMul(t, t2, t1); // z^(2^250 - 1)
}

} // namespace

void Ed25519FieldInvert(Ed25519Field& out, const Ed25519Field& z)
{
    Ed25519Field t, z11;
    Pow2250(t, z11, z);
    SquareTimes(t, t, 5); // z^(2^255 - 32)
    Ed25519FieldMul(out, t, z11); // z^(2^255 - 21) = z^(p - 2)
}

void Ed25519FieldPow22523(Ed25519Field& out, const Ed25519Field& z)
{
    Ed25519Field t, z11;
    Pow2250(t, z11, z);
    SquareTimes(t, t, 2); // z^(2^252 - 4)
    Ed25519FieldMul(out, t, z); // z^(2^252 - 3)
}

bool Ed25519FieldIsNonZero(const Ed25519Field& f)
{
    uint8_t s[32];
    Ed25519FieldToBytes(s, f);
    uint8_t any = 0;
    for (uint8_t b : s)
        any |= b;
    return any != 0;
}

bool Ed25519FieldIsNegative(const Ed25519Field& f)
{
    uint8_t s[32];
    Ed25519FieldToBytes(s, f);
    return (s[0] & 1) != 0;
}

} // namespace tamber
