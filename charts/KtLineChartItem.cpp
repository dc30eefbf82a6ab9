/*
 * Keeps a line's geometry as points, as a path with optional dots, and as a widened outline that
 * gives both the hit area and the bounding box. rebuildPath derives all of these from the
 * inherited m_points, while handleUpdated copies the series' look and rebuilds when the dots are
 * affected. paint then draws from the kept points or the path, depending on the dots, the pen
 * style and the number of points. Geometry is read after a call to ensureCurrent.
 */
#include "KtLineChartItem.h"

#include "KtChartW.h"
#include "KtLineSeries.h"
#include "KtXYDomain.h"

#include <QGraphicsSceneHoverEvent>
#include <QPainter>
#include <QPainterPathStroker>

#include <cmath>

namespace {

// The largest width or height a path may have for rebuildPath to keep it.
constexpr qreal kMaxPathExtent = 2147483647.0;

// A NaN extent fails the comparison too, so it counts as not storable.
bool storable(const QRectF& rect)
{
    return rect.width() <= kMaxPathExtent && rect.height() <= kMaxPathExtent;
}

// Keeps the sign of value: 10.25 gives 0.25 and -2.25 gives -0.25.
qreal fraction(qreal value)
{
    return value - std::trunc(value);
}

} // namespace

// The pen and the visibility flags keep their defaults here; the handleUpdated call in
// KtLineSeries::installChartItem fills them in.
KtLineChartItem::KtLineChartItem(KtLineSeries* series, QGraphicsItem* parent)
    : KtXYChartItem(series, parent)
    , m_lineSeries(series)
    , m_labelsFormat(series->pointLabelsFormat())
    , m_labelsFont(series->pointLabelsFont())
    , m_labelsColor(series->pointLabelsColor())
{
}

QRectF KtLineChartItem::boundingRect() const
{
    ensureCurrent();
    return m_rect;
}

// The scene tests hovering and clicks against this widened stroke, so the pointer need not hit a
// thin line exactly.
QPainterPath KtLineChartItem::shape() const
{
    ensureCurrent();
    return m_outline;
}

void KtLineChartItem::rebuildPath()
{
    m_linePoints = m_points;
    if (m_points.isEmpty()) {
        prepareGeometryChange();
        m_linePath = QPainterPath();
        m_pathCopy = QPainterPath();
        m_rect = QRectF(0, 0, 0, 0);
        return;
    }
    const int w = m_linePen.width();
    QPainterPath path;
    path.reserve(int(m_points.size()) * (m_pointsVisible ? 8 : 1));
    path.moveTo(m_points[0]);
    if (m_pointsVisible) {
        // The radius is the pen's whole width, so a pen of 3 gives a dot 6 across before its rim
        // is stroked.
        path.addEllipse(m_points[0], qreal(w), qreal(w));
        path.moveTo(m_points[0]);
        for (qsizetype i = 1; i < m_points.size(); ++i) {
            path.lineTo(m_points[i]);
            path.addEllipse(m_points[i], qreal(w), qreal(w));
            // addEllipse leaves the path's current position on the ellipse; without this move the
            // next line would start there instead of at the point.
            path.moveTo(m_points[i]);
        }
    } else {
        for (qsizetype i = 1; i < m_points.size(); ++i)
            path.lineTo(m_points[i]);
    }
    const QPainterPath copy = path;
    QPainterPathStroker stroker;
    // The stroke also follows the dots' rims, so the rectangle covers them: with w = 2 a dot is
    // painted out to 2 + 1 = 3 from its point, and the outline reaches 2 + 1.42 = 3.42.
    stroker.setWidth(w * 1.42);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setCapStyle(Qt::SquareCap);
    stroker.setMiterLimit(m_linePen.miterLimit());
    const QPainterPath outline = stroker.createStroke(copy);
    // If one of them is too large, path, outline and rectangle keep their previous values
    // together, and just a repaint is requested.
    if (storable(outline.boundingRect()) && storable(path.boundingRect()) && storable(copy.boundingRect())) {
        // The scene has to hear of the change while boundingRect still describes the old area, so
        // this precedes the new m_rect.
        prepareGeometryChange();
        m_linePath = path;
        m_pathCopy = copy;
        m_outline = outline;
        m_rect = outline.boundingRect();
    } else {
        update();
    }
}

