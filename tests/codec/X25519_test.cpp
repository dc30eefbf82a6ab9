#include "codec/X25519.h"

#include "support/Oracle.h"
#include "support/Random.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <string>
#include <vector>

using ktest::FromHex;
using ktest::ToHex;

namespace {

using Bytes = std::vector<unsigned char>;

Bytes Clamp(Bytes k)
{
    k[0] &= 0xF8;
    k[31] = static_cast<unsigned char>((k[31] & 0x7F) | 0x40);
    return k;
}

// Our result in hex, or "x" when refused (the output must then be all zero).
std::string Ours(const Bytes& scalar, const Bytes& u)
{
    Bytes out(32, 0xA5);
    const int r = tamber::X25519(out.data(), scalar.data(), u.data());
    if (r != 0) {
        EXPECT_EQ(r, -1);
        EXPECT_EQ(out, Bytes(32, 0));
        return "x";
    }
    return ToHex(out);
}

// OpenSSL's X25519, or "x" when it refuses (it refuses an all-zero result).
std::string OpenSsl(const Bytes& scalar, const Bytes& u)
{
    EVP_PKEY* priv = EVP_PKEY_new_raw_private_key(EVP_PKEY_X25519, nullptr, scalar.data(), 32);
    EVP_PKEY* peer = EVP_PKEY_new_raw_public_key(EVP_PKEY_X25519, nullptr, u.data(), 32);
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(priv, nullptr);
    Bytes out(32);
    std::size_t n = out.size();
    const bool ok = EVP_PKEY_derive_init(ctx) == 1 && EVP_PKEY_derive_set_peer(ctx, peer) == 1
        && EVP_PKEY_derive(ctx, out.data(), &n) == 1;
    EVP_PKEY_CTX_free(ctx);
    EVP_PKEY_free(peer);
    EVP_PKEY_free(priv);
    return ok ? ToHex(out) : "x";
}

Bytes Nine()
{
    Bytes u(32, 0);
    u[0] = 9;
    return u;
}

} // namespace

// RFC 7748, section 5.2.
TEST(X25519, Rfc7748Vectors)
{
    EXPECT_EQ(Ours(Clamp(FromHex("a546e36bf0527c9d3b16154b82465edd62144c0ac1fc5a18506a2244ba449ac4")),
                  FromHex("e6db6867583030db3594c1a424b15f7c726624ec26b3353b10a903a6d0ab1c4c")),
        "c3da55379de9c6908e94ea4df28d084f32eccf03491c71f754b4075577a28552");
    // The second u has bit 255 set, which is ignored.
    EXPECT_EQ(Ours(Clamp(FromHex("4b66e9d4d1b4673c5ad22691957d6af5c11b6421e0ea01d42ca4169e7918ba0d")),
                  FromHex("e5210f12786811d3f4b7959d0538ae2c31dbe7106fc03c3efc4cd549c715a493")),
        "95cbde9476e8907d7aade45cb4b873f88b595a68799fa152e6f8f7647aac7957");
}

TEST(X25519, Rfc7748Iterations)
{
    Bytes k = Nine(), u = Nine();
    for (int i = 1; i <= 1000; ++i) {
        Bytes next(32);
        ASSERT_EQ(tamber::X25519(next.data(), Clamp(k).data(), u.data()), 0);
        u = k;
        k = next;
        if (i == 1) {
            EXPECT_EQ(ToHex(k), "422c8e7a6227d7bca1350b3e2bb7279f7897b87bb6854b783c60e80311ae3079");
        }
    }
    EXPECT_EQ(ToHex(k), "684cf59ba83309552800ef566f2f4d3c1c3887c49360e3875f2eb94d99532c51");
}

