/*
 * Exposes stored fields to QML as properties without a setter there, each with a change signal.
 * Getters hand back a field, scale it, or derive a value from type_, info_, the stored figures and
 * the fiat model. The class itself emits signals only from its three setters; code that writes a
 * field directly has to emit the matching signal, and those of the values derived from it, after
 * the write. Unknown figures are held as maximum values, which some getters translate and others
 * pass on as they are.
 */
#pragma once
// Everything the interface shows of one currency or token: its identity and description, the
// totals of its wallets, market figures and price history in the selected fiat, fees, chain
// parameters, network state, and its exchange-offer, stake-pool and representative lists. The
// currency model makes one per row and is the only writer of its values (its stored members are
// public for that model); QML reads the read-only properties. Market values and fiat amounts are
// computed at each read from the fiat model, which is not owned.

#include "models/CurrencyInfo.h"
#include "models/KtDelegatedReps.h"
#include "models/KtExchangeData.h"
#include "models/KtStakePools.h"
#include "types/KtAmount.h"
#include "types/KtInfo.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <limits>

// Only a pointer is held here, so the full type is needed just where its methods are called.
class KtFiatCurrencies;

// QML can name this type and read its properties but cannot create one. As a QObject it cannot be
// copied, so it is handed around by pointer, and the parent given at construction deletes it.
class KtCurrencyDetails : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("KtCurrencyDetails belongs to the currency list")
    Q_PROPERTY(KtInfo::WalletTypeE type READ type NOTIFY typeChanged)
    Q_PROPERTY(KtInfo::BaseTypeE baseType READ baseType NOTIFY baseTypeChanged)
    Q_PROPERTY(KtInfo::WalletTypeE parentType READ parentType NOTIFY parentTypeChanged)
    Q_PROPERTY(bool hasParent READ hasParent NOTIFY hasParentChanged)
    Q_PROPERTY(KtAmount decimalPlaces READ decimalPlaces NOTIFY decimalPlacesChanged)
    Q_PROPERTY(QString groupName READ groupName NOTIFY groupNameChanged)
    Q_PROPERTY(QString uniqueId READ uniqueId NOTIFY uniqueIdChanged)
    Q_PROPERTY(QString parentName READ parentName NOTIFY parentNameChanged)
    Q_PROPERTY(QDateTime lastUsed READ lastUsed NOTIFY lastUsedChanged)
    Q_PROPERTY(bool used READ used NOTIFY usedChanged)
    Q_PROPERTY(KtAmount totalFullAmount READ totalFullAmount NOTIFY totalFullAmountChanged)
    Q_PROPERTY(KtAmount totalAvailableAmount READ totalAvailableAmount NOTIFY totalAvailableAmountChanged)
    Q_PROPERTY(double changePercent1h READ changePercent1h NOTIFY changePercent1hChanged)
    Q_PROPERTY(double changePercent24h READ changePercent24h NOTIFY changePercent24hChanged)
    Q_PROPERTY(double changePercent7d READ changePercent7d NOTIFY changePercent7dChanged)
    Q_PROPERTY(double changePercent30d READ changePercent30d NOTIFY changePercent30dChanged)
    Q_PROPERTY(double changePercentBtc24h READ changePercentBtc24h NOTIFY changePercentBtc24hChanged)
    Q_PROPERTY(KtAmount tradingVol24h READ tradingVol24h NOTIFY tradingVol24hChanged)
    Q_PROPERTY(qulonglong totalSupply READ totalSupply NOTIFY totalSupplyChanged)
    Q_PROPERTY(qulonglong circulatingSupply READ circulatingSupply NOTIFY circulatingSupplyChanged)
    Q_PROPERTY(double btcValue READ btcValue NOTIFY btcValueChanged)
    Q_PROPERTY(qulonglong minFee READ minFee NOTIFY minFeeChanged)
    Q_PROPERTY(qulonglong avgFee READ avgFee NOTIFY avgFeeChanged)
    Q_PROPERTY(qulonglong maxFee READ maxFee NOTIFY maxFeeChanged)
    Q_PROPERTY(qulonglong baseFee READ baseFee NOTIFY baseFeeChanged)
    Q_PROPERTY(qulonglong minAccountBalance READ minAccountBalance NOTIFY minAccountBalanceChanged)
    Q_PROPERTY(qulonglong accountCreationFee READ accountCreationFee NOTIFY accountCreationFeeChanged)
    Q_PROPERTY(qulonglong minSendAmount READ minSendAmount NOTIFY minSendAmountChanged)
    Q_PROPERTY(QStringList availableWallets READ availableWallets NOTIFY availableWalletsChanged)
    Q_PROPERTY(QList<KtInfo::AddressTypeE> addressTypes READ addressTypes NOTIFY addressTypesChanged)
    Q_PROPERTY(QVariantMap extraInfo READ extraInfo NOTIFY extraInfoChanged)
    Q_PROPERTY(KtInfo::NetworkStatusE networkStatus READ networkStatus NOTIFY networkStatusChanged)
    Q_PROPERTY(QVariantList networkError READ networkError NOTIFY networkErrorChanged)
    Q_PROPERTY(bool hasCurrencyInfo READ hasCurrencyInfo NOTIFY hasCurrencyInfoChanged)
    Q_PROPERTY(KtExchangeData* exchangeData READ exchangeData NOTIFY exchangeDataChanged)
    Q_PROPERTY(KtStakePools* stakePoolData READ stakePoolData NOTIFY stakePoolDataChanged)
    Q_PROPERTY(KtDelegatedReps* delegatedRepData READ delegatedRepData NOTIFY delegatedRepsChanged)
    Q_PROPERTY(KtAmount fiatFullAmount READ fiatFullAmount NOTIFY fiatFullAmountChanged)
    Q_PROPERTY(KtAmount fiatAvailableAmount READ fiatAvailableAmount NOTIFY fiatAvailableAmountChanged)
    Q_PROPERTY(QList<QPointF> historyDay READ historyDay NOTIFY historyDayChanged)
    Q_PROPERTY(QList<QPointF> historyWeek READ historyWeek NOTIFY historyWeekChanged)
    Q_PROPERTY(QList<QPointF> historyMonth READ historyMonth NOTIFY historyMonthChanged)
    Q_PROPERTY(QList<QPointF> historyYear READ historyYear NOTIFY historyYearChanged)
    Q_PROPERTY(QDateTime lastUpdate READ lastUpdate NOTIFY lastUpdateChanged)
    Q_PROPERTY(KtAmount currentValue READ currentValue NOTIFY currentValueChanged)
    Q_PROPERTY(KtAmount min24h READ min24h NOTIFY min24hChanged)
    Q_PROPERTY(KtAmount max24h READ max24h NOTIFY max24hChanged)
    Q_PROPERTY(KtAmount marketCap READ marketCap NOTIFY marketCapChanged)
    Q_PROPERTY(KtAmount dilutedValuation READ dilutedValuation NOTIFY dilutedValuationChanged)
    Q_PROPERTY(QString name READ name NOTIFY infoNameChanged)
    Q_PROPERTY(QString shortName READ shortName NOTIFY infoShortNameChanged)
    Q_PROPERTY(QString fontTicker READ fontTicker NOTIFY infoFontTickerChanged)
    Q_PROPERTY(QString currencyAddress READ currencyAddress NOTIFY infoCurrencyAddressChanged)
    Q_PROPERTY(KtAmount multiplier READ multiplier NOTIFY infoMultiplierChanged)
    Q_PROPERTY(bool hasGasLimit READ hasGasLimit NOTIFY infoHasGasLimitChanged)
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY infoIsEnabledChanged)
    Q_PROPERTY(bool newEnabled READ newEnabled NOTIFY infoNewEnabledChanged)
    Q_PROPERTY(bool isRemoved READ isRemoved NOTIFY infoIsRemovedChanged)
    Q_PROPERTY(KtInfo::CustomizableCurrencyTypeE customType READ customType NOTIFY infoCustomTypeChanged)
    Q_PROPERTY(KtInfo::FeeTypeE feeType READ feeType NOTIFY infoFeeTypeChanged)
    Q_PROPERTY(bool needsMinBalance READ needsMinBalance NOTIFY infoNeedsMinBalanceChanged)
    Q_PROPERTY(bool supportsStaking READ supportsStaking NOTIFY infoSupportsStakingChanged)
    Q_PROPERTY(QString extraFields READ extraFields NOTIFY infoExtraFieldsChanged)
    Q_PROPERTY(KtInfo::WalletGroupE group READ group NOTIFY infoGroupChanged)
    Q_PROPERTY(QVariantList availableCustomTypes READ availableCustomTypes NOTIFY infoAvailableCustomTypesChanged)
    Q_PROPERTY(bool childrenNewEnabled READ childrenNewEnabled NOTIFY infoChildrenNewEnabledChanged)
    Q_PROPERTY(QString networkId READ networkId NOTIFY infoNetworkIdChanged)
    Q_PROPERTY(bool favorite READ favorite NOTIFY infoFavoriteChanged)

