// The transaction list's history answers: each record becomes rows (TransactionDecoding.h), which
// are joined with the shown rows and the program's stored transactions (HistoryMerge.h); finished
// speed-up chains are cleaned up, the rows are cached per address, and the balances and NFTs of the
// wallets concerned are refreshed.

#include "models/HistoryMerge.h"
#include "models/KtTransactions.h"

#include "models/KtCurrencies.h"
#include "models/KtNFTs.h"
#include "models/KtTransactionParameters.h"
#include "models/KtWallets.h"
#include "services/KtSettings.h"
#include "types/AddressRules.h"
#include "types/FullTypeText.h"
#include "types/SettingsKeyParts.h"
#include "types/WalletTypeTable.h"

#include <algorithm>
#include <limits>

namespace {

constexpr quint32 kCustomTokenBit = 0x20000000;
constexpr int kHistorySelectionTypeRole = 257;
constexpr int kHistorySelectionAddressRole = 260;
constexpr int kWalletLastUsedRole = 269;

bool isEvmBase(quint32 type)
{
    const KtInfo::BaseTypeE base = baseType(type);
    return base == KtInfo::BT_ethereum || base == KtInfo::BT_ethereumCustom;
}

// A history row of a transaction in a block: it has confirmations, or its status is final
// (mined, succeeded or failed). A service that lists its pool gives those no confirmations.
bool minedHistoryRow(const transactionRowS &row)
{
    return row.confirmations > 0 || row.status == KtInfo::TS_Finished || row.status == KtInfo::TS_Rejected;
}

void historyAppendOnce(QStringList& list, const QString& value)
{
    if (!value.isEmpty() && !list.contains(value))
        list.append(value);
}

} // namespace

// ---- rows ----

decodingContextS KtTransactions::decodingContext() const
{
    decodingContextS context;
    context.replacementChainOf = [this](const QString &id) { return replacementChainOf(id); };
    {
        QMutexLocker lock(&modelMutex);
        context.selectedWallets = selectedWallets;
    }
    context.confirmationsForConfirmed = settings ? settings->confirmationsForConfirmed() : 4;
    return context;
}

transactionRowS KtTransactions::rowFromTransactionData(const transactionDataS &record, KtInfo::WalletTypeE walletType,
                                                       const QStringList &ownAddresses) const
{
    transactionRowS row = ::rowFromTransactionData(record, walletType, ownAddresses, decodingContext());
    linkRowToExchange(row, {});
    return row;
}

transactionRowS KtTransactions::rowFromStoredTransaction(const StoredTransaction &record, const QString &id, const QStringList &ownAddresses) const
{
    transactionRowS row;
    const KtInfo::walletTypeWithAddressS full = fullTypeFromString(record.fullType);
    row.walletType = currencies ? currencies->findCurrency(full) : full.walletType;
    const quint32 type = quint32(row.walletType);
    row.hash = normalizeCaseForType(type, id);
    row.allHashes = replacementChainOf(row.hash);
    if (row.allHashes.isEmpty())
        row.allHashes = QStringList{row.hash};
    row.fee = record.fee;
    row.feePrice = record.feePrice;
    row.time = record.time;
    row.from = addressCaseForType(type, record.from);
    row.to = addressCaseForType(type, record.to);
    row.amount = record.amount;
    row.status = record.status;
    row.transactionType = record.transactionType;
    row.memo = record.memo;
    row.confirmations = 0;
    row.sizeBytes = 0;
    switch (baseType(type)) {
    case KtInfo::BT_bitcoin:
        row.inputs = record.inputs;
        break;
    case KtInfo::BT_ethereum:
    case KtInfo::BT_ethereumCustom:
        row.nonce = quint64(record.nonce);
        row.chainId = quint64(record.chainId);
        row.function = record.callFunction;
        row.contract = record.contract;
        break;
    case KtInfo::BT_cardano:
        row.delegation = record.delegation;
        row.registrationFee = record.registrationFee;
        row.delegatedTo = record.delegatedTo;
        row.delegatedRepresentativeId = record.delegatedRep;
        row.delegatedRepresentativeType = qint32(record.delegatedRepType);
        row.withdrawAmount = record.withdrawAmount;
        row.transactionType = cardanoTransactionTypeOf(row.delegation);
        break;
    case KtInfo::BT_polkadot:
        row.nonce = record.dotNonce;
        row.dotFunction = record.dotFunction;
        row.tip = record.tip;
        break;
    case KtInfo::BT_cryptoOrg:
        row.nonce = quint64(record.croNonce);
        break;
    default:
        break;
    }
    if (ownAddresses.contains(row.from)) {
        row.transactionDirection = KtInfo::TD_Sent;
        row.ownerAddress = row.from;
    } else {
        row.transactionDirection = KtInfo::TD_Received;
        row.ownerAddress = row.to;
    }
    if (ownAddresses.contains(row.to) && row.to != row.from)
        row.ownAddresses = QStringList{row.to};
    row.replaced = record.replaced;
    row.canSpeedup = !row.replaced && speedupEligible(row);
    linkRowToExchange(row, {});
    return row;
}

