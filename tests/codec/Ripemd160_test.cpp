#include "codec/Ripemd160.h"

#include "codec/DigestTesting.h"

#include <gtest/gtest.h>

using namespace ktest;

namespace {

std::string Ripemd160Hex(const Bytes& data)
{
    return OneShotHex<tamber::Ripemd160Context>(
        data, 20, tamber::Ripemd160Init, tamber::Ripemd160Update, tamber::Ripemd160Final);
}

} // namespace

// The test messages published with the definition.
TEST(Ripemd160, PublishedVectors)
{
    const DigestVector cases[] = {
        { "", 1, "9c1185a5c5e9fc54612808977ee8f548b2258d31" },
        { "a", 1, "0bdc9d2d256b3ee9daae347be6f4dc835a467ffe" },
        { "abc", 1, "8eb208f7e05d987a9b044a8e98c6b087f15a0bfc" },
        { "message digest", 1, "5d0689ef49d2fae572b881b123a85ffa21595f36" },
        { "abcdefghijklmnopqrstuvwxyz", 1, "f71c27109c692c1b56bbdceb5b9d2865b3708dbc" },
        { "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", 1,
            "12a053384a9c0c88e405a06c27dcf49ada62eb2b" },
        { "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", 1,
            "b0e20b6e3116640286ed3a87a5713079b21f5189" },
        { "1234567890", 8, "9b752e45573d4b39f4dbd3323cab82bf63326bfb" },
        { "a", 1000000, "52783243c1697bdbe16d37f97f68f08325dc1528" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ripemd160Hex(c.Message()), c.digest) << c.text << " x" << c.repeat;
}

// The padding built by hand (0x80, zeros, the bit length little-endian) through the compression.
TEST(Ripemd160, PaddingCarriesTheLengthLittleEndian)
{
    for (std::size_t length : { 0, 55, 56, 64, 119, 120 }) {
        const Bytes data = RandomBytes(length);
        Bytes padded = data;
        padded.push_back(0x80);
        while (padded.size() % 64 != 56)
            padded.push_back(0);
        const std::uint64_t bits = std::uint64_t(length) * 8;
        for (int i = 0; i < 8; ++i)
            padded.push_back(std::uint8_t(bits >> (8 * i)));
        std::uint32_t chain[5] = { 0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0xc3d2e1f0 };
        for (std::size_t b = 0; b < padded.size(); b += 64)
            tamber::Ripemd160Transform(chain, padded.data() + b);
        std::uint8_t expected[20];
        for (int i = 0; i < 20; ++i)
            expected[i] = std::uint8_t(chain[i / 4] >> (8 * (i % 4)));
        EXPECT_EQ(Ripemd160Hex(data), Hex(expected, 20)) << length;
    }
}

TEST(Ripemd160, PiecesAtRandomPointsEqualOneShot)
{
    ExpectPiecesEqualOneShot<tamber::Ripemd160Context>(
        700, 20, tamber::Ripemd160Init, tamber::Ripemd160Update, tamber::Ripemd160Final);
}
