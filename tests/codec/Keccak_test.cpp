#include "codec/Keccak.h"

#include "codec/DigestTesting.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace ktest;

namespace {

enum class Padding { Keccak, Sha3 };

std::string SpongeHex(const Bytes& data, Padding padding)
{
    tamber::KeccakContext ctx;
    tamber::KeccakInit(&ctx, 136);
    tamber::KeccakUpdate(&ctx, data.data(), data.size());
    std::uint8_t out[32];
    if (padding == Padding::Keccak)
        tamber::KeccakFinal(&ctx, out);
    else
        tamber::Sha3Final(&ctx, out);
    return Hex(out, 32);
}

} // namespace

TEST(Keccak, Keccak256PublishedVectors)
{
    const DigestVector cases[] = {
        { "", 1, "c5d2460186f7233c927e7db2dcc703c0e500b653ca82273b7bfad8045d85a470" },
        { "abc", 1, "4e03657aea45a94fc7d47ba826c8d667c0d1e6e33a64a036ec44f58fa12d6c45" },
        { "The quick brown fox jumps over the lazy dog", 1,
            "4d741b6f1eb29cb2a9b9911c82f56fa8d73b04959d3d9d222895df6c0b28aa15" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpongeHex(c.Message(), Padding::Keccak), c.digest) << c.text;
}

TEST(Keccak, Sha3_256PublishedVectors)
{
    const DigestVector cases[] = {
        { "", 1, "a7ffc6f8bf1ed76651c14756a061d662f580ff4de43b49fa82d80a4b80f8434a" },
        { "abc", 1, "3a985da74fe225b2045c172d6bd390bd855f086e3e9d525b46bfe24511431532" },
        { "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", 1,
            "41c0dba2a9d6240849100376a8235e2c82e1b9998a999e21db32dd97496d3376" },
        { "a", 1000000, "5c8875ae474a3634ba4fd55ec85bffd661f32aca75c6d699d0cdcb6c115891c1" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpongeHex(c.Message(), Padding::Sha3), c.digest) << c.text << " x" << c.repeat;
}

// The padding built by hand and absorbed as one block gives the same state as the finalisation;
// at 135 bytes both padding bytes land in the last byte (0x81, SHA-3 0x86).
TEST(Keccak, PaddingBytesAtTheBlockEnd)
{
    const struct {
        std::size_t length;
        Padding padding;
        std::uint8_t first;
    } cases[] = { { 135, Padding::Keccak, 0x01 }, { 135, Padding::Sha3, 0x06 }, { 0, Padding::Keccak, 0x01 },
        { 134, Padding::Sha3, 0x06 }, { 136, Padding::Keccak, 0x01 }, { 271, Padding::Sha3, 0x06 } };
    for (const auto& c : cases) {
        const Bytes data = RandomBytes(c.length);
        Bytes padded = data;
        padded.push_back(c.first);
        while (padded.size() % 136 != 0)
            padded.push_back(0);
        padded.back() |= 0x80;
        if (c.length % 136 == 135) {
            EXPECT_EQ(padded.back(), c.first | 0x80);
        }
        tamber::KeccakContext manual;
        tamber::KeccakInit(&manual, 136);
        for (std::size_t b = 0; b < padded.size(); b += 136)
            tamber::KeccakAbsorbBlock(&manual, padded.data() + b, 136);
        std::uint8_t expected[32];
        for (int i = 0; i < 32; ++i)
            expected[i] = std::uint8_t(manual.state[i / 8] >> (8 * (i % 8)));
        EXPECT_EQ(SpongeHex(data, c.padding), Hex(expected, 32)) << c.length;
    }
}

TEST(Keccak, FinalisedContextRepeatsItsDigestAndIgnoresUpdates)
{
    const Bytes data = TextBytes("abc");
    tamber::KeccakContext ctx;
    tamber::KeccakInit(&ctx, 136);
    tamber::KeccakUpdate(&ctx, data.data(), data.size());
    std::uint8_t first[32], second[32], third[32];
    tamber::KeccakFinal(&ctx, first);
    EXPECT_LT(ctx.fill, 0);
    tamber::KeccakFinal(&ctx, second);
    tamber::KeccakUpdate(&ctx, data.data(), data.size());
    tamber::Sha3Final(&ctx, third); // finalised: only copies the same digest
    EXPECT_EQ(Hex(first, 32), "4e03657aea45a94fc7d47ba826c8d667c0d1e6e33a64a036ec44f58fa12d6c45");
    EXPECT_EQ(Hex(second, 32), Hex(first, 32));
    EXPECT_EQ(Hex(third, 32), Hex(first, 32));

    tamber::KeccakContext quiet;
    tamber::KeccakInit(&quiet, 136);
    tamber::KeccakUpdate(&quiet, data.data(), data.size());
    tamber::KeccakFinal(&quiet, nullptr); // finishes without writing
    std::uint8_t later[32];
    tamber::KeccakFinal(&quiet, later);
    EXPECT_EQ(Hex(later, 32), Hex(first, 32));
}

// Other rates give the other digest sizes of the same sponge (SHA3-512 at rate 72, SHA3-224 at 144).
TEST(Keccak, OtherRatesGiveTheirDigestLengths)
{
    const Bytes abc = TextBytes("abc");
    const struct {
        std::uint32_t rate;
        std::string sha3;
    } cases[] = {
        { 72,
            "b751850b1a57168a5693cd924b6b096e08f621827444f70d884f5d0240d2712e10e116e9192af3c91a7ec57647e39340"
            "57340b4c"
            "f408d5a56592f8274eec53f0" },
        { 144, "e642824c3f8cf24ad09234ee7d3c766fc9a3a5168d0c94ad73b46fdf" },
    };
    for (const auto& c : cases) {
        tamber::KeccakContext ctx;
        tamber::KeccakInit(&ctx, c.rate);
        tamber::KeccakUpdate(&ctx, abc.data(), abc.size());
        std::uint8_t out[64];
        tamber::Sha3Final(&ctx, out);
        EXPECT_EQ(Hex(out, 100 - c.rate / 2), c.sha3) << c.rate;
    }
}

TEST(Keccak, PiecesAtRandomPointsEqualOneShot)
{
    auto init = [](tamber::KeccakContext* ctx) { tamber::KeccakInit(ctx, 136); };
    ExpectPiecesEqualOneShot<tamber::KeccakContext>(900, 32, init, tamber::KeccakUpdate, tamber::KeccakFinal);
    ExpectPiecesEqualOneShot<tamber::KeccakContext>(900, 32, init, tamber::KeccakUpdate, tamber::Sha3Final);
}
