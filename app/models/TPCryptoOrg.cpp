/*
 * Holds a Crypto.org transfer's properties, copies them into a struct for generation and takes
 * back the nonce and timeout block.
 */
#include "models/TPCryptoOrg.h"

TPCryptoOrg::TPCryptoOrg(QObject* parent)
    : QObject(parent)
{
}

void TPCryptoOrg::reset()
{
    setDestination(QStringLiteral(""));
    setAmount(tp::valid(0));
    setGasPrice(tp::valid(0));
    // Unlike the fee above it, the gas limit returns to a usable 500000, the property's initial
    // value, not to zero.
    setGasLimit(tp::valid(500000));
    setMemo(QStringLiteral(""));
    setCurrencyAddress(QStringLiteral(""));
    setNonce(tp::allOnes64());
    setTimeOutBlock(tp::allOnes64());
    setMultiplier(tp::valid(1));
    setCurrencyTicker(QStringLiteral(""));
}

tpCryptoOrgS TPCryptoOrg::values() const
{
    tpCryptoOrgS v;
    v.destination = destination_;
    v.amount = amount_;
    v.gasPrice = gasPrice_;
    v.gasLimit = gasLimit_;
    v.memo = memo_;
    v.currencyAddress = currencyAddress_;
    v.nonce = nonce_;
    v.timeOutBlock = timeOutBlock_;
    return v;
}

void TPCryptoOrg::acceptGenerated(const tpCryptoOrgS& generated)
{
    // Fee and gas limit are not read back: they remain what the send flow set, whatever the
    // generated struct holds.
    setNonce(generated.nonce);
    setTimeOutBlock(generated.timeOutBlock);
}
