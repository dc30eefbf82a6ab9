/*
 * Groups source rows by the text of one role and shows each group as a single proxy row. addRows()
 * reads a range of source rows into groups_ and groupOfKey_, and the proxy's indexes carry their
 * group's first source row as internal id, which mapToSource() turns back into a source index.
 * Rows appended to the source are added in place; the other row changes go through beginReset()
 * and endReset(), where resetting_ lets the signal before a change open the reset and the signal
 * after it close it.
 */
#include "models/KtGroupProxyModel.h"

#include <QSet>

KtGroupProxyModel::KtGroupProxyModel(QObject *parent)
    : QAbstractProxyModel(parent)
{
}

KtGroupProxyModel::~KtGroupProxyModel()
{
    disconnectSource();
}

// The handles are kept because a lambda cannot be named in disconnect(); they cover the
// connections made in setSourceModel() and leave those of QAbstractProxyModel alone.
void KtGroupProxyModel::disconnectSource()
{
    for (const QMetaObject::Connection &connection : std::as_const(connections_))
        disconnect(connection);
    connections_.clear();
}

void KtGroupProxyModel::beginReset()
{
    // The signal before a source change has often opened the reset when the one after it, such as
    // rowsRemoved, calls here again; a second beginResetModel() would have no matching end.
    if (resetting_)
        return;
    resetting_ = true;
    beginResetModel();
}

void KtGroupProxyModel::endReset()
{
    // Rebuilt before endResetModel(), because views read the rows again as soon as modelReset
    // arrives.
    rebuild();
    if (resetting_) {
        resetting_ = false;
        endResetModel();
    }
}

// Keys come from column 0, and groups stand in the order their keys first appear: keys a, b, a in
// rows 0 to 2 give group 0 with rows 0 and 2, group 1 with row 1, and the result 2. Callers add
// rows in ascending order, so rows.first() is a group's lowest source row. Announcing new groups
// is up to the caller.
int KtGroupProxyModel::addRows(int first, int last)
{
    int added = 0;
    for (int row = first; row <= last; ++row) {
        const QString key = source_->data(source_->index(row, 0), groupRole_).toString();
        const auto found = groupOfKey_.constFind(key);
        if (found == groupOfKey_.cend()) {
            // The size is read before the append, so it is the new group's own index.
            groupOfKey_.insert(key, int(groups_.size()));
            groups_.append({key, {row}});
            ++added;
        } else {
            groups_[*found].rows.append(row);
        }
    }
    return added;
}

void KtGroupProxyModel::rebuild()
{
    groups_.clear();
    groupOfKey_.clear();
    // An empty source gives the range 0 to -1, which adds nothing.
    if (source_)
        addRows(0, source_->rowCount() - 1);
}

void KtGroupProxyModel::setGroupRole(int role)
{
    if (role == groupRole_)
        return;
    groupRole_ = role;
    emit groupRoleChanged();
    beginReset();
    endReset();
}

void KtGroupProxyModel::setSourceModel(QAbstractItemModel *model)
{
    // The reset opens while the old groups still answer and closes once the new source is
    // connected; a null model leaves the proxy without rows.
    beginReset();
    disconnectSource();
    QAbstractProxyModel::setSourceModel(model);
    source_ = model;
    if (model) {
        connections_ << connect(model, &QAbstractItemModel::rowsInserted, this, &KtGroupProxyModel::onRowsInserted)
                     << connect(model, &QAbstractItemModel::dataChanged, this, &KtGroupProxyModel::onDataChanged)
                     << connect(model, &QAbstractItemModel::rowsRemoved, this, &KtGroupProxyModel::onRowsRemoved)
                     << connect(model, &QAbstractItemModel::modelReset, this, &KtGroupProxyModel::onSourceModelReset);
        // Rows inserted anywhere but at the end, removals, moves, re-sorts and resets change which
        // source rows the groups name: each rebuilds the groups inside one reset, begun before the
        // source changes.
        connections_ << connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this,
                                [this](const QModelIndex &parent, int first) {
                                    // rowCount() is still the old count here: with 5 source rows,
                                    // first == 5 is an append and opens no reset, while first == 2
                                    // would shift the row numbers stored for rows 2 to 4.
                                    if (!parent.isValid() && source_ && first < source_->rowCount())
                                        beginReset();
                                })
                     << connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                                [this](const QModelIndex &parent) {
                                    if (!parent.isValid())
                                        beginReset();
                                })
                     << connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginReset(); })
                     << connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this, [this] { beginReset(); })
                     << connect(model, &QAbstractItemModel::rowsMoved, this, [this] { endReset(); })
                     << connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, [this] { beginReset(); })
                     << connect(model, &QAbstractItemModel::layoutChanged, this, [this] { endReset(); })
                     << connect(model, &QObject::destroyed, this, [this] {
                            // With source_ null the rebuild has nothing to read, so the proxy ends
                            // up without rows.
                            beginReset();
                            disconnectSource();
                            source_ = nullptr;
                            endReset();
                        });
    }
    endReset();
}

