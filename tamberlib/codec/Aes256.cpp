#include "codec/Aes256.h"

#include <array>
#include <cstring>

namespace tamber {

namespace {

constexpr int kRounds = 14;
constexpr int kKeyWords = 8;
constexpr int kBlock = 16;

using Table = std::array<uint8_t, 256>;

constexpr uint8_t XTime(uint8_t a)
{
    return static_cast<uint8_t>((a << 1) ^ ((a >> 7) * 0x1B));
}

constexpr uint8_t RotateLeft(uint8_t x, int n)
{
    return static_cast<uint8_t>((x << n) | (x >> (8 - n)));
}

// The S-box of FIPS 197 (multiplicative inverse in GF(2^8) followed by the affine map), built by
// walking the powers of the generator 3 and of its inverse together.
constexpr Table MakeSbox()
{
    Table s{};
    uint8_t p = 1, q = 1;
    do {
        p = static_cast<uint8_t>(p ^ (p << 1) ^ ((p & 0x80) ? 0x1B : 0)); // p x 3
        q = static_cast<uint8_t>(q ^ (q << 1)); // q / 3
        q = static_cast<uint8_t>(q ^ (q << 2));
        q = static_cast<uint8_t>(q ^ (q << 4));
        if (q & 0x80)
            q ^= 0x09;
        s[p] = static_cast<uint8_t>(
            q ^ RotateLeft(q, 1) ^ RotateLeft(q, 2) ^ RotateLeft(q, 3) ^ RotateLeft(q, 4) ^ 0x63);
    } while (p != 1);
    s[0] = 0x63;
    return s;
}

constexpr Table MakeInverse(const Table& s)
{
    Table inv{};
    for (int i = 0; i < 256; ++i)
        inv[s[i]] = static_cast<uint8_t>(i);
    return inv;
}

constexpr Table kSbox = MakeSbox();
constexpr Table kInvSbox = MakeInverse(kSbox);
static_assert(kSbox[0x00] == 0x63 && kSbox[0x01] == 0x7C && kSbox[0x53] == 0xED && kSbox[0xFF] == 0x16);

// Element i is used for key word 8 x i.
constexpr uint8_t kRoundConstants[11] = { 0x8D, 0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x1B, 0x36 };

void AddRoundKey(uint8_t* s, const uint8_t* roundKey)
{
    for (int i = 0; i < kBlock; ++i)
        s[i] ^= roundKey[i];
}

// SubBytes and ShiftRows in one pass: byte 4c + r is row r of column c, and row r moves r columns
// to the left.
void SubBytesShiftRows(uint8_t* s)
{
    uint8_t t[kBlock];
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            t[4 * c + r] = kSbox[s[4 * ((c + r) & 3) + r]];
    std::memcpy(s, t, kBlock);
}

void InvShiftRowsInvSubBytes(uint8_t* s)
{
    uint8_t t[kBlock];
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            t[4 * ((c + r) & 3) + r] = kInvSbox[s[4 * c + r]];
    std::memcpy(s, t, kBlock);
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

bool AcceptableLength(const uint8_t* buffer, uint32_t length)
{
    return length % kBlock == 0 && (buffer != nullptr || length == 0);
}

} // namespace

void Aes256ExpandKey(Aes256Context& ctx, const uint8_t key[32])
{
    uint8_t* w = ctx.roundKeys;
    std::memcpy(w, key, 4 * kKeyWords);
    for (int i = kKeyWords; i < 4 * (kRounds + 1); ++i) {
        uint8_t t[4];
        std::memcpy(t, w + 4 * (i - 1), 4);
        if (i % kKeyWords == 0) {
            const uint8_t first = t[0];
            t[0] = static_cast<uint8_t>(kSbox[t[1]] ^ kRoundConstants[i / kKeyWords]);
            t[1] = kSbox[t[2]];
            t[2] = kSbox[t[3]];
            t[3] = kSbox[first];
        } else if (i % kKeyWords == 4) {
            for (auto& b : t)
                b = kSbox[b];
        }
        for (int k = 0; k < 4; ++k)
            w[4 * i + k] = w[4 * (i - kKeyWords) + k] ^ t[k];
    }
}

void Aes256EncryptBlock(uint8_t block[16], const Aes256Context& ctx)
{
    AddRoundKey(block, ctx.roundKeys);
    for (int round = 1; round < kRounds; ++round) {
        SubBytesShiftRows(block);
        MixColumns(block);
        AddRoundKey(block, ctx.roundKeys + kBlock * round);
    }
    SubBytesShiftRows(block);
    AddRoundKey(block, ctx.roundKeys + kBlock * kRounds);
}

void Aes256DecryptBlock(uint8_t block[16], const Aes256Context& ctx)
{
    AddRoundKey(block, ctx.roundKeys + kBlock * kRounds);
    for (int round = kRounds - 1; round >= 1; --round) {
        InvShiftRowsInvSubBytes(block);
        AddRoundKey(block, ctx.roundKeys + kBlock * round);
        InvMixColumns(block);
    }
    InvShiftRowsInvSubBytes(block);
    AddRoundKey(block, ctx.roundKeys);
}

bool Aes256CbcEncrypt(Aes256Context& ctx, uint8_t* buffer, uint32_t length)
{
    if (!AcceptableLength(buffer, length))
        return false;
    for (uint32_t off = 0; off < length; off += kBlock) {
        uint8_t* block = buffer + off;
        for (int i = 0; i < kBlock; ++i)
            block[i] ^= ctx.iv[i];
        Aes256EncryptBlock(block, ctx);
        std::memcpy(ctx.iv, block, kBlock);
    }
    return true;
}

bool Aes256CbcDecrypt(Aes256Context& ctx, uint8_t* buffer, uint32_t length)
{
    if (!AcceptableLength(buffer, length))
        return false;
    for (uint32_t off = 0; off < length; off += kBlock) {
        uint8_t* block = buffer + off;
        uint8_t cipher[kBlock];
        std::memcpy(cipher, block, kBlock);
        Aes256DecryptBlock(block, ctx);
        for (int i = 0; i < kBlock; ++i)
            block[i] ^= ctx.iv[i];
        std::memcpy(ctx.iv, cipher, kBlock);
    }
    return true;
}

} // namespace tamber
