/*
 * Cuts a payload into numbered parts that share one digest of the whole, then draws them as QR
 * images or returns a single part.
 */
#include "application/DataParts.h"

#include "quick/KtQRBackupProcessor.h"

#include <QMutexLocker>

namespace data_parts {

int writeQrParts(const QByteArray &payload, quint32 kind, ImageCache &cache)
{
    // onBackupData and generateMobileQR already hold this lock when they call, so it must be a
    // recursive one.
    QMutexLocker locker(&cache.lock);
    cache.images.clear();
    if (payload.isEmpty())
        return 0;
    const quint32 setId = KtQRBackupProcessor::shortDigest(payload);
    // Rounds up: 256 bytes give 1 part, 257 give 2, the second holding 1 byte.
    const auto count = quint32((payload.size() + kPieceBytes - 1) / kPieceBytes);
    for (quint32 i = 0; i < count; ++i) {
        const QByteArray piece = payload.mid(qsizetype(i) * kPieceBytes, kPieceBytes);
        const QImage image =
            qrCodeImage(KtQRBackupProcessor::encodePart(kind, i + 1, count, setId, piece), QColor(Qt::black));
        if (image.isNull())
            return 0;
        cache.images.insert(QString::number(i), image);
    }
    return int(count);
}

QByteArray filePart(const QByteArray &payload, quint32 kind)
{
    if (payload.isEmpty())
        return QByteArray();
    return KtQRBackupProcessor::encodePart(kind, 1, 1, KtQRBackupProcessor::shortDigest(payload), payload);
}

} // namespace data_parts
