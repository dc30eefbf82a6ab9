#include "codec/Sha256.h"

#include "codec/CodePaths.h"
#include "codec/DigestTesting.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace ktest;

namespace {

std::string Sha256Hex(const Bytes& data)
{
    return OneShotHex<tamber::Sha256Context>(
        data, 32, tamber::Sha256Init, tamber::Sha256Update, tamber::Sha256Final);
}

} // namespace

// Every test runs on the processor's fast form (where present) and on the portable code.
class Sha256 : public ktest::BothCodePaths { };
KTEST_ON_BOTH_CODE_PATHS(Sha256);

// A processor that has them gets the SHA extensions: the self-test at first use passed.
TEST(Sha256Paths, FastFormIsTakenWherePresent)
{
    EXPECT_EQ(tamber::instructionsets::Sha256Accelerated(), tamber::instructionsets::HaveShaExtensions());
}

TEST_P(Sha256, PublishedVectors)
{
    struct Case {
        std::string message;
        std::size_t repeat;
        std::string digest;
    };
    const Case cases[] = {
        { "", 1, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855" },
        { "abc", 1, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad" },
        { "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", 1,
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1" },
        { "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmn"
          "opqrst"
          "nopqrstu",
            1, "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1" },
        { "a", 1000000, "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0" },
    };
    for (const auto& c : cases) {
        Bytes data;
        for (std::size_t i = 0; i < c.repeat; ++i)
            data.insert(data.end(), c.message.begin(), c.message.end());
        EXPECT_EQ(Sha256Hex(data), c.digest) << c.message << " x" << c.repeat;
    }
}

// The padding built by hand (0x80, zeros, the bit length big-endian in the last 8 bytes) and run
// block by block through the compression gives the same digest, and uses the expected blocks.
TEST_P(Sha256, PaddingTakesOneOrTwoBlocks)
{
    const struct {
        std::size_t length;
        std::size_t blocks;
    } cases[] = { { 0, 1 }, { 1, 1 }, { 55, 1 }, { 56, 2 }, { 63, 2 }, { 64, 2 }, { 119, 2 }, { 120, 3 },
        { 128, 3 } };
    for (const auto& c : cases) {
        const Bytes data = RandomBytes(c.length);
        Bytes padded = data;
        padded.push_back(0x80);
        while (padded.size() % 64 != 56)
            padded.push_back(0);
        const std::uint64_t bits = std::uint64_t(c.length) * 8;
        for (int i = 7; i >= 0; --i)
            padded.push_back(std::uint8_t(bits >> (8 * i)));
        ASSERT_EQ(padded.size(), c.blocks * 64) << c.length;

        std::uint32_t chain[8] = { 0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c,
            0x1f83d9ab, 0x5be0cd19 };
        for (std::size_t b = 0; b < c.blocks; ++b)
            tamber::Sha256Transform(chain, padded.data() + 64 * b);
        std::uint8_t expected[32];
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 4; ++j)
                expected[4 * i + j] = std::uint8_t(chain[i] >> (24 - 8 * j));
        EXPECT_EQ(Sha256Hex(data), Hex(expected, 32)) << c.length;
    }
}

TEST_P(Sha256, PiecesAtRandomPointsEqualOneShot)
{
    for (int round = 0; round < 200; ++round) {
        const Bytes data = RandomBytes(RandomLength(700));
        tamber::Sha256Context ctx;
        tamber::Sha256Init(&ctx);
        FeedInPieces(data, [&](const std::uint8_t* p, std::size_t n) { tamber::Sha256Update(&ctx, p, n); });
        std::uint8_t out[32];
        tamber::Sha256Final(&ctx, out);
        ASSERT_EQ(Hex(out, 32), Sha256Hex(data)) << "length " << data.size();
    }
}

TEST_P(Sha256, FinalWithoutOutputStillFinishes)
{
    const Bytes data = TextBytes("abc");
    tamber::Sha256Context a, b;
    tamber::Sha256Init(&a);
    tamber::Sha256Init(&b);
    tamber::Sha256Update(&a, data.data(), data.size());
    tamber::Sha256Update(&b, data.data(), data.size());
    tamber::Sha256Final(&a, nullptr);
    std::uint8_t out[32];
    tamber::Sha256Final(&b, out);
    // Both contexts went through the same padding and compression.
    EXPECT_EQ(std::memcmp(a.chain, b.chain, sizeof a.chain), 0);
    EXPECT_EQ(Hex(out, 32), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}
