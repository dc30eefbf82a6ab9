#pragma once
// The wallet list model: one row per wallet of the current device and wallet type it is shown
// under (a network coin and its tokens, every user network that shares the device's custom-EVM
// wallet type), with status bits, balances with their previous values, fiat values, derived
// addresses, per-chain extra balances and the results of address checks.
//
// Rows change on the GUI thread only. A load of the device's wallets runs on a worker thread of
// the bridge: before it starts, the GUI thread copies what the load reads (the currency facts of
// the types involved, the display setting, the validated addresses and the addresses already
// shown) into the load; the worker reads only that copy and the library, and hands its result back
// through a queued signal of an object it owns. A clear() drops the results of every load started
// before it, so wallets of a device that is no longer current never join the list.
//
// Lookups by address go through WalletAddressIndex, kept in step with every row change.

#include "models/KtItemModel.h"
#include "models/RetryBackOff.h"
#include "models/WalletAddressIndex.h"
#include "types/KtAmount.h"
#include "types/KtInfo.h"
#include "types/RootInstance.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

#ifndef Q_MOC_RUN
#include <tamberlib/balanceReply.h>
#endif

#include "bridge/AnswerGate.h"
#include "bridge/KtLib.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <functional>
#include <memory>

class KtApplication;
class KtCurrencies;
class KtFiatCurrencies;
class KtLib;
class KtSettings;
class KtValue;
class WalletLoadRelay;

class KtWallets : public KtItemModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_MOC_INCLUDE("types/KtValue.h")
    Q_PROPERTY(bool allBackedUp READ allBackedUp NOTIFY allBackedUpChanged FINAL)
    Q_PROPERTY(bool refreshingBalance READ refreshingBalance NOTIFY refreshingBalanceChanged FINAL)
    Q_PROPERTY(bool fetchingWallets READ fetchingWallets NOTIFY fetchingWalletsChanged FINAL)
    Q_PROPERTY(KtInfo::ErrorCodeE walletsStatus READ walletsStatus NOTIFY walletsStatusChanged FINAL)

