#pragma once
// Points of the twisted Edwards curve -x^2 + y^2 = 1 + d x^2 y^2 (Ed25519) and the group
// operations the signature check needs, in the extended coordinates of Hisil, Wong, Carter and
// Dawson with a = -1. Everything runs in variable time: it only ever handles public values.

#include "codec/Ed25519Field.h"

#include <cstdint>

namespace tamber {

// x = X/Z, y = Y/Z, x y = T/Z
struct Ed25519ExtendedPoint {
    Ed25519Field X, Y, Z, T;
};

// x = X/Z, y = Y/Z
struct Ed25519ProjectivePoint {
    Ed25519Field X, Y, Z;
};

// x = X/Z, y = Y/T: the result of every addition and doubling
struct Ed25519CompletedPoint {
    Ed25519Field X, Y, Z, T;
};

// (Y+X, Y-X, Z, 2d T): a point prepared for repeated additions
struct Ed25519CachedPoint {
    Ed25519Field YplusX, YminusX, Z, T2d;
};

// (y+x, y-x, 2d x y): an affine point prepared for additions
struct Ed25519PrecomputedPoint {
    Ed25519Field yplusx, yminusx, xy2d;
};

// The curve constant d, 2d and sqrt(-1) = 2^((p-1)/4).
extern const Ed25519Field kEd25519D;
extern const Ed25519Field kEd25519D2;
extern const Ed25519Field kEd25519SqrtM1;
// The base point B and its odd multiples B, 3B, 5B, ..., 15B.
extern const Ed25519ExtendedPoint kEd25519Base;
extern const Ed25519PrecomputedPoint kEd25519BaseOddMultiples[8];

void Ed25519PointAdd(Ed25519CompletedPoint& r, const Ed25519ExtendedPoint& p, const Ed25519CachedPoint& q);
void Ed25519PointSub(Ed25519CompletedPoint& r, const Ed25519ExtendedPoint& p, const Ed25519CachedPoint& q);
void Ed25519PointAddPrecomputed(
    Ed25519CompletedPoint& r, const Ed25519ExtendedPoint& p, const Ed25519PrecomputedPoint& q);
void Ed25519PointSubPrecomputed(
    Ed25519CompletedPoint& r, const Ed25519ExtendedPoint& p, const Ed25519PrecomputedPoint& q);
void Ed25519PointDouble(Ed25519CompletedPoint& r, const Ed25519ProjectivePoint& p);
void Ed25519PointDoubleExtended(Ed25519CompletedPoint& r, const Ed25519ExtendedPoint& p);
void Ed25519PointToCached(Ed25519CachedPoint& r, const Ed25519ExtendedPoint& p);
void Ed25519CompletedToProjective(Ed25519ProjectivePoint& r, const Ed25519CompletedPoint& p);
void Ed25519CompletedToExtended(Ed25519ExtendedPoint& r, const Ed25519CompletedPoint& p);

// The encoding of a point: y canonically, with the sign of x (bit 0 of the canonical x) in bit 255.
void Ed25519ProjectiveToBytes(uint8_t s[32], const Ed25519ProjectivePoint& p);

// The 32-byte little-endian scalar as 256 signed digits, each zero or odd in -15 ... 15, with
// the scalar equal to sum r[i] 2^i.
void Ed25519SlideScalar(int8_t r[256], const uint8_t a[32]);

// r = a A + b B for a point A and the base point B (variable time).
void Ed25519DoubleScalarMult(
    Ed25519ProjectivePoint& r, const uint8_t a[32], const Ed25519ExtendedPoint& A, const uint8_t b[32]);

} // namespace tamber
