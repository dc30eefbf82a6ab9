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

struct SignatureVector {
    const char* secretKey;
    const char* publicKey;
    const char* message;
    const char* signature;
};

// RFC 8032, section 7.1: TEST 1, 2, 3 and SHA(abc).
inline const SignatureVector kRfc8032[] = {
    { "9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60",
        "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a", "",
        "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25b"
        "f5f0595bbe2"
        "4655141438e7a100b" },
    { "4ccd089b28ff96da9db6c346ec114e0f5b8a319f35aba624da8cf6ed4fb8a6fb",
        "3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c", "72",
        "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da085ac1e43e15996e458f3613d0f11d8c387b"
        "2eaeb4302ae"
        "eb00d291612bb0c00" },
    { "c5aa8df43f9f837bedb7442f31dcb7b166d38535076f094b85ce3a2e0b4458f7",
        "fc51cd8e6218a1a38da47ed00230f0580816ed13ba3303ac5deb911548908025", "af82",
        "6291d657deec24024827e69c3abe01a30ce548a284743a445e3680d7db5ac3ac18ff9b538d16f290ae67f760984dc6594a7c"
        "15e9716ed28"
        "dc027beceea1ec40a" },
    { "833fe62409237b9d62ec77587520911e9a759cec1d19755b7da901b96dca3d42",
        "ec172b93ad5e563bf4932c70e1245034c35467ef2efd4d64ebf819683467e2bf",
        "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454d"
        "4423643ce80e2a"
        "9ac94fa54ca49f",
        "dc2a4459e7369633a52b1bf277839a00201009a3efbf3ecb69bea2186c26b58909351fc9ac90b3ecfdfbc7c66431e0303dca"
        "179c138ac17"
        "ad9bef1177331a704" },
};

} // namespace ktest
