#include "codec/AssetIds.h"
#include "codec/DeviceTypeIds.h"
#include "codec/WalletTypeCodes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace tamber;

namespace {

walletTypeE W(uint32_t code)
{
    return walletTypeE(code);
}

} // namespace

TEST(AssetIds, AssetId)
{
    const struct {
        uint32_t code;
        const char* contract;
        const char* network;
        const char* id;
    } cases[] = {
        { 0x1FE0001, "x", "y", "FIAT~USD" },
        { 0x1FE0000, "", "", "FIAT~EUR" },
        { 0x1FE0011, "", "", "FIAT~NZD" },
        { 0x1FE0000 | 18, "x", "y", "" },
        { 0x23000000, "0xC0ffee", "", "ETH~ERC20~0xC0ffee" },
        { 0x23000000, "0xC0ffee", "net", "ETH~ERC20~0xC0ffee" }, // the network only for user-added EVM
        { 0x03000000, "0xC0ffee", "", "" }, // a kind without the custom flag
        { 0x1000000, "ignored", "ignored", "ETH" },
        { 0x1002000, "", "", "MATIC" },
        { 0x1020000, "", "", "ETHCUSTOM" },
        { 0x1021000, "", "137", "ETHCUSTOM_137" },
        { 0x23021000, "0xab", "137", "ETHCUSTOM_137~ERC20~0xab" },
        { 0x23021000, "0xab", "", "ETHCUSTOM~ERC20~0xab" },
        { 0x2E0A0000, "1002000", "", "TRX~TRC10~1002000" },
        { 0x300E0000, "policy.name", "", "ADA~NATIVENFT~policy.name" },
        { 0x28121000, "mint", "", "VLS~SPL~mint" },
        { 0x220C0005, "c", "", "VLX~ERC20~c" },
        { 0x160000, "", "", "TON" },
        { 0x1008000, "", "", "" }, // no row, no ticker
        { 0xFFFFFFFF, "", "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(AssetId(W(c.code), c.contract, c.network), c.id) << std::hex << c.code;
}

TEST(AssetIds, TokenTypeId)
{
    const struct {
        uint32_t code;
        const char* network;
        const char* id;
    } cases[] = {
        { 0x23000000, "", "ETH~ERC20" },
        { 0x03000000, "", "ETH~ERC20" }, // the custom flag is not looked at
        { 0x3F000000, "", "ETH~ANY" },
        { 0x3F021000, "56", "ETHCUSTOM_56~ANY" },
        { 0x23021000, "", "ETHCUSTOM~ERC20" },
        { 0x1000000, "x", "ETH" },
        { 0x1FE0001, "", "" },
        { 0x1008000, "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TokenTypeId(W(c.code), c.network), c.id) << std::hex << c.code;
}

TEST(AssetIds, ParseAssetId)
{
    const uint32_t kUntouched = 0xDEADBEEF;
    const std::string kKept = "kept";
    const struct {
        const char* id;
        bool ok;
        uint32_t type;
        const char* contract; // what the contract output holds afterwards
        std::optional<const char*> network; // nothing: the network output was not touched
    } cases[] = {
        { "btc", true, 0, "", "" },
        { "ETH", true, 0x1000000, "", "" },
        { "Matic", true, 0x1002000, "", "" },
        { "VLX", true, 0xC0000, "", "" },
        { "CRO", true, 0x1006000, "", "" },
        { "CRORG", true, 0x140000, "", "" },
        { "ETH_net", true, 0x1000000, "", "net" },
        { "ETHCUSTOM_137", true, 0x1020000, "", "137" },
        { "ETHCUSTOM_137~ERC20~0xab", true, 0x23020000, "0xab", "137" },
        { "eth~erc20~0xAb", true, 0x23000000, "0xAb", "" },
        { "ETH~ERC721~0xab", true, 0x2B000000, "0xab", "" },
        { "ETH~ERC20", true, 0x23000000, "", "" }, // no contract part
        { "ETH~ERC20~a~b", true, 0x23000000, "a", "" },
        { "MATIC~ERC20~c", true, 0x23002000, "c", "" },
        { "TRX~ERC20~c", true, 0x220A0000, "c", "" },
        { "TRX~TRC10~c", true, 0x2E0A0000, "c", "" },
        { "VLS~SPL~m", true, 0x28121000, "m", "" },
        { "ADA~NATIVENFT~p", true, 0x300E0000, "p", "" },
        { "FIAT~USD", true, 0x1FE0001, "", std::nullopt },
        { "FIAT~NZD~x", true, 0x1FE0011, "", std::nullopt },
        { "FIAT~usd", false, kUntouched, "", std::nullopt },
        { "fiat~USD", false, kUntouched, "", std::nullopt },
        { "FIAT", false, kUntouched, "", std::nullopt },
        { "FIAT~", false, kUntouched, "", std::nullopt },
        { "FIAT~XYZ", false, kUntouched, "", std::nullopt },
        { "~ETH", false, kUntouched, "", std::nullopt },
        { "~", false, kUntouched, "", std::nullopt },
        { "NOPE", false, kUntouched, "", std::nullopt },
        { "_", false, kUntouched, "", std::nullopt },
        { "ETH~BEP2~c", false, kUntouched, "", std::nullopt }, // no Ethereum BEP2 row
        { "ETH~NOKIND~c", false, kUntouched, "", std::nullopt },
        { "ETH~~c", false, kUntouched, "", std::nullopt },
        { "DOT~ERC20~c", false, kUntouched, "", std::nullopt },
        { "ETH ", false, kUntouched, "", std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        walletTypeE type = W(kUntouched);
        std::string contract = kKept;
        std::string network = kKept;
        EXPECT_EQ(ParseAssetId(c.id, &type, &contract, &network), c.ok);
        EXPECT_EQ(type, W(c.type));
        EXPECT_EQ(contract, c.contract); // emptied first, whatever follows
        EXPECT_EQ(network, c.network ? std::string(*c.network) : kKept);
    }
    walletTypeE type = W(kUntouched);
    EXPECT_FALSE(ParseAssetId("", &type, nullptr, nullptr));
    EXPECT_FALSE(ParseAssetId("BTC", nullptr, nullptr, nullptr));
    EXPECT_TRUE(ParseAssetId("ETH_x~ERC20~c", &type, nullptr, nullptr));
    EXPECT_EQ(type, WT_ethErc20Custom);
}

// Every currency of the table, every token row and every fiat currency reads back to itself.
TEST(AssetIds, IdsOfTheTableReadBack)
{
    for (const walletTypeInfoS& row : walletTypeTable) {
        const walletTypeE code = W(row.code);
        const bool custom = (row.code & WTM_customFlag) != 0;
        const std::string network = (row.code & WTM_family) == BT_ethereumCustom ? "250" : "";
        const std::string id = AssetId(code, custom ? "0xToken" : "", network);
        SCOPED_TRACE(id);
        ASSERT_FALSE(id.empty());
        walletTypeE parsed = WT_err_walletType;
        std::string contract, parsedNetwork;
        ASSERT_TRUE(ParseAssetId(id, &parsed, &contract, &parsedNetwork));
        EXPECT_EQ(parsed, code);
        EXPECT_EQ(contract, custom ? "0xToken" : "");
        EXPECT_EQ(parsedNetwork, network);
    }
    for (const fiatCodeS& fiat : fiatCodeTable) {
        const walletTypeE code = W(fiat.code | BT_fiat);
        walletTypeE parsed = WT_err_walletType;
        ASSERT_TRUE(ParseAssetId(AssetId(code, "", ""), &parsed, nullptr, nullptr));
        EXPECT_EQ(parsed, code);
        EXPECT_EQ(FiatCodeName(FiatTypeE(fiat.code)), fiat.iso);
    }
}

TEST(AssetIds, FiatCodes)
{
    EXPECT_EQ(FiatCodeName(FT_USDollar), "USD");
    EXPECT_EQ(FiatCodeName(FT_BritishPound), "GBP");
    EXPECT_EQ(FiatCodeName(FiatTypeE(18)), "");
    EXPECT_EQ(FiatCodeName(FT_unknown), "");
    for (unsigned i = 0; i < fiatCodeTableSize; ++i) {
        EXPECT_EQ(fiatCodeTable[i].code, i);
        EXPECT_EQ(std::string(fiatCodeTable[i].iso).size(), 3u);
    }
}

TEST(DeviceTypeIds, ExchangeSignatureAndCertificateTypes)
{
    const struct {
        std::string id;
        ExchangeSigTypeE type;
    } cases[] = {
        { "CHANGE01", EST_changelly },
        { "CHGNOW01", EST_changeNow },
        { "CHGHER01", EST_changeHero },
        { "URL_REF1", EST_refLink1 },
        { "change01", EST_unknown },
        { "CHANGE0", EST_unknown },
        { "CHANGE011", EST_unknown },
        { "", EST_unknown },
        { std::string("CHANGE01\0", 9), EST_unknown },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExchangeSignatureType(c.id), c.type) << c.id;
    EXPECT_EQ(CertificateType("CERT0000"), 0);
    EXPECT_EQ(CertificateType("cert0000"), 1);
    EXPECT_EQ(CertificateType("CERT00000"), 1);
    EXPECT_EQ(CertificateType(""), 1);
}
