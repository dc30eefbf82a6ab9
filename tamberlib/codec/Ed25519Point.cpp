#include "codec/Ed25519Point.h"

namespace tamber {

namespace {

// The completed p + q, or p - q (which swaps the roles of q's Y+X and Y-X and the sign of its
// 2d T term), for q given by Y+X, Y-X, 2d T and Z (null for Z = 1).
inline void AddPrepared(Ed25519CompletedPoint& r, const Ed25519ExtendedPoint& p, const Ed25519Field& qPlus,
    const Ed25519Field& qMinus, const Ed25519Field& qT2d, const Ed25519Field* qZ, bool subtract)
{
    Ed25519Field a, b, c, zz2, t0;
    Ed25519FieldAdd(t0, p.Y, p.X);
    Ed25519FieldMul(a, t0, subtract ? qMinus : qPlus);
    Ed25519FieldSub(t0, p.Y, p.X);
    Ed25519FieldMul(b, t0, subtract ? qPlus : qMinus);
    Ed25519FieldMul(c, qT2d, p.T);
    if (qZ != nullptr) {
        Ed25519FieldMul(t0, p.Z, *qZ);
        Ed25519FieldAdd(zz2, t0, t0);
    } else {
        Ed25519FieldAdd(zz2, p.Z, p.Z);
    }
    Ed25519FieldSub(r.X, a, b);
    Ed25519FieldAdd(r.Y, a, b);
    if (subtract) {
        Ed25519FieldSub(r.Z, zz2, c);
        Ed25519FieldAdd(r.T, zz2, c);
    } else {
        Ed25519FieldAdd(r.Z, zz2, c);
        Ed25519FieldSub(r.T, zz2, c);
    }
}

} // namespace

void Ed25519PointAdd(Ed25519CompletedPoint& r, const Ed25519ExtendedPoint& p, const Ed25519CachedPoint& q)
{
    AddPrepared(r, p, q.YplusX, q.YminusX, q.T2d, &q.Z, false);
}

void Ed25519PointSub(Ed25519CompletedPoint& r, const Ed25519ExtendedPoint& p, const Ed25519CachedPoint& q)
{
    AddPrepared(r, p, q.YplusX, q.YminusX, q.T2d, &q.Z, true);
}

void Ed25519PointAddPrecomputed(
    Ed25519CompletedPoint& r, const Ed25519ExtendedPoint& p, const Ed25519PrecomputedPoint& q)
{
    AddPrepared(r, p, q.yplusx, q.yminusx, q.xy2d, nullptr, false);
}

void Ed25519PointSubPrecomputed(
    Ed25519CompletedPoint& r, const Ed25519ExtendedPoint& p, const Ed25519PrecomputedPoint& q)
{
    AddPrepared(r, p, q.yplusx, q.yminusx, q.xy2d, nullptr, true);
}

void Ed25519PointDouble(Ed25519CompletedPoint& r, const Ed25519ProjectivePoint& p)
{
    Ed25519Field xx, yy, zz2, aa, t0;
    Ed25519FieldSquare(xx, p.X);
    Ed25519FieldSquare(yy, p.Y);
    Ed25519FieldSquareDouble(zz2, p.Z);
    Ed25519FieldAdd(t0, p.X, p.Y);
    Ed25519FieldSquare(aa, t0);
    Ed25519FieldAdd(r.Y, yy, xx);
    Ed25519FieldSub(r.Z, yy, xx);
    Ed25519FieldSub(r.X, aa, r.Y);
    Ed25519FieldSub(r.T, zz2, r.Z);
}

void Ed25519PointDoubleExtended(Ed25519CompletedPoint& r, const Ed25519ExtendedPoint& p)
{
    Ed25519PointDouble(r, Ed25519ProjectivePoint{ p.X, p.Y, p.Z });
}

void Ed25519PointToCached(Ed25519CachedPoint& r, const Ed25519ExtendedPoint& p)
{
    Ed25519FieldAdd(r.YplusX, p.Y, p.X);
    Ed25519FieldSub(r.YminusX, p.Y, p.X);
    r.Z = p.Z;
    Ed25519FieldMul(r.T2d, p.T, kEd25519D2);
}

void Ed25519CompletedToProjective(Ed25519ProjectivePoint& r, const Ed25519CompletedPoint& p)
{
    Ed25519FieldMul(r.X, p.X, p.T);
    Ed25519FieldMul(r.Y, p.Y, p.Z);
    Ed25519FieldMul(r.Z, p.Z, p.T);
}

void Ed25519CompletedToExtended(Ed25519ExtendedPoint& r, const Ed25519CompletedPoint& p)
{
    Ed25519FieldMul(r.X, p.X, p.T);
    Ed25519FieldMul(r.Y, p.Y, p.Z);
    Ed25519FieldMul(r.Z, p.Z, p.T);
    Ed25519FieldMul(r.T, p.X, p.Y);
}

void Ed25519ProjectiveToBytes(uint8_t s[32], const Ed25519ProjectivePoint& p)
{
    Ed25519Field recip, x, y;
    Ed25519FieldInvert(recip, p.Z);
    Ed25519FieldMul(x, p.X, recip);
    Ed25519FieldMul(y, p.Y, recip);
    Ed25519FieldToBytes(s, y);
    s[31] ^= static_cast<uint8_t>(Ed25519FieldIsNegative(x) ? 0x80 : 0);
}

void Ed25519SlideScalar(int8_t r[256], const uint8_t a[32])
{
    for (int i = 0; i < 256; ++i)
        r[i] = static_cast<int8_t>(1 & (a[i >> 3] >> (i & 7)));
    for (int i = 0; i < 256; ++i) {
        if (r[i] == 0)
            continue;
        for (int b = 1; b <= 6 && i + b < 256; ++b) {
            if (r[i + b] == 0)
                continue;
            const int shifted = r[i + b] * (1 << b);
            if (r[i] + shifted <= 15) {
                r[i] = static_cast<int8_t>(r[i] + shifted);
                r[i + b] = 0;
            } else if (r[i] - shifted >= -15) {
                r[i] = static_cast<int8_t>(r[i] - shifted);
                for (int k = i + b; k < 256; ++k) {
                    if (r[k] == 0) {
                        r[k] = 1;
                        break;
                    }
                    r[k] = 0;
                }
            } else {
                break;
            }
        }
    }
}

void Ed25519DoubleScalarMult(
    Ed25519ProjectivePoint& r, const uint8_t a[32], const Ed25519ExtendedPoint& A, const uint8_t b[32])
{
    int8_t aslide[256], bslide[256];
    Ed25519SlideScalar(aslide, a);
    Ed25519SlideScalar(bslide, b);

    // A, 3A, 5A, ..., 15A
    Ed25519CachedPoint ai[8];
    Ed25519CompletedPoint t;
    Ed25519ExtendedPoint u, a2;
    Ed25519PointToCached(ai[0], A);
    Ed25519PointDoubleExtended(t, A);
    Ed25519CompletedToExtended(a2, t);
    for (int i = 1; i < 8; ++i) {
        Ed25519PointAdd(t, a2, ai[i - 1]);
        Ed25519CompletedToExtended(u, t);
        Ed25519PointToCached(ai[i], u);
    }

    r = { Ed25519FieldZero(), Ed25519FieldOne(), Ed25519FieldOne() };
    int i = 255;
    while (i >= 0 && aslide[i] == 0 && bslide[i] == 0)
        --i;
    for (; i >= 0; --i) {
        Ed25519PointDouble(t, r);
        if (aslide[i] > 0) {
            Ed25519CompletedToExtended(u, t);
            Ed25519PointAdd(t, u, ai[aslide[i] / 2]);
        } else if (aslide[i] < 0) {
            Ed25519CompletedToExtended(u, t);
            Ed25519PointSub(t, u, ai[(-aslide[i]) / 2]);
        }
        if (bslide[i] > 0) {
            Ed25519CompletedToExtended(u, t);
            Ed25519PointAddPrecomputed(t, u, kEd25519BaseOddMultiples[bslide[i] / 2]);
        } else if (bslide[i] < 0) {
            Ed25519CompletedToExtended(u, t);
            Ed25519PointSubPrecomputed(t, u, kEd25519BaseOddMultiples[(-bslide[i]) / 2]);
        }
        Ed25519CompletedToProjective(r, t);
    }
}

} // namespace tamber
