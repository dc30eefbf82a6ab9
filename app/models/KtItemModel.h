#pragma once
// The base of every list model the interface is given: a fixed role-name table (each model numbers
// its roles from 257 up), access by row and role name for QML, a first-hit match, batched change
// notification for scattered rows, and the role kinds the proxies compare by.

#include "models/ModelAdditions.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QVariant>

#include <tamberlib/TamberLib.h>

class KtItemModel : public QAbstractListModel, public ModelAdditions {
    Q_OBJECT

public:
    KtItemModel(const QHash<int, QByteArray> &roleNames, QObject *parent = nullptr);
    ~KtItemModel() override;

    QVariant data(const QModelIndex &index, int role) const override = 0;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QModelIndexList match(const QModelIndex &start, int role, const QVariant &value, int hits = 1,
                          Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap)) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The value of a row by role name; an invalid value for an unknown name or row.
    Q_INVOKABLE virtual QVariant dataFromRow(int idx, const QString &role) const;

    Q_INVOKABLE QVariant data(const QModelIndex &index) const { return data(index, Qt::DisplayRole); }
    Q_INVOKABLE bool setData(const QModelIndex &index, const QVariant &value) { return setData(index, value, Qt::EditRole); }
    Q_INVOKABLE void setData(int idx, const QString &role, const QVariant &value);
    // The role id of a name (exact, case-sensitive), -1 when the table has none.
    Q_INVOKABLE int roleForName(const QString &roleName) const;
    // The first row whose value in the role equals value, -1 when none does.
    Q_INVOKABLE int indexOf(const QString &role, const QVariant &value) const;
    // Every such row, ascending.
    Q_INVOKABLE QList<int> allIndexesOf(const QString &role, const QVariant &value) const;

    // Announces changed values in scattered rows with one dataChanged per run of adjacent rows.
    void notifyRowsChanged(const QList<int> &rows, const QList<int> &roles);

public slots:
    // Models that follow the library's device callbacks declare their own slot of this name.
    void onDeviceSignal(callbackMsgE message, QByteArray parameters);

private:
    const QHash<int, QByteArray> roleNames_;
};
