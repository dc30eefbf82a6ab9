#include "currency/RuleHelpers.h"

#include <gtest/gtest.h>

namespace {

TEST(RuleHelpers, AddToUint256CarriesAcrossWords)
{
    uint256_t v(0, UINT64_MAX, UINT64_MAX, UINT64_MAX);
    tamber::AddToUint256(v, 1);
    EXPECT_EQ(v, uint256_t(1, 0, 0, 0));
    uint256_t top(UINT64_MAX, UINT64_MAX, UINT64_MAX, UINT64_MAX);
    EXPECT_EQ(tamber::AddToUint256(top, 2), uint256_t(1)); // the carry out of the top word is dropped
    uint256_t small(5);
    EXPECT_EQ(&tamber::AddToUint256(small, 7), &small);
    EXPECT_EQ(small, uint256_t(12));
}

TEST(RuleHelpers, FindNonHexDigitSkipsTheFirstTwo)
{
    const struct {
        const char* text;
        int64_t position;
    } cases[] = { { "zz0a", -1 }, { "0x0g", 3 }, { "", -1 }, { "g", -1 }, { "gg", -1 },
        { "0xABCDEFabcdef09", -1 }, { "0x12 4", 4 } };
    for (const auto& c : cases)
        EXPECT_EQ(tamber::FindNonHexDigit(c.text), c.position) << c.text;
}

TEST(RuleHelpers, EncodeBech32MatchesTheReference)
{
    // A 20-byte hash under "bnb", as the npm bech32 package writes it.
    const std::vector<uint8_t> hash = { 0x75, 0x1e, 0x76, 0xe8, 0x19, 0x91, 0x96, 0xd4, 0x54, 0x94, 0x1c,
        0x45, 0xd1, 0xb3, 0xa3, 0x23, 0xf1, 0x43, 0x3b, 0xd6 };
    EXPECT_EQ(tamber::EncodeBech32("bnb", hash), "bnb1w508d6qejxtdg4y5r3zarvary0c5xw7kcegkwk");
}

} // namespace

#include "codec/SignedTokenTesting.h"

namespace {

// A token record payload: a CBOR map of the given unsigned keys.
ktest::Bytes TokenPayload(bool withAddress, bool withDecimals)
{
    ktest::Bytes p;
    ktest::Head(p, 0xA0, 3 + withAddress + withDecimals);
    if (withAddress) {
        ktest::Head(p, 0x00, 8);
        ktest::ByteString(p, ktest::Bytes(20, 0xAB));
    }
    ktest::Head(p, 0x00, 9);
    ktest::ByteString(p, { 'U', 'S', 'D', 'T' }, 0x60);
    if (withDecimals) {
        ktest::Head(p, 0x00, 10);
        ktest::Head(p, 0x00, 6);
    }
    ktest::Head(p, 0x00, 11);
    ktest::ByteString(p, { 1, 2, 3 });
    ktest::Head(p, 0x00, 12);
    ktest::Head(p, 0x00, 2);
    return p;
}

TEST(RuleHelpers, ReadSignedTokenInfo)
{
    const auto hexKey = ktest::FromHex(ktest::kDevelopmentTokenKey);
    const ktest::Bytes key(hexKey.begin(), hexKey.end());
    auto signedBlob
        = [&](const ktest::Bytes& payload) { return ktest::Blob(payload, ktest::Sign(payload, key)); };

    const tamber::tokenInfoS full = tamber::ReadSignedTokenInfo(signedBlob(TokenPayload(true, true)));
    EXPECT_EQ(full.tokenAddress, ktest::Bytes(20, 0xAB));
    EXPECT_EQ(full.symbol, "USDT");
    EXPECT_EQ(full.decimals, 6);
    EXPECT_EQ(full.extraBytes, (ktest::Bytes{ 1, 2, 3 }));
    EXPECT_EQ(full.extraNumber, 2);

    EXPECT_EQ(tamber::ReadSignedTokenInfo(signedBlob(TokenPayload(true, false))).decimals, -1);
    // No token address, a changed payload, or no blob: an empty record.
    for (ktest::Bytes blob : { signedBlob(TokenPayload(false, true)), ktest::Bytes() }) {
        const tamber::tokenInfoS none = tamber::ReadSignedTokenInfo(blob);
        EXPECT_TRUE(none.tokenAddress.empty());
        EXPECT_TRUE(none.symbol.empty());
        EXPECT_EQ(none.decimals, -1);
    }
    ktest::Bytes tampered = signedBlob(TokenPayload(true, true));
    tampered[10] ^= 1;
    EXPECT_EQ(tamber::ReadSignedTokenInfo(tampered).decimals, -1);
}

TEST(RuleHelpers, TokenIdsInHexWithoutLeadingZeros)
{
    const struct {
        const char* value;
        const char* hex;
    } cases[] = {
        { "0", "0" },
        { "1", "1" },
        { "15", "f" },
        { "256", "100" }, // the even-length text "0100" loses its pad digit
        { "0x00ff00", "ff00" },
        { "115792089237316195423570985008687907853269984665640564039457584007913129639935",
            "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(tamber::LowerHexWithoutLeadingZeros(uint256_t(c.value)), c.hex) << c.value;
}

} // namespace
