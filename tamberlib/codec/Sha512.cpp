#include "codec/Sha512.h"

#include "codec/DigestBits.h"
#include "codec/InstructionSets.h"
#include "codec/Sha2Rounds.h"

#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define TAMBER_SHA512_AVX2 1
#endif

namespace tamber {

using namespace digestbits;

namespace {

constexpr std::uint64_t kSha512Round[80] = {
    0x428a2f98d728ae22,
    0x7137449123ef65cd,
    0xb5c0fbcfec4d3b2f,
    0xe9b5dba58189dbbc,
    0x3956c25bf348b538,
    0x59f111f1b605d019,
    0x923f82a4af194f9b,
    0xab1c5ed5da6d8118,
    0xd807aa98a3030242,
    0x12835b0145706fbe,
    0x243185be4ee4b28c,
    0x550c7dc3d5ffb4e2,
    0x72be5d74f27b896f,
    0x80deb1fe3b1696b1,
    0x9bdc06a725c71235,
    0xc19bf174cf692694,
    0xe49b69c19ef14ad2,
    0xefbe4786384f25e3,
    0x0fc19dc68b8cd5b5,
    0x240ca1cc77ac9c65,
    0x2de92c6f592b0275,
    0x4a7484aa6ea6e483,
    0x5cb0a9dcbd41fbd4,
    0x76f988da831153b5,
    0x983e5152ee66dfab,
    0xa831c66d2db43210,
    0xb00327c898fb213f,
    0xbf597fc7beef0ee4,
    0xc6e00bf33da88fc2,
    0xd5a79147930aa725,
    0x06ca6351e003826f,
    0x142929670a0e6e70,
    0x27b70a8546d22ffc,
    0x2e1b21385c26c926,
    0x4d2c6dfc5ac42aed,
    0x53380d139d95b3df,
    0x650a73548baf63de,
    0x766a0abb3c77b2a8,
    0x81c2c92e47edaee6,
    0x92722c851482353b,
    0xa2bfe8a14cf10364,
    0xa81a664bbc423001,
    0xc24b8b70d0f89791,
    0xc76c51a30654be30,
    0xd192e819d6ef5218,
    0xd69906245565a910,
    0xf40e35855771202a,
    0x106aa07032bbd1b8,
    0x19a4c116b8d2d0c8,
    0x1e376c085141ab53,
    0x2748774cdf8eeb99,
    0x34b0bcb5e19b48a8,
    0x391c0cb3c5c95a63,
    0x4ed8aa4ae3418acb,
    0x5b9cca4f7763e373,
    0x682e6ff3d6b2b8a3,
    0x748f82ee5defb2fc,
    0x78a5636f43172f60,
    0x84c87814a1f0ab72,
    0x8cc702081a6439ec,
    0x90befffa23631e28,
    0xa4506cebde82bde9,
    0xbef9a3f7b2c67915,
    0xc67178f2e372532b,
    0xca273eceea26619c,
    0xd186b8c721c0c207,
    0xeada7dd6cde0eb1e,
    0xf57d4f7fee6ed178,
    0x06f067aa72176fba,
    0x0a637dc5a2c898a6,
    0x113f9804bef90dae,
    0x1b710b35131c471b,
    0x28db77f523047d84,
    0x32caab7b40c72493,
    0x3c9ebe0a15c9bebc,
    0x431d67c49c100d4c,
    0x4cc5d4becb3e42b6,
    0x597f299cfc657e2a,
    0x5fcb6fab3ad6faec,
    0x6c44198c4a475817,
};

// One round: d and h take the new e and a; the caller renames the registers.
__attribute__((always_inline)) inline void Round(std::uint64_t a, std::uint64_t b, std::uint64_t c,
    std::uint64_t& d, std::uint64_t e, std::uint64_t f, std::uint64_t g, std::uint64_t& h, std::uint64_t kw)
{
    const std::uint64_t t1 = (h + kw) + (((f ^ g) & e) ^ g) + (Rotr64(e, 14) ^ Rotr64(e, 18) ^ Rotr64(e, 41));
    const std::uint64_t t2 = (Rotr64(a, 28) ^ Rotr64(a, 34) ^ Rotr64(a, 39)) + (((a ^ b) & (b ^ c)) ^ b);
    d += t1;
    h = t1 + t2;
}

// sigma0 of word i - 15 plus sigma1 of word i - 2.
__attribute__((always_inline)) inline std::uint64_t Sigmas(std::uint64_t w15, std::uint64_t w2)
{
    return (Rotr64(w15, 1) ^ Rotr64(w15, 8) ^ (w15 >> 7)) + (Rotr64(w2, 19) ^ Rotr64(w2, 61) ^ (w2 >> 6));
}

void PortableBlocks(std::uint64_t chain[8], const std::uint8_t* data, std::size_t blocks)
{
    for (; blocks > 0; --blocks, data += 128) {
        RollingSchedule<std::uint64_t, Sigmas> schedule;
        for (int i = 0; i < 16; ++i)
            schedule.w[i] = LoadBe64(data + 8 * i);
        schedule.k = kSha512Round;
        Sha2Rounds<std::uint64_t, 80, Round>(chain, schedule);
    }
}

#ifdef TAMBER_SHA512_AVX2
// The AVX2 form: the message schedules of four blocks at once, one block in each 64-bit lane,
// and the rounds of each block in turn on the general registers (with the BMI rotations).
#define TAMBER_SHA512_TARGET __attribute__((target("avx2,bmi,bmi2")))

template <int N> TAMBER_SHA512_TARGET inline __m256i RotrLanes(__m256i x)
{
    return _mm256_or_si256(_mm256_srli_epi64(x, N), _mm256_slli_epi64(x, 64 - N));
}

TAMBER_SHA512_TARGET inline __m256i SigmasLanes(__m256i w15, __m256i w2)
{
    const __m256i s0
        = _mm256_xor_si256(_mm256_xor_si256(RotrLanes<1>(w15), RotrLanes<8>(w15)), _mm256_srli_epi64(w15, 7));
    const __m256i s1
        = _mm256_xor_si256(_mm256_xor_si256(RotrLanes<19>(w2), RotrLanes<61>(w2)), _mm256_srli_epi64(w2, 6));
    return _mm256_add_epi64(s0, s1);
}

TAMBER_SHA512_TARGET inline void StoreWithConstant(std::uint64_t* kw, int t, __m256i words)
{
    _mm256_store_si256(reinterpret_cast<__m256i*>(kw + 4 * t),
        _mm256_add_epi64(words, _mm256_set1_epi64x(static_cast<long long>(kSha512Round[t]))));
}

// The message schedules of a run of up to four blocks, one block in each lane: kw[4 t + j] is
// round constant t plus message word t of block j. Made a step at a time, so that the steps of
// the next run go between the rounds of this one (the vector and the general registers work
// side by side).
struct FourSchedules {
    std::uint64_t* kw;
    const std::uint8_t* block[4];
    __m256i w[16];
    int t; // the next word to make; 80 when done

