/*
 * Holds the properties of a Cardano payment or staking action, copies them into a struct for
 * generation and takes back the time to live and the fee.
 */
#include "models/TPCardano.h"

TPCardano::TPCardano(QObject* parent)
    : QObject(parent)
{
}

void TPCardano::reset()
{
    setDestination(QStringLiteral(""));
    setChangeAddress(QStringLiteral(""));
    setAmount(tp::valid(0));
    setFee(tp::valid(0));
    setMultiplier(tp::valid(1));
    // The largest 64-bit value, as in the property's initial state; a generated ttl replaces it.
    setTtl(~0ull);
    // Without this and the zero withdrawal below, a staking task set earlier would carry over into
    // the next plain payment.
    setDelegation(KtInfo::DT_None);
    setWithdrawAmount(tp::valid(0));
    setPoolHash(QStringLiteral(""));
    setCurrencyAddress(QStringLiteral(""));
    setDelegatedRep(QStringLiteral(""));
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
    // Both setters signal only on a difference, so accepting the same generation twice is silent
    // the second time.
    setTtl(generated.ttl);
    setFee(generated.fee);
}