public:
    enum Roles {
        WalletTypeRole = 257,
        DisplayNameRole,
        DomainNamesRole,
        PublicAddressRole,
        UserDataRole,
        HiddenRole,
        SecureRole,
        BackedUpRole,
        FullAmountRole,
        AvailableAmountRole,
        FullFiatRole,
        AvailableFiatRole,
        LastUsedRole,
        PrevFullAmountRole,
        PrevAvailableAmountRole,
        AllAddressesRole,
        QueryAddressesRole, // 273: answered, but has no name
        AddressListRole,
        ExtraBalancesRole,
        ExtraFieldsRole,
        ExistsRole,
        ValidRole,
        PassIdRole,
    };

    struct walletInfo {
        KtInfo::WalletTypeE walletType = KtInfo::WT_err_walletType;
        QString displayName;
        QVariantList domainNames;
        QString publicAddress;
        QString userData;
        bool hidden = false;
        bool secure = true;
        bool backedUp = true;
        KtAmount fullAmount;
        KtAmount availableAmount;
        QDateTime lastUsed;
        KtAmount prevFullAmount;
        KtAmount prevAvailableAmount;
        QMap<quint8, QString> addresses;
        QVariantMap extraBalances;
        QVariantMap extraFields;
        bool exists = false;
        bool valid = true;
        bool domainLookupRequested = false;
        quint8 passId = 0;
    };
    // A wallet change no backup covers yet; kind 0 created, 1 removed, 2 not backed up or user
    // data changed, 3 password changed.
    struct backupChangeS {
        KtInfo::WalletTypeE walletType = KtInfo::WT_err_walletType;
        QString address;
        quint8 kind = 0;
        QString text;
    };
    // The roles the currency model reads, by the names it uses.
    static constexpr int kWalletTypeRole = WalletTypeRole;
    static constexpr int kPublicAddressRole = PublicAddressRole;
    static constexpr int kHiddenRole = HiddenRole;
    static constexpr int kFullAmountRole = FullAmountRole;
    static constexpr int kAvailableAmountRole = AvailableAmountRole;
    struct balanceTotalS {
        KtAmount fullAmount;
        KtAmount availableAmount;
    };
    // What the row operations of one wallet read of its currency.
    struct currencyFactsS {
        bool known = false; // the currency model has a row of the type
        QList<KtInfo::AddressTypeE> addressTypes;
        QString currencyAddress;
    };
    // What a load reads, copied on the GUI thread before it starts.
    struct loadSnapshotS {
        quint64 generation = 0;
        uchar device = 0xFF;
        QList<KtInfo::WalletTypeE> types;
        bool expandSameTypes = true;
        bool queryDisabledTypes = false;
        bool announceAdded = false;
        QHash<quint32, bool> enabledAnyOfDeviceType; // isCurrencyEnabled(type, true)
        QHash<quint32, bool> enabled; // isCurrencyEnabled(type, false)
        QHash<quint32, QList<KtInfo::WalletTypeE>> sameTypes;
        QHash<quint32, currencyFactsS> facts;
        quint32 displayAddressType = KtInfo::AT_PKH;
        QHash<KtInfo::WalletTypeE, QStringList> validatedAddresses;
        QSet<QPair<quint32, QString>> shownAddresses; // (type, lower-cased lookup address)
        bool savedTypes = false; // read the device's saved types first (a full load)
    };
    // What a load hands back.
    struct loadResultS {
        quint64 generation = 0;
        bool started = false; // the load had types to read
        KtInfo::ErrorCodeE err = KtInfo::EC_NO_ERROR;
        bool readDevice = false; // WalletsOfTypes was called (err holds its status)
        QList<backupChangeS> backupChanges;
        QHash<KtInfo::WalletTypeE, QStringList> addrsToCheckValid;
        QHash<KtInfo::WalletTypeE, QStringList> addrsToCheckBalance;
        QHash<KtInfo::WalletTypeE, QList<walletInfo>> groupedWalletsByType;
        bool announceAdded = false;
        QHash<quint32, currencyFactsS> facts; // the snapshot's, which the rows' forms were made of
    };

    KtWallets(KtLib *bridge, KtFiatCurrencies *fiat, KtCurrencies *currencies, KtApplication *application, KtSettings *settings);
    ~KtWallets() override;

    static KtWallets *create(QQmlEngine *engine, QJSEngine *scriptEngine)
    {
        return RootInstance<KtWallets>::create(engine, scriptEngine);
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE QVariant data(const QModelIndex &index, int role) const override;
    using KtItemModel::data;
    Q_INVOKABLE bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    using KtItemModel::setData;
    QList<int> numericRoles() const override;
    QList<int> boolRoles() const override;
    QList<int> dateTimeRoles() const override;

    bool allBackedUp() const;
    bool refreshingBalance() const { return refreshingCounter.loadAcquire() != 0; }
    bool fetchingWallets() const { return fetchingCounter.loadAcquire() != 0; }
    KtInfo::ErrorCodeE walletsStatus() const { return KtInfo::ErrorCodeE(walletsStatus_.load()); }

    // ---- lookups ----
    // The first row of the type whose lookup addresses hold the address (any letter case), -1
    // when none (virtual so that other models' tests can stand in a wallet list).
    Q_INVOKABLE virtual int findAddress(KtInfo::WalletTypeE walletType, const QString &address) const;
    Q_INVOKABLE QList<int> findAddresses(KtInfo::WalletTypeE walletType, const QStringList &addresses) const;
    // The rows of the wallets of exactly that type, in row order.
    virtual QList<int> rowsOfType(KtInfo::WalletTypeE walletType) const;
    Q_INVOKABLE bool walletExists(KtInfo::WalletTypeE walletType, const QString &publicAddress) const;
    // Sets one entry of a wallet's extra balances and announces "extraBalances" when it changed
    // (virtual like the lookups, for stand-in wallet lists).
    virtual void setExtraBalance(int row, const QString &key, const QVariant &value);
    QStringList walletAddresses(KtInfo::WalletTypeE walletType) const;
    QStringList queryAddresses(const walletInfo &wallet) const;
    static QStringList lookupAddresses(const walletInfo &wallet);
    const walletInfo *walletAt(int row) const { return row >= 0 && row < wallets.size() ? &wallets.at(row) : nullptr; }

    // ---- balances ----
    Q_INVOKABLE void updateBalance(KtInfo::WalletTypeE walletType, const QStringList &publicAddresses, bool updateSpenderBalance = false);
    Q_INVOKABLE void updateAllBalances();
    Q_INVOKABLE bool getBalance(KtInfo::WalletTypeE walletType, const QString &publicAddress, KtValue *fullBalance, KtValue *availableBalance) const;
    // Virtual, like the lookups below, so that other models' tests can stand in a wallet list.
    virtual balanceTotalS totalBalance(KtInfo::WalletTypeE walletType, quint64 reserve) const;
    // The flagged (bounty) addresses, a build setting: legacy, script-hash and bech32, in this
    // order. The totals and the history leave them out.
    static const QStringList &flaggedAddresses();
    // Their shortened forms, as warning texts show them, in the same order.
    static const QStringList &flaggedAddressesShort();
    int pendingRetries() const { return pendingRetryCount.loadAcquire(); }
    // The clock of the failed balances' own retries (milliseconds; the monotonic clock unless set).
    void setRetryClock(RetryBackOff::Clock clock) { balanceBackOff.setClock(std::move(clock)); }

    // ---- row values ----
    // The library's conversions and the currency facts the row operations read.
    struct rowContextS {
        KtLib *lib = nullptr;
        uchar device = 0xFF;
        quint32 displayAddressType = KtInfo::AT_PKH;
        std::function<currencyFactsS(KtInfo::WalletTypeE)> facts;
    };
    static void computeAddresses(const rowContextS &context, walletInfo &row);
    static void updateDisplayName(quint32 displayAddressType, walletInfo &row);
    static void initExtraBalances(const rowContextS &context, walletInfo &row);
    static QStringList collectWalletAddresses(const walletInfo &row);

    // ---- address checks ----
    bool isAddressValidated(KtInfo::WalletTypeE walletType, const QString &address) const;
    void checkAddressExists(const walletInfo &row, const QString &address);
    Q_INVOKABLE QString convertAddressToRole(KtInfo::WalletTypeE walletType, const QString &address, const QString &role) const;
    Q_INVOKABLE QString addressToType(KtInfo::WalletTypeE walletType, const QString &sourcePublicID, KtInfo::AddressTypeE toType) const;

    // The load of one request, on any thread: only the snapshot and the library are read.
    static loadResultS runLoad(KtLib *lib, const loadSnapshotS &snapshot);

    // ---- for the currency model, when currencies are switched off or on ----
    // Removes the rows of exactly those types, highest row first, each announced on its own.
    virtual void removeWalletsOfTypes(const QList<KtInfo::WalletTypeE> &walletTypes);
    // Loads the current device's wallets of those types that have no row yet.
    virtual void addWalletsOfNewTypes(const QList<KtInfo::WalletTypeE> &walletTypes);

    // ---- wallet operations: creation, copy, removal, passwords, user data, backups, device actions ----
public:
    // Creates (with a private key: imports) a wallet on the current device; the rows follow the answer.
    Q_INVOKABLE void createWallet(const QVariant &walletType, const QString &password, const QString &userData,
        const QVariantMap &extraFields = QVariantMap(), const QString &uiId = QString(), const QString &privateKey = QString());
    Q_INVOKABLE void copyWalletToType(KtInfo::WalletTypeE walletType, const QString &publicAddress, const QString &password,
        KtInfo::WalletTypeE newType);
    Q_INVOKABLE void removeWallet(KtInfo::WalletTypeE walletType, const QString &publicAddress, const QString &password);
    Q_INVOKABLE void changeWalletPassword(KtInfo::WalletTypeE walletType, const QString &publicAddress,
        const QString &oldPassword, const QString &newPassword);
    Q_INVOKABLE void checkWalletPassword(KtInfo::WalletTypeE walletType, const QString &publicAddress, const QString &password);
    Q_INVOKABLE void displayPrivateKey(KtInfo::WalletTypeE walletType, const QString &publicAddress, const QString &password);
    Q_INVOKABLE void displayAddress(KtInfo::WalletTypeE walletType, const QString &publicAddress);
    Q_INVOKABLE void signData(KtInfo::WalletTypeE walletType, const QByteArray &srcData, const QString &sourcePublicID,
        const QString &password, KtInfo::SignDataTypeE dataType);
    // How many inputs a transaction with that many outputs may have (0 when the device cannot say).
    Q_INVOKABLE uint MaxInputsForOutputs(KtInfo::WalletTypeE walletType, uint outputs);
    // Whether some wallet is not backed up.
    Q_INVOKABLE bool needsBackup() const;
    // The wallet changes no card backup covers yet, oldest first.
    QList<backupChangeS> backupChanges() const;

signals:
    void walletCreated(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType, QString address,
        QString displayName, QString userData, QString uiId);
    void walletCopied(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType,
        KtInfo::WalletTypeE newWalletType, QString sourcePublicID, QString userData);
    void walletRemoved(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType, QString address);
    void passwordChanged(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType, QString address, QString displayName);
    void passwordChecked(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType, QString address, QString displayName);
    void privateKeyDisplayed(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType, QString sourcePublicID);

public slots:
    void onWalletCreated(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType, const QString &address,
        const QByteArray &userData, const QVariantMap &extraFields, const QString &uiId);
    void onWalletCopied(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType,
        KtInfo::WalletTypeE newWalletType, const QString &oldAddress, const QString &newAddress, const QByteArray &userData,
        const QVariantMap &extraFields);
    void onWalletRemoved(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType, const QString &address);
    void onPasswordChanged(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType, const QString &address);
    void onPasswordChecked(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType, const QString &address);
    void onWalletUserDataSet(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType,
        const QString &sourcePublicID, const QByteArray &userData, const QVariantMap &extraFields);
    void onPrivateKeyDisplayed(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType, const QString &sourcePublicID);
    void onBackupDataFinished(KtInfo::ErrorCodeE err, uchar device, KtInfo::BackupTypeE type, int numImages);
    void onFiatChanged(KtInfo::FiatTypeE newType);

private:
    void connectOperations();
    // The device read runs on a worker of the bridge; done gets its value on this model's thread
    // (not at all once the model is gone).
    // With failureIsStatus a launch the bridge refused answers its error code, else 0.
    void readOnWorker(const QString &name, std::function<quint16(KtLib *)> read, std::function<void(quint16)> done,
        bool failureIsStatus = false);
    // Writes the row's hidden bit on the device from a worker; the row follows the device's answer.
    bool writeHiddenOnWorker(int row, bool hidden);
    void onWalletHiddenWritten(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType,
        const QString &address, bool hidden);
    // The wallet's status word (bit 0 hidden, 1 secure, 2 backed up; 0 when the read failed).
    void readStatusOnWorker(uchar device, KtInfo::WalletTypeE walletType, const QString &address,
        std::function<void(quint16)> done);
    // The rows of a wallet the device made (created or copied), then what follows them.
    void addNewWalletRows(uchar device, KtInfo::WalletTypeE walletType, const QString &address, const QByteArray &userData,
        const QVariantMap &extraFields, std::function<void()> then);
    QList<KtInfo::WalletTypeE> typesWithoutRow(KtInfo::WalletTypeE walletType, const QString &address) const;
    void appendNewWalletRows(uchar device, KtInfo::WalletTypeE walletType, const QString &address,
        const QByteArray &userData, const QVariantMap &extraFields, quint16 status);
    void noteBackupChange(const backupChangeS &change);
    uchar currentDeviceId() const;
    // ---- end of wallet operations ----
public:

signals:
    void allBackedUpChanged();
    void refreshingBalanceChanged();
    void fetchingWalletsChanged();
    void walletsStatusChanged();
    void walletsAdded(bool disconnectWhenDone);
    void validateAddressesSignal();
    void addressDisplayed(KtInfo::ErrorCodeE err, uchar device, KtInfo::walletTypeWithAddressS walletType, QString publicID);
    void dataSigned(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType, QByteArray signedData,
        QByteArray pubKey, QString sourcePublicID, KtInfo::SignDataTypeE dataType);
    void walletUserDataSet(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType, QString sourcePublicID,
        QByteArray userDataa, QVariantMap extraFields);
    // The device did not take a hidden or shown wallet (refused, timed out, gone): the row is unchanged.
    void walletStatusFailed(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType, QString address);
    void walletInfoToAdd(QHash<KtInfo::WalletTypeE, QStringList> addrsToCheckValid,
        QHash<KtInfo::WalletTypeE, QStringList> addrsToCheckBalance,
        QHash<KtInfo::WalletTypeE, QList<KtWallets::walletInfo>> groupedWalletsByType);
    // ---- staking and name resolution (KtWalletsStaking.cpp, KtWalletsNames.cpp) ----
    void nameResolved(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType, QString domainName, QString address);
    void addressResolved(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType, QString address, QVariantList resolved);

public slots:
    void clear();
    void refresh();
    void onCurrenciesDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &walletRoles);
    void onCurrenciesDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void onNetworkStatus(KtInfo::NetworkStatusE status, KtInfo::ErrorCodeE errorCode, const QString &description);
    void onWalletsAdded(bool disconnectWhenDone);
    void onRecheckPendingTimeout();
    // Asks again for the failed balances whose pause is over.
    void onBalanceRetryTimeout();
    void onValidateAddresses();
    void onWalletBalanceFinished(KtInfo::ErrorCodeE err, const KtInfo::walletTypeWithAddressS &walletType,
        const QStringList &addresses, const QHash<QString, balanceReply> &balances);
    void onAddressExistsFilled(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType, const QString &sourcePublicID,
        bool exists, bool explicitCall, bool internalCall);
    void onAddressVerifiedFilled(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType,
        const QHash<QString, KtInfo::AddressVerifiedE> &results);
    void onWalletStakingInfoFilled(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType,
        const QHash<QString, KtInfo::walletStakingInfoS> &walletStakingInfoS);
    void onWalletInfoToAdd(const QHash<KtInfo::WalletTypeE, QStringList> &addrsToCheckValid,
        const QHash<KtInfo::WalletTypeE, QStringList> &addrsToCheckBalance,
        const QHash<KtInfo::WalletTypeE, QList<KtWallets::walletInfo>> &groupedWalletsByType);
    void onSettingChanged(const QString &key, const QVariant &value);
    // ---- staking and name resolution (KtWalletsStaking.cpp, KtWalletsNames.cpp) ----
    void onStakePoolsFilled(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType);
    void onResolveNameFilled(KtInfo::ErrorCodeE err, const KtInfo::walletTypeWithAddressS &walletType,
        const QStringList &requested, const QHash<QString, QString> &resolved);
    void onResolveAddressFilled(KtInfo::ErrorCodeE err, const KtInfo::walletTypeWithAddressS &walletType,
        const QStringList &requested, const QHash<QString, QList<KtLib::resolvedAddressS>> &resolved, bool ownCall);
    void onSelectedCurrencyChanged(KtInfo::WalletTypeE currency);

