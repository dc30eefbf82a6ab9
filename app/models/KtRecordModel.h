#pragma once
// A list model of records of one kind, each role a field of the record, under a recursive row
// lock: readers take it from any thread, and views that read from the change signals sent while
// the filler holds it take it again on the same thread. The filler appends, updates and removes
// records; an update announces only the roles whose values differ.

#include "models/KtItemModel.h"

#include <QList>
#include <QMutex>
#include <QMutexLocker>

template <typename Record>
class KtRecordModel : public KtItemModel {
public:
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        if (parent.isValid())
            return 0;
        QMutexLocker locker(&lock_);
        return int(rows_.size());
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : 1; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        QMutexLocker locker(&lock_);
        if (!index.isValid() || index.row() < 0 || index.row() >= rows_.size() || role < firstRole_ || role > lastRole_)
            return {};
        return field(rows_[index.row()], role);
    }
    using KtItemModel::data;

    // ---- for the filler ----
    QRecursiveMutex &rowLock() const { return lock_; }
    // A copy of the record; a default one for a row out of range.
    Record recordAt(int row) const
    {
        QMutexLocker locker(&lock_);
        return row >= 0 && row < rows_.size() ? rows_[row] : Record();
    }
    void appendRecord(const Record &record)
    {
        QMutexLocker locker(&lock_);
        const int row = int(rows_.size());
        beginInsertRows(QModelIndex(), row, row);
        rows_.append(record);
        endInsertRows();
        rowsChanged();
    }
    // Replaces the record and announces the roles whose values differ; nothing when none does.
    void updateRecord(int row, const Record &record)
    {
        QMutexLocker locker(&lock_);
        if (row < 0 || row >= rows_.size())
            return;
        QList<int> changed;
        for (int role = firstRole_; role <= lastRole_; ++role) {
            if (field(rows_[row], role) != field(record, role))
                changed.append(role);
        }
        rows_[row] = record;
        if (!changed.isEmpty())
            emit dataChanged(index(row, 0), index(row, 0), changed);
    }
    // Appends records in one insertion; nothing for an empty list.
    void appendRecords(const QList<Record> &records)
    {
        QMutexLocker locker(&lock_);
        if (records.isEmpty())
            return;
        const int first = int(rows_.size());
        beginInsertRows(QModelIndex(), first, first + int(records.size()) - 1);
        rows_.append(records);
        endInsertRows();
        rowsChanged();
    }
    // Replaces the record and announces the roles the caller names (nothing for none).
    void replaceRecord(int row, const Record &record, const QList<int> &roles)
    {
        QMutexLocker locker(&lock_);
        if (row < 0 || row >= rows_.size())
            return;
        rows_[row] = record;
        if (!roles.isEmpty())
            emit dataChanged(index(row, 0), index(row, 0), roles);
    }
    void removeRecord(int row)
    {
        QMutexLocker locker(&lock_);
        if (row < 0 || row >= rows_.size())
            return;
        beginRemoveRows(QModelIndex(), row, row);
        rows_.removeAt(row);
        endRemoveRows();
        rowsChanged();
    }

protected:
    KtRecordModel(const QHash<int, QByteArray> &roleNames, int firstRole, int lastRole, QObject *parent)
        : KtItemModel(roleNames, parent)
        , firstRole_(firstRole)
        , lastRole_(lastRole)
    {
    }

    // The value of a role (within the model's range) of a record.
    virtual QVariant field(const Record &record, int role) const = 0;
    // After a record was appended or removed, under the lock.
    virtual void rowsChanged() {}

    QList<Record> rows_;
    mutable QRecursiveMutex lock_;

private:
    const int firstRole_;
    const int lastRole_;
};
