#include "codec/Groestl.h"

#include "codec/DigestTesting.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace ktest;

namespace {

std::string GroestlHex(const Bytes& data)
{
    return OneShotHex<tamber::GroestlContext>(
        data, 64, tamber::GroestlInit, tamber::GroestlUpdate, tamber::GroestlFinal);
}

} // namespace

TEST(Groestl, PublishedVectors)
{
    const DigestVector cases[] = {
        { "", 1,
            "6d3ad29d279110eef3adbd66de2a0345a77baede1557f5d099fce0c03d6dc2ba8e6d4a6633dfbd66053c20faa87d1a11"
            "f39a7fbe4a"
            "6c2f009801370308fc4ad8" },
        { "The great experiment continues.", 1,
            "6cea044acf31194eab7d1adb704712c34dd4f0b6a470b0f297832addab691faa459474c651efdbebddb138a2a9adb417"
            "05e0fb7574"
            "1775314ddd8e5449ace986" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(GroestlHex(c.Message()), c.digest) << c.text;
}

TEST(Groestl, FinalisationStartsTheContextAgain)
{
    tamber::GroestlContext ctx, fresh;
    tamber::GroestlInit(&ctx);
    tamber::GroestlInit(&fresh);
    EXPECT_EQ(std::uint8_t(fresh.chain[15] >> 8), 0x02); // the state ends in 0x02 0x00
    EXPECT_EQ(std::uint8_t(fresh.chain[15]), 0x00);
    const Bytes data = TextBytes("The great experiment continues.");
    tamber::GroestlUpdate(&ctx, data.data(), data.size());
    std::uint8_t first[64], second[64];
    tamber::GroestlFinal(&ctx, first);
    EXPECT_EQ(std::memcmp(&ctx, &fresh, sizeof ctx), 0);
    tamber::GroestlUpdate(&ctx, data.data(), data.size());
    tamber::GroestlFinal(&ctx, second);
    EXPECT_EQ(Hex(first, 64), Hex(second, 64));
}

TEST(Groestl, PiecesAtRandomPointsEqualOneShot)
{
    ExpectPiecesEqualOneShot<tamber::GroestlContext>(
        600, 64, tamber::GroestlInit, tamber::GroestlUpdate, tamber::GroestlFinal);
}