    TAMBER_SHA512_TARGET void Start(std::uint64_t* out, const std::uint8_t* data, std::size_t blocks)
    {
        kw = out;
        for (std::size_t j = 0; j < 4; ++j)
            block[j] = data + 128 * (j < blocks ? j : 0); // lanes past the run repeat its first block
        t = blocks > 0 ? 0 : 80;
    }

    // Words 0 to 15 four at a time, then one word.
    TAMBER_SHA512_TARGET __attribute__((always_inline)) inline void Step()
    {
        if (t >= 80)
            return;
        if (t < 16) {
            const __m256i byteSwap = _mm256_setr_epi8(7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8, 7,
                6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8);
            __m256i r[4];
            for (int j = 0; j < 4; ++j)
                r[j] = _mm256_shuffle_epi8(
                    _mm256_loadu_si256(reinterpret_cast<const __m256i*>(block[j] + 8 * t)), byteSwap);
            // Words t..t+3 of the four blocks, turned into word t of blocks 0..3 and so on.
            const __m256i lo01 = _mm256_unpacklo_epi64(r[0], r[1]), hi01 = _mm256_unpackhi_epi64(r[0], r[1]);
            const __m256i lo23 = _mm256_unpacklo_epi64(r[2], r[3]), hi23 = _mm256_unpackhi_epi64(r[2], r[3]);
            w[t] = _mm256_permute2x128_si256(lo01, lo23, 0x20);
            w[t + 1] = _mm256_permute2x128_si256(hi01, hi23, 0x20);
            w[t + 2] = _mm256_permute2x128_si256(lo01, lo23, 0x31);
            w[t + 3] = _mm256_permute2x128_si256(hi01, hi23, 0x31);
            for (int i = t; i < t + 4; ++i)
                StoreWithConstant(kw, i, w[i]);
            t += 4;
            return;
        }
        w[t & 15] = _mm256_add_epi64(
            _mm256_add_epi64(w[t & 15], w[(t + 9) & 15]), SigmasLanes(w[(t + 1) & 15], w[(t + 14) & 15]));
        StoreWithConstant(kw, t, w[t & 15]);
        ++t;
    }

