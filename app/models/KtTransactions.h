#pragma once
// The transaction list model: one row per transaction of the wallets of the selection model the
// interface chose, with the operations around it (history requests, the per-device cache of the
// program's own transactions, status tracking, exchange records). The rows keep the order in which
// they came; the history screens sort and filter them through proxies.
//
// The object lives on the GUI thread: the bridge's answers reach its slots queued, the selection
// model's signals directly. It owns a worker thread "TransactionsWorker" that waits from
// construction to destruction for update entries, and two timers: the periodic list update and the
// drain of the status checks that have come due.

#include "bridge/KtLib.h"
#include "models/KtItemModel.h"
#include "models/PendingLedger.h"
#include "models/TransactionDecoding.h"
#include "models/TransactionRecords.h"
#include "types/RootInstance.h"

#include <QAbstractItemModel>
#include <QAtomicInt>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QRecursiveMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QVariant>
#include <QWaitCondition>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <functional>

class KtCurrencies;
class KtFiatCurrencies;
class KtNFTs;
class KtPassMan;
class KtSettings;
class KtTransactionParameters;
class KtWallets;

class KtTransactions : public KtItemModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantMap sourceInfo READ sourceInfo NOTIFY sourceInfoChanged)
    Q_PROPERTY(bool refreshingTransactions READ refreshingTransactions NOTIFY refreshingTransactionsChanged)