QList<transactionRowS> KtTransactions::expandRow(const transactionRowS &row, const StoredTransaction *record, quint64 secondAmount) const
{
    return ::expandRow(row, record, secondAmount, [this, &row](const QString &to) {
        return lib ? lib->AddressToType(lib->currentDevice(), row.walletType, to, KtInfo::AT_PKH, QString()) : to;
    });
}

QStringList KtTransactions::appendRows(const QList<transactionRowS> &newRows, bool collectOwners)
{
    QStringList owners;
    if (newRows.isEmpty())
        return owners;
    QMutexLocker lock(&modelMutex);
    beginInsertRows(QModelIndex(), int(rows.size()), int(rows.size() + newRows.size()) - 1);
    rows.append(newRows);
    if (collectOwners && wallets) {
        QSet<QString> collected;
        QSet<QPair<quint32, QString>> looked; // rows of one owner name one wallet
        for (const transactionRowS &row : newRows) {
            const QPair<quint32, QString> owner(quint32(row.walletType), row.ownerAddress);
            if (looked.contains(owner))
                continue;
            looked.insert(owner);
            const int w = wallets->findAddress(row.walletType, row.ownerAddress);
            if (w < 0)
                continue;
            const QStringList list = wallets->data(wallets->index(w, 0), KtWallets::AddressListRole).toStringList();
            // A wallet without address forms has nothing to refresh by.
            if (list.isEmpty() || collected.contains(list.first()))
                continue;
            for (const QString &a : list)
                collected.insert(a);
            owners.append(row.ownerAddress);
        }
    }
    endInsertRows();
    return owners;
}

bool KtTransactions::updateChainRows(QList<transactionRowS> &list, const QStringList &hashes, const transactionRowS &newest, bool announce)
{
    QMutexLocker lock(&modelMutex);
    QList<QPair<int, QList<int>>> changes;
    const bool changed = ::updateChainRows(list, hashes, newest, announce ? &changes : nullptr);
    for (const auto &change : std::as_const(changes))
        emit dataChanged(index(change.first, 0), index(change.first, 0), change.second);
    return changed;
}

void KtTransactions::emitRoleChanges(const QMap<int, QList<int>> &changes)
{
    QMutexLocker lock(&modelMutex);
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        QList<int> changedRows = it.value();
        std::sort(changedRows.begin(), changedRows.end());
        changedRows.erase(std::unique(changedRows.begin(), changedRows.end()), changedRows.end());
        notifyRowsChanged(changedRows, {it.key()});
    }
}

void KtTransactions::refreshAddresses(KtInfo::WalletTypeE walletType, const QStringList &addresses, int mode, bool flag)
{
    if (!wallets || addresses.isEmpty())
        return;
    QStringList kept;
    QSet<int> taken;
    for (const QString &a : addresses) {
        const int w = wallets->findAddress(walletType, a);
        if (w < 0 || taken.contains(w))
            continue;
        taken.insert(w);
        kept.append(a);
    }
    if (kept.isEmpty())
        return;
    if (refreshHandler)
        refreshHandler(mode, walletType, kept, flag);
    else if (mode != 2)
        wallets->updateBalance(walletType, kept);
    else if (nfts)
        nfts->fetchTokens(walletType, kept, flag);
}

