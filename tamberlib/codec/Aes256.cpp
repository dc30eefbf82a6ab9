#include "codec/Aes256.h"

#include "codec/InstructionSets.h"

#include <array>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define TAMBER_AES_NI 1
#endif

namespace tamber {

namespace {

constexpr int kRounds = 14;
constexpr int kKeyWords = 8;
constexpr int kBlock = 16;

// ---- The portable code. Nothing secret picks a memory address or a branch: the S-box is computed
// (inversion in GF(2^8) by raising to the power 254, then the affine map), eight bytes at a time
// in the lanes of a 64-bit word.

constexpr uint64_t kLanes = 0x0101010101010101;

// The functions below work on a 64-bit word or on a vector of them alike (Word).

// 0xFF in every lane whose bit i is set, 0 elsewhere.
template <typename Word> constexpr Word BitMask(Word x, int i)
{
    const Word ones = (x >> i) & kLanes;
    return (ones << 8) - ones;
}

// Every lane times x, reduced by the AES polynomial.
template <typename Word> constexpr Word XTimeLanes(Word a)
{
    return ((a & 0x7F7F7F7F7F7F7F7F) << 1) ^ (BitMask(a, 7) & (kLanes * 0x1B));
}

template <typename Word> constexpr Word MulLanes(Word a, Word b)
{
    Word r{};
    for (int i = 0; i < 8; ++i) {
        r ^= a & BitMask(b, i);
        a = XTimeLanes(a);
    }
    return r;
}

// Squaring is linear: bit i becomes x^2i reduced, a constant.
constexpr std::array<uint64_t, 8> MakeSquares()
{
    std::array<uint64_t, 8> squares{};
    for (int i = 0; i < 8; ++i)
        squares[i] = kLanes * (MulLanes<uint64_t>(uint64_t(1) << i, uint64_t(1) << i) & 0xFF);
    return squares;
}
constexpr std::array<uint64_t, 8> kSquares = MakeSquares();

template <typename Word> constexpr Word SquareLanes(Word x)
{
    Word r{};
    for (int i = 0; i < 8; ++i)
        r ^= kSquares[i] & BitMask(x, i);
    return r;
}

// x^254 in every lane: the multiplicative inverse, and 0 for 0.
template <typename Word> constexpr Word InverseLanes(Word x)
{
    const Word x2 = SquareLanes(x);
    const Word x3 = MulLanes(x2, x);
    const Word x12 = SquareLanes(SquareLanes(x3));
    const Word x15 = MulLanes(x12, x3);
    Word x240 = x15;
    for (int i = 0; i < 4; ++i)
        x240 = SquareLanes(x240);
    return MulLanes(MulLanes(x240, x12), x2);
}

// Every lane rotated left by n bits.
template <int N, typename Word> constexpr Word RotateLanes(Word x)
{
    constexpr uint64_t stay = kLanes * static_cast<uint8_t>(0xFF << N);
    return ((x << N) & stay) | ((x >> (8 - N)) & ~stay);
}

template <typename Word> constexpr Word SboxLanes(Word x)
{
    const Word v = InverseLanes(x);
    return v ^ RotateLanes<1>(v) ^ RotateLanes<2>(v) ^ RotateLanes<3>(v) ^ RotateLanes<4>(v)
        ^ (kLanes * 0x63);
}

template <typename Word> constexpr Word InvSboxLanes(Word y)
{
    return InverseLanes(RotateLanes<1>(y) ^ RotateLanes<3>(y) ^ RotateLanes<6>(y) ^ (kLanes * 0x05));
}

// The S-box as FIPS 197 tabulates it, built by walking the powers of the generator 3 and of its
// inverse together: here only to check the computed form above, all 256 bytes, at compile time.
constexpr std::array<uint8_t, 256> MakeSboxTable()
{
    auto rotl = [](uint8_t x, int n) { return static_cast<uint8_t>((x << n) | (x >> (8 - n))); };
    std::array<uint8_t, 256> s{};
    uint8_t p = 1, q = 1;
    do {
        p = static_cast<uint8_t>(p ^ (p << 1) ^ ((p & 0x80) ? 0x1B : 0)); // p x 3
        q = static_cast<uint8_t>(q ^ (q << 1)); // q / 3
        q = static_cast<uint8_t>(q ^ (q << 2));
        q = static_cast<uint8_t>(q ^ (q << 4));
        if (q & 0x80)
            q ^= 0x09;
        s[p] = static_cast<uint8_t>(q ^ rotl(q, 1) ^ rotl(q, 2) ^ rotl(q, 3) ^ rotl(q, 4) ^ 0x63);
    } while (p != 1);
    s[0] = 0x63;
    return s;
}

constexpr bool ComputedSboxIsTheTable()
{
    const auto table = MakeSboxTable();
    for (int i = 0; i < 256; i += 8) {
        uint64_t in = 0;
        for (int j = 0; j < 8; ++j)
            in |= uint64_t(i + j) << (8 * j);
        const uint64_t out = SboxLanes(in), back = InvSboxLanes(out);
        for (int j = 0; j < 8; ++j)
            if (uint8_t(out >> (8 * j)) != table[i + j] || uint8_t(back >> (8 * j)) != i + j)
                return false;
    }
    return table[0x00] == 0x63 && table[0x01] == 0x7C && table[0x53] == 0xED && table[0xFF] == 0x16;
}
static_assert(ComputedSboxIsTheTable());

// Element i is used for key word 8 x i.
constexpr uint8_t kRoundConstants[11] = { 0x8D, 0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x1B, 0x36 };

uint8_t XTime(uint8_t a)
{
    return static_cast<uint8_t>((a << 1) ^ ((0u - (a >> 7)) & 0x1B));
}

void AddRoundKey(uint8_t* s, const uint8_t* roundKey)
{
    for (int i = 0; i < kBlock; ++i)
        s[i] ^= roundKey[i];
}

// The S-box (or its inverse) over the 16 bytes of a state: as one vector of two 64-bit words
// where the compiler offers vectors (SSE2 or NEON do both halves in one instruction).
#if defined(__GNUC__) || defined(__clang__)
using StateWords = uint64_t __attribute__((vector_size(16)));

template <StateWords (*Lanes)(StateWords)> void SubState(uint8_t* s)
{
    StateWords w;
    std::memcpy(&w, s, kBlock);
    w = Lanes(w);
    std::memcpy(s, &w, kBlock);
}
#else
using StateWords = uint64_t;

template <uint64_t (*Lanes)(uint64_t)> void SubState(uint8_t* s)
{
    uint64_t w[2];
    std::memcpy(w, s, kBlock);
    w[0] = Lanes(w[0]);
    w[1] = Lanes(w[1]);
    std::memcpy(s, w, kBlock);
}
#endif

// SubBytes and ShiftRows: byte 4c + r is row r of column c, and row r moves r columns to the left.
void SubBytesShiftRows(uint8_t* s)
{
    SubState<SboxLanes<StateWords>>(s);
    uint8_t t[kBlock];
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            t[4 * c + r] = s[4 * ((c + r) & 3) + r];
    std::memcpy(s, t, kBlock);
}

void InvShiftRowsInvSubBytes(uint8_t* s)
{
    uint8_t t[kBlock];
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            t[4 * ((c + r) & 3) + r] = s[4 * c + r];
    std::memcpy(s, t, kBlock);
    SubState<InvSboxLanes<StateWords>>(s);
}

void MixColumns(uint8_t* s)
{
    for (int c = 0; c < 4; ++c) {
        uint8_t* a = s + 4 * c;
        const uint8_t a0 = a[0], a1 = a[1], a2 = a[2], a3 = a[3];
        const uint8_t all = a0 ^ a1 ^ a2 ^ a3;
        a[0] = static_cast<uint8_t>(a0 ^ all ^ XTime(a0 ^ a1));
        a[1] = static_cast<uint8_t>(a1 ^ all ^ XTime(a1 ^ a2));
        a[2] = static_cast<uint8_t>(a2 ^ all ^ XTime(a2 ^ a3));
        a[3] = static_cast<uint8_t>(a3 ^ all ^ XTime(a3 ^ a0));
    }
}

// The inverse matrix {0e 0b 0d 09} is {05 00 04 00} followed by the forward one {02 03 01 01}:
// a column first takes 4 x (a0 ^ a2) into rows 0 and 2 and 4 x (a1 ^ a3) into rows 1 and 3.
void InvMixColumns(uint8_t* s)
{
    for (int c = 0; c < 4; ++c) {
        uint8_t* a = s + 4 * c;
        const uint8_t u = XTime(XTime(a[0] ^ a[2]));
        const uint8_t v = XTime(XTime(a[1] ^ a[3]));
        a[0] ^= u;
        a[1] ^= v;
        a[2] ^= u;
        a[3] ^= v;
    }
    MixColumns(s);
}

void PortableExpandKey(uint8_t* w, const uint8_t* key)
{
    std::memcpy(w, key, 4 * kKeyWords);
    for (int i = kKeyWords; i < 4 * (kRounds + 1); ++i) {
        uint8_t t[4];
        std::memcpy(t, w + 4 * (i - 1), 4);
        if (i % kKeyWords == 0 || i % kKeyWords == 4) {
            const bool rotate = i % kKeyWords == 0;
            uint64_t lanes = 0;
            for (int k = 0; k < 4; ++k)
                lanes |= uint64_t(t[rotate ? (k + 1) & 3 : k]) << (8 * k);
            lanes = SboxLanes(lanes);
            for (int k = 0; k < 4; ++k)
                t[k] = static_cast<uint8_t>(lanes >> (8 * k));
            if (rotate)
                t[0] ^= kRoundConstants[i / kKeyWords];
        }
        for (int k = 0; k < 4; ++k)
            w[4 * i + k] = w[4 * (i - kKeyWords) + k] ^ t[k];
    }
}

void PortableEncryptBlock(uint8_t* block, const uint8_t* roundKeys)
{
    AddRoundKey(block, roundKeys);
    for (int round = 1; round < kRounds; ++round) {
        SubBytesShiftRows(block);
        MixColumns(block);
        AddRoundKey(block, roundKeys + kBlock * round);
    }
    SubBytesShiftRows(block);
    AddRoundKey(block, roundKeys + kBlock * kRounds);
}

void PortableDecryptBlock(uint8_t* block, const uint8_t* roundKeys)
{
    AddRoundKey(block, roundKeys + kBlock * kRounds);
    for (int round = kRounds - 1; round >= 1; --round) {
        InvShiftRowsInvSubBytes(block);
        AddRoundKey(block, roundKeys + kBlock * round);
        InvMixColumns(block);
    }
    InvShiftRowsInvSubBytes(block);
    AddRoundKey(block, roundKeys);
}

void PortableCbcEncrypt(const uint8_t* roundKeys, uint8_t* iv, uint8_t* buffer, uint32_t length)
{
    for (uint32_t off = 0; off < length; off += kBlock) {
        uint8_t* block = buffer + off;
        for (int i = 0; i < kBlock; ++i)
            block[i] ^= iv[i];
        PortableEncryptBlock(block, roundKeys);
        std::memcpy(iv, block, kBlock);
    }
}

void PortableCbcDecrypt(const uint8_t* roundKeys, uint8_t* iv, uint8_t* buffer, uint32_t length)
{
    for (uint32_t off = 0; off < length; off += kBlock) {
        uint8_t* block = buffer + off;
        uint8_t cipher[kBlock];
        std::memcpy(cipher, block, kBlock);
        PortableDecryptBlock(block, roundKeys);
        for (int i = 0; i < kBlock; ++i)
            block[i] ^= iv[i];
        std::memcpy(iv, cipher, kBlock);
    }
}

#ifdef TAMBER_AES_NI
// ---- The same cipher with the processor's AES instructions. The round keys are the bytes of the
// schedule as they stand; decryption runs the equivalent inverse cipher of FIPS 197, whose middle
// round keys (InvMixColumns of the schedule's) are derived per call.
#define TAMBER_AES_TARGET __attribute__((target("aes,sse4.1")))

TAMBER_AES_TARGET inline __m128i Load(const uint8_t* p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

TAMBER_AES_TARGET inline void Store(uint8_t* p, __m128i v)
{
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

// Four key words: each is the word eight before it XOR the word before it, the first of them
// XOR t (given in every lane).
TAMBER_AES_TARGET inline __m128i NextFourWords(__m128i k, __m128i t)
{
    k = _mm_xor_si128(k, _mm_slli_si128(k, 4));
    k = _mm_xor_si128(k, _mm_slli_si128(k, 8));
    return _mm_xor_si128(k, t);
}

// Words 8j to 8j + 7 from the eight before them (a holds the first four, b the last four), also
// stored at out.
template <int RoundConstant>
TAMBER_AES_TARGET inline void NextEightWords(__m128i& a, __m128i& b, uint8_t* out)
{
    a = NextFourWords(a, _mm_shuffle_epi32(_mm_aeskeygenassist_si128(b, RoundConstant), 0xFF));
    b = NextFourWords(b, _mm_shuffle_epi32(_mm_aeskeygenassist_si128(a, 0), 0xAA));
    Store(out, a);
    Store(out + 16, b);
}

TAMBER_AES_TARGET void NiExpandKey(uint8_t* w, const uint8_t* key)
{
    __m128i a = Load(key), b = Load(key + 16);
    Store(w, a);
    Store(w + 16, b);
    NextEightWords<0x01>(a, b, w + 32);
    NextEightWords<0x02>(a, b, w + 64);
    NextEightWords<0x04>(a, b, w + 96);
    NextEightWords<0x08>(a, b, w + 128);
    NextEightWords<0x10>(a, b, w + 160);
    NextEightWords<0x20>(a, b, w + 192);
    Store(w + 224, NextFourWords(a, _mm_shuffle_epi32(_mm_aeskeygenassist_si128(b, 0x40), 0xFF)));
}

struct NiKeys {
    __m128i k[kRounds + 1];
};

TAMBER_AES_TARGET inline NiKeys EncryptionKeys(const uint8_t* roundKeys)
{
    NiKeys keys;
    for (int r = 0; r <= kRounds; ++r)
        keys.k[r] = Load(roundKeys + kBlock * r);
    return keys;
}

// In the order decryption uses them: the last round key first.
TAMBER_AES_TARGET inline NiKeys DecryptionKeys(const uint8_t* roundKeys)
{
    NiKeys keys;
    keys.k[0] = Load(roundKeys + kBlock * kRounds);
    for (int r = 1; r < kRounds; ++r)
        keys.k[r] = _mm_aesimc_si128(Load(roundKeys + kBlock * (kRounds - r)));
    keys.k[kRounds] = Load(roundKeys);
    return keys;
}

TAMBER_AES_TARGET inline __m128i Encrypt(__m128i s, const NiKeys& keys)
{
#pragma GCC unroll 13
    for (int r = 1; r < kRounds; ++r)
        s = _mm_aesenc_si128(s, keys.k[r]);
    return _mm_aesenclast_si128(s, keys.k[kRounds]);
}

// The input already carries the first round key.
TAMBER_AES_TARGET inline __m128i Decrypt(__m128i s, const NiKeys& keys, __m128i lastKey)
{
#pragma GCC unroll 13
    for (int r = 1; r < kRounds; ++r)
        s = _mm_aesdec_si128(s, keys.k[r]);
    return _mm_aesdeclast_si128(s, lastKey);
}

TAMBER_AES_TARGET void NiEncryptBlock(uint8_t* block, const uint8_t* roundKeys)
{
    const NiKeys keys = EncryptionKeys(roundKeys);
    Store(block, Encrypt(_mm_xor_si128(Load(block), keys.k[0]), keys));
}

TAMBER_AES_TARGET void NiDecryptBlock(uint8_t* block, const uint8_t* roundKeys)
{
    const NiKeys keys = DecryptionKeys(roundKeys);
    Store(block, Decrypt(_mm_xor_si128(Load(block), keys.k[0]), keys, keys.k[kRounds]));
}

TAMBER_AES_TARGET void NiCbcEncrypt(const uint8_t* roundKeys, uint8_t* iv, uint8_t* buffer, uint32_t length)
{
    const NiKeys keys = EncryptionKeys(roundKeys);
    __m128i chain = Load(iv);
    for (uint32_t off = 0; off < length; off += kBlock) {
        chain = Encrypt(_mm_xor_si128(_mm_xor_si128(Load(buffer + off), keys.k[0]), chain), keys);
        Store(buffer + off, chain);
    }
    Store(iv, chain);
}

// Decryption of a chain has no chain to wait for: eight blocks go through the rounds together.
TAMBER_AES_TARGET void NiCbcDecrypt(const uint8_t* roundKeys, uint8_t* iv, uint8_t* buffer, uint32_t length)
{
    constexpr int kWide = 8;
    const NiKeys keys = DecryptionKeys(roundKeys);
    __m128i chain = Load(iv);
    uint32_t off = 0;
    for (; length - off >= kWide * kBlock; off += kWide * kBlock) {
        uint8_t* p = buffer + off;
        __m128i c[kWide], s[kWide];
        for (int j = 0; j < kWide; ++j) {
            c[j] = Load(p + kBlock * j);
            s[j] = _mm_xor_si128(c[j], keys.k[0]);
        }
#pragma GCC unroll 13
        for (int r = 1; r < kRounds; ++r) {
            const __m128i k = keys.k[r];
            for (int j = 0; j < kWide; ++j)
                s[j] = _mm_aesdec_si128(s[j], k);
        }
        const __m128i last = keys.k[kRounds];
        Store(p, _mm_aesdeclast_si128(s[0], _mm_xor_si128(last, chain)));
        for (int j = 1; j < kWide; ++j)
            Store(p + kBlock * j, _mm_aesdeclast_si128(s[j], _mm_xor_si128(last, c[j - 1])));
        chain = c[kWide - 1];
    }
    for (; off < length; off += kBlock) {
        const __m128i c = Load(buffer + off);
        Store(
            buffer + off, Decrypt(_mm_xor_si128(c, keys.k[0]), keys, _mm_xor_si128(keys.k[kRounds], chain)));
        chain = c;
    }
    Store(iv, chain);
}

// The instructions are taken only after they have given the portable code's bytes here: the key
// schedule, single blocks, and both CBC directions over enough blocks for the wide decryption
// and its tail.
bool NiAgreesWithPortable()
{
    uint8_t key[32];
    for (int i = 0; i < 32; ++i)
        key[i] = static_cast<uint8_t>(37 * i + 101);
    uint8_t portableKeys[240], niKeys[240];
    PortableExpandKey(portableKeys, key);
    NiExpandKey(niKeys, key);
    if (std::memcmp(portableKeys, niKeys, sizeof niKeys) != 0)
        return false;

    constexpr uint32_t kLength = 11 * kBlock;
    uint8_t plain[kLength], a[kLength], b[kLength], ivA[kBlock], ivB[kBlock];
    for (uint32_t i = 0; i < kLength; ++i)
        plain[i] = static_cast<uint8_t>(i * 13 + 5);
    std::memcpy(a, plain, kLength);
    std::memcpy(b, plain, kLength);
    PortableEncryptBlock(a, portableKeys);
    NiEncryptBlock(b, niKeys);
    PortableDecryptBlock(a + kBlock, portableKeys);
    NiDecryptBlock(b + kBlock, niKeys);
    if (std::memcmp(a, b, kLength) != 0)
        return false;

    std::memcpy(a, plain, kLength);
    std::memcpy(b, plain, kLength);
    std::memcpy(ivA, key, kBlock);
    std::memcpy(ivB, key, kBlock);
    PortableCbcEncrypt(portableKeys, ivA, a, kLength);
    NiCbcEncrypt(niKeys, ivB, b, kLength);
    if (std::memcmp(a, b, kLength) != 0 || std::memcmp(ivA, ivB, kBlock) != 0)
        return false;
    std::memcpy(ivA, key, kBlock);
    std::memcpy(ivB, key, kBlock);
    PortableCbcDecrypt(portableKeys, ivA, a, kLength);
    NiCbcDecrypt(niKeys, ivB, b, kLength);
    return std::memcmp(a, b, kLength) == 0 && std::memcmp(a, plain, kLength) == 0
        && std::memcmp(ivA, ivB, kBlock) == 0;
}

bool NiUsable()
{
    static const bool agrees = instructionsets::HaveAesNi() && NiAgreesWithPortable();
    return agrees;
}

bool UseAesNi()
{
    return NiUsable() && !instructionsets::PortableOnly();
}
#endif

bool AcceptableLength(const uint8_t* buffer, uint32_t length)
{
    return length % kBlock == 0 && (buffer != nullptr || length == 0);
}

} // namespace

bool instructionsets::Aes256Accelerated()
{
#ifdef TAMBER_AES_NI
    return NiUsable();
#else
    return false;
#endif
}

void Aes256ExpandKey(Aes256Context& ctx, const uint8_t key[32])
{
#ifdef TAMBER_AES_NI
    if (UseAesNi())
        return NiExpandKey(ctx.roundKeys, key);
#endif
    PortableExpandKey(ctx.roundKeys, key);
}

void Aes256EncryptBlock(uint8_t block[16], const Aes256Context& ctx)
{
#ifdef TAMBER_AES_NI
    if (UseAesNi())
        return NiEncryptBlock(block, ctx.roundKeys);
#endif
    PortableEncryptBlock(block, ctx.roundKeys);
}

void Aes256DecryptBlock(uint8_t block[16], const Aes256Context& ctx)
{
#ifdef TAMBER_AES_NI
    if (UseAesNi())
        return NiDecryptBlock(block, ctx.roundKeys);
#endif
    PortableDecryptBlock(block, ctx.roundKeys);
}

bool Aes256CbcEncrypt(Aes256Context& ctx, uint8_t* buffer, uint32_t length)
{
    if (!AcceptableLength(buffer, length))
        return false;
#ifdef TAMBER_AES_NI
    if (UseAesNi()) {
        NiCbcEncrypt(ctx.roundKeys, ctx.iv, buffer, length);
        return true;
    }
#endif
    PortableCbcEncrypt(ctx.roundKeys, ctx.iv, buffer, length);
    return true;
}

bool Aes256CbcDecrypt(Aes256Context& ctx, uint8_t* buffer, uint32_t length)
{
    if (!AcceptableLength(buffer, length))
        return false;
#ifdef TAMBER_AES_NI
    if (UseAesNi()) {
        NiCbcDecrypt(ctx.roundKeys, ctx.iv, buffer, length);
        return true;
    }
#endif
    PortableCbcDecrypt(ctx.roundKeys, ctx.iv, buffer, length);
    return true;
}

} // namespace tamber
