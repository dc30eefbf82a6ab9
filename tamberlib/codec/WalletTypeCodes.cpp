#include "codec/WalletTypeCodes.h"

#include "codec/TextCodecs.h"

#include <utility>

namespace tamber {

namespace {

struct KindName {
    uint32_t kind;
    const char* name;
};

constexpr KindName kKindNames[] = {
    { CCT_Erc20 & WTM_kind, "ERC20" },
    { CCT_Bep2 & WTM_kind, "BEP2" },
    { CCT_Native & WTM_kind, "NATIVE" },
    { CCT_Spl & WTM_kind, "SPL" },
    { CCT_Erc721 & WTM_kind, "ERC721" },
    { CCT_SplNft & WTM_kind, "SPLNFT" },
    { CCT_Trc10 & WTM_kind, "TRC10" },
    { CCT_NativeNft & WTM_kind, "NATIVENFT" },
    { CCT_ANY & WTM_kind, "ANY" },
};

const walletTypeInfoS* FindRow(uint32_t code)
{
    for (const walletTypeInfoS& row : walletTypeTable)
        if (row.code == code)
            return &row;
    return nullptr;
}

} // namespace

uint32_t baseType(walletTypeE type)
{
    const uint32_t family = type & WTM_family;
    if (family == WTF_velas)
        return BT_ethereum;
    if (family != 0)
        return family;
    switch (type & WTM_subType) {
    case WT_ripple:
        return BT_ripple;
    case WT_stellar:
        return BT_stellar;
    default:
        return BT_bitcoin;
    }
}

walletTypeE parentType(walletTypeE type)
{
    switch (type & WTM_family) {
    case BT_bnb:
    case BT_tron:
    case WTF_velas:
    case BT_cardano:
    case BT_solana:
    case WTF_ton:
    case BT_ethereum:
    case BT_ethereumCustom:
        return walletTypeE(type & WTM_network);
    default:
        return type;
    }
}

walletTypeE networkRowType(walletTypeE type)
{
    const walletTypeE network = parentType(type);
    if ((network & WTM_family) == BT_ethereumCustom)
        return walletTypeE(network & ~WTM_chainIndex);
    return network;
}

std::string WalletTicker(walletTypeE type)
{
    const walletTypeInfoS* row = FindRow(parentType(type));
    if (row == nullptr)
        row = FindRow(type);
    if (row == nullptr && (type & WTM_family) == BT_ethereumCustom)
        row = FindRow(WT_ethCustom);
    return row != nullptr ? std::string(row->secondTicker) : std::string();
}

std::string customKindName(walletTypeE type)
{
    const uint32_t kind = type & WTM_kind;
    for (const KindName& k : kKindNames)
        if (k.kind == kind)
            return k.name;
    return {};
}

uint32_t customKindFromName(std::string name)
{
    for (const KindName& k : kKindNames)
        if (EqualsNoCase(name, k.name))
            return k.kind;
    return 0;
}

const std::unordered_map<walletTypeE, std::string>& nativeTickerMap()
{
    static const std::unordered_map<walletTypeE, std::string> map{
        { WT_bitCoin, "BTC" },
        { WT_bitCoinCash, "BCH" },
        { WT_liteCoin, "LTC" },
        { WT_dash, "DASH" },
        { WT_dogeCoin, "DOGE" },
        { WT_groestlCoin, "GRS" },
        { WT_ethereum, "ETH" },
        { WT_ripple, "XRP" },
        { WT_stellar, "XLM" },
        { WT_eos, "EOS" },
        { WT_bnb, "BNB" },
        { WT_tron, "TRX" },
        { WT_velas, "VLX" },
        { WT_cardano, "ADA" },
        { WT_polkadot, "DOT" },
        { WT_kusama, "KSM" },
        { WT_polygon, "MATIC" },
        { WT_bsc, "BSC" },
        { WT_huobi, "HT" },
        { WT_fantom, "FTM" },
        { WT_cronos, "CRO" },
        { WT_avalanche, "AVAX" },
        { WT_cryptoOrg, "CRORG" },
        { WT_solana, "SOL" },
        { WT_velasNative, "VLS" },
        { walletTypeE(CCT_Trc10 | uint32_t(BT_tron)), "TRX" },
        { WT_ethErc20Custom, "ETH" },
        { WT_ethErc721Custom, "ETH" },
        { walletTypeE(CCT_Erc20 | WTF_velas), "VLX" },
        { WT_polygonErc20Custom, "MATIC" },
        { WT_bscErc20Custom, "BSC" },
        { WT_huobiErc20Custom, "HT" },
        { WT_fantomErc20Custom, "FTM" },
        { WT_cronosErc20Custom, "CRO" },
        { WT_avalancheErc20Custom, "AVAX" },
        { WT_cardanoNativeCustom, "ADA" },
        { WT_solanaSplCustom, "SOL" },
        { walletTypeE(CCT_Spl | uint32_t(WT_velasNative)), "VLS" },
        { walletTypeE(CCT_Erc20 | uint32_t(BT_tron)), "TRX" },
    };
    return map;
}

} // namespace tamber
