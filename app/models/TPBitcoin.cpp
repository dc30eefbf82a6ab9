#include "models/TPBitcoin.h"

TPBitcoin::TPBitcoin(QObject* parent)
    : QObject(parent)
{
}

void TPBitcoin::setDestination(const QString& value)
{
    if (destination_ == value)
        return;
    destination_ = value;
    emit destinationChanged();
}

void TPBitcoin::setChangeAddress(const QString& value)
{
    if (changeAddress_ == value)
        return;
    changeAddress_ = value;
    emit changeAddressChanged();
}

void TPBitcoin::setAmount(const KtAmount& value)
{
    if (amount_ == value)
        return;
    amount_ = value;
    emit amountChanged();
}

void TPBitcoin::setFee(const KtAmount& value)
{
    if (fee_ == value)
        return;
    fee_ = value;
    emit feeChanged();
}

void TPBitcoin::reset()
{
    setDestination(QString());
    setChangeAddress(QString());
    setAmount(KtAmount());
    setFee(KtAmount());
    inputs_.clear();
}

tpBitcoinS TPBitcoin::values() const
{
    tpBitcoinS v;
    v.destination = destination_;
    v.changeAddress = changeAddress_;
    v.amount = amount_;
    v.fee = fee_;
    v.inputs = inputs_;
    return v;
}

void TPBitcoin::acceptGenerated(const tpBitcoinS& generated)
{
    setFee(generated.fee);
}
