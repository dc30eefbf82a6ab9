#pragma once
// The password manager: remembered wallet passwords.
// So far it holds what the composition root wires and publishes: its constructor, the signals
// and slots the root connects, and its QML singleton, which is the root's instance.

#include "types/RootInstance.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class KtCurrencies;
class KtDevices;
class KtSettings;
class KtWallets;

class KtPassMan : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    KtPassMan(KtSettings *settings, KtCurrencies *currencies, KtWallets *wallets, KtDevices *devices);
    ~KtPassMan() override;

    static KtPassMan *create(QQmlEngine *engine, QJSEngine *scriptEngine)
    {
        return RootInstance<KtPassMan>::create(engine, scriptEngine);
    }
};
