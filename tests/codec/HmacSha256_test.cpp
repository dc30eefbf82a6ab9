#include "codec/HmacSha256.h"

#include "codec/DigestTesting.h"

#include <gtest/gtest.h>

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/kdf.h>

using namespace ktest;

namespace {

Bytes Repeat(unsigned char b, std::size_t n)
{
    return Bytes(n, b);
}

Bytes ByteRange(unsigned from, unsigned to)
{
    Bytes b;
    for (unsigned v = from; v < to; ++v)
        b.push_back(static_cast<unsigned char>(v));
    return b;
}

Bytes Hmac(const Bytes& key, const Bytes& data)
{
    Bytes out(32);
    tamber::HmacSha256(out.data(), key.data(), key.size(), data.data(), data.size());
    return out;
}

Bytes Hkdf(const Bytes& ikm, const Bytes& salt, const Bytes& info, std::size_t length)
{
    Bytes prk(32), okm(length);
    tamber::HkdfSha256Extract(prk.data(), salt.data(), salt.size(), ikm.data(), ikm.size());
    EXPECT_TRUE(tamber::HkdfSha256Expand(okm.data(), length, prk.data(), prk.size(), info.data(), info.size()));
    return okm;
}

Bytes OpenSslHkdf(const Bytes& ikm, const Bytes& salt, const Bytes& info, std::size_t length)
{
    EVP_KDF* kdf = EVP_KDF_fetch(nullptr, "HKDF", nullptr);
    EVP_KDF_CTX* ctx = EVP_KDF_CTX_new(kdf);
    char digest[] = "SHA256";
    // An absent salt is left out (OpenSSL then uses zeros, as RFC 5869 says).
    std::vector<OSSL_PARAM> params = {
        OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_KEY, const_cast<unsigned char*>(ikm.data()), ikm.size()),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_INFO, const_cast<unsigned char*>(info.data()), info.size()),
    };
    if (!salt.empty())
        params.push_back(OSSL_PARAM_construct_octet_string(
            OSSL_KDF_PARAM_SALT, const_cast<unsigned char*>(salt.data()), salt.size()));
    params.push_back(OSSL_PARAM_construct_end());
    Bytes okm(length);
    EXPECT_EQ(EVP_KDF_derive(ctx, okm.data(), okm.size(), params.data()), 1);
    EVP_KDF_CTX_free(ctx);
    EVP_KDF_free(kdf);
    return okm;
}

} // namespace

