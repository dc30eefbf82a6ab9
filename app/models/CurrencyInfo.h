#pragma once
// The description of one currency or token the program knows: names, icon glyph, contract, unit,
// fee kind, flags and grouping. The currency model keeps one per wallet type (the built-in coins
// and tokens below, then the user's custom tokens); each currency row embeds a copy.

#include "types/KtInfo.h"
#include "types/Uint256Metatype.h"

#include <QHash>
#include <QString>
#include <QVariantList>

struct currencyInfoS {
    QString name; // "Bitcoin"
    QString shortName; // "BTC"
    QString fontTicker; // glyph of the currency icon font, "btc"
    QString currencyAddress; // token contract, hexadecimal without "0x"; empty for a coin
    uint256_t multiplier; // smallest units per whole coin
    bool hasGasLimit = false;
    bool isEnabled = true;
    bool newEnabled = true; // the choice pending in the editor of shown currencies
    bool isRemoved = false; // the network is no longer supported
    KtInfo::CustomizableCurrencyTypeE customType = KtInfo::CCT_None;
    KtInfo::FeeTypeE feeType = KtInfo::FT_Normal;
    bool needsMinBalance = false;
    bool supportsStaking = false;
    QString extraFields;
    KtInfo::WalletGroupE group = KtInfo::WG_Base;
    QVariantList availableCustomTypes; // token kinds that can be added on this chain
    bool childrenNewEnabled = false;
    QString networkId; // chain id of a user-added EVM network
    bool favorite = false;
};

using CurrencyInfoTable = QHash<KtInfo::WalletTypeE, currencyInfoS>;

// The wallet type a new token of that kind on that network gets in the table: the kind with the
// network's bits, moved above every known type of the network with the same kind at or above it.
KtInfo::WalletTypeE allocateTokenType(
    const CurrencyInfoTable& table, KtInfo::WalletTypeE parent, KtInfo::CustomizableCurrencyTypeE kind);

// Adds the built-in coins and networks, then the built-in Ethereum tokens under freshly allocated
// token types.
void addBuiltInCurrencies(CurrencyInfoTable& table);
