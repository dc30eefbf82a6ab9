/*
 * Keeps the transaction list of the selected wallets as an item model and fills it through the
 * library bridge. A wallet model's rows become wallet entries, loadWalletHistory merges cached
 * rows and sends one pair of requests per wallet type, and the answers come back as signals. A
 * worker thread takes queued updates and passes them to this object's thread; two timers repeat
 * the history and status questions. modelMutex guards rows and selection, cacheMutex the ledger
 * and status checks; code here that holds both takes modelMutex first. Both are locked again by
 * nested calls, so they must stay recursive.
 */
#include "models/KtTransactions.h"

#include "bridge/WorkerSemaphore.h"
#include "bridge/WorkerTasks.h"
#include "models/KtCurrencies.h"
#include "models/KtFiatCurrencies.h"
#include "models/KtNFTs.h"
#include "models/KtTransactionParameters.h"
#include "models/KtWallets.h"
#include "models/LanguageSwitch.h"
#include "models/ReplacementChains.h"
#include "services/KtSettings.h"
#include "types/AddressRules.h"
#include "types/FullTypeText.h"
#include "types/WalletTypeTable.h"

#include <QElapsedTimer>
#include <QJSEngine>
#include <QSet>

#include <algorithm>
#include <climits>
#include <utility>

namespace {

// Masks bits 17 to 24 of a wallet type, the part that tells the chain family; the family constants
// compared below lie within these bits.
constexpr quint32 kFamilyBits = 0x1FE0000;
constexpr int kStatusSeconds = 15;
// Role ids by which walletEntriesOfRows reads the type, the address and the addresses to query
// from a wallet model. They must match the ids of the model given to selectWallets.
constexpr int kSelectionTypeRole = 257;
constexpr int kSelectionAddressRole = 260;
constexpr int kSelectionQueryAddressesRole = 273;

QHash<int, QByteArray> transactionRoleNames()
{
    // tag (282) is listed before extraInfo (281), as the screens have always read them.
    const QList<QPair<int, QByteArray>> pairs{
        {KtTransactions::WalletTypeRole, "walletType"},
        {KtTransactions::TransactionDirectionRole, "transactionDirection"},
        {KtTransactions::TransactionTypeRole, "transactionType"},
        {KtTransactions::FromRole, "from"},
        {KtTransactions::ToRole, "to"},
        {KtTransactions::FeeRole, "fee"},
        {KtTransactions::FeePriceRole, "feePrice"},
        {KtTransactions::FeePriceFiatRole, "feePriceFiat"},
        {KtTransactions::TotalFeeRole, "totalFee"},
        {KtTransactions::TotalFeeFiatRole, "totalFeeFiat"},
        {KtTransactions::AmountRole, "amount"},
        {KtTransactions::AmountFiatRole, "amountFiat"},
        {KtTransactions::TimeRole, "time"},
        {KtTransactions::HashRole, "hash"},
        {KtTransactions::AllHashesRole, "allHashes"},
        {KtTransactions::DescriptionRole, "description"},
        {KtTransactions::ConfirmationsRole, "confirmations"},
        {KtTransactions::SizeBytesRole, "sizeBytes"},
        {KtTransactions::NonceRole, "nonce"},
        {KtTransactions::StatusRole, "status"},
        {KtTransactions::MemoRole, "memo"},
        {KtTransactions::CanSpeedupRole, "canSpeedup"},
        {KtTransactions::IsSpeedupRole, "isSpeedup"},
        {KtTransactions::ExchangeInfoRole, "exchangeInfo"},
        {KtTransactions::TagRole, "tag"},
        {KtTransactions::ExtraInfoRole, "extraInfo"},
    };
    QHash<int, QByteArray> names;
    for (const auto &pair : pairs)
        names.insert(pair.first, pair.second);
    return names;
}

KtAmount u64Amount(quint64 value)
{
    return KtAmount(std::uint64_t(value));
}

QVariant amountVariant(const KtAmount &amount)
{
    return QVariant::fromValue(amount);
}

// Milliseconds since the first call, not a time of day. Just differences between two readings mean
// something, and a change of the system clock does not make a queued status check early or late.
qint64 steadyMilliseconds()
{
    static QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started.elapsed();
}

// The own side of a row: the sender for sent and network rows, the receiver otherwise.
QString ownSideAddress(const transactionRowS &row)
{
    const bool sent = row.transactionDirection == KtInfo::TD_Sent || row.transactionDirection == KtInfo::TD_Network;
    // The case is brought to the form in which the selection holds its addresses; otherwise the
    // same address in other letter case would not match its wallet.
    return KtTransactions::addressCaseForType(quint32(row.walletType), sent ? row.from : row.to);
}

} // namespace

