// The program's own transactions: the per-device cache in the settings store, the broadcast's
// completion, the status answers and the settings that move rows between pending and finished.

#include "models/KtTransactions.h"

#include "models/KtCurrencies.h"
#include "models/KtWallets.h"
#include "models/HistoryMerge.h"
#include "models/TransactionCacheFormat.h"
#include "models/TransactionDecoding.h"
#include "services/KtSettings.h"
#include "types/AddressRules.h"
#include "types/FullTypeText.h"
#include "types/SettingsKeyParts.h"
#include "types/WalletTypeTable.h"

#include <QMap>

namespace {

const QString kCacheGroup = QStringLiteral("curDevice.transactions");
const QString kCachePrefix = QStringLiteral("curDevice.transactions.");
const QString kChainPrefix = QStringLiteral("curDevice.txReplacements.");
constexpr qint64 kRejectedAfterSeconds = 1800;
constexpr qint64 kSentCheckDelayMs = 20000;
constexpr int kDisplayNameRole = 258;

// The chains whose transactions are finished only once they have enough confirmations: on them a
// row short of every count is pending.
bool waitsForConfirmations(const transactionRowS &row)
{
    transactionRowS unconfirmed = row;
    unconfirmed.confirmations = 0;
    return confirmationStatusFor(unconfirmed, 1) == KtInfo::TS_Pending;
}

void addOnce(QMap<quint32, QStringList> &lists, quint32 type, const QString &address)
{
    QStringList &list = lists[type];
    if (!list.contains(address))
        list.append(address);
}

} // namespace

bool KtTransactions::saveCachedTransaction(const QString &id, const StoredTransaction &record)
{
    const QString value = transactionCacheValue(record);
    if (value.isEmpty() || !settings)
        return false;
    // Flushed before the caller goes on: a process ended from here on keeps the value.
    return settings->writeSetting(kCachePrefix + id, value) && settings->flush();
}

bool KtTransactions::isUnsavedRecordOf(const unsavedRecordS &unsaved, uchar device) const
{
    if (unsaved.identity.isEmpty())
        return unsaved.device == device;
    return deviceIdentity && deviceIdentity(device) == unsaved.identity;
}

bool KtTransactions::isUnsavedRecordForTheStore(const unsavedRecordS &unsaved, uchar device) const
{
    // The store writes for the device whose key it holds: the record goes there only when that
    // is the record's device.
    if (unsaved.identity.isEmpty() || !settings)
        return unsaved.device == device;
    return settings->deviceKeyIdentity() == unsaved.identity;
}

void KtTransactions::saveUnsavedTransactions()
{
    QMutexLocker lock(&cacheMutex);
    if (unsavedTransactions.isEmpty() || !lib)
        return;
    const uchar device = lib->currentDevice();
    for (auto it = unsavedTransactions.begin(); it != unsavedTransactions.end();) {
        if (!isUnsavedRecordForTheStore(*it, device)) {
            ++it;
            continue;
        }
        // A record changed since (a status, a description) is the one to write.
        const auto held = pendingTransactions.constFind(it.key());
        const StoredTransaction record = held != pendingTransactions.constEnd() ? held.value() : it->record;
        if (saveCachedTransaction(it.key(), record)) {
            it = unsavedTransactions.erase(it);
        } else {
            pendingTransactions.insert(it.key(), record);
            ++it;
        }
    }
}

void KtTransactions::loadTransactionCache()
{
    QMutexLocker lock(&cacheMutex);
    pendingTransactions.clear();
    signedNotSent.clear();
    if (!settings)
        return;
    CacheTypeLookup lookup;
    lookup.fullTypeOfNumber = [this](quint32 type) {
        return fullTypeString(currencies ? currencies->typeWithAddress(KtInfo::WalletTypeE(type)) : KtInfo::walletTypeWithAddressS(KtInfo::WalletTypeE(type)));
    };
    lookup.typeOfFullType = [this](const KtInfo::walletTypeWithAddressS &parsed) {
        if (currencies) {
            const int row = currencies->findCurrencyIdx(parsed);
            if (row >= 0)
                return quint32(currencies->data(currencies->index(row, 0), KtCurrencies::TypeRole).toUInt());
        }
        return quint32(parsed.walletType);
    };
    const QStringList keys = settings->enumerateKeys(kCacheGroup, false);
    for (const QString &key : keys) {
        if (key.isEmpty())
            continue;
        const QVariant stored = settings->readSetting(kCachePrefix + key);
        if (stored.isNull())
            continue;
        quint32 type = 0;
        const StoredTransaction record = transactionFromCacheValue(stored.toString(), lookup, &type);
        pendingTransactions.insert(normalizeCaseForType(type, key), record);
    }
}

