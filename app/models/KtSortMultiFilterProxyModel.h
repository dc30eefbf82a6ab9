#pragma once
// The filter proxy most lists stand behind: the multi-role sorting of its base, plus a filter given
// as a map from role names to filter texts, combined with AND (all must pass) or OR (orFilter).

#include "models/KtFilterProxyModel.h"

#include <QMultiMap>
#include <QVariantMap>

class KtSortMultiFilterProxyModel : public KtFilterProxyModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap multiFilter READ multiFilter WRITE setMultiFilter NOTIFY multiFilterChanged)
    Q_PROPERTY(QVariantList multiFilterList READ multiFilterList WRITE setMultiFilterList NOTIFY multiFilterChanged)
    Q_PROPERTY(bool orFilter READ orFilter WRITE setOrFilter NOTIFY orFilterChanged)

public:
    KtSortMultiFilterProxyModel();
    ~KtSortMultiFilterProxyModel() override;

    Q_INVOKABLE void setSourceModel(QAbstractItemModel *sourceModel) override { KtFilterProxyModel::setSourceModel(sourceModel); }
    Q_INVOKABLE void setMultiFilter(const QVariantMap &filter);
    QVariantMap multiFilter() const;
    QVariantList multiFilterList() const;
    void setMultiFilterList(const QVariantList &list);
    bool orFilter() const { return orFilter_; }
    void setOrFilter(bool orFilter);

    // The values of one row of the proxy by role name: every role, or those named in rolesFilter.
    Q_INVOKABLE QVariantMap itemObject(int row, const QStringList &rolesFilter) const;
    Q_INVOKABLE QVariantMap itemObject(int row) const { return itemObject(row, {}); }

signals:
    void multiFilterChanged();
    void orFilterChanged();

public slots:
    void onSourceModelReset();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    void reapplyFilter() override { setMultiFilter(multiFilter_); }
    void recompileFilter() override;

private:
    void addEntries(const QVariantMap &filter);
    void refilter();

    QVariantMap multiFilter_;
    // Role id to filter text; entries of one role most recently inserted first.
    QMultiMap<int, FilterText> roleFilters_;
    bool orFilter_ = false;
};
