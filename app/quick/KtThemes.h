#pragma once
// The theme list and the image provider "events".
// So far it holds what the composition root wires and publishes: its constructor, the signals
// and slots the root connects, and its QML singleton, which is the root's instance.

#include "types/RootInstance.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class KtLib;
class QQmlEngine;

class KtThemes : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    KtThemes(KtLib *bridge, QQmlEngine *engine);
    ~KtThemes() override;

    static KtThemes *create(QQmlEngine *engine, QJSEngine *scriptEngine)
    {
        return RootInstance<KtThemes>::create(engine, scriptEngine);
    }
};
