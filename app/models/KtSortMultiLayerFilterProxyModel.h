#pragma once
// A filter of nested AND and OR layers. A layer is {"type": "OR" or anything else (AND),
// "filter": [elements]}; an element is a one-entry map {role name: filter text} (the filter texts of
// the multi-filter proxy) or another layer.

#include "models/KtFilterProxyModel.h"

#include <QMap>
#include <QVariantMap>

#include <memory>
#include <variant>
#include <vector>

class KtSortMultiLayerFilterProxyModel : public KtFilterProxyModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap multiFilter READ multiFilter WRITE setMultiFilter NOTIFY multiFilterChanged)

public:
    // One test of a parsed layer: a role id and its filter text.
    using roleValue = QMap<int, QString>;
    // One parsed layer; each element holds a roleValue or a nested FilterData.
    struct FilterData {
        bool isOr = false;
        QVariantList filter;
    };

    KtSortMultiLayerFilterProxyModel();
    ~KtSortMultiLayerFilterProxyModel() override;

    QVariantMap multiFilter() const { return multiFilter_; }
    void setMultiFilter(const QVariantMap &filter);

    // The parsed form of a layer against role names.
    static FilterData parseLayer(const QVariant &value, const QHash<int, QByteArray> &roleNames);

signals:
    void multiFilterChanged();

public slots:
    void onSourceModelReset();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    void reapplyFilter() override { setMultiFilter(multiFilter_); }
    void recompileFilter() override { compiled_ = compile(top_); }

private:
    // The parsed layer with every test's expression compiled, as the row test walks it.
    struct Layer;
    struct Broken {};
    using Element = std::variant<FilterText, std::shared_ptr<Layer>, Broken>;
    struct Layer {
        bool isOr = false;
        std::vector<Element> elements;
    };

    std::shared_ptr<Layer> compile(const FilterData &data) const;
    bool evaluate(const Layer &layer, const QModelIndex &index) const;

    QVariantMap multiFilter_;
    FilterData top_;
    std::shared_ptr<Layer> compiled_;
};

Q_DECLARE_METATYPE(KtSortMultiLayerFilterProxyModel::FilterData)
