#include "codec/Sha256.h"

#include "codec/DigestBits.h"
#include "codec/InstructionSets.h"
#include "codec/Sha2Rounds.h"

#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define TAMBER_SHA256_SHANI 1
#endif

namespace tamber {

using namespace digestbits;

namespace {

constexpr std::uint32_t kSha256Round[64] = {
    0x428a2f98,
    0x71374491,
    0xb5c0fbcf,
    0xe9b5dba5,
    0x3956c25b,
    0x59f111f1,
    0x923f82a4,
    0xab1c5ed5,
    0xd807aa98,
    0x12835b01,
    0x243185be,
    0x550c7dc3,
    0x72be5d74,
    0x80deb1fe,
    0x9bdc06a7,
    0xc19bf174,
    0xe49b69c1,
    0xefbe4786,
    0x0fc19dc6,
    0x240ca1cc,
    0x2de92c6f,
    0x4a7484aa,
    0x5cb0a9dc,
    0x76f988da,
    0x983e5152,
    0xa831c66d,
    0xb00327c8,
    0xbf597fc7,
    0xc6e00bf3,
    0xd5a79147,
    0x06ca6351,
    0x14292967,
    0x27b70a85,
    0x2e1b2138,
    0x4d2c6dfc,
    0x53380d13,
    0x650a7354,
    0x766a0abb,
    0x81c2c92e,
    0x92722c85,
    0xa2bfe8a1,
    0xa81a664b,
    0xc24b8b70,
    0xc76c51a3,
    0xd192e819,
    0xd6990624,
    0xf40e3585,
    0x106aa070,
    0x19a4c116,
    0x1e376c08,
    0x2748774c,
    0x34b0bcb5,
    0x391c0cb3,
    0x4ed8aa4a,
    0x5b9cca4f,
    0x682e6ff3,
    0x748f82ee,
    0x78a5636f,
    0x84c87814,
    0x8cc70208,
    0x90befffa,
    0xa4506ceb,
    0xbef9a3f7,
    0xc67178f2,
};

constexpr std::uint32_t kInitial[8] = {
    0x6a09e667,
    0xbb67ae85,
    0x3c6ef372,
    0xa54ff53a,
    0x510e527f,
    0x9b05688c,
    0x1f83d9ab,
    0x5be0cd19,
};

// One round: d and h take the new e and a; the caller renames the registers.
__attribute__((always_inline)) inline void Round(std::uint32_t a, std::uint32_t b, std::uint32_t c,
    std::uint32_t& d, std::uint32_t e, std::uint32_t f, std::uint32_t g, std::uint32_t& h, std::uint32_t kw)
{
    const std::uint32_t t1 = h + (Rotr32(e, 6) ^ Rotr32(e, 11) ^ Rotr32(e, 25)) + (((f ^ g) & e) ^ g) + kw;
    const std::uint32_t t2 = (Rotr32(a, 2) ^ Rotr32(a, 13) ^ Rotr32(a, 22)) + (((a ^ b) & (b ^ c)) ^ b);
    d += t1;
    h = t1 + t2;
}

// sigma0 of word i - 15 plus sigma1 of word i - 2.
__attribute__((always_inline)) inline std::uint32_t Sigmas(std::uint32_t w15, std::uint32_t w2)
{
    return (Rotr32(w15, 7) ^ Rotr32(w15, 18) ^ (w15 >> 3)) + (Rotr32(w2, 17) ^ Rotr32(w2, 19) ^ (w2 >> 10));
}

#ifdef TAMBER_SHA256_SHANI
// The same compression with the processor's SHA extensions, over a run of blocks. The state is
// held as the instructions want it: ABEF in one register, CDGH in the other.
__attribute__((target("sha,sse4.1,ssse3"))) void BlocksWithShaExtensions(
    std::uint32_t chain[8], const std::uint8_t* data, std::size_t blocks)
{
    const __m128i byteSwap = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
    __m128i t = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(chain)), 0xb1); // CDAB
    __m128i cdgh
        = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(chain + 4)), 0x1b); // EFGH
    __m128i abef = _mm_alignr_epi8(t, cdgh, 8);
    cdgh = _mm_blend_epi16(cdgh, t, 0xf0);
    for (; blocks > 0; --blocks, data += 64) {
        const __m128i abefBefore = abef, cdghBefore = cdgh;
        __m128i w[4]; // w[g % 4]: message words 4g to 4g + 3
        for (int g = 0; g < 4; ++g)
            w[g] = _mm_shuffle_epi8(
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16 * g)), byteSwap);
#pragma GCC unroll 16
        for (int g = 0; g < 16; ++g) {
            if (g >= 4) {
                __m128i next = _mm_sha256msg1_epu32(w[g % 4], w[(g - 3) % 4]);
                next = _mm_add_epi32(next, _mm_alignr_epi8(w[(g - 1) % 4], w[(g - 2) % 4], 4));
                w[g % 4] = _mm_sha256msg2_epu32(next, w[(g - 1) % 4]);
            }
            const __m128i wk = _mm_add_epi32(
                w[g % 4], _mm_loadu_si128(reinterpret_cast<const __m128i*>(kSha256Round + 4 * g)));
            cdgh = _mm_sha256rnds2_epu32(cdgh, abef, wk);
            abef = _mm_sha256rnds2_epu32(abef, cdgh, _mm_shuffle_epi32(wk, 0x0e));
        }
        abef = _mm_add_epi32(abef, abefBefore);
        cdgh = _mm_add_epi32(cdgh, cdghBefore);
    }
    t = _mm_shuffle_epi32(abef, 0x1b); // FEBA
    cdgh = _mm_shuffle_epi32(cdgh, 0xb1); // DCHG
    _mm_storeu_si128(reinterpret_cast<__m128i*>(chain), _mm_blend_epi16(t, cdgh, 0xf0)); // DCBA
    _mm_storeu_si128(reinterpret_cast<__m128i*>(chain + 4), _mm_alignr_epi8(cdgh, t, 8)); // HGFE
}

