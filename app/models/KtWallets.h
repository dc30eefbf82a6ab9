#pragma once
// The wallet list model: the wallets of the current device with their balances.
// So far it holds what the composition root wires and publishes: its constructor, the signals
// and slots the root connects, and its QML singleton, which is the root's instance.

#include "models/KtItemModel.h"
#include "types/KtInfo.h"
#include "types/RootInstance.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class KtApplication;
class KtCurrencies;
class KtFiatCurrencies;
class KtLib;
class KtSettings;

class KtWallets : public KtItemModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    KtWallets(KtLib *bridge, KtFiatCurrencies *fiat, KtCurrencies *currencies, KtApplication *application, KtSettings *settings);
    ~KtWallets() override;

    static KtWallets *create(QQmlEngine *engine, QJSEngine *scriptEngine)
    {
        return RootInstance<KtWallets>::create(engine, scriptEngine);
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // The row of the wallet of that type and address, -1 when none (virtual so that other models'
    // tests can stand in a wallet list).
    virtual int findAddress(KtInfo::WalletTypeE walletType, const QString &address) const;

public slots:
    void clear();
    void refresh();
};
