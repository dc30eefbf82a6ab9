#include "codec/AmountText.h"
#include "codec/WalletTypeCodes.h"

#include "support/Random.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

using namespace tamber;

namespace {

walletTypeE WalletType(uint32_t code)
{
    return walletTypeE(code);
}

const walletTypeInfoS* Row(uint32_t code)
{
    for (const walletTypeInfoS& row : walletTypeTable)
        if (row.code == code)
            return &row;
    return nullptr;
}

bool IsCustom(uint32_t code)
{
    return (code & WTM_customFlag) != 0;
}

// Families that may carry tokens: their token codes name the network through parentType.
const std::set<uint32_t> kTokenFamilies
    = { BT_bnb, BT_tron, WTF_velas, BT_cardano, BT_solana, WTF_ton, BT_ethereum, BT_ethereumCustom };
const std::set<uint32_t> kFamilies = { 0, BT_eos, BT_bnb, BT_tron, WTF_velas, BT_cardano, BT_polkadot,
    BT_solana, BT_cryptoOrg, WTF_ton, BT_ethereum, BT_ethereumCustom };

std::string Field(const char* text, std::size_t width)
{
    return std::string(text, strnlen(text, width));
}

} // namespace

// Every row, read through the code layout: the helpers must agree with what the row says.
TEST(WalletTypeTable, EveryRowFitsTheCodeLayout)
{
    std::set<uint32_t> codes;
    for (unsigned i = 0; i < walletTypeTableSize; ++i) {
        const walletTypeInfoS& row = walletTypeTable[i];
        SCOPED_TRACE("row " + std::to_string(i));
        const walletTypeE code = WalletType(row.code);
        EXPECT_TRUE(codes.insert(row.code).second) << "code used twice";
        EXPECT_EQ(Row(row.code), &row) << "an earlier row shadows this one";

        const std::string typeId = Field(row.typeId, sizeof row.typeId);
        const std::string ticker = Field(row.ticker, sizeof row.ticker);
        const std::string second = Field(row.secondTicker, sizeof row.secondTicker);
        EXPECT_EQ(typeId.size(), 8u);
        for (char c : typeId)
            EXPECT_TRUE(c > 0x20 && c < 0x7F) << "type id not printable ASCII";

        const uint32_t family = row.code & WTM_family;
        EXPECT_TRUE(kFamilies.count(family)) << std::hex << family;
        EXPECT_EQ(row.code & (WTM_variantFlag | WTM_special), 0u);

        // The multiplier is a power of ten.
        EXPECT_EQ(PowerOfTen(DecimalsOf(row.multiplier)), row.multiplier) << row.multiplier.str();

        if (IsCustom(row.code)) {
            EXPECT_TRUE(kTokenFamilies.count(family)) << "token row in a family without tokens";
            EXPECT_EQ(row.code & WTM_subType, 0u) << "token index set in a table row";
            EXPECT_FALSE(customKindName(code).empty());
            EXPECT_EQ(customKindFromName(customKindName(code)), row.code & WTM_kind);
            EXPECT_TRUE(ticker.empty());
            EXPECT_TRUE(second.empty());
            // The network of a token row is a row of its own, with the same multiplier, and the
            // token's ticker is the network's.
            const walletTypeE network = parentType(code);
            EXPECT_EQ(network, WalletType(row.code & ~(WTM_customFlag | WTM_kind)));
            const walletTypeInfoS* networkRow = Row(network);
            ASSERT_NE(networkRow, nullptr);
            EXPECT_FALSE(IsCustom(networkRow->code));
            EXPECT_LT(networkRow, &row) << "the network row must come before its token rows";
            EXPECT_EQ(networkRow->multiplier, row.multiplier);
            EXPECT_EQ(WalletTicker(code), networkRow->secondTicker);
            EXPECT_EQ(networkRowType(code), networkRowType(network));
            EXPECT_EQ(baseType(code), baseType(network));
        } else {
            EXPECT_EQ(row.code & WTM_kind, 0u);
            EXPECT_TRUE(customKindName(code).empty());
            EXPECT_FALSE(ticker.empty());
            EXPECT_FALSE(second.empty());
            EXPECT_EQ(parentType(code), code);
            EXPECT_EQ(networkRowType(code), code);
            EXPECT_EQ(WalletTicker(code), second);
            if (family != 0)
                EXPECT_EQ(row.code & WTM_subType, 0u) << "coin number outside family 0";
            else
                EXPECT_EQ(row.code & WTM_chainIndex, 0u) << "chain index in family 0";
        }
        // baseType is the family, except for Velas EVM and the coins of family 0.
        if (family == WTF_velas)
            EXPECT_EQ(baseType(code), BT_ethereum);
        else if (family != 0)
            EXPECT_EQ(baseType(code), family);
        else
            EXPECT_TRUE(
                baseType(code) == BT_bitcoin || baseType(code) == BT_ripple || baseType(code) == BT_stellar);
    }
}

