/*
 * Wraps a streaming HMAC-SHA-256 and two fixed-size HKDF steps in integer result codes. A context
 * must be reset first; it then takes inputs and gives one result. The code stored in the context
 * carries a failure forward, so later inputs and results answer it without hashing until the next
 * reset. The HKDF functions keep no state between calls.
 */
#include "types/HmacHkdf.h"

#include "codec/Wipe.h"

namespace {

// The code a context answers before any work: one stored earlier, or 3 (stored now) once its
// result has been computed.
int StoredCode(HmacSha256Ctx* ctx)
{
    // Only a healthy context turns into a state error, so an earlier failure such as
    // shaInputTooLong is not overwritten.
    if (ctx->corrupted == shaSuccess && ctx->computed)
        ctx->corrupted = shaStateError;
    return ctx->corrupted;
}

} // namespace

int hmacSha256Reset(HmacSha256Ctx* ctx, const std::uint8_t* key, int keyLength)
{
    if (ctx == nullptr)
        return shaNull;
    ctx->algorithm = kSha256Algorithm;
    ctx->hashSize = 32;
    ctx->blockSize = 64;
    ctx->computed = false;
    if (keyLength > 0 && key == nullptr) {
        ctx->corrupted = shaNull;
        return shaNull;
    }
    // A negative length has to become 0 before the cast; cast directly, -1 would turn into the
    // largest size_t.
    tamber::HmacSha256Init(&ctx->mac, key, keyLength > 0 ? static_cast<std::size_t>(keyLength) : 0);
    ctx->corrupted = shaSuccess;
    return shaSuccess;
}

int hmacSha256Input(HmacSha256Ctx* ctx, const std::uint8_t* data, std::size_t length)
{
    if (ctx == nullptr)
        return shaNull;
    if (const int code = StoredCode(ctx); code != shaSuccess)
        return code;
    if (length == 0)
        return shaSuccess;
    if (data == nullptr)
        ctx->corrupted = shaNull;
    else if (!digests::Sha256LengthFits(ctx->mac.inner, length))
        ctx->corrupted = shaInputTooLong;
    else
        tamber::HmacSha256Update(&ctx->mac, data, length);
    return ctx->corrupted;
}

int hmacSha256Result(HmacSha256Ctx* ctx, std::uint8_t digest[32])
{
    // A missing digest is answered but not stored, so the caller can ask again with a valid
    // pointer.
    if (ctx == nullptr || digest == nullptr)
        return shaNull;
    if (const int code = StoredCode(ctx); code != shaSuccess)
        return code;
    tamber::HmacSha256Final(&ctx->mac, digest); // wipes the hashes and their pads
    ctx->computed = true;
    return shaSuccess;
}

int hkdfExtract(const std::uint8_t ikm[32], std::uint8_t prk[32])
{
    if (ikm == nullptr || prk == nullptr)
        return shaNull;
    tamber::HkdfSha256Extract(prk, nullptr, 0, ikm, 32);
    return shaSuccess;
}

int hkdfExpand(const std::uint8_t prk[32], std::uint8_t okm[32])
{
    if (okm == nullptr)
        return shaBadParam;
    if (prk == nullptr)
        return shaNull;
    return tamber::HkdfSha256Expand(okm, 32, prk, 32, nullptr, 0) ? shaSuccess : shaNull;
}
