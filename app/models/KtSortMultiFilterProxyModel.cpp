#include "models/KtSortMultiFilterProxyModel.h"

KtSortMultiFilterProxyModel::KtSortMultiFilterProxyModel()
{
    // The entries' expressions follow the case sensitivity the screen sets.
    connect(this, &QSortFilterProxyModel::filterCaseSensitivityChanged, this, [this] {
        recompile();
        invalidateFilter();
    });
    connect(this, &QSortFilterProxyModel::filterRoleChanged, this, [this] { inheritedReady_ = false; });
}

KtSortMultiFilterProxyModel::~KtSortMultiFilterProxyModel()
{
    if (sourceResetConnection_)
        disconnect(sourceResetConnection_);
}

void KtSortMultiFilterProxyModel::setSourceModel(QAbstractItemModel *model)
{
    if (sourceResetConnection_)
        disconnect(sourceResetConnection_);
    KtFilterProxyModel::setSourceModel(model);
    kinds_ = roleKindsOf(dynamic_cast<ModelAdditions *>(model));
    inheritedReady_ = false;
    if (!model)
        return;
    setMultiFilter(multiFilter_);
    sourceResetConnection_ = connect(model, &QAbstractItemModel::modelReset, this,
                                     &KtSortMultiFilterProxyModel::onSourceModelReset);
}

void KtSortMultiFilterProxyModel::onSourceModelReset()
{
    kinds_ = roleKindsOf(dynamic_cast<ModelAdditions *>(sourceModel()));
    inheritedReady_ = false;
    setMultiFilter(multiFilter_);
}

void KtSortMultiFilterProxyModel::addEntries(const QVariantMap &filter)
{
    const QHash<int, QByteArray> names = sourceModel() ? sourceModel()->roleNames() : roleNames();
    for (auto it = filter.cbegin(); it != filter.cend(); ++it) {
        const QByteArray name = it.key().toUtf8();
        int id = 0;
        for (auto role = names.cbegin(); role != names.cend(); ++role) {
            if (role.value() == name) {
                id = role.key();
                break;
            }
        }
        roleFilters_.insert(id, FilterText(id, it.value().toString(), kinds_, filterCaseSensitivity()));
    }
}

void KtSortMultiFilterProxyModel::recompile()
{
    QMultiMap<int, FilterText> compiled;
    // Reinserting in reverse keeps the most recent entry of a role first.
    for (auto it = roleFilters_.cend(); it != roleFilters_.cbegin();) {
        --it;
        compiled.insert(it.key(), FilterText(it.key(), it.value().text(), kinds_, filterCaseSensitivity()));
    }
    roleFilters_ = compiled;
    inheritedReady_ = false;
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
    QAbstractItemModel *source = sourceModel();
    if (!source)
        return false;
    auto test = [&](const FilterText &entry) {
        if (entry.isEmpty())
            return true;
        const QModelIndex at = source->index(sourceRow, 0, sourceParent);
        if (!at.isValid())
            return false;
        return entry.passes(source->data(at, entry.role()));
    };
    if (roleFilters_.isEmpty()) {
        const QString pattern = filterRegularExpression().pattern();
        if (!inheritedReady_ || inherited_.text() != pattern || inherited_.role() != filterRole()) {
            inherited_ = FilterText(filterRole(), pattern, kinds_, filterCaseSensitivity());
            inheritedReady_ = true;
        }
        return test(inherited_);
    }
    for (const FilterText &entry : roleFilters_) {
        const bool passed = test(entry);
        if (orFilter_ && passed)
            return true;
        if (!orFilter_ && !passed)
            return false;
    }
    return !orFilter_;
}

QVariantMap KtSortMultiFilterProxyModel::itemObject(int row, const QStringList &rolesFilter) const
{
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
