#pragma once
// What the tests of shown data parts (device backups, device data) read them with: each image of
// a cache as its image provider serves it, drawn on white with a quiet zone of four modules at
// four pixels a module, saved as a screenshot and read back by zbarimg and by ZXingReader, which
// must agree; and tests/oracles/data_parts.py (Python's struct and hashlib) on the parts read.

#include "application/KtImageProviders.h"
#include "quick/QRTesting.h"
#include "support/ProgramTesting.h"

#include <QByteArray>
#include <QList>
#include <QPainter>
#include <QStringList>
#include <QTest>

#include <optional>

namespace ktest {

// The parts that images 0 to count - 1 of an image provider show; nothing when a picture cannot
// be read or the two readers disagree (the reason goes to the test log). The pictures read are
// added to pictures when given.
inline std::optional<QList<QByteArray>> readShownParts(
    QQuickImageProvider &provider, int count, const QString &name, QStringList *pictures = nullptr)
{
    QList<QByteArray> parts;
    for (int i = 0; i < count; ++i) {
        QSize size;
        const QImage code = provider.requestImage(QString::number(i), &size, QSize(-1, -1));
        if (code.isNull() || size != code.size()) {
            qWarning() << "no image" << i;
            return std::nullopt;
        }
        const int scale = 4;
        QImage shown((code.width() + 8) * scale, (code.height() + 8) * scale, QImage::Format_RGB32);
        shown.fill(Qt::white);
        QPainter painter(&shown);
        painter.drawImage(QRect(4 * scale, 4 * scale, code.width() * scale, code.height() * scale), code);
        painter.end();
        const QString path = saveScreenshot(shown, name + "-" + QString::number(i));
        if (pictures)
            pictures->append(path);
        const std::optional<QByteArray> zbar = qrtest::zbarimg(path);
        const std::optional<QByteArray> zxing = qrtest::zxingReader(path);
        if (!zbar || !zxing || *zbar != *zxing) {
            qWarning() << "the readers disagree on" << path;
            return std::nullopt;
        }
        parts.append(*zbar);
    }
    return parts;
}

// The same for the images of a cache, as its provider serves them.
inline std::optional<QList<QByteArray>> readShownParts(ImageCache &cache, int count, const QString &name)
{
    BackupImageProvider provider(&cache);
    return readShownParts(provider, count, name);
}

// data_parts.py's two lines on a set of parts: the header summary and the joined payload (hex).
inline QStringList oracleOnParts(const QList<QByteArray> &parts)
{
    QStringList hex;
    for (const QByteArray &part : parts)
        hex.append(QString::fromLatin1(part.toHex()));
    return runOracle(QStringLiteral("data_parts.py"), { hex.join(',') }).value_or(QStringList());
}

} // namespace ktest
