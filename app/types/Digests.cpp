/*
 * Runs SHA-256, SHA-512 and Keccak over contexts that the caller owns, each in the order init,
 * updates, final. The coded SHA-256 interface adds a state to this: its first error stays in the
 * context and is returned by later calls until sha256Reset. The plain interface keeps no such
 * state and returns no codes.
 */
#include "types/Digests.h"

#include "codec/Wipe.h"

#include <algorithm>

void sha256Init(Sha256Ctx* ctx)
{
    tamber::Sha256Init(ctx);
}

void sha256Update(Sha256Ctx* ctx, const std::uint8_t* data, std::size_t length)
{
    // An empty update never reaches the codec, so data may be null when length is 0.
    if (length > 0)
        tamber::Sha256Update(ctx, data, length);
}

void sha256Final(Sha256Ctx* ctx, std::uint8_t* out)
{
    tamber::Sha256Final(ctx, out);
}

void sha256Transform(std::uint32_t chain[8], const std::uint8_t block[64])
{
    tamber::Sha256Transform(chain, block);
}

namespace digests {

bool Sha256LengthFits(const tamber::Sha256Context& hash, std::size_t length)
{
    // At most 2^61 - 1 bytes, 2^64 - 8 bits.
    constexpr std::uint64_t kMaxBytes = (std::uint64_t{ 1 } << 61) - 1;
    // The first test keeps the subtraction from wrapping, and comparing with the room left avoids
    // a sum that could overflow. With 2^61 - 11 bytes hashed, 10 more fit and 11 do not.
    return hash.byteCount <= kMaxBytes && length <= kMaxBytes - hash.byteCount;
}

void DoubleSha256(const std::uint8_t* data, std::size_t length, std::uint8_t out[32])
{
    Sha256Ctx ctx;
    sha256Init(&ctx);
    sha256Update(&ctx, data, length);
    std::uint8_t first[32];
    sha256Final(&ctx, first);
    // The context was finished above, so the second hash needs a fresh start.
    sha256Init(&ctx);
    sha256Update(&ctx, first, sizeof first);
    sha256Final(&ctx, out);
}

} // namespace digests

int sha256Reset(Sha256CodedCtx* ctx, std::uint32_t algorithm)
{
    if (ctx == nullptr)
        return shaNull;
    ctx->algorithm = algorithm;
    ctx->computed = false;
    tamber::Sha256Init(&ctx->hash);
    // An unknown algorithm also stays stored, so that the context never hashes under it.
    ctx->corrupted = algorithm == kSha256Algorithm ? shaSuccess : shaBadParam;
    return ctx->corrupted;
}

int sha256Input(Sha256CodedCtx* ctx, const std::uint8_t* data, std::size_t length)
{
    if (ctx == nullptr)
        return shaNull;
    // Tested before data and state: an empty input succeeds even with null data or after the
    // result, and leaves the context as it was.
    if (length == 0)
        return shaSuccess;
    if (data == nullptr)
        return shaNull;
    // Input after the result spoils the context, so sha256Result also answers shaStateError from
    // then on, although it gave a digest before.
    if (ctx->computed)
        ctx->corrupted = shaStateError;
    if (ctx->corrupted != shaSuccess)
        return ctx->corrupted;
    if (!digests::Sha256LengthFits(ctx->hash, length)) {
        ctx->corrupted = shaInputTooLong;
        return ctx->corrupted;
    }
    tamber::Sha256Update(&ctx->hash, data, length);
    return shaSuccess;
}

int sha256Result(Sha256CodedCtx* ctx, std::uint8_t digest[32])
{
    if (ctx == nullptr || digest == nullptr)
        return shaNull;
    if (ctx->corrupted != shaSuccess)
        return ctx->corrupted;
    if (!ctx->computed) {
        // Finished once, without output: the digest stays in the chaining words, so a repeated
        // call skips this block and writes the same 32 bytes.
        tamber::Sha256Final(&ctx->hash, nullptr);
        tamber::WipeBytes(ctx->hash.block, sizeof ctx->hash.block);
        ctx->hash.byteCount = 0;
        ctx->computed = true;
    }
    // Each word goes out high byte first: 0x01020304 becomes 01 02 03 04.
    for (int i = 0; i < 8; ++i)
        for (int b = 0; b < 4; ++b)
            digest[4 * i + b] = static_cast<std::uint8_t>(ctx->hash.chain[i] >> (24 - 8 * b));
    return shaSuccess;
}

void sha512Init(Sha512Ctx* ctx)
{
    tamber::Sha512Init(ctx);
}

int sha512Update(Sha512Ctx* ctx, const std::uint8_t* data, std::size_t length)
{
    if (length == 0)
        return 0;
    return tamber::Sha512Update(ctx, data, length);
}

int sha512Final(Sha512Ctx* ctx, std::uint8_t out[64])
{
    return tamber::Sha512Final(ctx, out);
}

void sha512Compress(Sha512Ctx* ctx, const std::uint8_t block[128])
{
    tamber::Sha512Transform(ctx, block);
}

void keccakInit(KeccakCtx* ctx, std::uint32_t digestLength)
{
    // A 32-byte digest gives rate 136; a length above 100 would wrap the unsigned subtraction.
    tamber::KeccakInit(ctx, 200 - 2 * digestLength);
}

void keccakUpdate(KeccakCtx* ctx, const std::uint8_t* data, std::size_t length)
{
    if (length > 0)
        tamber::KeccakUpdate(ctx, data, length);
}

void keccakAbsorb(std::uint64_t lanes[25], const std::uint8_t* block, std::uint32_t rate)
{
    // The cap keeps the loop inside the 25 lanes; rate 136 fills 17 of them.
    const std::uint32_t words = std::min<std::uint32_t>(rate / 8, 25);
    for (std::uint32_t i = 0; i < words; ++i) {
        std::uint64_t w = 0;
        // From byte 7 down, so that byte 0 ends up lowest: the lanes are little-endian on any
        // machine.
        for (int b = 7; b >= 0; --b)
            w = (w << 8) | block[8 * i + static_cast<std::uint32_t>(b)];
        lanes[i] ^= w;
    }
    tamber::KeccakPermute(lanes);
}

void keccakFinal(KeccakCtx* ctx, std::uint8_t* out)
{
    tamber::KeccakFinal(ctx, out);
}
