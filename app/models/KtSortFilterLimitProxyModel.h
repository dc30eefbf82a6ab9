#pragma once
// A window of consecutive rows of another model: the source rows startPos to endPos, both included.
// Screens page a list with it (twelve QR codes a printed page) or split it (the header's first
// currencies and the overflow menu's rest, endPos 99999 meaning up to the last row).

#include "models/RoleNames.h"

#include <QQmlParserStatus>
#include <QSortFilterProxyModel>
#include <QtQml/qqmlregistration.h>

class KtSortFilterLimitProxyModel : public QSortFilterProxyModel,
                                    public SourceRoleKinds<KtSortFilterLimitProxyModel>,
                                    public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *sourceModel READ sourceModel WRITE setSourceModel)
    Q_PROPERTY(int startPos READ startPos WRITE setStartPos NOTIFY startPosChanged)
    Q_PROPERTY(int endPos READ endPos WRITE setEndPos NOTIFY endPosChanged)

public:
    KtSortFilterLimitProxyModel();
    ~KtSortFilterLimitProxyModel() override;

    Q_INVOKABLE void setSourceModel(QAbstractItemModel *sourceModel) override;
    QModelIndexList match(const QModelIndex &start, int role, const QVariant &value, int hits = 1,
                          Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap)) const override;

    void classBegin() override;
    void componentComplete() override;

    int startPos() const { return startPos_; }
    Q_INVOKABLE void setStartPos(int position);
    int endPos() const { return endPos_; }
    Q_INVOKABLE void setEndPos(int position);

    Q_INVOKABLE int roleForName(const QString &roleName) const;
    Q_INVOKABLE QVariant dataFromRow(int row, const QString &role) const;
    // Sorts column (sortRole - 257) ascending: role 257 sorts column 0.
    Q_INVOKABLE void defaultSort();

signals:
    void startPosChanged();
    void endPosChanged();

public slots:
    void onSourceRowsRemoved(const QModelIndex &parent, int first, int last);
    void onSourceRowsInserted(const QModelIndex &parent, int first, int last);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    int startPos_ = 0;
    int endPos_ = 0;
    QMetaObject::Connection removed_;
    QMetaObject::Connection inserted_;
};
