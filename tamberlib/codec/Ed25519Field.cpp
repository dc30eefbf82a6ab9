#include "codec/Ed25519Field.h"

namespace tamber {

namespace {

using Wide = unsigned __int128;

constexpr std::uint64_t kMask = (std::uint64_t{ 1 } << 51) - 1;

inline Wide W(std::uint64_t a, std::uint64_t b)
{
    return static_cast<Wide>(a) * b;
}

// Carries the five column sums of a product into limbs: each column's excess moves into the next,
// that of the top column back into h0 times 19. For inputs below 2^54 every column is below
// 2^116 and the top one below 2^112, so its carry fits in 64 bits and the limbs come out carried.
inline void CarryColumns(Ed25519Field& out, Wide r0, Wide r1, Wide r2, Wide r3, Wide r4)
{
    r1 += r0 >> 51;
    r2 += r1 >> 51;
    r3 += r2 >> 51;
    r4 += r3 >> 51;
    const Wide t0 = W(static_cast<std::uint64_t>(r4 >> 51), 19) + (static_cast<std::uint64_t>(r0) & kMask);
    out.h[0] = static_cast<std::uint64_t>(t0) & kMask;
    out.h[1] = (static_cast<std::uint64_t>(r1) & kMask) + static_cast<std::uint64_t>(t0 >> 51);
    out.h[2] = static_cast<std::uint64_t>(r2) & kMask;
    out.h[3] = static_cast<std::uint64_t>(r3) & kMask;
    out.h[4] = static_cast<std::uint64_t>(r4) & kMask;
}

// The five columns of f^2: products of limbs i and j land at 2^(51 (i + j)), beyond 2^255
// (i + j >= 5) folded back times 19.
inline void SquareColumns(Wide r[5], const Ed25519Field& f)
{
    const std::uint64_t f0 = f.h[0], f1 = f.h[1], f2 = f.h[2], f3 = f.h[3], f4 = f.h[4];
    const std::uint64_t d0 = 2 * f0, d1 = 2 * f1, d3 = 2 * f3;
    const std::uint64_t f3x19 = 19 * f3, f4x19 = 19 * f4;
    r[0] = W(f0, f0) + W(d1, f4x19) + W(2 * f2, f3x19);
    r[1] = W(d0, f1) + W(2 * f2, f4x19) + W(f3, f3x19);
    r[2] = W(d0, f2) + W(f1, f1) + W(d3, f4x19);
    r[3] = W(d0, f3) + W(d1, f2) + W(f4, f4x19);
    r[4] = W(d0, f4) + W(d1, f3) + W(f2, f2);
}

} // namespace

void Ed25519FieldFromBytes(Ed25519Field& h, const std::uint8_t s[32])
{
    std::uint64_t w[4];
    for (int i = 0; i < 4; ++i) {
        w[i] = 0;
        for (int k = 0; k < 8; ++k)
            w[i] |= std::uint64_t{ s[8 * i + k] } << (8 * k);
    }
    h.h[0] = w[0] & kMask;
    h.h[1] = ((w[0] >> 51) | (w[1] << 13)) & kMask;
    h.h[2] = ((w[1] >> 38) | (w[2] << 26)) & kMask;
    h.h[3] = ((w[2] >> 25) | (w[3] << 39)) & kMask;
    h.h[4] = (w[3] >> 12) & kMask; // drops bit 255
}

void Ed25519FieldToBytes(std::uint8_t s[32], const Ed25519Field& f)
{
    Ed25519Field h = f;
    Ed25519FieldCarry(h);
    // h is now below 2p with limbs below 2^52, so q = floor(h / p) is 0 or 1: the carry of h + 19
    // out of bit 255. h - q p is h + 19 q with bit 255 dropped.
    std::uint64_t q = (h.h[0] + 19) >> 51;
    for (int i = 1; i < 5; ++i)
        q = (h.h[i] + q) >> 51;
    h.h[0] += 19 * q;
    for (int i = 0; i < 4; ++i) {
        h.h[i + 1] += h.h[i] >> 51;
        h.h[i] &= kMask;
    }
    h.h[4] &= kMask;

    const std::uint64_t w[4] = { h.h[0] | (h.h[1] << 51), (h.h[1] >> 13) | (h.h[2] << 38),
        (h.h[2] >> 26) | (h.h[3] << 25), (h.h[3] >> 39) | (h.h[4] << 12) };
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 8; ++k)
            s[8 * i + k] = static_cast<std::uint8_t>(w[i] >> (8 * k));
}

// Products of limbs i and j land at 2^(51 (i + j)); beyond 2^255 (i + j >= 5) they fold back
// times 19 (with limbs below 2^54 a column stays below 5 * 19 * 2^108 < 2^115).
void Ed25519FieldMul(Ed25519Field& out, const Ed25519Field& f, const Ed25519Field& g)
{
    const std::uint64_t f0 = f.h[0], f1 = f.h[1], f2 = f.h[2], f3 = f.h[3], f4 = f.h[4];
    const std::uint64_t g0 = g.h[0], g1 = g.h[1], g2 = g.h[2], g3 = g.h[3], g4 = g.h[4];
    const std::uint64_t g1x19 = 19 * g1, g2x19 = 19 * g2, g3x19 = 19 * g3, g4x19 = 19 * g4;
    const Wide r0 = W(f0, g0) + W(f1, g4x19) + W(f2, g3x19) + W(f3, g2x19) + W(f4, g1x19);
    const Wide r1 = W(f0, g1) + W(f1, g0) + W(f2, g4x19) + W(f3, g3x19) + W(f4, g2x19);
    const Wide r2 = W(f0, g2) + W(f1, g1) + W(f2, g0) + W(f3, g4x19) + W(f4, g3x19);
    const Wide r3 = W(f0, g3) + W(f1, g2) + W(f2, g1) + W(f3, g0) + W(f4, g4x19);
    const Wide r4 = W(f0, g4) + W(f1, g3) + W(f2, g2) + W(f3, g1) + W(f4, g0);
    CarryColumns(out, r0, r1, r2, r3, r4);
}

void Ed25519FieldMulSmall(Ed25519Field& out, const Ed25519Field& f, std::int32_t c)
{
    const std::uint64_t k = static_cast<std::uint64_t>(c);
    CarryColumns(out, W(f.h[0], k), W(f.h[1], k), W(f.h[2], k), W(f.h[3], k), W(f.h[4], k));
}

void Ed25519FieldSquare(Ed25519Field& out, const Ed25519Field& f)
{
    Wide r[5];
    SquareColumns(r, f);
    CarryColumns(out, r[0], r[1], r[2], r[3], r[4]);
}

void Ed25519FieldSquareDouble(Ed25519Field& out, const Ed25519Field& f)
{
    Wide r[5];
    SquareColumns(r, f);
    CarryColumns(out, 2 * r[0], 2 * r[1], 2 * r[2], 2 * r[3], 2 * r[4]);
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
