#pragma once
// The WalletConnect facade over its version 1 and version 2 engines.
// So far it holds what the composition root wires and publishes: its constructor, the signals
// and slots the root connects, and its QML singleton, which is the root's instance.

#include "types/RootInstance.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class KtCurrencies;
class KtLib;
class KtTransactionParameters;
class KtWallets;

class KtWalletConnect : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    KtWalletConnect(KtLib *bridge, KtCurrencies *currencies, KtWallets *wallets, KtTransactionParameters *parameters);
    ~KtWalletConnect() override;

    static KtWalletConnect *create(QQmlEngine *engine, QJSEngine *scriptEngine)
    {
        return RootInstance<KtWalletConnect>::create(engine, scriptEngine);
    }
};
