#include "device/ChannelCrypto.h"

#include "codec/Aes256.h"
#include "codec/HashByAlgorithm.h"
#include "codec/TextCodecs.h"
#include "codec/Wipe.h"

namespace tamber {

Sha256Digest Sha256Of(const uint8_t* data, size_t length)
{
    Sha256Digest out{};
    HashByAlgorithm(HASH_SHA2_256, data, length, out.data(), out.size());
    return out;
}

namespace {

// A fresh context with a zero initialisation vector for every message: no chaining across messages.
void Cbc(const uint8_t key[32], uint8_t* buffer, size_t length, bool encrypt)
{
    Aes256Context ctx{};
    Aes256ExpandKey(ctx, key);
    if (encrypt)
        Aes256CbcEncrypt(ctx, buffer, uint32_t(length));
    else
        Aes256CbcDecrypt(ctx, buffer, uint32_t(length));
    WipeBytes(&ctx, sizeof ctx);
}

} // namespace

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

} // namespace tamber