KtInfo::TransactionStatusE KtTransactions::effectiveStatus(KtInfo::TransactionStatusE status, const QDateTime &time) const
{
    if (status != KtInfo::TS_NonExistant)
        return status;
    return now() < time.addSecs(kRejectedAfterSeconds) ? KtInfo::TS_Pending : KtInfo::TS_Rejected;
}

StoredTransaction KtTransactions::pendingTransaction(const QString &id, bool *found) const
{
    QMutexLocker lock(&cacheMutex);
    const auto it = pendingTransactions.constFind(id);
    if (found)
        *found = it != pendingTransactions.constEnd();
    return it != pendingTransactions.constEnd() ? it.value() : StoredTransaction();
}

void KtTransactions::onTransactionSent(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType, QByteArray data, qulonglong exchangeTransactionID,
                                       bool testOnly, QString replacingTxHash, QString context)
{
    if (context != QLatin1String("KtTransactions"))
        return;
    QString id;
    const KtInfo::ErrorCodeE idStatus = lib ? lib->TransactionIdFromData(walletType, data, &id) : KtInfo::EC_WRONG_DATA;
    id = normalizeCaseForType(quint32(walletType), id);

    bool announceAfterKey = false;
    QMutexLocker lock(&cacheMutex);
    // Sent, or its record goes.
    signedNotSent.remove(id);
    if (err != KtInfo::EC_NO_ERROR || testOnly) {
        pendingTransactions.remove(id);
    } else if (idStatus == KtInfo::EC_NO_ERROR && !id.isEmpty() && pendingTransactions.contains(id)) {
        StoredTransaction &record = pendingTransactions[id];
        QStringList hashes{id};
        const bool speedup = !replacingTxHash.isEmpty();
        if (speedup) {
            const auto replaced = pendingTransactions.constFind(replacingTxHash);
            if (replaced != pendingTransactions.constEnd()) {
                record.description = replaced->description;
                record.tag = replaced->tag;
            }
            QStringList chain = replacementChainOf(replacingTxHash);
            if (!chain.isEmpty())
                replacementChains.removeOne(chain);
            else
                chain = QStringList{replacingTxHash};
            chain.append(id);
            replacementChains.append(chain);
            // The replaced ids are no longer asked for: the newest one stands for the chain.
            QStringList &tracked = statusCheckIds[walletType];
            tracked.removeIf([&](const QString &t) { return t.compare(id, Qt::CaseInsensitive) != 0 && chain.contains(t, Qt::CaseInsensitive); });
            if (chain.size() >= 2 && settings) {
                QStringList later;
                for (qsizetype i = 1; i < chain.size(); ++i)
                    later.append(escapeKeyPart(chain.at(i)));
                if (settings->writeSetting(kChainPrefix + escapeKeyPart(chain.first()), later.join(QStringLiteral(";;"))))
                    settings->flush();
            }
            hashes = chain;
        }
        const KtInfo::walletTypeWithAddressS parsed = fullTypeFromString(record.fullType);
        const KtInfo::WalletTypeE recordType = currencies ? currencies->findCurrency(parsed) : parsed.walletType;
        const quint32 base = quint32(baseType(quint32(recordType)));
        if (wallets && (base == KtInfo::BT_eos || base == KtInfo::BT_cardano || base == KtInfo::BT_cryptoOrg)) {
            const int row = wallets->findAddress(recordType, record.from);
            if (row >= 0)
                record.from = wallets->data(wallets->index(row, 0), kDisplayNameRole).toString();
        }
        // Asked before the write: a key that comes in while the write is refused still has the
        // send told after the record is written.
        const bool keyWasPending = settings && settings->deviceKeyPending();
        const bool saved = saveCachedTransaction(id, record);
        if (!saved && afterRefusedWrite_)
            afterRefusedWrite_();
        if (saved) {
            unsavedTransactions.remove(id);
        } else if (settings && (keyWasPending || settings->deviceKeyPending())) {
            // The key is on its way (or came since the write was refused): written, and the send
            // told, once it is there.
            const uchar device = lib ? lib->currentDevice() : uchar(0xFF);
            unsavedTransactions.insert(id, { device, deviceIdentity ? deviceIdentity(device) : QByteArray(), record });
            announceAfterKey = true;
        } else {
            // No key for the device's settings yet: kept, and written once the key is there.
            const uchar device = lib ? lib->currentDevice() : uchar(0xFF);
            unsavedTransactions.insert(id, { device, deviceIdentity ? deviceIdentity(device) : QByteArray(), record });
            if (lib)
                emit lib->logIt(KtInfo::DL_Warning,
                    QStringLiteral("The record of sent transaction %1 is kept until the device's settings "
                                   "can be written")
                        .arg(id));
        }
        showSentTransaction(id, record, recordType, hashes, speedup, exchangeTransactionID);
        queueStatusCheck(walletType, {id}, kSentCheckDelayMs);
    }
    lock.unlock();
    if (announceAfterKey || !sentAwaitingKey.isEmpty()) {
        // In the order of the answers.
        sentAwaitingKey.append({err, walletType, data, testOnly});
        if (settings && !settings->deviceKeyPending())
            announceSentAwaitingKey();
        return;
    }
    emit transactionSent(err, walletType, data, testOnly);
}

