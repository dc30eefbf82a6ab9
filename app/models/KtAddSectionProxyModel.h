#pragma once
// Puts a header row before every run of adjacent source rows that share one value in a role
// (sectionGroup). A header row answers true for "isSectionHeader" and otherwise shows the values of
// its section's first row. The source is expected sorted: equal values apart form separate sections.

#include "models/ModelAdditions.h"

#include <QAbstractProxyModel>
#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class KtAddSectionProxyModel : public QAbstractProxyModel, public ModelAdditions {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sectionGroup READ sectionGroup WRITE setSectionGroup NOTIFY sectionGroupChanged)

public:
    static constexpr int IsSectionHeaderRole = 511;

    explicit KtAddSectionProxyModel(QObject *parent = nullptr);
    ~KtAddSectionProxyModel() override;

    QString sectionGroup() const { return sectionGroup_; }
    void setSectionGroup(const QString &group);

    Q_INVOKABLE void setSourceModel(QAbstractItemModel *sourceModel) override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;

signals:
    void sectionGroupChanged();

public slots:
    void onSourceModelDestroyed();
    void onSourceModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles);
    void onSourceModelRowsInserted(const QModelIndex &parent, int first, int last);
    void onSourceModelRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last);
    void onSourceModelRowsRemoved(const QModelIndex &parent, int first, int last);

private:
    // Section starts of the source as it stands, with rows [skipFirst, skipLast] left out.
    QList<int> computeStarts(int skipFirst = -1, int skipLast = -2) const;
    int startsAtOrBelow(int sourceRow) const;
    // The number of header rows at or above a proxy row (header k stands at row starts[k] + k).
    int headersAtOrAbove(int proxyRow) const;
    bool isHeaderRow(int proxyRow) const;
    int startsBelow(int sourceRow) const;
    void lookUpSectionRole();
    void beginReset();
    void endReset();
    void disconnectSource();

    QPointer<QAbstractItemModel> source_;
    QString sectionGroup_;
    int sectionRole_ = -1;
    // The proxy answers from this snapshot of the source (its row count and section starts), changed
    // only inside its own announcements, so that views always see a consistent model.
    int sourceRows_ = 0;
    QList<int> starts_;
    QHash<int, QByteArray> roleNames_;
    bool resetting_ = false;
    // A removal announced as rows (not as a reset) between the source's two signals.
    bool removingRows_ = false;
    QList<QMetaObject::Connection> connections_;
};