KtTransactions::KtTransactions(KtLib *bridge, KtSettings *settings_, KtFiatCurrencies *fiat_, KtWallets *wallets_, KtCurrencies *currencies_,
                               KtTransactionParameters *parameters_, KtNFTs *nfts_, KtPassMan *passwords_)
    : KtItemModel(transactionRoleNames())
    , lib(bridge)
    , settings(settings_)
    , fiat(fiat_)
    , wallets(wallets_)
    , currencies(currencies_)
    , parameters(parameters_)
    , nfts(nfts_)
    , passwords(passwords_)
    , flaggedAddresses(KtWallets::flaggedAddresses())
{
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);

    if (lib) {
        connect(lib, &KtLib::transactionStatusFilled, this, &KtTransactions::onTransactionStatusFilled);
        connect(lib, &KtLib::exchangeDetailsFilled, this, &KtTransactions::onExchangeDetailsFilled);
        connect(lib, &KtLib::exchangeTransactionFilled, this, &KtTransactions::onExchangeTransactionFilled);
        connect(lib, &KtLib::metaTransactionsFilled, this, &KtTransactions::onMetaTransactionsFilled);
        connect(lib, &KtLib::transactionDetailsFilled, this, &KtTransactions::onTransactionDetailsFilled);
        connect(lib, &KtLib::unspentTransactionsFilled, this, &KtTransactions::onUnspentTransactionsFilled);
        connect(lib, &KtLib::addressExistsFilled, this, &KtTransactions::onAddressExistsFilled);
        connect(lib, &KtLib::transactionSent, this, &KtTransactions::onTransactionSent);
        // The bridge reports refusals for other senders too; the context string tells which ones
        // belong to this object.
        connect(lib, &KtLib::broadcastRefused, this, [this](KtInfo::WalletTypeE, const QString &reason, const QString &context) {
            if (context == QLatin1String("KtTransactions"))
                lastRefusal = reason;
        });
        connect(lib, &KtLib::transactionGenerated, this, &KtTransactions::onTransactionGenerated);
        connect(lib, &KtLib::unsignedTransactionGenerated, this, &KtTransactions::onUnsignedTransactionGenerated);
        connect(lib, &KtLib::currentDeviceChanged, this, &KtTransactions::onCurrentDeviceChanged);
        connect(lib, &KtLib::addressVerifiedFilled, this, &KtTransactions::addressVerifiedFilled);
    }
    if (fiat)
        connect(fiat, &KtFiatCurrencies::fiatChanged, this, &KtTransactions::onFiatChanged);
    if (settings)
        connect(settings, &KtSettings::settingChanged, this, &KtTransactions::onSettingChanged);
    if (settings)
        connect(settings, &KtSettings::deviceKeyReady, this, [this](quint8 device) {
            // A key can become ready after the user has switched on; the news of a device that is
            // no longer current is dropped.
            if (!lib || device != lib->currentDevice())
                return;
            // The flag is read and cleared in one step, so missed records are loaded once. Loading
            // also saves the unsaved records first, hence the else.
            if (std::exchange(deviceRecordsMissed, false))
                loadDeviceRecords(device);
            else
                saveUnsavedTransactions();
            announceSentAwaitingKey();
        });
    if (settings)
        connect(settings, &KtSettings::deviceKeyMissing, this, [this](quint8 device) {
            // Sends that wait for the key are announced also when it turns out to be missing;
            // otherwise they would wait on for a key that does not come.
            if (lib && device == lib->currentDevice())
                announceSentAwaitingKey();
        });
    if (currencies) {
        connect(currencies, &KtCurrencies::customCurrencyRemoved, this, &KtTransactions::onCustomCurrencyRemoved);
        connect(currencies, &KtCurrencies::customCurrencyAdded, this, &KtTransactions::onCustomCurrencyAdded);
    }
    connect(&updateTimer, &QTimer::timeout, this, &KtTransactions::updateTransactionList);
    connect(&statusTimer, &QTimer::timeout, this, &KtTransactions::onTxStatusAutoUpdatesTimeout);
    // The rate limit's words are the language's.
    followLanguageSwitch(this, [this] {
        // The mutex covers just the look at the set. It is released before the signal so that
        // handlers do not run while it is held.
        QMutexLocker lock(&modelMutex);
        const bool limited = !rateLimitedSources.isEmpty();
        lock.unlock();
        if (limited)
            emit sourceInfoChanged();
    });

    // The worker holds one permit of the bridge's scheme for its whole life.
    workertasks::launch(
        this, QStringLiteral("TransactionsWorker"), [this] { workerLoop(); },
        [this] {
            // Sets the same end mark as workerLoop, under the same mutex; the destructor waits for
            // it.
            QMutexLocker lock(&wakeMutex);
            workerDone = true;
            workerFinished.wakeAll();
        });

    startUpdateTimer(settings ? settings->transactionsUpdateInterval() : 180);
    statusTimer.start(kStatusSeconds * timerSecond);
}

KtTransactions::~KtTransactions()
{
    // Nothing that arrives from now on reaches the object; what is queued already is dropped with it.
    if (lib)
        disconnect(lib, nullptr, this, nullptr);
    if (fiat)
        disconnect(fiat, nullptr, this, nullptr);
    if (settings)
        disconnect(settings, nullptr, this, nullptr);
    if (currencies)
        disconnect(currencies, nullptr, this, nullptr);
    disconnectWalletModel();
    updateTimer.stop();
    statusTimer.stop();

    // The worker tests stopping under this mutex before it waits. Setting the flag and waking it
    // under the mutex therefore cannot fall between that test and the wait, where the wake-up
    // would be lost.
    QMutexLocker lock(&wakeMutex);
    stopping.store(true);
    wakeCondition.wakeAll();
    if (!workerDone && workerSemaphore().dropWaiting(this) > 0)
        workerDone = true; // still waiting for a permit: it never starts
    // Waiting releases wakeMutex, which the worker needs to leave its loop. The loop around the
    // wait covers wake-ups without a cause. The members must outlive the worker, so destruction
    // cannot go on before workerDone is set.
    while (!workerDone)
        workerFinished.wait(&wakeMutex);
}

// ---- worker ----

void KtTransactions::workerLoop()
{
    // wakeMutex is held throughout, except inside the wait and while updates are processed. A
    // wake-up with nothing queued does no harm: processUpdates returns at once on an empty queue.
    QMutexLocker lock(&wakeMutex);
    workerThread = QThread::currentThread();
    while (!stopping.load()) {
        wakeCondition.wait(&wakeMutex);
        // Released so that other threads, the destructor among them, can take the mutex while
        // entries are processed.
        lock.unlock();
        processUpdates();
        lock.relock();
    }
    workerThread = nullptr;
    workerDone = true;
    workerFinished.wakeAll();
}

void KtTransactions::processUpdates()
{
    // Runs on the worker: entries are taken here and handed to the GUI thread, where the list is.
    for (;;) {
        updateEntryS entry;
        {
            QMutexLocker lock(&queueMutex);
            if (stopping.load() || updateQueue.isEmpty())
                return;
            // One entry is taken per lock, so new entries can be queued between two of them, and a
            // stop is noticed before the next one.
            entry = updateQueue.takeFirst();
        }
        if (entry.kind != 0 && entry.kind != 1 && entry.kind != 2)
            continue;
        // Kind 1 replaces the selection and the rows; kinds 0 and 2 add to them. Other kinds were
        // skipped above.
        const bool replaceAll = entry.kind == 1;
        // Inside the lambda, wallets is the entry's own list, not the member of that name. With
        // this object as context the call runs on its thread and is dropped if the object is
        // destroyed first.
        QMetaObject::invokeMethod(
            this, [this, wallets = std::move(entry.wallets), replaceAll] { loadWalletHistory(wallets, replaceAll); }, Qt::QueuedConnection);
    }
}

bool KtTransactions::workerRunning() const
{
    QMutexLocker lock(&wakeMutex);
    // workerThread is set when the loop begins and cleared when it ends, so a worker still waiting
    // for its permit counts as not running.
    return workerThread != nullptr;
}

// ---- timers ----

