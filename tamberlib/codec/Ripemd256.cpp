#include "codec/Ripemd256.h"

#include "codec/DigestBits.h"
#include "codec/RipemdTables.h"

#include <utility>

namespace tamber {

using namespace digestbits;
using namespace ripemd;

namespace {

// The right line's constants: those of RIPEMD-160's right rounds 1 to 3, then none.
constexpr std::uint32_t kConstRight256[4] = { 0x50a28be6, 0x5c4dd124, 0x6d703ef3, 0x00000000 };

} // namespace

void Ripemd256Transform(std::uint32_t chain[8], const std::uint8_t* block)
{
    std::uint32_t x[16];
    for (int i = 0; i < 16; ++i)
        x[i] = LoadLe32(block + 4 * i);
    std::uint32_t l[4] = { chain[0], chain[1], chain[2], chain[3] }; // A B C D of the left line
    std::uint32_t r[4] = { chain[4], chain[5], chain[6], chain[7] }; // A' B' C' D'
    for (int j = 0; j < 64; ++j) {
        const int round = j / 16;
        std::uint32_t t
            = Rotl32(l[0] + F(round, l[1], l[2], l[3]) + x[kWordLeft[j]] + kConstLeft[round], kShiftLeft[j]);
        l[0] = l[3];
        l[3] = l[2];
        l[2] = l[1];
        l[1] = t;
        t = Rotl32(
            r[0] + F(3 - round, r[1], r[2], r[3]) + x[kWordRight[j]] + kConstRight256[round], kShiftRight[j]);
        r[0] = r[3];
        r[3] = r[2];
        r[2] = r[1];
        r[1] = t;
        // After round 1 the lines trade A, after round 2 B, after 3 C, after 4 D.
        if (j % 16 == 15)
            std::swap(l[round], r[round]);
    }
    for (int i = 0; i < 4; ++i) {
        chain[i] += l[i];
        chain[4 + i] += r[i];
    }
}

void Ripemd256Init(Ripemd256Context* ctx)
{
    ctx->byteCount[0] = ctx->byteCount[1] = 0;
    const std::uint32_t iv[8]
        = { 0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0x76543210, 0xfedcba98, 0x89abcdef, 0x01234567 };
    std::memcpy(ctx->chain, iv, sizeof iv);
    std::memset(ctx->block, 0, sizeof ctx->block);
}

void Ripemd256Update(Ripemd256Context* ctx, const std::uint8_t* data, std::size_t length)
{
    const std::size_t fill = ctx->byteCount[0] % 64;
    const std::uint64_t count = ((std::uint64_t(ctx->byteCount[1]) << 32) | ctx->byteCount[0]) + length;
    ctx->byteCount[0] = std::uint32_t(count);
    ctx->byteCount[1] = std::uint32_t(count >> 32);
    AbsorbBlocks(ctx->block, 64, fill, data, length,
        [ctx](const std::uint8_t* b) { Ripemd256Transform(ctx->chain, b); });
}

void Ripemd256Final(Ripemd256Context* ctx, std::uint8_t* out)
{
    auto compress = [ctx](const std::uint8_t* b) { Ripemd256Transform(ctx->chain, b); };
    PadToLengthField<64, 8>(ctx->block, ctx->byteCount[0] % 64, compress);
    StoreLe32(ctx->block + 56, ctx->byteCount[0] << 3);
    StoreLe32(ctx->block + 60, (ctx->byteCount[1] << 3) | (ctx->byteCount[0] >> 29));
    compress(ctx->block);
    for (int i = 0; i < 8; ++i)
        StoreLe32(out + 4 * i, ctx->chain[i]);
}

} // namespace tamber
