/*
 * Answers questions about wallet-type codes by calling the library or masking bits, then casts the
 * results to the KtInfo enums, whose values must therefore agree with the library's. The group and
 * name lookups first reduce a token code to its network with parentType, so a token and its coin
 * reach the same case or row.
 */
#include "types/WalletTypeTable.h"

#include "codec/WalletTypeCodes.h"

#include <tamberlib/WalletTypes.h>

namespace {

walletTypeE libraryCode(quint32 code)
{
    return walletTypeE(code);
}

// Linear search: the first row wins if several share a code, and null means that none has it.
const walletTypeInfoS* firstRowOf(quint32 code)
{
    for (const walletTypeInfoS& row : walletTypeTable)
        if (row.code == code)
            return &row;
    return nullptr;
}

} // namespace

KtInfo::WalletTypeE parentType(quint32 code)
{
    return KtInfo::WalletTypeE(tamber::parentType(libraryCode(code)));
}

KtInfo::WalletTypeE networkRowType(quint32 code)
{
    return KtInfo::WalletTypeE(tamber::networkRowType(libraryCode(code)));
}

KtInfo::BaseTypeE baseType(quint32 code)
{
    return KtInfo::BaseTypeE(tamber::baseType(libraryCode(code)));
}

bool isFiatType(quint32 code)
{
    // The family is a field of several bits, so it is compared with the full mask; a non-zero test
    // would accept other families too.
    return (code & WTM_family) == WTM_family;
}

KtInfo::WalletTypeE typeWithoutTokenIndex(quint32 code)
{
    if (code != quint32(KtInfo::WT_any_walletType) && (code & WTM_customFlag) != 0)
        code &= ~WTM_subType;
    return KtInfo::WalletTypeE(code);
}

KtInfo::WalletTypeE parentTypeWithoutFlag(quint32 code, bool clearFlag)
{
    quint32 network = quint32(parentType(code));
    if (clearFlag)
        network &= ~WTM_variantFlag;
    return KtInfo::WalletTypeE(network);
}

KtInfo::WalletGroupE customGroupOfType(quint32 code)
{
    switch (quint32(parentType(code))) {
    case WT_bnb:
        return KtInfo::WG_BnbCustom;
    case WT_tron:
        return KtInfo::WG_TronCustom;
    case WT_velas:
        return KtInfo::WG_VelasCustom;
    case WT_cardano:
        return KtInfo::WG_CardanoCustom;
    case WT_solana:
        return KtInfo::WG_SolanaCustom;
    case WT_velasNative:
        return KtInfo::WG_VelasNativeCustom;
    case WT_ethereum:
        return KtInfo::WG_EthCustom;
    case WT_polygon:
        return KtInfo::WG_PolygonCustom;
    case WT_bsc:
        return KtInfo::WG_BscCustom;
    case WT_huobi:
        return KtInfo::WG_HuobiCustom;
    case WT_fantom:
        return KtInfo::WG_FantomCustom;
    case WT_cronos:
        return KtInfo::WG_CronosCustom;
    case WT_avalanche:
        return KtInfo::WG_AvalancheCustom;
    default:
        break;
    }
    // The custom flag is read from the original code because parentType clears it for tokens.
    if ((code & WTM_family) == BT_ethereumCustom)
        return (code & WTM_customFlag) != 0 ? KtInfo::WG_CustomNetworkCustom : KtInfo::WG_CustomNetwork;
    return KtInfo::WG_unknownGroup;
}

QString walletTypeName(quint32 code)
{
    const walletTypeInfoS* row = firstRowOf(quint32(parentType(code)));
    if (row == nullptr)
        row = firstRowOf(code);
    // A user-added network carries its own chain index, so both lookups can miss; the shared
    // custom row then names it.
    if (row == nullptr && (code & WTM_family) == BT_ethereumCustom)
        row = firstRowOf(WT_ethCustom);
    return row != nullptr ? QString::fromLatin1(row->typeId) : QString();
}

QString customKindName(quint32 code)
{
    return QString::fromStdString(tamber::customKindName(libraryCode(code)));
}