// RFC 7748, section 6.1.
TEST(X25519, Rfc7748DiffieHellman)
{
    const Bytes alice = FromHex("77076d0a7318a57d3c16c17251b26645df4c2f87ebc0992ab177fba51db92c2a"),
                bob = FromHex("5dab087e624a8a4b79e17f8b83800ee66f3bb1292618b6fd1c2f8b27ff88e0eb");
    const std::string alicePublic = Ours(Clamp(alice), Nine()), bobPublic = Ours(Clamp(bob), Nine());
    EXPECT_EQ(alicePublic, "8520f0098930a754748b7ddcb43ef75a0dbf3a0d26381af4eba4a98eaa9b4e6a");
    EXPECT_EQ(bobPublic, "de9edb7d7b7dc1b4d35b61c2ece435373f8343c85b78674dadfc7e146f882b4f");
    const std::string shared = "4a5d9d5ba4ce2de1728e3bf480350f25e07e21c947d19e3376f09b3c1e161742";
    EXPECT_EQ(Ours(Clamp(alice), FromHex(bobPublic)), shared);
    EXPECT_EQ(Ours(Clamp(bob), FromHex(alicePublic)), shared);
}

// The points of small order and their non-canonical encodings give an all-zero result, which is
// refused, as OpenSSL refuses it.
TEST(X25519, SmallOrderPointsAreRefused)
{
    const char* small[] = {
        "0000000000000000000000000000000000000000000000000000000000000000", // 0
        "0100000000000000000000000000000000000000000000000000000000000000", // 1
        "ecffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f", // p - 1
        "edffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f", // p
        "eeffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f", // p + 1
        "e0eb7a7c3b41b8ae1656e3faf19fc46ada098deb9c32b1fd866205165f49b800", // order 8
        "5f9c95bca3508c24b1d0b1559c83ef5b04445cc4581c8e86d8224eddd09f1157", // order 8
        "e0eb7a7c3b41b8ae1656e3faf19fc46ada098deb9c32b1fd866205165f49b880", // the same with bit 255 set
        "5f9c95bca3508c24b1d0b1559c83ef5b04445cc4581c8e86d8224eddd09f11d7",
        "0000000000000000000000000000000000000000000000000000000000000080",
        "edffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff",
    };
    for (const char* u : small) {
        for (int i = 0; i < 3; ++i) {
            const Bytes k = Clamp(ktest::RandomBytes(32)), point = FromHex(u);
            EXPECT_EQ(Ours(k, point), "x") << u;
            EXPECT_EQ(OpenSsl(k, point), "x") << u;
        }
    }
}

TEST(X25519, ScalarBitsAndTheTopBitOfU)
{
    for (int i = 0; i < 20; ++i) {
        const Bytes k = Clamp(ktest::RandomBytes(32));
        Bytes u = ktest::RandomBytes(32);
        u[31] &= 0x7F;
        const std::string base = Ours(k, u);
        // Bits 254 and 255 make no difference.
        for (unsigned char top : { 0x00, 0x80, 0xC0 }) {
            Bytes other = k;
            other[31] = static_cast<unsigned char>((k[31] & 0x3F) | top);
            EXPECT_EQ(Ours(other, u), base);
        }
        // Bits 0 to 2 do.
        for (int bit = 0; bit < 3; ++bit) {
            Bytes other = k;
            other[0] ^= static_cast<unsigned char>(1 << bit);
            EXPECT_NE(Ours(other, u), base) << bit;
        }
        Bytes high = u;
        high[31] |= 0x80;
        EXPECT_EQ(Ours(k, high), base);
    }
}

TEST(X25519, AgreesWithOpenSsl)
{
    for (int i = 0; i < 300; ++i) {
        const Bytes k = Clamp(ktest::RandomBytes(32));
        Bytes u = ktest::RandomBytes(32);
        if (i % 5 == 0) // near and above p
            for (int b = 1; b < 31; ++b)
                u[b] = 0xFF;
        ASSERT_EQ(Ours(k, u), OpenSsl(k, u)) << ToHex(k) << " " << ToHex(u);
    }
}
