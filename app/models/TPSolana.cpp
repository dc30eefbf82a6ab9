#include "models/TPSolana.h"

TPSolana::TPSolana(QObject* parent)
    : QObject(parent)
{
}

void TPSolana::setDestination(const QString& value)
{
    if (destination_ == value)
        return;
    destination_ = value;
    emit destinationChanged();
}

void TPSolana::setAmount(const KtAmount& value)
{
    if (amount_ == value)
        return;
    amount_ = value;
    emit amountChanged();
}

void TPSolana::setType(KtInfo::SolFunctionE value)
{
    if (type_ == value)
        return;
    type_ = value;
    emit typeChanged();
}

void TPSolana::setRefBlockHash(const QString& value)
{
    if (refBlockHash_ == value)
        return;
    refBlockHash_ = value;
    emit refBlockHashChanged();
}

void TPSolana::setCurrencyAddress(const QString& value)
{
    if (currencyAddress_ == value)
        return;
    currencyAddress_ = value;
    emit currencyAddressChanged();
}

void TPSolana::setMultiplier(const KtAmount& value)
{
    if (multiplier_ == value)
        return;
    multiplier_ = value;
    emit multiplierChanged();
}

void TPSolana::setCurrencyTicker(const QString& value)
{
    if (currencyTicker_ == value)
        return;
    currencyTicker_ = value;
    emit currencyTickerChanged();
}

void TPSolana::reset()
{
    setDestination(QString());
    setAmount(KtAmount());
    setType(KtInfo::SF_Transfer);
    setRefBlockHash(QString());
    setCurrencyAddress(QString());
    setMultiplier(KtAmount());
    setCurrencyTicker(QString());
    prepared_ = solanaPreparedS();
}

tpSolanaS TPSolana::values() const
{
    tpSolanaS v;
    v.destination = destination_;
    v.amount = amount_;
    v.type = type_;
    v.refBlockHash = refBlockHash_;
    v.currencyAddress = currencyAddress_;
    v.multiplier = multiplier_;
    v.currencyTicker = currencyTicker_;
    v.prepared = prepared_;
    return v;
}

void TPSolana::acceptGenerated(const tpSolanaS& generated)
{
    setRefBlockHash(generated.refBlockHash);
}
