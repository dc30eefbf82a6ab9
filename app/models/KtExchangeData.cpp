/*
 * Serves the exchange offers as model rows and keeps summary flags beside them. Views get single
 * values through field(), while the filling code finds a row with findOffer() and, once the rows
 * have changed, has to call updateOfferFlags(), because the flags are stored values that do not
 * follow the rows by themselves. Row scans take the row lock; the flags and the request count are
 * atomics, so their getters need no lock.
 */
#include "models/KtExchangeData.h"

#include "models/BusyState.h"

#include <QMutexLocker>

namespace {

QHash<int, QByteArray> offerRoles()
{
    return {
        {KtExchangeData::ToTypeRole, "toType"},
        {KtExchangeData::ToNameRole, "toName"},
        {KtExchangeData::ValueRole, "value"},
        {KtExchangeData::MinAmountRole, "minAmount"},
        {KtExchangeData::MaxAmountRole, "maxAmount"},
        {KtExchangeData::ExchangeIdRole, "exchangeId"},
        {KtExchangeData::ExchangeNameRole, "exchangeName"},
        {KtExchangeData::OfferTypeRole, "offerType"},
        {KtExchangeData::DirectionRole, "direction"},
        {KtExchangeData::ExchangeSigTypeRole, "exchangeSigType"},
        {KtExchangeData::FiatTypeRole, "fiatType"},
    };
}

} // namespace

QVariant KtExchangeData::field(const exchangeOfferS &offer, int role) const
{
    const quint32 type = quint32(offer.target.walletType);
    switch (role) {
    case KtExchangeData::ToTypeRole:
        return type;
    case KtExchangeData::ToNameRole:
        return offer.targetName;
    case KtExchangeData::ValueRole:
        return QVariant::fromValue(offer.value);
    case KtExchangeData::MinAmountRole:
        return QVariant::fromValue(offer.minAmount);
    case KtExchangeData::MaxAmountRole:
        return QVariant::fromValue(offer.maxAmount);
    case KtExchangeData::ExchangeIdRole:
        return offer.exchangeId;
    case KtExchangeData::ExchangeNameRole:
        return offer.exchangeName;
    case KtExchangeData::OfferTypeRole:
        return offer.offerType;
    case KtExchangeData::DirectionRole:
        return offer.direction;
    case KtExchangeData::ExchangeSigTypeRole:
        return offer.sigType;
    case KtExchangeData::FiatTypeRole:
        // The mask clears bits 17 to 24, so a fiat result can never equal 0xFFFFFFFF, the answer
        // for a target that is not fiat.
        return KtExchangeData::isFiatType(type) ? type & 0xFE01FFFFu : 0xFFFFFFFFu;
    default:
        return {};
    }
}

KtExchangeData::KtExchangeData(const QString &shortName, QObject *parent)
    : KtRecordModel(offerRoles(), ToTypeRole, FiatTypeRole, parent)
    , shortName_(shortName)
{
    // Without this the QML engine may garbage-collect a parentless object handed to it by an
    // invokable method.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

KtExchangeData::~KtExchangeData() = default;

bool KtExchangeData::isFiatType(quint32 walletType)
{
    // Comparing with the whole mask matters: a plain non-zero test would also accept types sharing
    // just some of its bits.
    return (walletType & quint32(KtInfo::BT_fiat)) == quint32(KtInfo::BT_fiat);
}

// The row number stays valid only while the caller itself holds the row lock, since the lock taken
// here ends with the return.
int KtExchangeData::findOffer(const KtInfo::walletTypeWithAddressS &target, const QString &exchangeId,
                              quint32 offerType) const
{
    QMutexLocker locker(&lock_);
    for (int row = 0; row < rows_.size(); ++row) {
        const exchangeOfferS &offer = rows_[row];
        if (!(offer.target == target)) // types equal, contract address and network ignoring case
            continue;
        // An empty exchangeId also switches off the offerType test, so the first row with the
        // target wins.
        if (exchangeId.isEmpty() || (offer.exchangeId == exchangeId && offer.offerType == offerType))
            return row;
    }
    return -1;
}

void KtExchangeData::updateOfferFlags()
{
    QMutexLocker locker(&lock_);
    bool buy = false;
    bool exchange = false;
    for (const exchangeOfferS &offer : rows_) {
        if (offer.direction == KtInfo::ED_Buy && isFiatType(quint32(offer.target.walletType)))
            buy = true;
        // Unlike a purchase, a sale counts for any target, fiat or not.
        if (offer.direction == KtInfo::ED_Sell)
            exchange = true;
    }
    const bool empty = rows_.isEmpty();
    if (storeFlag(canBuy_, buy))
        emit canBuyChanged();
    if (storeFlag(canExchange_, exchange))
        emit canExchangeChanged();
    if (storeFlag(isEmpty_, empty))
        emit isEmptyChanged();
}

void KtExchangeData::setRefreshing(bool up)
{
    // Two calls with true and one with false leave refreshing true, so every started request needs
    // its closing call, also on failure.
    if (countRequest(refreshCount_, up))
        emit refreshingChanged();
}

void KtExchangeData::setErrorFetching(bool value)
{
    if (storeFlag(errorFetching_, value))
        emit errorFetchingChanged();
}
