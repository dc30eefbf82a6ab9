#pragma once
// Arithmetic modulo p = 2^255 - 19, the field of the Ed25519 curve and of X25519.
//
// An element is held as five unsigned 64-bit limbs h0 ... h4 worth h0 + h1 2^51 + h2 2^102 +
// h3 2^153 + h4 2^204. A carried element has every limb below 2^52 (each at most 51 bits plus a
// small carry). Addition works limb by limb without carrying; subtraction and negation add a
// multiple of p first and return carried limbs; multiplication and squaring take limbs below 2^54
// (sums of up to eight carried elements) and return carried limbs. Every operation runs the same
// instructions whatever the values: carries are shifts and masks, never branches.

#include <cstdint>

namespace tamber {

struct Ed25519Field {
    std::uint64_t h[5];
};

inline Ed25519Field Ed25519FieldZero()
{
    return { { 0, 0, 0, 0, 0 } };
}

inline Ed25519Field Ed25519FieldOne()
{
    return { { 1, 0, 0, 0, 0 } };
}

// Moves the bits of each limb above bit 51 into the next limb, those of h4 back into h0 times
// 19 (2^255 = 19 modulo p). Any limbs in, carried limbs out (below 2^51 + 2^19).
inline void Ed25519FieldCarry(Ed25519Field& h)
{
    constexpr std::uint64_t kMask = (std::uint64_t{ 1 } << 51) - 1;
    const std::uint64_t c0 = h.h[0] >> 51, c1 = h.h[1] >> 51, c2 = h.h[2] >> 51, c3 = h.h[3] >> 51,
                        c4 = h.h[4] >> 51;
    h.h[0] = (h.h[0] & kMask) + c4 * 19;
    h.h[1] = (h.h[1] & kMask) + c0;
    h.h[2] = (h.h[2] & kMask) + c1;
    h.h[3] = (h.h[3] & kMask) + c2;
    h.h[4] = (h.h[4] & kMask) + c3;
}

inline void Ed25519FieldAdd(Ed25519Field& h, const Ed25519Field& f, const Ed25519Field& g)
{
    for (int i = 0; i < 5; ++i)
        h.h[i] = f.h[i] + g.h[i];
}

// h = f + 16 p - g, carried (g's limbs below 2^54).
inline void Ed25519FieldSub(Ed25519Field& h, const Ed25519Field& f, const Ed25519Field& g)
{
    constexpr std::uint64_t k16p0 = 16 * ((std::uint64_t{ 1 } << 51) - 19);
    constexpr std::uint64_t k16p = 16 * ((std::uint64_t{ 1 } << 51) - 1);
    h.h[0] = f.h[0] + k16p0 - g.h[0];
    for (int i = 1; i < 5; ++i)
        h.h[i] = f.h[i] + k16p - g.h[i];
    Ed25519FieldCarry(h);
}

inline void Ed25519FieldNeg(Ed25519Field& h, const Ed25519Field& f)
{
    Ed25519FieldSub(h, Ed25519FieldZero(), f);
}

// f and g exchanged when mask is all ones, left as they are when it is zero.
inline void Ed25519FieldSwap(Ed25519Field& f, Ed25519Field& g, std::uint64_t mask)
{
    for (int i = 0; i < 5; ++i) {
        const std::uint64_t x = mask & (f.h[i] ^ g.h[i]);
        f.h[i] ^= x;
        g.h[i] ^= x;
    }
}

// f = g when mask is all ones, f unchanged when it is zero.
inline void Ed25519FieldMove(Ed25519Field& f, const Ed25519Field& g, std::uint64_t mask)
{
    for (int i = 0; i < 5; ++i)
        f.h[i] ^= mask & (f.h[i] ^ g.h[i]);
}

// 32 bytes, little-endian; bit 255 is ignored. Values from p to 2^255 - 1 are kept as they are
// and reduce in later arithmetic.
void Ed25519FieldFromBytes(Ed25519Field& h, const std::uint8_t s[32]);

// The canonical encoding: fully reduced modulo p, 32 bytes little-endian.
void Ed25519FieldToBytes(std::uint8_t s[32], const Ed25519Field& h);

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
