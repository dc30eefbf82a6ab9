#include "codec/X25519.h"

#include "codec/Ed25519Field.h"
#include "codec/Wipe.h"

namespace tamber {

namespace {

// (A - 2) / 4 for the curve constant A = 486662.
constexpr std::int32_t kA24 = 121665;

struct Ladder {
    Ed25519Field x1, x2, z2, x3, z3;
    Ed25519Field a, aa, b, bb, e, c, d, da, cb, t;
    std::uint8_t k[32];
};

} // namespace

int X25519(std::uint8_t out[32], const std::uint8_t scalar[32], const std::uint8_t u[32])
{
    Ladder l;
    for (int i = 0; i < 32; ++i)
        l.k[i] = scalar[i];
    l.k[31] = static_cast<std::uint8_t>((l.k[31] & 0x7F) | 0x40);
    Ed25519FieldFromBytes(l.x1, u);
    l.x2 = Ed25519FieldOne();
    l.z2 = Ed25519FieldZero();
    l.x3 = l.x1;
    l.z3 = Ed25519FieldOne();

    // The Montgomery ladder of RFC 7748 section 5 over bits 254 ... 0: (x2 : z2) = n P and
    // (x3 : z3) = (n + 1) P, swapped by masks only.
    std::uint64_t swap = 0;
    for (int t = 254; t >= 0; --t) {
        const std::uint64_t bit = (l.k[t >> 3] >> (t & 7)) & 1;
        swap ^= bit;
        Ed25519FieldSwap(l.x2, l.x3, 0 - swap);
        Ed25519FieldSwap(l.z2, l.z3, 0 - swap);
        swap = bit;

        Ed25519FieldAdd(l.a, l.x2, l.z2);
        Ed25519FieldSquare(l.aa, l.a);
        Ed25519FieldSub(l.b, l.x2, l.z2);
        Ed25519FieldSquare(l.bb, l.b);
        Ed25519FieldSub(l.e, l.aa, l.bb);
        Ed25519FieldAdd(l.c, l.x3, l.z3);
        Ed25519FieldSub(l.d, l.x3, l.z3);
        Ed25519FieldMul(l.da, l.d, l.a);
        Ed25519FieldMul(l.cb, l.c, l.b);
        Ed25519FieldAdd(l.t, l.da, l.cb);
        Ed25519FieldSquare(l.x3, l.t);
        Ed25519FieldSub(l.t, l.da, l.cb);
        Ed25519FieldSquare(l.t, l.t);
        Ed25519FieldMul(l.z3, l.x1, l.t);
        Ed25519FieldMul(l.x2, l.aa, l.bb);
        Ed25519FieldMulSmall(l.t, l.e, kA24);
        Ed25519FieldAdd(l.t, l.aa, l.t);
        Ed25519FieldMul(l.z2, l.e, l.t);
    }
    Ed25519FieldSwap(l.x2, l.x3, 0 - swap);
    Ed25519FieldSwap(l.z2, l.z3, 0 - swap);

    Ed25519FieldInvert(l.t, l.z2);
    Ed25519FieldMul(l.x2, l.x2, l.t);
    Ed25519FieldToBytes(out, l.x2);
    WipeBytes(&l, sizeof l);

    std::uint32_t any = 0;
    for (int i = 0; i < 32; ++i)
        any |= out[i];
    return -static_cast<int>(((any - 1) >> 8) & 1);
}

} // namespace tamber
