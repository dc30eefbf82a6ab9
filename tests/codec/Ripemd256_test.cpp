#include "codec/Ripemd256.h"

#include "codec/DigestTesting.h"

#include <gtest/gtest.h>

using namespace ktest;

namespace {

std::string Ripemd256Hex(const Bytes& data)
{
    return OneShotHex<tamber::Ripemd256Context>(
        data, 32, tamber::Ripemd256Init, tamber::Ripemd256Update, tamber::Ripemd256Final);
}

} // namespace

// The test messages published with the definition.
TEST(Ripemd256, PublishedVectors)
{
    const DigestVector cases[] = {
        { "", 1, "02ba4c4e5f8ecd1877fc52d64d30e37a2d9774fb1e5d026380ae0168e3c5522d" },
        { "a", 1, "f9333e45d857f5d90a91bab70a1eba0cfb1be4b0783c9acfcd883a9134692925" },
        { "abc", 1, "afbd6e228b9d8cbbcef5ca2d03e6dba10ac0bc7dcbe4680e1e42d2e975459b65" },
        { "message digest", 1, "87e971759a1ce47a514d5c914c392c9018c7c46bc14465554afcdf54a5070c0e" },
        { "abcdefghijklmnopqrstuvwxyz", 1,
            "649d3034751ea216776bf9a18acc81bc7896118a5197968782dd1fd97d8d5133" },
        { "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", 1,
            "3843045583aac6c8c8d9128573e7a9809afb2a0f34ccc36ea9e72f16f6368e3f" },
        { "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", 1,
            "5740a408ac16b720b84424ae931cbb1fe363d1d0bf4017f1a89f7ea6de77a0b8" },
        { "1234567890", 8, "06fdcc7a409548aaf91368c06a6275b553e3f099bf0ea4edfd6778df89a890dd" },
        { "a", 1000000, "ac953744e10e31514c150d4d8d7b677342e33399788296e43ae4850ce4f97978" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ripemd256Hex(c.Message()), c.digest) << c.text << " x" << c.repeat;
}

TEST(Ripemd256, ByteCountCarriesIntoTheHighWord)
{
    tamber::Ripemd256Context ctx;
    tamber::Ripemd256Init(&ctx);
    ctx.byteCount[0] = 0xfffffff0u;
    const Bytes data = RandomBytes(100);
    tamber::Ripemd256Update(&ctx, data.data(), data.size());
    EXPECT_EQ(ctx.byteCount[1], 1u);
    EXPECT_EQ(ctx.byteCount[0], 84u);
}

TEST(Ripemd256, PiecesAtRandomPointsEqualOneShot)
{
    ExpectPiecesEqualOneShot<tamber::Ripemd256Context>(
        700, 32, tamber::Ripemd256Init, tamber::Ripemd256Update, tamber::Ripemd256Final);
}
