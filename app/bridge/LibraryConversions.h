#pragma once
// The library's answers to web requests turned into the program's values. Each function copies
// everything it returns: the library's containers live only while a completion runs.

#include "bridge/KtLib.h"
#include "types/KtInfo.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>

#ifndef Q_MOC_RUN
#include <tamberlib/bannersInfoS.h>
#include <tamberlib/evmChainInfoS.h>
#include <tamberlib/metaTransactionDetailS.h>
#include <tamberlib/nftHoldingS.h>
#include <tamberlib/nftTokenInfoReplyS.h>
#include <tamberlib/resolveAddressS.h>
#include <tamberlib/signedEventListT.h>
#include <tamberlib/stakingRecordsS.h>
#endif

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// ---- pictures ----

// The picture of a "data:image/<format>;base64,<payload>" text: null unless the text is such a
// URL of at most 8 MiB whose bytes read as a picture of at most 4096 x 4096 pixels. The size is
// read from the picture's header before any pixel is allocated.
QImage imageFromDataUrl(const QString& text);

// ---- backend lists ----

// Banners with a usable picture, in order.
QList<KtInfo::bannerInfoS> bannersFromLibrary(const bannersInfoS& banners);
// Every event, each with those of its items that carry a usable picture.
QList<KtInfo::eventInfoS> eventsFromLibrary(const signedEventListT& events);
// One item of an event from its text map; the margins and the rotation read as decimal integers
// (leading blanks and a sign allowed, reading stops at the first other character), 0 when the
// text holds no digit or leaves the 32-bit range.
KtInfo::eventItemS eventItemFromLibrary(const signedEventFieldsT& item);
QList<KtInfo::evmChainInfoS> evmChainsFromLibrary(const std::vector<evmChainInfoS>& chains);

// ---- Cardano staking (fields are copied only for a Cardano type) ----

bool isCardanoType(quint32 walletType);
QHash<QString, KtInfo::walletStakingInfoS> stakingInfoFromLibrary(
    quint32 walletType, const std::vector<walletStakingInfoS>& states);
QList<KtInfo::dRepInfoS> drepsFromLibrary(quint32 walletType, const std::vector<dRepInfoS>& representatives);
QList<KtInfo::stakePoolInfoS> stakePoolsFromLibrary(quint32 walletType, const std::vector<stakePoolInfoS>& pools);

// ---- names, token details, exchange records ----

// The display name of a naming service's code; empty for an unknown one.
QString namingProviderName(int32_t provider);
QHash<QString, QList<KtLib::resolvedAddressS>> resolvedAddressesFromLibrary(const std::vector<resolveAddressS>& names);
QHash<QString, QString> resolvedNamesFromLibrary(const std::vector<std::pair<std::string, std::string>>& pairs);
// Every collection under the one wallet type; EVM token ids lose their leading "00" pairs.
QHash<KtInfo::WalletTypeE, QList<KtInfo::nftTokenInfoReplyS>> tokenDetailsFromLibrary(
    quint32 walletType, const std::vector<nftTokenInfoReplyS>& collections);
QList<KtInfo::metaTransactionS> metaTransactionsFromLibrary(const std::vector<metaTransactionDetailS>& records);

// ---- records copied as they are ----

// Keys lower-cased; of two keys that differ only in case the later one in the map's order wins.
QHash<QString, balanceReply> balancesFromLibrary(const std::unordered_map<std::string, balanceReply>& balances);

template <typename Code, typename Record>
QHash<KtInfo::WalletTypeE, Record> recordsByWalletType(const std::unordered_map<Code, Record>& records)
{
    QHash<KtInfo::WalletTypeE, Record> hash;
    hash.reserve(qsizetype(records.size()));
    for (const auto& [code, record] : records)
        hash.insert(KtInfo::WalletTypeE(quint32(code)), record);
    return hash;
}

// ---- non-fungible holdings ----

// Appends the holdings of one library answer to items, by the family of walletType: EVM holdings
// under their owner address; Solana and Cardano holdings, which name the token where EVM ones
// hold the owner, under owner (the address that was asked for). Other families add nothing.
void nftItemsFromLibrary(quint32 walletType, const std::vector<nftHoldingS>& records, const QString& owner,
    QHash<QString, QList<KtLib::nftItemS>>* items);
