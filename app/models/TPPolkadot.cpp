#include "models/TPPolkadot.h"

TPPolkadot::TPPolkadot(QObject* parent)
    : QObject(parent)
{
}

void TPPolkadot::setDestination(const QString& value)
{
    if (destination_ == value)
        return;
    destination_ = value;
    emit destinationChanged();
}

void TPPolkadot::setAmount(const KtAmount& value)
{
    if (amount_ == value)
        return;
    amount_ = value;
    emit amountChanged();
}

void TPPolkadot::setTip(const KtAmount& value)
{
    if (tip_ == value)
        return;
    tip_ = value;
    emit tipChanged();
}

void TPPolkadot::setNonce(const KtAmount& value)
{
    if (nonce_ == value)
        return;
    nonce_ = value;
    emit nonceChanged();
}

void TPPolkadot::setEra(uint value)
{
    if (era_ == value)
        return;
    era_ = value;
    emit eraChanged();
}

void TPPolkadot::setType(KtInfo::DotFunctionE value)
{
    if (type_ == value)
        return;
    type_ = value;
    emit typeChanged();
}

void TPPolkadot::reset()
{
    setDestination(QString());
    setAmount(KtAmount());
    setTip(KtAmount());
    setNonce(KtAmount());
    setEra(0);
    setType(KtInfo::DF_BalanceSend);
}

tpPolkadotS TPPolkadot::values() const
{
    tpPolkadotS v;
    v.destination = destination_;
    v.amount = amount_;
    v.tip = tip_;
    v.nonce = nonce_;
    v.era = era_;
    v.type = type_;
    return v;
}

void TPPolkadot::acceptGenerated(const tpPolkadotS& generated)
{
    setNonce(generated.nonce);
}