#endif

void Sha256PortableBlocks(std::uint32_t chain[8], const std::uint8_t* data, std::size_t blocks);

#ifdef TAMBER_SHA256_SHANI
// The extensions are taken only after they have given the portable code's chaining value here.
bool ShaExtensionsUsable()
{
    static const bool agrees = instructionsets::HaveShaExtensions()
        && FastBlocksAgree<std::uint32_t, 64, 3>(
            kInitial, Sha256PortableBlocks, BlocksWithShaExtensions, { 3, 1 });
    return agrees;
}
#endif

// Runs of blocks go to the SHA extensions when the processor has them.
void Sha256Blocks(std::uint32_t chain[8], const std::uint8_t* data, std::size_t blocks)
{
#ifdef TAMBER_SHA256_SHANI
    if (ShaExtensionsUsable() && !instructionsets::PortableOnly()) {
        BlocksWithShaExtensions(chain, data, blocks);
        return;
    }
#endif
    Sha256PortableBlocks(chain, data, blocks);
}

} // namespace

void Sha256Transform(std::uint32_t chain[8], const std::uint8_t* block)
{
    RollingSchedule<std::uint32_t, Sigmas> schedule;
    for (int i = 0; i < 16; ++i)
        schedule.w[i] = LoadBe32(block + 4 * i);
    schedule.k = kSha256Round;
    Sha2Rounds<std::uint32_t, 64, Round>(chain, schedule);
}

namespace {

void Sha256PortableBlocks(std::uint32_t chain[8], const std::uint8_t* data, std::size_t blocks)
{
    for (; blocks > 0; --blocks, data += 64)
        Sha256Transform(chain, data);
}

} // namespace

bool instructionsets::Sha256Accelerated()
{
#ifdef TAMBER_SHA256_SHANI
    return ShaExtensionsUsable();
#else
    return false;
#endif
}

void Sha256Init(Sha256Context* ctx)
{
    std::memset(ctx->block, 0, sizeof ctx->block);
    ctx->byteCount = 0;
    std::memcpy(ctx->chain, kInitial, sizeof kInitial);
    ctx->digestLength = 32;
}

void Sha256Update(Sha256Context* ctx, const std::uint8_t* data, std::size_t length)
{
    const std::size_t fill = ctx->byteCount % 64;
    ctx->byteCount += length;
    AbsorbBlocks(ctx->block, 64, fill, data, length,
        [ctx](const std::uint8_t* b, std::size_t n = 1) { Sha256Blocks(ctx->chain, b, n); });
}

void Sha256Final(Sha256Context* ctx, std::uint8_t* out)
{
    auto compress = [ctx](const std::uint8_t* b) { Sha256Blocks(ctx->chain, b, 1); };
    PadToLengthField<64, 8>(ctx->block, ctx->byteCount % 64, compress);
    StoreBe64(ctx->block + 56, ctx->byteCount * 8);
    compress(ctx->block);
    if (out == nullptr)
        return;
    const std::uint32_t words = (ctx->digestLength <= 32 ? ctx->digestLength : 32) / 4;
    for (std::uint32_t i = 0; i < words; ++i)
        StoreBe32(out + 4 * i, ctx->chain[i]);
}

} // namespace tamber
