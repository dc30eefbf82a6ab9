#include "web/TrustAnchors.h"

#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <memory>
#include <string>

namespace {

std::string Name(X509_NAME* name)
{
    char buf[512];
    X509_NAME_oneline(name, buf, sizeof buf);
    return buf;
}

TEST(TrustAnchors, AreTheThreePublishedCertificatesInOrder)
{
    struct Expected {
        const char* subject;
        const char* issuer;
        int keyType;
    };
    const char* r46 = "/C=GB/O=Sectigo Limited/CN=Sectigo Public Server Authentication Root R46";
    const char* e46 = "/C=GB/O=Sectigo Limited/CN=Sectigo Public Server Authentication Root E46";
    const Expected expected[] = {
        { r46, r46, EVP_PKEY_RSA },
        { e46,
            "/C=US/ST=New Jersey/L=Jersey City/O=The USERTRUST Network/CN=USERTrust ECC Certification "
            "Authority",
            EVP_PKEY_EC },
        { e46, e46, EVP_PKEY_EC },
    };
    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> e46Key(nullptr, EVP_PKEY_free);
    for (std::size_t i = 0; i < tamber::kTrustAnchorCount; ++i) {
        SCOPED_TRACE(i);
        std::unique_ptr<BIO, int (*)(BIO*)> bio(BIO_new_mem_buf(tamber::kTrustAnchorsPem[i], -1), BIO_free);
        std::unique_ptr<X509, void (*)(X509*)> cert(
            PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr), X509_free);
        ASSERT_TRUE(cert);
        EXPECT_EQ(Name(X509_get_subject_name(cert.get())), expected[i].subject);
        EXPECT_EQ(Name(X509_get_issuer_name(cert.get())), expected[i].issuer);
        EVP_PKEY* key = X509_get0_pubkey(cert.get());
        ASSERT_TRUE(key);
        EXPECT_EQ(EVP_PKEY_base_id(key), expected[i].keyType);
        if (i == 2) {
            // The self-signed root verifies itself and carries the cross-certified key.
            EXPECT_EQ(X509_verify(cert.get(), key), 1);
            ASSERT_TRUE(e46Key);
            EXPECT_EQ(EVP_PKEY_eq(key, e46Key.get()), 1);
        }
        if (i == 1) {
            EVP_PKEY_up_ref(key);
            e46Key.reset(key);
        }
        if (i == 0) {
            EXPECT_EQ(X509_verify(cert.get(), key), 1);
        }
    }
}

} // namespace
