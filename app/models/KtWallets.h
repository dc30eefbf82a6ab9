#pragma once
// The wallet list model: the wallets of the current device with their balances.
// So far it holds what the composition root wires and publishes: its constructor, the signals
// and slots the root connects, and its QML singleton, which is the root's instance.

#include "models/KtItemModel.h"
#include "types/KtAmount.h"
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

    // ---- what the currency model uses: stand-ins until the wallet list is built ----
    // Roles the currency model reads.
    static constexpr int kWalletTypeRole = 257;
    static constexpr int kPublicAddressRole = 260;
    static constexpr int kHiddenRole = 262;
    static constexpr int kFullAmountRole = 265;
    static constexpr int kAvailableAmountRole = 266;
    struct balanceTotalS {
        KtAmount fullAmount;
        KtAmount availableAmount;
    };
    // The sums of the wallets of exactly that type, each available amount less reserve; empty
    // amounts when there is none. The stand-in has no wallets.
    virtual balanceTotalS totalBalance(KtInfo::WalletTypeE walletType, quint64 reserve) const;
    // The rows of the wallets of exactly that type, in row order.
    virtual QList<int> rowsOfType(KtInfo::WalletTypeE walletType) const;
    // Takes out the wallets of those types, and reads the device's wallets of newly shown ones.
    virtual void removeWalletsOfTypes(const QList<KtInfo::WalletTypeE> &walletTypes);
    virtual void addWalletsOfNewTypes(const QList<KtInfo::WalletTypeE> &walletTypes);
    // ---- end of the currency model's stand-ins ----

public slots:
    void clear();
    void refresh();
};
