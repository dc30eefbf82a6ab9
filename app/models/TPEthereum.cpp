#include "models/TPEthereum.h"

TPEthereum::TPEthereum(QObject* parent)
    : QObject(parent)
{
}

void TPEthereum::setDestination(const QString& value)
{
    if (destination_ == value)
        return;
    destination_ = value;
    emit destinationChanged();
}

void TPEthereum::setAmount(const KtAmount& value)
{
    if (amount_ == value)
        return;
    amount_ = value;
    emit amountChanged();
}

void TPEthereum::setGasPrice(const KtAmount& value)
{
    if (gasPrice_ == value)
        return;
    gasPrice_ = value;
    emit gasPriceChanged();
}

void TPEthereum::setGasLimit(const KtAmount& value)
{
    if (gasLimit_ == value)
        return;
    gasLimit_ = value;
    emit gasLimitChanged();
}

void TPEthereum::setNonce(const KtAmount& value)
{
    if (nonce_ == value)
        return;
    nonce_ = value;
    emit nonceChanged();
}

void TPEthereum::setCustomData(const QByteArray& value)
{
    if (customData_ == value)
        return;
    customData_ = value;
    emit customDataChanged();
}

void TPEthereum::setChainId(qlonglong value)
{
    if (chainId_ == value)
        return;
    chainId_ = value;
    emit chainIdChanged();
}

void TPEthereum::setMultiplier(const KtAmount& value)
{
    if (multiplier_ == value)
        return;
    multiplier_ = value;
    emit multiplierChanged();
}

void TPEthereum::setCurrencyTicker(const QString& value)
{
    if (currencyTicker_ == value)
        return;
    currencyTicker_ = value;
    emit currencyTickerChanged();
}

void TPEthereum::setCallFunction(KtInfo::EthCallE value)
{
    if (callFunction_ == value)
        return;
    callFunction_ = value;
    emit callFunctionChanged();
}

void TPEthereum::setCurrencyAddress(const QString& value)
{
    if (currencyAddress_ == value)
        return;
    currencyAddress_ = value;
    emit currencyAddressChanged();
}

void TPEthereum::reset()
{
    setDestination(QString());
    setAmount(KtAmount());
    setGasPrice(KtAmount());
    setGasLimit(KtAmount());
    setNonce(KtAmount());
    setCustomData(QByteArray());
    setChainId(0);
    setMultiplier(KtAmount());
    setCurrencyTicker(QString());
    setCallFunction(KtInfo::ETHC_None);
    setCurrencyAddress(QString());
    setCurrencyType(KtInfo::CCT_None);
    useWalletCurrency = true;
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
    return v;
}

void TPEthereum::acceptGenerated(const tpEthereumS& generated)
{
    setNonce(generated.nonce);
}
