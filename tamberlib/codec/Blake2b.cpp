#include "codec/Blake2b.h"

#include "codec/DigestBits.h"
#include "codec/Sha512.h"
#include "codec/Wipe.h"

namespace tamber {

using namespace digestbits;

namespace {

// RFC 7693: the IV is the initial hash value of SHA-512.
constexpr const std::uint64_t (&kIv)[8] = Sha512InitialHash;

constexpr std::uint8_t kSigma[12][16] = {
    { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 },
    { 14, 10, 4, 8, 9, 15, 13, 6, 1, 12, 0, 2, 11, 7, 5, 3 },
    { 11, 8, 12, 0, 5, 2, 15, 13, 10, 14, 3, 6, 7, 1, 9, 4 },
    { 7, 9, 3, 1, 13, 12, 11, 14, 2, 6, 5, 10, 4, 0, 15, 8 },
    { 9, 0, 5, 7, 2, 4, 10, 15, 14, 1, 11, 12, 6, 8, 3, 13 },
    { 2, 12, 6, 10, 0, 11, 8, 3, 4, 13, 7, 5, 15, 14, 1, 9 },
    { 12, 5, 1, 15, 14, 13, 4, 10, 0, 7, 6, 3, 9, 2, 8, 11 },
    { 13, 11, 7, 14, 12, 1, 3, 9, 5, 0, 15, 4, 8, 6, 2, 10 },
    { 6, 15, 14, 9, 11, 3, 0, 8, 12, 2, 13, 7, 1, 4, 10, 5 },
    { 10, 2, 8, 4, 7, 6, 1, 5, 15, 11, 9, 14, 3, 12, 13, 0 },
    { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 },
    { 14, 10, 4, 8, 9, 15, 13, 6, 1, 12, 0, 2, 11, 7, 5, 3 },
};

inline void G(std::uint64_t* v, int a, int b, int c, int d, std::uint64_t x, std::uint64_t y)
{
    v[a] = v[a] + v[b] + x;
    v[d] = Rotr64(v[d] ^ v[a], 32);
    v[c] = v[c] + v[d];
    v[b] = Rotr64(v[b] ^ v[c], 24);
    v[a] = v[a] + v[b] + y;
    v[d] = Rotr64(v[d] ^ v[a], 16);
    v[c] = v[c] + v[d];
    v[b] = Rotr64(v[b] ^ v[c], 63);
}

void AddToCounter(Blake2bContext* ctx, std::uint64_t n)
{
    ctx->t[0] += n;
    if (ctx->t[0] < n)
        ++ctx->t[1];
}

} // namespace

void Blake2bCompress(Blake2bContext* ctx, const std::uint8_t* block)
{
    std::uint64_t m[16], v[16];
    for (int i = 0; i < 16; ++i)
        m[i] = LoadLe64(block + 8 * i);
    for (int i = 0; i < 8; ++i) {
        v[i] = ctx->h[i];
        v[i + 8] = kIv[i];
    }
    v[12] ^= ctx->t[0];
    v[13] ^= ctx->t[1];
    v[14] ^= ctx->f[0];
    v[15] ^= ctx->f[1];
#pragma GCC unroll 12
    for (const auto& s : kSigma) {
        G(v, 0, 4, 8, 12, m[s[0]], m[s[1]]);
        G(v, 1, 5, 9, 13, m[s[2]], m[s[3]]);
        G(v, 2, 6, 10, 14, m[s[4]], m[s[5]]);
        G(v, 3, 7, 11, 15, m[s[6]], m[s[7]]);
        G(v, 0, 5, 10, 15, m[s[8]], m[s[9]]);
        G(v, 1, 6, 11, 12, m[s[10]], m[s[11]]);
        G(v, 2, 7, 8, 13, m[s[12]], m[s[13]]);
        G(v, 3, 4, 9, 14, m[s[14]], m[s[15]]);
    }
    for (int i = 0; i < 8; ++i)
        ctx->h[i] ^= v[i] ^ v[i + 8];
}

int Blake2bInitParams(Blake2bContext* ctx, const std::uint8_t params[64])
{
    if (params[0] == 0 || params[0] > 64)
        return -1;
    std::memset(ctx, 0, sizeof *ctx);
    for (int i = 0; i < 8; ++i)
        ctx->h[i] = kIv[i] ^ LoadLe64(params + 8 * i);
    ctx->digestLength = params[0];
    return 0;
}

int Blake2bInit(Blake2bContext* ctx, std::size_t digestLength)
{
    if (digestLength == 0 || digestLength > 64)
        return -1;
    std::uint8_t params[64] = {};
    params[0] = std::uint8_t(digestLength); // digest length; key length 0
    params[2] = 1; // fanout
    params[3] = 1; // depth
    return Blake2bInitParams(ctx, params);
}

int Blake2bUpdate(Blake2bContext* ctx, const std::uint8_t* data, std::size_t length)
{
    while (length > 0) {
        // A full buffered block is compressed only once more input follows it: the last block
        // waits for the finalisation flag.
        if (ctx->blockLength == 128) {
            AddToCounter(ctx, 128);
            Blake2bCompress(ctx, ctx->block);
            ctx->blockLength = 0;
        }
        if (ctx->blockLength == 0) {
            for (; length > 128; data += 128, length -= 128) {
                AddToCounter(ctx, 128);
                Blake2bCompress(ctx, data);
            }
        }
        const std::size_t take = length < 128 - ctx->blockLength ? length : 128 - ctx->blockLength;
        std::memcpy(ctx->block + ctx->blockLength, data, take);
        ctx->blockLength += take;
        data += take;
        length -= take;
    }
    return 0;
}

int Blake2bFinal(Blake2bContext* ctx, std::uint8_t* out, std::size_t outLength)
{
    if (out == nullptr || outLength < ctx->digestLength || ctx->f[0] != 0)
        return -1;
    AddToCounter(ctx, ctx->blockLength);
    ctx->f[0] = ~std::uint64_t(0);
    if (ctx->lastNode)
        ctx->f[1] = ~std::uint64_t(0);
    std::memset(ctx->block + ctx->blockLength, 0, 128 - ctx->blockLength);
    Blake2bCompress(ctx, ctx->block);
    std::uint8_t full[64];
    for (int i = 0; i < 8; ++i)
        StoreLe64(full + 8 * i, ctx->h[i]);
    std::memcpy(out, full, ctx->digestLength);
    WipeBytes(full, sizeof full);
    return 0;
}

} // namespace tamber
