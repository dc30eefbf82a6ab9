#include "codec/Ripemd160.h"

#include "codec/DigestBits.h"
#include "codec/RipemdTables.h"

namespace tamber {

using namespace digestbits;
using namespace ripemd;

void Ripemd160Transform(std::uint32_t chain[5], const std::uint8_t* block)
{
    std::uint32_t x[16];
    for (int i = 0; i < 16; ++i)
        x[i] = LoadLe32(block + 4 * i);
    std::uint32_t al = chain[0], bl = chain[1], cl = chain[2], dl = chain[3], el = chain[4];
    std::uint32_t ar = al, br = bl, cr = cl, dr = dl, er = el;
    for (int j = 0; j < 80; ++j) {
        const int round = j / 16;
        std::uint32_t t
            = Rotl32(al + F(round, bl, cl, dl) + x[kWordLeft[j]] + kConstLeft[round], kShiftLeft[j]) + el;
        al = el;
        el = dl;
        dl = Rotl32(cl, 10);
        cl = bl;
        bl = t;
        t = Rotl32(ar + F(4 - round, br, cr, dr) + x[kWordRight[j]] + kConstRight160[round], kShiftRight[j])
            + er;
        ar = er;
        er = dr;
        dr = Rotl32(cr, 10);
        cr = br;
        br = t;
    }
    const std::uint32_t t = chain[1] + cl + dr;
    chain[1] = chain[2] + dl + er;
    chain[2] = chain[3] + el + ar;
    chain[3] = chain[4] + al + br;
    chain[4] = chain[0] + bl + cr;
    chain[0] = t;
}

void Ripemd160Init(Ripemd160Context* ctx)
{
    std::memset(ctx->block, 0, sizeof ctx->block);
    ctx->byteCount = 0;
    const std::uint32_t iv[5] = { 0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0xc3d2e1f0 };
    std::memcpy(ctx->chain, iv, sizeof iv);
}

void Ripemd160Update(Ripemd160Context* ctx, const std::uint8_t* data, std::size_t length)
{
    const std::size_t fill = ctx->byteCount % 64;
    ctx->byteCount += length;
    AbsorbBlocks(ctx->block, 64, fill, data, length,
        [ctx](const std::uint8_t* b) { Ripemd160Transform(ctx->chain, b); });
}

void Ripemd160Final(Ripemd160Context* ctx, std::uint8_t* out)
{
    auto compress = [ctx](const std::uint8_t* b) { Ripemd160Transform(ctx->chain, b); };
    PadToLengthField<64, 8>(ctx->block, ctx->byteCount % 64, compress);
    StoreLe64(ctx->block + 56, ctx->byteCount * 8);
    compress(ctx->block);
    for (int i = 0; i < 5; ++i)
        StoreLe32(out + 4 * i, ctx->chain[i]);
}

} // namespace tamber
