/*
 * Works out the values that are derived rather than stored: type relations, keys, fiat amounts,
 * history and figures priced in the selected fiat. Amounts and market values are asked of the fiat
 * model at each read, and a null fiat model gives empty results instead. The three setters
 * compare, store and then emit, so a handler that reads back sees the new value.
 */
#include "models/KtCurrencyDetails.h"

#include "models/KtFiatCurrencies.h"
#include "types/FullTypeText.h"
#include "types/Multipliers.h"
#include "types/WalletTypeTable.h"

#include <cmath>

namespace {

// The history record answered when the fiat has none.
const KtCurrencyDetails::historyS noHistory;

} // namespace

KtCurrencyDetails::KtCurrencyDetails(KtFiatCurrencies *fiat, QObject *parent)
    : QObject(parent)
    , fiat_(fiat)
{
}

KtCurrencyDetails::~KtCurrencyDetails() = default;

KtInfo::BaseTypeE KtCurrencyDetails::baseType() const
{
    // The leading :: picks the free function; without it the name would resolve to this method,
    // which takes no argument.
    return ::baseType(quint32(type_));
}

KtInfo::WalletTypeE KtCurrencyDetails::parentType() const
{
    return ::parentType(quint32(type_));
}

KtAmount KtCurrencyDetails::decimalPlaces() const
{
    return KtAmount(quint64(decimalsOfMultiplier(info_.multiplier)));
}

QString KtCurrencyDetails::groupName() const
{
    // A sort key: the group as one character, then the name.
    return QStringLiteral("A") + QChar(char16_t(quint8(info_.group))) + info_.name;
}

QString KtCurrencyDetails::uniqueId() const
{
    // Built from the type, the token address and the network id, so a change to one of them
    // changes the id.
    return fullTypeString(KtInfo::walletTypeWithAddressS(type_, info_.currencyAddress, info_.networkId));
}

double KtCurrencyDetails::btcValue() const
{
    return btcValue_ == kNoFigure ? std::nan("") : double(btcValue_) / 1000000.0;
}

QVariantList KtCurrencyDetails::networkError() const
{
    QVariantList errors;
    for (quint32 code : networkErrors_)
        errors.append(QVariant::fromValue<uint>(code));
    return errors;
}

KtAmount KtCurrencyDetails::fiatFullAmount() const
{
    return fiat_ ? fiat_->fiatValue(type_, totalFullAmount_) : KtAmount();
}

KtAmount KtCurrencyDetails::fiatAvailableAmount() const
{
    return fiat_ ? fiat_->fiatValue(type_, totalAvailableAmount_) : KtAmount();
}

KtCurrencyDetails::historyS KtCurrencyDetails::history() const
{
    if (!fiat_)
        return noHistory;
    // Looked up by the fiat selected now, so switching fiat changes the answer without a write
    // here.
    const auto it = histories_.constFind(fiat_->fiatCurrency());
    return it == histories_.constEnd() ? noHistory : *it;
}

QDateTime KtCurrencyDetails::lastUpdate() const
{
    const historyS h = history();
    if (h.day.isEmpty())
        return {};
    // Whole seconds, toward zero; 64 bits hold times past 2038.
    return QDateTime::fromSecsSinceEpoch(qint64(h.day.last().x()));
}

KtAmount KtCurrencyDetails::marketValue(int selector) const
{
    if (!fiat_)
        return {};
    return fiat_->currencyValue(type_, fiat_->fiatCurrency(), selector);
}

KtAmount KtCurrencyDetails::priceTimes(quint64 figure, quint64 divisor) const
{
    const KtAmount price = marketValue(0);
    // The zero returned here is marked Partial, which sets it apart from the plain result of a
    // known figure of 0.
    if (price.isEmpty() || figure == kNoFigure) {
        KtAmount unknown(quint64(0));
        unknown.state = KtAmount::Partial;
        return unknown;
    }
    // Multiplying before dividing keeps the fraction: price 3 and figure 1500000 over 1000000 give
    // 4, whereas dividing first would give 3.
    return KtAmount(price.value * uint256_t(figure) / uint256_t(divisor));
}

KtAmount KtCurrencyDetails::tradingVol24h() const
{
    return priceTimes(tradingVol24h_, 1000000);
}

void KtCurrencyDetails::setLastUsed(const QDateTime &lastUsed)
{
    if (lastUsed_ == lastUsed)
        return;
    lastUsed_ = lastUsed;
    emit lastUsedChanged();
}

void KtCurrencyDetails::setAddressTypes(const QList<KtInfo::AddressTypeE> &types)
{
    if (addressTypes_ == types)
        return;
    addressTypes_ = types;
    emit addressTypesChanged();
}

void KtCurrencyDetails::setNetworkId(const QString &networkId)
{
    if (info_.networkId == networkId)
        return;
    info_.networkId = networkId;
    emit infoNetworkIdChanged();
    // The unique id contains the network id, so its readers must be told too.
    emit uniqueIdChanged();
}
