#include "codec/Groestl.h"

#include "codec/DigestBits.h"
#include "codec/Wipe.h"

#include <array>

namespace tamber {

using namespace digestbits;

namespace {

constexpr int kColumns = 16;
constexpr int kGroestlRounds = 14;

constexpr std::uint8_t Times2(std::uint8_t x)
{
    return std::uint8_t((x << 1) ^ ((x & 0x80) ? 0x1b : 0));
}

constexpr std::uint8_t Multiply(std::uint8_t a, std::uint8_t b)
{
    std::uint8_t r = 0;
    for (; b != 0; b >>= 1, a = Times2(a))
        if (b & 1)
            r ^= a;
    return r;
}

// The AES S-box: the multiplicative inverse in GF(2^8) followed by the affine map. The inverses
// come from the powers of the generator 3: the inverse of 3^k is 3^(255 - k).
constexpr std::array<std::uint8_t, 256> MakeSbox()
{
    std::array<std::uint8_t, 256> power{}, log{};
    std::uint8_t x = 1;
    for (int k = 0; k < 255; ++k) {
        power[std::size_t(k)] = x;
        log[x] = std::uint8_t(k);
        x = std::uint8_t(x ^ Times2(x)); // times 3
    }
    std::array<std::uint8_t, 256> box{};
    for (int v = 0; v < 256; ++v) {
        const std::uint8_t inverse = v == 0 ? 0 : power[std::size_t((255 - log[std::size_t(v)]) % 255)];
        std::uint8_t s = inverse;
        for (int i = 1; i < 5; ++i)
            s ^= std::uint8_t((inverse << i) | (inverse >> (8 - i)));
        box[std::size_t(v)] = std::uint8_t(s ^ 0x63);
    }
    return box;
}

constexpr std::array<std::uint8_t, 256> kSbox = MakeSbox();

// Per row, the columns by which ShiftBytes moves it to the left.
constexpr int kShiftP[8] = { 0, 1, 2, 3, 4, 5, 6, 11 };
constexpr int kShiftQ[8] = { 1, 3, 5, 11, 0, 2, 4, 6 };
// First row of the circulant MixBytes matrix.
constexpr std::uint8_t kMix[8] = { 2, 2, 3, 4, 5, 3, 5, 7 };

// Products by the small factors of MixBytes (0 to 7), looked up instead of computed.
constexpr std::array<std::array<std::uint8_t, 256>, 8> MakeProducts()
{
    std::array<std::array<std::uint8_t, 256>, 8> t{};
    for (int f = 0; f < 8; ++f)
        for (int x = 0; x < 256; ++x)
            t[std::size_t(f)][std::size_t(x)] = Multiply(std::uint8_t(x), std::uint8_t(f));
    return t;
}

constexpr auto kProducts = MakeProducts();

// The state as rows x columns; byte k of the 1024-bit value sits in row k % 8, column k / 8.
using State = std::uint8_t[8][kColumns];

void FromWords(State s, const std::uint64_t* words)
{
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < 8; ++r)
            s[r][c] = std::uint8_t(words[c] >> (56 - 8 * r));
}

void ToWords(const State s, std::uint64_t* words)
{
    for (int c = 0; c < kColumns; ++c) {
        std::uint64_t w = 0;
        for (int r = 0; r < 8; ++r)
            w = (w << 8) | s[r][c];
        words[c] = w;
    }
}

void Permute(State s, bool isQ)
{
    const int* shift = isQ ? kShiftQ : kShiftP;
    for (int round = 0; round < kGroestlRounds; ++round) {
        // AddRoundConstant
        for (int c = 0; c < kColumns; ++c) {
            const std::uint8_t k = std::uint8_t((c << 4) ^ round);
            if (isQ) {
                for (int r = 0; r < 7; ++r)
                    s[r][c] ^= 0xff;
                s[7][c] ^= std::uint8_t(0xff ^ k);
            } else {
                s[0][c] ^= k;
            }
        }
        // SubBytes and ShiftBytes
        State t;
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < kColumns; ++c)
                t[r][c] = kSbox[s[r][(c + shift[r]) % kColumns]];
        // MixBytes
        for (int c = 0; c < kColumns; ++c) {
            for (int r = 0; r < 8; ++r) {
                std::uint8_t v = 0;
                for (int j = 0; j < 8; ++j)
                    v ^= kProducts[kMix[j]][t[(r + j) % 8][c]];
                s[r][c] = v;
            }
        }
    }
}

// f(h, m) = P(h xor m) xor Q(m) xor h
void Compress(GroestlContext* ctx, const std::uint8_t* block)
{
    std::uint64_t m[kColumns], hm[kColumns];
    for (int c = 0; c < kColumns; ++c) {
        m[c] = LoadBe64(block + 8 * c);
        hm[c] = ctx->chain[c] ^ m[c];
    }
    State p, q;
    FromWords(p, hm);
    FromWords(q, m);
    Permute(p, false);
    Permute(q, true);
    ToWords(p, hm);
    ToWords(q, m);
    for (int c = 0; c < kColumns; ++c)
        ctx->chain[c] ^= hm[c] ^ m[c];
    ++ctx->blockCount;
}

} // namespace

void GroestlInit(GroestlContext* ctx)
{
    std::memset(ctx, 0, sizeof *ctx);
    ctx->chain[kColumns - 1] = 512; // the output size: the state ends in 0x02 0x00
}

void GroestlUpdate(GroestlContext* ctx, const std::uint8_t* data, std::size_t length)
{
    ctx->fill = AbsorbBlocks(
        ctx->block, 128, ctx->fill, data, length, [ctx](const std::uint8_t* b) { Compress(ctx, b); });
}

void GroestlFinal(GroestlContext* ctx, std::uint8_t* out)
{
    // One padding block when the 0x80 and the 8-byte block count fit after the buffered bytes
    // (at most 119 of them), two otherwise; the count includes the padding blocks.
    const std::uint64_t total = ctx->blockCount + (ctx->fill <= 119 ? 1 : 2);
    PadToLengthField<128, 8>(ctx->block, ctx->fill, [ctx](const std::uint8_t* b) { Compress(ctx, b); });
    StoreBe64(ctx->block + 120, total);
    Compress(ctx, ctx->block);

    // Output transformation: the last 512 bits of P(x) xor x.
    State p;
    FromWords(p, ctx->chain);
    Permute(p, false);
    std::uint64_t px[kColumns];
    ToWords(p, px);
    for (int c = 8; c < kColumns; ++c)
        StoreBe64(out + 8 * (c - 8), px[c] ^ ctx->chain[c]);
    WipeBytes(px, sizeof px);
    WipeBytes(p, sizeof p);
    GroestlInit(ctx);
}

} // namespace tamber
