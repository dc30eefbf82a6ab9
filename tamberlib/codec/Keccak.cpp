#include "codec/Keccak.h"

#include "codec/DigestBits.h"

#include <climits>

namespace tamber {

using namespace digestbits;

namespace {

constexpr std::uint64_t kRound[24] = {
    0x0000000000000001,
    0x0000000000008082,
    0x800000000000808a,
    0x8000000080008000,
    0x000000000000808b,
    0x0000000080000001,
    0x8000000080008081,
    0x8000000000008009,
    0x000000000000008a,
    0x0000000000000088,
    0x0000000080008009,
    0x000000008000000a,
    0x000000008000808b,
    0x800000000000008b,
    0x8000000000008089,
    0x8000000000008003,
    0x8000000000008002,
    0x8000000000000080,
    0x000000000000800a,
    0x800000008000000a,
    0x8000000080008081,
    0x8000000000008080,
    0x0000000080000001,
    0x8000000080008008,
};

// rho and pi walked together: lane kPi[i] receives the previous lane rotated by kRho[i].
constexpr int kRho[24]
    = { 1, 3, 6, 10, 15, 21, 28, 36, 45, 55, 2, 14, 27, 41, 56, 8, 25, 43, 62, 18, 39, 61, 20, 44 };
constexpr int kPi[24]
    = { 10, 7, 11, 17, 18, 3, 5, 16, 8, 21, 24, 4, 15, 23, 19, 13, 12, 2, 20, 14, 22, 9, 6, 1 };

constexpr std::int32_t kFinalised = INT32_MIN;

void FinalWithPadding(KeccakContext* ctx, std::uint8_t* out, std::uint8_t firstPad)
{
    if (ctx->fill >= 0) {
        const std::uint32_t fill = std::uint32_t(ctx->fill);
        std::memset(ctx->block + fill, 0, ctx->rate - fill);
        ctx->block[fill] |= firstPad;
        ctx->block[ctx->rate - 1] |= 0x80;
        KeccakAbsorbBlock(ctx, ctx->block, ctx->rate);
        ctx->fill = kFinalised;
    }
    if (out == nullptr)
        return;
    const std::uint32_t digestBytes = 100 - ctx->rate / 2;
    for (std::uint32_t i = 0; i < digestBytes; ++i)
        out[i] = std::uint8_t(ctx->state[i / 8] >> (8 * (i % 8)));
}

} // namespace

void KeccakPermute(std::uint64_t s[25])
{
    for (int round = 0; round < 24; ++round) {
        // theta
        std::uint64_t c[5];
        for (int x = 0; x < 5; ++x)
            c[x] = s[x] ^ s[x + 5] ^ s[x + 10] ^ s[x + 15] ^ s[x + 20];
        for (int x = 0; x < 5; ++x) {
            const std::uint64_t d = c[(x + 4) % 5] ^ Rotl64(c[(x + 1) % 5], 1);
            for (int y = 0; y < 25; y += 5)
                s[y + x] ^= d;
        }
        // rho and pi
        std::uint64_t carry = s[1];
        for (int i = 0; i < 24; ++i) {
            const std::uint64_t next = s[kPi[i]];
            s[kPi[i]] = Rotl64(carry, unsigned(kRho[i]));
            carry = next;
        }
        // chi
        for (int y = 0; y < 25; y += 5) {
            const std::uint64_t a0 = s[y], a1 = s[y + 1], a2 = s[y + 2], a3 = s[y + 3], a4 = s[y + 4];
            s[y] = a0 ^ (~a1 & a2);
            s[y + 1] = a1 ^ (~a2 & a3);
            s[y + 2] = a2 ^ (~a3 & a4);
            s[y + 3] = a3 ^ (~a4 & a0);
            s[y + 4] = a4 ^ (~a0 & a1);
        }
        // iota
        s[0] ^= kRound[round];
    }
}

void KeccakInit(KeccakContext* ctx, std::uint32_t rate)
{
    std::memset(ctx, 0, sizeof *ctx);
    ctx->rate = rate;
}

void KeccakAbsorbBlock(KeccakContext* ctx, const std::uint8_t* block, std::uint32_t rate)
{
    for (std::uint32_t i = 0; i < rate / 8; ++i)
        ctx->state[i] ^= LoadLe64(block + 8 * i);
    KeccakPermute(ctx->state);
}

void KeccakUpdate(KeccakContext* ctx, const std::uint8_t* data, std::size_t length)
{
    if (ctx->fill < 0)
        return;
    const std::uint32_t rate = ctx->rate;
    ctx->fill = std::int32_t(AbsorbBlocks(ctx->block, rate, std::size_t(ctx->fill), data, length,
        [ctx, rate](const std::uint8_t* b) { KeccakAbsorbBlock(ctx, b, rate); }));
}

void KeccakFinal(KeccakContext* ctx, std::uint8_t* out)
{
    FinalWithPadding(ctx, out, 0x01);
}

void Sha3Final(KeccakContext* ctx, std::uint8_t* out)
{
    FinalWithPadding(ctx, out, 0x06);
}

} // namespace tamber