void KtTransactions::startUpdateTimer(qint32 seconds)
{
    // At least a minute, at most what a timer holds.
    updateSeconds = std::max<qint32>(seconds, 60);
    // Computed in 64 bits: 3000000 seconds at 1000 ms are 3000000000, more than INT_MAX
    // (2147483647), and are cut to that value.
    const qint64 ms = qint64(updateSeconds) * timerSecond;
    updateTimer.start(int(std::min<qint64>(ms, INT_MAX)));
}

// Sets how many milliseconds a timer second lasts and restarts both timers with it. With 10, the
// shortest update interval of 60 seconds takes 600 ms and a status round 150 ms. The delays given
// to queueStatusCheck are real milliseconds and do not scale.
void KtTransactions::setTimerSecond(int milliseconds)
{
    timerSecond = std::max(1, milliseconds);
    startUpdateTimer(updateSeconds);
    statusTimer.start(kStatusSeconds * timerSecond);
}

qint64 KtTransactions::monotonicNow() const
{
    // A clock set in monotonic_ takes the place of the steady one; due times and the moments they
    // are compared with both come from here.
    return monotonic_ ? monotonic_() : steadyMilliseconds();
}

void KtTransactions::queueStatusCheck(KtInfo::WalletTypeE walletType, const QStringList &ids, qint64 delayMs)
{
    QMutexLocker lock(&cacheMutex);
    // The entry is looked at when the status timer fires, so with 15 s rounds a delay of 1000 ms
    // can last up to about 15 s longer.
    statusCheckQueue.append({walletType, ids, monotonicNow() + delayMs});
}

// Works in two passes. The first moves the ids of due entries into the tracked ids of their type
// and asks about the whole tracked list: with [a] tracked and an entry [a, b], it asks for [a, b].
// The second asks again for tracked types that the first did not cover.
void KtTransactions::onTxStatusAutoUpdatesTimeout()
{
    const qint64 nowMs = monotonicNow();
    QMutexLocker lock(&cacheMutex);
    QSet<KtInfo::WalletTypeE> asked;
    // The iterator moves on either by ++ for an entry not yet due or by the result of erase; doing
    // both would skip an entry.
    for (auto it = statusCheckQueue.begin(); it != statusCheckQueue.end();) {
        if (it->dueMs > nowMs) {
            ++it;
            continue;
        }
        QStringList &tracked = statusCheckIds[it->walletType];
        for (const QString &id : std::as_const(it->ids)) {
            if (!id.isEmpty() && !tracked.contains(id))
                tracked.append(id);
        }
        // The library refuses an empty id list: such an entry asks nothing.
        if (!tracked.isEmpty() && lib) {
            askStatus(it->walletType, tracked);
            asked.insert(it->walletType);
        }
        it = statusCheckQueue.erase(it);
    }
    // The tracked ids that are neither finished nor rejected yet are asked again on every round
    // (a transaction mined since is seen within the round's 15 s), unless an entry asked for them
    // just now or the last question of their type is still unanswered.
    for (auto it = statusCheckIds.cbegin(); it != statusCheckIds.cend(); ++it) {
        // Without the check of requests in flight, a slow service would collect another question
        // for the same type on each round.
        if (!it.value().isEmpty() && lib && !asked.contains(it.key()) && statusRequestsInFlight.value(it.key()) == 0)
            askStatus(it.key(), it.value());
    }
}

// Both callers hold cacheMutex and have checked lib, which is used here without a test. The count
// in flight is raised before the request goes out, so the type already counts as asked when an
// answer comes.
void KtTransactions::askStatus(KtInfo::WalletTypeE walletType, const QStringList &ids)
{
    QMutexLocker lock(&cacheMutex);
    ++statusRequestsInFlight[walletType];
    // Every member of an open speed-up chain: whichever the network mines settles the chain.
    lib->TransactionStatus(walletType, ledger.withChainMembers(ids));
    raiseRefreshCount(1);
}

void KtTransactions::onSettingChanged(const QString &key, const QVariant &value)
{
    // Keys are compared without regard to case. A value that is no number leaves the running
    // interval as it is; the clamp comes before the narrowing, so a huge number cannot wrap to a
    // negative one.
    if (key.compare(QLatin1String("programSettings.transactionsUpdateInterval"), Qt::CaseInsensitive) == 0) {
        bool ok = false;
        const qint64 seconds = value.toLongLong(&ok);
        if (ok)
            startUpdateTimer(qint32(std::clamp<qint64>(seconds, 60, INT_MAX)));
    } else if (key.compare(QLatin1String("programSettings.blockChainRejectedTime"), Qt::CaseInsensitive) == 0) {
        // Put off to the event loop, so the reload does not run inside the delivery of the
        // setting's signal.
        QTimer::singleShot(0, this, &KtTransactions::updateTransactionList);
    }
    else if (key.compare(QLatin1String("programSettings.confirmationsForConfirmed"), Qt::CaseInsensitive) == 0)
        applyConfirmationsSetting(value);
}

// ---- refresh counter ----

void KtTransactions::raiseRefreshCount(int by)
{
    if (by <= 0)
        return;
    // The signal marks the step from idle to busy: raising 0 to 2 emits it, raising 2 to 3 does
    // not.
    if (refreshCount.fetchAndAddOrdered(by) == 0)
        emit refreshingTransactionsChanged();
}

void KtTransactions::lowerRefreshCount()
{
    // Compare-and-swap instead of a plain decrement, so that the count cannot fall below 0. At -1
    // the next raise would not start from 0 and would send no signal. A failed swap means another
    // thread changed the count, and the loop reads it again. Going from 2 to 1 is silent; going
    // from 1 to 0 emits.
    for (;;) {
        const int current = refreshCount.loadAcquire();
        if (current <= 0)
            return;
        if (refreshCount.testAndSetOrdered(current, current - 1)) {
            if (current == 1)
                emit refreshingTransactionsChanged();
            return;
        }
    }
}

// ---- device switch ----

void KtTransactions::removeAllRows()
{
    // Some callers already hold modelMutex. The early return is needed because beginRemoveRows
    // must not be given an empty range, which here would be 0 to -1.
    QMutexLocker lock(&modelMutex);
    if (rows.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, int(rows.size()) - 1);
    rows.clear();
    endRemoveRows();
}