QVariant KtGroupProxyModel::dataFromRow(int row, const QString &role) const
{
    const int id = roleIdOf(roleNames(), role.toUtf8());
    return id == -1 ? QVariant() : data(index(row, 0), id);
}

int KtGroupProxyModel::roleForName(const QString &roleName) const
{
    return roleIdOf(roleNames(), roleName.toLatin1());
}

QModelIndex KtGroupProxyModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    // rows has at least one entry, since a group is created together with the row that brought its
    // key.
    return createIndex(row, column, quintptr(groups_.at(row).rows.first()));
}

QModelIndex KtGroupProxyModel::parent(const QModelIndex &) const
{
    return {};
}

int KtGroupProxyModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(groups_.size());
}

int KtGroupProxyModel::columnCount(const QModelIndex &parent) const
{
    if (!source_ || parent.isValid())
        return 0;
    return source_->columnCount();
}

QModelIndex KtGroupProxyModel::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!source_ || !proxyIndex.isValid())
        return {};
    return source_->index(int(proxyIndex.internalId()), proxyIndex.column());
}

// Not the inverse of mapToSource(): any row of a group maps to the group's row, in column 0. With
// the keys a, b, a, source row 2 gives proxy row 0, which maps back to source row 0.
QModelIndex KtGroupProxyModel::mapFromSource(const QModelIndex &sourceIndex) const
{
    if (!source_ || !sourceIndex.isValid())
        return {};
    const QString key = source_->data(sourceIndex.siblingAtColumn(0), groupRole_).toString();
    const auto found = groupOfKey_.constFind(key);
    if (found == groupOfKey_.cend())
        return {};
    return index(*found, 0);
}

void KtGroupProxyModel::onRowsInserted(const QModelIndex &index, int first, int last)
{
    if (index.isValid())
        return;
    if (resetting_) {
        endReset();
        return;
    }
    // Appended rows join their groups; new keys add rows at the end, announced before they exist.
    QSet<QString> newKeys;
    // beginInsertRows() needs the number of new rows up front, so the distinct unknown keys are
    // counted first. With 3 groups, the appended keys a (known), x, x, y make 2 new keys and
    // announce rows 3 to 4.
    for (int row = first; row <= last; ++row) {
        const QString key = source_->data(source_->index(row, 0), groupRole_).toString();
        if (!groupOfKey_.contains(key))
            newKeys.insert(key);
    }
    // Known groups grow at their tail, so the first row they show stays the same and no signal is
    // due.
    if (newKeys.isEmpty()) {
        addRows(first, last);
        return;
    }
    const int before = int(groups_.size());
    beginInsertRows(QModelIndex(), before, before + int(newKeys.size()) - 1);
    addRows(first, last);
    endInsertRows();
}

void KtGroupProxyModel::onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    if (resetting_ || !topLeft.isValid() || !bottomRight.isValid())
        return;
    // An empty role list means that any role may have changed, the group role included, so rows
    // may belong to other groups now.
    if (roles.isEmpty() || roles.contains(groupRole_)) {
        beginReset();
        endReset();
        return;
    }
    // A group shows its first source row: the groups whose first row changed are re-announced.
    int first = -1;
    int last = -1;
    // With groups starting at source rows 0, 1 and 4, a change of rows 1 to 3 announces proxy row
    // 1 alone.
    for (int group = 0; group < groups_.size(); ++group) {
        const int row = groups_.at(group).rows.first();
        if (row < topLeft.row() || row > bottomRight.row())
            continue;
        if (first != -1 && group != last + 1) {
            emit dataChanged(index(first, 0), index(last, columnCount() - 1), roles);
            first = -1;
        }
        if (first == -1)
            first = group;
        last = group;
    }
    if (first != -1)
        emit dataChanged(index(first, 0), index(last, columnCount() - 1), roles);
}

void KtGroupProxyModel::onRowsRemoved(const QModelIndex &parent, int, int)
{
    if (parent.isValid())
        return;
    beginReset();
    endReset();
}

void KtGroupProxyModel::onSourceModelReset()
{
    beginReset();
    endReset();
}

bool KtGroupProxyModel::hasChildren(const QModelIndex &parent) const
{
    // A list: only the root has rows, and it answers from the proxy's own rows.
    return !parent.isValid() && rowCount() > 0;
}
