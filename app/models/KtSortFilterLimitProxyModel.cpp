/*
 * Accepts the source rows whose number lies between two positions and leaves sorting and row
 * mapping to QSortFilterProxyModel. Changing either position, or inserting or removing source
 * rows, has the rows tested again. Because the test uses source row numbers, sorting reorders the
 * rows inside the window but does not choose which rows are in it.
 */
#include "models/KtSortFilterLimitProxyModel.h"

KtSortFilterLimitProxyModel::KtSortFilterLimitProxyModel()
{
    setSortCaseSensitivity(Qt::CaseInsensitive);
    setSortLocaleAware(true);
}

KtSortFilterLimitProxyModel::~KtSortFilterLimitProxyModel()
{
    disconnect(removed_);
    disconnect(inserted_);
}

void KtSortFilterLimitProxyModel::setSourceModel(QAbstractItemModel *model)
{
    // On the first call the handles are empty and disconnecting them does nothing; later it stops
    // the previous model from triggering this proxy.
    disconnect(removed_);
    disconnect(inserted_);
    QSortFilterProxyModel::setSourceModel(model);
    if (model) {
        // After the inherited handling of the same rows: row numbers behind them have moved, so the
        // window is tested again over every row.
        removed_ = connect(model, &QAbstractItemModel::rowsRemoved, this, &KtSortFilterLimitProxyModel::onSourceRowsRemoved);
        inserted_ = connect(model, &QAbstractItemModel::rowsInserted, this,
                            &KtSortFilterLimitProxyModel::onSourceRowsInserted);
    }
}

QModelIndexList KtSortFilterLimitProxyModel::match(const QModelIndex &start, int role, const QVariant &value, int hits,
                                                   Qt::MatchFlags flags) const
{
    return matchThroughSource(*this, start, role, value, hits, flags);
}

void KtSortFilterLimitProxyModel::classBegin()
{
}

void KtSortFilterLimitProxyModel::componentComplete()
{
    // Qt::UserRole is 256, so sort role 258 sorts column 1; the default sort role, 0, starts no
    // sort here.
    if (sortRole() > Qt::UserRole)
        sort(sortRole() - (Qt::UserRole + 1), Qt::AscendingOrder);
}

void KtSortFilterLimitProxyModel::setStartPos(int position)
{
    if (position == startPos_)
        return;
    startPos_ = position;
    // Refiltered before the signal, so handlers read the new window. Moving 0-11 to 12-23 start
    // first passes through 12-11, which accepts nothing.
    invalidate();
    emit startPosChanged();
}

void KtSortFilterLimitProxyModel::setEndPos(int position)
{
    if (position == endPos_)
        return;
    endPos_ = position;
    invalidate();
    emit endPosChanged();
}

int KtSortFilterLimitProxyModel::roleForName(const QString &roleName) const
{
    return roleIdOf(roleNames(), roleName.toLatin1());
}

QVariant KtSortFilterLimitProxyModel::dataFromRow(int row, const QString &role) const
{
    const int id = roleIdOf(roleNames(), role.toUtf8());
    return id == -1 ? QVariant() : data(index(row, 0), id);
}

void KtSortFilterLimitProxyModel::defaultSort()
{
    sort(sortRole() - (Qt::UserRole + 1), Qt::AscendingOrder);
}

void KtSortFilterLimitProxyModel::onSourceRowsRemoved(const QModelIndex &, int, int)
{
    invalidateFilter();
}

void KtSortFilterLimitProxyModel::onSourceRowsInserted(const QModelIndex &, int, int)
{
    invalidateFilter();
}

bool KtSortFilterLimitProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    // With the initial 0 and 0 only the first source row passes.
    return sourceRow >= startPos_ && sourceRow <= endPos_;
}