// The second ticker is the unique currency code: no two network rows share one.
TEST(WalletTypeTable, SecondTickersOfNetworkRowsAreUnique)
{
    std::set<std::string> seen;
    for (const walletTypeInfoS& row : walletTypeTable)
        if (!IsCustom(row.code)) {
            EXPECT_TRUE(seen.insert(row.secondTicker).second) << row.secondTicker;
        }
}

// The named codes are the documented numbers (the enumeration builds them from their parts).
TEST(WalletTypeTable, NamedCodesHaveTheirNumbers)
{
    const struct {
        uint32_t named;
        uint32_t number;
    } cases[] = {
        { WT_kusama, 0x101000 },
        { WT_polygon, 0x1002000 },
        { WT_avalanche, 0x1007000 },
        { WT_velasNative, 0x121000 },
        { WT_ethErc20Custom, 0x23000000 },
        { WT_ethErc721Custom, 0x2B000000 },
        { WT_bscErc20Custom, 0x23003000 },
        { WT_avalancheErc721Custom, 0x2B007000 },
        { WT_bnbBep2Custom, 0x24080000 },
        { WT_cardanoNativeCustom, 0x260E0000 },
        { WT_cardanoNativeNftCustom, 0x300E0000 },
        { WT_solanaSplCustom, 0x28120000 },
        { WT_ethCustom, 0x1020000 },
        { WT_any_walletType, 0xFFFFFFFE },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.named, c.number);
    EXPECT_EQ(walletTypeTable[22].code, 0x1020000u);
    EXPECT_EQ(walletTypeTable[26].code, 0x160000u);
    EXPECT_EQ(walletTypeTable[51].code, 0x220A0000u);
}

