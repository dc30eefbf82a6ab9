#pragma once
// The NFT list of the current device's wallets.
// So far it holds what the composition root wires and publishes: its constructor, the signals
// and slots the root connects, and its QML singleton, which is the root's instance.

#include "types/RootInstance.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class KtLib;
class KtSettings;
class KtWallets;

class KtNFTs : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    KtNFTs(KtLib *bridge, KtSettings *settings, KtWallets *wallets);
    ~KtNFTs() override;

    static KtNFTs *create(QQmlEngine *engine, QJSEngine *scriptEngine)
    {
        return RootInstance<KtNFTs>::create(engine, scriptEngine);
    }
};