void KtTransactions::storeHistoryCache(KtInfo::WalletTypeE walletType, QMap<QString, QList<transactionRowS>> rowsByAddress)
{
    QMutexLocker lock(&historyMutex);
    const QDateTime fetched = now();
    for (auto it = rowsByAddress.begin(); it != rowsByAddress.end(); ++it) {
        // Kept for an hour: without the room the list grew for.
        QList<transactionRowS> kept = std::move(it.value());
        kept.squeeze();
        auto found = std::find_if(historyCache.begin(), historyCache.end(),
                                  [&](const historyCacheEntryS &e) { return e.walletType == walletType && e.address == it.key(); });
        if (found != historyCache.end()) {
            found->fetched = fetched;
            found->rows = std::move(kept);
        } else {
            historyCache.append({walletType, it.key(), fetched, std::move(kept)});
        }
    }
}

void KtTransactions::keepInHistoryCache(KtInfo::WalletTypeE walletType, const QMap<QString, QList<transactionRowS>> &rowsByAddress)
{
    QMutexLocker lock(&historyMutex);
    for (auto it = rowsByAddress.cbegin(); it != rowsByAddress.cend(); ++it) {
        auto found = std::find_if(historyCache.begin(), historyCache.end(),
                                  [&](const historyCacheEntryS &e) { return e.walletType == walletType && e.address == it.key(); });
        if (found == historyCache.end()) {
            historyCache.append({walletType, it.key(), now(), it.value()});
            continue;
        }
        // Beside the rows of the last good answer, which keeps its time: each row replaces the
        // cached row of its transaction, or joins them.
        for (const transactionRowS &row : it.value()) {
            const mergeKeyS key = mergeKeyOf(row);
            auto same = std::find_if(found->rows.begin(), found->rows.end(), [&key](const transactionRowS &r) { return mergeKeyOf(r) == key; });
            if (same != found->rows.end())
                *same = row;
            else
                found->rows.append(row);
        }
    }
}

QList<transactionRowS> KtTransactions::cachedRowsOf(KtInfo::WalletTypeE walletType, const QStringList &addresses) const
{
    QList<transactionRowS> cached;
    QMutexLocker lock(&historyMutex);
    for (const historyCacheEntryS &entry : historyCache) {
        if (entry.walletType == walletType && addresses.contains(entry.address))
            cached.append(entry.rows);
    }
    return cached;
}

void KtTransactions::setDelegationBusy(const transactionRowS &row, bool busy)
{
    constexpr qint32 kStakingTasks = KtInfo::DT_Register | KtInfo::DT_Unregister | KtInfo::DT_Delegate | KtInfo::DT_DelegateRep;
    if ((quint32(row.walletType) & 0x1FE0000) != KtInfo::BT_cardano || !(row.delegation & kStakingTasks) || !wallets)
        return;
    const int w = wallets->findAddress(row.walletType, row.from);
    if (w < 0)
        return;
    const QVariantMap extra = wallets->data(wallets->index(w, 0), KtWallets::ExtraBalancesRole).toMap();
    if (extra.value(QStringLiteral("delegationBusy")).toBool() != busy)
        wallets->setExtraBalance(w, QStringLiteral("delegationBusy"), busy);
}

QStringList KtTransactions::pendingIdsOfType(KtInfo::WalletTypeE walletType) const
{
    const QString full = fullTypeString(currencies ? currencies->typeWithAddress(walletType) : KtInfo::walletTypeWithAddressS(walletType));
    QStringList ids;
    QMutexLocker lock(&cacheMutex);
    for (auto it = ledger.records.cbegin(); it != ledger.records.cend(); ++it) {
        if (it.value().fullType == full && !ledger.awaitsBroadcast(it.key()))
            ids.append(it.key());
    }
    ids.sort(); // the stored transactions come back in one order, whatever the hash's
    return ids;
}

// ---- merging ----

namespace {

mergeHooksS hooksOf(KtTransactions *model, KtWallets *wallets, KtCurrencies *currencies)
{
    mergeHooksS hooks;
    hooks.stands = [model](const QString &id) { return model->standsForItsChain(id); };
    hooks.leftPending = [model](const transactionRowS &row) { model->setDelegationBusy(row, false); };
    hooks.transferOutToOwnWallet = [wallets, currencies](const transactionRowS &row) {
        return wallets && currencies && wallets->findAddress(currencies->canTransferToType(row.walletType), row.to) >= 0;
    };
    return hooks;
}

} // namespace

