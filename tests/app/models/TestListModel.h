#pragma once
// A list model for the proxies' tests: rows of values by role, role kinds given by the test, and
// every kind of change a source can make.

#include "models/KtItemModel.h"

#include <QHash>
#include <QList>
#include <QVariant>

#include <algorithm>

// No Q_OBJECT: it adds no signal or property to the base's.
class TestListModel : public KtItemModel {

public:
    // Roles from 257 up, in the order of the names.
    explicit TestListModel(const QList<QByteArray> &names, QObject *parent = nullptr)
        : KtItemModel(table(names), parent)
    {
    }

    QList<int> numeric;
    QList<int> booleans;
    QList<int> dateTimes;
    QList<int> numericRoles() const override { return numeric; }
    QList<int> boolRoles() const override { return booleans; }
    QList<int> dateTimeRoles() const override { return dateTimes; }

    using KtItemModel::setData;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(rows_.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.model() != this || index.row() >= rows_.size())
            return {};
        return rows_.at(index.row()).value(role);
    }
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (!editable || !index.isValid() || index.row() >= rows_.size())
            return false;
        rows_[index.row()].insert(role, value);
        emit dataChanged(index, index, {role});
        return true;
    }

    // Values by role id.
    using Row = QHash<int, QVariant>;

    void insert(int at, const QList<Row> &rows)
    {
        beginInsertRows(QModelIndex(), at, at + int(rows.size()) - 1);
        for (int i = 0; i < rows.size(); ++i)
            rows_.insert(at + i, rows.at(i));
        endInsertRows();
    }
    void append(const QList<Row> &rows) { insert(int(rows_.size()), rows); }
    void remove(int first, int count)
    {
        beginRemoveRows(QModelIndex(), first, first + count - 1);
        rows_.remove(first, count);
        endRemoveRows();
    }
    // Moves one row to stand before destination (Qt's convention).
    void move(int from, int destination)
    {
        beginMoveRows(QModelIndex(), from, from, QModelIndex(), destination);
        const Row row = rows_.takeAt(from);
        rows_.insert(destination > from ? destination - 1 : destination, row);
        endMoveRows();
    }
    void set(int row, int role, const QVariant &value)
    {
        rows_[row].insert(role, value);
        emit dataChanged(index(row), index(row), {role});
    }
    void reset(const QList<Row> &rows)
    {
        beginResetModel();
        rows_ = rows;
        endResetModel();
    }
    // Re-sorts by a role, as a sorting source does: one layout change.
    void sortBy(int role)
    {
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        const QModelIndexList before = persistentIndexList();
        QList<int> order(rows_.size());
        for (int i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return rows_.at(a).value(role).toString() < rows_.at(b).value(role).toString();
        });
        QList<Row> sorted;
        QList<int> newPosition(rows_.size());
        for (int i = 0; i < order.size(); ++i) {
            sorted.append(rows_.at(order.at(i)));
            newPosition[order.at(i)] = i;
        }
        rows_ = sorted;
        for (const QModelIndex &old : before)
            changePersistentIndex(old, index(newPosition.at(old.row())));
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }

    bool editable = true;

private:
    static QHash<int, QByteArray> table(const QList<QByteArray> &names)
    {
        QHash<int, QByteArray> roles;
        for (int i = 0; i < names.size(); ++i)
            roles.insert(Qt::UserRole + 1 + i, names.at(i));
        return roles;
    }

    QList<Row> rows_;
};