public:
    enum Roles {
        WalletTypeRole = 257,
        TransactionDirectionRole,
        TransactionTypeRole,
        FromRole,
        ToRole,
        FeeRole,
        FeePriceRole,
        FeePriceFiatRole,
        TotalFeeRole,
        TotalFeeFiatRole,
        AmountRole,
        AmountFiatRole,
        TimeRole,
        HashRole,
        AllHashesRole,
        DescriptionRole,
        ConfirmationsRole,
        SizeBytesRole,
        NonceRole,
        StatusRole,
        MemoRole,
        CanSpeedupRole,
        IsSpeedupRole,
        ExchangeInfoRole,
        ExtraInfoRole, // 281
        TagRole, // 282
    };

    // An entry of the update queue: kind 0 or 2 adds the wallets, 1 replaces all wallets.
    struct updateEntryS {
        qint32 kind = 0;
        QList<walletEntryS> wallets;
    };

    KtTransactions(KtLib *bridge, KtSettings *settings, KtFiatCurrencies *fiat, KtWallets *wallets, KtCurrencies *currencies, KtTransactionParameters *parameters, KtNFTs *nfts, KtPassMan *passwords);
    ~KtTransactions() override;

    static KtTransactions *create(QQmlEngine *engine, QJSEngine *scriptEngine)
    {
        return RootInstance<KtTransactions>::create(engine, scriptEngine);
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE QVariant data(const QModelIndex &index, int role) const override;
    Q_INVOKABLE QVariant data(const QModelIndex &index) const { return data(index, Qt::DisplayRole); }
    Q_INVOKABLE bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Q_INVOKABLE bool setData(const QModelIndex &index, const QVariant &value) { return setData(index, value, Qt::EditRole); }
    QList<int> numericRoles() const override;
    QList<int> dateTimeRoles() const override;

    // Each type's history source by the type's number, as its last answer named it, with the words
    // of the source's rate limit when that answer was cut short by it, in the language shown.
    QVariantMap sourceInfo() const;
    bool refreshingTransactions() const { return refreshCount.loadAcquire() != 0; }

    // Shows the history of the wallets of model (none: the rows stay). The model already selected
    // is taken again only with forceUpdate.
    Q_INVOKABLE void selectWallets(QAbstractItemModel *model, bool forceUpdate);
    Q_INVOKABLE void selectWallets(QAbstractItemModel *model) { selectWallets(model, false); }
    // Whether the address exists on its chain: answered by addressExistsFilled.
    Q_INVOKABLE void addressExists(KtInfo::WalletTypeE walletType, const QString &sourcePublicID);

    // ---- shared with the history, cache, send and exchange operations ----
    // The list update: takes in the wallets (all replaced with replaceAll) and asks for their history.
    void loadWalletHistory(const QList<walletEntryS> &wallets, bool replaceAll);
    static QList<walletEntryS> walletEntriesOfRows(const QAbstractItemModel *model, int first, int last);
    // EVM addresses (Velas EVM, EVM chains, user-added networks) in lower case; others unchanged.
    static QString addressCaseForType(quint32 walletType, const QString &address);
    QList<int> rowsWithHash(const QString &hash) const;
    bool isSelectedWalletAddress(KtInfo::WalletTypeE walletType, const QString &address) const;
    // The first replacement chain holding the id (compared ignoring case); empty when none does.
    QStringList replacementChainOf(const QString &id) const;
    // Whether a row of the id stands for its speed-up chain (PendingLedger::stands).
    bool standsForItsChain(const QString &id) const;
    // Queues a status check of the ids, due delayMs from now.
    void queueStatusCheck(KtInfo::WalletTypeE walletType, const QStringList &ids, qint64 delayMs);
    // Pending while the row has fewer confirmations than the setting asks and its chain counts
    // confirmations (the Bitcoin family, EVM chains, Polkadot); finished otherwise.
    KtInfo::TransactionStatusE confirmationStatus(const transactionRowS &row) const;

    // ---- making a transaction, its pending record and its fees ----
    // Each answers with a signal: unsignedTransactionGenerated, transactionGenerated,
    // transactionSent, transactionCheckStatus. exchangeTransactionID counts by its low 64 bits.
    Q_INVOKABLE void generateTransaction(uchar device, KtInfo::WalletTypeE walletType, const QString &sourcePublicID, const QString &password,
                                         const KtAmount &exchangeTransactionID, bool skipAutoParameters);
    Q_INVOKABLE void generateUnsignedTransaction(uchar device, KtInfo::WalletTypeE walletType, const QString &sourcePublicID, bool skipAutoParameters);
    // A replacement of an own pending transaction: replace-by-fee with its inputs (Bitcoin family),
    // the same nonce after its details are fetched (EVM chains).
    Q_INVOKABLE void generateUnsignedSpeedupTransaction(uchar device, KtInfo::WalletTypeE walletType, const QString &txHash, bool skipAutoParameters);
    Q_INVOKABLE void signTransactionData(uchar device, KtInfo::WalletTypeE walletType, const QByteArray &data, const QString &sourcePublicID,
                                         const QString &password, const KtAmount &exchangeTransactionID);
    Q_INVOKABLE void sendTransaction(KtInfo::WalletTypeE walletType, const QByteArray &data, const KtAmount &exchangeTransactionID, bool testOnly,
                                     const QString &replacingTxHash);
    // The reason the network gave for refusing the last broadcast sendTransaction asked for; empty
    // when it gave none (or the broadcast went through).
    Q_INVOKABLE QString broadcastRefusal() const { return lastRefusal; }
    // The currency's fixed fee and the destination's minimum balance; overlapping checks are
    // answered together once every destination is.
    Q_INVOKABLE void checkTransaction(uchar device, KtInfo::WalletTypeE walletType, const QString &sourcePublicID, const KtAmount &amount,
                                      const QString &destinationPublicID, const KtAmount &fee, const KtAmount &feePrice, const QString &changePublicID);
    Q_INVOKABLE void checkTransaction(uchar device, KtInfo::WalletTypeE walletType, const QString &sourcePublicID, const KtAmount &amount,
                                      const QString &destinationPublicID, const KtAmount &fee, const KtAmount &feePrice);
    Q_INVOKABLE void checkTransaction(uchar device, KtInfo::WalletTypeE walletType, const QString &sourcePublicID, const KtAmount &amount,
                                      const QString &destinationPublicID, const KtAmount &fee);
    // "low", "recommended", "high", "base", "valid" and, for the Bitcoin family and Cardano, "baseNFTFee".
    Q_INVOKABLE QVariantMap feeForAmount(uchar device, KtInfo::WalletTypeE walletType, const QString &sourcePublicID, const KtAmount &amount,
                                         KtInfo::DelegationTaskE delegation);
    // The least fee the network's nodes take for a replacement of the wallet's pending transaction
    // txHash that sends amount (fees::leastReplacementFee, with the sizes of the replaced and the
    // replacing transaction); zero where the network has no such rule or the transaction or its
    // sizes are not known.
    Q_INVOKABLE KtAmount speedupLeastFee(uchar device, KtInfo::WalletTypeE walletType, const QString &txHash, const KtAmount &amount);
    // Copies the currency's contract, multiplier, ticker (and EVM chain) into its parameter object.
    void fillCurrencyParameters(KtInfo::WalletTypeE walletType);
    // Writes the record under the id and flushes the settings file; false for a record of no type.
    bool saveCachedTransaction(const QString &id, const StoredTransaction &record);
    // Writes the records that could not be written before, for the device that is current now;
    // those still unwritten stay in the ledger's records.
    void saveUnsavedTransactions();
    // A transaction the chain does not know is pending for 30 minutes after its time, then rejected.
    KtInfo::TransactionStatusE effectiveStatus(KtInfo::TransactionStatusE status, const QDateTime &time) const;
    StoredTransaction pendingTransaction(const QString &id, bool *found = nullptr) const;

    // ---- history merge (KtTransactionsHistory.cpp) ----
    // One history record as a row of the list, linked to the exchange records.
    transactionRowS rowFromTransactionData(const transactionDataS &record, KtInfo::WalletTypeE walletType, const QStringList &ownAddresses) const;
    // A stored transaction as a row: sent from an own address, else received by its destination.
    transactionRowS rowFromStoredTransaction(const StoredTransaction &record, const QString &id, const QStringList &ownAddresses) const;
    // The rows one transaction is shown as (HistoryMerge.h).
    QList<transactionRowS> expandRow(const transactionRowS &row, const StoredTransaction *record = nullptr, quint64 secondAmount = 0) const;
    // Appends the rows at the end in one insertion; with collectOwners, the owner addresses of the
    // rows, one per wallet.
    QStringList appendRows(const QList<transactionRowS> &newRows, bool collectOwners);
    // The speed-up chain rewrite on a list; announce: the list is the model's, changes are announced.
    bool updateChainRows(QList<transactionRowS> &list, const QStringList &hashes, const transactionRowS &newest, bool announce);
    // role -> rows: one dataChanged per role and run of consecutive rows.
    void emitRoleChanges(const QMap<int, QList<int>> &changes);
    // Mode 0 or 1: balances of the wallets of the addresses; 2: their NFTs (flag: shouldChange).
    void refreshAddresses(KtInfo::WalletTypeE walletType, const QStringList &addresses, int mode, bool flag);
    void storeHistoryCache(KtInfo::WalletTypeE walletType, QMap<QString, QList<transactionRowS>> rowsByAddress);
    // Takes rows into the cache entries of their addresses beside the rows there, each in place of
    // the cached row of its transaction; an entry keeps its time (a new one gets the current time).
    void keepInHistoryCache(KtInfo::WalletTypeE walletType, const QMap<QString, QList<transactionRowS>> &rowsByAddress);
    // The cached rows of the addresses of the type, whatever their age.
    QList<transactionRowS> cachedRowsOf(KtInfo::WalletTypeE walletType, const QStringList &addresses) const;
    // Merges the kept rows the list lacks (the model lock held).
    void showKeptRows(const QList<transactionRowS> &kept);
    // The mark "delegationBusy" of the Cardano wallet that sent a staking row.
    void setDelegationBusy(const transactionRowS &row, bool busy);

    // ---- exchange records (KtTransactionsExchange.cpp) ----
    Q_INVOKABLE void getExchangeDetails(uchar device, const QString &exchangeID, KtInfo::WalletTypeE fromType, const QString &fromPublicID,
                                        KtInfo::WalletTypeE toType, const QString &toPublicID, KtAmount fromAmount, KtInfo::ExchangeOfferTypeE offerType,
                                        bool getOffer, const QString &refundPublicID);
    Q_INVOKABLE void getExchangeDetails(uchar device, const QString &exchangeID, KtInfo::WalletTypeE fromType, const QString &fromPublicID,
                                        KtInfo::WalletTypeE toType, const QString &toPublicID, KtAmount fromAmount, KtInfo::ExchangeOfferTypeE offerType,
                                        bool getOffer)
    {
        getExchangeDetails(device, exchangeID, fromType, fromPublicID, toType, toPublicID, fromAmount, offerType, getOffer, QString());
    }
    // Records the exchange order whose deposit was just broadcast.
    void completeCreatedExchange(quint64 exchangeTransactionID, const QString &txHash);
    int findExchangeRequest(KtInfo::WalletTypeE fromType, KtInfo::WalletTypeE toType, const KtAmount &amount) const;
    // Stores a record; the index that changed, -1 when nothing did.
    int upsertExchangeRecord(const ExchangeRecord &record, const QString &address);
    // Links one row; the roles whose values changed.
    QList<int> linkRowToExchange(transactionRowS &row, const QList<int> &changed) const;
    void relinkExchangeRows(bool modelLocked, const QList<int> &changed);

    // ---- unspent outputs and wallet and currency changes (KtTransactionsUnspent.cpp) ----
    Q_INVOKABLE void fillUnspentTransactions(KtInfo::WalletTypeE walletType, const QString &address, bool includeUnconfirmed);
    void applyCustomCurrencyChange(KtInfo::WalletTypeE type, const KtInfo::walletTypeWithAddressS &added, bool removed);

    // ---- for the tests of the history merge and the exchange records ----
    using RefreshHandler = std::function<void(int mode, KtInfo::WalletTypeE walletType, const QStringList &addresses, bool flag)>;
    // Where refreshAddresses sends its requests (by default the wallet list and the NFT list).
    void setRefreshHandler(RefreshHandler handler) { refreshHandler = std::move(handler); }
    // The identity of the device in a slot (a digest of its identifier, empty when unknown); the
    // records kept unwritten go to the device they were sent from, whichever slot it is in later.
    using DeviceIdentity = std::function<QByteArray(uchar device)>;
    void setDeviceIdentity(DeviceIdentity identity) { deviceIdentity = std::move(identity); }
    QList<ExchangeRecord> exchangeRecordList() const;
    QList<ExchangeRequest> exchangeRequestList() const { return exchangeRequests; }
    QHash<quint64, ExchangeRecord> createdExchangeList() const { return createdExchanges; }
    QList<historyCacheEntryS> historyCacheEntries() const;
    QList<transactionRowS> rowList() const;

    // ---- for tests ----
    // The clock of date-times (the history cache's cut-off) and the monotonic clock of the status
    // checks, in milliseconds.
    void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }
    void setMonotonicClock(std::function<qint64()> clock) { monotonic_ = std::move(clock); }
    // The length of one second on both timers (1000 ms); the timers start again with it.
    void setTimerSecond(int milliseconds);
    void setFlaggedAddresses(const QStringList &addresses) { flaggedAddresses = addresses; }
    int updateTimerInterval() const { return updateTimer.interval(); }
    int statusTimerInterval() const { return statusTimer.interval(); }
    QList<statusCheckEntryS> pendingStatusChecks() const;
    QHash<KtInfo::WalletTypeE, QStringList> trackedStatusIds() const;
    QList<QStringList> storedReplacementChains() const;
    QList<walletEntryS> selection() const;
    QAbstractItemModel *selectedModel() const { return walletModel.data(); }
    QList<KtLib::unspentTxS> unspentOutputsOf(const QString &address) const;
    // Puts a row in as the history answers will; rows link to no exchange record.
    void appendRowsForTest(const QList<transactionRowS> &newRows);
    void removeAllRowsForTest() { removeAllRows(); }
    void addHistoryCacheForTest(const historyCacheEntryS &entry);
    int historyCacheSize() const;
    void setPendingTransactionForTest(const QString &id, const StoredTransaction &record);
    // Settles a speed-up chain on a member as a status answer or the history does.
    void settleChainForTest(const QStringList& chain, const QString& standing)
    {
        settleChain(chain, standing, nullptr);
    }
    // Called on a send's answer once its record's write was refused, before the answer is told
    // or held back: lets a test bring the device's key in at that very point.
    void setAfterRefusedWriteForTest(std::function<void()> hook) { afterRefusedWrite_ = std::move(hook); }
    int pendingTransactionCount() const;
    bool workerRunning() const;

