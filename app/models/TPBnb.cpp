/*
 * Holds a BNB transfer's properties, copies them into a struct for generation and takes back the
 * account number and nonce.
 */
#include "models/TPBnb.h"

TPBnb::TPBnb(QObject* parent)
    : QObject(parent)
{
}

void TPBnb::reset()
{
    // Signals go out while the reset runs, so a directly connected handler of an early one still
    // reads old values of later fields.
    setDestination(QStringLiteral(""));
    setAmount(tp::valid(0));
    setAccountNumber(tp::allOnes64());
    // Zero is a real first nonce, so the reset value is all ones instead.
    setNonce(tp::allOnes64());
    setMemo(QStringLiteral(""));
    setCurrencyAddress(QStringLiteral(""));
    setNetworkId(QStringLiteral(""));
    setCallFunction(KtInfo::BNBC_Transfer);
    setSourceNum(0);
}

tpBnbS TPBnb::values() const
{
    tpBnbS v;
    v.destination = destination_;
    v.amount = amount_;
    v.accountNumber = accountNumber_;
    v.nonce = nonce_;
    v.memo = memo_;
    v.currencyAddress = currencyAddress_;
    v.networkId = networkId_;
    v.callFunction = callFunction_;
    v.sourceNum = sourceNum_;
    return v;
}

void TPBnb::acceptGenerated(const tpBnbS& generated)
{
    setNonce(generated.nonce);
    setAccountNumber(generated.accountNumber);
}
