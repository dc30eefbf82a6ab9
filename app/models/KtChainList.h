#pragma once
// The list of known EVM chains and their RPC endpoints.
// So far it holds what the composition root wires and publishes: its constructor, the signals
// and slots the root connects, and its QML singleton, which is the root's instance.

#include "types/RootInstance.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class KtLib;

class KtChainList : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit KtChainList(KtLib *bridge);
    ~KtChainList() override;

    static KtChainList *create(QQmlEngine *engine, QJSEngine *scriptEngine)
    {
        return RootInstance<KtChainList>::create(engine, scriptEngine);
    }
};
