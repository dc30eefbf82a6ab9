#include "currency/RuleHelpers.h"

#include <gtest/gtest.h>

namespace {

TEST(RuleHelpers, AddToUint256CarriesAcrossWords)
{
    uint256_t v(0, UINT64_MAX, UINT64_MAX, UINT64_MAX);
    tamber::AddToUint256(v, 1);
    EXPECT_EQ(v, uint256_t(1, 0, 0, 0));
    uint256_t top(UINT64_MAX, UINT64_MAX, UINT64_MAX, UINT64_MAX);
    EXPECT_EQ(tamber::AddToUint256(top, 2), uint256_t(1));  // the carry out of the top word is dropped
    uint256_t small(5);
    EXPECT_EQ(&tamber::AddToUint256(small, 7), &small);
    EXPECT_EQ(small, uint256_t(12));
}

TEST(RuleHelpers, FindNonHexDigitSkipsTheFirstTwo)
{
    const struct {
        const char* text;
        int64_t position;
    } cases[] = {{"zz0a", -1}, {"0x0g", 3}, {"", -1}, {"g", -1}, {"gg", -1}, {"0xABCDEFabcdef09", -1}, {"0x12 4", 4}};
    for (const auto& c : cases)
        EXPECT_EQ(tamber::FindNonHexDigit(c.text), c.position) << c.text;
}

TEST(RuleHelpers, EncodeBech32MatchesTheReference)
{
    // A 20-byte hash under "bnb", as the npm bech32 package writes it.
    const std::vector<uint8_t> hash = {0x75, 0x1e, 0x76, 0xe8, 0x19, 0x91, 0x96, 0xd4, 0x54, 0x94,
                                       0x1c, 0x45, 0xd1, 0xb3, 0xa3, 0x23, 0xf1, 0x43, 0x3b, 0xd6};
    EXPECT_EQ(tamber::EncodeBech32("bnb", hash), "bnb1w508d6qejxtdg4y5r3zarvary0c5xw7kcegkwk");
}

}  // namespace
