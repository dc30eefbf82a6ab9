#pragma once
// Collects the parts of a device-data transfer between the mobile application and this program:
// the backup processor's part format with format version 2.

#include "quick/KtQRBackupProcessor.h"

class KtMobileQRProcessor : public KtQRBackupProcessor {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit KtMobileQRProcessor(QObject* parent = nullptr);

    KtInfo::RestoreErrorE decodePart(const QByteArray& data, qrBackupPartS& part) override;
};
