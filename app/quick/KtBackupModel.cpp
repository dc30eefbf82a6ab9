/*
 * Mirrors the processor's part count as rows and looks up each part's state in the processor when
 * a view asks. partCount is the model's own copy of that count and changes only in onSizeChanged,
 * between the begin and end calls that item models require.
 */
#include "quick/KtBackupModel.h"

#include "quick/KtQRBackupProcessor.h"

#include <QQmlEngine>

KtBackupModel::KtBackupModel(KtQRBackupProcessor* processor)
    : KtItemModel({ { PartNumberRole, "partNumber" }, { AvailableRole, "available" } }, nullptr)
    , processor(processor)
{
    // Handed to QML through a constant property; the processor deletes it.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

int KtBackupModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : partCount;
}

int KtBackupModel::columnCount(const QModelIndex&) const
{
    return 1;
}

bool KtBackupModel::setData(const QModelIndex&, const QVariant&, int)
{
    return false;
}

QVariant KtBackupModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= partCount)
        return {};
    const int part = index.row() + 1;
    switch (role) {
    case AvailableRole:
        return processor->holds(quint32(part));
    case PartNumberRole:
    case Qt::DisplayRole:
    case Qt::EditRole:
        return part;
    default:
        return {};
    }
}

void KtBackupModel::onSizeChanged()
{
    // Going from 0 to 5 parts inserts rows 0 to 4, and a reset from 5 to 0 removes the same rows.
    const int old = partCount;
    const int now = processor->size();
    if (old < now) {
        beginInsertRows(QModelIndex(), old, now - 1);
        partCount = now;
        endInsertRows();
    } else if (now < old) {
        beginRemoveRows(QModelIndex(), now, old - 1);
        partCount = now;
        endRemoveRows();
    }
}

void KtBackupModel::onAvailableChanged(uint idx)
{
    // A reset needs no dataChanged, since the size change that follows it removes the rows. Part 3
    // refreshes row 2.
    if (idx == KtQRBackupProcessor::kResetIndex || idx == 0 || idx > uint(partCount))
        return;
    const QModelIndex at = index(int(idx) - 1, 0);
    emit dataChanged(at, at, { AvailableRole });
}
