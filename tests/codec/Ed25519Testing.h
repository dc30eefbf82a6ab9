#pragma once
// Small helpers of the Ed25519 tests: field elements and points to and from hex.

#include "codec/Ed25519.h"
#include "support/Oracle.h"

#include <string>
#include <vector>

namespace ktest {

inline tamber::Ed25519Field FieldFromHex(const std::string& hex)
{
    const auto b = FromHex(hex);
    tamber::Ed25519Field f;
    tamber::Ed25519FieldFromBytes(f, b.data());
    return f;
}

inline std::string FieldHex(const tamber::Ed25519Field& f)
{
    std::vector<unsigned char> b(32);
    tamber::Ed25519FieldToBytes(b.data(), f);
    return ToHex(b);
}

inline std::string PointHex(const tamber::Ed25519ProjectivePoint& p)
{
    std::vector<unsigned char> b(32);
    tamber::Ed25519ProjectiveToBytes(b.data(), p);
    return ToHex(b);
}

// The encoding of the point that the bytes encode (Ed25519DecodePoint gives its negation), or
// "x" when they do not decode.
inline std::string DecodedPointHex(const std::vector<unsigned char>& s)
{
    tamber::Ed25519ExtendedPoint p;
    if (tamber::Ed25519DecodePoint(p, s.data()) != 0)
        return "x";
    tamber::Ed25519ProjectivePoint q{ {}, p.Y, p.Z };
    tamber::Ed25519FieldNeg(q.X, p.X);
    return PointHex(q);
}

} // namespace ktest
