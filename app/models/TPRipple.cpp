/*
 * Puts the payment's fields back through their setters, copies them into the plain struct a
 * generation works on, and takes only the nonce back from it.
 */
#include "models/TPRipple.h"

TPRipple::TPRipple(QObject* parent)
    : QObject(parent)
{
}

void TPRipple::reset()
{
    setDestination(QStringLiteral(""));
    setAmount(tp::valid(0));
    setFee(tp::valid(0));
    setNonce(tp::allOnes64());
    setDestinationTag(QStringLiteral(""));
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
