// The program's own transactions: the per-device cache in the settings store, the broadcast's
// completion, the status answers and the settings that move rows between pending and finished.

#include "models/KtTransactions.h"

#include "models/KtCurrencies.h"
#include "models/KtTransactionParameters.h"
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

#include <optional>

namespace {

const QString kCacheGroup = QStringLiteral("curDevice.transactions");
const QString kCachePrefix = QStringLiteral("curDevice.transactions.");
const QString kChainPrefix = QStringLiteral("curDevice.txReplacements.");
constexpr qint64 kRejectedAfterSeconds = 1800;
constexpr qint64 kSentCheckDelayMs = 20000;
// Sends still waiting from an earlier run: asked about soon after the device's records are read.
constexpr qint64 kWaitingCheckDelayMs = 10000;
// An account's history asked because a send of it is unknown to the network: once a minute at most.
constexpr qint64 kAccountHistorySpacingMs = 60000;
constexpr int kDisplayNameRole = 258;
// The broadcasts of the program's own send road, and those WalletConnect makes of what the device
// signed for a site: the answers of both decide what becomes of the signed record.
const QString kOwnSendContext = QStringLiteral("KtTransactions");
const QString kWalletConnectContext = QStringLiteral("KtWalletConnect");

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
        const auto held = ledger.records.constFind(it.key());
        const StoredTransaction record = held != ledger.records.constEnd() ? held.value() : it->record;
        if (saveCachedTransaction(it.key(), record)) {
            it = unsavedTransactions.erase(it);
        } else {
            ledger.records.insert(it.key(), record);
            ++it;
        }
    }
}

void KtTransactions::loadTransactionCache()
{
    QMutexLocker lock(&cacheMutex);
    ledger.records.clear();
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
        ledger.records.insert(normalizeCaseForType(type, key), record);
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
    const auto it = ledger.records.constFind(id);
    if (found)
        *found = it != ledger.records.constEnd();
    return it != ledger.records.constEnd() ? it.value() : StoredTransaction();
}

