#pragma once
// The currency list model: one row (a KtCurrencyDetails) per currency or token that the current
// device can hold, and beside the rows the description of every currency the program knows, one
// per wallet type: the built-in coins and tokens, later the user's custom tokens.
//
// Rows live on the GUI thread and are read there only. The descriptions are also read from other
// threads (fiat values are computed on the transaction worker): they are guarded by a read-write
// lock, which the record readers take for reading and the GUI thread's writers for writing.

#include "models/CurrencyInfo.h"
#include "models/KtItemModel.h"
#include "models/RetryBackOff.h"
#include "types/KtAmount.h"
#include "types/KtInfo.h"
#include "types/RootInstance.h"
#include "types/Uint256Metatype.h"

#ifndef Q_MOC_RUN
#include <tamberlib/cryptoFiatDetailS.h>
#include <tamberlib/currencyExtraInfoS.h>
#include <tamberlib/minMaxFeesS.h>
#endif

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPair>
#include <QReadWriteLock>
#include <QSet>
#include <QTimer>
#include <QVariantList>

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <functional>

class KtCurrencyDetails;
class KtDevices;
class KtFiatCurrencies;
class KtLib;
class KtSettings;
class KtWallets;

class KtCurrencies : public KtItemModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_MOC_INCLUDE("models/KtCurrencyDetails.h")
    Q_PROPERTY(bool refreshingExchangeDetails READ refreshingExchangeDetails NOTIFY refreshingExchangeDetailsChanged)
    Q_PROPERTY(bool refreshingStakePools READ refreshingStakePools NOTIFY refreshingStakePoolsChanged)
    Q_PROPERTY(QVariantList missingTokens READ missingTokens NOTIFY missingTokensChanged)

