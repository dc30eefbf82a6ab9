#include "models/TPCryptoOrg.h"

TPCryptoOrg::TPCryptoOrg(QObject* parent)
    : QObject(parent)
{
}

void TPCryptoOrg::setDestination(const QString& value)
{
    if (destination_ == value)
        return;
    destination_ = value;
    emit destinationChanged();
}

void TPCryptoOrg::setAmount(const KtAmount& value)
{
    if (amount_ == value)
        return;
    amount_ = value;
    emit amountChanged();
}

void TPCryptoOrg::setGasPrice(const KtAmount& value)
{
    if (gasPrice_ == value)
        return;
    gasPrice_ = value;
    emit gasPriceChanged();
}

void TPCryptoOrg::setGasLimit(const KtAmount& value)
{
    if (gasLimit_ == value)
        return;
    gasLimit_ = value;
    emit gasLimitChanged();
}

void TPCryptoOrg::setMemo(const QString& value)
{
    if (memo_ == value)
        return;
    memo_ = value;
    emit memoChanged();
}

void TPCryptoOrg::setCurrencyAddress(const QString& value)
{
    if (currencyAddress_ == value)
        return;
    currencyAddress_ = value;
    emit currencyAddressChanged();
}

void TPCryptoOrg::setNonce(const KtAmount& value)
{
    if (nonce_ == value)
        return;
    nonce_ = value;
    emit nonceChanged();
}

void TPCryptoOrg::setTimeOutBlock(const KtAmount& value)
{
    if (timeOutBlock_ == value)
        return;
    timeOutBlock_ = value;
    emit timeOutBlockChanged();
}

void TPCryptoOrg::reset()
{
    setDestination(QString());
    setAmount(KtAmount());
    setGasPrice(KtAmount());
    setGasLimit(KtAmount());
    setMemo(QString());
    setCurrencyAddress(QString());
    setNonce(KtAmount());
    setTimeOutBlock(KtAmount());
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
    setNonce(generated.nonce);
    setTimeOutBlock(generated.timeOutBlock);
}
