/*
 * Makes, converts and wipes 32-byte keys, and encrypts or decrypts data under them with OpenSSL.
 * seal() puts a random vector in front of the ciphertext, and open() reads it back from there, so
 * a blob needs only the key to be opened. Decrypted bytes live in WipedBytes throughout, so
 * failure paths that return early wipe them as well. Failures are reported by a false result, with
 * the output left empty or the key wiped.
 */
#include "platform/SecretBlob.h"

#include "types/ByteEncoders.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cctype>
#include <limits>
#include <memory>

namespace secretblob {

namespace {

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX *context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

} // namespace

void WipedBytes::truncate(std::size_t size)
{
    if (size >= bytes_.size())
        return;
    // Must come before the resize: shrinking a vector keeps its memory, and wipe() covers only the
    // bytes still within its size.
    OPENSSL_cleanse(bytes_.data() + size, bytes_.size() - size);
    bytes_.resize(size);
}

void WipedBytes::wipe()
{
    if (!bytes_.empty())
        OPENSSL_cleanse(bytes_.data(), bytes_.size());
    bytes_.clear();
}

void wipeKey(Key &key)
{
    OPENSSL_cleanse(key.data(), key.size());
}

bool makeKey(Key &key)
{
    if (RAND_bytes(key.data(), int(key.size())) == 1)
        return true;
    wipeKey(key);
    return false;
}

bool keyFromText(const char *text, std::size_t length, Key &key)
{
    if (!text || length != kKeyTextSize) {
        wipeKey(key);
        return false;
    }
    // The whole text is checked before any digit is converted, so a bad one leaves no partly
    // filled key.
    for (std::size_t i = 0; i < kKeyTextSize; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) {
            wipeKey(key);
            return false;
        }
    for (std::size_t i = 0; i < kKeySize; ++i)
        key[i] = hexPairToByte(text + 2 * i);
    return true;
}

void keyToText(const Key &key, char (&text)[kKeyTextSize + 1])
{
    static const char digits[] = "0123456789abcdef";
    for (std::size_t i = 0; i < kKeySize; ++i) {
        text[2 * i] = digits[key[i] >> 4];
        text[2 * i + 1] = digits[key[i] & 0x0F];
    }
    text[kKeyTextSize] = '\0';
}

bool seal(const Key &key, const std::uint8_t *data, std::size_t size, std::vector<std::uint8_t> &blob)
{
    blob.clear();
    // The lengths go to OpenSSL as int; the margin of two blocks leaves room for padding. Null
    // data is accepted only with size 0.
    if (size > std::size_t(std::numeric_limits<int>::max()) - 2 * kBlockSize || (size && !data))
        return false;
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context)
        return false;
    // Padding adds 1 to 16 bytes. For 20 bytes of data this reserves 52; 16 and then 16 are
    // written after the vector, and the blob is cut to 48.
    std::vector<std::uint8_t> out(kIvSize + size + kBlockSize);
    if (RAND_bytes(out.data(), int(kIvSize)) != 1
        || EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), out.data()) != 1)
        return false;
    int written = 0, final = 0;
    if (EVP_EncryptUpdate(context.get(), out.data() + kIvSize, &written, data, int(size)) != 1
        || EVP_EncryptFinal_ex(context.get(), out.data() + kIvSize + written, &final) != 1)
        return false;
    out.resize(kIvSize + std::size_t(written) + std::size_t(final));
    blob = std::move(out);
    return true;
}

bool open(const Key &key, const std::uint8_t *blob, std::size_t size, WipedBytes &out)
{
    out.wipe();
    if (!blob || size < kIvSize)
        return false;
    const std::size_t cipherSize = size - kIvSize;
    if (cipherSize == 0 || cipherSize % kBlockSize != 0 || cipherSize > std::size_t(std::numeric_limits<int>::max()))
        return false;
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context
        || EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), blob) != 1)
        return false;
    // The extra block is room OpenSSL may need while decrypting. Final checks and strips the
    // padding, so the true size is known only after it.
    WipedBytes plain(cipherSize + kBlockSize);
    int written = 0, final = 0;
    if (EVP_DecryptUpdate(context.get(), plain.data(), &written, blob + kIvSize, int(cipherSize)) != 1
        || EVP_DecryptFinal_ex(context.get(), plain.data() + written, &final) != 1)
        return false;
    plain.truncate(std::size_t(written) + std::size_t(final));
    out = std::move(plain);
    return true;
}

} // namespace secretblob
