#include "codec/HmacSha256.h"

#include "codec/Wipe.h"

#include <algorithm>

namespace tamber {

void HmacSha256Init(HmacSha256Context* ctx, const std::uint8_t* key, std::size_t keyLength)
{
    std::uint8_t block[64] = {};
    if (keyLength > sizeof block) {
        Sha256Context k;
        Sha256Init(&k);
        Sha256Update(&k, key, keyLength);
        Sha256Final(&k, block);
        WipeBytes(&k, sizeof k);
    } else if (keyLength > 0) {
        std::copy(key, key + keyLength, block);
    }
    for (auto& b : block)
        b ^= 0x36;
    Sha256Init(&ctx->inner);
    Sha256Update(&ctx->inner, block, sizeof block);
    for (auto& b : block)
        b ^= 0x36 ^ 0x5C;
    Sha256Init(&ctx->outer);
    Sha256Update(&ctx->outer, block, sizeof block);
    WipeBytes(block, sizeof block);
}

void HmacSha256Update(HmacSha256Context* ctx, const std::uint8_t* data, std::size_t length)
{
    if (length == 0)
        return;
    Sha256Update(&ctx->inner, data, length);
}

void HmacSha256Final(HmacSha256Context* ctx, std::uint8_t out[32])
{
    std::uint8_t innerDigest[32];
    Sha256Final(&ctx->inner, innerDigest);
    Sha256Update(&ctx->outer, innerDigest, sizeof innerDigest);
    Sha256Final(&ctx->outer, out);
    WipeBytes(innerDigest, sizeof innerDigest);
    WipeBytes(ctx, sizeof *ctx);
}

void HmacSha256(std::uint8_t out[32], const std::uint8_t* key, std::size_t keyLength, const std::uint8_t* data,
    std::size_t length)
{
    HmacSha256Context ctx;
    HmacSha256Init(&ctx, key, keyLength);
    HmacSha256Update(&ctx, data, length);
    HmacSha256Final(&ctx, out);
}

void HkdfSha256Extract(std::uint8_t prk[32], const std::uint8_t* salt, std::size_t saltLength,
    const std::uint8_t* ikm, std::size_t ikmLength)
{
    static const std::uint8_t kZeroSalt[32] = {};
    if (saltLength == 0)
        HmacSha256(prk, kZeroSalt, sizeof kZeroSalt, ikm, ikmLength);
    else
        HmacSha256(prk, salt, saltLength, ikm, ikmLength);
}

bool HkdfSha256Expand(std::uint8_t* okm, std::size_t length, const std::uint8_t* prk, std::size_t prkLength,
    const std::uint8_t* info, std::size_t infoLength)
{
    if (length > 255 * 32)
        return false;
    HmacSha256Context keyed, ctx;
    HmacSha256Init(&keyed, prk, prkLength);
    std::uint8_t t[32];
    std::size_t done = 0;
    for (std::uint8_t counter = 1; done < length; ++counter) {
        ctx = keyed;
        if (counter > 1)
            HmacSha256Update(&ctx, t, sizeof t);
        HmacSha256Update(&ctx, info, infoLength);
        HmacSha256Update(&ctx, &counter, 1);
        HmacSha256Final(&ctx, t);
        const std::size_t n = std::min(sizeof t, length - done);
        std::copy(t, t + n, okm + done);
        done += n;
    }
    WipeBytes(t, sizeof t);
    WipeBytes(&keyed, sizeof keyed);
    return true;
}

} // namespace tamber
