#pragma once
// One row per distinct value of a role (groupRole) of the source, taken as text; each row shows the
// values of its group's first source row. The exchange popup turns the offers of one currency into
// the list of destination currencies with it.

#include "models/RoleNames.h"

#include <QAbstractProxyModel>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class KtGroupProxyModel : public QAbstractProxyModel, public SourceRoleKinds<KtGroupProxyModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int groupRole READ groupRole WRITE setGroupRole NOTIFY groupRoleChanged)

public:
    explicit KtGroupProxyModel(QObject *parent = nullptr);
    ~KtGroupProxyModel() override;

    int groupRole() const { return groupRole_; }
    void setGroupRole(int role);

    Q_INVOKABLE void setSourceModel(QAbstractItemModel *sourceModel) override;
    Q_INVOKABLE QVariant dataFromRow(int row, const QString &role) const;
    Q_INVOKABLE int roleForName(const QString &roleName) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;


signals:
    void groupRoleChanged();

private slots:
    void onRowsInserted(const QModelIndex &index, int first, int last);
    void onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles);
    void onRowsRemoved(const QModelIndex &parent, int first, int last);
    void onSourceModelReset();

private:
    struct Group {
        QString key;
        QList<int> rows;
    };

    int addRows(int first, int last);
    void rebuild();
    void beginReset();
    void endReset();
    void disconnectSource();

    QList<Group> groups_;
    QHash<QString, int> groupOfKey_;
    int groupRole_ = 0;
    QPointer<QAbstractItemModel> source_;
    bool resetting_ = false;
    QList<QMetaObject::Connection> connections_;
};
