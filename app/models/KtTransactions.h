#pragma once
// The transaction list model: history, its cache and its tracking.
// So far it holds what the composition root wires and publishes: its constructor, the signals
// and slots the root connects, and its QML singleton, which is the root's instance.

#include "types/RootInstance.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class KtCurrencies;
class KtFiatCurrencies;
class KtLib;
class KtNFTs;
class KtPassMan;
class KtSettings;
class KtTransactionParameters;
class KtWallets;

class KtTransactions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    KtTransactions(KtLib *bridge, KtSettings *settings, KtFiatCurrencies *fiat, KtWallets *wallets, KtCurrencies *currencies, KtTransactionParameters *parameters, KtNFTs *nfts, KtPassMan *passwords);
    ~KtTransactions() override;

    static KtTransactions *create(QQmlEngine *engine, QJSEngine *scriptEngine)
    {
        return RootInstance<KtTransactions>::create(engine, scriptEngine);
    }
};
