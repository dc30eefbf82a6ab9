#include "codec/Ed25519.h"

#include "codec/Sha512.h"

namespace tamber {

int Ed25519DecodePoint(Ed25519ExtendedPoint& out, const uint8_t s[32])
{
    Ed25519Field u, v, v3, vxx, check;
    Ed25519FieldFromBytes(out.Y, s);
    out.Z = Ed25519FieldOne();
    Ed25519FieldSquare(u, out.Y);
    Ed25519FieldMul(v, u, kEd25519D);
    Ed25519FieldSub(u, u, out.Z); // y^2 - 1
    Ed25519FieldAdd(v, v, out.Z); // d y^2 + 1

    Ed25519FieldSquare(v3, v);
    Ed25519FieldMul(v3, v3, v); // v^3
    Ed25519FieldSquare(out.X, v3);
    Ed25519FieldMul(out.X, out.X, v);
    Ed25519FieldMul(out.X, out.X, u); // u v^7
    Ed25519FieldPow22523(out.X, out.X);
    Ed25519FieldMul(out.X, out.X, v3);
    Ed25519FieldMul(out.X, out.X, u); // u v^3 (u v^7)^((p-5)/8)

    Ed25519FieldSquare(vxx, out.X);
    Ed25519FieldMul(vxx, vxx, v);
    Ed25519FieldSub(check, vxx, u);
    if (Ed25519FieldIsNonZero(check)) {
        Ed25519FieldAdd(check, vxx, u);
        if (Ed25519FieldIsNonZero(check))
            return -1;
        Ed25519FieldMul(out.X, out.X, kEd25519SqrtM1);
    }
    if (Ed25519FieldIsNegative(out.X) == ((s[31] >> 7) != 0))
        Ed25519FieldNeg(out.X, out.X);
    Ed25519FieldMul(out.T, out.X, out.Y);
    return 0;
}

int Ed25519CheckPoint(const Ed25519ExtendedPoint& p)
{
    Ed25519Field xx, yy, zz, zz2, lhs, dxxyy;
    Ed25519FieldSquare(xx, p.X);
    Ed25519FieldSquare(yy, p.Y);
    Ed25519FieldSquare(zz, p.Z);
    Ed25519FieldSquare(zz2, zz);
    Ed25519FieldSub(lhs, yy, xx);
    Ed25519FieldMul(lhs, lhs, zz); // (Y^2 - X^2) Z^2
    Ed25519FieldMul(dxxyy, xx, yy);
    Ed25519FieldMul(dxxyy, dxxyy, kEd25519D);
    Ed25519FieldSub(lhs, lhs, zz2);
    Ed25519FieldSub(lhs, lhs, dxxyy); // minus Z^4 minus d X^2 Y^2
    return Ed25519FieldIsNonZero(lhs) ? 1 : 0;
}

int Ed25519IsOnCurve(const uint8_t s[32])
{
    Ed25519ExtendedPoint p;
    return Ed25519DecodePoint(p, s) == 0 && Ed25519CheckPoint(p) == 0 ? 1 : 0;
}

void Ed25519ScalarReduce(uint8_t s[64])
{
    // 24 limbs of 21 bits (the last one holds the top 29 bits). L = 2^252 + c, so a limb at
    // 2^252 = 2^(12 * 21) folds down as its multiple of -c, whose signed 21-bit digits these are.
    constexpr int64_t kMinusC[6] = { 666643, 470296, 654183, -997805, 136657, -683901 };
    int64_t a[24];
    for (int i = 0; i < 24; ++i) {
        const int bit = 21 * i, byte = bit / 8;
        uint64_t v = 0;
        for (int k = 0; k < 5 && byte + k < 64; ++k)
            v |= uint64_t{ s[byte + k] } << (8 * k);
        v >>= bit % 8;
        a[i] = static_cast<int64_t>(i < 23 ? v & 0x1FFFFF : v);
    }
    auto fold = [&](int k) {
        for (int j = 0; j < 6; ++j)
            a[k - 12 + j] += a[k] * kMinusC[j];
        a[k] = 0;
    };
    auto carryRound = [&](int i) {
        const int64_t c = (a[i] + (1 << 20)) >> 21;
        a[i + 1] += c;
        a[i] -= c * (1 << 21);
    };
    auto carryFloor = [&](int i) {
        const int64_t c = a[i] >> 21;
        a[i + 1] += c;
        a[i] -= c * (1 << 21);
    };

    for (int k = 23; k >= 18; --k)
        fold(k);
    for (int i = 6; i <= 16; i += 2)
        carryRound(i);
    for (int i = 7; i <= 15; i += 2)
        carryRound(i);
    for (int k = 17; k >= 12; --k)
        fold(k);
    for (int i = 0; i <= 10; i += 2)
        carryRound(i);
    for (int i = 1; i <= 11; i += 2)
        carryRound(i);
    fold(12);
    for (int i = 0; i <= 11; ++i)
        carryFloor(i);
    fold(12);
    for (int i = 0; i <= 10; ++i)
        carryFloor(i);

    uint64_t acc = 0;
    int bits = 0, out = 0;
    for (int i = 0; i < 12; ++i) {
        acc |= static_cast<uint64_t>(a[i]) << bits;
        bits += 21;
        while (bits >= 8) {
            s[out++] = static_cast<uint8_t>(acc);
            acc >>= 8;
            bits -= 8;
        }
    }
    s[out++] = static_cast<uint8_t>(acc); // 252 bits: the last 4 in byte 31
    for (; out < 64; ++out)
        s[out] = 0;
}

int Ed25519Verify(
    const uint8_t signature[64], const uint8_t* message, std::size_t length, const uint8_t publicKey[32])
{
    if ((signature[63] & 0xE0) != 0)
        return 0; // S >= 2^253
    Ed25519ExtendedPoint minusA;
    if (Ed25519DecodePoint(minusA, publicKey) != 0)
        return 0;

    uint8_t h[64];
    Sha512Context ctx;
    Sha512Init(&ctx);
    Sha512Update(&ctx, signature, 32);
    Sha512Update(&ctx, publicKey, 32);
    if (length > 0)
        Sha512Update(&ctx, message, length);
    Sha512Final(&ctx, h);
    Ed25519ScalarReduce(h);

    // R' = h (-A) + S B, which equals R for a valid signature.
    Ed25519ProjectivePoint r;
    Ed25519DoubleScalarMult(r, h, minusA, signature + 32);
    uint8_t encoded[32];
    Ed25519ProjectiveToBytes(encoded, r);
    uint8_t diff = 0;
    for (int i = 0; i < 32; ++i)
        diff |= static_cast<uint8_t>(encoded[i] ^ signature[i]);
    return diff == 0 ? 1 : 0;
}

} // namespace tamber