void KtTransactions::onTransactionSent(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType, QByteArray data, qulonglong exchangeTransactionID,
                                       bool testOnly, QString replacingTxHash, QString context)
{
    const bool ownSend = context == kOwnSendContext;
    if (!ownSend && context != kWalletConnectContext)
        return;
    QString id;
    const KtInfo::ErrorCodeE idStatus = lib ? lib->TransactionIdFromData(walletType, data, &id) : KtInfo::EC_WRONG_DATA;
    id = normalizeCaseForType(quint32(walletType), id);

    bool announceAfterKey = false;
    QMutexLocker lock(&cacheMutex);
    // Taken, or answered with no word (it may be out there): shown and kept; refused in words, or
    // a test that sends nothing: its record goes.
    const PendingLedger::Answer answer = testOnly ? PendingLedger::Answer::Refused : PendingLedger::answerOf(err);
    const SendCourse course = idStatus == KtInfo::EC_NO_ERROR && !id.isEmpty() ? ledger.answerBroadcast(id, answer) : SendCourse::NotSent;
    if (PendingLedger::courseTable(course).rowShown && ledger.records.contains(id)) {
        StoredTransaction &record = ledger.records[id];
        if (course == SendCourse::Unanswered && lib)
            emit lib->logIt(KtInfo::DL_Warning,
                            QStringLiteral("No answer to the broadcast of %1: it is listed and asked about until the network tells").arg(id));
        QStringList hashes{id};
        const bool speedup = !replacingTxHash.isEmpty();
        if (speedup) {
            const auto replaced = ledger.records.constFind(replacingTxHash);
            if (replaced != ledger.records.constEnd()) {
                record.description = replaced->description;
                record.tag = replaced->tag;
            }
            // The chain is tracked through its newest id and asked about as a whole while it is
            // open (askStatus): any member may be the one the network mines.
            const QStringList chain = ledger.addReplacement(replacingTxHash, id);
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
    // WalletConnect tells the site: the send form waits for its own broadcasts only.
    if (!ownSend)
        return;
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

    // A chain of which the network mined a member is settled on that member first: its row
    // becomes that transaction, which the rows below then take as any finished one.
    QList<QPair<QStringList, QString>> minedChains;
    {
        QMutexLocker cache(&cacheMutex);
        for (const QStringList &chain : ledger.chains()) {
            const QString mined = PendingLedger::minedMember(chain, reported);
            if (!mined.isEmpty())
                minedChains.append({chain, normalizeCaseForType(type, mined)});
        }
    }
    for (const auto &[chain, mined] : std::as_const(minedChains))
        settleChain(chain, mined, nullptr);

    bool refresh = false;
    QMap<quint32, QStringList> balances, allowances, nftOwners;
    QStringList unknownToTheNetwork;
    {
        QMutexLocker model(&modelMutex);
        QMutexLocker cache(&cacheMutex);
        QStringList tracked = statusCheckIds.value(walletType);
        // The status of an id: a member of an open chain waits while any member may still be
        // mined (the newest may never have reached the miners while an earlier one waits).
        auto statusOf = [&](const QString &id, const QDateTime &time) {
            const KtInfo::TransactionStatusE own = effectiveStatus(reported.value(id, KtInfo::TS_Finished), time);
            if (own != KtInfo::TS_Rejected || reported.value(id) != KtInfo::TS_NonExistant)
                return own;
            for (const QString &member : ledger.chainOf(id)) {
                const QString key = normalizeCaseForType(type, member);
                if (key == id || !reported.contains(key))
                    continue;
                const auto record = ledger.records.constFind(key);
                if (effectiveStatus(reported.value(key), record != ledger.records.constEnd() ? record->time : time) == KtInfo::TS_Pending)
                    return KtInfo::TS_Pending;
            }
            return own;
        };
        // A record's course follows too: an unanswered broadcast the network knows was sent, a
        // send it has not known for long enough was not (it holds its nonce no more).
        bool courseChanged = false;
        for (auto it = ledger.records.begin(); it != ledger.records.end(); ++it) {
            if (!reported.contains(it.key()) || it->replaced)
                continue;
            const SendCourse before = it->course;
            if (ledger.takeStatus(it.key(), reported.value(it.key()), statusOf(it.key(), it->time)) != before) {
                courseChanged = true;
                saveCachedTransaction(it.key(), it.value());
                if (lib)
                    emit lib->logIt(KtInfo::DL_Info, it->course == SendCourse::NotSent
                                                         ? QStringLiteral("Transaction %1 is unknown to the network: not sent, its nonce free").arg(it.key())
                                                         : QStringLiteral("Transaction %1 is known to the network: sent").arg(it.key()));
            }
            if (reported.value(it.key()) == KtInfo::TS_NonExistant && PendingLedger::waits(it.value()) && ledger.stands(it.key()))
                unknownToTheNetwork.append(it.key());
        }
        QList<int> statusRows, speedupRows, courseRows;
        QSet<QString> shown;
        for (int i = 0; i < rows.size(); ++i) {
            transactionRowS &row = rows[i];
            // A course that changed may open or close the gap the account's other sends wait for.
            if (courseChanged && row.status == KtInfo::TS_Pending)
                courseRows.append(i);
            if (!reported.contains(row.hash) || row.replaced)
                continue;
            shown.insert(row.hash);
            KtInfo::TransactionStatusE s = statusOf(row.hash, row.time);
            // In a block: it can no longer be replaced, whatever confirmations it still waits for.
            if (s == KtInfo::TS_Finished && row.canSpeedup) {
                row.canSpeedup = false;
                speedupRows.append(i);
            }
            if (s == KtInfo::TS_Finished || s == KtInfo::TS_Rejected) {
                tracked.removeAll(row.hash);
                const auto record = ledger.records.constFind(row.hash);
                if (record != ledger.records.constEnd())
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
        // An id no row shows ends its tracking once its record is finished or rejected, once its
        // chain was settled on another member, or while its chain's newest id stands for the chain
        // (the chain is asked with it): it is asked again on every round while it is tracked, and
        // no row would end that.
        tracked.removeIf([&](const QString &id) {
            if (!ledger.stands(id))
                return true;
            if (!reported.contains(id) || shown.contains(id))
                return false;
            const auto record = ledger.records.constFind(id);
            return record != ledger.records.constEnd() && (record->status == KtInfo::TS_Finished || record->status == KtInfo::TS_Rejected);
        });
        statusCheckIds.insert(walletType, tracked);
        cache.unlock();
        notifyRowsChanged(statusRows, {StatusRole, ExtraInfoRole});
        notifyRowsChanged(speedupRows, {CanSpeedupRole});
        notifyRowsChanged(courseRows, {ExtraInfoRole});
    }
    // A send the network does not know may have lost its nonce to another transaction of the
    // account: the account's history tells, at once.
    for (const QString &id : std::as_const(unknownToTheNetwork))
        askAccountHistory(pendingTransaction(id));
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

// ---- the ledger's rules applied to the rows and the store ----

KtInfo::WalletTypeE KtTransactions::recordType(const StoredTransaction &record) const
{
    const KtInfo::walletTypeWithAddressS parsed = fullTypeFromString(record.fullType);
    return currencies ? currencies->findCurrency(parsed) : parsed.walletType;
}

KtInfo::WalletTypeE KtTransactions::statusTypeOf(const StoredTransaction &record) const
{
    const KtInfo::WalletTypeE listed = recordType(record);
    if (listed != KtInfo::WT_err_walletType)
        return listed;
    // A currency the list no longer shows (a removed token): its chain's coin tells the status of
    // the transaction, which is the chain's.
    const KtInfo::walletTypeWithAddressS parsed = fullTypeFromString(record.fullType);
    KtInfo::walletTypeWithAddressS chain = parsed;
    chain.walletType = parentType(quint32(parsed.walletType));
    chain.address.clear();
    return currencies ? currencies->findCurrency(chain) : chain.walletType;
}

QString KtTransactions::evmNetworkId(KtInfo::WalletTypeE walletType) const
{
    return currencies ? currencies->typeWithAddress(walletType).network : QString();
}

PendingLedger::AccountOf KtTransactions::accountOfRecord() const
{
    // From the record's own type text: a record of a currency the list no longer shows counts.
    return [](const StoredTransaction &record) -> QString {
        const KtInfo::walletTypeWithAddressS parsed = fullTypeFromString(record.fullType);
        return PendingLedger::accountKey(quint32(parsed.walletType), parsed.network, record.from);
    };
}

void KtTransactions::applyNonceFloor(KtInfo::WalletTypeE walletType, const QString &sourcePublicID)
{
    if (!parameters)
        return;
    qint64 floor = -1;
    const QString account = PendingLedger::accountKey(quint32(walletType), evmNetworkId(walletType), sourcePublicID);
    if (!account.isEmpty()) {
        QMutexLocker cache(&cacheMutex);
        floor = ledger.nonceFloor(account, accountOfRecord());
    }
    parameters->ethereum()->setNonceFloor(floor);
    if (floor >= 0 && lib)
        emit lib->logIt(KtInfo::DL_Info,
                        QStringLiteral("A send of this account waits: a new one takes nonce %1 at least").arg(floor));
}

void KtTransactions::settleChain(const QStringList &chain, const QString &standing, const transactionRowS *minedRow)
{
    QStringList lost;
    StoredTransaction record;
    bool found = false;
    {
        QMutexLocker cache(&cacheMutex);
        keepNotesOfChain(chain, standing, minedRow);
        lost = ledger.settleChain(chain, standing);
        for (const QString &id : std::as_const(lost))
            unsavedTransactions.remove(id);
        for (QStringList &ids : statusCheckIds)
            ids.removeIf([&](const QString &id) { return lost.contains(id, Qt::CaseInsensitive); });
        const auto held = ledger.records.constFind(standing);
        found = held != ledger.records.constEnd();
        if (found)
            record = held.value();
    }
    if (settings) {
        settings->removeSetting(kChainPrefix + escapeKeyPart(chain.first()));
        for (const QString &id : std::as_const(lost))
            settings->removeSetting(kCachePrefix + id);
        // On disk before the rows change: a process ended from here on does not bring the chain back.
        settings->flush();
    }
    if (lib)
        emit lib->logIt(KtInfo::DL_Info, QStringLiteral("Speed-up chain of %1 settled on %2").arg(chain.first(), standing));
    // Every row of the chain, shown or cached, becomes the standing transaction's, which no
    // speed-up can replace any more.
    auto standingRow = [&](const transactionRowS &shown) {
        transactionRowS newest = minedRow ? *minedRow : shown;
        newest.hash = standing;
        newest.allHashes = QStringList{standing};
        if (!minedRow && found) {
            newest.amount = record.amount;
            newest.fee = record.fee;
            newest.feePrice = record.feePrice;
        }
        if (found) {
            newest.description = record.description;
            newest.tag = record.tag;
        }
        return newest;
    };
    {
        QMutexLocker model(&modelMutex);
        QList<int> speedupRows;
        for (int i = 0; i < rows.size(); ++i) {
            if (!chain.contains(rows.at(i).hash, Qt::CaseInsensitive))
                continue;
            QList<transactionRowS> one{rows.at(i)};
            QList<QPair<int, QList<int>>> changes;
            ::updateChainRows(one, chain, standingRow(rows.at(i)), &changes);
            rows[i] = one.first();
            for (const auto &change : std::as_const(changes))
                emit dataChanged(index(i, 0), index(i, 0), change.second);
            if (rows[i].canSpeedup) {
                rows[i].canSpeedup = false;
                speedupRows.append(i);
            }
        }
        notifyRowsChanged(speedupRows, {CanSpeedupRole});
    }
    {
        QMutexLocker history(&historyMutex);
        for (historyCacheEntryS& entry : historyCache) {
            for (transactionRowS& cached : entry.rows) {
                if (!chain.contains(cached.hash, Qt::CaseInsensitive))
                    continue;
                QList<transactionRowS> one{ cached };
                ::updateChainRows(one, chain, standingRow(cached), nullptr);
                cached = one.first();
                cached.canSpeedup = false;
            }
        }
    }
    emit chainSettled(chain, standing);
}

void KtTransactions::keepNotesOfChain(
    const QStringList& chain, const QString& standing, const transactionRowS* minedRow)
{
    // The row shows the chain's newest member while it is open: what the user wrote last is in the
    // newest member's record that the program holds.
    std::optional<StoredTransaction> written;
    for (auto it = chain.crbegin(); it != chain.crend() && !written; ++it) {
        const auto record = ledger.records.constFind(*it);
        if (record != ledger.records.constEnd())
            written = record.value();
    }
    if (!written)
        return;
    const auto held = ledger.records.find(standing);
    if (held != ledger.records.end()) {
        if (held->description == written->description && held->tag == written->tag)
            return;
        held->description = written->description;
        held->tag = written->tag;
        saveCachedTransaction(standing, held.value());
        return;
    }
    if (written->description.isEmpty() && written->tag.isEmpty())
        return;
    // A member the program did not send (sped up from the list) keeps the note in a record of its
    // own, of the transaction the network mined.
    StoredTransaction kept = *written;
    if (minedRow) {
        kept.amount = minedRow->amount;
        kept.fee = minedRow->fee;
        kept.feePrice = minedRow->feePrice;
        kept.status = minedRow->status;
    } else {
        kept.status = KtInfo::TS_Finished;
    }
    ledger.records.insert(standing, kept);
    saveCachedTransaction(standing, kept);
}

void KtTransactions::markReplaced(const QString &id)
{
    QStringList chain;
    {
        QMutexLocker cache(&cacheMutex);
        if (ledger.isLost(id))
            return;
        chain = ledger.chainOf(id);
    }
    // The whole chain lost its nonce: its newest stands, replaced.
    const QString shown = chain.isEmpty() ? id : chain.last();
    if (!chain.isEmpty())
        settleChain(chain, shown, nullptr);
    {
        QMutexLocker cache(&cacheMutex);
        const auto record = ledger.records.find(shown);
        if (record != ledger.records.end()) {
            record->status = KtInfo::TS_Rejected;
            record->replaced = true;
            saveCachedTransaction(shown, record.value());
        }
        for (QStringList &ids : statusCheckIds)
            ids.removeIf([&](const QString &t) { return t.compare(shown, Qt::CaseInsensitive) == 0; });
    }
    if (lib)
        emit lib->logIt(KtInfo::DL_Warning,
                        QStringLiteral("Transaction %1 was replaced by another of its nonce: it paid nothing").arg(shown));
    {
        QMutexLocker model(&modelMutex);
        QList<int> changed;
        for (int i = 0; i < rows.size(); ++i) {
            transactionRowS &row = rows[i];
            if (row.hash.compare(shown, Qt::CaseInsensitive) != 0)
                continue;
            row.status = KtInfo::TS_Rejected;
            row.canSpeedup = false;
            row.replaced = true;
            changed.append(i);
        }
        notifyRowsChanged(changed, {StatusRole, CanSpeedupRole, ExtraInfoRole});
    }
    QMutexLocker history(&historyMutex);
    for (historyCacheEntryS &entry : historyCache) {
        for (transactionRowS &cached : entry.rows) {
            if (cached.hash.compare(shown, Qt::CaseInsensitive) != 0)
                continue;
            cached.status = KtInfo::TS_Rejected;
            cached.canSpeedup = false;
            cached.replaced = true;
        }
    }
}

void KtTransactions::askAccountHistory(const StoredTransaction &record)
{
    if (!lib || record.from.isEmpty())
        return;
    const KtInfo::WalletTypeE network = parentType(quint32(recordType(record)));
    const QString account = accountOfRecord()(record);
    const KtInfo::BaseTypeE base = baseType(quint32(network));
    // Only an EVM account of a currency the list knows has a history to ask.
    if (account.isEmpty() || (base != KtInfo::BT_ethereum && base != KtInfo::BT_ethereumCustom))
        return;
    const qint64 nowMs = monotonicNow();
    const auto asked = accountHistoryAsked.constFind(account);
    // At most once a minute for an account: its history is what tells.
    if (asked != accountHistoryAsked.constEnd() && nowMs - asked.value() < kAccountHistorySpacingMs)
        return;
    accountHistoryAsked.insert(account, nowMs);
    QStringList addresses;
    if (wallets) {
        const int row = wallets->findAddress(network, record.from);
        if (row >= 0)
            addresses = wallets->data(wallets->index(row, 0), KtWallets::AddressListRole).toStringList();
    }
    if (addresses.isEmpty())
        addresses = QStringList{QStringLiteral("0x") + record.from};
    for (QString &a : addresses)
        a = addressCaseForType(quint32(network), a);
    const KtInfo::walletTypeWithAddressS typed = currencies ? currencies->typeWithAddress(network) : KtInfo::walletTypeWithAddressS(network);
    lib->Transactions(typed, addresses);
}

void KtTransactions::trackWaitingRecords()
{
    QHash<KtInfo::WalletTypeE, QStringList> waiting;
    const PendingLedger::AccountOf accountOf = accountOfRecord();
    {
        QMutexLocker cache(&cacheMutex);
        for (auto it = ledger.records.cbegin(); it != ledger.records.cend(); ++it) {
            if (!PendingLedger::waits(it.value()) || !PendingLedger::courseTable(it->course).statusAsked || !ledger.stands(it.key()))
                continue;
            // An EVM send's nonce decides the next send's; a broadcast of any family that got no
            // answer may be out there (a Bitcoin-family one spends the inputs a next send would).
            if (accountOf(it.value()).isEmpty() && it->course != SendCourse::Unanswered)
                continue;
            const KtInfo::WalletTypeE type = statusTypeOf(it.value());
            if (type != KtInfo::WT_err_walletType)
                waiting[type].append(it.key());
        }
    }
    for (auto it = waiting.cbegin(); it != waiting.cend(); ++it) {
        QStringList ids = it.value();
        ids.sort();
        queueStatusCheck(it.key(), ids, kWaitingCheckDelayMs);
    }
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
