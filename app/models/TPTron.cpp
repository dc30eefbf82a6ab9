/*
 * Puts the fields back, copies them into the struct a generation works on, and takes the two times
 * and the block reference back from it.
 */
#include "models/TPTron.h"

TPTron::TPTron(QObject* parent)
    : QObject(parent)
{
}

void TPTron::reset()
{
    setDestination(QStringLiteral(""));
    setAmount(tp::valid(0));
    setTimeStamp(tp::allOnes64());
    setExpiration(tp::allOnes64());
    setRefBlockBytes(4294967295u);
    setRefBlockHash(tp::allOnes64());
    {
        // The setter copies the bytes, so a local array is enough; if the stored one is already
        // empty, nothing is signalled.
        const QByteArray noBytes;
        setCustomData(&noBytes);
    }
    setMultiplier(tp::valid(1));
    setCurrencyTicker(QStringLiteral(""));
    setCallFunction(KtInfo::ETHC_None);
    setCurrencyAddress(QStringLiteral(""));
    useCurrencyDefaults_ = true;
    feeLimit_ = -1;
    setCurrencyType(KtInfo::CCT_None);
}

tpTronS TPTron::values() const
{
    tpTronS v;
    v.destination = destination_;
    v.amount = amount_;
    v.timeStamp = timeStamp_;
    v.expiration = expiration_;
    v.refBlockBytes = refBlockBytes_;
    v.refBlockHash = refBlockHash_;
    v.customData = customData_;
    v.multiplier = multiplier_;
    v.currencyTicker = currencyTicker_;
    v.callFunction = callFunction_;
    v.currencyAddress = currencyAddress_;
    v.feeLimit = feeLimit_;
    return v;
}

void TPTron::acceptGenerated(const tpTronS& generated)
{
    // Each setter signals at once, so a handler of expirationChanged still reads the previous time
    // stamp and block reference.
    setExpiration(generated.expiration);
    setTimeStamp(generated.timeStamp);
    setRefBlockBytes(generated.refBlockBytes);
    setRefBlockHash(generated.refBlockHash);
}
