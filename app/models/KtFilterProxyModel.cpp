/*
 * Sorts and filters a source model by role names, over several sort roles that can each have their
 * own direction. Names are resolved to the source's role ids whenever the source is set or reset,
 * and the filters are compiled again after that, because both depend on the ids and role kinds of
 * that source. Each comparison of a sort goes through lessThan, which asks compareValues role by
 * role until one differs. changingSource_ and holdComparisons_ switch comparisons off while the
 * ids or the direction are in transition.
 */
#include "models/KtFilterProxyModel.h"

#include "types/KtAmount.h"

#include <cmath>

namespace {

// Needs nothing but operator<. NaN would come out equal to every number here, which is why
// compareValues sorts it out beforehand.
template <typename T>
int threeWay(const T &a, const T &b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

KtFilterProxyModel::KtFilterProxyModel()
{
    setSortCaseSensitivity(Qt::CaseInsensitive);
    setSortLocaleAware(true);
    sortAscending_ = sortOrder() == Qt::AscendingOrder;
    blockSignals(updatesDisabled_);
    // The case sensitivity is built into the compiled FilterText objects, so a change has to
    // compile them again before the rows are tested.
    connect(this, &QSortFilterProxyModel::filterCaseSensitivityChanged, this, [this] {
        inheritedReady_ = false;
        recompileFilter();
        invalidateFilter();
    });
    connect(this, &QSortFilterProxyModel::filterRoleChanged, this, [this] { inheritedReady_ = false; });
}

KtFilterProxyModel::~KtFilterProxyModel() = default;

QModelIndexList KtFilterProxyModel::match(const QModelIndex &start, int role, const QVariant &value, int hits,
                                          Qt::MatchFlags flags) const
{
    return matchThroughSource(*this, start, role, value, hits, flags);
}

void KtFilterProxyModel::setSourceModel(QAbstractItemModel *model)
{
    // Otherwise a reset of the previous source would still run followSourceReset on this proxy.
    if (sourceReset_)
        disconnect(sourceReset_);
    // Until the filters are compiled again for the new source, their role ids are the old source's:
    // no row is tested with them, not even by the sort that new sort roles start.
    changingSource_ = true;
    QSortFilterProxyModel::setSourceModel(model);
    kinds_ = roleKindsOf(additionsOf(model));
    inheritedReady_ = false;
    // The same name can have another id in the new source, so the ids are looked up again from the
    // names kept in sortRoleNames_.
    resolveSortRoles();
    changingSource_ = false;
    if (!model)
        return;
    reapplyFilter();
    // Connected after the base class made its own connections, so the base has handled a reset
    // before the roles and filters are renewed.
    sourceReset_ = connect(model, &QAbstractItemModel::modelReset, this, &KtFilterProxyModel::followSourceReset);
}

void KtFilterProxyModel::followSourceReset()
{
    kinds_ = roleKindsOf(additionsOf(sourceModel()));
    inheritedReady_ = false;
    resolveSortRoles();
    reapplyFilter();
}

// A name the source does not have falls back to role 0, which is Qt::DisplayRole.
FilterText KtFilterProxyModel::filterEntry(const QString &roleName, const QString &text) const
{
    const int id = roleOfName(roleName.toUtf8());
    return FilterText(id == -1 ? 0 : id, text, kinds_, filterCaseSensitivity());
}

bool KtFilterProxyModel::inheritedFilterPasses(const QModelIndex &sourceIndex) const
{
    const QString pattern = filterRegularExpression().pattern();
    // The compiled filter is kept between rows and built again when the pattern or role differs,
    // or when inheritedReady_ was cleared because the case sensitivity or the source changed.
    if (!inheritedReady_ || inherited_.text() != pattern || inherited_.role() != filterRole()) {
        inherited_ = FilterText(filterRole(), pattern, kinds_, filterCaseSensitivity());
        inheritedReady_ = true;
    }
    return inherited_.isEmpty() || inherited_.passes(sourceIndex.model()->data(sourceIndex, filterRole()));
}

void KtFilterProxyModel::classBegin()
{
}

void KtFilterProxyModel::componentComplete()
{
    // QSortFilterProxyModel keeps the source's order until sort is called with a column, so
    // dynamic sorting needs this first call.
    if (dynamicSortFilter())
        sort(0, sortAscending_ ? Qt::AscendingOrder : Qt::DescendingOrder);
}

int KtFilterProxyModel::roleOfName(const QByteArray &name) const
{
    return roleIdOf(sourceModel() ? sourceModel()->roleNames() : roleNames(), name);
}

QStringList KtFilterProxyModel::sortRoles() const
{
    const QHash<int, QByteArray> names = sourceModel() ? sourceModel()->roleNames() : roleNames();
    QStringList result;
    for (int id : sortRoles_)
        result.append(QString::fromUtf8(names.value(id)));
    return result;
}

void KtFilterProxyModel::setSortRoles(const QStringList &names)
{
    sortRoleNames_ = names;
    resolveSortRoles();
}

// Names without a role are left out but stay in sortRoleNames_, so a later source can still supply
// them. Equal ids end the method early, which spares a new sort and a signal.
void KtFilterProxyModel::resolveSortRoles()
{
    QVector<int> ids;
    for (const QString &name : std::as_const(sortRoleNames_)) {
        const int id = roleOfName(name.toUtf8());
        if (id != -1)
            ids.append(id);
    }
    if (ids == sortRoles_)
        return;
    sortRoles_ = ids;
    invalidate();
    emit sortRolesChanged();
}

QVariantList KtFilterProxyModel::sortOrders() const
{
    QVariantList result;
    for (Qt::SortOrder order : sortOrders_)
        result.append(int(order));
    return result;
}

void KtFilterProxyModel::setSortOrders(const QVariantList &orders)
{
    QVector<Qt::SortOrder> converted;
    for (const QVariant &order : orders) {
        bool ok = false;
        const int value = order.toInt(&ok);
        // An entry that is no number counts as ascending: [1, "x"] gives descending, then
        // ascending.
        converted.append(ok ? Qt::SortOrder(value) : Qt::AscendingOrder);
    }
    if (converted == sortOrders_)
        return;
    sortOrders_ = converted;
    invalidate();
    emit sortOrdersChanged();
}

void KtFilterProxyModel::setSortAscending(bool ascending)
{
    if (ascending == sortAscending_)
        return;
    sortAscending_ = ascending;
    sort(0, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    emit sortAscendingChanged();
}

void KtFilterProxyModel::setUpdatesDisabled(bool disabled)
{
    if (disabled == updatesDisabled_)
        return;
    updatesDisabled_ = disabled;
    blockSignals(disabled);
    emit updatesDisabledChanged();
    // Row signals from the silent time are lost to the views, so only a full reset brings them
    // back in step.
    if (!disabled) {
        // Views rebuild from the rows the proxy kept up to date while it was silent.
        beginResetModel();
        endResetModel();
    }
}

void KtFilterProxyModel::setDataInRow(int row, const QString &role, const QVariant &value)
{
    const int id = roleOfName(role.toUtf8());
    if (id == -1)
        return;
    QSortFilterProxyModel::setData(index(row, 0), value, id);
}

QVariant KtFilterProxyModel::dataFromRow(int row, const QString &role) const
{
    const int id = roleOfName(role.toUtf8());
    if (id == -1)
        return {};
    return QSortFilterProxyModel::data(index(row, 0), id);
}

int KtFilterProxyModel::roleForName(const QString &roleName) const
{
    return roleOfName(roleName.toLatin1());
}

void KtFilterProxyModel::defaultSort()
{
    sort(0, sortAscending_ ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void KtFilterProxyModel::takeSortAscending(int nextRole, bool ascending)
{
    // If the role stays, or the direction does, there is no wrong order to pass through on the
    // way, and the plain setter is enough.
    if (nextRole == sortRole() || ascending == sortAscending_) {
        setSortAscending(ascending);
        return;
    }
    // Setting the role sorts by the order the proxy holds, so the order is taken here in a pass that
    // moves nothing and that views are not told about.
    sortAscending_ = ascending;
    // lessThan now answers false for every pair, so all rows count as equal and the proxy's stable
    // sort leaves them in place while it takes over the direction.
    holdComparisons_ = true;
    {
        // The blocker restores the earlier state at its end, so signals that setUpdatesDisabled
        // had blocked stay blocked.
        const QSignalBlocker quiet(this);
        sort(0, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    }
    holdComparisons_ = false;
    emit sortAscendingChanged();
}

compareOperatorE KtFilterProxyModel::parseCompareOperator(QString &text)
{
    return readCompareOperator(text);
}

bool KtFilterProxyModel::compareDateTimes(const QDateTime &a, const QDateTime &b, int code)
{
    return compareByOperator(a, b, code);
}

bool KtFilterProxyModel::compareAmounts(const uint256_t &a, const uint256_t &b, int code)
{
    return compareByOperator(a, b, code);
}

// Returns below, equal or above zero. A missing value sorts below a present one, and two missing
// ones are equal. Beyond that the left value's type picks the comparison, and the right one is
// converted to it.
int KtFilterProxyModel::compareValues(const QVariant &left, const QVariant &right, bool numericRole) const
{
    const bool leftValid = left.isValid();
    const bool rightValid = right.isValid();
    if (!leftValid || !rightValid)
        return leftValid == rightValid ? 0 : (leftValid ? 1 : -1);

    const QMetaType kind = left.metaType();
    switch (kind.id()) {
    case QMetaType::Bool:
        return threeWay(left.toBool(), right.toBool());
    case QMetaType::QDateTime:
        return threeWay(left.toDateTime(), right.toDateTime());
    case QMetaType::Double:
    case QMetaType::Float: {
        // NaN sorts below every number and above a missing value, so the order stays strict.
        const double a = left.toDouble();
        const double b = right.toDouble();
        const bool aNan = std::isnan(a);
        const bool bNan = std::isnan(b);
        if (aNan || bNan)
            return aNan == bNan ? 0 : (aNan ? -1 : 1);
        return threeWay(a, b);
    }
    default:
        break;
    }
    if (numericRole) {
        if (kind == QMetaType::fromType<KtAmount>()) {
            const uint256_t a = left.value<KtAmount>().value;
            // A right value of another type counts as zero here, so mixed rows still get an order.
            const uint256_t b = right.metaType() == QMetaType::fromType<KtAmount>() ? right.value<KtAmount>().value
                                                                                    : uint256_t();
            return threeWay(a, b);
        }
        if (kind == QMetaType::fromType<uint256_t>()) {
            const uint256_t a = left.value<uint256_t>();
            const uint256_t b = right.metaType() == QMetaType::fromType<uint256_t>() ? right.value<uint256_t>()
                                                                                      : uint256_t();
            return threeWay(a, b);
        }
        if (left.canConvert<qlonglong>())
            return threeWay(left.toLongLong(), right.toLongLong());
        return threeWay(left.toDouble(), right.toDouble());
    }
    // Other values compare as text, so in a role that is not numeric the string "10" sorts before
    // "9".
    return threeWay(left.toString().compare(right.toString(), Qt::CaseSensitive), 0);
}

bool KtFilterProxyModel::lessThan(const QModelIndex &sourceLeft, const QModelIndex &sourceRight) const
{
    // The answer "not less" for every pair keeps old role ids from being used and rows from
    // moving.
    if (changingSource_ || holdComparisons_)
        return false;
    QAbstractItemModel *source = sourceModel();
    if (!source)
        return false;
    const bool descending = sortOrder() == Qt::DescendingOrder;
    // Called for every comparison of a sort: nothing here allocates, and the role kinds are the ones
    // read when the source was set or reset.
    const int single = sortRole();
    const int *roles = sortRoles_.isEmpty() ? &single : sortRoles_.constData();
    const qsizetype count = sortRoles_.isEmpty() ? 1 : sortRoles_.size();
    for (qsizetype i = 0; i < count; ++i) {
        const int role = roles[i];
        // A role beyond the end of sortOrders_ takes the first entry: with [1] and three roles,
        // all three sort descending.
        const bool roleDescending = sortOrders_.isEmpty()
            ? descending
            : (i < sortOrders_.size() ? sortOrders_.at(i) : sortOrders_.first()) == Qt::DescendingOrder;
        const int order = compareValues(source->data(sourceLeft, role), source->data(sourceRight, role),
                                        kinds_.numeric.contains(role));
        if (order == 0)
            continue;
        // In a descending sort the base class swaps the two sides, and comparing with descending
        // undoes that. For a descending proxy and an ascending role, order 1 gives (false != true)
        // != false, which is true; the swap turns this into ascending rows. So a role's own order
        // holds whatever the proxy's direction is.
        return ((order < 0) != descending) != roleDescending;
    }
    return false;
}