public:
    // The price history of one fiat currency: points of (seconds since the Unix epoch, value).
    struct historyS {
        // Points must run from oldest to newest, since lastUpdate() takes the last one as the
        // latest. If this list is empty, lastUpdate() is invalid even when the other three hold
        // points.
        QList<QPointF> day;
        QList<QPointF> week;
        QList<QPointF> month;
        QList<QPointF> year;
    };

    // The marks of figures that are not known.
    static constexpr qint64 kNoChange = std::numeric_limits<qint64>::max();
    // The maximum serves as the mark because 0 is a real figure, such as a day without trades. A
    // writer must store this mark when a figure is missing; with 0, marketCap() would show a plain
    // 0 in place of a Partial one.
    static constexpr quint64 kNoFigure = std::numeric_limits<quint64>::max();

    // The fiat model may be null; otherwise it is kept as a raw pointer and must outlive the use
    // of this object.
    KtCurrencyDetails(KtFiatCurrencies *fiat, QObject *parent);
    ~KtCurrencyDetails() override;

    KtInfo::WalletTypeE type() const { return type_; }
    KtInfo::BaseTypeE baseType() const;
    KtInfo::WalletTypeE parentType() const;
    // A type that is its own parent counts as having none, so this follows type_ alone.
    bool hasParent() const { return parentType() != type_; }
    KtAmount decimalPlaces() const;
    // A group of value 66 and the name Coin give "ABCoin", so rows sort by group first and by name
    // within a group. Only the low 8 bits of the group are used.
    QString groupName() const;
    QString uniqueId() const;
    QString parentName() const { return parentName_; }
    QDateTime lastUsed() const { return lastUsed_; }
    bool used() const { return used_; }
    KtAmount totalFullAmount() const { return totalFullAmount_; }
    KtAmount totalAvailableAmount() const { return totalAvailableAmount_; }
    // An unknown change comes back as 0.0, the same as a change of exactly zero.
    double changePercent1h() const { return percent(changePercent1h_); }
    double changePercent24h() const { return percent(changePercent24h_); }
    double changePercent7d() const { return percent(changePercent7d_); }
    double changePercent30d() const { return percent(changePercent30d_); }
    double changePercentBtc24h() const { return percent(changePercentBtc24h_); }
    // The stored volume is in millionths: a price of 200 and a stored 2500000 give 200 * 2500000 /
    // 1000000 = 500.
    KtAmount tradingVol24h() const;
    // An unknown supply comes back as kNoFigure itself, 18446744073709551615, whereas
    // dilutedValuation() turns it into a Partial zero.
    qulonglong totalSupply() const { return totalSupply_; }
    qulonglong circulatingSupply() const { return circulatingSupply_; }
    // NaN when unknown, which compares unequal even to itself, so test it with isNaN(). A stored
    // 1500000 reads as 1.5.
    double btcValue() const;
    qulonglong minFee() const { return minFee_; }
    qulonglong avgFee() const { return avgFee_; }
    qulonglong maxFee() const { return maxFee_; }
    qulonglong baseFee() const { return baseFee_; }
    qulonglong minAccountBalance() const { return minAccountBalance_; }
    qulonglong accountCreationFee() const { return accountCreationFee_; }
    qulonglong minSendAmount() const { return minSendAmount_; }
    QStringList availableWallets() const { return availableWallets_; }
    QList<KtInfo::AddressTypeE> addressTypes() const { return addressTypes_; }
    QVariantMap extraInfo() const { return extraInfo_; }
    KtInfo::NetworkStatusE networkStatus() const { return networkStatus_; }
    // Rebuilds the list at each call as variants that QML can read, in stored order and with
    // duplicates kept.
    QVariantList networkError() const;
    bool hasCurrencyInfo() const { return hasCurrencyInfo_; }
    // Null until the pointer is set, so bindings must check before reading through it; the same
    // holds for the next two getters.
    KtExchangeData *exchangeData() const { return exchangeData_; }
    KtStakePools *stakePoolData() const { return stakePoolData_; }
    KtDelegatedReps *delegatedRepData() const { return delegatedRepData_; }
    KtAmount fiatFullAmount() const;
    KtAmount fiatAvailableAmount() const;
    // Each of the four history getters repeats the lookup by selected fiat. A fiat without a
    // record gives an empty list, not an error.
    QList<QPointF> historyDay() const { return history().day; }
    QList<QPointF> historyWeek() const { return history().week; }
    QList<QPointF> historyMonth() const { return history().month; }
    QList<QPointF> historyYear() const { return history().year; }
    // Taken from the last day point: an x of 120.9 gives second 120.
    QDateTime lastUpdate() const;
    // The numbers 0, 1 and 2 are the selectors of marketValue(); swapping them would mislabel the
    // figures without a compile error.
    KtAmount currentValue() const { return marketValue(0); }
    KtAmount min24h() const { return marketValue(1); }
    KtAmount max24h() const { return marketValue(2); }
    // The divisor is 1 because supplies are in whole coins: a price of 50 and 2000 coins give
    // 100000, in the units of the price.
    KtAmount marketCap() const { return priceTimes(circulatingSupply_, 1); }
    KtAmount dilutedValuation() const { return priceTimes(totalSupply_, 1); }

    QString name() const { return info_.name; }
    QString shortName() const { return info_.shortName; }
    QString fontTicker() const { return info_.fontTicker; }
    QString currencyAddress() const { return info_.currencyAddress; }
    KtAmount multiplier() const { return KtAmount(uint256_t(info_.multiplier)); }
    bool hasGasLimit() const { return info_.hasGasLimit; }
    bool isEnabled() const { return info_.isEnabled; }
    bool newEnabled() const { return info_.newEnabled; }
    bool isRemoved() const { return info_.isRemoved; }
    KtInfo::CustomizableCurrencyTypeE customType() const { return info_.customType; }
    KtInfo::FeeTypeE feeType() const { return info_.feeType; }
    bool needsMinBalance() const { return info_.needsMinBalance; }
    bool supportsStaking() const { return info_.supportsStaking; }
    QString extraFields() const { return info_.extraFields; }
    KtInfo::WalletGroupE group() const { return info_.group; }
    QVariantList availableCustomTypes() const { return info_.availableCustomTypes; }
    bool childrenNewEnabled() const { return info_.childrenNewEnabled; }
    QString networkId() const { return info_.networkId; }
    bool favorite() const { return info_.favorite; }

    // Writers that store and announce a value only when it differs from the stored one.
    void setLastUsed(const QDateTime &lastUsed);
    // Lists compare element by element, so the same types in another order count as a change.
    void setAddressTypes(const QList<KtInfo::AddressTypeE> &types);
    // Assigning info_.networkId directly would skip both this signal and the one for uniqueId.
    void setNetworkId(const QString &networkId);

    // ---- stored values, written by the currency model only ----
    KtInfo::WalletTypeE type_ = KtInfo::WT_err_walletType;
    QDateTime lastUsed_;
    bool used_ = false;
    // Stored rather than derived from parentType(), so the writer must keep it in step with type_.
    QString parentName_;
    // The fiat amounts are computed from these two totals, so a write here calls for the fiat
    // signal as well as the total's own.
    KtAmount totalFullAmount_{quint64(0)};
    KtAmount totalAvailableAmount_{quint64(0)};
    // A stored 2500000 reads as 2.5 percent. Falls are negative, hence the signed type with its
    // own mark, kNoChange.
    qint64 changePercent1h_ = kNoChange; // millionths of a percent
    qint64 changePercent24h_ = kNoChange;
    qint64 changePercent7d_ = kNoChange;
    qint64 changePercent30d_ = kNoChange;
    qint64 changePercentBtc24h_ = kNoChange;
    // Held without a fiat: the price is applied at each read, so a change of fiat needs no write
    // here.
    quint64 tradingVol24h_ = kNoFigure;
    quint64 totalSupply_ = kNoFigure; // whole coins
    quint64 circulatingSupply_ = kNoFigure;
    quint64 btcValue_ = kNoFigure; // millionths of a bitcoin
    // The fees and limits start at 0 and have no mark for unknown, so a reader cannot tell an
    // unset one from a real zero.
    quint64 minFee_ = 0;
    quint64 avgFee_ = 0;
    quint64 maxFee_ = 0;
    quint64 baseFee_ = 0;
    quint64 minAccountBalance_ = 0;
    quint64 accountCreationFee_ = 0;
    quint64 minSendAmount_ = 0;
    QStringList availableWallets_;
    QList<KtInfo::AddressTypeE> addressTypes_;
    // Values outside the info signals also derive from this record: name and group feed groupName,
    // multiplier feeds decimalPlaces, and currencyAddress and networkId feed uniqueId. A write
    // here calls for those signals too.
    currencyInfoS info_;
    QVariantMap extraInfo_;
    // One record per fiat, so several histories can be kept and a switch of fiat just picks
    // another entry.
    QHash<KtInfo::FiatTypeE, historyS> histories_;
    KtInfo::NetworkStatusE networkStatus_ = KtInfo::NS_OK;
    QList<quint32> networkErrors_;
    bool hasCurrencyInfo_ = false;
    // The defaulted destructor does not delete through these three raw pointers, so their lifetime
    // has to be settled where they are set.
    KtExchangeData *exchangeData_ = nullptr;
    KtStakePools *stakePoolData_ = nullptr;
    KtDelegatedReps *delegatedRepData_ = nullptr;
    // Set once in the constructor: the object stays with one fiat model, though the fiat selected
    // in that model may change. It can be null, so each use needs a check first.
    KtFiatCurrencies *const fiat_;