public:
    enum Roles {
        TypeRole = 257,
        BaseTypeRole,
        ParentTypeRole,
        ParentNameRole,
        HasParentRole,
        NameRole,
        ShortNameRole,
        FontTickerRole,
        MultiplierRole,
        DecimalPlacesRole,
        LastUsedRole,
        UsedRole,
        TotalFullAmountRole,
        TotalAvailableAmountRole,
        FiatFullAmountRole,
        FiatAvailableAmountRole,
        ChangePercent1hRole,
        ChangePercent24hRole,
        ChangePercent7dRole,
        ChangePercent30dRole,
        ChangePercentBtc24hRole,
        HistoryDayRole,
        HistoryWeekRole,
        HistoryMonthRole,
        HistoryYearRole,
        LastUpdateRole,
        CurrentValueRole,
        Min24hRole,
        Max24hRole,
        TradingVol24hRole,
        TotalSupplyRole,
        CirculatingSupplyRole,
        BtcValueRole,
        MarketCapRole,
        DilutedValuationRole,
        MinFeeRole,
        AvgFeeRole,
        MaxFeeRole,
        BaseFeeRole,
        MinAccountBalanceRole,
        AccountCreationFeeRole,
        MinSendAmountRole,
        HasGasLimitRole,
        IsEnabledRole,
        NewEnabledRole,
        IsRemovedRole,
        ChildrenNewEnabledRole,
        CustomTypeRole,
        AddressTypesRole,
        CurrencyAddressRole,
        FeeTypeRole,
        ExtraFieldsRole,
        ExtraInfoRole,
        NetworkIdRole,
        GroupRole,
        GroupNameRole,
        ExchangeDataRole,
        StakePoolDataRole,
        DelegatedRepDataRole,
        UniqueIdRole,
        AvailableCustomTypesRole,
        FavoriteRole,
        NetworkStatusRole,
        NetworkErrorRole,
    };

    KtCurrencies(KtLib *bridge, KtSettings *settings, KtDevices *devices);
    ~KtCurrencies() override;

    static KtCurrencies *create(QQmlEngine *engine, QJSEngine *scriptEngine)
    {
        return RootInstance<KtCurrencies>::create(engine, scriptEngine);
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE QVariant data(const QModelIndex &index, int role) const override;
    using KtItemModel::data;
    Q_INVOKABLE bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    using KtItemModel::setData;
    QList<int> numericRoles() const override;
    QList<int> boolRoles() const override;
    QList<int> dateTimeRoles() const override;

    // Whether the rows were filled for a connected device (set before they are inserted).
    virtual bool isFilled() const { return currenciesLoaded_.load(); }
    // The multiplier (smallest units per whole coin) of a currency the model knows; false when it
    // knows none of that type. Safe to call from any thread.
    virtual bool currencyMultiplier(KtInfo::WalletTypeE type, uint256_t *multiplier) const;

    // ---- custom currencies and tokens ----
    // Adds a currency: a token of the network type, or (isNetwork) the network's own coin of that
    // type with networkId its chain id. importing turns an address clash into a change and adds
    // without announcing customCurrencyAdded.
    virtual KtInfo::ErrorCodeE insertCurrency(KtInfo::WalletTypeE type, KtInfo::CustomizableCurrencyTypeE customType,
        QString name, QString shortName, QString address, int decimalPlaces, bool isNetwork, QString networkId,
        QDateTime lastUsed, bool importing);
    // Removes a custom currency; for a network, its tokens first. unchecked skips the custom-token test.
    virtual KtInfo::ErrorCodeE removeCustomCurrency(KtInfo::WalletTypeE walletType, bool unchecked);
    // Renames or re-points a custom token; unchecked skips the custom-token and duplicate tests.
    KtInfo::ErrorCodeE changeCustomCurrency(KtInfo::WalletTypeE walletType, const QString &name, const QString &shortName,
        const QString &address, int decimalPlaces, bool unchecked);
    // The user's own forms of the three (checks on).
    Q_INVOKABLE KtInfo::ErrorCodeE addCustomCurrency(KtInfo::WalletTypeE parentType, KtInfo::CustomizableCurrencyTypeE customType,
        const QString &name, const QString &shortName, const QString &address, int decimalPlaces);
    Q_INVOKABLE KtInfo::ErrorCodeE changeCustomCurrency(KtInfo::WalletTypeE walletType, const QString &name,
        const QString &shortName, const QString &address, int decimalPlaces);
    Q_INVOKABLE KtInfo::ErrorCodeE removeCustomCurrency(KtInfo::WalletTypeE walletType);
    // The wallet type a new token of that kind on that network gets: one above the highest one of
    // the kind there. The index may come out as 4096, which no token can have.
    KtInfo::WalletTypeE allocateTokenType(KtInfo::WalletTypeE parentType, KtInfo::CustomizableCurrencyTypeE customType) const;
    // The stored custom tokens, and their import.
    virtual QJsonObject customCurrenciesJson();
    virtual void importCustomCurrencies(const QJsonObject &object);
    // Which currencies are shown, by full type text: from the rows (fromSettings false) or from the
    // stored choices; and their import (writeSettings: the changed choices are stored too).
    virtual QJsonObject enabledCurrenciesJson(bool fromSettings);
    virtual void importEnabledCurrencies(const QJsonObject &object, bool writeSettings);

    // ---- token searches in the backend's directory ----
    // A search answered to QML through tokenSearchFilled.
    Q_INVOKABLE void tokenSearch(KtInfo::WalletTypeE parentType, KtInfo::CustomizableCurrencyTypeE customType,
        const QString &contractAddress = QString(), const QStringList &addresses = QStringList(),
        const QString &nameContains = QString());
    // A search for several contracts; internal answers feed the missing tokens and transfer targets.
    Q_INVOKABLE void tokenSearchInt(KtInfo::WalletTypeE parentType, KtInfo::CustomizableCurrencyTypeE customType,
        const QStringList &contractAddress = QStringList(), const QStringList &addresses = QStringList(),
        const QString &nameContains = QString(), bool internal = false);
    // A public search for one known token.
    Q_INVOKABLE void tokenSearch2(const KtInfo::walletTypeWithAddressS &type);
    // Asks which tokens the wallets of the network hold that the model does not list yet.
    Q_INVOKABLE void findMissingTokens(KtInfo::WalletTypeE searchType, const QStringList &walletAdresses = QStringList());
    // Adds the candidates (maps as missingTokens gives them): {"err", "added"}.
    Q_INVOKABLE QVariant addMissingTokens(const QVariantList &tokenList);
    Q_INVOKABLE QVariant addMissingTokens();
    Q_INVOKABLE void clearMissingTokens();
    int pendingTokenSearches() const { return pendingTokenSearches_.load(); }
    // ---- end of custom currencies and tokens ----

    // ---- shown, favourite and selected currencies ----
    // Commits the pending shown/hidden choices (newEnabled) of every row, and drops them.
    Q_INVOKABLE void applyNewEnabled();
    Q_INVOKABLE void resetNewEnabled();
    // Remembers when the currency was used and asks for its offers; -1 selects none.
    Q_INVOKABLE void selectCurrency(KtInfo::WalletTypeE currency);
    // The row used last (the first of equal dates), -1 when no row has a date.
    Q_INVOKABLE int lastUsedIndex() const;
    // Asks again for the offers of the currency against every other shown one.
    Q_INVOKABLE void refreshExchangeInfo(KtInfo::WalletTypeE walletType);
    Q_INVOKABLE QString currencyName(const QVariant &type) const;
    // Recomputes the network rows' flag that some token of theirs is chosen.
    void updateChildrenNewEnabled(const QList<KtInfo::WalletTypeE> &networks);
    // Every row of the network, in row order.
    QList<int> rowsOfParentType(KtInfo::WalletTypeE type) const;

    // ---- exchange offers ----
    // Asks for the offers of the row's currency into targets, and for the selected currency's
    // purchase offers in the selected fiat (and US dollars).
    void requestExchangeDetails(int row, const QList<KtInfo::walletTypeWithAddressS> &targets);
    // Takes every offer into that currency out of every row.
    void removeExchangeOffersTo(const KtInfo::walletTypeWithAddressS &identity);

    // ---- timing (tests) ----
    // The clock of the last-used dates.
    void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }
    // Multiplies the periods of the fee and retry timers (tests run them faster); restarts both.
    void setTimerScale(double scale);
    // The clock of the fee answers' retries (milliseconds; the monotonic clock by default).
    void setFeeRetryClock(RetryBackOff::Clock clock) { feeBackOff_.setClock(std::move(clock)); }
    // The fee timer's period before the scale, in milliseconds.
    int feeUpdaterIntervalMs() const { return feeIntervalMs_; }

    void setFiatCurrencies(KtFiatCurrencies *fiat);
    void setWallets(KtWallets *wallets);

    // The network events of the last minute per wallet type, oldest first (an empty list for a
    // type whose events have all expired), from the application object's bookkeeping.
    using NetworkOutcomes = QMap<KtInfo::WalletTypeE, QList<QPair<KtInfo::NetworkStatusE, KtInfo::ErrorCodeE>>>;
    // Sets each row's network status and errors from its type's events; keeps the last table.
    void updateNetworkStatus(const NetworkOutcomes &outcomes);
    // The same where only the rows of the changed types can differ from the last outcomes.
    void updateNetworkStatus(const NetworkOutcomes &outcomes, const QList<KtInfo::WalletTypeE> &changedTypes);
    const NetworkOutcomes &networkOutcomes() const { return networkOutcomes_; }

    // ---- rows ----
    // A new details object of the type (a child of the model, not yet a row). One whose group is
    // WG_unknownGroup stands for a type the model has no description of. lastUsed may be null.
    KtCurrencyDetails *createCurrencyDetails(KtInfo::WalletTypeE type, const QHash<KtInfo::WalletTypeE, QDateTime> *lastUsed);
    // The details object answered for no currency (type -1); the previous one is deleted later.
    void setNoCurrencyDetails(KtCurrencyDetails *details);
    // Whether the currency still needs the chain's extra information from the library.
    bool needsExtraInfo(const KtCurrencyDetails *details) const;
    Q_INVOKABLE KtCurrencyDetails *currencyObject(KtInfo::WalletTypeE walletType) const;
    // Whether the last fee answer that concerned the network of walletType failed. A network
    // whose fee comes from no levels (no fee at all, or the service answered it without levels)
    // never fails; nor one that no answer has concerned yet. On a network where the user pays a
    // price for the fee (the EVM networks, the Bitcoin family) a good answer without levels, or
    // with a level of zero, is no answer: it fails too while no answer has brought levels.
    Q_INVOKABLE bool feeFetchFailed(KtInfo::WalletTypeE walletType) const;
    // Whether the fee levels of walletType's network, where the user pays a price for the fee, are
    // still on their way: no answer (good or failed) has concerned the network yet.
    Q_INVOKABLE bool feeLevelsAwaited(KtInfo::WalletTypeE walletType) const;
    // Whether the user pays a price for the fee on walletType's network (the EVM networks, the
    // Bitcoin family): no fee chosen by anyone is zero there.
    Q_INVOKABLE bool feeIsUserPrice(KtInfo::WalletTypeE walletType) const;
    // A send form of walletType opens (open) or closes. While one is open on a network whose last
    // fee answer failed (or brought no levels), its fees are asked again: 30 s after the failure,
    // then after twice the pause each time it fails again, at most the fee timer's period.
    Q_INVOKABLE void watchFees(KtInfo::WalletTypeE walletType, bool open);

    // ---- lookups over the rows (GUI thread) ----
    int indexOfType(KtInfo::WalletTypeE type) const;
    // The row of a currency: its network's rows whose contract equals the address ignoring case
    // (an empty address also finds the row whose contract is forty zeros); for a user-added EVM
    // network also the same network id. -1 when none.
    int findCurrencyIdx(const KtInfo::walletTypeWithAddressS &type) const;
    KtInfo::WalletTypeE findCurrency(const KtInfo::walletTypeWithAddressS &type) const;
    // QML's forms: never a currency of a user-added EVM network.
    Q_INVOKABLE KtInfo::WalletTypeE findCurrency(KtInfo::WalletTypeE parentType, const QString &contractAddress) const;
    Q_INVOKABLE int findCurrencyIdx(KtInfo::WalletTypeE parentType, const QString &contractAddress) const;
    virtual KtInfo::WalletTypeE findCurrencyByChainId(qulonglong chainId) const;
    KtInfo::walletTypeWithAddressS typeWithAddress(KtInfo::WalletTypeE type) const;
    KtInfo::WalletTypeE canTransferToType(KtInfo::WalletTypeE type) const;
    QString stakePoolIdFromHash(KtInfo::WalletTypeE type, const QString &hash) const;
    int rowOfSettingKey(const QString &settingsKey) const;
    // Whether two addresses are the same wallet address once both are in the first one's form.
    Q_INVOKABLE bool compareAddresses(KtInfo::WalletTypeE walletType, const QString &address1, const QString &address2) const;

    // ---- lookups over the descriptions (any thread) ----
    // Every known type that lives on the same device wallet type.
    QList<KtInfo::WalletTypeE> sameWalletTypes(KtInfo::WalletTypeE type) const;
    bool isCurrencyEnabled(KtInfo::WalletTypeE type, bool anyOfNetwork) const;
    bool supportsStaking(KtInfo::WalletTypeE type) const;
    QString currencyAddress(KtInfo::WalletTypeE type) const;
    QString currencyTicker(KtInfo::WalletTypeE type) const;
    uint256_t currencyMultiplier(KtInfo::WalletTypeE type) const;
    Q_INVOKABLE QString currencyShortName(const QVariant &type) const;
    // A copy of the description of a type; false (and *info untouched) when there is none.
    bool currencyRecord(KtInfo::WalletTypeE type, currencyInfoS *info) const;
    // A copy of every description.
    CurrencyInfoTable currencyInfo() const;
    // Adds or replaces, and removes, a description (GUI thread).
    void storeCurrencyRecord(KtInfo::WalletTypeE type, const currencyInfoS &info);
    void eraseCurrencyRecord(KtInfo::WalletTypeE type);

    bool refreshingExchangeDetails() const { return refreshingExchangeDetailsCount_.load() != 0; }
    bool refreshingStakePools() const { return refreshingStakePoolsCount_.load() != 0; }
    QVariantList missingTokens() const;