void KtTransactions::announceSentAwaitingKey()
{
    saveUnsavedTransactions();
    const QList<sentAnnouncementS> taken = std::exchange(sentAwaitingKey, {});
    for (const sentAnnouncementS &sent : taken)
        emit transactionSent(sent.err, sent.walletType, sent.data, sent.testOnly);
}

void KtTransactions::onTransactionStatusFilled(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType, QHash<QString, KtInfo::TransactionStatusE> stats)
{
    {
        QMutexLocker cache(&cacheMutex);
        int &inFlight = statusRequestsInFlight[walletType];
        inFlight = std::max(0, inFlight - 1);
    }
    if (err != KtInfo::EC_NO_ERROR) {
        lowerRefreshCount();
        return;
    }
    const quint32 type = quint32(walletType);
    // Statuses by normalised id: a key in another letter case reads as the same transaction.
    QHash<QString, KtInfo::TransactionStatusE> reported;
    for (auto it = stats.cbegin(); it != stats.cend(); ++it)
        reported.insert(normalizeCaseForType(type, it.key()), it.value());

    bool refresh = false;
    QMap<quint32, QStringList> balances, allowances, nftOwners;
    {
        QMutexLocker model(&modelMutex);
        QMutexLocker cache(&cacheMutex);
        QStringList tracked = statusCheckIds.value(walletType);
        for (auto it = pendingTransactions.begin(); it != pendingTransactions.end(); ++it) {
            if (reported.contains(it.key()))
                it->status = effectiveStatus(reported.value(it.key(), KtInfo::TS_Finished), it->time);
        }
        QList<int> statusRows, speedupRows;
        QSet<QString> shown;
        for (int i = 0; i < rows.size(); ++i) {
            transactionRowS &row = rows[i];
            if (!reported.contains(row.hash))
                continue;
            shown.insert(row.hash);
            KtInfo::TransactionStatusE s = effectiveStatus(reported.value(row.hash, KtInfo::TS_Finished), row.time);
            // In a block: it can no longer be replaced, whatever confirmations it still waits for.
            if (s == KtInfo::TS_Finished && row.canSpeedup) {
                row.canSpeedup = false;
                speedupRows.append(i);
            }
            if (s == KtInfo::TS_Finished || s == KtInfo::TS_Rejected) {
                tracked.removeAll(row.hash);
                const auto record = pendingTransactions.constFind(row.hash);
                if (record != pendingTransactions.constEnd())
                    saveCachedTransaction(row.hash, record.value());
                refresh = true;
                if (s == KtInfo::TS_Finished)
                    s = confirmationStatus(row);
                if (wallets)
                    collectRefreshAddresses(row, walletType, s, balances, allowances, nftOwners);
            }
            if (s != row.status) {
                row.status = s;
                statusRows.append(i);
            }
            if (s == KtInfo::TS_Rejected && row.canSpeedup) {
                row.canSpeedup = false;
                speedupRows.append(i);
            } else if (s != KtInfo::TS_Pending) {
                setDelegationBusy(row, false);
            }
        }
        // An id no row shows ends its tracking once its record is finished or rejected, or once a
        // speed-up replaced it: it is asked again on every round while it is tracked, and no row
        // would end that.
        tracked.removeIf([&](const QString &id) {
            if (!reported.contains(id) || shown.contains(id))
                return false;
            const QStringList chain = replacementChainOf(id);
            if (!chain.isEmpty() && chain.last().compare(id, Qt::CaseInsensitive) != 0)
                return true;
            const auto record = pendingTransactions.constFind(id);
            return record != pendingTransactions.constEnd() && (record->status == KtInfo::TS_Finished || record->status == KtInfo::TS_Rejected);
        });
        statusCheckIds.insert(walletType, tracked);
        cache.unlock();
        notifyRowsChanged(statusRows, {StatusRole});
        notifyRowsChanged(speedupRows, {CanSpeedupRole});
    }
    if (refresh) {
        QAbstractItemModel *selection = walletModel.data();
        const int n = selection ? selection->rowCount() : 0;
        if (n > 0)
            loadWalletHistory(walletEntriesOfRows(selection, 0, n - 1), false);
        else if (wallets)
            wallets->updateAllBalances();
    }
    for (auto it = balances.cbegin(); it != balances.cend(); ++it)
        refreshAddresses(KtInfo::WalletTypeE(it.key()), it.value(), 0, false);
    for (auto it = allowances.cbegin(); it != allowances.cend(); ++it)
        refreshAddresses(KtInfo::WalletTypeE(it.key()), it.value(), 1, false);
    for (auto it = nftOwners.cbegin(); it != nftOwners.cend(); ++it)
        refreshAddresses(KtInfo::WalletTypeE(it.key()), it.value(), 2, true);
    lowerRefreshCount();
}

