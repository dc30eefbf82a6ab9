/*
 * Holds an EVM transaction's properties, copies them with the nonce floor into a struct for
 * generation and takes back the nonce used.
 */
#include "models/TPEthereum.h"

TPEthereum::TPEthereum(QObject* parent)
    : QObject(parent)
{
}

void TPEthereum::reset()
{
    setDestination(QStringLiteral(""));
    setAmount(tp::valid(0));
    setGasPrice(tp::valid(0));
    setGasLimit(tp::valid(0));
    setNonce(tp::allOnes64());
    {
        // The setter takes a pointer, so the empty array needs a name and must live through the
        // call.
        const QByteArray noBytes;
        setCustomData(&noBytes);
    }
    setChainId(2147483647);
    setMultiplier(tp::valid(1));
    setCurrencyTicker(QStringLiteral(""));
    setCallFunction(KtInfo::ETHC_None);
    setCurrencyAddress(QStringLiteral(""));
    // This flag and the floor below are assigned directly, without a setter. The floor's -1
    // matches what PendingLedger::nonceFloor returns when no send waits, so an earlier account's
    // floor does not linger.
    useCurrencyDefaults_ = true;
    nonceFloor_ = -1;
    setCurrencyType(KtInfo::CCT_None);
}

tpEthereumS TPEthereum::values() const
{
    tpEthereumS v;
    v.destination = destination_;
    v.amount = amount_;
    v.gasPrice = gasPrice_;
    v.gasLimit = gasLimit_;
    v.nonce = nonce_;
    v.customData = customData_;
    v.chainId = chainId_;
    v.multiplier = multiplier_;
    v.currencyTicker = currencyTicker_;
    v.callFunction = callFunction_;
    v.currencyAddress = currencyAddress_;
    v.nonceFloor = nonceFloor_;
    return v;
}

void TPEthereum::acceptGenerated(const tpEthereumS& generated)
{
    setNonce(generated.nonce);
}
