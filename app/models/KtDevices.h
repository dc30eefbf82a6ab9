#pragma once
// The device list model: the devices the library knows, the current one first among them.
// So far it holds what the composition root wires and publishes: its constructor, the signals
// and slots the root connects, and its QML singleton, which is the root's instance.

#include "models/KtItemModel.h"
#include "types/RootInstance.h"

#include "types/KtInfo.h"

#include <QByteArray>
#include <QList>

#ifndef Q_MOC_RUN
#include <tamberlib/TamberLib.h>
#endif

#include <QObject>
#include <QtQml/qqmlregistration.h>

class KtLib;
class KtWallets;

class KtDevices : public KtItemModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit KtDevices(KtLib *bridge);
    ~KtDevices() override;

    static KtDevices *create(QQmlEngine *engine, QJSEngine *scriptEngine)
    {
        return RootInstance<KtDevices>::create(engine, scriptEngine);
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    void setWallets(KtWallets *wallets);

    // Lookups other models make (virtual so that their tests can stand in a device list).
    // The first row with that device number, -1 when none.
    virtual int rowOfDevice(uchar device) const;
    // SHA-256 of the identifier bytes of that device's row; empty when no row has the number.
    virtual QByteArray deviceIdHash(uchar device) const;
    // A copy of the wallet types kept for the device, in the device's order; empty for a device
    // without a row.
    virtual QList<int> deviceWalletTypes(uchar device) const;
    // The address types kept for the device's first row under key (a parent wallet type): true
    // and *types filled when the list is present and not empty. Takes the row lock itself, so no
    // caller holds it across a device call.
    virtual bool cachedAddressTypes(uchar device, KtInfo::WalletTypeE key, QList<KtInfo::AddressTypeE> *types) const;
    // Keeps types under key for the device's first row (nothing when no row has the number).
    virtual void storeAddressTypes(uchar device, KtInfo::WalletTypeE key, const QList<KtInfo::AddressTypeE> &types);

signals:
    void currentRemoved();
    void refreshNeeded();

public slots:
    void onDeviceSignal(callbackMsgE message, QByteArray parameters);

private:
    KtWallets *wallets_ = nullptr;
};