void KtLineChartItem::handleUpdated()
{
    const QPen seriesPen = m_lineSeries->linePen();
    // Compared before the members below are overwritten. The dots take their radius from the pen,
    // so while they show a different pen needs a new path.
    bool rebuild = m_lineSeries->pointsVisible() != m_pointsVisible;
    if (!rebuild && m_pointsVisible)
        rebuild = seriesPen != m_linePen;
    setVisible(m_lineSeries->isVisible());
    setOpacity(m_lineSeries->opacity());
    const bool clippingChanged = m_labelsClipping != m_lineSeries->pointLabelsClipping();
    m_pointsVisible = m_lineSeries->pointsVisible();
    m_linePen = seriesPen;
    m_labelsFormat = m_lineSeries->pointLabelsFormat();
    m_labelsVisible = m_lineSeries->pointLabelsVisible();
    m_labelsFont = m_lineSeries->pointLabelsFont();
    m_labelsColor = m_lineSeries->pointLabelsColor();
    m_labelsClipping = m_lineSeries->pointLabelsClipping();
    // Comes after the new pen and dot visibility are stored, because rebuildPath reads both.
    if (rebuild) {
        ensureCurrent();
        rebuildPath();
    }
    // Unclipped labels can lie outside this item's rectangle, which is all that the item's own
    // update repaints, so a clipping change repaints the whole chart.
    if (clippingChanged && m_xySeries->chart() != nullptr)
        m_xySeries->chart()->update();
    else
        update();
}

void KtLineChartItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    ensureCurrent();
    const KtXYDomain* domain = m_xySeries->domain();
    const QSizeF size = domain != nullptr ? domain->size() : QSizeF();
    const qreal fx = fraction(pos().x());
    const qreal fy = fraction(pos().y());
    const qreal gx = fraction(size.width() + 0.5);
    const qreal gy = fraction(size.height() + 0.5);
    // Extends the plot area to take in partly covered pixels. At x = 10.25 with width 200, fx is
    // 0.25 and gx 0.5: the clip runs from -0.25, which is 10 in the parent, to 200.5.
    const QRectF clip(-fx, -fy, size.width() + fx + std::max(fx, gx), size.height() + fy + std::max(fy, gy));

    painter->save();
    painter->setPen(m_linePen);
    painter->setClipRect(clip);
    if (m_pointsVisible) {
        painter->setBrush(QBrush(m_linePen.color()));
        painter->drawPath(m_linePath);
    } else {
        painter->setBrush(Qt::NoBrush);
        // Device pixels per item unit across; a zero, as under a quarter turn, is replaced by 1.0
        // below.
        const qreal ratio = std::abs(painter->deviceTransform().m11());
        if (m_linePen.style() == Qt::SolidLine
            && drawsReduced(m_linePoints.size(), size.width(), ratio > 0 ? ratio : 1.0)) {
            const QList<QPointF> reduced = reduceToColumns(m_linePoints, ratio > 0 ? ratio : 1.0);
            painter->drawPolyline(reduced.constData(), int(reduced.size()));
        } else if (m_linePen.style() == Qt::SolidLine) {
            QList<QLineF> segments;
            segments.reserve(m_linePoints.size());
            for (qsizetype i = 1; i < m_linePoints.size(); ++i)
                segments.append(QLineF(m_linePoints[i - 1], m_linePoints[i]));
            painter->drawLines(segments);
        } else {
            // Other pen styles stroke the connected path, so a dash pattern carries on through the
            // corners.
            painter->drawPath(m_linePath);
        }
    }
    if (m_labelsVisible) {
        // Switches the clip set above off or on for the labels alone; restore brings back the
        // caller's state.
        painter->setClipping(m_labelsClipping);
        m_lineSeries->drawPointLabels(painter, m_linePoints, m_linePen.width() / 2);
    }
    painter->restore();
}

void KtLineChartItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    emit hovered(domainPoint(event->pos()), event->pos(), true);
    KtXYChartItem::hoverEnterEvent(event);
}

void KtLineChartItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    emit hovered(domainPoint(event->pos()), event->pos(), false);
    KtXYChartItem::hoverLeaveEvent(event);
}