signals:
    void typeChanged();
    // Base type, parent type and hasParent derive from type_, so a write to it calls for these
    // signals and for uniqueIdChanged.
    void baseTypeChanged();
    void parentTypeChanged();
    void hasParentChanged();
    void decimalPlacesChanged();
    void groupNameChanged();
    void uniqueIdChanged();
    void parentNameChanged();
    void lastUsedChanged();
    void usedChanged();
    void totalFullAmountChanged();
    void totalAvailableAmountChanged();
    void changePercent1hChanged();
    void changePercent24hChanged();
    void changePercent7dChanged();
    void changePercent30dChanged();
    void changePercentBtc24hChanged();
    // Due when the stored volume changes, and also when the price or the selected fiat does, as
    // they enter the result.
    void tradingVol24hChanged();
    void totalSupplyChanged();
    void circulatingSupplyChanged();
    void btcValueChanged();
    void minFeeChanged();
    void avgFeeChanged();
    void maxFeeChanged();
    void baseFeeChanged();
    void minAccountBalanceChanged();
    void accountCreationFeeChanged();
    void minSendAmountChanged();
    void availableWalletsChanged();
    void addressTypesChanged();
    void extraInfoChanged();
    void networkStatusChanged();
    void networkErrorChanged();
    void hasCurrencyInfoChanged();
    void exchangeDataChanged();
    void stakePoolDataChanged();
    void delegatedRepsChanged();
    // Due when the total changes, when the currency's fiat value changes and when another fiat is
    // selected.
    void fiatFullAmountChanged();
    void fiatAvailableAmountChanged();
    // A switch of fiat can change the four histories and lastUpdate together while histories_
    // stays the same, so all five signals are due then.
    void historyDayChanged();
    void historyWeekChanged();
    void historyMonthChanged();
    void historyYearChanged();
    void lastUpdateChanged();
    void currentValueChanged();
    void min24hChanged();
    void max24hChanged();
    // A new price moves both valuations, so this signal and the next go along with
    // currentValueChanged.
    void marketCapChanged();
    void dilutedValuationChanged();
    void infoNameChanged();
    void infoShortNameChanged();
    void infoFontTickerChanged();
    void infoCurrencyAddressChanged();
    void infoMultiplierChanged();
    void infoHasGasLimitChanged();
    void infoIsEnabledChanged();
    void infoNewEnabledChanged();
    void infoIsRemovedChanged();
    void infoCustomTypeChanged();
    void infoFeeTypeChanged();
    void infoNeedsMinBalanceChanged();
    void infoSupportsStakingChanged();
    void infoExtraFieldsChanged();
    // The group is part of the sort key, so groupNameChanged belongs with this signal.
    void infoGroupChanged();
    void infoAvailableCustomTypesChanged();
    void infoChildrenNewEnabledChanged();
    // setNetworkId() emits this before uniqueIdChanged, with the new id already stored, so
    // handlers of either signal read matching values.
    void infoNetworkIdChanged();
    void infoFavoriteChanged();

private:
    // The mark has to be tested before scaling; otherwise an unknown change would read as about
    // 9.2 trillion percent.
    static double percent(qint64 raw) { return raw == kNoChange ? 0.0 : double(raw) / 1000000.0; }
    // Returns a copy, so a caller's lists stay valid if histories_ changes later. QList shares its
    // data until written, which keeps the copy cheap.
    historyS history() const;
    // A stored market value of the currency in the selected fiat: 0 the price, 1 the 24-hour low,
    // 2 the 24-hour high; empty when none is stored.
    KtAmount marketValue(int selector) const;
    // The price times a stored figure, divided by divisor; 0 and invalid without a price or when
    // the figure is not known.
    KtAmount priceTimes(quint64 figure, quint64 divisor) const;
};
