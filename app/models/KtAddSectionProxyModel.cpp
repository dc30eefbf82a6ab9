/*
 * Maps between source rows and a list with header rows mixed in, using a sorted list of the source
 * rows at which sections start. Lookups in both directions are binary searches over that list, so
 * no per-row table is kept. When the source changes, the starts are computed afresh and compared
 * with what the old ones would become if they merely shifted; a match is announced as inserted or
 * removed rows, anything else as a reset. With five source rows and starts {0, 3}, the example
 * used below, proxy rows 0 and 4 are headers and rows 1-3 and 5-6 show source rows 0-2 and 3-4.
 */
#include "models/KtAddSectionProxyModel.h"

#include <algorithm>

KtAddSectionProxyModel::KtAddSectionProxyModel(QObject *parent)
    : QAbstractProxyModel(parent)
{
}

KtAddSectionProxyModel::~KtAddSectionProxyModel()
{
    // Done while the members still exist, since the slots and lambdas use them.
    disconnectSource();
}

void KtAddSectionProxyModel::disconnectSource()
{
    // Only the stored connections are cut, so links the base class made to the source stay.
    for (const QMetaObject::Connection &connection : std::as_const(connections_))
        disconnect(connection);
    connections_.clear();
}

// Leaves -1 when no role has the group's name, which means no headers. The proxy's own header role
// is skipped because the source can't answer it. Must run before endReset, which computes the
// starts from this role.
void KtAddSectionProxyModel::lookUpSectionRole()
{
    sectionRole_ = -1;
    if (!source_)
        return;
    const QByteArray name = sectionGroup_.toUtf8();
    for (auto it = roleNames_.cbegin(); it != roleNames_.cend(); ++it) {
        if (it.value() == name && it.key() != IsSectionHeaderRole) {
            sectionRole_ = it.key();
            return;
        }
    }
}

QList<int> KtAddSectionProxyModel::computeStarts(int skipFirst, int skipLast) const
{
    QList<int> starts;
    if (!source_ || sectionRole_ == -1)
        return starts;
    const int rows = source_->rowCount();
    // Starts invalid, so the first valid value opens a section; leading rows without a value stand
    // under no header.
    QVariant previous;
    int position = 0;
    for (int row = 0; row < rows; ++row) {
        if (row >= skipFirst && row <= skipLast)
            continue;
        const QVariant value = source_->data(source_->index(row, 0), sectionRole_);
        if (value != previous) {
            starts.append(position);
            previous = value;
        }
        // Counts only the rows kept, so the starts come out in the numbering that holds after a
        // removal. For values A, B, B with row 0 skipped the result is {0}, not {1}.
        ++position;
    }
    return starts;
}

// The number of headers above a source row's own proxy row: for source row 3 it is 2, giving proxy
// row 3 + 2 = 5.
int KtAddSectionProxyModel::startsAtOrBelow(int sourceRow) const
{
    return int(std::upper_bound(starts_.cbegin(), starts_.cend(), sourceRow) - starts_.cbegin());
}

// Leaves out a section starting at the row itself, so source row 3 gives 1 and 3 + 1 = 4 is the
// proxy row of its header.
int KtAddSectionProxyModel::startsBelow(int sourceRow) const
{
    return int(std::lower_bound(starts_.cbegin(), starts_.cend(), sourceRow) - starts_.cbegin());
}