public:
    // ---- staking and name resolution (KtWalletsStaking.cpp, KtWalletsNames.cpp) ----
    Q_INVOKABLE void resolveName(KtInfo::WalletTypeE walletType, const QString &name);
    Q_INVOKABLE void resolveAddress(KtInfo::WalletTypeE walletType, const QString &address);
    static QVariantList domainNameList(const QList<KtLib::resolvedAddressS> &names);

private slots:
    void onLoadFinished(const KtWallets::loadResultS &result);

private:
    void addWalletsOfTypes(uchar device, const QList<KtInfo::WalletTypeE> &types, bool expandSameTypes,
        bool queryDisabledTypes, bool announceAdded);
    void launchLoad(const loadSnapshotS &snapshot);
    loadSnapshotS snapshotFor(uchar device, const QList<KtInfo::WalletTypeE> &types) const;
    rowContextS liveContext() const;
    currencyFactsS liveFacts(KtInfo::WalletTypeE type) const;
    void countRequest();
    void uncountRequest();
    void appendRows(const QList<walletInfo> &rows);
    // The load's rows, those of a type whose address types changed while it ran made again.
    QHash<KtInfo::WalletTypeE, QList<walletInfo>> withLiveAddresses(const loadResultS &result) const;
    // Makes the address forms of the type's rows again (its address types changed): a dataChanged
    // of each row whose forms changed, and their balances and names asked again over the new forms.
    void recomputeAddresses(const rowContextS &context, KtInfo::WalletTypeE walletType);
    void copyToSiblingWallets(int row, int role);
    void loadValidatedAddresses();
    void storeValidatedAddresses();
    bool pendingBackupChangesEmpty() const;
    // ---- staking and name resolution (KtWalletsStaking.cpp, KtWalletsNames.cpp) ----
    void connectStakingAndNames();
    // Asks the naming services for the wallets of the currency (and of its network) not asked yet.
    void requestNames(KtInfo::WalletTypeE currency);

    KtLib *lib;
    // The currency whose wallets' names are wanted (the selected one); rows of it that arrive later
    // are asked for as they come.
    KtInfo::WalletTypeE nameCurrency = KtInfo::WT_err_walletType;
    KtFiatCurrencies *fiatCurrencies;
    KtCurrencies *currencies;
    KtApplication *application;
    KtSettings *settings;
    QList<walletInfo> wallets;
    WalletAddressIndex addressIndex;
    QMutex retryMutex;
    QAtomicInt pendingRetryCount{0};
    struct retryEntryS {
        KtInfo::walletTypeWithAddressS walletType;
        QStringList addresses;
        qint64 dueAt = 0; // on balanceBackOff's clock
    };
    QList<retryEntryS> retryQueue;
    QList<backupChangeS> pendingBackupChanges;
    // The wallets (type, address) whose hidden bit is being written on the device.
    QSet<QPair<quint32, QString>> hiddenWrites;
    mutable QMutex backupMutex;
    QAtomicInt refreshingCounter{0};
    QAtomicInt fetchingCounter{0};
    // Set by the bridge's network reports on the thread that reports (through networkReports).
    std::atomic<bool> networkRecovered{ true };
    AnswerGate networkReports;
    QHash<KtInfo::WalletTypeE, QStringList> validatedAddresses;
    std::atomic<int> walletsStatus_{KtInfo::EC_NO_ERROR};
    QTimer validateTimer;
    QTimer recheckTimer;
    // A failed balance is asked again on a pause of its own: the first within a few seconds, each
    // further one half as long again, up to the recheck interval (GUI thread only).
    RetryBackOff balanceBackOff{2000, 1.5, 60000};
    QTimer balanceRetryTimer;
    void armBalanceRetry();
    static QString retryKey(const KtInfo::walletTypeWithAddressS &walletType, const QStringList &addresses);
    // The balance requests this model sent whose answers are still to come, by retryKey: only
    // their answers lower the request count (GUI thread only).
    QHash<QString, int> balancesInFlight;
    void countBalanceRequest(const KtInfo::walletTypeWithAddressS &walletType, const QStringList &addresses);
    bool takeBalanceRequest(const QString &key);
    // The staking requests this model sent whose answers are still to come, by wallet type: the
    // answers to other models' requests do not lower this model's count (GUI thread only).
    QHash<KtInfo::WalletTypeE, int> stakingInFlight;
    void countStakingRequest(KtInfo::WalletTypeE walletType);
    bool takeStakingRequest(KtInfo::WalletTypeE walletType);
    // The current device's key came: the validated addresses a load made before could not read.
    void onDeviceKeyReady(quint8 device);
    QMutex addressesToVerifyMutex;
    QHash<KtInfo::WalletTypeE, QStringList> addressesToVerify;
    quint64 generation_ = 0; // raised by every clear()
};

// The sender of one load's result: created on the GUI thread without a thread of its own, held
// and deleted by the load, emitting from the worker thread.
class WalletLoadRelay : public QObject
{
    Q_OBJECT

signals:
    void finished(KtWallets::loadResultS result);
};

Q_DECLARE_METATYPE(KtWallets::walletInfo)
Q_DECLARE_METATYPE(KtWallets::backupChangeS)
Q_DECLARE_METATYPE(KtWallets::loadResultS)
