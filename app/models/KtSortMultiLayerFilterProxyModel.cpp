/*
 * Filters source rows through a tree of nested AND and OR layers given as a QVariantMap. Setting a
 * filter runs two steps: parseLayer turns the map into FilterData with role ids in place of names,
 * then compile turns that into the Layer tree with prepared FilterText tests. filterAcceptsRow
 * walks the compiled tree through evaluate, or falls back to the inherited filter when the top
 * layer has no elements. The parsed form is kept so that the tests can be compiled anew without
 * parsing again.
 */
#include "models/KtSortMultiLayerFilterProxyModel.h"

namespace {

const bool layerTypesRegistered = [] {
    qRegisterMetaType<KtSortMultiLayerFilterProxyModel::roleValue>("KtSortMultiLayerFilterProxyModel::roleValue");
    qRegisterMetaType<KtSortMultiLayerFilterProxyModel::FilterData>("KtSortMultiLayerFilterProxyModel::FilterData");
    return true;
}();

} // namespace

KtSortMultiLayerFilterProxyModel::KtSortMultiLayerFilterProxyModel()
{
    Q_UNUSED(layerTypesRegistered);
}

KtSortMultiLayerFilterProxyModel::~KtSortMultiLayerFilterProxyModel() = default;

// Role ids come from the source's role names, so a reset source needs the kept map parsed again,
// not just the rows filtered again.
void KtSortMultiLayerFilterProxyModel::onSourceModelReset()
{
    setMultiFilter(multiFilter_);
}

void KtSortMultiLayerFilterProxyModel::setMultiFilter(const QVariantMap &filter)
{
    multiFilter_ = filter;
    const QHash<int, QByteArray> names = sourceModel() ? sourceModel()->roleNames() : roleNames();
    top_ = parseLayer(filter, names);
    compiled_ = compile(top_);
    invalidateFilter();
    emit multiFilterChanged();
}

KtSortMultiLayerFilterProxyModel::FilterData KtSortMultiLayerFilterProxyModel::parseLayer(
    const QVariant &value, const QHash<int, QByteArray> &roleNames)
{
    FilterData layer;
    // Malformed input yields an empty AND layer, which evaluate lets pass. The type must be
    // exactly QVariantMap.
    if (value.metaType() != QMetaType::fromType<QVariantMap>())
        return layer;
    const QVariantMap map = value.toMap();
    const auto type = map.constFind(QStringLiteral("type"));
    const auto filter = map.constFind(QStringLiteral("filter"));
    if (type == map.cend() || filter == map.cend() || filter->metaType() != QMetaType::fromType<QVariantList>())
        return layer;
    // The comparison is case-sensitive: "or" makes an AND layer.
    layer.isOr = type->toString() == QStringLiteral("OR");
    const QVariantList elements = filter->toList();
    for (const QVariant &element : elements) {
        // An element that is no map ends the parsing: the elements before it stay, those after it
        // are dropped.
        if (element.metaType() != QMetaType::fromType<QVariantMap>())
            break;
        const QVariantMap entry = element.toMap();
        // The entry count decides the kind, so a map holding just "type" is read as a test of a
        // role called "type".
        if (entry.size() == 1) {
            // A negative id becomes 0, which is Qt::DisplayRole.
            const int id = std::max(0, roleIdOf(roleNames, entry.firstKey().toUtf8()));
            layer.filter.append(QVariant::fromValue(roleValue{{id, entry.first().toString()}}));
        } else {
            layer.filter.append(QVariant::fromValue(parseLayer(element, roleNames)));
        }
    }
    return layer;
}

std::shared_ptr<KtSortMultiLayerFilterProxyModel::Layer> KtSortMultiLayerFilterProxyModel::compile(
    const FilterData &data) const
{
    auto layer = std::make_shared<Layer>();
    layer->isOr = data.isOr;
    layer->elements.reserve(size_t(data.filter.size()));
    for (const QVariant &element : data.filter) {
        if (element.metaType() == QMetaType::fromType<roleValue>()) {
            const roleValue test = element.value<roleValue>();
            if (test.isEmpty())
                layer->elements.emplace_back(Broken{});
            else
                layer->elements.emplace_back(
                    FilterText(test.firstKey(), test.first(), filterKinds(), filterCaseSensitivity()));
        } else if (element.metaType() == QMetaType::fromType<FilterData>()) {
            layer->elements.emplace_back(compile(element.value<FilterData>()));
        } else {
            layer->elements.emplace_back(Broken{});
        }
    }
    return layer;
}

bool KtSortMultiLayerFilterProxyModel::evaluate(const Layer &layer, const QModelIndex &index) const
{
    // Empty layers: AND passes, OR fails.
    if (layer.elements.empty())
        return !layer.isOr;
    for (const Element &element : layer.elements) {
        bool passed = false;
        if (const auto *test = std::get_if<FilterText>(&element)) {
            // An empty filter text passes, which in an OR layer lets the whole layer pass.
            passed = test->isEmpty() || test->passes(index.model()->data(index, test->role()));
        } else if (const auto *nested = std::get_if<std::shared_ptr<Layer>>(&element)) {
            passed = evaluate(**nested, index);
        } else {
            // A Broken element fails the layer, even an OR one, unless an earlier element has
            // already decided it.
            return false;
        }
        if (layer.isOr && passed)
            return true;
        if (!layer.isOr && !passed)
            return false;
    }
    return !layer.isOr;
}

bool KtSortMultiLayerFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (changingSource())
        return false;
    QAbstractItemModel *source = sourceModel();
    if (!source)
        return false;
    const QModelIndex at = source->index(sourceRow, 0, sourceParent);
    if (!at.isValid())
        return false;
    if (compiled_ && !compiled_->elements.empty())
        return evaluate(*compiled_, at);
    return inheritedFilterPasses(at);
}
