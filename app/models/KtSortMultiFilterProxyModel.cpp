/*
 * Filters rows by texts set per role, where a row must pass all of them or, with orFilter, at
 * least one. The setters clear the entries, rebuild them from maps of role name to text, then
 * refilter and signal. While there are no entries, the inherited filter decides.
 */
#include "models/KtSortMultiFilterProxyModel.h"

KtSortMultiFilterProxyModel::KtSortMultiFilterProxyModel() = default;

KtSortMultiFilterProxyModel::~KtSortMultiFilterProxyModel() = default;

void KtSortMultiFilterProxyModel::onSourceModelReset()
{
    // The argument is multiFilter_ itself, so setMultiFilter must not clear that member before
    // reading its parameter.
    setMultiFilter(multiFilter_);
}

void KtSortMultiFilterProxyModel::addEntries(const QVariantMap &filter)
{
    for (auto it = filter.cbegin(); it != filter.cend(); ++it) {
        FilterText entry = filterEntry(it.key(), it.value().toString());
        // Inserting keeps earlier entries of the same role: two maps naming one role give two
        // texts, and both are tested.
        roleFilters_.insert(entry.role(), entry);
    }
}

void KtSortMultiFilterProxyModel::recompileFilter()
{
    // An entry carries the match kind and case sensitivity it was built with, so each is built
    // anew from its role and text.
    QMultiMap<int, FilterText> compiled;
    // Reinserting in reverse keeps the most recent entry of a role first.
    for (auto it = roleFilters_.cend(); it != roleFilters_.cbegin();) {
        --it;
        compiled.insert(it.key(), FilterText(it.key(), it.value().text(), filterKinds(), filterCaseSensitivity()));
    }
    roleFilters_ = compiled;
}

void KtSortMultiFilterProxyModel::refilter()
{
    invalidateFilter();
    emit multiFilterChanged();
}

void KtSortMultiFilterProxyModel::setMultiFilter(const QVariantMap &filter)
{
    roleFilters_.clear();
    multiFilter_ = filter;
    addEntries(filter);
    refilter();
}

QVariantMap KtSortMultiFilterProxyModel::multiFilter() const
{
    const QHash<int, QByteArray> names = sourceModel() ? sourceModel()->roleNames() : roleNames();
    QVariantMap map;
    for (auto it = roleFilters_.cbegin(); it != roleFilters_.cend(); ++it)
        map.insert(QString::fromUtf8(names.value(it.key())), it.value().text());
    return map;
}

QVariantList KtSortMultiFilterProxyModel::multiFilterList() const
{
    return {multiFilter()};
}

void KtSortMultiFilterProxyModel::setMultiFilterList(const QVariantList &list)
{
    roleFilters_.clear();
    for (const QVariant &element : list) {
        // Elements that cannot become a map are skipped; an empty list leaves no entries.
        if (element.canConvert<QVariantMap>())
            addEntries(element.toMap());
    }
    refilter();
}

void KtSortMultiFilterProxyModel::setOrFilter(bool orFilter)
{
    if (orFilter == orFilter_)
        return;
    orFilter_ = orFilter;
    emit orFilterChanged();
}

bool KtSortMultiFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (changingSource())
        return false;
    QAbstractItemModel *source = sourceModel();
    if (!source)
        return false;
    const QModelIndex at = source->index(sourceRow, 0, sourceParent);
    auto test = [&](const FilterText &entry) {
        // An empty text passes every row: it changes nothing when all entries must pass, but under
        // orFilter it alone accepts the row.
        if (entry.isEmpty())
            return true;
        return at.isValid() && entry.passes(source->data(at, entry.role()));
    };
    if (roleFilters_.isEmpty())
        return at.isValid() && inheritedFilterPasses(at);
    for (const FilterText &entry : roleFilters_) {
        const bool passed = test(entry);
        if (orFilter_ && passed)
            return true;
        if (!orFilter_ && !passed)
            return false;
    }
    // Reached when no entry settled the result: none passed under orFilter (false), or none failed
    // otherwise (true).
    return !orFilter_;
}

QVariantMap KtSortMultiFilterProxyModel::itemObject(int row, const QStringList &rolesFilter) const
{
    // The row counts in this proxy's filtered order; out of range gives an empty map, and an empty
    // rolesFilter means every role.
    QVariantMap item;
    if (row < 0 || row >= rowCount())
        return item;
    const QModelIndex at = index(row, 0);
    const QHash<int, QByteArray> names = roleNames();
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        const QString name = QString::fromUtf8(it.value());
        if (!rolesFilter.isEmpty() && !rolesFilter.contains(name))
            continue;
        item.insert(name, data(at, it.key()));
    }
    return item;
}