void KtTransactions::mergeCachedHistory(KtInfo::WalletTypeE walletType, const QStringList &addresses, const QDateTime &cutOff)
{
    QMutexLocker lock(&modelMutex);
    QList<transactionRowS> cached;
    {
        QMutexLocker history(&historyMutex);
        for (auto it = historyCache.begin(); it != historyCache.end();) {
            if (it->fetched < cutOff) {
                // Not shown at once, but kept while the wallet is there: the last rows known of
                // it, which an answer that does not bring them shows again (onTransactionsFilled).
                if (!wallets || wallets->findAddress(it->walletType, it->address) < 0)
                    it = historyCache.erase(it);
                else
                    ++it;
                continue;
            }
            if (it->walletType == walletType && addresses.contains(it->address))
                cached.append(it->rows);
            ++it;
        }
    }
    if (cached.isEmpty())
        return;
    const RowMergeIndex index(rows);
    mergeWorkS work;
    const mergeHooksS hooks = hooksOf(this, wallets, currencies);
    QStringList refresh;
    for (const transactionRowS &row : std::as_const(cached))
        historyAppendOnce(refresh, mergeRow(rows, index, row, work, hooks));
    appendRows(work.queued, false);
    emitRoleChanges(work.changedRoles);
    relinkExchangeRows(true, {});
    refreshAddresses(walletType, refresh, 0, false);
    if (currencies)
        refreshAddresses(currencies->canTransferToType(walletType), work.transferOutDestinations, 0, false);
    refreshAddresses(walletType, work.nftAddresses, 2, false);
}

void KtTransactions::showKeptRows(const QList<transactionRowS> &kept)
{
    // The kept rows the list lacks, as a page opened with them fresh would show them; a row the
    // list has stays as it is (it may be newer than the cache).
    if (kept.isEmpty())
        return;
    const RowMergeIndex shown(rows);
    mergeWorkS back;
    const mergeHooksS hooks = hooksOf(this, wallets, currencies);
    for (const transactionRowS &row : kept) {
        if (shown.find(row).isEmpty())
            mergeRow(rows, shown, row, back, hooks);
    }
    appendRows(back.queued, false);
}

