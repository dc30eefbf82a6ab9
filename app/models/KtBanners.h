#pragma once
// The maker's banners and their image provider "banners".
// So far it holds what the composition root wires and publishes: its constructor, the signals
// and slots the root connects, and its QML singleton, which is the root's instance.

#include "types/RootInstance.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class KtLib;
class KtSettings;
class QQmlEngine;

class KtBanners : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    KtBanners(KtLib *bridge, KtSettings *settings, QQmlEngine *engine);
    ~KtBanners() override;

    static KtBanners *create(QQmlEngine *engine, QJSEngine *scriptEngine)
    {
        return RootInstance<KtBanners>::create(engine, scriptEngine);
    }
};