signals:
    // walletTypes: on success the networks whose levels the answer carried, on failure the
    // networks whose levels it failed to bring.
    void minMaxFeesFilled(KtInfo::ErrorCodeE err, QVariantList walletTypes);
    void currencyInfoRefreshed(KtInfo::ErrorCodeE err, QVariantList walletTypes);
    void refreshingExchangeDetailsChanged();
    void refreshingStakePoolsChanged();
    void missingTokensChanged();
    void tokenSearchFilled(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE parentType,
        KtInfo::CustomizableCurrencyTypeE customType, QVariantList tokenData);
    void customCurrencyRemoved(KtInfo::WalletTypeE walletType);
    void customCurrencyAdded(KtInfo::walletTypeWithAddressS walletType);
    void stakePoolsFilled(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType);
    void selectedCurrencyChanged(KtInfo::WalletTypeE currency);

public slots:
    void onClear();
    void onRefresh();
    void onFiatChanged(KtInfo::FiatTypeE fiat);
    void onWalletsInserted(const QModelIndex &parent, int first, int last);
    void onWalletsAboutToBeRemoved(const QModelIndex &parent, int first, int last);
    void onWalletsRemoved(const QModelIndex &parent, int first, int last);
    void onWalletDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles);
    void onWalletDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);

    // Answers of the bridge.
    // asked: the networks the request asked for.
    void onMinMaxFeesFilled(KtInfo::ErrorCodeE err, const QHash<KtInfo::WalletTypeE, minMaxFeesS>& reply,
        const QList<KtInfo::WalletTypeE>& asked = {});
    void onCurrencyExtraInfoFilled(KtInfo::ErrorCodeE err, const QHash<KtInfo::WalletTypeE, currencyExtraInfoS> &reply);
    void onStakePoolInfoFilled(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType, const QList<KtInfo::stakePoolInfoS> &poolInfo);
    void onDrepInfoFilled(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType, const QList<KtInfo::dRepInfoS> &dRepInfo);
    void onExchangeCurrencyInfoFilled(
        KtInfo::ErrorCodeE err, const QHash<KtInfo::walletTypeWithAddressS, cryptoFiatDetailS> &exchangeCurrencyInfo);
    void onExchangeDetailsFilled(KtInfo::ErrorCodeE err, const QList<KtInfo::walletTypeWithAddressS> &from,
        const QList<KtInfo::walletTypeWithAddressS> &to, const KtAmount &fromAmount, const QString &exchangeID,
        bool isOffer, const QList<KtInfo::fullExchangeDetailsS> &details);
    void onExchangePairsFilled(
        KtInfo::ErrorCodeE err, const QHash<KtInfo::walletTypeWithAddressS, QList<KtInfo::walletTypeWithAddressS>> &pairs);
    void onTokenSearchFilled(KtInfo::ErrorCodeE err, const KtInfo::fullCustomTypeS &type, const QVariantList &tokenData,
        bool internalCall);
    // The device's address types of a network: kept in the device list and, for the current
    // device, given to the rows of that network that lack them.
    void onAddressTypesFilled(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType,
        const QList<KtInfo::AddressTypeE> &addressTypes);