void KtTransactions::onTransactionsFilled(KtInfo::ErrorCodeE err, KtInfo::walletTypeWithAddressS walletType, QStringList address,
                                          QList<transactionDataS> filledTransactions, QString sourceInfo)
{
    const KtInfo::WalletTypeE type = walletType.walletType;
    const quint32 code = quint32(type);
    QStringList idsToShow = pendingIdsOfType(type);
    {
        // Every answer names its source, successful or not; the screens read it by the type's
        // number as the "walletType" role gives it.
        QMutexLocker lock(&modelMutex);
        const QString key = QString::number(code);
        const bool limited = err == KtInfo::EC_PREVIOUS_COMMAND_NOT_COMPLETED;
        const auto found = sourceInfo_.constFind(key);
        // A failed or empty answer that names no source changes no row: the rows kept are still
        // the named source's, and so is the line under them.
        const bool keepsRows = err != KtInfo::EC_NO_ERROR || filledTransactions.isEmpty();
        const QString source = sourceInfo.isEmpty() && keepsRows && found != sourceInfo_.constEnd()
            ? found.value().toString()
            : sourceInfo;
        if (found == sourceInfo_.constEnd() || found.value().toString() != source
            || rateLimitedSources.contains(key) != limited) {
            sourceInfo_.insert(key, source);
            if (limited)
                rateLimitedSources.insert(key);
            else
                rateLimitedSources.remove(key);
            emit sourceInfoChanged();
        }
    }
    QStringList own;
    for (const QString &a : std::as_const(address))
        own.append(addressCaseForType(code, a));
    own.removeDuplicates();

    auto finish = [this, &walletType, &address] {
        if (awaitedHistory.removeOne(qMakePair(walletType, address)))
            lowerRefreshCount();
    };

    const bool merged = err == KtInfo::EC_NO_ERROR || err == KtInfo::EC_PREVIOUS_COMMAND_NOT_COMPLETED;
    if (merged && filledTransactions.isEmpty() && (code & kCustomTokenBit)) {
        // A token's history that tells nothing keeps the rows known of it.
        const QList<transactionRowS> kept = cachedRowsOf(type, own);
        if (!kept.isEmpty()) {
            QMutexLocker lock(&modelMutex);
            showKeptRows(kept);
            relinkExchangeRows(true, {});
        }
        refreshAddresses(type, own, 0, false);
        finish();
        return;
    }

    QSet<QString> seen;
    QList<transactionRowS> newRows;
    // The answer's rows by owner, and apart from them those of the stored transactions.
    QMap<QString, QList<transactionRowS>> rowsByAddress;
    QMap<QString, QList<transactionRowS>> storedByAddress;
    QHash<QString, quint64> latestTime;
    QStringList statusChecks;
    struct minedNonceS {
        QString from;
        quint64 nonce = 0;
        QString hash;
    };
    QList<minedNonceS> minedNonces;
    const bool evm = isEvmBase(code);
    // Only the coin's own list holds transactions whose sender its rows name: a token's or a
    // collection's rows name the token's sender, whoever sent the transaction.
    const bool coinList = quint32(parentType(code)) == code;
    if (merged) {
        const decodingContextS context = decodingContext();
        const auto recordIndex = exchangeRecordIndex();
        const bool eos = baseType(code) == KtInfo::BT_eos;
        QHash<QString, bool> selectedOwners;
        newRows.reserve(filledTransactions.size());
        for (const transactionDataS &entry : std::as_const(filledTransactions)) {
            if (eos && entry.inputs.empty() && entry.outputs.empty()) {
                emit transactionsCutoff(type);
                continue;
            }
            if (eos ? entry.inputs.empty() : entry.outputs.empty())
                continue;
            transactionRowS row = ::rowFromTransactionData(entry, type, own, context);
            linkRowToExchange(row, {}, &recordIndex);
            if (seen.contains(row.hash))
                continue;
            const bool mined = minedHistoryRow(row);
            if (evm && coinList && mined && row.transactionDirection == KtInfo::TD_Sent
                && row.nonce != ~quint64(0))
                minedNonces.append({row.from, row.nonce, row.hash});
            if (row.allHashes.size() > 1 && mined) {
                // A member of a speed-up chain is in a block, whichever it is: it is the chain's
                // transaction, and the others are done.
                const QStringList chain = row.allHashes;
                row.allHashes = QStringList{row.hash};
                row.canSpeedup = false;
                settleChain(chain, row.hash, &row);
                {
                    // What the user wrote on the chain's row, kept by the standing member's record.
                    QMutexLocker cache(&cacheMutex);
                    const auto kept = ledger.records.constFind(row.hash);
                    if (kept != ledger.records.constEnd()) {
                        row.description = kept->description;
                        row.tag = kept->tag;
                    }
                }
                for (const QString &id : chain) {
                    if (id.compare(row.hash, Qt::CaseInsensitive) != 0)
                        seen.insert(normalizeCaseForType(code, id));
                }
                const bool changedNew = ::updateChainRows(newRows, chain, row, nullptr);
                ::updateChainRows(rowsByAddress[row.ownerAddress], chain, row, nullptr);
                if (changedNew)
                    continue;
            }
            {
                QMutexLocker cache(&cacheMutex);
                const auto stored = ledger.records.constFind(row.hash);
                if (stored != ledger.records.constEnd()) {
                    row.description = stored->description;
                    row.tag = stored->tag;
                    idsToShow.removeAll(row.hash);
                    if (row.transactionDirection == KtInfo::TD_Sent && row.status == KtInfo::TS_Pending)
                        historyAppendOnce(statusChecks, row.hash);
                }
            }
            quint64 &latest = latestTime[row.ownerAddress];
            latest = std::max<quint64>(latest, entry.time);
            const quint64 second = entry.outputs.size() >= 2 ? entry.outputs[1].amount.low64() : 0;
            const QList<transactionRowS> shown = expandRow(row, nullptr, second);
            auto selected = selectedOwners.constFind(row.ownerAddress);
            if (selected == selectedOwners.constEnd())
                selected = selectedOwners.insert(row.ownerAddress, isSelectedWalletAddress(type, row.ownerAddress));
            if (selected.value())
                newRows.append(shown);
            rowsByAddress[row.ownerAddress].append(shown);
        }
    }

    // A send of the account still waiting whose nonce another transaction of it took in a block,
    // outside its speed-up chain: that one replaced it, and it paid nothing.
    if (!minedNonces.isEmpty()) {
        const QString networkId = evmNetworkId(type);
        for (const minedNonceS &m : std::as_const(minedNonces)) {
            QStringList replaced;
            {
                QMutexLocker cache(&cacheMutex);
                replaced = ledger.waitingAtNonce(PendingLedger::accountKey(code, networkId, m.from), qint64(m.nonce), m.hash, accountOfRecord());
            }
            for (const QString &id : std::as_const(replaced))
                markReplaced(id);
        }
    }

    // The program's own transactions that the history does not hold yet, as they are stored (a
    // chain settled meanwhile took its other members' records).
    QList<QPair<QString, StoredTransaction>> stillStored;
    {
        QMutexLocker cache(&cacheMutex);
        for (const QString &id : std::as_const(idsToShow)) {
            const auto record = ledger.records.constFind(id);
            if (record != ledger.records.constEnd() && !seen.contains(id))
                stillStored.append({id, record.value()});
        }
    }
    for (const auto &[id, record] : std::as_const(stillStored)) {
        const transactionRowS row = rowFromStoredTransaction(record, id, own);
        if (!isSelectedWalletAddress(type, row.ownerAddress))
            continue;
        const QList<transactionRowS> shown = expandRow(row, &record);
        newRows.append(shown);
        if (record.status != KtInfo::TS_Finished && row.status == KtInfo::TS_Pending)
            statusChecks.append(row.hash);
        storedByAddress[row.ownerAddress].append(shown);
    }
    queueStatusCheck(type, statusChecks, 10000);

    // Only a good answer's rows change what the user has. The addresses it brought rows for are
    // cached anew with them (and the stored transactions beside them); an answer that failed, or
    // that holds nothing of an address (a new wallet's, or a backend that has not indexed the
    // address yet: a chain's history does not shrink), leaves the address's cached rows as they
    // were, the stored transactions taken in beside them, and shows them again where the list
    // lacks them (after a page was opened when they were older than the cache keeps them fresh).
    QStringList unanswered;
    for (const QString &a : std::as_const(own)) {
        if (!rowsByAddress.contains(a))
            unanswered.append(a);
    }
    const QList<transactionRowS> kept = cachedRowsOf(type, unanswered);
    QMap<QString, QList<transactionRowS>> storedOnly;
    for (auto it = storedByAddress.cbegin(); it != storedByAddress.cend(); ++it) {
        if (rowsByAddress.contains(it.key()))
            rowsByAddress[it.key()].append(it.value());
        else
            storedOnly.insert(it.key(), it.value());
    }
    storeHistoryCache(type, std::move(rowsByAddress));
    keepInHistoryCache(type, storedOnly);

    // A user-added network's explorer often knows no history (or there is none): its wallets'
    // balances are asked of its node at every answer, so that they follow the list update's timer
    // and the other refreshes as the networks whose history tells of each movement do.
    QStringList refresh;
    if (baseType(code) == KtInfo::BT_ethereumCustom)
        refresh = own;
    mergeWorkS work;
    {
        QMutexLocker lock(&modelMutex);
        const RowMergeIndex index(rows);
        const mergeHooksS hooks = hooksOf(this, wallets, currencies);
        for (const transactionRowS &row : std::as_const(newRows))
            historyAppendOnce(refresh, mergeRow(rows, index, row, work, hooks));
        refresh.append(appendRows(work.queued, true));
        emitRoleChanges(work.changedRoles);
        showKeptRows(kept);
        relinkExchangeRows(true, {});
    }
    refreshAddresses(type, refresh, 0, false);
    const KtInfo::WalletTypeE network = parentType(code);
    if (network != type)
        refreshAddresses(network, refresh, 0, false);
    if (currencies)
        refreshAddresses(currencies->canTransferToType(type), work.transferOutDestinations, 0, false);
    refreshAddresses(type, work.nftAddresses, 2, false);

    QAbstractItemModel *selection = walletModel.data();
    if (selection && !latestTime.isEmpty()) {
        for (int i = 0; i < selection->rowCount(); ++i) {
            const QModelIndex at = selection->index(i, 0);
            if (selection->data(at, kHistorySelectionTypeRole).toLongLong() != qint64(qint32(code)))
                continue;
            const QString publicAddress
                = addressCaseForType(code, selection->data(at, kHistorySelectionAddressRole).toString());
            const auto latest = latestTime.constFind(publicAddress);
            if (latest == latestTime.constEnd())
                continue;
            // A wallet the wallet list does not know is not stamped.
            if (wallets && wallets->findAddress(type, publicAddress) < 0)
                continue;
            selection->setData(at, QDateTime::fromSecsSinceEpoch(qint64(quint32(latest.value()))), kWalletLastUsedRole);
        }
    }
    finish();
}

