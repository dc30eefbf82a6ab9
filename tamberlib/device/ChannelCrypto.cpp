#include "device/ChannelCrypto.h"

#include "codec/Wipe.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <vector>

namespace tamber {

Sha256Digest Sha256Of(const uint8_t* data, size_t length)
{
    Sha256Digest out{};
    SHA256(data, length, out.data());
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
    static const char kAlphabet[] = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";
    size_t zeros = 0;
    while (zeros < length && data[zeros] == 0)
        ++zeros;
    std::vector<uint8_t> digits((length - zeros) * 138 / 100 + 1);
    size_t used = 0;
    for (size_t i = zeros; i < length; ++i) {
        unsigned carry = data[i];
        size_t j = 0;
        for (auto it = digits.rbegin(); (carry != 0 || j < used) && it != digits.rend(); ++it, ++j) {
            carry += 256u * *it;
            *it = uint8_t(carry % 58);
            carry /= 58;
        }
        used = j;
    }
    auto it = digits.begin() + long(digits.size() - used);
    std::string text(zeros, '1');
    for (; it != digits.end(); ++it)
        text += kAlphabet[*it];
    WipeBytes(digits.data(), digits.size());
    return text;
}

}  // namespace tamber
