#pragma once
// The codes of a printed QR backup page, cut out of the page's picture where the page's layout puts
// them (three columns of four rows of 5.8 cm codes on an A4 sheet of 21 cm at printRatio pixels per
// centimetre, whatever the picture's scale), each on white with a quiet zone, saved as a
// screenshot and read by zbarimg and ZXingReader, which must agree. The parts in hex, in their
// order on the page; nothing, with the reason in error, when a code cannot be read.

#include "quick/QRTesting.h"
#include "support/ProgramTesting.h"

#include <QImage>
#include <QPainter>
#include <QStringList>

#include <cmath>
#include <optional>

namespace ktest {

inline std::optional<QStringList> readPageCodes(
    const QImage& page, int codes, double printRatio, const QString& name, QString* error)
{
    // The grid: 1.5 cm between columns, centred, 0.5 cm under the 1 cm header and its 0.1 cm
    // rule, rows 1 cm apart.
    const double unit = printRatio * (page.width() / (21.0 * printRatio));
    const double side = 5.8 * unit;
    const double left = (21.0 - 20.4) / 2 * unit;
    const double top = 1.6 * unit;
    QStringList parts;
    for (int i = 0; i < codes; ++i) {
        const QRect cell(int(std::lround(left + (i % 3) * 7.3 * unit)),
            int(std::lround(top + (i / 3) * 6.8 * unit)), int(std::lround(side)), int(std::lround(side)));
        const int quiet = int(side / 8);
        QImage shown(cell.width() + 2 * quiet, cell.height() + 2 * quiet, QImage::Format_RGB32);
        shown.fill(Qt::white);
        QPainter painter(&shown);
        painter.drawImage(QPoint(quiet, quiet), page.copy(cell));
        painter.end();
        const QString path = saveScreenshot(shown, name + "-code-" + QString::number(i));
        const std::optional<QByteArray> zbar = qrtest::zbarimg(path);
        const std::optional<QByteArray> zxing = qrtest::zxingReader(path);
        if (!zbar || !zxing || *zbar != *zxing) {
            if (error)
                *error = QStringLiteral("code %1: the readers disagree on %2").arg(i).arg(path);
            return std::nullopt;
        }
        parts.append(QString::fromLatin1(zbar->toHex()));
    }
    return parts;
}

} // namespace ktest