void KtTransactions::onCurrentDeviceChanged(uchar id)
{
    // Replaced already: the newer change is announced next.
    if (lib && id != lib->currentDevice())
        return;
    // Sends that waited for the former device's key: their records stay kept for it.
    if (!sentAwaitingKey.isEmpty())
        announceSentAwaitingKey();
    if (id == 0xFF) {
        // History answers are connected just while a device is in use; the handle is cleared so
        // that the next device connects again.
        if (historyConnection) {
            disconnect(historyConnection);
            historyConnection = {};
        }
        // The answers of the requests still awaited will not be taken in: they no longer count.
        const int awaited = int(awaitedHistory.size());
        // The count is taken before the clearing, because each awaited entry stands for one raise
        // of the refresh counter that has to be taken back.
        awaitedHistory.clear();
        for (int i = 0; i < awaited; ++i)
            lowerRefreshCount();
        {
            QMutexLocker lock(&modelMutex);
            removeAllRows();
            selectedWallets.clear();
        }
        {
            QMutexLocker lock(&historyMutex);
            historyCache.clear();
        }
        {
            QMutexLocker lock(&cacheMutex);
            ledger.clearRecords();
            statusCheckIds.clear();
        }
        unspentOutputs.clear();
        blockOutputs.clear();
        wholeListAfter.clear();
        transactionChecks.clear();
        return;
    }
    // On a change to another device the rows go, but the selected wallets stay.
    removeAllRows();
    // The handle is tested so that going from one device straight to another does not connect
    // twice; each answer would then be handled twice.
    if (!historyConnection && lib)
        historyConnection = connect(lib, &KtLib::transactionsFilled, this, &KtTransactions::onTransactionsFilled);
    // Recorded before loading: if the device's key is still pending, the deviceKeyReady handler
    // sees the flag and loads the records again.
    deviceRecordsMissed = settings && settings->deviceKeyPending();
    loadDeviceRecords(id);
}

void KtTransactions::loadDeviceRecords(uchar id)
{
    // The chains belong to the current device's settings, so they are replaced together with its
    // records.
    reloadReplacementChains();
    QMutexLocker lock(&cacheMutex);
    // Records of this device sent while its settings could not be written go in first.
    saveUnsavedTransactions();
    // The stored records are read first and the unsaved ones laid over them, so for an id found in
    // both the unsaved record wins.
    loadTransactionCache();
    for (auto it = unsavedTransactions.cbegin(); it != unsavedTransactions.cend(); ++it) {
        if (isUnsavedRecordOf(*it, id))
            ledger.records.insert(it.key(), it->record);
    }
    lock.unlock();
    // What they hold decides the nonce of the next send: they are asked about whichever wallets
    // the list shows.
    trackWaitingRecords();
}

void KtTransactions::reloadReplacementChains()
{
    // Each setting under txReplacements gives one chain, with its key and value read together.
    // Settings that yield no chain are left out. Without settings an empty list is set, which
    // drops the chains of the device before. The settings are read before cacheMutex is taken, so
    // it is not held during that work.
    QList<QStringList> chains;
    if (settings) {
        const QStringList keys = settings->enumerateKeys(QStringLiteral("curDevice.txReplacements"), false);
        for (const QString &key : keys) {
            const QString value = settings->readSetting(QStringLiteral("curDevice.txReplacements.") + key).toString();
            const QStringList chain = replacementChainFromSetting(key, value);
            if (!chain.isEmpty())
                chains.append(chain);
        }
    }
    QMutexLocker lock(&cacheMutex);
    ledger.setChains(chains);
}

QStringList KtTransactions::replacementChainOf(const QString &id) const
{
    if (id.isEmpty())
        return {};
    QMutexLocker lock(&cacheMutex);
    return ledger.chainOf(id);
}

bool KtTransactions::standsForItsChain(const QString &id) const
{
    QMutexLocker lock(&cacheMutex);
    return ledger.stands(id);
}

KtInfo::TransactionStatusE KtTransactions::confirmationStatus(const transactionRowS &row) const
{
    // Without settings, 4 confirmations are used.
    return confirmationStatusFor(row, settings ? settings->confirmationsForConfirmed() : 4);
}

// ---- the model ----

int KtTransactions::rowCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent);
    QMutexLocker lock(&modelMutex);
    return int(rows.size());
}

QList<int> KtTransactions::numericRoles() const
{
    return {WalletTypeRole, TransactionDirectionRole, FeeRole, FeePriceRole, FeePriceFiatRole, AmountRole, AmountFiatRole, StatusRole};
}

QList<int> KtTransactions::dateTimeRoles() const
{
    return {TimeRole};
}

QVariantMap KtTransactions::sourceInfo() const
{
    QMutexLocker lock(&modelMutex);
    // The notice is added to a copy. The stored text stays as it came, so repeated reads do not
    // add it twice and a language switch shows the notice in the new words.
    QVariantMap shown = sourceInfo_;
    for (const QString& key : rateLimitedSources)
        shown.insert(key, sourceInfo_.value(key).toString() + tr(" - rate limit reached!"));
    return shown;
}

QVariant KtTransactions::data(const QModelIndex &index, int role) const
{
    // Held to the end because row is a reference into rows, which another holder of the mutex
    // could change.
    QMutexLocker lock(&modelMutex);
    if (!index.isValid() || index.model() != this || index.row() < 0 || index.column() < 0 || index.row() >= rows.size())
        return {};
    const transactionRowS &row = rows.at(index.row());
    const quint32 type = quint32(row.walletType);
    auto totalFee = [&] {
        // A send another transaction of its nonce replaced spent no fee.
        if (row.replaced)
            return KtAmount(uint256_t(0u));
        // For this family the fee price alone is the whole fee. Elsewhere it is fee times price,
        // in 256 bits: 21000 * 50000000000 = 1050000000000000 still fits 64 bits, but 10^10 *
        // 10^10 = 10^20 does not.
        if ((type & kFamilyBits) == 0x140000)
            return u64Amount(row.feePrice);
        return KtAmount(uint256_t(row.fee) * uint256_t(row.feePrice));
    };
    auto fiatOf = [&](quint32 ofType, const KtAmount &amount) -> QVariant {
        // Without a fiat source the fiat roles still give an amount, a default one, so readers get
        // the same type.
        if (!fiat)
            return amountVariant(KtAmount());
        return amountVariant(fiat->fiatValue(KtInfo::WalletTypeE(ofType), amount));
    };
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case HashRole:
        return row.hash;
    case WalletTypeRole:
        return QVariant::fromValue(uint(type));
    case TransactionDirectionRole:
        return QVariant::fromValue(uint(row.transactionDirection));
    case TransactionTypeRole:
        return QVariant::fromValue(uint(row.transactionType));
    case FromRole:
        return row.from;
    case ToRole:
        return row.to;
    case FeeRole:
        return amountVariant(u64Amount(row.fee));
    case FeePriceRole:
        return amountVariant(u64Amount(row.feePrice));
    case FeePriceFiatRole:
        // Fees are valued in the parent type's currency, as a token's fee is not paid in the
        // token; the amount below is valued by the row's own type.
        return fiatOf(quint32(parentType(type)), u64Amount(row.feePrice));
    case TotalFeeRole:
        return amountVariant(totalFee());
    case TotalFeeFiatRole:
        return fiatOf(quint32(parentType(type)), totalFee());
    case AmountRole:
        return amountVariant(row.amount);
    case AmountFiatRole:
        // An NFT's amount is its token id, not a value of the currency.
        return fiatOf(type, row.transactionType == KtInfo::TT_TransferFunction ? KtAmount(uint256_t(0u)) : row.amount);
    case TimeRole:
        return row.time;
    case AllHashesRole:
        return row.allHashes;
    case DescriptionRole:
        return row.description;
    case ConfirmationsRole:
        return amountVariant(u64Amount(row.confirmations));
    case SizeBytesRole:
        return amountVariant(u64Amount(row.sizeBytes));
    case NonceRole:
        return amountVariant(u64Amount(row.nonce));
    case StatusRole:
        return QVariant::fromValue(uint(row.status));
    case MemoRole:
        return row.memo;
    case CanSpeedupRole:
        return row.canSpeedup;
    case IsSpeedupRole:
        // More than one hash means that the row stands for several sends of one transaction.
        return row.allHashes.size() > 1;
    case ExchangeInfoRole:
        return exchangeInfo(row);
    case TagRole:
        return row.tag;
    case ExtraInfoRole:
        return extraInfo(row);
    default:
        return {};
    }
}

