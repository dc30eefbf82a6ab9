#include "models/TPTron.h"

TPTron::TPTron(QObject* parent)
    : QObject(parent)
{
}

void TPTron::setDestination(const QString& value)
{
    if (destination_ == value)
        return;
    destination_ = value;
    emit destinationChanged();
}

void TPTron::setAmount(const KtAmount& value)
{
    if (amount_ == value)
        return;
    amount_ = value;
    emit amountChanged();
}

void TPTron::setTimeStamp(const KtAmount& value)
{
    if (timeStamp_ == value)
        return;
    timeStamp_ = value;
    emit timeStampChanged();
}

void TPTron::setExpiration(const KtAmount& value)
{
    if (expiration_ == value)
        return;
    expiration_ = value;
    emit expirationChanged();
}

void TPTron::setRefBlockBytes(uint value)
{
    if (refBlockBytes_ == value)
        return;
    refBlockBytes_ = value;
    emit refBlockBytesChanged();
}

void TPTron::setRefBlockHash(const KtAmount& value)
{
    if (refBlockHash_ == value)
        return;
    refBlockHash_ = value;
    emit refBlockHashChanged();
}

void TPTron::setCustomData(const QByteArray& value)
{
    if (customData_ == value)
        return;
    customData_ = value;
    emit customDataChanged();
}

void TPTron::setMultiplier(const KtAmount& value)
{
    if (multiplier_ == value)
        return;
    multiplier_ = value;
    emit multiplierChanged();
}

void TPTron::setCurrencyTicker(const QString& value)
{
    if (currencyTicker_ == value)
        return;
    currencyTicker_ = value;
    emit currencyTickerChanged();
}

void TPTron::setCallFunction(KtInfo::EthCallE value)
{
    if (callFunction_ == value)
        return;
    callFunction_ = value;
    emit callFunctionChanged();
}

void TPTron::setCurrencyAddress(const QString& value)
{
    if (currencyAddress_ == value)
        return;
    currencyAddress_ = value;
    emit currencyAddressChanged();
}

void TPTron::reset()
{
    setDestination(QString());
    setAmount(KtAmount());
    setTimeStamp(KtAmount());
    setExpiration(KtAmount());
    setRefBlockBytes(0);
    setRefBlockHash(KtAmount());
    setCustomData(QByteArray());
    setMultiplier(KtAmount());
    setCurrencyTicker(QString());
    setCallFunction(KtInfo::ETHC_None);
    setCurrencyAddress(QString());
    setCurrencyType(KtInfo::CCT_None);
    useWalletCurrency = true;
    feeLimit_ = -1;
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
    setExpiration(generated.expiration);
    setTimeStamp(generated.timeStamp);
    setRefBlockBytes(generated.refBlockBytes);
    setRefBlockHash(generated.refBlockHash);
}
