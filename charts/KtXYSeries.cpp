/*
 * Edits the point list and the drawing properties and turns effective changes into signals. New
 * coordinates pass a finiteness check, the list is changed first and the signal with the index
 * follows, so a slot already reads the new list. Property setters return silently when the value
 * is unchanged. setupDomain() fits the domain to the points, and setupAnimations() swaps the
 * animation of the scene item, which is looked up through chartItem() and may be absent.
 */
#include "KtXYSeries.h"

#include "KtChartPresenter.h"
#include "KtValueAxis.h"
#include "KtXYAnimation.h"
#include "KtXYChartItem.h"
#include "KtXYDomain.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Keeps NaN and infinity out of the list, where they would spoil the minimum and maximum searches
// and the pixel conversion. Callers drop a rejected point without a signal.
bool finitePoint(double x, double y)
{
    return std::isfinite(x) && std::isfinite(y);
}

} // namespace

KtXYSeries::KtXYSeries()
    : m_vLinePen(chartDefaultBrush(), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin)
{
    m_axes = new KtAxes(this);
    // A virtual call from a constructor does not reach an override in a derived class, so this
    // runs the setter of this class.
    QPen vLine = m_vLinePen;
    vLine.setColor(QColor(0, 0, 0, 255));
    setVLinePen(vLine);
}

KtXYSeries::~KtXYSeries() = default;