    TAMBER_SHA512_TARGET void Finish()
    {
        while (t < 80)
            Step();
    }
};

// One block's words from its lane, with a step of the next run's schedules every fourth round.
struct ScheduledWords {
    const std::uint64_t* kw; // every fourth word: one block's lane
    FourSchedules* next;

    template <std::size_t I> TAMBER_SHA512_TARGET std::uint64_t At()
    {
        if constexpr (I % 4 == 3)
            next->Step();
        return kw[4 * I];
    }
};

TAMBER_SHA512_TARGET void BlocksWithAvx2(std::uint64_t chain[8], const std::uint8_t* data, std::size_t blocks)
{
    alignas(32) std::uint64_t kw[2][4 * 80];
    FourSchedules schedules;
    schedules.Start(kw[0], data, blocks < 4 ? blocks : 4);
    schedules.Finish();
    for (int current = 0; blocks > 0; current ^= 1) {
        const std::size_t n = blocks < 4 ? blocks : 4;
        const std::size_t following = blocks - n < 4 ? blocks - n : 4;
        schedules.Start(kw[current ^ 1], data + 128 * n, following);
        for (std::size_t j = 0; j < n; ++j) {
            ScheduledWords words{ kw[current] + j, &schedules };
            Sha2Rounds<std::uint64_t, 80, Round>(chain, words);
        }
        schedules.Finish();
        data += 128 * n;
        blocks -= n;
    }
}

// The AVX2 form is taken only after it has given the portable code's chaining values here, over
// a run of four blocks and the shorter runs after it.
bool Avx2Usable()
{
    static const bool agrees = instructionsets::HaveAvx2()
        && FastBlocksAgree<std::uint64_t, 128, 7>(
            Sha512InitialHash, PortableBlocks, BlocksWithAvx2, { 7, 6, 5, 2, 1 });
    return agrees;
}
#endif

// Runs of two blocks or more go to the AVX2 form when the processor has it; a single block is
// quicker on the general registers alone.
void Sha512Blocks(std::uint64_t chain[8], const std::uint8_t* data, std::size_t blocks)
{
#ifdef TAMBER_SHA512_AVX2
    if (blocks > 1 && Avx2Usable() && !instructionsets::PortableOnly()) {
        BlocksWithAvx2(chain, data, blocks);
        return;
    }
#endif
    PortableBlocks(chain, data, blocks);
}

} // namespace

bool instructionsets::Sha512Accelerated()
{
#ifdef TAMBER_SHA512_AVX2
    return Avx2Usable();
#else
    return false;
#endif
}

void Sha512Transform(Sha512Context* ctx, const std::uint8_t* block)
{
    Sha512Blocks(ctx->chain, block, 1);
}

void Sha512Init(Sha512Context* ctx)
{
    ctx->byteCount[0] = ctx->byteCount[1] = 0;
    std::memcpy(ctx->chain, Sha512InitialHash, sizeof Sha512InitialHash);
    std::memset(ctx->block, 0, sizeof ctx->block);
}

int Sha512Update(Sha512Context* ctx, const std::uint8_t* data, std::size_t length)
{
    const std::size_t fill = ctx->byteCount[0] % 128;
    const std::uint64_t low = ctx->byteCount[0] + length;
    if (low < ctx->byteCount[0])
        ++ctx->byteCount[1];
    ctx->byteCount[0] = low;
    AbsorbBlocks(ctx->block, 128, fill, data, length,
        [ctx](const std::uint8_t* b, std::size_t n = 1) { Sha512Blocks(ctx->chain, b, n); });
    return 0;
}

int Sha512Final(Sha512Context* ctx, std::uint8_t* out)
{
    auto compress = [ctx](const std::uint8_t* b) { Sha512Blocks(ctx->chain, b, 1); };
    PadToLengthField<128, 16>(ctx->block, ctx->byteCount[0] % 128, compress);
    StoreBe64(ctx->block + 112, (ctx->byteCount[1] << 3) | (ctx->byteCount[0] >> 61));
    StoreBe64(ctx->block + 120, ctx->byteCount[0] << 3);
    compress(ctx->block);
    if (out != nullptr) {
        for (int i = 0; i < 8; ++i)
            StoreBe64(out + 8 * i, ctx->chain[i]);
    }
    return 0;
}

} // namespace tamber
