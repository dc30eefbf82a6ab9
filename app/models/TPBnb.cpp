#include "models/TPBnb.h"

TPBnb::TPBnb(QObject* parent)
    : QObject(parent)
{
}

void TPBnb::setDestination(const QString& value)
{
    if (destination_ == value)
        return;
    destination_ = value;
    emit destinationChanged();
}

void TPBnb::setAmount(const KtAmount& value)
{
    if (amount_ == value)
        return;
    amount_ = value;
    emit amountChanged();
}

void TPBnb::setAccountNumber(const KtAmount& value)
{
    if (accountNumber_ == value)
        return;
    accountNumber_ = value;
    emit accountNumberChanged();
}

void TPBnb::setNonce(const KtAmount& value)
{
    if (nonce_ == value)
        return;
    nonce_ = value;
    emit nonceChanged();
}

void TPBnb::setMemo(const QString& value)
{
    if (memo_ == value)
        return;
    memo_ = value;
    emit memoChanged();
}

void TPBnb::setCurrencyAddress(const QString& value)
{
    if (currencyAddress_ == value)
        return;
    currencyAddress_ = value;
    emit currencyAddressChanged();
}

void TPBnb::setNetworkId(const QString& value)
{
    if (networkId_ == value)
        return;
    networkId_ = value;
    emit networkIdChanged();
}

void TPBnb::setCallFunction(KtInfo::BnbCallE value)
{
    if (callFunction_ == value)
        return;
    callFunction_ = value;
    emit callFunctionChanged();
}

void TPBnb::setSourceNum(qulonglong value)
{
    if (sourceNum_ == value)
        return;
    sourceNum_ = value;
    emit sourceNumChanged();
}

void TPBnb::reset()
{
    setDestination(QString());
    setAmount(KtAmount());
    setAccountNumber(KtAmount());
    setNonce(KtAmount());
    setMemo(QString());
    setCurrencyAddress(QString());
    setNetworkId(QString());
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