void KtTransactions::collectRefreshAddresses(const transactionRowS &row, KtInfo::WalletTypeE walletType, KtInfo::TransactionStatusE s,
                                             QMap<quint32, QStringList> &balances, QMap<quint32, QStringList> &allowances,
                                             QMap<quint32, QStringList> &nftOwners) const
{
    const quint32 type = quint32(walletType);
    const quint32 parent = quint32(parentType(type));
    const bool differ = row.from.compare(row.to, Qt::CaseInsensitive) != 0;
    const bool nftRow = isNftMovingRow(row, true);
    for (const QString &address : {row.from, row.to}) {
        if (wallets->findAddress(walletType, address) < 0)
            continue;
        addOnce(balances, type, address);
        if (parent != type)
            addOnce(balances, parent, address);
        if (differ && s != KtInfo::TS_Rejected && nftRow)
            addOnce(nftOwners, type, address);
        if (row.transactionType == KtInfo::TT_Approve || row.transactionType == KtInfo::TT_TransferOut)
            addOnce(allowances, type, address);
    }
    if (row.transactionType == KtInfo::TT_TransferOut && currencies) {
        const KtInfo::WalletTypeE toType = currencies->canTransferToType(walletType);
        if (quint32(toType) != 0xFFFFFFFFu && wallets->findAddress(toType, row.to) >= 0) {
            addOnce(balances, quint32(toType), row.to);
            addOnce(balances, parent, row.to);
        }
    }
}

void KtTransactions::applyConfirmationsSetting(const QVariant &value)
{
    bool ok = false;
    const quint64 wanted = value.toULongLong(&ok);
    if (!ok)
        return;
    QMutexLocker lock(&modelMutex);
    QList<int> changed;
    for (int i = 0; i < rows.size(); ++i) {
        transactionRowS &row = rows[i];
        // Only the chains that count confirmations: a finished row of another chain stays finished.
        if (!waitsForConfirmations(row))
            continue;
        if (row.status == KtInfo::TS_Finished && row.confirmations < wanted) {
            row.status = KtInfo::TS_Pending;
            changed.append(i);
        } else if (row.status == KtInfo::TS_Pending && row.confirmations >= wanted) {
            row.status = KtInfo::TS_Finished;
            changed.append(i);
        }
    }
    notifyRowsChanged(changed, {StatusRole});
}

void KtTransactions::showSentTransaction(const QString &id, const StoredTransaction &record, KtInfo::WalletTypeE recordType, const QStringList &hashes,
                                         bool speedup, qulonglong exchangeTransactionID)
{
    QStringList own{record.from};
    if (wallets) {
        // An XRP destination is found among the wallets in its plain form; the row keeps the text.
        QString to = record.to;
        if (quint32(baseType(quint32(recordType))) == KtInfo::BT_ripple && lib)
            to = lib->AddressToType(lib->currentDevice(), recordType, to, KtInfo::AT_PKH, QString());
        if (wallets->findAddress(recordType, to) >= 0)
            own.append(record.to);
    }
    transactionRowS row = rowFromStoredTransaction(record, id, own);
    row.allHashes = hashes;
    const QList<transactionRowS> added = speedup ? QList<transactionRowS>{row} : expandRow(row, &record, 0);
    {
        QMutexLocker history(&historyMutex);
        QList<transactionRowS> cached;
        for (const historyCacheEntryS &entry : std::as_const(historyCache)) {
            if (entry.walletType == row.walletType && entry.address == row.ownerAddress) {
                cached = entry.rows;
                break;
            }
        }
        cached.append(added);
        storeHistoryCache(row.walletType, {{row.ownerAddress, cached}});
    }
    {
        QMutexLocker model(&modelMutex);
        if (speedup)
            updateChainRows(rows, hashes, row, true);
        else
            appendRows(added, false);
    }
    if (!speedup)
        completeCreatedExchange(exchangeTransactionID, id);
    setDelegationBusy(row, true);
}
