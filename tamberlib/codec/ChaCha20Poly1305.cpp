#include "codec/ChaCha20Poly1305.h"

#include "codec/DigestBits.h"
#include "codec/Wipe.h"

#include <algorithm>
#include <cstdint>

namespace tamber {

using namespace digestbits;

namespace {

constexpr std::uint32_t kChaChaSigma[4] = { 0x61707865, 0x3320646e, 0x79622d32, 0x6b206574 };

template <typename W> inline W Rotl(W x, int n)
{
    return (x << n) | (x >> (32 - n));
}

template <typename W> inline void QuarterRound(W& a, W& b, W& c, W& d)
{
    a += b;
    d = Rotl(d ^ a, 16);
    c += d;
    b = Rotl(b ^ c, 12);
    a += b;
    d = Rotl(d ^ a, 8);
    c += d;
    b = Rotl(b ^ c, 7);
}

template <typename W> inline void DoubleRounds(W x[16])
{
    for (int i = 0; i < 10; ++i) {
        QuarterRound(x[0], x[4], x[8], x[12]);
        QuarterRound(x[1], x[5], x[9], x[13]);
        QuarterRound(x[2], x[6], x[10], x[14]);
        QuarterRound(x[3], x[7], x[11], x[15]);
        QuarterRound(x[0], x[5], x[10], x[15]);
        QuarterRound(x[1], x[6], x[11], x[12]);
        QuarterRound(x[2], x[7], x[8], x[13]);
        QuarterRound(x[3], x[4], x[9], x[14]);
    }
}

// Four consecutive blocks side by side, one per lane (SSE2 on x86-64).
typedef std::uint32_t Lanes __attribute__((vector_size(16)));

// The keystream of blocks counter ... counter + 3 XORed into 256 bytes.
void XorFourBlocks(std::uint8_t* out, const std::uint8_t* in, const ChaCha20State& state)
{
    Lanes x[16], start[16];
    for (int i = 0; i < 16; ++i)
        start[i] = Lanes{ state.word[i], state.word[i], state.word[i], state.word[i] };
    start[12] += Lanes{ 0, 1, 2, 3 };
    for (int i = 0; i < 16; ++i)
        x[i] = start[i];
    DoubleRounds(x);
    for (int i = 0; i < 16; ++i)
        x[i] += start[i];
    for (int b = 0; b < 4; ++b)
        for (int i = 0; i < 16; ++i) {
            const std::size_t at = 64 * b + 4 * i;
            StoreLe32(out + at, LoadLe32(in + at) ^ x[i][b]);
        }
    WipeBytes(x, sizeof x);
}

} // namespace

void ChaCha20Init(ChaCha20State* state, const std::uint8_t key[32], const std::uint8_t nonce[12],
    std::uint32_t counter)
{
    for (int i = 0; i < 4; ++i)
        state->word[i] = kChaChaSigma[i];
    for (int i = 0; i < 8; ++i)
        state->word[4 + i] = LoadLe32(key + 4 * i);
    state->word[12] = counter;
    for (int i = 0; i < 3; ++i)
        state->word[13 + i] = LoadLe32(nonce + 4 * i);
}

void ChaCha20Block(const ChaCha20State* state, std::uint8_t keystream[64])
{
    std::uint32_t x[16];
    std::copy(state->word, state->word + 16, x);
    DoubleRounds(x);
    for (int i = 0; i < 16; ++i)
        StoreLe32(keystream + 4 * i, x[i] + state->word[i]);
    WipeBytes(x, sizeof x);
}

void ChaCha20Xor(std::uint8_t* out, const std::uint8_t* in, std::size_t length, const std::uint8_t key[32],
    const std::uint8_t nonce[12], std::uint32_t counter)
{
    ChaCha20State state;
    ChaCha20Init(&state, key, nonce, counter);
    for (; length >= 256; length -= 256, in += 256, out += 256) {
        XorFourBlocks(out, in, state);
        state.word[12] += 4;
    }
    std::uint8_t keystream[64];
    while (length > 0) {
        ChaCha20Block(&state, keystream);
        ++state.word[12];
        const std::size_t n = std::min<std::size_t>(length, 64);
        for (std::size_t i = 0; i < n; ++i)
            out[i] = in[i] ^ keystream[i];
        in += n;
        out += n;
        length -= n;
    }
    WipeBytes(keystream, sizeof keystream);
    WipeBytes(&state, sizeof state);
}

namespace {

constexpr std::uint64_t kMask44 = 0xFFFFFFFFFFF, kMask42 = 0x3FFFFFFFFFF;

// h = (h + m + hibit 2^128) r modulo 2^130 - 5 for each 16-byte block of data (partly reduced).
void Poly1305Blocks(Poly1305Context* ctx, const std::uint8_t* data, std::size_t blocks)
{
    using U128 = unsigned __int128;
    const std::uint64_t hibit = ctx->finalBlock ? 0 : std::uint64_t{ 1 } << 40;
    const std::uint64_t r0 = ctx->r[0], r1 = ctx->r[1], r2 = ctx->r[2];
    const std::uint64_t s1 = r1 * (5 << 2), s2 = r2 * (5 << 2);
    std::uint64_t h0 = ctx->h[0], h1 = ctx->h[1], h2 = ctx->h[2];
    for (; blocks > 0; --blocks, data += 16) {
        const std::uint64_t t0 = LoadLe64(data), t1 = LoadLe64(data + 8);
        h0 += t0 & kMask44;
        h1 += ((t0 >> 44) | (t1 << 20)) & kMask44;
        h2 += ((t1 >> 24) & kMask42) | hibit;
        const U128 d0 = U128(h0) * r0 + U128(h1) * s2 + U128(h2) * s1;
        U128 d1 = U128(h0) * r1 + U128(h1) * r0 + U128(h2) * s2;
        U128 d2 = U128(h0) * r2 + U128(h1) * r1 + U128(h2) * r0;
        std::uint64_t c = std::uint64_t(d0 >> 44);
        h0 = std::uint64_t(d0) & kMask44;
        d1 += c;
        c = std::uint64_t(d1 >> 44);
        h1 = std::uint64_t(d1) & kMask44;
        d2 += c;
        c = std::uint64_t(d2 >> 42);
        h2 = std::uint64_t(d2) & kMask42;
        h0 += c * 5;
        c = h0 >> 44;
        h0 &= kMask44;
        h1 += c;
    }
    ctx->h[0] = h0;
    ctx->h[1] = h1;
    ctx->h[2] = h2;
}

} // namespace

void Poly1305Init(Poly1305Context* ctx, const std::uint8_t key[32])
{
    const std::uint64_t t0 = LoadLe64(key), t1 = LoadLe64(key + 8);
    // r &= 0x0ffffffc0ffffffc0ffffffc0fffffff, split into 44 + 44 + 42 bits
    ctx->r[0] = t0 & 0xFFC0FFFFFFF;
    ctx->r[1] = ((t0 >> 44) | (t1 << 20)) & 0xFFFFFC0FFFF;
    ctx->r[2] = (t1 >> 24) & 0x00FFFFFFC0F;
    ctx->s[0] = LoadLe64(key + 16);
    ctx->s[1] = LoadLe64(key + 24);
    ctx->h[0] = ctx->h[1] = ctx->h[2] = 0;
    std::fill(ctx->pending, ctx->pending + 16, std::uint8_t{ 0 });
    ctx->fill = 0;
    ctx->finalBlock = false;
}

void Poly1305Update(Poly1305Context* ctx, const std::uint8_t* data, std::size_t length)
{
    if (ctx->fill > 0) {
        const std::size_t n = std::min(length, 16 - ctx->fill);
        std::copy(data, data + n, ctx->pending + ctx->fill);
        ctx->fill += n;
        data += n;
        length -= n;
        if (ctx->fill < 16)
            return;
        Poly1305Blocks(ctx, ctx->pending, 1);
        ctx->fill = 0;
    }
    if (length >= 16) {
        Poly1305Blocks(ctx, data, length / 16);
        data += length & ~std::size_t{ 15 };
        length &= 15;
    }
    if (length > 0) {
        std::copy(data, data + length, ctx->pending);
        ctx->fill = length;
    }
}

void Poly1305Finish(Poly1305Context* ctx, std::uint8_t tag[16])
{
    if (ctx->fill > 0) {
        ctx->pending[ctx->fill] = 1;
        std::fill(ctx->pending + ctx->fill + 1, ctx->pending + 16, std::uint8_t{ 0 });
        ctx->finalBlock = true;
        Poly1305Blocks(ctx, ctx->pending, 1);
    }
    std::uint64_t h0 = ctx->h[0], h1 = ctx->h[1], h2 = ctx->h[2], c;
    // full carry (twice: the first pass may leave h1 just above 44 bits)
    for (int pass = 0; pass < 2; ++pass) {
        c = h1 >> 44;
        h1 &= kMask44;
        h2 += c;
        c = h2 >> 42;
        h2 &= kMask42;
        h0 += c * 5;
        c = h0 >> 44;
        h0 &= kMask44;
        h1 += c;
    }
    // g = h + 5 - 2^130; take g when it is not negative, that is when h >= p
    std::uint64_t g0 = h0 + 5;
    c = g0 >> 44;
    g0 &= kMask44;
    std::uint64_t g1 = h1 + c;
    c = g1 >> 44;
    g1 &= kMask44;
    std::uint64_t g2 = h2 + c - (std::uint64_t{ 1 } << 42);
    const std::uint64_t useG = (g2 >> 63) - 1;
    h0 = (h0 & ~useG) | (g0 & useG);
    h1 = (h1 & ~useG) | (g1 & useG);
    h2 = (h2 & ~useG) | (g2 & useG);
    // + s modulo 2^128
    const std::uint64_t t0 = ctx->s[0], t1 = ctx->s[1];
    h0 += t0 & kMask44;
    c = h0 >> 44;
    h0 &= kMask44;
    h1 += (((t0 >> 44) | (t1 << 20)) & kMask44) + c;
    c = h1 >> 44;
    h1 &= kMask44;
    h2 += ((t1 >> 24) & kMask42) + c;
    h2 &= kMask42;
    StoreLe64(tag, h0 | (h1 << 44));
    StoreLe64(tag + 8, (h1 >> 20) | (h2 << 24));
    WipeBytes(ctx, sizeof *ctx);
}

int Poly1305TagsEqual(const std::uint8_t a[16], const std::uint8_t b[16])
{
    std::uint32_t diff = 0;
    for (int i = 0; i < 16; ++i)
        diff |= static_cast<std::uint32_t>(a[i] ^ b[i]);
    return static_cast<int>(((diff - 1) >> 8) & 1);
}

namespace {

void PadTo16(Poly1305Context* ctx, std::size_t length)
{
    static const std::uint8_t kZeros[16] = {};
    if (length % 16 != 0)
        Poly1305Update(ctx, kZeros, 16 - length % 16);
}

// Whether [a, a + aLength) and [b, b + bLength) share a byte.
bool Overlap(const std::uint8_t* a, std::size_t aLength, const std::uint8_t* b, std::size_t bLength)
{
    if (aLength == 0 || bLength == 0)
        return false;
    const auto x = reinterpret_cast<std::uintptr_t>(a), y = reinterpret_cast<std::uintptr_t>(b);
    return x < y + bLength && y < x + aLength;
}

} // namespace

void ChaCha20Poly1305Tag(std::uint8_t tag[16], const std::uint8_t key[32], const std::uint8_t nonce[12],
    const std::uint8_t* aad, std::size_t aadLength, const std::uint8_t* ciphertext, std::size_t length)
{
    ChaCha20State state;
    ChaCha20Init(&state, key, nonce, 0);
    std::uint8_t block0[64];
    ChaCha20Block(&state, block0);
    Poly1305Context mac;
    Poly1305Init(&mac, block0);
    WipeBytes(block0, sizeof block0);
    WipeBytes(&state, sizeof state);
    Poly1305Update(&mac, aad, aadLength);
    PadTo16(&mac, aadLength);
    Poly1305Update(&mac, ciphertext, length);
    PadTo16(&mac, length);
    std::uint8_t lengths[16];
    StoreLe64(lengths, aadLength);
    StoreLe64(lengths + 8, length);
    Poly1305Update(&mac, lengths, sizeof lengths);
    Poly1305Finish(&mac, tag);
}

bool ChaCha20Poly1305Seal(std::uint8_t* out, const std::uint8_t key[32], const std::uint8_t nonce[12],
    const std::uint8_t* aad, std::size_t aadLength, const std::uint8_t* plaintext, std::size_t length)
{
    if (length > SIZE_MAX - 16 || Overlap(out, length + 16, plaintext, length))
        return false;
    ChaCha20Xor(out, plaintext, length, key, nonce, 1);
    ChaCha20Poly1305Tag(out + length, key, nonce, aad, aadLength, out, length);
    return true;
}

bool ChaCha20Poly1305Open(std::uint8_t* out, const std::uint8_t key[32], const std::uint8_t nonce[12],
    const std::uint8_t* aad, std::size_t aadLength, const std::uint8_t* input, std::size_t inputLength)
{
    if (inputLength < 16)
        return false;
    const std::size_t length = inputLength - 16;
    if (Overlap(out, length, input, inputLength))
        return false;
    std::uint8_t tag[16];
    ChaCha20Poly1305Tag(tag, key, nonce, aad, aadLength, input, length);
    const int equal = Poly1305TagsEqual(tag, input + length);
    WipeBytes(tag, sizeof tag);
    if (!equal)
        return false;
    ChaCha20Xor(out, input, length, key, nonce, 1);
    return true;
}

} // namespace tamber