public slots:
    // Asks for the history of every wallet of the selection; with no wallets selected, for every
    // wallet's balance instead.
    void updateTransactionList();

signals:
    void transactionGenerated(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType, QByteArray data, QString sourcePublicID);
    void unsignedTransactionGenerated(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType, QByteArray data, QString sourcePublicID);
    void transactionSent(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType, QByteArray data, bool testOnly);
    void unspentTransactionsFilled(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType, QString address, int numTransactions, QString sourceInfo);
    void refreshingTransactionsChanged();
    void transactionCheckStatus(KtInfo::TransactionErrorE status);
    void sourceInfoChanged();
    void transactionsCutoff(KtInfo::WalletTypeE walletType);
    // A speed-up chain settled on the member the network mined: the rows of its other members
    // became that one's.
    void chainSettled(const QStringList& chain, const QString& standing);
    void addressExistsFilled(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType, QString address, bool exists);
    void addressVerifiedFilled(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType, QHash<QString, KtInfo::AddressVerifiedE> results);
    void exchangeDetailsFilled(KtInfo::ErrorCodeE err, QString exchangeID, KtInfo::WalletTypeE fromType, QString fromTypeExchange, QString fromPublicID,
                               KtInfo::WalletTypeE toType, QString toTypeExchange, QString toPublicID, QString refundPublicID, KtAmount fromAmount,
                               bool isOffer, QString xDstAddr, QString xDstId, KtAmount toAmount, KtAmount exchangeTransactionID,
                               QString exchangeTxIdString, QDateTime validUntil, bool kycRequired, QString kycAddress);

