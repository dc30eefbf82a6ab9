#pragma once
// The user-added EVM networks.
// So far it holds what the composition root wires and publishes: its constructor, the signals
// and slots the root connects, and its QML singleton, which is the root's instance.

#include "types/RootInstance.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class KtCurrencies;
class KtLib;
class KtSettings;

class KtCustomNetworks : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    KtCustomNetworks(KtLib *bridge, KtSettings *settings, KtCurrencies *currencies);
    ~KtCustomNetworks() override;

    static KtCustomNetworks *create(QQmlEngine *engine, QJSEngine *scriptEngine)
    {
        return RootInstance<KtCustomNetworks>::create(engine, scriptEngine);
    }
};
