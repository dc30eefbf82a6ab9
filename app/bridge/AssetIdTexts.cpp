#include "bridge/AssetIdTexts.h"

#include "codec/AssetIds.h"

#include <tamberlib/WalletTypes.h>

namespace {

constexpr char kIdSeparator = '~';

// The code without a custom token's index, the two special values left whole.
uint32_t codeWithoutTokenIndex(uint32_t code)
{
    if ((code & WTM_special) == 0 && (code & WTM_customFlag) != 0)
        code &= ~WTM_subType;
    return code;
}

} // namespace

std::string assetIdText(const KtInfo::walletTypeWithAddressS& type)
{
    const uint32_t code = static_cast<uint32_t>(type.walletType);
    if ((code & WTM_special) != 0)
        return {};
    return tamber::AssetId(static_cast<walletTypeE>(codeWithoutTokenIndex(code)), type.address.toStdString(),
        type.network.toStdString());
}

QString assetIdQString(const KtInfo::walletTypeWithAddressS& type)
{
    return QString::fromStdString(assetIdText(type));
}

std::string tokenKindIdText(uint32_t code, const std::string& networkId)
{
    if ((code & WTM_special) != 0)
        return {};
    return tamber::TokenTypeId(static_cast<walletTypeE>(codeWithoutTokenIndex(code)), networkId);
}

KtInfo::walletTypeWithAddressS typeFromAssetId(const std::string& id)
{
    walletTypeE code = WT_err_walletType;
    std::string contract;
    std::string network;
    if (!tamber::ParseAssetId(id, &code, &contract, &network))
        return KtInfo::walletTypeWithAddressS();
    return KtInfo::walletTypeWithAddressS(static_cast<KtInfo::WalletTypeE>(code), QString::fromStdString(contract),
        QString::fromStdString(network));
}

KtInfo::walletTypeWithAddressS tokenFromSearchText(const std::string& contract, const std::string& kindId)
{
    if (contract.empty())
        return KtInfo::walletTypeWithAddressS();
    // A whole identifier names its token with a contract; anything else (a bare contract that
    // happens to read as a ticker included) is the searched kind's.
    const KtInfo::walletTypeWithAddressS named = typeFromAssetId(contract);
    if (named.walletType != KtInfo::WT_err_walletType && !named.address.isEmpty())
        return named;
    // A text with the separator was meant as an identifier and names nothing; no contract has one.
    if (kindId.empty() || contract.find(kIdSeparator) != std::string::npos)
        return KtInfo::walletTypeWithAddressS();
    return typeFromAssetId(kindId + kIdSeparator + contract);
}