// Header positions starts[k] + k strictly increase, so the search finds the first one past
// proxyRow. With headers at 0 and 4, row 3 gives 1 and row 4 gives 2.
int KtAddSectionProxyModel::headersAtOrAbove(int proxyRow) const
{
    int low = 0;
    int high = int(starts_.size());
    while (low < high) {
        const int mid = (low + high) / 2;
        if (starts_.at(mid) + mid <= proxyRow)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

bool KtAddSectionProxyModel::isHeaderRow(int proxyRow) const
{
    const int headers = headersAtOrAbove(proxyRow);
    return headers > 0 && starts_.at(headers - 1) + (headers - 1) == proxyRow;
}

void KtAddSectionProxyModel::beginReset()
{
    // A begin inside an open reset is ignored, so views are told of one reset only.
    if (resetting_)
        return;
    resetting_ = true;
    beginResetModel();
}

void KtAddSectionProxyModel::endReset()
{
    // The snapshot is taken here, after the source has changed and before views are told to read
    // again.
    sourceRows_ = source_ ? source_->rowCount() : 0;
    starts_ = computeStarts();
    if (resetting_) {
        resetting_ = false;
        endResetModel();
    }
}

void KtAddSectionProxyModel::setSectionGroup(const QString &group)
{
    if (group == sectionGroup_)
        return;
    // The sections follow the new role at once, whichever of source and role QML assigns first.
    beginReset();
    sectionGroup_ = group;
    lookUpSectionRole();
    endReset();
    emit sectionGroupChanged();
}

void KtAddSectionProxyModel::setSourceModel(QAbstractItemModel *model)
{
    // The reset opens before the old source is let go and closes once role names, connections and
    // section role belong to the new one. A null model ends with no rows and no role names.
    beginReset();
    disconnectSource();
    QAbstractProxyModel::setSourceModel(model);
    source_ = model;
    roleNames_.clear();
    if (model) {
        // The names are copied once, so roles the source adds later are not seen until it is set
        // again.
        roleNames_ = model->roleNames();
        roleNames_.insert(IsSectionHeaderRole, QByteArrayLiteral("isSectionHeader"));
        connections_ << connect(model, &QAbstractItemModel::dataChanged, this,
                                &KtAddSectionProxyModel::onSourceModelDataChanged)
                     << connect(model, &QAbstractItemModel::rowsInserted, this,
                                &KtAddSectionProxyModel::onSourceModelRowsInserted)
                     << connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                                &KtAddSectionProxyModel::onSourceModelRowsAboutToBeRemoved)
                     << connect(model, &QAbstractItemModel::rowsRemoved, this,
                                &KtAddSectionProxyModel::onSourceModelRowsRemoved)
                     << connect(model, &QObject::destroyed, this, &KtAddSectionProxyModel::onSourceModelDestroyed);
        // Moves, re-sorts and resets can move any section start: each is one reset of the proxy.
        auto begin = [this] { beginReset(); };
        auto end = [this] { endReset(); };
        connections_ << connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this, begin)
                     << connect(model, &QAbstractItemModel::rowsMoved, this, end)
                     << connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, begin)
                     << connect(model, &QAbstractItemModel::layoutChanged, this, end)
                     << connect(model, &QAbstractItemModel::modelAboutToBeReset, this, begin)
                     << connect(model, &QAbstractItemModel::modelReset, this, end);
    }
    lookUpSectionRole();
    endReset();
}

QModelIndex KtAddSectionProxyModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex KtAddSectionProxyModel::parent(const QModelIndex &) const
{
    return {};
}

int KtAddSectionProxyModel::rowCount(const QModelIndex &parent) const
{
    if (!source_ || parent.isValid())
        return 0;
    return sourceRows_ + int(starts_.size());
}

int KtAddSectionProxyModel::columnCount(const QModelIndex &parent) const
{
    if (!source_ || parent.isValid())
        return 0;
    return source_->columnCount();
}

QVariant KtAddSectionProxyModel::data(const QModelIndex &index, int role) const
{
    if (!source_ || !index.isValid() || index.model() != this || index.row() >= rowCount())
        return {};
    if (role == IsSectionHeaderRole)
        return isHeaderRow(index.row());
    return source_->data(mapToSource(index), role);
}

QHash<int, QByteArray> KtAddSectionProxyModel::roleNames() const
{
    return roleNames_;
}

QModelIndex KtAddSectionProxyModel::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!source_ || !proxyIndex.isValid())
        return {};
    const int row = proxyIndex.row();
    // Proxy row 4 is a header and maps to starts[1] = 3; row 6 maps to 6 - 2 = 4.
    const int headers = headersAtOrAbove(row);
    // A header shows its section's first row.
    const int sourceRow = isHeaderRow(row) ? starts_.at(headers - 1) : row - headers;
    if (sourceRow < 0 || sourceRow >= sourceRows_)
        return {};
    return source_->index(sourceRow, 0);
}

// Gives the ordinary row, never the header, though a header also maps to the section's first
// source row. A round trip from header row 4 therefore ends at row 5.
QModelIndex KtAddSectionProxyModel::mapFromSource(const QModelIndex &sourceIndex) const
{
    if (!source_ || !sourceIndex.isValid() || sourceIndex.row() >= sourceRows_)
        return {};
    return index(sourceIndex.row() + startsAtOrBelow(sourceIndex.row()), 0);
}

