#pragma once
// The brand mark of the logo, the splash and the icons, looked for in a picture by a few pixels:
// the hexagon's left side in the accent colour, the top of the keyhole's ring in white, and the
// ring's hole and the space between keyhole and hexagon in the background colour. The mark is drawn
// in a 96 x 112 box (scripts/draw_images.py); `origin` and `scale` say where that box lies.

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QStringList>

namespace ktest {

inline const QColor kMarkAccent { 0xDE, 0x6F, 0x00 };
inline const QColor kMarkInk { 0xFF, 0xFF, 0xFF };
inline const QColor kMarkBackground { 0x14, 0x16, 0x1F };

inline bool nearColour(QRgb pixel, const QColor &colour, int tolerance = 40)
{
    return qAbs(qRed(pixel) - colour.red()) <= tolerance && qAbs(qGreen(pixel) - colour.green()) <= tolerance
        && qAbs(qBlue(pixel) - colour.blue()) <= tolerance && qAlpha(pixel) > 200;
}

// The points that differ from the mark, as "x,y: #rrggbb, expected #rrggbb"; empty when it is there.
inline QStringList markMismatches(const QImage &picture, QPointF origin, qreal scale)
{
    struct Probe {
        QPointF at; // in the mark's box
        QColor colour;
    };
    const Probe probes[] = {
        { { 8, 56 }, kMarkAccent }, // the hexagon's left side
        { { 88, 56 }, kMarkAccent }, // its right side
        { { 48, 34 }, kMarkInk }, // the top of the keyhole's ring
        { { 48, 72 }, kMarkInk }, // the keyhole's stem
        { { 48, 46 }, kMarkBackground }, // the ring's hole
        { { 24, 56 }, kMarkBackground }, // between keyhole and hexagon
    };
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    QStringList mismatches;
    for (const Probe &probe : probes) {
        const QPoint point = (origin + probe.at * scale).toPoint();
        const QRgb pixel = image.valid(point) ? image.pixel(point) : 0;
        if (!nearColour(pixel, probe.colour))
            mismatches << QStringLiteral("%1,%2: %3, expected %4")
                              .arg(point.x())
                              .arg(point.y())
                              .arg(QColor::fromRgba(pixel).name(QColor::HexArgb), probe.colour.name());
    }
    return mismatches;
}

// The icon (kettara.svg and its pixel sizes): the mark 1.75 times its size at 44,30 of 256 x 256.
inline QStringList iconMarkMismatches(const QImage &icon)
{
    const qreal unit = icon.width() / 256.0;
    return markMismatches(icon, QPointF(44, 30) * unit, 1.75 * unit);
}

} // namespace ktest
