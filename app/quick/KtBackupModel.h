#pragma once
// The parts of the set a backup processor collects: one row per part of the set (row r shows part
// r + 1), with whether that part has been scanned. The processor owns it and keeps it current.

#include "models/KtItemModel.h"

#include <QtQml/qqmlregistration.h>

class KtQRBackupProcessor;

class KtBackupModel : public KtItemModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The backend creates the parts model of a backup processor")

public:
    enum Roles { PartNumberRole = 257, AvailableRole = 258 };

    explicit KtBackupModel(KtQRBackupProcessor* processor);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Q_INVOKABLE QVariant data(const QModelIndex& index, int role) const override;
    Q_INVOKABLE QVariant data(const QModelIndex& index) const { return data(index, Qt::DisplayRole); }

    QList<int> numericRoles() const override { return { PartNumberRole }; }
    QList<int> boolRoles() const override { return { AvailableRole }; }

public slots:
    // Follows the processor's count of parts.
    void onSizeChanged();
    // Reports the part just scanned (nothing for a reset).
    void onAvailableChanged(uint idx);

private:
    KtQRBackupProcessor* processor;
    int partCount = 0;
};