void KtXYSeries::setupDomain()
{
    KtXYDomain* d = domain();
    if (d == nullptr)
        return;
    // Without points there is no extent to measure; the unit square gives the domain a range that
    // is not degenerate.
    if (m_points.isEmpty()) {
        d->setRange(0, 1, 0, 1);
        return;
    }
    qreal minX = m_points.first().x();
    qreal maxX = minX;
    qreal minY = m_points.first().y();
    qreal maxY = minY;
    for (const QPointF& p : std::as_const(m_points)) {
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    d->setRange(minX, maxX, minY, maxY);
}

void KtXYSeries::discardItemAnimation()
{
    // The cast gives null both for a missing item and for one of another type, and either way
    // there is nothing to discard.
    auto* item = qobject_cast<KtXYChartItem*>(chartItem());
    if (item == nullptr)
        return;
    if (KtChartAnimation* animation = item->animation())
        animation->discard();
}

void KtXYSeries::setupAnimations(KtChartInfo::AnimationOptions options, int duration, const QEasingCurve& curve)
{
    auto* item = qobject_cast<KtXYChartItem*>(chartItem());
    if (item == nullptr)
        return;
    // Must come before setAnimation(), while the item still refers to the old animation.
    discardItemAnimation();
    item->setAnimation(options.testFlag(KtChartInfo::SeriesAnimations)
            ? new KtXYAnimation(item, duration, curve)
            : nullptr);
}

int KtXYSeries::defaultAxisKind(Qt::Orientation) const
{
    return 1;
}

KtAxis* KtXYSeries::makeDefaultAxis(Qt::Orientation)
{
    return new KtValueAxis;
}

void KtXYSeries::setPen(const QPen& pen)
{
    if (pen == m_pen)
        return;
    const bool colorChange = pen.color() != m_pen.color();
    m_pen = pen;
    // The pen is stored before the signals, so slots read the new one. The order is updated(),
    // then colorChanged() if the colour differs, then penChanged().
    emit updated();
    if (colorChange)
        emit colorChanged(pen.color());
    emit penChanged(pen);
}

void KtXYSeries::setVLinePen(const QPen& pen)
{
    if (pen == m_vLinePen)
        return;
    const bool colorChange = pen.color() != m_vLinePen.color();
    m_vLinePen = pen;
    emit updated();
    if (colorChange)
        emit vLineColorChanged(pen.color());
    emit vLinePenChanged(pen);
}

void KtXYSeries::setBrush(const QBrush& brush)
{
    if (brush == m_brush)
        return;
    m_brush = brush;
    emit updated();
}

void KtXYSeries::setColor(const QColor& color)
{
    // Starts from the pen as drawn, so colouring a series without a pen of its own stores a
    // complete pen. If the drawn colour already matches, the stored pen stays untouched.
    QPen pen = linePen();
    if (pen.color() == color)
        return;
    pen.setColor(color);
    setPen(pen);
}

QColor KtXYSeries::color() const
{
    return linePen().color();
}

void KtXYSeries::setVLineColor(const QColor& color)
{
    QPen pen = m_vLinePen;
    if (pen.color() == color)
        return;
    pen.setColor(color);
    setVLinePen(pen);
}

QColor KtXYSeries::vLineColor() const
{
    return m_vLinePen.color();
}

void KtXYSeries::append(double x, double y)
{
    if (!finitePoint(x, y))
        return;
    m_points.append(QPointF(x, y));
    emit pointAdded(int(m_points.size()) - 1);
}

void KtXYSeries::append(const QList<QPointF>& points)
{
    // Each accepted point sends its own pointAdded(). Non-finite ones are skipped, so later points
    // get lower indexes than in the input.
    for (const QPointF& p : points)
        append(p.x(), p.y());
}

void KtXYSeries::set(const QList<QPointF>& points)
{
    // Setting 2 points over 3 sends pointsRemoved(0, 3), pointAdded(0) and pointAdded(1). An
    // already empty list sends no removal.
    if (!m_points.isEmpty()) {
        const int n = int(m_points.size());
        m_points.clear();
        emit pointsRemoved(0, n);
    }
    append(points);
}

int KtXYSeries::indexOf(double x, double y) const
{
    // Linear search that stops at the first match within the fuzzy tolerance, so with duplicate
    // points the replace and remove by value act on the lowest index.
    for (int i = 0; i < m_points.size(); ++i) {
        if (chartFuzzyEqualNearZero(m_points[i].x(), x) && chartFuzzyEqualNearZero(m_points[i].y(), y))
            return i;
    }
    return -1;
}

void KtXYSeries::replace(double oldX, double oldY, double newX, double newY)
{
    const int index = indexOf(oldX, oldY);
    if (index >= 0)
        replace(index, newX, newY);
}

void KtXYSeries::replace(int index, double newX, double newY)
{
    if (index < 0 || index >= m_points.size() || !finitePoint(newX, newY))
        return;
    m_points[index] = QPointF(newX, newY);
    emit pointReplaced(index);
}

void KtXYSeries::remove(double x, double y)
{
    const int index = indexOf(x, y);
    if (index >= 0)
        remove(index);
}

void KtXYSeries::remove(int index)
{
    if (index < 0 || index >= m_points.size())
        return;
    m_points.removeAt(index);
    emit pointRemoved(index);
}

void KtXYSeries::removePoints(int index, int count)
{
    // The range must fit entirely, or nothing is removed. With 5 points and count 2, index 3 is
    // accepted and index 4 refused; subtracting count avoids overflowing index + count.
    if (count <= 0 || index < 0 || index > m_points.size() - count)
        return;
    m_points.remove(index, count);
    emit pointsRemoved(index, count);
}

void KtXYSeries::insert(int index, double x, double y)
{
    if (!finitePoint(x, y))
        return;
    // Out-of-range positions are moved to the nearest end: with 4 points, -3 becomes 0 and 99
    // becomes 4, which appends. The signal carries the adjusted index.
    index = std::clamp(index, 0, int(m_points.size()));
    m_points.insert(index, QPointF(x, y));
    emit pointAdded(index);
}

void KtXYSeries::clear()
{
    if (m_points.isEmpty())
        return;
    const int n = int(m_points.size());
    m_points.clear();
    emit pointsRemoved(0, n);
}

QRectF KtXYSeries::pointsArea() const
{
    return areaOf(m_points);
}

QRectF KtXYSeries::areaOf(const QList<QPointF>& points) const
{
    if (points.isEmpty())
        return QRectF(0, 0, 0, 0);
    qreal minX = points.first().x();
    qreal maxX = minX;
    qreal minY = points.first().y();
    qreal maxY = minY;
    for (const QPointF& p : points) {
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    // The top edge is the smallest y value: points (1, 5) and (4, 2) give x 1, y 2, width 3,
    // height 3. A single point gives zero width and height.
    return QRectF(minX, minY, maxX - minX, maxY - minY);
}

QPointF KtXYSeries::at(int index) const
{
    if (index < 0 || index >= m_points.size())
        return QPointF(0, 0);
    return m_points[index];
}

void KtXYSeries::setPointsVisible(bool visible)
{
    if (visible == m_pointsVisible)
        return;
    m_pointsVisible = visible;
    // There is no signal of its own for this property; updated() is what announces the change.
    emit updated();
}

void KtXYSeries::setPointLabelsFormat(const QString& format)
{
    if (format == m_pointLabelsFormat)
        return;
    m_pointLabelsFormat = format;
    // Unlike the pen setters, the label setters do not emit updated(), so whoever repaints has to
    // listen to their own signals.
    emit pointLabelsFormatChanged(format);
}

void KtXYSeries::setPointLabelsVisible(bool visible)
{
    if (visible == m_pointLabelsVisible)
        return;
    m_pointLabelsVisible = visible;
    emit pointLabelsVisibilityChanged(visible);
}

void KtXYSeries::setPointLabelsFont(const QFont& font)
{
    if (font == m_pointLabelsFont)
        return;
    m_pointLabelsFont = font;
    emit pointLabelsFontChanged(font);
}

void KtXYSeries::setPointLabelsColor(const QColor& color)
{
    if (color == m_pointLabelsColor)
        return;
    m_pointLabelsColor = color;
    emit pointLabelsColorChanged(color);
}

void KtXYSeries::setPointLabelsClipping(bool clipping)
{
    if (clipping == m_pointLabelsClipping)
        return;
    m_pointLabelsClipping = clipping;
    emit pointLabelsClippingChanged(clipping);
}

void KtXYSeries::drawPointLabels(QPainter* painter, const QList<QPointF>& geometry, int offset)
{
    if (geometry.isEmpty())
        return;
    QFont font = m_pointLabelsFont;
    // Fixes the size in pixels, so a font given in points does not scale with the resolution of
    // the paint device. The painter keeps this font and the pen set below after the call.
    font.setPixelSize(QFontInfo(m_pointLabelsFont).pixelSize());
    painter->setFont(font);
    painter->setPen(QPen(chartColorOrBlack(m_pointLabelsColor)));
    const QFontMetrics metrics(painter->font());
    const bool localized = presenter() != nullptr && presenter()->localizeNumbers();
    const QLocale locale = localized ? presenter()->locale() : QLocale::c();
    // The geometry may be longer or shorter than the series, for instance during an animation;
    // pairing stops at the shorter list.
    const int n = int(std::min(geometry.size(), m_points.size()));
    for (int i = 0; i < n; ++i) {
        QString label = m_pointLabelsFormat;
        // Six significant digits: in the C locale 1234567 prints as 1.23457e+06.
        label.replace(QLatin1String("@xPoint"), locale.toString(m_points[i].x(), 'g', 6));
        label.replace(QLatin1String("@yPoint"), locale.toString(m_points[i].y(), 'g', 6));
        const int w = metrics.horizontalAdvance(label);
        // The position is the left end of the text baseline. A label 40 wide at (100, 50) with
        // offset 5 starts at (80, 43), centred over its point.
        painter->drawText(QPointF(geometry[i].x() - w / 2, geometry[i].y() - (offset + 2)), label);
    }
}
