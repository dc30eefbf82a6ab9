#pragma once
// The holder of the per-chain transaction-parameter objects.
// So far it holds what the composition root wires and publishes: its constructor, the signals
// and slots the root connects, and its QML singleton, which is the root's instance.

#include "types/RootInstance.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>


class KtTransactionParameters : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit KtTransactionParameters(QObject *parent);
    ~KtTransactionParameters() override;

    static KtTransactionParameters *create(QQmlEngine *engine, QJSEngine *scriptEngine)
    {
        return RootInstance<KtTransactionParameters>::create(engine, scriptEngine);
    }
};