// ---- the speed-up's second step ----

void KtTransactions::onTransactionDetailsFilled(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType, QString, transactionDataS transaction, QString,
                                                QString context)
{
    if (!context.startsWith(QLatin1String("txSpeedup")))
        return;
    const QStringList parts = context.split(QStringLiteral(";;"));
    if (parts.size() <= 3)
        return;
    QString source = unescapeKeyPart(parts.at(1));
    bool ok = false;
    const uint deviceNumber = parts.at(2).toUInt(&ok);
    const uchar device = ok && deviceNumber <= 0xFF ? uchar(deviceNumber) : uchar(0xFF);
    const bool skipAutomatic = parts.at(3).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    if (err != KtInfo::EC_NO_ERROR) {
        emit unsignedTransactionGenerated(err, device, walletType, QByteArray(), source);
        return;
    }
    if (!isEvmBase(quint32(walletType))) {
        emit unsignedTransactionGenerated(KtInfo::EC_COMMAND_NOT_ALLOWED, device, walletType, QByteArray(), source);
        return;
    }
    // The row is read against the address in lower case; the replacement is made from the wallet
    // as it is listed, which the dialog that asked compares exactly.
    const transactionRowS row = rowFromTransactionData(transaction, walletType, {source.toLower()});
    // A replacement takes the nonce of the transaction it replaces, or it would be a second
    // payment: the details' nonce, else the one the program signed.
    quint64 nonce = transaction.nonce;
    if (nonce == ~quint64(0)) {
        bool found = false;
        const StoredTransaction record = pendingTransaction(row.hash, &found);
        nonce = found && record.nonce >= 0 ? quint64(record.nonce) : nonce;
    }
    if (nonce == ~quint64(0)) {
        emit unsignedTransactionGenerated(KtInfo::EC_NO_INFORMATION_GIVEN, device, walletType, QByteArray(), source);
        return;
    }
    if (parameters) {
        TPEthereum *eth = parameters->ethereum();
        eth->setDestination(row.to);
        eth->setNonce(KtAmount(std::uint64_t(nonce)));
        eth->setNonceFloor(-1);
        // A record that does not tell its chain id (a node's or an explorer's without one: the
        // largest signed value, or an id read from a signature without one) leaves the chain id
        // the parameters hold, the replaced transaction's or the network's.
        if (row.chainId != 0 && row.chainId < quint64(std::numeric_limits<qint64>::max()))
            eth->setChainId(qlonglong(row.chainId));
        eth->setCallFunction(KtInfo::EthCallE(row.function));
        eth->setCustomData(row.inputData);
    }
    // The automatic parameters of the type (fee levels) come with the send operations.
    Q_UNUSED(skipAutomatic);
    if (lib)
        lib->GenerateUnsignedTransaction(device, walletType, source, parameters);
}

void KtTransactions::onFiatChanged(KtInfo::FiatTypeE)
{
    QMutexLocker lock(&modelMutex);
    if (rows.isEmpty())
        return;
    emit dataChanged(index(0, 0), index(int(rows.size()) - 1, 0), {TotalFeeFiatRole, FeePriceFiatRole, AmountFiatRole});
}

// ---- for tests ----

QList<historyCacheEntryS> KtTransactions::historyCacheEntries() const
{
    QMutexLocker lock(&historyMutex);
    return historyCache;
}

QList<transactionRowS> KtTransactions::rowList() const
{
    QMutexLocker lock(&modelMutex);
    return rows;
}