QVariant KtTransactions::exchangeInfo(const transactionRowS &row) const
{
    // Every holder of the exchange mutex runs on this thread: when it is held, the record is read
    // without it.
    const bool locked = exchangeMutex.tryLock();
    QVariant result;
    // A row without an exchange, with index -1 or one outside the records, gives an invalid
    // QVariant rather than an empty map.
    if (row.exchangeIndex >= 0 && row.exchangeIndex < exchangeRecords.size()) {
        const ExchangeRecord &r = exchangeRecords.at(row.exchangeIndex);
        QVariantMap map;
        map.insert(QStringLiteral("status"), QVariant::fromValue(uint(r.status)));
        map.insert(QStringLiteral("timeStamp"), r.timeStamp);
        map.insert(QStringLiteral("fromType"), QVariant::fromValue(r.fromType));
        map.insert(QStringLiteral("toType"), QVariant::fromValue(r.toType));
        map.insert(QStringLiteral("fromTicker"), currencies ? currencies->currencyTicker(r.fromType) : QString());
        map.insert(QStringLiteral("toTicker"), currencies ? currencies->currencyTicker(r.toType) : QString());
        map.insert(QStringLiteral("fromMultiplier"), amountVariant(currencies ? KtAmount(currencies->currencyMultiplier(r.fromType)) : KtAmount()));
        map.insert(QStringLiteral("toMultiplier"), amountVariant(currencies ? KtAmount(currencies->currencyMultiplier(r.toType)) : KtAmount()));
        map.insert(QStringLiteral("amountFrom"), amountVariant(r.amountFrom));
        map.insert(QStringLiteral("amountTo"), amountVariant(r.amountTo));
        map.insert(QStringLiteral("payinTxId"), r.payinTxId);
        map.insert(QStringLiteral("payoutTxId"), r.payoutTxId);
        map.insert(QStringLiteral("fromAddress"), r.fromAddress);
        map.insert(QStringLiteral("fromID"), r.fromID);
        map.insert(QStringLiteral("toAddress"), r.toAddress);
        map.insert(QStringLiteral("toID"), r.toID);
        map.insert(QStringLiteral("refundAddress"), r.refundAddress);
        map.insert(QStringLiteral("refundID"), r.refundID);
        map.insert(QStringLiteral("exchangeTxId"), r.exchangeTxId);
        map.insert(QStringLiteral("exchangeId"), r.exchangeId);
        map.insert(QStringLiteral("kycAddress"), r.kycAddress);
        map.insert(QStringLiteral("offerType"), QVariant::fromValue(uint(r.offerType)));
        map.insert(QStringLiteral("toTypeFull"), QVariant::fromValue(r.toTypeFull));
        map.insert(QStringLiteral("fromTypeFull"), QVariant::fromValue(r.fromTypeFull));
        result = map;
    }
    // Unlocked just when this call took the mutex; otherwise it belongs to a caller further up the
    // stack.
    if (locked)
        exchangeMutex.unlock();
    return result;
}

QVariant KtTransactions::extraInfo(const transactionRowS &row) const
{
    QVariantMap map;
    // What the program knows of its own send's broadcast: no answer came yet ("unanswered"), or
    // the network never had it ("notSent"); and the nonce of a send of the account lost to no
    // transaction that this one waits for (an EVM send behind the gap), or -1.
    QString course;
    qint64 waitsFor = -1;
    {
        QMutexLocker cache(&cacheMutex);
        // Records are looked up by the hash in the normalized case of its type. A transaction
        // without a record has no send course and waits for no nonce.
        const auto record = ledger.records.constFind(normalizeCaseForType(quint32(row.walletType), row.hash));
        if (record != ledger.records.constEnd()) {
            if (record->course == SendCourse::Unanswered)
                course = QStringLiteral("unanswered");
            else if (record->course == SendCourse::NotSent)
                course = QStringLiteral("notSent");
            if (PendingLedger::waits(record.value()))
                waitsFor = ledger.gapBelow(accountOfRecord()(record.value()), record->nonce, accountOfRecord());
        }
    }
    if (!course.isEmpty())
        map.insert(QStringLiteral("sendCourse"), course);
    // Three families return a map in any case. For the others, the default branch gives an invalid
    // QVariant unless a send course was put in above.
    switch (baseType(quint32(row.walletType))) {
    case KtInfo::BT_cardano: {
        map.insert(QStringLiteral("delegation"), QVariant::fromValue(uint(row.delegation)));
        // delegation is a set of flags, and one transaction can carry several: with both
        // DT_Register and DT_Delegate set, the registration fields and delegatedTo are filled.
        // Readers should expect keys to be absent when their flag is not set.
        if (row.delegation & (KtInfo::DT_Register | KtInfo::DT_Unregister)) {
            map.insert(QStringLiteral("registrationFee"), QVariant::fromValue(row.registrationFee));
            map.insert(QStringLiteral("registrationAddress"), row.registrationAddress);
        }
        if (row.delegation & KtInfo::DT_Delegate)
            map.insert(QStringLiteral("delegatedTo"), row.delegatedTo);
        if (row.delegation & KtInfo::DT_Withdraw)
            map.insert(QStringLiteral("withdrawAmount"), QVariant::fromValue(row.withdrawAmount));
        if (row.delegation & KtInfo::DT_DelegateRep) {
            map.insert(QStringLiteral("delegatedRepresentativeId"), row.delegatedRepresentativeId);
            map.insert(QStringLiteral("delegatedRepresentativeType"), QVariant::fromValue(uint(row.delegatedRepresentativeType)));
        }
        map.insert(QStringLiteral("tokenAddress"), row.tokenAddress);
        return map;
    }
    case KtInfo::BT_polkadot:
        map.insert(QStringLiteral("tip"), amountVariant(row.tip));
        map.insert(QStringLiteral("type"), QVariant::fromValue(row.dotFunction));
        return map;
    case KtInfo::BT_ethereum:
    case KtInfo::BT_ethereumCustom:
        map.insert(QStringLiteral("contract"), row.contract);
        map.insert(QStringLiteral("function"), QVariant::fromValue(KtInfo::EthCallE(row.function)));
        // Another transaction of its nonce went out instead: this one paid nothing.
        map.insert(QStringLiteral("replaced"), row.replaced);
        map.insert(QStringLiteral("waitsForNonce"), waitsFor);
        return map;
    default:
        return map.isEmpty() ? QVariant() : QVariant(map);
    }
}

