/*
 * Answers lookups by role name and value with linear scans over the rowCount() and data() of the
 * concrete model. Access by row and role name turns the name into an id with roleForName() and
 * then goes through the index-based data() and setData(), so a model that overrides those serves
 * both ways.
 */
#include "models/KtItemModel.h"

#include <algorithm>

KtItemModel::KtItemModel(const QHash<int, QByteArray> &roleNames, QObject *parent)
    : QAbstractListModel(parent)
    , roleNames_(roleNames)
{
}

KtItemModel::~KtItemModel() = default;

// Models are read-only unless they override this; writes by role name end here too.
bool KtItemModel::setData(const QModelIndex &, const QVariant &, int)
{
    return false;
}

// The start index, hit count and flags are ignored: the scan begins at row 0, compares whole
// values with == and returns at most one index.
QModelIndexList KtItemModel::match(const QModelIndex &, int role, const QVariant &value, int, Qt::MatchFlags) const
{
    const int rows = rowCount(QModelIndex());
    for (int row = 0; row < rows; ++row) {
        const QModelIndex at = index(row, 0);
        if (data(at, role) == value)
            return {at};
    }
    return {};
}

QHash<int, QByteArray> KtItemModel::roleNames() const
{
    return roleNames_;
}

QVariant KtItemModel::dataFromRow(int idx, const QString &role) const
{
    const int id = roleForName(role);
    if (id == -1)
        return {};
    // A row outside the model gives an invalid index, which each model's data() has to answer.
    return data(index(idx, 0), id);
}

void KtItemModel::setData(int idx, const QString &role, const QVariant &value)
{
    const int id = roleForName(role);
    if (id == -1)
        return;
    setData(index(idx, 0), value, id);
}

int KtItemModel::roleForName(const QString &roleName) const
{
    const QByteArray name = roleName.toLatin1();
    for (auto it = roleNames_.cbegin(); it != roleNames_.cend(); ++it) {
        if (it.value() == name)
            return it.key();
    }
    return -1;
}

int KtItemModel::indexOf(const QString &role, const QVariant &value) const
{
    const int id = roleForName(role);
    if (id == -1)
        return -1;
    const int rows = rowCount(QModelIndex());
    for (int row = 0; row < rows; ++row) {
        if (data(index(row, 0), id) == value)
            return row;
    }
    return -1;
}

QList<int> KtItemModel::allIndexesOf(const QString &role, const QVariant &value) const
{
    QList<int> found;
    const int id = roleForName(role);
    if (id == -1)
        return found;
    const int rows = rowCount(QModelIndex());
    for (int row = 0; row < rows; ++row) {
        if (data(index(row, 0), id) == value)
            found.append(row);
    }
    return found;
}

void KtItemModel::notifyRowsChanged(const QList<int> &rows, const QList<int> &roles)
{
    // Rows outside the model have no index a view could use: they are left out of the runs.
    const int count = rowCount(QModelIndex());
    QList<int> sorted;
    sorted.reserve(rows.size());
    for (int row : rows) {
        if (row >= 0 && row < count)
            sorted.append(row);
    }
    std::sort(sorted.begin(), sorted.end());
    int first = -1;
    int previous = -1;
    // Rows 7, 3, 4 arrive here as 3, 4, 7: row 7 does not follow 4, so 3 to 4 is announced in the
    // loop and 7 after it. A row given twice is announced twice.
    for (int row : sorted) {
        if (first == -1) {
            first = row;
        } else if (row != previous + 1) {
            emit dataChanged(index(first, 0), index(previous, 0), roles);
            first = row;
        }
        previous = row;
    }
    if (first != -1)
        emit dataChanged(index(first, 0), index(previous, 0), roles);
}

// Not virtual: a call through a KtItemModel pointer lands in this empty body even when the model
// declares its own slot.
void KtItemModel::onDeviceSignal(callbackMsgE, QByteArray)
{
}
