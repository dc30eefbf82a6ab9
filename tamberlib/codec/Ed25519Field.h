#pragma once
// Arithmetic modulo p = 2^255 - 19, the field of the Ed25519 curve.
//
// An element is held as ten signed limbs h0 ... h9 worth h0 + h1 2^26 + h2 2^51 + h3 2^77 + ...
// + h9 2^230 (limbs alternately 26 and 25 bits wide once carried). Addition, subtraction and
// negation work limb by limb without carrying; multiplication and squaring take such uncarried
// results (sums or differences of two carried elements) and return carried limbs.

#include <cstdint>

namespace tamber {

struct Ed25519Field {
    int32_t h[10];
};

inline Ed25519Field Ed25519FieldZero()
{
    return { { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } };
}

inline Ed25519Field Ed25519FieldOne()
{
    return { { 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 } };
}

inline void Ed25519FieldAdd(Ed25519Field& h, const Ed25519Field& f, const Ed25519Field& g)
{
    for (int i = 0; i < 10; ++i)
        h.h[i] = f.h[i] + g.h[i];
}

inline void Ed25519FieldSub(Ed25519Field& h, const Ed25519Field& f, const Ed25519Field& g)
{
    for (int i = 0; i < 10; ++i)
        h.h[i] = f.h[i] - g.h[i];
}

inline void Ed25519FieldNeg(Ed25519Field& h, const Ed25519Field& f)
{
    for (int i = 0; i < 10; ++i)
        h.h[i] = -f.h[i];
}

// 32 bytes, little-endian; bit 255 is ignored. Values from p to 2^255 - 1 are kept as they are
// and reduce in later arithmetic.
void Ed25519FieldFromBytes(Ed25519Field& h, const uint8_t s[32]);

// The canonical encoding: fully reduced modulo p, 32 bytes little-endian.
void Ed25519FieldToBytes(uint8_t s[32], const Ed25519Field& h);

void Ed25519FieldMul(Ed25519Field& h, const Ed25519Field& f, const Ed25519Field& g);
void Ed25519FieldSquare(Ed25519Field& h, const Ed25519Field& f);
// h = 2 f^2
void Ed25519FieldSquareDouble(Ed25519Field& h, const Ed25519Field& f);
// h = c f for a small constant 0 <= c < 2^20 (f as for multiplication).
void Ed25519FieldMulSmall(Ed25519Field& h, const Ed25519Field& f, std::int32_t c);

// z^(p-2), the inverse of z (0 for z = 0).
void Ed25519FieldInvert(Ed25519Field& out, const Ed25519Field& z);
// z^((p-5)/8) = z^(2^252 - 3), the square-root step of point decoding.
void Ed25519FieldPow22523(Ed25519Field& out, const Ed25519Field& z);

// Whether the canonical encoding has a non-zero byte.
bool Ed25519FieldIsNonZero(const Ed25519Field& f);
// Bit 0 of the canonical encoding.
bool Ed25519FieldIsNegative(const Ed25519Field& f);

} // namespace tamber
