#include "models/TPStellar.h"

TPStellar::TPStellar(QObject* parent)
    : QObject(parent)
{
}

void TPStellar::setDestination(const QString& value)
{
    if (destination_ == value)
        return;
    destination_ = value;
    emit destinationChanged();
}

void TPStellar::setAmount(const KtAmount& value)
{
    if (amount_ == value)
        return;
    amount_ = value;
    emit amountChanged();
}

void TPStellar::setFee(const KtAmount& value)
{
    if (fee_ == value)
        return;
    fee_ = value;
    emit feeChanged();
}

void TPStellar::setNonce(const KtAmount& value)
{
    if (nonce_ == value)
        return;
    nonce_ = value;
    emit nonceChanged();
}

void TPStellar::setMemo(const QString& value)
{
    if (memo_ == value)
        return;
    memo_ = value;
    emit memoChanged();
}

void TPStellar::setCreateDestination(uchar value)
{
    if (createDestination_ == value)
        return;
    createDestination_ = value;
    emit createDestinationChanged();
}

void TPStellar::reset()
{
    setDestination(QString());
    setAmount(KtAmount());
    setFee(KtAmount());
    setNonce(KtAmount());
    setMemo(QString());
    setCreateDestination(0);
}

tpStellarS TPStellar::values() const
{
    tpStellarS v;
    v.destination = destination_;
    v.amount = amount_;
    v.fee = fee_;
    v.nonce = nonce_;
    v.memo = memo_;
    v.createDestination = createDestination_;
    return v;
}

void TPStellar::acceptGenerated(const tpStellarS& generated)
{
    setNonce(generated.nonce);
    setCreateDestination(generated.createDestination);
}