// Several rows can share one hash, so a list is returned, in ascending order and empty when none
// matches. The comparison is exact, including letter case.
QList<int> KtTransactions::rowsWithHash(const QString &hash) const
{
    QMutexLocker lock(&modelMutex);
    QList<int> found;
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).hash == hash)
            found.append(i);
    }
    return found;
}

// Changes the description or the tag, the two writable roles, in the rows that share the hash and
// in the stored record. Text that is already there counts as success, without saving or
// signalling.
bool KtTransactions::setData(const QModelIndex &index, const QVariant &value, int role)
{
    QMutexLocker lock(&modelMutex);
    if (!index.isValid() || index.model() != this || index.row() < 0 || index.column() < 0 || index.row() >= rows.size())
        return false;
    if (role != DescriptionRole && role != TagRole)
        return false;
    const QString text = value.toString();
    const transactionRowS &row = rows.at(index.row());
    if ((role == DescriptionRole ? row.description : row.tag) == text)
        return true;
    // A copy, because rows[i] below can detach the list, after which the reference row may no
    // longer be used.
    const QString hash = row.hash;
    const QList<int> same = rowsWithHash(hash);
    for (int i : same) {
        if (role == DescriptionRole)
            rows[i].description = text;
        else
            rows[i].tag = text;
    }
    {
        QMutexLocker cache(&cacheMutex);
        StoredTransaction record;
        const auto found = ledger.records.constFind(hash);
        if (found != ledger.records.constEnd()) {
            // A known record keeps its other fields, such as its send course. Without one, a
            // record is built from the row, which already holds the new text.
            record = found.value();
        } else {
            const transactionRowS &r = rows.at(index.row());
            record.fullType = currencies ? fullTypeString(currencies->typeWithAddress(r.walletType)) : QString();
            record.description = r.description;
            record.time = r.time;
            record.from = r.from;
            record.to = r.to;
            record.amount = r.amount;
            record.fee = r.fee;
            record.feePrice = r.feePrice;
            record.memo = r.memo;
            record.transactionType = r.transactionType;
            record.status = r.status;
            record.tag = r.tag;
            record.nonce = qint64(r.nonce);
            record.chainId = qint64(r.chainId);
            record.contract = r.contract;
            record.inputs = r.inputs;
            record.delegation = r.delegation;
            record.registrationFee = r.registrationFee;
            record.delegatedTo = r.delegatedTo;
            record.withdrawAmount = r.withdrawAmount;
            record.tip = r.tip;
            record.dotFunction = r.dotFunction;
            record.callFunction = r.function;
            record.delegatedRep = r.delegatedRepresentativeId;
            record.delegatedRepType = quint32(r.delegatedRepresentativeType);
            // A row has one nonce; it is written to the general field and to both chain-specific
            // ones.
            record.dotNonce = r.nonce;
            record.croNonce = qint64(r.nonce);
        }
        if (role == DescriptionRole)
            record.description = text;
        else
            record.tag = text;
        ledger.records.insert(hash, record);
        saveCachedTransaction(hash, record);
    }
    // Sent after the record is saved and cacheMutex is released. It names every row with the hash,
    // so that views showing the other rows refresh as well.
    notifyRowsChanged(same, {role});
    return true;
}

// ---- selection ----

QList<walletEntryS> KtTransactions::walletEntriesOfRows(const QAbstractItemModel *model, int first, int last)
{
    QList<walletEntryS> entries;
    if (!model)
        return entries;
    // The range is cut to the model's rows: a negative first starts at 0, and a last beyond the
    // end stops at the final row. For an empty model, callers pass 0 to -1, which gives an empty
    // list.
    for (int row = std::max(0, first); row <= last && row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        walletEntryS entry;
        entry.walletType = KtInfo::WalletTypeE(model->data(index, kSelectionTypeRole).toInt());
        entry.publicAddress = model->data(index, kSelectionAddressRole).toString();
        entry.addressList = model->data(index, kSelectionQueryAddressesRole).toStringList();
        entries.append(entry);
    }
    return entries;
}

QString KtTransactions::addressCaseForType(quint32 walletType, const QString &address)
{
    // Addresses of these three families are compared in lower case, so "0xAB" and "0xab" are one
    // address. For other types the case is kept, since it can be part of the address.
    const quint32 family = walletType & kFamilyBits;
    if (family == 0xC0000 || family == 0x1000000 || family == 0x1020000)
        return address.toLower();
    return address;
}

// Compares exactly. The selection holds addresses already put through addressCaseForType, so the
// caller must pass the address in that form too.
bool KtTransactions::isSelectedWalletAddress(KtInfo::WalletTypeE walletType, const QString &address) const
{
    QMutexLocker lock(&modelMutex);
    for (const walletEntryS &w : selectedWallets) {
        if (w.walletType == walletType && (w.publicAddress == address || w.addressList.contains(address)))
            return true;
    }
    return false;
}

void KtTransactions::disconnectWalletModel()
{
    for (const QMetaObject::Connection &c : std::as_const(walletModelConnections))
        disconnect(c);
    walletModelConnections.clear();
}

