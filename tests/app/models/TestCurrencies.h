#pragma once
// A currency model for the tests of the models that read it: rows of wallet type, enabled flag,
// contract address and network id, the multipliers of the currencies it knows, and its filled
// flag, with the list-model notifications of a real one.

#include "models/KtCurrencies.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QMutexLocker>

class TestCurrencies : public KtCurrencies {
public:
    struct Row {
        int type = 0;
        bool enabled = true;
        QString address;
        QString networkId;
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
    void setEnabled(int row, bool enabled, const QList<int> &roles)
    {
        rows_[row].enabled = enabled;
        emit dataChanged(index(row), index(row), roles);
    }

private:
    QList<Row> rows_;
    mutable QMutex lock_;
    QHash<int, uint256_t> multipliers_;
};
