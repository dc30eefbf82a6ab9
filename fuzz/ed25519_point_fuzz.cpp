// Ed25519 point decoding of arbitrary 32 bytes: whatever decodes lies on the curve, and its
// encoding gives back the input's y (reduced) and sign.
#include "codec/Ed25519.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    uint8_t s[32] = {};
    if (size > 0)
        std::memcpy(s, data, size < 32 ? size : 32);
    tamber::Ed25519ExtendedPoint p;
    const int decoded = tamber::Ed25519DecodePoint(p, s);
    if (decoded != 0 && decoded != -1)
        std::abort();
    if (tamber::Ed25519IsOnCurve(s) != (decoded == 0 ? 1 : 0))
        std::abort();
    if (decoded != 0)
        return 0;
    if (tamber::Ed25519CheckPoint(p) != 0)
        std::abort();

    // The negation of what came out is the encoded point: same y, and the sign bit of the input
    // unless x is 0.
    tamber::Ed25519ProjectivePoint q{ {}, p.Y, p.Z };
    tamber::Ed25519FieldNeg(q.X, p.X);
    uint8_t encoded[32], y[32];
    tamber::Ed25519ProjectiveToBytes(encoded, q);
    tamber::Ed25519Field fy;
    tamber::Ed25519FieldFromBytes(fy, s);
    tamber::Ed25519FieldToBytes(y, fy);
    const bool xZero = !tamber::Ed25519FieldIsNonZero(p.X);
    const uint8_t sign = xZero ? 0 : (s[31] & 0x80);
    if ((encoded[31] & 0x80) != sign || (encoded[31] & 0x7F) != y[31] || std::memcmp(encoded, y, 31) != 0)
        std::abort();
    return 0;
}