private slots:
    void onWalletsInserted(const QModelIndex &parent, int first, int last);
    void onWalletsAboutToBeRemoved(const QModelIndex &parent, int first, int last);
    void onWalletModelReset();
    void onWalletBalanceChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles);
    void onAddressExistsFilled(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType, QString sourcePublicID, bool exists, bool explicitCall, bool internalCall);
    void onUnspentTransactionsFilled(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType, QString address, QList<KtLib::unspentTxS> newUnspentTransactions, QString sourceInfo);
    void onTransactionsFilled(KtInfo::ErrorCodeE err, KtInfo::walletTypeWithAddressS walletType, QStringList address, QList<transactionDataS> filledTransactions, QString sourceInfo);
    void onMetaTransactionsFilled(KtInfo::ErrorCodeE err, KtInfo::walletTypeWithAddressS walletType, QStringList address, QList<KtInfo::metaTransactionS> filledTransactions);
    void onTransactionStatusFilled(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType, QHash<QString, KtInfo::TransactionStatusE> stats);
    void onTransactionDetailsFilled(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType, QString txID, transactionDataS transaction, QString sourceInfo, QString context);
    void onExchangeDetailsFilled(KtInfo::ErrorCodeE err, QList<KtInfo::walletTypeWithAddressS> from, QList<KtInfo::walletTypeWithAddressS> to, KtAmount fromAmount,
                                 QString exchangeID, bool isOffer, QList<KtInfo::fullExchangeDetailsS> details);
    void onExchangeTransactionFilled(KtInfo::ErrorCodeE err, KtInfo::fullExchangeTransactionS offer);
    void onTransactionSent(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType, QByteArray data, qulonglong exchangeTransactionID, bool testOnly,
                           QString replacingTxHash, QString context);
    void onTransactionGenerated(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType, QByteArray data, QString sourcePublicID);
    void onFiatChanged(KtInfo::FiatTypeE newType);
    void onSettingChanged(const QString &key, const QVariant &value);
    void onCustomCurrencyRemoved(KtInfo::WalletTypeE walletType);
    void onCustomCurrencyAdded(KtInfo::walletTypeWithAddressS walletType);
    void processUpdates();
    void onCurrentDeviceChanged(uchar id);
    void onTxStatusAutoUpdatesTimeout();
    void onUnsignedTransactionGenerated(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType, QByteArray data, QString sourcePublicID);

