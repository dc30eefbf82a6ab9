#include "models/TPRipple.h"

TPRipple::TPRipple(QObject* parent)
    : QObject(parent)
{
}

void TPRipple::setDestination(const QString& value)
{
    if (destination_ == value)
        return;
    destination_ = value;
    emit destinationChanged();
}

void TPRipple::setAmount(const KtAmount& value)
{
    if (amount_ == value)
        return;
    amount_ = value;
    emit amountChanged();
}

void TPRipple::setFee(const KtAmount& value)
{
    if (fee_ == value)
        return;
    fee_ = value;
    emit feeChanged();
}

void TPRipple::setNonce(const KtAmount& value)
{
    if (nonce_ == value)
        return;
    nonce_ = value;
    emit nonceChanged();
}

void TPRipple::setDestinationTag(const QString& value)
{
    if (destinationTag_ == value)
        return;
    destinationTag_ = value;
    emit destinationTagChanged();
}

void TPRipple::reset()
{
    setDestination(QString());
    setAmount(KtAmount());
    setFee(KtAmount());
    setNonce(KtAmount());
    setDestinationTag(QString());
}

tpRippleS TPRipple::values() const
{
    tpRippleS v;
    v.destination = destination_;
    v.amount = amount_;
    v.fee = fee_;
    v.nonce = nonce_;
    v.destinationTag = destinationTag_;
    return v;
}

void TPRipple::acceptGenerated(const tpRippleS& generated)
{
    setNonce(generated.nonce);
}
