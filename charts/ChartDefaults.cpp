/*
 * Builds each marker once, on first use, and recognises it later by value, not identity, so a
 * caller's own equal pen, brush or font also reads as unset.
 */
#include "ChartDefaults.h"

#include <algorithm>
#include <cmath>

namespace {

const QColor& markerColor()
{
    // Shared by the pen and brush markers, so chartColorOrBlack recognises a colour read from
    // either.
    static const QColor color(1, 2, 0, 255);
    return color;
}

} // namespace

const QPen& chartDefaultPen()
{
    static const QPen pen(
        QBrush(markerColor(), Qt::SolidPattern), 0.93247536, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    return pen;
}

const QBrush& chartDefaultBrush()
{
    static const QBrush brush(markerColor(), Qt::Dense7Pattern);
    return brush;
}

const QFont& chartDefaultFont()
{
    static const QFont font = [] {
        QFont f;
        f.setPointSizeF(8.34563465);
        return f;
    }();
    return font;
}

QPen chartPenOrDefault(const QPen& pen)
{
    return pen == chartDefaultPen() ? QPen() : pen;
}

QBrush chartBrushOrDefault(const QBrush& brush)
{
    return brush == chartDefaultBrush() ? QBrush() : brush;
}

QFont chartFontOrDefault(const QFont& font)
{
    return font == chartDefaultFont() ? QFont() : font;
}

QColor chartColorOrBlack(const QColor& color)
{
    return color == markerColor() ? QColor(Qt::black) : color;
}

bool chartFuzzyEqual(double a, double b)
{
    // The tolerance scales with magnitude: a gap of 1e-7 passes at 1e6 (1e5 <= 1e6) but fails at
    // 1.
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

bool chartFuzzyEqualNearZero(double a, double b)
{
    if (a != 0.0 && b != 0.0)
        return chartFuzzyEqual(a, b);
    return std::abs(a - b) <= 1e-12;
}
