#pragma once
// The exchange offers of one currency: what it can be exchanged into or bought with, at which rate
// and within which limits, from which partner, fixed or floating. The currency model fills, updates
// and trims the rows under the row lock and then recomputes the summary flags; views read the rows
// on the GUI thread, also from change signals sent under the lock.

#include "models/KtRecordModel.h"
#include "types/KtAmount.h"
#include "types/KtInfo.h"

#include <QList>
#include <QMutex>
#include <QQmlEngine>
#include <QString>

#include <atomic>

// One offer for the currency.
struct exchangeOfferS {
    KtInfo::walletTypeWithAddressS target; // a fiat type for a purchase with money
    QString targetName;
    KtAmount value; // one unit of the currency in the target
    KtAmount minAmount;
    KtAmount maxAmount;
    QString exchangeId;
    QString exchangeName;
    quint32 offerType = KtInfo::EOT_Invalid; // KtInfo::ExchangeOfferTypeE
    quint32 direction = KtInfo::ED_Buy; // KtInfo::ExchangeDirectionE
    quint32 sigType = KtInfo::EST_unknown; // KtInfo::ExchangeSigTypeE
    qint32 fiat = KtInfo::FT_Euro; // the fiat in which value and limits of a fiat offer were computed
};

class KtExchangeData : public KtRecordModel<exchangeOfferS> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("KtExchangeData belongs to a currency")
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    Q_PROPERTY(bool errorFetching READ errorFetching NOTIFY errorFetchingChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged)
    Q_PROPERTY(bool canBuy READ canBuy NOTIFY canBuyChanged)
    Q_PROPERTY(bool canExchange READ canExchange NOTIFY canExchangeChanged)

public:
    enum Roles {
        ToTypeRole = 257,
        ToNameRole,
        ValueRole,
        MinAmountRole,
        MaxAmountRole,
        ExchangeIdRole,
        ExchangeNameRole,
        OfferTypeRole,
        DirectionRole,
        ExchangeSigTypeRole,
        FiatTypeRole,
    };

    // shortName: the owning currency's short name.
    explicit KtExchangeData(const QString &shortName, QObject *parent = nullptr);
    ~KtExchangeData() override;

    QString shortName() const { return shortName_; }

    Q_INVOKABLE QVariant data(const QModelIndex &index, int role) const override
    {
        return KtRecordModel::data(index, role);
    }
    using KtItemModel::data;
    QList<int> numericRoles() const override
    {
        return {ToTypeRole, ValueRole, MinAmountRole, MaxAmountRole, OfferTypeRole, DirectionRole, ExchangeSigTypeRole};
    }

    bool refreshing() const { return refreshCount_.load() != 0; }
    bool errorFetching() const { return errorFetching_.load(); }
    bool isEmpty() const { return isEmpty_.load(); }
    bool canBuy() const { return canBuy_.load(); }
    bool canExchange() const { return canExchange_.load(); }

    // Whether a wallet type is a fiat currency (every bit of the fiat base type set).
    static bool isFiatType(quint32 walletType);

    // ---- for the currency model, which fills the rows (KtRecordModel) while holding rowLock() ----
    // The first offer for target (type equal, contract address and network equal ignoring case);
    // with a non-empty exchangeId also of that partner (exact) and offer type. -1 when none.
    int findOffer(const KtInfo::walletTypeWithAddressS &target, const QString &exchangeId, quint32 offerType) const;
    // Recomputes canBuy, canExchange and isEmpty and announces those that changed, in that order.
    void updateOfferFlags();
    // Counts an outstanding request up or down; the property changes between 0 and 1 only.
    void setRefreshing(bool up);
    void setErrorFetching(bool value);

signals:
    void refreshingChanged();
    void errorFetchingChanged();
    void isEmptyChanged();
    void canBuyChanged();
    void canExchangeChanged();

protected:
    // The fiat of the amounts has no role: a change of it alone is stored without an announcement.
    QVariant field(const exchangeOfferS &offer, int role) const override;

private:
    std::atomic<qint32> refreshCount_{0};
    std::atomic<bool> errorFetching_{false};
    std::atomic<bool> canBuy_{false};
    std::atomic<bool> canExchange_{false};
    std::atomic<bool> isEmpty_{true};
    const QString shortName_;
};
