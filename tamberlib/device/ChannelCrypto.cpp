#include "device/ChannelCrypto.h"

#include "codec/Sha256.h"
#include "codec/TextCodecs.h"
#include "codec/Wipe.h"

#include <openssl/evp.h>

namespace tamber {

Sha256Digest Sha256Of(const uint8_t* data, size_t length)
{
    Sha256Digest out{};
    Sha256Context ctx;
    Sha256Init(&ctx);
    Sha256Update(&ctx, data, length);
    Sha256Final(&ctx, out.data());
    WipeBytes(&ctx, sizeof ctx);
    return out;
}

namespace {

void Cbc(const uint8_t key[32], uint8_t* buffer, size_t length, bool encrypt)
{
    if (length == 0)
        return;
    const uint8_t iv[16] = {};
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key, iv, encrypt ? 1 : 0);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    int out = 0;
    EVP_CipherUpdate(ctx, buffer, &out, buffer, int(length));
    EVP_CIPHER_CTX_free(ctx);
}

}  // namespace

void AesCbcZeroIvEncrypt(const uint8_t key[32], uint8_t* buffer, size_t length)
{
    Cbc(key, buffer, length, true);
}

void AesCbcZeroIvDecrypt(const uint8_t key[32], uint8_t* buffer, size_t length)
{
    Cbc(key, buffer, length, false);
}

std::string Base58Text(const uint8_t* data, size_t length)
{
    return Base58Encode(data, length, 0);
}

}  // namespace tamber
