#pragma once
// The currency list model: the enabled, favourite and custom currencies of the current device.
// So far it holds what the composition root wires and publishes: its constructor, the signals
// and slots the root connects, and its QML singleton, which is the root's instance.

#include "models/KtItemModel.h"
#include "types/KtInfo.h"
#include "types/Uint256Metatype.h"
#include "types/RootInstance.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPair>

#include <QObject>
#include <QtQml/qqmlregistration.h>

class KtDevices;
class KtFiatCurrencies;
class KtLib;
class KtSettings;
class KtWallets;

class KtCurrencies : public KtItemModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    KtCurrencies(KtLib *bridge, KtSettings *settings, KtDevices *devices);
    ~KtCurrencies() override;

    static KtCurrencies *create(QQmlEngine *engine, QJSEngine *scriptEngine)
    {
        return RootInstance<KtCurrencies>::create(engine, scriptEngine);
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // Whether the rows were filled for a connected device (set before they are inserted).
    virtual bool isFilled() const { return false; }
    // The multiplier (smallest units per whole coin) of a currency the model knows; false when it
    // knows none of that type. Safe to call from any thread.
    virtual bool currencyMultiplier(KtInfo::WalletTypeE type, uint256_t *multiplier) const;

    // ---- custom currencies, as the custom-network model calls them ----
    // Stand-ins until the custom-token work fills them in: insertCurrency and removeCustomCurrency
    // answer EC_RECORD_NOT_FOUND, findCurrencyByChainId finds nothing, customCurrenciesJson is empty
    // and importCustomCurrencies imports nothing.
    //
    // Adds a currency: a token of the network type, or (isNetwork) the network's own coin of that
    // type with networkId its chain id. importing turns an address clash into a change.
    virtual KtInfo::ErrorCodeE insertCurrency(KtInfo::WalletTypeE type, KtInfo::CustomizableCurrencyTypeE customType,
        QString name, QString shortName, QString address, int decimalPlaces, bool isNetwork, QString networkId,
        QDateTime lastUsed, bool importing);
    // Removes a custom currency; for a network, its tokens first. unchecked skips the custom-token test.
    virtual KtInfo::ErrorCodeE removeCustomCurrency(KtInfo::WalletTypeE walletType, bool unchecked);
    // The type of the first EVM row (network or token) whose network id is the chain id, -1 when none.
    virtual KtInfo::WalletTypeE findCurrencyByChainId(qulonglong chainId);
    // The stored custom tokens, and their import.
    virtual QJsonObject customCurrenciesJson();
    virtual void importCustomCurrencies(const QJsonObject &object);
    // ---- end of custom currencies ----

    void setFiatCurrencies(KtFiatCurrencies *fiat);
    void setWallets(KtWallets *wallets);

    // The network events of the last minute per wallet type, oldest first (an empty list for a
    // type whose events have all expired), from the application object's bookkeeping. Until the
    // currency rows carry a network status the model keeps the last table.
    using NetworkOutcomes = QMap<KtInfo::WalletTypeE, QList<QPair<KtInfo::NetworkStatusE, KtInfo::ErrorCodeE>>>;
    void updateNetworkStatus(const NetworkOutcomes &outcomes);
    const NetworkOutcomes &networkOutcomes() const { return networkOutcomes_; }

public slots:
    void onClear();
    void onRefresh();
    void onFiatChanged();
    void onWalletsInserted(const QModelIndex &parent, int first, int last);
    void onWalletsAboutToBeRemoved(const QModelIndex &parent, int first, int last);
    void onWalletsRemoved(const QModelIndex &parent, int first, int last);
    void onWalletDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles);

private:
    KtFiatCurrencies *fiat_ = nullptr;
    KtWallets *wallets_ = nullptr;
    NetworkOutcomes networkOutcomes_;
};
