/*
 * Accepts only parts of format version 2; collecting and checking stay with the base class.
 */
#include "quick/KtMobileQRProcessor.h"

KtMobileQRProcessor::KtMobileQRProcessor(QObject* parent)
    : KtQRBackupProcessor(parent)
{
}

KtInfo::RestoreErrorE KtMobileQRProcessor::decodePart(const QByteArray& data, qrBackupPartS& part)
{
    return decodePartOfVersion(data, part, 2);
}
