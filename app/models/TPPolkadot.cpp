/*
 * Puts the transfer's properties back through their notifying setters, copies the fields into the
 * plain struct a generation works on, and takes only the nonce back from it.
 */
#include "models/TPPolkadot.h"

TPPolkadot::TPPolkadot(QObject* parent)
    : QObject(parent)
{
}

void TPPolkadot::reset()
{
    setDestination(QStringLiteral(""));
    setAmount(tp::valid(0));
    setTip(tp::valid(0));
    setNonce(tp::allOnes64());
    setEra(128);
    setType(KtInfo::DF_BalanceSendKeepAlive);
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
