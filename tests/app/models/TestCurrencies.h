#pragma once
// A currency model for the tests of the models that read it: rows of wallet type, enabled flag,
// contract address, network id, parent flag, names, decimal places and last use, the multipliers of
// the currencies it knows, and its filled flag, with the list-model notifications of a real one.
// Its custom currencies hold network coins and the tokens of user-added networks (a token's stored
// member "<type key>.<name>" with "<ticker>;;<address>;;<multiplier>"), its shown-currency choices
// are one object, and it records every call.

#include "models/KtCurrencies.h"
#include "types/FullTypeText.h"
#include "types/KtAmount.h"
#include "types/WalletTypeTable.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

class TestCurrencies : public KtCurrencies {
public:
    struct Row {
        int type = 0;
        bool enabled = true;
        QString address;
        QString networkId;
        bool hasParent = false;
        QString name = {};
        QString shortName = {};
        int decimalPlaces = 18;
        QDateTime lastUsed = {};
    };

    TestCurrencies()
        : KtCurrencies(nullptr, nullptr, nullptr)
    {
    }

    bool filled = true;
    bool isFilled() const override { return filled; }

    void setMultiplier(KtInfo::WalletTypeE type, const uint256_t &multiplier)
    {
        QMutexLocker locker(&lock_);
        multipliers_.insert(type, multiplier);
    }
    bool currencyMultiplier(KtInfo::WalletTypeE type, uint256_t *multiplier) const override
    {
        QMutexLocker locker(&lock_);
        const auto it = multipliers_.constFind(type);
        if (it == multipliers_.constEnd())
            return false;
        *multiplier = *it;
        return true;
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(rows_.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= rows_.size())
            return {};
        const Row &row = rows_.at(index.row());
        switch (role) {
        case 257:
            return row.type;
        case 261:
            return row.hasParent;
        case 262:
            return row.name;
        case 263:
            return row.shortName;
        case 266:
            return QVariant::fromValue(KtAmount(std::uint64_t(row.decimalPlaces)));
        case 267:
            return row.lastUsed;
        case 300:
            return row.enabled;
        case 306:
            return row.address;
        case 310:
            return row.networkId;
        default:
            return {};
        }
    }

    void append(const QList<Row> &rows)
    {
        beginInsertRows({}, int(rows_.size()), int(rows_.size() + rows.size()) - 1);
        rows_ << rows;
        endInsertRows();
    }
    void remove(int row)
    {
        beginRemoveRows({}, row, row);
        rows_.removeAt(row);
        endRemoveRows();
    }
    // Removes rows first to last in one block.
    void removeBlock(int first, int last)
    {
        beginRemoveRows({}, first, last);
        rows_.remove(first, last - first + 1);
        endRemoveRows();
    }
    void setNetworkId(int row, const QString &networkId, const QList<int> &roles)
    {
        rows_[row].networkId = networkId;
        emit dataChanged(index(row), index(row), roles);
    }
    void setEnabled(int row, bool enabled, const QList<int> &roles)
    {
        rows_[row].enabled = enabled;
        emit dataChanged(index(row), index(row), roles);
    }

    // ---- custom currencies ----
    // Every call, as "insert <type hex> <network id>", "remove <type hex>", "import <members>".
    QStringList calls;
    // The answers of the next insertions, first to last; when empty (or EC_NO_ERROR) the row is added.
    QList<KtInfo::ErrorCodeE> insertAnswers;
    // The stored custom tokens.
    QJsonObject storedTokens;

    int rowOfType(quint32 type) const
    {
        for (int r = 0; r < rows_.size(); ++r)
            if (quint32(rows_.at(r).type) == type)
                return r;
        return -1;
    }
    // Adds an ERC-20 token to the user-added network of this type and stores it.
    void addToken(quint32 networkType, const QString &name, const QString &ticker, const QString &address)
    {
        const int network = rowOfType(networkType);
        const QString chainId = network >= 0 ? rows_.at(network).networkId : QString();
        storedTokens.insert(QString::fromStdString(typeKeyString(networkType | KtInfo::CCT_Erc20, chainId.toStdString()))
                                + "." + name,
                            ticker + ";;" + address + ";;1000000");
        int index = 1;
        while (rowOfType(networkType | KtInfo::CCT_Erc20 | index) >= 0)
            ++index;
        append({{int(networkType | KtInfo::CCT_Erc20 | index), true, address, chainId, true, name, ticker, 6, {}}});
    }
    // The names of the token rows of a network.
    QStringList tokenNames(quint32 networkType) const
    {
        QStringList names;
        for (const Row &row : rows_)
            if (row.hasParent && quint32(parentType(quint32(row.type))) == networkType)
                names.append(row.name);
        return names;
    }

