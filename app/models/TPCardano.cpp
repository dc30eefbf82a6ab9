#include "models/TPCardano.h"

TPCardano::TPCardano(QObject* parent)
    : QObject(parent)
{
}

void TPCardano::setDestination(const QString& value)
{
    if (destination_ == value)
        return;
    destination_ = value;
    emit destinationChanged();
}

void TPCardano::setChangeAddress(const QString& value)
{
    if (changeAddress_ == value)
        return;
    changeAddress_ = value;
    emit changeAddressChanged();
}

void TPCardano::setAmount(const KtAmount& value)
{
    if (amount_ == value)
        return;
    amount_ = value;
    emit amountChanged();
}

void TPCardano::setFee(const KtAmount& value)
{
    if (fee_ == value)
        return;
    fee_ = value;
    emit feeChanged();
}

void TPCardano::setTtl(qulonglong value)
{
    if (ttl_ == value)
        return;
    ttl_ = value;
    emit ttlChanged();
}

void TPCardano::setDelegation(KtInfo::DelegationTaskE value)
{
    if (delegation_ == value)
        return;
    delegation_ = value;
    emit delegationChanged();
}

void TPCardano::setWithdrawAmount(const KtAmount& value)
{
    if (withdrawAmount_ == value)
        return;
    withdrawAmount_ = value;
    emit withdrawAmountChanged();
}

void TPCardano::setPoolHash(const QString& value)
{
    if (poolHash_ == value)
        return;
    poolHash_ = value;
    emit poolHashChanged();
}

void TPCardano::setCurrencyAddress(const QString& value)
{
    if (currencyAddress_ == value)
        return;
    currencyAddress_ = value;
    emit currencyAddressChanged();
}

void TPCardano::setMultiplier(const KtAmount& value)
{
    if (multiplier_ == value)
        return;
    multiplier_ = value;
    emit multiplierChanged();
}

void TPCardano::setCurrencyTicker(const QString& value)
{
    if (currencyTicker_ == value)
        return;
    currencyTicker_ = value;
    emit currencyTickerChanged();
}

void TPCardano::setDelegatedRep(const QString& value)
{
    if (delegatedRep_ == value)
        return;
    delegatedRep_ = value;
    emit delegatedRepChanged();
}

void TPCardano::reset()
{
    setDestination(QString());
    setChangeAddress(QString());
    setAmount(KtAmount());
    setFee(KtAmount());
    setTtl(0);
    setDelegation(KtInfo::DT_None);
    setWithdrawAmount(KtAmount());
    setPoolHash(QString());
    setCurrencyAddress(QString());
    setMultiplier(KtAmount());
    setCurrencyTicker(QString());
    setDelegatedRep(QString());
}

tpCardanoS TPCardano::values() const
{
    tpCardanoS v;
    v.destination = destination_;
    v.changeAddress = changeAddress_;
    v.amount = amount_;
    v.fee = fee_;
    v.ttl = ttl_;
    v.delegation = delegation_;
    v.withdrawAmount = withdrawAmount_;
    v.poolHash = poolHash_;
    v.currencyAddress = currencyAddress_;
    v.multiplier = multiplier_;
    v.currencyTicker = currencyTicker_;
    v.delegatedRep = delegatedRep_;
    return v;
}

void TPCardano::acceptGenerated(const tpCardanoS& generated)
{
    setTtl(generated.ttl);
    setFee(generated.fee);
}
