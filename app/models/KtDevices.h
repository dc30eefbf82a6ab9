#pragma once
// The device list model: the devices the library knows, the current one first among them.
// So far it holds what the composition root wires and publishes: its constructor, the signals
// and slots the root connects, and its QML singleton, which is the root's instance.

#include "models/KtItemModel.h"
#include "types/RootInstance.h"

#include <QByteArray>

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

signals:
    void currentRemoved();
    void refreshNeeded();

public slots:
    void onDeviceSignal(callbackMsgE message, QByteArray parameters);

private:
    KtWallets *wallets_ = nullptr;
};