    KtInfo::ErrorCodeE insertCurrency(KtInfo::WalletTypeE type, KtInfo::CustomizableCurrencyTypeE, QString name,
        QString shortName, QString address, int decimalPlaces, bool isNetwork, QString networkId, QDateTime lastUsed,
        bool) override
    {
        calls.append(QStringLiteral("insert %1 %2").arg(quint32(type), 0, 16).arg(networkId));
        const KtInfo::ErrorCodeE answer = insertAnswers.isEmpty() ? KtInfo::EC_NO_ERROR : insertAnswers.takeFirst();
        if (answer != KtInfo::EC_NO_ERROR)
            return answer;
        append({{int(type), true, address, networkId, !isNetwork, name, shortName, decimalPlaces, lastUsed}});
        return KtInfo::EC_NO_ERROR;
    }
    KtInfo::ErrorCodeE removeCustomCurrency(KtInfo::WalletTypeE walletType, bool) override
    {
        calls.append(QStringLiteral("remove %1").arg(quint32(walletType), 0, 16));
        if (quint32(parentType(quint32(walletType))) == quint32(walletType)) {
            for (int r = int(rows_.size()) - 1; r >= 0; --r) {
                const Row &row = rows_.at(r);
                if (!row.hasParent || quint32(parentType(quint32(row.type))) != quint32(walletType))
                    continue;
                for (const QString &key : storedTokens.keys())
                    if (key.endsWith("." + row.name))
                        storedTokens.remove(key);
                remove(r);
            }
        }
        const int r = rowOfType(quint32(walletType));
        if (r < 0)
            return KtInfo::EC_RECORD_NOT_FOUND;
        remove(r);
        return KtInfo::EC_NO_ERROR;
    }
    KtInfo::WalletTypeE findCurrencyByChainId(qulonglong chainId) const override
    {
        for (const Row &row : rows_) {
            const quint32 base = baseType(quint32(row.type));
            if ((base == 0x1000000 || base == 0x1020000) && row.networkId == QString::number(chainId))
                return KtInfo::WalletTypeE(row.type);
        }
        return KtInfo::WT_err_walletType;
    }
    // The shown-currency choices by full type text; an import records
    // "enable <members> <writeSettings>" and takes the members over.
    QJsonObject shownCurrencies;
    QJsonObject enabledCurrenciesJson(bool) override { return shownCurrencies; }
    void importEnabledCurrencies(const QJsonObject &object, bool writeSettings) override
    {
        calls.append(QStringLiteral("enable %1 %2").arg(object.keys().join(u',')).arg(writeSettings));
        for (auto it = object.begin(); it != object.end(); ++it)
            shownCurrencies.insert(it.key(), it.value().toBool());
    }
    QJsonObject customCurrenciesJson() override { return storedTokens; }
    // Adds each token to the network that has its group's network id now.
    void importCustomCurrencies(const QJsonObject &object) override
    {
        calls.append(QStringLiteral("import %1").arg(object.keys().join(u',')));
        for (auto it = object.begin(); it != object.end(); ++it) {
            const qsizetype dot = it.key().indexOf(u'.');
            const KtInfo::walletTypeWithAddressS group = fullTypeFromString(it.key().left(dot));
            const QStringList fields = it.value().toString().split(QStringLiteral(";;"));
            quint32 network = 0;
            for (const Row &row : std::as_const(rows_))
                if (!row.hasParent && baseType(quint32(row.type)) == 0x1020000 && row.networkId == group.network) {
                    network = quint32(row.type);
                    break;
                }
            if (network && !tokenNames(network).contains(it.key().mid(dot + 1)))
                addToken(network, it.key().mid(dot + 1), fields.value(0), fields.value(1));
        }
    }

private:
    QList<Row> rows_;
    mutable QMutex lock_;
    QHash<int, uint256_t> multipliers_;
};
