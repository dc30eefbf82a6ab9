#include "models/KtDevices.h"

#include "bridge/KtLib.h"

KtDevices::KtDevices(KtLib *)
    : KtItemModel({})
{
}

KtDevices::~KtDevices() = default;

int KtDevices::rowCount(const QModelIndex &) const
{
    return 0;
}

QVariant KtDevices::data(const QModelIndex &, int) const
{
    return {};
}

void KtDevices::setWallets(KtWallets *wallets)
{
    wallets_ = wallets;
}

void KtDevices::onDeviceSignal(callbackMsgE, QByteArray)
{
}

int KtDevices::rowOfDevice(uchar) const
{
    return -1;
}

QByteArray KtDevices::deviceIdHash(uchar) const
{
    return {};
}

QList<int> KtDevices::deviceWalletTypes(uchar) const
{
    return {};
}

bool KtDevices::cachedAddressTypes(uchar, KtInfo::WalletTypeE, QList<KtInfo::AddressTypeE> *) const
{
    return false;
}

void KtDevices::storeAddressTypes(uchar, KtInfo::WalletTypeE, const QList<KtInfo::AddressTypeE> &)
{
}