// RFC 4231, test cases 1 to 7 (case 5 truncated to 128 bits; 6 and 7 have 131-byte keys).
TEST(HmacSha256, Rfc4231Cases)
{
    struct Case {
        Bytes key, data;
        std::string mac;
    };
    const Case cases[] = {
        { Repeat(0x0b, 20), TextBytes("Hi There"), "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7" },
        { TextBytes("Jefe"), TextBytes("what do ya want for nothing?"),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843" },
        { Repeat(0xaa, 20), Repeat(0xdd, 50), "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe" },
        { ByteRange(1, 26), Repeat(0xcd, 50), "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b" },
        { Repeat(0x0c, 20), TextBytes("Test With Truncation"), "a3b6167473100ee06e0c796c2955552b" },
        { Repeat(0xaa, 131), TextBytes("Test Using Larger Than Block-Size Key - Hash Key First"),
            "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54" },
        { Repeat(0xaa, 131),
            TextBytes("This is a test using a larger than block-size key and a larger than block-size data. The "
                      "key needs to be hashed before being used by the HMAC algorithm."),
            "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2" },
    };
    for (const auto& c : cases) {
        const Bytes mac = Hmac(c.key, c.data);
        EXPECT_EQ(ToHex(mac).substr(0, c.mac.size()), c.mac);
        // The same through the incremental calls, the message in random pieces.
        tamber::HmacSha256Context ctx;
        tamber::HmacSha256Init(&ctx, c.key.data(), c.key.size());
        FeedInPieces(c.data, [&](const std::uint8_t* p, std::size_t n) { tamber::HmacSha256Update(&ctx, p, n); });
        Bytes pieces(32);
        tamber::HmacSha256Final(&ctx, pieces.data());
        EXPECT_EQ(pieces, mac);
    }
}

// RFC 5869, test cases 1 to 3: PRK and OKM.
TEST(HmacSha256, Rfc5869Cases)
{
    struct Case {
        Bytes ikm, salt, info;
        std::string prk, okm;
    };
    const Case cases[] = {
        { Repeat(0x0b, 22), ByteRange(0, 13), ByteRange(0xf0, 0xfa),
            "077709362c2e32df0ddc3f0dc47bba6390b6c73bb50f9c3122ec844ad7c2b3e5",
            "3cb25f25faacd57a90434f64d0362f2a2d2d0a90cf1a5a4c5db02d56ecc4c5bf34007208d5b887185865" },
        { ByteRange(0, 80), ByteRange(0x60, 0xb0), ByteRange(0xb0, 0x100),
            "06a6b88c5853361a06104c9ceb35b45cef760014904671014a193f40c15fc244",
            "b11e398dc80327a1c8e7f78c596a49344f012eda2d4efad8a050cc4c19afa97c59045a99cac7827271cb41c65e590e09da327560"
            "0c2f09b8367793a9aca3db71cc30c58179ec3e87c14c01d5c1f3434f1d87" },
        { Repeat(0x0b, 22), {}, {}, "19ef24a32c717b167f33a91d6f648bdf96596776afdb6377ac434c1c293ccb04",
            "8da4e775a563c18f715f802a063c5a31b8a11f5c5ee1879ec3454e5f3c738d2d9d201395faa4b61a96c8" },
    };
    for (const auto& c : cases) {
        Bytes prk(32);
        tamber::HkdfSha256Extract(prk.data(), c.salt.data(), c.salt.size(), c.ikm.data(), c.ikm.size());
        EXPECT_EQ(ToHex(prk), c.prk);
        EXPECT_EQ(ToHex(Hkdf(c.ikm, c.salt, c.info, c.okm.size() / 2)), c.okm);
    }
}

TEST(HmacSha256, HkdfRefusesMoreThan255Blocks)
{
    Bytes prk(32, 7), okm(255 * 32 + 1, 0xEE);
    EXPECT_FALSE(tamber::HkdfSha256Expand(okm.data(), okm.size(), prk.data(), prk.size(), nullptr, 0));
    EXPECT_EQ(okm, Bytes(okm.size(), 0xEE));
    EXPECT_TRUE(tamber::HkdfSha256Expand(okm.data(), 255 * 32, prk.data(), prk.size(), nullptr, 0));
}

TEST(HmacSha256, AgreesWithOpenSsl)
{
    for (int i = 0; i < 300; ++i) {
        const Bytes key = RandomBytes(RandomLength(200)), data = RandomBytes(RandomLength(700));
        Bytes expected(32);
        unsigned int n = 0;
        static const unsigned char kNoKey = 0; // OpenSSL wants a pointer even for an empty key
        ASSERT_NE(HMAC(EVP_sha256(), key.empty() ? &kNoKey : key.data(), static_cast<int>(key.size()), data.data(),
                      data.size(),
                      expected.data(), &n),
            nullptr);
        ASSERT_EQ(ToHex(Hmac(key, data)), ToHex(expected)) << "key " << ToHex(key) << " data " << data.size();
    }
    for (int i = 0; i < 200; ++i) {
        const Bytes ikm = RandomBytes(1 + RandomLength(99)), salt = RandomBytes(RandomLength(100)),
                    info = RandomBytes(RandomLength(100));
        const std::size_t length = 1 + RandomLength(300);
        ASSERT_EQ(ToHex(Hkdf(ikm, salt, info, length)), ToHex(OpenSslHkdf(ikm, salt, info, length)))
            << "salt " << ToHex(salt) << " length " << length;
    }
}
