#include "codec/AssetIds.h"

#include "codec/TextCodecs.h"
#include "codec/WalletTypeCodes.h"

#include <vector>

namespace tamber {

const fiatCodeS fiatCodeTable[fiatCodeTableSize] = {
    { FT_Euro, "EUR" },
    { FT_USDollar, "USD" },
    { FT_Yen, "JPY" },
    { FT_Yuan, "CNY" },
    { FT_Ruble, "RUB" },
    { FT_SwissFranc, "CHF" },
    { FT_AustralianDollar, "AUD" },
    { FT_CanadianDollar, "CAD" },
    { FT_IndianRupee, "INR" },
    { FT_HongKongDollar, "HKD" },
    { FT_SouthKoreanWon, "KRW" },
    { FT_SouthAfricanRand, "ZAR" },
    { FT_MexicanPeso, "MXN" },
    { FT_SingaporeDollar, "SGD" },
    { FT_TurkishLira, "TRY" },
    { FT_BrazilianReal, "BRL" },
    { FT_BritishPound, "GBP" },
    { FT_NewZealandDollar, "NZD" },
};

namespace {

constexpr char kFiatPrefix[] = "FIAT";

bool IsCustomNetworkFamily(walletTypeE type)
{
    return (type & WTM_family) == BT_ethereumCustom;
}

// Ticker, then "_" and the network for a user-added EVM network; empty when the type has no ticker.
std::string TickerAndNetwork(walletTypeE type, const std::string& network)
{
    std::string id = WalletTicker(type);
    if (!id.empty() && IsCustomNetworkFamily(type) && !network.empty())
        id += "_" + network;
    return id;
}

void SetNetwork(std::string* network, const std::vector<std::string>& sub)
{
    if (network == nullptr)
        return;
    if (sub.size() > 1)
        *network = sub[1];
    else
        network->clear();
}

} // namespace

std::string FiatCodeName(FiatTypeE code)
{
    for (const fiatCodeS& row : fiatCodeTable)
        if (row.code == code)
            return row.iso;
    return {};
}

std::string AssetId(walletTypeE type, const std::string& contract, const std::string& network)
{
    if ((type & WTM_family) == BT_fiat) {
        const std::string letters = FiatCodeName(FiatTypeE(type & WTM_subType));
        return letters.empty() ? std::string() : std::string(kFiatPrefix) + "~" + letters;
    }
    std::string id = TickerAndNetwork(type, network);
    if (id.empty())
        return id;
    const std::string kind = customKindName(type);
    if (kind.empty())
        return id;
    if ((type & WTM_customFlag) == 0)
        return {};
    return id + "~" + kind + "~" + contract;
}

std::string TokenTypeId(walletTypeE type, const std::string& network)
{
    std::string id = TickerAndNetwork(type, network);
    if (id.empty())
        return id;
    const std::string kind = customKindName(type);
    if (!kind.empty())
        id += "~" + kind;
    return id;
}

bool ParseAssetId(const std::string& id, walletTypeE* type, std::string* contract, std::string* network)
{
    if (id.empty() || type == nullptr)
        return false;
    if (contract != nullptr)
        contract->clear();
    const std::vector<std::string> parts = SplitString(id, '~', false);
    if (parts.empty() || parts[0].empty())
        return false;

    if (parts[0] == kFiatPrefix) {
        if (parts.size() < 2)
            return false;
        for (const fiatCodeS& row : fiatCodeTable) {
            if (parts[1] == row.iso) {
                *type = walletTypeE(row.code | BT_fiat);
                return true;
            }
        }
        return false;
    }

    const std::vector<std::string> sub = SplitString(parts[0], '_', false);
    const std::string& ticker = sub[0];
    if (parts.size() == 1) {
        for (const walletTypeInfoS& row : walletTypeTable) {
            if (EqualsNoCase(WalletTicker(walletTypeE(row.code)), ticker)) {
                *type = walletTypeE(row.code);
                SetNetwork(network, sub);
                return true;
            }
        }
        return false;
    }

    const uint32_t kind = customKindFromName(parts[1]);
    for (const walletTypeInfoS& row : walletTypeTable) {
        if ((row.code & WTM_customFlag) == 0 || (row.code & WTM_kind) != kind)
            continue;
        if (!EqualsNoCase(WalletTicker(walletTypeE(row.code)), ticker))
            continue;
        *type = walletTypeE(row.code);
        if (contract != nullptr && parts.size() >= 3)
            *contract = parts[2];
        SetNetwork(network, sub);
        return true;
    }
    return false;
}

} // namespace tamber