void KtTransactions::connectWalletModel(QAbstractItemModel *model)
{
    // Rows about to be removed have to be read before they are gone, so that handler must run
    // directly within the signal. The handles are kept so that exactly these connections can be
    // undone.
    walletModelConnections = {
        connect(model, &QAbstractItemModel::rowsInserted, this, &KtTransactions::onWalletsInserted, Qt::DirectConnection),
        connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &KtTransactions::onWalletsAboutToBeRemoved, Qt::DirectConnection),
        connect(model, &QAbstractItemModel::modelReset, this, &KtTransactions::onWalletModelReset),
        connect(model, &QAbstractItemModel::dataChanged, this, &KtTransactions::onWalletBalanceChanged),
    };
}

// Selecting the current model again does nothing unless forced. A null model ends the connections
// but leaves the shown rows and the selection in place; an empty model clears both, through
// replaceAll.
void KtTransactions::selectWallets(QAbstractItemModel *model, bool forceUpdate)
{
    if (model == walletModel.data() && !forceUpdate)
        return;
    disconnectWalletModel();
    walletModel = model;
    if (!model)
        return;
    connectWalletModel(model);
    loadWalletHistory(walletEntriesOfRows(model, 0, model->rowCount() - 1), true);
}

void KtTransactions::onWalletModelReset()
{
    QAbstractItemModel *model = walletModel.data();
    // Acts just on the signal of the model still selected. A plain call has no sender and does
    // nothing, and neither does a reset that leaves the model without rows.
    if (!model || sender() != model)
        return;
    const int n = model->rowCount();
    if (n > 0)
        loadWalletHistory(walletEntriesOfRows(model, 0, n - 1), true);
}

void KtTransactions::onWalletsInserted(const QModelIndex &parent, int first, int last)
{
    Q_UNUSED(parent);
    const auto *model = qobject_cast<const QAbstractItemModel *>(sender());
    if (!model)
        model = walletModel.data();
    // Adds to the selection, so the rows of the other wallets stay shown.
    loadWalletHistory(walletEntriesOfRows(model, first, last), false);
}

void KtTransactions::onWalletsAboutToBeRemoved(const QModelIndex &parent, int first, int last)
{
    Q_UNUSED(parent);
    QMutexLocker lock(&modelMutex);
    const auto *model = qobject_cast<const QAbstractItemModel *>(sender());
    if (!model)
        model = walletModel.data();
    QList<walletEntryS> removed = walletEntriesOfRows(model, first, last);
    for (walletEntryS &w : removed) {
        // The selection keeps its addresses in this form, and without it the comparison below
        // could miss the entry.
        w.publicAddress = addressCaseForType(quint32(w.walletType), w.publicAddress);
        for (int i = 0; i < selectedWallets.size(); ++i) {
            if (selectedWallets.at(i).walletType == w.walletType && selectedWallets.at(i).publicAddress == w.publicAddress) {
                selectedWallets.removeAt(i);
                break;
            }
        }
    }
    // A row goes when its own side belongs to a removed wallet: a sent row is judged by its
    // sender, a received one by its receiver. The inner break marks a row once even if two removed
    // wallets match, so the list stays ascending and without duplicates.
    QList<int> marked;
    for (int i = 0; i < rows.size(); ++i) {
        const transactionRowS &row = rows.at(i);
        const QString own = ownSideAddress(row);
        for (const walletEntryS &w : std::as_const(removed)) {
            if (w.walletType == row.walletType && (w.publicAddress == own || w.addressList.contains(own))) {
                marked.append(i);
                break;
            }
        }
    }
    removeRowRuns(marked);
}

void KtTransactions::updateTransactionList()
{
    QAbstractItemModel *model = walletModel.data();
    const int n = model ? model->rowCount() : 0;
    if (n > 0) {
        loadWalletHistory(walletEntriesOfRows(model, 0, n - 1), false);
        return;
    }
    // With no wallet rows to ask about, the timer's round refreshes the balances instead.
    if (wallets)
        wallets->updateAllBalances();
}

// Adds wallets to the selection, then for each wallet type shows fresh cached rows and asks the
// library for history. With replaceAll the old rows and selection go first, even if the new list
// is empty; without it an empty list changes nothing.
void KtTransactions::loadWalletHistory(const QList<walletEntryS> &walletList, bool replaceAll)
{
    QMutexLocker lock(&modelMutex);
    if (replaceAll) {
        // The previous selection goes even when it showed no rows: its answers no longer merge.
        removeAllRows();
        selectedWallets.clear();
    }
    if (walletList.isEmpty())
        return;
    QMap<quint32, QStringList> addressesOfType;
    // Taken by value, because the addresses are rewritten below and the caller's list is const.
    for (walletEntryS w : walletList) {
        // Flagged addresses are neither selected nor asked about.
        if (flaggedAddresses.contains(w.publicAddress))
            continue;
        const quint32 type = quint32(w.walletType);
        w.publicAddress = addressCaseForType(type, w.publicAddress);
        for (QString &a : w.addressList)
            a = addressCaseForType(type, a);
        // The request is made of the wallets' query addresses, gathered per type: two wallets of
        // one type with lists [a, b] and [c] lead to one request for [a, b, c].
        addressesOfType[type].append(w.addressList);
        // A wallet is known by type and public address. One already selected is not added twice,
        // but its addresses are still asked about.
        bool known = false;
        for (const walletEntryS &s : std::as_const(selectedWallets)) {
            if (s.walletType == w.walletType && s.publicAddress == w.publicAddress) {
                known = true;
                break;
            }
        }
        if (!known)
            selectedWallets.append(w);
    }
    for (auto it = addressesOfType.cbegin(); it != addressesOfType.cend(); ++it) {
        const KtInfo::WalletTypeE type = KtInfo::WalletTypeE(it.key());
        const QStringList &addresses = it.value();
        const qint32 cacheSecs = settings ? settings->transactionsCacheSecs() : 3600;
        // With the default of 3600 seconds, cached entries from before an hour ago count as stale.
        const QDateTime cutOff = now().addSecs(-qint64(cacheSecs));
        // Fresh cached rows of these addresses are shown at once; stale entries of any type go.
        mergeCachedHistory(type, addresses, cutOff);
        // Without the bridge, the cached rows are all that can be shown.
        if (!lib)
            continue;
        const KtInfo::walletTypeWithAddressS typed = currencies ? currencies->typeWithAddress(type) : KtInfo::walletTypeWithAddressS(type);
        const QPair<KtInfo::walletTypeWithAddressS, QStringList> key(typed, addresses);
        // An equal history request still awaited is answered once: it adds nothing to the count.
        const bool awaited = awaitedHistory.contains(key);
        lib->Transactions(typed, addresses);
        lib->MetaTransactions(typed, addresses);
        if (!awaited)
            awaitedHistory.append(key);
        // Two counts for a new request, one each for the history and the meta transactions; just
        // the latter when the same history is already awaited.
        raiseRefreshCount(awaited ? 1 : 2);
    }
}

