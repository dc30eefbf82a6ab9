#pragma once
// The networks whose endpoints the user controls, as a list model:
//
// - custom networks: EVM networks the user adds by chain id, name, coin symbol, decimal places, RPC
//   URL and optionally a block-explorer API URL and key. Each is at once a wallet type handed out by
//   the library, a provider inside the library, a coin in the currency model and a stored setting;
// - built-in networks (isInternal): the base currencies of the Ethereum family (Velas counted),
//   Tron, Solana (with Velas Native) and Ripple, whose RPC URL, explorer URL and key the user may
//   replace and reset. They follow the currency model's rows.
//
// Every row that was saved is one settings value "programSettings.customNetworks.<type key part>.
// <chain id>" (models/CustomNetworkStore.h); customNetworksData and importCustomNetworksData move
// them to and from a JSON object (the previous run's networks at start, the device-data transfer).
//
// Endpoints must be usable (models/EndpointUrl.h); decimal places run from 0 to 76.

#include "models/KtItemModel.h"
#include "types/KtInfo.h"
#include "types/RootInstance.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>
#include <QtQml/qqmlregistration.h>

class KtCurrencies;
class KtLib;
class KtSettings;

class KtCustomNetworks : public KtItemModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    struct customNetworkS {
        KtInfo::WalletTypeE baseType = KtInfo::WT_err_walletType;
        KtInfo::WalletTypeE type = KtInfo::WT_err_walletType;
        QString name;
        QString rpcUrl; // empty on a built-in network: its default
        QString ticker;
        qint64 chainId = 0;
        int decimalPlaces = 18;
        QString explorerUrl; // empty on a built-in network: its default
        QString explorerApiKey;
        bool isInternal = false;

        bool isCustomized() const { return !rpcUrl.isEmpty() || !explorerUrl.isEmpty() || !explorerApiKey.isEmpty(); }
    };

    enum Roles {
        NameRole = 257,
        RpcUrlRole,
        TickerRole,
        ChainIdRole,
        DecimalPlacesRole,
        ExplorerUrlRole,
        ExplorerApiKeyRole,
        BaseTypeRole,
        TypeRole,
        IsInternalRole,
        IsCustomizedRole,
    };

    // The highest number of decimal places a coin may have (10^76 still fits a signed 256-bit amount).
    static constexpr int kMaxDecimalPlaces = 76;

    // Loads the stored networks (registering them in the library and the currency model) and the
    // currency model's custom tokens, then follows the currency model. None of the three is owned.
    KtCustomNetworks(KtLib *bridge, KtSettings *settings, KtCurrencies *currencies);
    ~KtCustomNetworks() override;

    static KtCustomNetworks *create(QQmlEngine *engine, QJSEngine *scriptEngine)
    {
        return RootInstance<KtCustomNetworks>::create(engine, scriptEngine);
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE QVariant data(const QModelIndex &index, int role) const override;
    using KtItemModel::data;
    QList<int> numericRoles() const override { return {ChainIdRole}; }

    // Registers a new custom network: EC_FILE_ALREADY_EXISTS for a chain id a row or an EVM
    // currency has, EC_WRONG_CHECKSUM for an unusable URL (the RPC URL is required),
    // EC_WRONG_PARAMETER_VALUE for decimal places outside 0..76, EC_UNKNOWN when the library refuses;
    // else the currency model's answer for the coin.
    Q_INVOKABLE KtInfo::ErrorCodeE addNetwork(KtInfo::WalletTypeE parentType, const QString &name,
        const QString &rpcUrl, const QString &ticker, qlonglong chainId, const QString &explorerUrl,
        const QString &explorerApiKey, int decimalPlaces);
    // Registers the network of row type again with the new values; a failure after its coin was taken
    // out brings back the old provider, coin and tokens before it answers.
    Q_INVOKABLE KtInfo::ErrorCodeE changeNetwork(KtInfo::WalletTypeE type, KtInfo::WalletTypeE parentType,
        const QString &name, const QString &rpcUrl, const QString &ticker, qlonglong chainId,
        const QString &explorerUrl, const QString &explorerApiKey, int decimalPlaces);
    // Removes a custom network with its coin and tokens, or resets a built-in one to its defaults.
    Q_INVOKABLE KtInfo::ErrorCodeE removeNetwork(KtInfo::WalletTypeE type);
    // Tests the endpoints; answered by networkInfoChecked (at once for an unusable RPC URL, 0x6602,
    // and for families without a check). An unusable explorer URL is tested as none.
    Q_INVOKABLE void checkNetworkInfo(KtInfo::BaseTypeE baseType, qlonglong chainId, const QString &rpcUrl,
        const QString &explorerUrl, const QString &apiKey);
    // Whether the network of type (a token's type finds its network) has endpoint settings of the user.
    Q_INVOKABLE bool isCustomizedNetwork(KtInfo::WalletTypeE type) const;

    // The stored networks as members "<type key part>.<chain id>" holding the stored texts.
    QJsonObject customNetworksData() const;
    // Applies such an object: networks the model has are changed, the others registered and
    // appended. save writes every new custom network; built-in overrides are taken only from the
    // user's own store (save false), never from an import that saves.
    void importCustomNetworksData(const QJsonObject &data, bool save);
    // Writes the stored form of a row.
    void saveNetwork(const customNetworkS &row);

signals:
    void networkAdded(KtInfo::WalletTypeE type);
    void networkRemoved(KtInfo::WalletTypeE type);
    void networkInfoChecked(KtInfo::ErrorCodeE err, QString rpcAddr, QString explorerAddr, QString apiKey,
        qlonglong chainId);

public slots:
    void onCurrenciesInserted(const QModelIndex &parent, int first, int last);
    void onCurrenciesToBeRemoved(const QModelIndex &parent, int first, int last);
    void onCurrenciesDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles);
    void onCurrenciesDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);

private:
    int rowOfType(KtInfo::WalletTypeE type) const;
    int rowOfChainId(qint64 chainId) const;
    // The currency model's row of a type, -1 when none.
    int currencyRowOfType(KtInfo::WalletTypeE type) const;
    QVariant currencyValue(int row, int role) const;
    // The currency model's chain id of a currency row: its network id as a number.
    qint64 currencyChainId(int row) const;
    static QString storedKey(KtInfo::WalletTypeE baseType, qint64 chainId);
    KtInfo::ErrorCodeE registerProvider(const customNetworkS &row, KtInfo::WalletTypeE *addedType);
    KtInfo::ErrorCodeE applyServiceInfo(const customNetworkS &row);
    KtInfo::ErrorCodeE insertCoin(const customNetworkS &row, const QDateTime &lastUsed);
    // The stored custom tokens of the network with this chain id, their groups moved to newChainId.
    QJsonObject tokensOfNetwork(qint64 chainId, qint64 newChainId);
    void removeStored(KtInfo::WalletTypeE baseType, qint64 chainId);

    QList<customNetworkS> networks_;
    mutable QRecursiveMutex mutex_;
    KtSettings *settings_;
    KtLib *lib_;
    KtCurrencies *currencies_;
};