private:
    // ---- making a transaction, its pending record ----
    struct speedupCheckS {
        uchar device = 0xFF;
        KtInfo::WalletTypeE walletType = KtInfo::WalletTypeE(-1);
        QString source;
        QList<txInputS> replaced;
    };
    KtInfo::ErrorCodeE prepareEvmSpeedup(const transactionRowS &row);
    KtInfo::ErrorCodeE prepareBitcoinSpeedup(const transactionRowS &row, const QString &source, QList<txInputS> *replaced);
    // The wallet's outputs a replacement of the row's send may add to its inputs, in their order:
    // only outputs in blocks where the list holds the waiting ones too; not the replaced send's own
    // outputs or inputs, nor those of the wallet's other waiting sends.
    QList<KtLib::unspentTxS> replacementCandidates(
        const transactionRowS& row, const QString& source, QList<KtLib::unspentTxS> available) const;
    StoredTransaction generatedRecord(KtInfo::WalletTypeE walletType, const QString &sourcePublicID) const;
    void completeTransactionCheck(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType, const QString &address, bool exists);
    void showSentTransaction(const QString &id, const StoredTransaction &record, KtInfo::WalletTypeE recordType, const QStringList &hashes, bool speedup,
                             qulonglong exchangeTransactionID);
    void collectRefreshAddresses(const transactionRowS &row, KtInfo::WalletTypeE walletType, KtInfo::TransactionStatusE s,
                                 QMap<quint32, QStringList> &balances, QMap<quint32, QStringList> &allowances, QMap<quint32, QStringList> &nftOwners) const;
    void applyConfirmationsSetting(const QVariant &value);
    // ---- the ledger's rules (KtTransactionsPending.cpp) ----
    // The wallet type of a record, as the currency model knows its full type.
    KtInfo::WalletTypeE recordType(const StoredTransaction &record) const;
    // The type a status question about the record goes with: its currency's, or its chain's coin's
    // when the list no longer shows the currency.
    KtInfo::WalletTypeE statusTypeOf(const StoredTransaction &record) const;
    // The ledger's account of a record: its EVM network and sender.
    PendingLedger::AccountOf accountOfRecord() const;
    // The network id of a user-added network's type (which the ledger's accounts tell apart).
    QString evmNetworkId(KtInfo::WalletTypeE walletType) const;
    // Before a generation: a nonce the library fetches for an EVM account is raised above the
    // nonces its own waiting sends hold.
    void applyNonceFloor(KtInfo::WalletTypeE walletType, const QString &sourcePublicID);
    // The chain is settled with standing as its transaction (its mined member, or its newest when
    // another transaction took the nonce): the other members leave the records, the store, the
    // status checks, and every row and cached row of the chain becomes standing's (the history's
    // row of it, when given). No speed-up is offered on it.
    void settleChain(const QStringList &chain, const QString &standing, const transactionRowS *minedRow);
    // The note and tag written on a chain's row go to the standing member's record (under cacheMutex).
    void keepNotesOfChain(const QStringList& chain, const QString& standing, const transactionRowS* minedRow);
    // A waiting send whose nonce another mined transaction of the account took: rejected, replaced.
    void markReplaced(const QString &id);
    // The history of the record's account (its network's coin), so that a send that lost its nonce
    // is seen at once; at most once a minute per account.
    void askAccountHistory(const StoredTransaction &record);
    QHash<QString, qint64> accountHistoryAsked; // account -> monotonic ms
    // Status checks of the device's EVM sends still waiting, whichever wallets the list shows.
    void trackWaitingRecords();
    // Bitcoin-family speed-ups whose unsigned bytes must spend a replaced input (GUI thread).
    QList<speedupCheckS> speedupChecks;


    void workerLoop();
    void raiseRefreshCount(int by);
    void lowerRefreshCount();
    void removeAllRows();
    void connectWalletModel(QAbstractItemModel *model);
    void disconnectWalletModel();
    void reloadReplacementChains();
    void loadTransactionCache();
    // The device's replacement chains and stored records, as a device change reads them.
    void loadDeviceRecords(uchar id);
    // A device change read them while the device's key was still read: they come with the key.
    bool deviceRecordsMissed = false;
    void startUpdateTimer(qint32 seconds);
    // history merge, exchange records (their own files)
    // Removes the rows at the sorted positions, one announced removal per run, the last run first.
    void removeRowRuns(const QList<int> &marked);
    void mergeCachedHistory(KtInfo::WalletTypeE walletType, const QStringList &addresses, const QDateTime &cutOff);
    decodingContextS decodingContext() const;
    // The ids of the program's own transactions of the type, sorted; none signed and not sent yet.
    QStringList pendingIdsOfType(KtInfo::WalletTypeE walletType) const;
    // The first record of each (wallet type, txHash), for linking many rows.
    using ExchangeRecordIndex = QHash<QPair<quint32, QString>, int>;
    ExchangeRecordIndex exchangeRecordIndex() const;
    QList<int> linkRowToExchange(transactionRowS &row, const QList<int> &changed, const ExchangeRecordIndex *recordIndex) const;
    struct exchangeSigningS {
        ExchangeRequest request;
        KtInfo::walletTypeWithAddressS from;
        KtInfo::walletTypeWithAddressS to;
        KtAmount fromAmount;
        QString exchangeID;
        QString offerId;
        KtInfo::WalletTypeE ft = KtInfo::WalletTypeE(-1);
        KtInfo::WalletTypeE tt = KtInfo::WalletTypeE(-1);
    };
    void startNextSigning();
    void continueSigning(const exchangeSigningS &signing, const QString &orderId);
    void emitOfferFailure(KtInfo::ErrorCodeE err, const QString &exchangeID, KtInfo::WalletTypeE ft, KtInfo::WalletTypeE tt, const KtAmount &fromAmount,
                          const ExchangeRequest *request);
    QVariant exchangeInfo(const transactionRowS &row) const;
    QVariant extraInfo(const transactionRowS &row) const;
    QDateTime now() const { return clock_ ? clock_() : QDateTime::currentDateTime(); }
    qint64 monotonicNow() const;

    // collaborators, not owned
    KtLib *lib = nullptr;
    KtSettings *settings = nullptr;
    KtFiatCurrencies *fiat = nullptr;
    KtWallets *wallets = nullptr;
    KtCurrencies *currencies = nullptr;
    KtTransactionParameters *parameters = nullptr;
    KtNFTs *nfts = nullptr;
    KtPassMan *passwords = nullptr;

    // the rows and the selection (model mutex)
    mutable QRecursiveMutex modelMutex;
    QList<transactionRowS> rows;
    QList<walletEntryS> selectedWallets;
    QPointer<QAbstractItemModel> walletModel;
    QList<QMetaObject::Connection> walletModelConnections;
    QMap<QString, QList<KtLib::unspentTxS>> unspentOutputs;
    // A Bitcoin-family request with the waiting transactions' outputs asks for those in blocks
    // first (the backend's answers tell no confirmations): the outputs in blocks by wallet address,
    // and by the addresses asked the requests in flight, true while the outputs in blocks are
    // awaited (the whole list is asked for next), false while the whole list is.
    QMap<QString, QList<KtLib::unspentTxS>> blockOutputs;
    QMap<QString, QPair<KtInfo::WalletTypeE, bool>> wholeListAfter;
    QAtomicInt refreshCount;
    // History requests still awaited: an equal request adds nothing to the count.
    QList<QPair<KtInfo::walletTypeWithAddressS, QStringList>> awaitedHistory;
    QVariantMap sourceInfo_;
    // The types whose last history answer was cut short by the source's rate limit.
    QSet<QString> rateLimitedSources;
    QStringList flaggedAddresses;

    // the history cache (history mutex)
    mutable QRecursiveMutex historyMutex;
    QList<historyCacheEntryS> historyCache;

    // the program's own transactions and their status checks (cache mutex)
    mutable QRecursiveMutex cacheMutex;
    QString lastRefusal; // broadcastRefusal(), on the GUI thread
    // The records, the not-sent ids, the replacement chains and their rules (PendingLedger.h).
    PendingLedger ledger;
    // Records of sent transactions the settings store could not take yet, with the device that
    // was current when they were sent (its slot and identity); written as soon as that device's
    // settings can be.
    struct unsavedRecordS {
        uchar device = 0xFF;
        QByteArray identity;
        StoredTransaction record;
    };
    DeviceIdentity deviceIdentity;
    // Whether a record kept unwritten is one of the device in that slot now: the same identity
    // when the record has one, else the same slot.
    bool isUnsavedRecordOf(const unsavedRecordS &unsaved, uchar device) const;
    // Whether the settings store's key now is that of the record's device (the slot when the
    // record has no identity).
    bool isUnsavedRecordForTheStore(const unsavedRecordS &unsaved, uchar device) const;
    QHash<QString, unsavedRecordS> unsavedTransactions;
    // Sends the interface hears of once the device's key came and their records are written (or
    // it did not come): the GUI thread does not wait for it.
    struct sentAnnouncementS {
        KtInfo::ErrorCodeE err;
        KtInfo::WalletTypeE walletType;
        QByteArray data;
        bool testOnly;
    };
    QList<sentAnnouncementS> sentAwaitingKey;
    void announceSentAwaitingKey();
    QHash<KtInfo::WalletTypeE, QStringList> statusCheckIds;
    QList<statusCheckEntryS> statusCheckQueue;
    // Status requests of each wallet type not answered yet (cache mutex).
    QHash<KtInfo::WalletTypeE, int> statusRequestsInFlight;
    void askStatus(KtInfo::WalletTypeE walletType, const QStringList &ids);

    // destination checks of a transaction check (GUI thread only)
    QList<transactionCheckS> transactionChecks;

    // exchange records (exchange mutex: plain, rows refer to records by position)
    mutable QMutex exchangeMutex;
    QList<ExchangeRequest> exchangeRequests;
    // Offers waiting for the device's signature of their order, the first one being signed.
    QList<exchangeSigningS> signingQueue;
    bool signingBusy = false;
    QHash<quint64, ExchangeRecord> createdExchanges;
    QList<ExchangeRecord> exchangeRecords;

    // the worker and its wake-up
    mutable QMutex wakeMutex;
    QWaitCondition wakeCondition;
    QWaitCondition workerFinished;
    std::atomic<bool> stopping{false}; // set under the wake mutex, also read under the queue mutex
    bool workerDone = false;
    QThread *workerThread = nullptr;
    QMutex queueMutex;
    QList<updateEntryS> updateQueue;

    // timers
    QTimer updateTimer;
    QTimer statusTimer;
    int timerSecond = 1000;
    qint32 updateSeconds = 180;
    QMetaObject::Connection historyConnection;
    std::function<QDateTime()> clock_;
    std::function<qint64()> monotonic_;
    std::function<void()> afterRefusedWrite_;
    RefreshHandler refreshHandler;
};