// ---- answers ----

void KtTransactions::addressExists(KtInfo::WalletTypeE walletType, const QString &sourcePublicID)
{
    // The two flags, explicit and internal, come back with the answer, and onAddressExistsFilled
    // uses them to tell this call from its own checks.
    if (lib)
        lib->AddressExists(walletType, sourcePublicID, true, false);
}

void KtTransactions::onAddressExistsFilled(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType, QString sourcePublicID, bool exists, bool explicitCall,
                                           bool internalCall)
{
    // Explicit questions are passed on as a signal, internal ones continue a transaction check. An
    // answer with both flags or neither is ignored.
    if (explicitCall && !internalCall)
        emit addressExistsFilled(err, walletType, sourcePublicID, exists);
    else if (!explicitCall && internalCall)
        completeTransactionCheck(err, walletType, sourcePublicID, exists);
}

void KtTransactions::onUnspentTransactionsFilled(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType, QString address,
                                                 QList<KtLib::unspentTxS> newUnspentTransactions, QString sourceInfo)
{
    // The answer may name several addresses joined by commas. The outputs are filed under the
    // public address of the first wallet found among them, or under the text as received when none
    // is found.
    QString key = address;
    if (wallets) {
        const QList<int> found = wallets->findAddresses(walletType, address.split(QLatin1Char(',')));
        for (int row : found) {
            if (row < 0)
                continue;
            key = wallets->data(wallets->index(row, 0), KtWallets::kPublicAddressRole).toString();
            break;
        }
    }
    // Looked up by the address as asked, not by key, since the second request below is sent with
    // that same text and its answer must find the entry again.
    const auto whole = wholeListAfter.find(address);
    if (whole != wholeListAfter.end() && whole->first == walletType) {
        if (whole->second && lib) {
            // The outputs in blocks came first; the whole list, with the waiting ones, follows.
            whole->second = false;
            // A failed first answer is stored as an empty list and the whole list is still asked
            // for. Nothing is signalled until that second answer arrives.
            blockOutputs.insert(
                key, err == KtInfo::EC_NO_ERROR ? newUnspentTransactions : QList<KtLib::unspentTxS>());
            lib->UnspentTransactions(walletType, address, true);
            return;
        }
        wholeListAfter.erase(whole);
    }
    {
        // The outputs a broadcast of the program's spends while it may be out there (its answer
        // awaited, or none came) are not offered again: the service may not know of it.
        QMutexLocker cache(&cacheMutex);
        for (const StoredTransaction &record : std::as_const(ledger.records)) {
            if (record.status != KtInfo::TS_Pending || (record.course != SendCourse::Unanswered && record.course != SendCourse::Broadcasting))
                continue;
            // An output is told by its transaction id, in any letter case, together with its
            // index; other outputs of the same transaction stay on offer.
            newUnspentTransactions.removeIf([&record](const KtLib::unspentTxS &u) {
                return std::any_of(record.inputs.cbegin(), record.inputs.cend(), [&u](const txInputS &in) {
                    return in.outputIndex == quint32(u.outputIndex) && in.txid.compare(u.txId, Qt::CaseInsensitive) == 0;
                });
            });
        }
    }
    // Counted after the removal: of five outputs with two already being spent, three are reported.
    // The list is stored before the signal, so a handler can read it at once.
    const int count = int(newUnspentTransactions.size());
    unspentOutputs.insert(key, newUnspentTransactions);
    emit unspentTransactionsFilled(err, walletType, key, count, sourceInfo);
}

// ---- for tests ----

QList<statusCheckEntryS> KtTransactions::pendingStatusChecks() const
{
    QMutexLocker lock(&cacheMutex);
    // Returns a copy made under the lock, so the caller can go through it while the queue changes.
    return statusCheckQueue;
}

QHash<KtInfo::WalletTypeE, QStringList> KtTransactions::trackedStatusIds() const
{
    QMutexLocker lock(&cacheMutex);
    return statusCheckIds;
}

QList<QStringList> KtTransactions::storedReplacementChains() const
{
    QMutexLocker lock(&cacheMutex);
    return ledger.chains();
}

QList<walletEntryS> KtTransactions::selection() const
{
    QMutexLocker lock(&modelMutex);
    return selectedWallets;
}

QList<KtLib::unspentTxS> KtTransactions::unspentOutputsOf(const QString &address) const
{
    // Read without a lock, like the other uses of this map here, so it belongs on this object's
    // thread. An unknown address gives an empty list.
    return unspentOutputs.value(address);
}

void KtTransactions::appendRowsForTest(const QList<transactionRowS> &newRows)
{
    QMutexLocker lock(&modelMutex);
    if (newRows.isEmpty())
        return;
    // The range is inclusive: adding 2 rows to 3 announces rows 3 to 4. An empty addition returned
    // above, since it would give a last row before the first.
    beginInsertRows(QModelIndex(), int(rows.size()), int(rows.size() + newRows.size()) - 1);
    for (transactionRowS row : newRows) {
        // An index past the exchange records becomes -1, which exchangeInfo reads as no exchange.
        if (row.exchangeIndex >= exchangeRecords.size())
            row.exchangeIndex = -1;
        rows.append(row);
    }
    endInsertRows();
}

void KtTransactions::addHistoryCacheForTest(const historyCacheEntryS &entry)
{
    QMutexLocker lock(&historyMutex);
    historyCache.append(entry);
}

int KtTransactions::historyCacheSize() const
{
    QMutexLocker lock(&historyMutex);
    return int(historyCache.size());
}

void KtTransactions::setPendingTransactionForTest(const QString &id, const StoredTransaction &record)
{
    QMutexLocker lock(&cacheMutex);
    // The id is stored as given and replaces a record with the same id. For extraInfo to find it,
    // it must be in the normalized case of its type.
    ledger.records.insert(id, record);
}

int KtTransactions::pendingTransactionCount() const
{
    QMutexLocker lock(&cacheMutex);
    return int(ledger.records.size());
}
