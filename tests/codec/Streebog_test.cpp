#include "codec/Streebog.h"

#include "codec/DigestTesting.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace ktest;

namespace {

std::string StreebogHex(const Bytes& data)
{
    return OneShotHex<tamber::StreebogContext>(
        data, 32, tamber::StreebogInit, tamber::StreebogUpdate, tamber::StreebogFinal);
}

// The standard prints its messages as numbers, most significant byte first, so the first byte
// of the message is the last one printed.
Bytes FromPrinted(const std::string& hex)
{
    Bytes b = FromHex(hex);
    std::reverse(b.begin(), b.end());
    return b;
}

} // namespace

// The two examples of RFC 6986, section 10, 256-bit digests, in the order the RFC prints them.
TEST(Streebog, StandardExamples)
{
    const Bytes m1 = TextBytes("012345678901234567890123456789012345678901234567890123456789012");
    EXPECT_EQ(m1,
        FromPrinted("323130393837363534333231303938373635343332313039383736353433323130"
                    "393837363534333231303938373635343332313039383736353433323130"));
    const std::string h1 = StreebogHex(m1);
    EXPECT_EQ(h1, "00557be5e584fd52a449b16b0251d05d27f94ab76cbaa6da890b59d8ef1e159d");
    EXPECT_EQ(h1.substr(0, 8), "00557be5");
    EXPECT_EQ(h1.substr(56), "ef1e159d");

    const Bytes m2
        = FromPrinted("fbe2e5f0eee3c820fbeafaebef20fffbf0e1e0f0f520e0ed20e8ece0ebe5f0f2f120fff0eeec20f120fa"
                      "f2fee5e2202ce8f6f3ede220e8e6eee1e8f0f2d1202ce8f0f2e5e220e5d1");
    ASSERT_EQ(m2.size(), 72u);
    EXPECT_EQ(StreebogHex(m2), "508f7e553c06501d749a66fc28c6cac0b005746d97537fa85d9e40904efed29d");
}

// A 64-byte message is compressed during the update; the finalisation then hashes a block that
// holds only the 0x01 marker. Rebuilt here step by step from the compression function.
TEST(Streebog, FullBlockThenMarkerBlock)
{
    const Bytes data = RandomBytes(64);
    tamber::StreebogContext ctx;
    tamber::StreebogInit(&ctx);
    tamber::StreebogUpdate(&ctx, data.data(), data.size());
    EXPECT_EQ(ctx.fill, 63);
    EXPECT_EQ(ctx.n, 512u);

    std::uint8_t h[64], m[64], marker[64] = {}, sigma[64], n[64] = {};
    std::fill(std::begin(h), std::end(h), 0x01);
    std::reverse_copy(data.begin(), data.end(), m); // first byte least significant
    tamber::StreebogCompress(h, m, 0);
    marker[63] = 0x01;
    tamber::StreebogCompress(h, marker, 512);
    // Sigma = m + marker (512-bit addition), N = 512 bits.
    unsigned carry = 0;
    for (int i = 63; i >= 0; --i) {
        const unsigned s = unsigned(m[i]) + marker[i] + carry;
        sigma[i] = std::uint8_t(s);
        carry = s >> 8;
    }
    n[62] = 0x02;
    tamber::StreebogCompress(h, n, 0);
    tamber::StreebogCompress(h, sigma, 0);

    std::uint8_t out[32];
    tamber::StreebogFinal(&ctx, out);
    EXPECT_EQ(Hex(out, 32), Hex(h, 32));
}

TEST(Streebog, FinalisationWipesTheContext)
{
    const Bytes data = RandomBytes(100);
    tamber::StreebogContext ctx;
    tamber::StreebogInit(&ctx);
    tamber::StreebogUpdate(&ctx, data.data(), data.size());
    std::uint8_t out[32];
    tamber::StreebogFinal(&ctx, out);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&ctx);
    EXPECT_TRUE(std::all_of(bytes, bytes + sizeof ctx, [](std::uint8_t b) { return b == 0; }));
}

TEST(Streebog, PiecesAtRandomPointsEqualOneShot)
{
    ExpectPiecesEqualOneShot<tamber::StreebogContext>(
        400, 32, tamber::StreebogInit, tamber::StreebogUpdate, tamber::StreebogFinal);
}
