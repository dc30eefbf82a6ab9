/*
 * Holds a Bitcoin-family transaction's properties, hands them out as one plain struct and takes
 * back the generated fee.
 */
#include "models/TPBitcoin.h"

TPBitcoin::TPBitcoin(QObject* parent)
    : QObject(parent)
{
}

void TPBitcoin::reset()
{
    setDestination(QStringLiteral(""));
    setChangeAddress(QStringLiteral(""));
    setAmount(tp::valid(0));
    setFee(tp::valid(0));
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
    // Other fields of the struct are ignored, so the chosen inputs stay as set.
    setFee(generated.fee);
}
