#include "codec/Sha512.h"

#include "codec/CodePaths.h"
#include "codec/DigestTesting.h"

#include <gtest/gtest.h>

using namespace ktest;

namespace {

std::string Sha512Hex(const Bytes& data)
{
    tamber::Sha512Context ctx;
    tamber::Sha512Init(&ctx);
    EXPECT_EQ(tamber::Sha512Update(&ctx, data.data(), data.size()), 0);
    std::uint8_t out[64];
    EXPECT_EQ(tamber::Sha512Final(&ctx, out), 0);
    return Hex(out, 64);
}

} // namespace

// Every test runs on the processor's fast form (where present) and on the portable code.
class Sha512 : public ktest::BothCodePaths { };
KTEST_ON_BOTH_CODE_PATHS(Sha512);

// A processor that has them gets the AVX2 form: the self-test at first use passed.
TEST(Sha512Paths, FastFormIsTakenWherePresent)
{
    EXPECT_EQ(tamber::instructionsets::Sha512Accelerated(), tamber::instructionsets::HaveAvx2());
}

TEST_P(Sha512, PublishedVectors)
{
    struct Case {
        std::string message;
        std::size_t repeat;
        std::string digest;
    };
    const Case cases[] = {
        { "", 1,
            "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce47d0d13c5d85f2b0ff8318d2877eec2f"
            "63b931bd"
            "47417a81a538327af927da3e" },
        { "abc", 1,
            "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd"
            "454d44"
            "23643ce80e2a9ac94fa54ca49f" },
        { "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", 1,
            "204a8fc6dda82f0a0ced7beb8e08a41657c16ef468b228a8279be331a703c33596fd15c13b1b07f9aa1d3bea57789ca0"
            "31ad85"
            "c7a71dd70354ec631238ca3445" },
        { "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmn"
          "opqrst"
          "nopqrstu",
            1,
            "8e959b75dae313da8cf4f72814fc143f8f7779c6eb9f7fa17299aeadb6889018501d289e4900f7e4331b99dec4b5433a"
            "c7d329"
            "eeb6dd26545e96e55b874be909" },
        { "a", 1000000,
            "e718483d0ce769644e2e42c7bc15b4638e1f98b13b2044285632a803afa973ebde0ff244877ea60a4cb0432ce577c31b"
            "eb009c"
            "5c2c49aa2e4eadb217ad8cc09b" },
    };
    for (const auto& c : cases) {
        Bytes data;
        for (std::size_t i = 0; i < c.repeat; ++i)
            data.insert(data.end(), c.message.begin(), c.message.end());
        EXPECT_EQ(Sha512Hex(data), c.digest) << c.message << " x" << c.repeat;
    }
}

TEST_P(Sha512, PaddingTakesOneOrTwoBlocks)
{
    const struct {
        std::size_t length;
        std::size_t blocks;
    } cases[] = { { 0, 1 }, { 111, 1 }, { 112, 2 }, { 127, 2 }, { 128, 2 }, { 239, 2 }, { 240, 3 } };
    for (const auto& c : cases) {
        const Bytes data = RandomBytes(c.length);
        Bytes padded = data;
        padded.push_back(0x80);
        while (padded.size() % 128 != 112)
            padded.push_back(0);
        padded.insert(padded.end(), 8, 0); // high half of the 128-bit length
        const std::uint64_t bits = std::uint64_t(c.length) * 8;
        for (int i = 7; i >= 0; --i)
            padded.push_back(std::uint8_t(bits >> (8 * i)));
        ASSERT_EQ(padded.size(), c.blocks * 128) << c.length;

        tamber::Sha512Context manual;
        tamber::Sha512Init(&manual);
        for (std::size_t b = 0; b < c.blocks; ++b)
            tamber::Sha512Transform(&manual, padded.data() + 128 * b);
        std::uint8_t expected[64];
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 8; ++j)
                expected[8 * i + j] = std::uint8_t(manual.chain[i] >> (56 - 8 * j));
        EXPECT_EQ(Sha512Hex(data), Hex(expected, 64)) << c.length;
    }
}

TEST_P(Sha512, ByteCountCarriesIntoTheHighWord)
{
    tamber::Sha512Context ctx;
    tamber::Sha512Init(&ctx);
    ctx.byteCount[0] = ~std::uint64_t(0) - 9; // 10 bytes short of the carry, block-aligned fill 118
    const Bytes data = RandomBytes(30);
    tamber::Sha512Update(&ctx, data.data(), data.size());
    EXPECT_EQ(ctx.byteCount[1], 1u);
    EXPECT_EQ(ctx.byteCount[0], 20u);
}

TEST_P(Sha512, PiecesAtRandomPointsEqualOneShot)
{
    for (int round = 0; round < 200; ++round) {
        const Bytes data = RandomBytes(RandomLength(900));
        tamber::Sha512Context ctx;
        tamber::Sha512Init(&ctx);
        FeedInPieces(data, [&](const std::uint8_t* p, std::size_t n) { tamber::Sha512Update(&ctx, p, n); });
        std::uint8_t out[64];
        tamber::Sha512Final(&ctx, out);
        ASSERT_EQ(Hex(out, 64), Sha512Hex(data)) << "length " << data.size();
    }
}
