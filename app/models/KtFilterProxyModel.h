#pragma once
// The sorting base of the interface's sort-and-filter proxies: sorts on several roles at once, each
// in its own direction, comparing values by their kind (256-bit amounts, integers, doubles,
// booleans, date-times, texts); row access by role name for QML; a switch that silences a hidden
// list's proxy; and the role kinds of its source passed on, so proxies stack.

#include "models/CompareOperator.h"
#include "models/FilterText.h"
#include "models/RoleNames.h"

#include <QDateTime>
#include <QQmlParserStatus>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <QtQml/qqmlregistration.h>

#include "types/Uint256Metatype.h"

class KtFilterProxyModel : public QSortFilterProxyModel,
                           public SourceRoleKinds<KtFilterProxyModel>,
                           public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    Q_PROPERTY(QStringList sortRoles READ sortRoles WRITE setSortRoles NOTIFY sortRolesChanged)
    Q_PROPERTY(QVariantList sortOrders READ sortOrders WRITE setSortOrders NOTIFY sortOrdersChanged)
    Q_PROPERTY(bool sortAscending READ sortAscending WRITE setSortAscending NOTIFY sortAscendingChanged)
    Q_PROPERTY(bool updatesDisabled READ updatesDisabled WRITE setUpdatesDisabled NOTIFY updatesDisabledChanged)

public:
    KtFilterProxyModel();
    ~KtFilterProxyModel() override;

    QModelIndexList match(const QModelIndex &start, int role, const QVariant &value, int hits = 1,
                          Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap)) const override;
    void setSourceModel(QAbstractItemModel *sourceModel) override;

    void classBegin() override;
    void componentComplete() override;

    QStringList sortRoles() const;
    void setSortRoles(const QStringList &names);
    QVariantList sortOrders() const;
    void setSortOrders(const QVariantList &orders);
    bool sortAscending() const { return sortAscending_; }
    void setSortAscending(bool ascending);
    bool updatesDisabled() const { return updatesDisabled_; }
    void setUpdatesDisabled(bool disabled);

    Q_INVOKABLE void setDataInRow(int row, const QString &role, const QVariant &value);
    Q_INVOKABLE QVariant dataFromRow(int row, const QString &role) const;
    Q_INVOKABLE int roleForName(const QString &roleName) const;
    Q_INVOKABLE void defaultSort();
    // The direction of a header click, given before its sort role is set: when the role is about to
    // change, the direction is taken without a pass and setting the role is the click's one sort;
    // otherwise it sorts at once. Setting the two properties one after the other sorts twice.
    Q_INVOKABLE void takeSortAscending(int nextRole, bool ascending);

    // Reads a comparison operator at the start of text and removes it (with the blanks after it).
    static compareOperatorE parseCompareOperator(QString &text);
    static bool compareDateTimes(const QDateTime &a, const QDateTime &b, int code);
    static bool compareAmounts(const uint256_t &a, const uint256_t &b, int code);

    // Orders two values of one role by their kind: negative, zero or positive.
    int compareValues(const QVariant &left, const QVariant &right, bool numericRole) const;

signals:
    void sortRolesChanged();
    void sortOrdersChanged();
    void sortAscendingChanged();
    void updatesDisabledChanged();

protected:
    bool changingSource() const { return changingSource_; }
    bool lessThan(const QModelIndex &sourceLeft, const QModelIndex &sourceRight) const override;
    // The role id of a name (its UTF-8 bytes) among the source's role names, or the proxy's own when
    // there is no source; -1 when none has it.
    int roleOfName(const QByteArray &name) const;

    // For the filter proxies: called when a source model is set or resets (the role names and kinds
    // may have changed), and when the filter's case sensitivity changes.
    virtual void reapplyFilter() {}
    virtual void recompileFilter() {}
    // The source's role kinds, read once per source model or reset.
    const RoleKinds &filterKinds() const { return kinds_; }
    // A filter entry of a role (id 0 when the name is unknown), compiled for the current source.
    FilterText filterEntry(const QString &roleName, const QString &text) const;
    // The row test without entries: the inherited filter role and pattern, read as a filter text.
    bool inheritedFilterPasses(const QModelIndex &sourceIndex) const;

private:
    void resolveSortRoles();
    void followSourceReset();

    bool sortAscending_ = true;
    // While set, every comparison says "not less": a sort pass keeps the rows where they are.
    bool holdComparisons_ = false;
    QVector<int> sortRoles_;
    QVector<Qt::SortOrder> sortOrders_;
    bool updatesDisabled_ = false;
    // The names last given to sortRoles: resolved again when the source model changes or resets,
    // since QML may assign them before the source model.
    QStringList sortRoleNames_;
    QMetaObject::Connection sourceReset_;
    // While a new source is being set the role ids of the filters and sort keys are still the old
    // source's: nothing is accepted or compared until they are resolved again.
    bool changingSource_ = false;
    RoleKinds kinds_;
    mutable FilterText inherited_;
    mutable bool inheritedReady_ = false;
};
