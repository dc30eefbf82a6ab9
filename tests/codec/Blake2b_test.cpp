#include "codec/Blake2b.h"

#include "codec/DigestTesting.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace ktest;

namespace {

std::string Blake2bHex(const Bytes& data, std::size_t n)
{
    tamber::Blake2bContext ctx;
    EXPECT_EQ(tamber::Blake2bInit(&ctx, n), 0);
    EXPECT_EQ(tamber::Blake2bUpdate(&ctx, data.data(), data.size()), 0);
    Bytes out(n);
    EXPECT_EQ(tamber::Blake2bFinal(&ctx, out.data(), n), 0);
    return ToHex(out);
}

} // namespace

TEST(Blake2b, PublishedVectors)
{
    const struct {
        std::string text;
        std::size_t n;
        std::string digest;
    } cases[] = {
        // RFC 7693, appendix A
        { "abc", 64,
            "ba80a53f981c4d0d6a2797b69f12f6e94c212f14685ac4b74b12bb6fdbffa2d17d87c5392aab792dc252d5de4533cc95"
            "18d38aa8"
            "dbf1925ab92386edd4009923" },
        { "", 64,
            "786a02f742015903c6c6fd852552d272912f4740e15847618a86e217f71f5419d25e1031afee585313896444934eb04b"
            "903a685b"
            "1448b755d56f701afe9be2ce" },
        { "", 32, "0e5751c026e543b2e8ab2eb06099daa1d1e5df47778f7787faab45cdf12fe3a8" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Blake2bHex(TextBytes(c.text), c.n), c.digest) << c.text << " " << c.n;
}

// A message of exactly one block stays buffered through the update and is compressed once, by the
// finalisation, with the byte counter at 128 and the finalisation flag set.
TEST(Blake2b, FullLastBlockWaitsForTheFinalisation)
{
    for (std::size_t length : { 128, 256 }) {
        const Bytes data = RandomBytes(length);
        tamber::Blake2bContext ctx;
        ASSERT_EQ(tamber::Blake2bInit(&ctx, 64), 0);
        tamber::Blake2bUpdate(&ctx, data.data(), data.size());
        EXPECT_EQ(ctx.blockLength, 128u);
        EXPECT_EQ(ctx.t[0], length - 128);

        tamber::Blake2bContext manual = ctx;
        manual.t[0] += 128;
        manual.f[0] = ~std::uint64_t(0);
        tamber::Blake2bCompress(&manual, ctx.block);

        std::uint8_t out[64];
        ASSERT_EQ(tamber::Blake2bFinal(&ctx, out, 64), 0);
        EXPECT_EQ(std::memcmp(ctx.h, manual.h, sizeof ctx.h), 0) << length;
        EXPECT_EQ(ctx.t[0], length);
    }
}

TEST(Blake2b, RefusesBadLengthsAndSecondFinalisation)
{
    tamber::Blake2bContext ctx;
    EXPECT_EQ(tamber::Blake2bInit(&ctx, 0), -1);
    EXPECT_EQ(tamber::Blake2bInit(&ctx, 65), -1);
    std::uint8_t params[64] = {};
    EXPECT_EQ(tamber::Blake2bInitParams(&ctx, params), -1);

    ASSERT_EQ(tamber::Blake2bInit(&ctx, 32), 0);
    std::uint8_t out[64];
    std::memset(out, 0xaa, sizeof out);
    EXPECT_EQ(tamber::Blake2bFinal(&ctx, nullptr, 32), -1);
    EXPECT_EQ(tamber::Blake2bFinal(&ctx, out, 31), -1);
    EXPECT_EQ(out[0], 0xaa);
    EXPECT_EQ(tamber::Blake2bFinal(&ctx, out, 64), 0); // more room than needed: writes 32 bytes
    EXPECT_EQ(Hex(out, 32), "0e5751c026e543b2e8ab2eb06099daa1d1e5df47778f7787faab45cdf12fe3a8");
    EXPECT_EQ(out[32], 0xaa);
    EXPECT_EQ(tamber::Blake2bFinal(&ctx, out, 64), -1);
}

TEST(Blake2b, ParameterBlockSetsTheDigestLength)
{
    // The same parameters as Blake2bInit(28) given as a block: BLAKE2b-224, not a cut BLAKE2b-512.
    std::uint8_t params[64] = { 28, 0, 1, 1 };
    tamber::Blake2bContext ctx;
    ASSERT_EQ(tamber::Blake2bInitParams(&ctx, params), 0);
    std::uint8_t out[28];
    ASSERT_EQ(tamber::Blake2bFinal(&ctx, out, 28), 0);
    EXPECT_EQ(Hex(out, 28), "836cc68931c2e4e3e838602eca1902591d216837bafddfe6f0c8cb07");
}

TEST(Blake2b, PiecesAtRandomPointsEqualOneShot)
{
    for (std::size_t n : { 20, 28, 32, 64 }) {
        auto init = [n](tamber::Blake2bContext* ctx) { tamber::Blake2bInit(ctx, n); };
        auto final
            = [n](tamber::Blake2bContext* ctx, std::uint8_t* out) { tamber::Blake2bFinal(ctx, out, n); };
        ExpectPiecesEqualOneShot<tamber::Blake2bContext>(900, n, init, tamber::Blake2bUpdate, final);
    }
}