TEST(WalletTypeCodes, BaseType)
{
    const struct {
        uint32_t code;
        uint32_t base;
    } cases[] = {
        { 0xC0000, 0x1000000 },
        { 6, 0x40000 },
        { 7, 0x20000 },
        { 0x1006, 0x40000 },
        { 0x106, 0 },
        { 0x1FE0001, 0x1FE0000 },
        { 0, 0 },
        { 8, 0 },
        { 0x160000, 0x160000 },
        { 0x220C0000, 0x1000000 },
        { 0x1025000, 0x1020000 },
        { 0xFFFFFFFE, 0x1FE0000 },
        { 0xFFFFFFFF, 0x1FE0000 },
        { 0x23003000, 0x1000000 },
        { 0x101000, 0x100000 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(baseType(WalletType(c.code)), c.base) << std::hex << c.code;
}

TEST(WalletTypeCodes, ParentAndNetworkRow)
{
    const struct {
        uint32_t code;
        uint32_t parent;
        uint32_t networkRow;
    } cases[] = {
        { 0x23002000, 0x1002000, 0x1002000 },
        { 0x23000000, 0x1000000, 0x1000000 },
        { 0x23003000, 0x1003000, 0x1003000 },
        { 0x140000, 0x140000, 0x140000 },
        { 0x101000, 0x101000, 0x101000 },
        { 0x60000, 0x60000, 0x60000 },
        { 0x2B000005, 0x1000000, 0x1000000 }, // the token index goes too
        { 0x63000000, 0x41000000, 0x41000000 }, // the variant flag stays
        { 0x1021000, 0x1021000, 0x1020000 }, // a user-added EVM network
        { 0x23021000, 0x1021000, 0x1020000 }, // and a token on it
        { 0x2301F123, 0x101F000, 0x101F000 },
        { 0x3E0A0000, 0xA0000, 0xA0000 },
        { 0x2C160007, 0x160000, 0x160000 },
        { 0x22100000, 0x22100000, 0x22100000 }, // Polkadot has no tokens: unchanged
        { 0x1FE0003, 0x1FE0003, 0x1FE0003 },
        { 0xFFFFFFFE, 0xFFFFFFFE, 0xFFFFFFFE },
        { 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF },
        { 5, 5, 5 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parentType(WalletType(c.code)), WalletType(c.parent)) << std::hex << c.code;
        EXPECT_EQ(networkRowType(WalletType(c.code)), WalletType(c.networkRow)) << std::hex << c.code;
    }
}

// Laws that hold for every code.
TEST(WalletTypeCodes, RandomCodesKeepTheLaws)
{
    for (int i = 0; i < 20000; ++i) {
        uint32_t code = uint32_t(ktest::Rng()());
        // Favour codes near the table: a row's code with random low, kind and flag bits.
        if (i % 2)
            code = walletTypeTable[code % walletTypeTableSize].code ^ (uint32_t(ktest::Rng()()) & 0x3E01FFFF);
        const walletTypeE type = WalletType(code);
        const walletTypeE parent = parentType(type);
        SCOPED_TRACE(std::to_string(code));
        EXPECT_EQ(parentType(parent), parent);
        EXPECT_EQ(parent & (WTM_family | WTM_chainIndex | 0xC0000000u),
            code & (WTM_family | WTM_chainIndex | 0xC0000000u));
        EXPECT_EQ(baseType(parent), baseType(type));
        EXPECT_EQ(networkRowType(parent), networkRowType(type));
        if ((code & WTM_family) == BT_ethereumCustom) {
            EXPECT_EQ(networkRowType(type), WalletType(code & 0xC1FE0000u));
        }
        if (Row(networkRowType(type)) != nullptr) {
            EXPECT_EQ(WalletTicker(type), Row(networkRowType(type))->secondTicker);
        }
    }
}

TEST(WalletTypeCodes, WalletTicker)
{
    const struct {
        uint32_t code;
        const char* ticker;
    } cases[] = {
        { 0x1002000, "MATIC" },
        { 0x1003000, "BSC" },
        { 0x121000, "VLS" },
        { 0x140000, "CRORG" },
        { 0x1020000, "ETHCUSTOM" },
        { 0x1021000, "ETHCUSTOM" },
        { 0x1037000, "ETHCUSTOM" },
        { 0x2303F000, "ETHCUSTOM" },
        { 0x23000000, "ETH" },
        { 0x2B007000, "AVAX" },
        { 0x2E0A0000, "TRX" },
        { 0x160000, "TON" },
        { 0x1FE0001, "" },
        { 0x1008000, "" },
        { 0x9, "" },
        { 0xFFFFFFFF, "" },
        { 0x102000, "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(WalletTicker(WalletType(c.code)), c.ticker) << std::hex << c.code;
}

TEST(WalletTypeCodes, KindNames)
{
    const struct {
        uint32_t code;
        const char* name;
    } cases[] = {
        { 0x02000000, "ERC20" },
        { 0x04000000, "BEP2" },
        { 0x06000000, "NATIVE" },
        { 0x08000000, "SPL" },
        { 0x0A000000, "ERC721" },
        { 0x0C000000, "SPLNFT" },
        { 0x0E000000, "TRC10" },
        { 0x10000000, "NATIVENFT" },
        { 0x1E000000, "ANY" },
        { 0x3E000000, "ANY" },
        { 0x12000000, "" },
        { 0x1C000000, "" },
        { 0x1000000, "" },
        { 0x23000000, "ERC20" },
        { 0x300E0000, "NATIVENFT" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(customKindName(WalletType(c.code)), c.name) << std::hex << c.code;

    const struct {
        const char* name;
        uint32_t kind;
    } names[] = {
        { "nativenft", 0x10000000 },
        { "ERC20", 0x02000000 },
        { "Erc721", 0x0A000000 },
        { "any", 0x1E000000 },
        { "ERC-20", 0 },
        { "", 0 },
        { "ERC20 ", 0 },
        { "SPLNFTX", 0 },
    };
    for (const auto& n : names)
        EXPECT_EQ(customKindFromName(n.name), n.kind) << n.name;
}

TEST(WalletTypeCodes, NativeTickerMap)
{
    const auto& map = nativeTickerMap();
    EXPECT_EQ(map.size(), 39u);
    // Every network row with a native ticker: the ticker is the row's ticker or second ticker.
    for (const auto& [code, ticker] : map) {
        const walletTypeInfoS* row = Row(networkRowType(code));
        ASSERT_NE(row, nullptr) << std::hex << code;
        EXPECT_TRUE(ticker == row->ticker || ticker == row->secondTicker)
            << std::hex << code << " " << ticker;
    }
    const struct {
        uint32_t code;
        const char* ticker;
    } cases[] = {
        { 0, "BTC" },
        { 0x1002000, "MATIC" },
        { 0x220C0000, "VLX" },
        { 0x28121000, "VLS" },
        { 0x220A0000, "TRX" },
        { 0x140000, "CRORG" },
        { 0x23003000, "BSC" },
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(map.count(WalletType(c.code))) << std::hex << c.code;
        EXPECT_EQ(map.at(WalletType(c.code)), c.ticker);
    }
    // Looked up by the exact code: no custom network, no TON, no unlisted token code.
    for (uint32_t code : { 0x1020000u, 0x1021000u, 0x160000u, 0x2B002000u, 0x23000001u, 0x300E0000u })
        EXPECT_FALSE(map.count(WalletType(code))) << std::hex << code;
}
