/*
 * Puts the properties back through their notifying setters and copies the fields into the struct a
 * generation works on. The nonce and createDestination come back from it, each signalling only a
 * change.
 */
#include "models/TPStellar.h"

TPStellar::TPStellar(QObject* parent)
    : QObject(parent)
{
}

void TPStellar::reset()
{
    setDestination(QStringLiteral(""));
    setAmount(tp::valid(0));
    setFee(tp::valid(0));
    setNonce(tp::allOnes64());
    setMemo(QStringLiteral(""));
    setCreateDestination(255);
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