protected:
    // The exchange signature kinds the current device accepts (KtInfo::ExchangeSigTypeE values).
    virtual QSet<int> exchangeSignatureTypes() const;

private slots:
    void onSettingChanged(const QString &key, const QVariant &value);
    // The current device's settings can be read now: its rows take their last-used times.
    void onDeviceKeyReady(quint8 device);
    void onFeeUpdaterTimeout();
    void onPendingExchangesTimeout();
    void onFeeRetryTimeout();

private:
    // One token of the directory that the wallets hold.
    struct missingTokenS {
        KtInfo::WalletTypeE parentType = KtInfo::WT_err_walletType;
        KtInfo::CustomizableCurrencyTypeE customType = KtInfo::CCT_None;
        QString name;
        QString shortName;
        QString address;
        int decimals = 0;
        bool supported = true;
        bool sameToken(const missingTokenS &other) const;
    };
    struct pendingExchangeS {
        KtInfo::walletTypeWithAddressS currency;
        QList<KtInfo::walletTypeWithAddressS> counterparts;
    };
    // The last fee answer that concerned a network.
    struct feeStateS {
        KtInfo::ErrorCodeE status = KtInfo::EC_NO_ERROR;
        // A good answer that asked for the network brought no levels of it.
        bool withoutLevels = false;
        // An answer, good or failed, has concerned the network.
        bool answered = false;
        // The levels the rows hold came from a good answer (on a network where the user pays a
        // price for the fee, none of them zero).
        bool levelsKnown = false;
    };

    KtCurrencyDetails *detailsAt(int row) const;
    // The last-used times the current device's settings hold, by type.
    QHash<KtInfo::WalletTypeE, QDateTime> storedLastUsedDates() const;
    QVariant roleValue(const KtCurrencyDetails *details, int role) const;
    // The address types a row of the type starts with: the fixed ones of EOS and of Solana's coin,
    // else those the device list keeps for the current device. Never waits for the device: when
    // the list has none yet they are asked for on the bridge's worker and the answer reaches the
    // rows later (onAddressTypesFilled, a dataChanged of AddressTypesRole).
    QList<KtInfo::AddressTypeE> addressTypesOf(KtInfo::WalletTypeE type, const currencyInfoS &info) const;
    // The fixed address types of a type into *types; false for a type whose types the device gives.
    static bool fixedAddressTypes(KtInfo::WalletTypeE type, const currencyInfoS &info, QList<KtInfo::AddressTypeE> *types);
    // The wallet type under which the device gives a type's address types.
    static KtInfo::WalletTypeE addressTypesKey(KtInfo::WalletTypeE type);
    QString parentNameOf(KtInfo::WalletTypeE type, const QString &ownName) const;
    void sendFirstRequests();
    void restoreFavorites();
    void applyCustomEndpoints();
    void warn(const QString &message) const;
    QDateTime now() const { return clock_ ? clock_() : QDateTime::currentDateTime(); }
    void startFeeUpdater(qint64 minutes);
    // The retries of the networks a fee answer concerned, as it left them; arms the retry timer.
    void noteFeeRetries(const QList<KtInfo::WalletTypeE>& networks);
    void armFeeRetry();
    KtInfo::walletTypeWithAddressS identityOf(const KtCurrencyDetails *details) const;
    // Stores the wallets' sums of the row's type and announces them with the fiat values made
    // from them; true when one of them changed.
    bool recount(int row);
    // Whether a failed fee answer can concern the network: it takes its fee from levels and no
    // good answer has told that it has none.
    bool hasFeeLevels(KtInfo::WalletTypeE network) const;
    void recountAllTotals();
    int rowOfWalletType(KtInfo::WalletTypeE type) const;

    // Steps other parts of the model take during a refresh and a row's creation.
    void publishMissingTokens();
    void updateChildrenNewEnabledOfRows(const QList<int> &rows);
    void loadEnabledCurrencies();
    void requestTokenSearch(const KtInfo::fullCustomTypeS &type, const QStringList &contracts);
    void requestStakingInfo(KtCurrencyDetails *details);
    void saveCustomCurrency(KtInfo::WalletTypeE parentType, const currencyInfoS &record);
    // Deletes the entries of the older "erc20" group that hold the contract.
    void removeLegacyEntries(const QString &contract);
    QVariantList canTransferToTargets(const QVariantMap &token) const;

    KtLib *lib_;
    KtSettings *settings_;
    KtDevices *devices_;
    KtWallets *wallets_ = nullptr;
    KtFiatCurrencies *fiat_ = nullptr;
    int selectedType_ = -1;
    QList<KtCurrencyDetails *> rows_;
    // Rows of a refresh made but not yet announced: the parent names of later ones come from them.
    QList<KtCurrencyDetails *> newRows_;
    mutable QReadWriteLock infoLock_;
    CurrencyInfoTable currencyInfo_;
    QList<KtInfo::WalletTypeE> removedWalletTypes_;
    QTimer feeUpdater_;
    std::atomic<int> pendingTokenSearches_{0};
    QMutex pendingExchangesMutex_;
    QList<pendingExchangeS> pendingExchanges_;
    QTimer pendingExchangesTimer_;
    std::atomic<int> refreshingExchangeDetailsCount_{0};
    std::atomic<int> refreshingStakePoolsCount_{0};
    QList<missingTokenS> foundTokens_;
    QList<missingTokenS> missingTokens_;
    // The missing tokens were published while a search was still out: announced when none is.
    bool missingTokensHeldBack_ = false;
    std::atomic<bool> currenciesLoaded_{false};
    std::atomic<bool> importingEnabled_{false};
    QList<int> rowsToRecount_;
    KtCurrencyDetails *noCurrencyDetails_ = nullptr;
    const QDateTime createdAt_;
    NetworkOutcomes networkOutcomes_;
    std::function<QDateTime()> clock_;
    double timerScale_ = 1.0;
    int feeIntervalMs_ = 0;
    QHash<KtInfo::WalletTypeE, feeStateS> feeStates_;
    // The open send forms per network, and when each failing network's fees are asked again (on
    // the back-off's clock; a network asked and not yet answered has none).
    QHash<KtInfo::WalletTypeE, int> feeWatchers_;
    QHash<KtInfo::WalletTypeE, qint64> feeRetryDue_;
    RetryBackOff feeBackOff_{ 30000, 2.0, 300000 };
    QTimer feeRetryTimer_;
};
