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
