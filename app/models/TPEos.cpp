#include "models/TPEos.h"

TPEos::TPEos(QObject* parent)
    : QObject(parent)
{
}

void TPEos::setDestination(const QString& value)
{
    if (destination_ == value)
        return;
    destination_ = value;
    emit destinationChanged();
}

void TPEos::setAmount(const KtAmount& value)
{
    if (amount_ == value)
        return;
    amount_ = value;
    emit amountChanged();
}

void TPEos::setDestinationOwner(const QString& value)
{
    if (destinationOwner_ == value)
        return;
    destinationOwner_ = value;
    emit destinationOwnerChanged();
}

void TPEos::setDestinationActive(const QString& value)
{
    if (destinationActive_ == value)
        return;
    destinationActive_ = value;
    emit destinationActiveChanged();
}

void TPEos::setNetStake(qlonglong value)
{
    if (netStake_ == value)
        return;
    netStake_ = value;
    emit netStakeChanged();
}

void TPEos::setCpuStake(qlonglong value)
{
    if (cpuStake_ == value)
        return;
    cpuStake_ = value;
    emit cpuStakeChanged();
}

void TPEos::setRamBytesValue(qlonglong value)
{
    if (ramBytesValue_ == value)
        return;
    ramBytesValue_ = value;
    emit ramBytesValueChanged();
}

void TPEos::setRamValue(qlonglong value)
{
    if (ramValue_ == value)
        return;
    ramValue_ = value;
    emit ramValueChanged();
}

void TPEos::setExpiration(const KtAmount& value)
{
    if (expiration_ == value)
        return;
    expiration_ = value;
    emit expirationChanged();
}

void TPEos::setRefBlockNum(uint value)
{
    if (refBlockNum_ == value)
        return;
    refBlockNum_ = value;
    emit refBlockNumChanged();
}

void TPEos::setRefBlockPrefix(const KtAmount& value)
{
    if (refBlockPrefix_ == value)
        return;
    refBlockPrefix_ = value;
    emit refBlockPrefixChanged();
}

void TPEos::setMemo(const QString& value)
{
    if (memo_ == value)
        return;
    memo_ = value;
    emit memoChanged();
}

void TPEos::reset()
{
    setDestination(QString());
    setAmount(KtAmount());
    setDestinationOwner(QString());
    setDestinationActive(QString());
    setNetStake(0);
    setCpuStake(0);
    setRamBytesValue(0);
    setRamValue(0);
    setExpiration(KtAmount());
    setRefBlockNum(0);
    setRefBlockPrefix(KtAmount());
    setMemo(QString());
}

tpEosS TPEos::values() const
{
    tpEosS v;
    v.destination = destination_;
    v.amount = amount_;
    v.destinationOwner = destinationOwner_;
    v.destinationActive = destinationActive_;
    v.netStake = netStake_;
    v.cpuStake = cpuStake_;
    v.ramBytesValue = ramBytesValue_;
    v.ramValue = ramValue_;
    v.expiration = expiration_;
    v.refBlockNum = refBlockNum_;
    v.refBlockPrefix = refBlockPrefix_;
    v.memo = memo_;
    return v;
}

void TPEos::acceptGenerated(const tpEosS& generated)
{
    setExpiration(generated.expiration);
    setRefBlockNum(generated.refBlockNum);
    setRefBlockPrefix(generated.refBlockPrefix);
}