void KtAddSectionProxyModel::onSourceModelDestroyed()
{
    beginReset();
    disconnectSource();
    // Cleared before endReset, which would otherwise read rows from a model already being
    // destroyed.
    source_ = nullptr;
    roleNames_.clear();
    sectionRole_ = -1;
    endReset();
}

void KtAddSectionProxyModel::onSourceModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                                      const QList<int> &roles)
{
    if (resetting_ || !topLeft.isValid() || !bottomRight.isValid())
        return;
    // An empty role list means that any role may have changed, so the sections are checked then
    // too.
    if (sectionRole_ != -1 && (roles.isEmpty() || roles.contains(sectionRole_))) {
        const QList<int> starts = computeStarts();
        if (starts != starts_) {
            beginReset();
            endReset();
            return;
        }
    }
    // The header of a section whose first row changed shows that row too.
    int first = topLeft.row() + startsAtOrBelow(topLeft.row());
    // For a change of source row 3 the range starts at 3 + 2 = 5 and is widened to header row 4.
    // Headers further inside the range are covered already.
    if (std::binary_search(starts_.cbegin(), starts_.cend(), topLeft.row()))
        --first;
    const int last = bottomRight.row() + startsAtOrBelow(bottomRight.row());
    emit dataChanged(index(first, 0), index(last, 0), roles);
}

// The source already holds the new rows here, while starts_ and sourceRows_ still describe the old
// state.
void KtAddSectionProxyModel::onSourceModelRowsInserted(const QModelIndex &parent, int first, int last)
{
    if (resetting_ || parent.isValid())
        return;
    const int count = last - first + 1;
    const QList<int> starts = computeStarts();
    // The rows go in as rows when every old section start only moved along and new starts lie
    // among the new rows; anything else is one reset.
    QList<int> expected;
    int newWithin = 0;
    for (int start : std::as_const(starts_))
        expected.append(start >= first ? start + count : start);
    for (int start : starts) {
        if (start >= first && start <= last) {
            expected.append(start);
            ++newWithin;
        }
    }
    // The new starts were appended after the shifted old ones, so they need sorting before the
    // comparison. Two rows put in at 3 that extend the first section give {0, 5} on both sides; if
    // they join the second section, the source has {0, 3} against an expected {0, 3, 5}, and the
    // proxy resets.
    std::sort(expected.begin(), expected.end());
    if (expected != starts) {
        beginReset();
        endReset();
        return;
    }
    // startsBelow puts the new rows ahead of a header standing at first, which moves down with its
    // section. In the example they take proxy rows 4 and 5, plus one row for each new header.
    const int proxyFirst = first + startsBelow(first);
    beginInsertRows(QModelIndex(), proxyFirst, proxyFirst + count + newWithin - 1);
    sourceRows_ += count;
    starts_ = starts;
    endInsertRows();
}

void KtAddSectionProxyModel::onSourceModelRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last)
{
    if (resetting_ || parent.isValid())
        return;
    const int count = last - first + 1;
    // Decided while the rows still exist, because views must be told before they go. Removing row
    // 1 of A, B, A joins the outer sections: the source will have {0} while the shifted starts are
    // {0, 1}, so it becomes a reset.
    const QList<int> starts = computeStarts(first, last);
    QList<int> expected;
    for (int start : std::as_const(starts_)) {
        if (start < first)
            expected.append(start);
        else if (start > last)
            expected.append(start - count);
    }
    if (expected != starts) {
        // Left open on purpose: onSourceModelRowsRemoved closes it once the source has dropped the
        // rows.
        beginReset();
        return;
    }
    removingRows_ = true;
    // The first bound takes in the header of a section starting at first. Removing source rows 3-4
    // removes proxy rows 4 to 6, header included.
    beginRemoveRows(QModelIndex(), first + startsBelow(first), last + startsAtOrBelow(last));
}

void KtAddSectionProxyModel::onSourceModelRowsRemoved(const QModelIndex &parent, int, int)
{
    if (parent.isValid())
        return;
    if (resetting_) {
        endReset();
        return;
    }
    if (removingRows_) {
        removingRows_ = false;
        // Updated between the begin and end calls, so the row count is right when views hear that
        // the removal is done.
        sourceRows_ = source_ ? source_->rowCount() : 0;
        starts_ = computeStarts();
        endRemoveRows();
    }
}

bool KtAddSectionProxyModel::hasChildren(const QModelIndex &parent) const
{
    // A list: only the root has rows, and it answers from the proxy's own rows.
    return !parent.isValid() && rowCount() > 0;
}
