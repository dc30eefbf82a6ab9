/*
 * Draws a smooth curve through the series' points and answers hover and hit questions about it. A
 * change arrives as prepareChange, which records the old state and picks the kind of transition,
 * followed by completeChange, which computes the control points and either loads the animation or
 * rebuilds the path directly. Path and bounds are made at once by rebuildPath, while the stroked
 * outline, the crossing index and the reduced points are built on first use and marked stale when
 * the curve changes. A separate child item draws the vertical hover line.
 */
#include "KtSplineChartItem.h"

#include "KtChartW.h"
#include "KtSplineAnimation.h"
#include "KtSplineSeries.h"
#include "KtXYDomain.h"

#include <QGraphicsSceneHoverEvent>
#include <QHoverEvent>
#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kSplineMaxPathExtent = 2147483647.0;
// Half the width of the band around the vertical line that finds its crossing with the curve.
constexpr qreal kBandHalfWidth = 0.7;

bool splineStorable(const QRectF& rect)
{
    return rect.width() <= kSplineMaxPathExtent && rect.height() <= kSplineMaxPathExtent;
}

// Inserts the point twice into a control list, where the two control points of the segment
// ending at index go (the list's start when index is 0).
void insertControlPair(QList<QPointF>& controls, int index, const QPointF& point)
{
    // Index 0 and 1 both give position 0, index 3 gives 4; the clamp keeps the position inside a
    // list shorter than expected.
    const qsizetype at = std::clamp<qsizetype>(index == 0 ? 0 : 2 * qsizetype(index) - 2, 0, controls.size());
    controls.insert(at, point);
    controls.insert(at + 1, point);
}

} // namespace

// The vertical hover line, drawn above the curve: moving it repaints the line only, while the
// curve keeps its cached picture.
class KtSplineChartItem::VLineItem : public QGraphicsItem {
public:
    explicit VLineItem(KtSplineChartItem* owner)
        : QGraphicsItem(owner)
        , m_owner(owner)
    {
        setAcceptedMouseButtons(Qt::NoButton);
        setAcceptHoverEvents(false);
    }

    // Derived from the owner's path on each call, with at least 1 added around it, since a
    // vertical line has no width of its own.
    QRectF boundingRect() const override
    {
        const QPainterPath& path = m_owner->vLinePath();
        if (path.isEmpty())
            return QRectF();
        const qreal reach = std::max<qreal>(m_owner->vLinePen().widthF(), 1.0);
        return path.boundingRect().adjusted(-reach, -reach, reach, reach);
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const QPen pen = m_owner->vLinePen();
        if (pen.widthF() > 0 && !m_owner->vLinePath().isEmpty()) {
            painter->setPen(pen);
            painter->setBrush(Qt::NoBrush);
            painter->drawPath(m_owner->vLinePath());
        }
    }

    void lineChanged()
    {
        prepareGeometryChange();
        update();
    }

private:
    KtSplineChartItem* m_owner;
};

KtSplineChartItem::KtSplineChartItem(KtSplineSeries* series, QGraphicsItem* parent)
    : KtXYChartItem(series, parent)
    , m_splineSeries(series)
    , m_labelsFormat(series->pointLabelsFormat())
    , m_labelsFont(series->pointLabelsFont())
    , m_labelsColor(series->pointLabelsColor())
{
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    m_vLineItem = new VLineItem(this);
}

// Solves a tridiagonal system by forward elimination and back substitution. Off-diagonal entries
// are 1; the diagonal is 2 in the first row, 4 in the middle and 3.5 in the last. For the values 2
// and 5, f starts as 1 and 4/3, and the way back turns the first into 1 - 0.5 * 4/3 = 1/3.
QList<qreal> KtSplineChartItem::solveFirstControlPoints(const QList<qreal>& rhs)
{
    const qsizetype m = rhs.size();
    QList<qreal> f(m);
    if (m == 0)
        return f;
    QList<qreal> t(m);
    qreal b = 2.0;
    f[0] = rhs[0] / b;
    for (qsizetype i = 1; i < m; ++i) {
        t[i] = 1 / b;
        b = (i < m - 1 ? 4.0 : 3.5) - t[i];
        f[i] = (rhs[i] - f[i - 1]) / b;
    }
    for (qsizetype i = m - 1; i >= 1; --i)
        f[i - 1] -= t[i] * f[i];
    return f;
}

// Computes two control points per segment so that slope and curvature stay continuous at the inner
// points; x and y are solved separately. The points 0, 1, 2 on a line give the controls 1/3, 2/3,
// 4/3, 5/3. Fewer than two points give an empty list.
QList<QPointF> KtSplineChartItem::calculateControlPoints(const QList<QPointF>& points)
{
    QList<QPointF> controls;
    const qsizetype n = points.size();
    if (n < 2)
        return controls;
    // With one segment the first and last row of the system would be the same one, so this case is
    // handled apart: the controls lie at one and two thirds of the line, and 0 and 3 give 1 and 2.
    if (n == 2) {
        const QPointF c0 = (2 * points[0] + points[1]) / 3;
        controls.append(c0);
        controls.append(2 * c0 - points[0]);
        return controls;
    }
    const qsizetype m = n - 1;
    QList<qreal> rx(m);
    QList<qreal> ry(m);
    rx[0] = points[0].x() + 2 * points[1].x();
    ry[0] = points[0].y() + 2 * points[1].y();
    for (qsizetype i = 1; i < m - 1; ++i) {
        rx[i] = 4 * points[i].x() + 2 * points[i + 1].x();
        ry[i] = 4 * points[i].y() + 2 * points[i + 1].y();
    }
    // The last row is halved to bring its off-diagonal entry from 2 to 1, which is why the solver
    // uses 3.5 there.
    rx[m - 1] = (8 * points[m - 1].x() + points[m].x()) / 2.0;
    ry[m - 1] = (8 * points[m - 1].y() + points[m].y()) / 2.0;
    const QList<qreal> fx = solveFirstControlPoints(rx);
    const QList<qreal> fy = solveFirstControlPoints(ry);
    controls.reserve(2 * m);
    for (qsizetype i = 0; i < m; ++i) {
        controls.append(QPointF(fx[i], fy[i]));
        // Mirroring the next segment's first control at the shared point gives both segments the
        // same tangent there.
        if (i < m - 1)
            controls.append(2 * points[i + 1] - QPointF(fx[i + 1], fy[i + 1]));
        else
            controls.append((points[m] + QPointF(fx[m - 1], fy[m - 1])) / 2);
    }
    return controls;
}

KtChartAnimation* KtSplineChartItem::animation() const
{
    return m_splineAnimation.data();
}

void KtSplineChartItem::setSplineAnimation(KtSplineAnimation* animation)
{
    KtXYChartItem::setAnimation(animation);
    m_splineAnimation = animation;
}

void KtSplineChartItem::setAnimation(KtXYAnimation* animation)
{
    // An animation of another class turns into null here, which leaves m_splineAnimation empty.
    setSplineAnimation(qobject_cast<KtSplineAnimation*>(animation));
}

const QList<QPointF>& KtSplineChartItem::controlPoints() const
{
    ensureCurrent();
    return m_controls;
}

// Does not touch the path: store matching points as well, then call rebuildPath.
void KtSplineChartItem::storeControlPoints(const QList<QPointF>& points)
{
    m_controls = points;
}

bool KtSplineChartItem::canDefer(qsizetype newCount) const
{
    // A change that leaves fewer than two points has no curve to animate and is applied at once.
    return newCount >= 2 && KtXYChartItem::canDefer(newCount);
}

// Runs while m_controls still belongs to the old curve. Interpolation needs equal counts, so the
// start and end states are brought to the same length where possible: with a valid index, 5 points
// becoming 4 is a removal and 4 becoming 5 an addition. Equal counts are a move, and anything else
// draws the new points afresh.
void KtSplineChartItem::prepareChange(
    const QList<QPointF>& oldPoints, qsizetype, qsizetype newCount, int index, const QPointF& before)
{
    m_endDuplicate = false;
    KtSplineAnimation* animation = m_splineAnimation.data();
    if (animation == nullptr)
        return;
    if (newCount < 2) {
        animation->setValid(false);
        animation->setPrepared(false);
        return;
    }
    animation->setKind(KtXYAnimation::NewPoints);
    if (animation->state() == QAbstractAnimation::Running) {
        animation->stop();
        animation->setPrepared(false);
    }
    KtSplineVector& start = animation->startSpline();
    // Several changes can come before the first frame; they share the oldest start state until
    // updateCurrentValue clears the flag.
    if (!animation->isPrepared()) {
        animation->setPrepared(true);
        start.points = oldPoints;
        start.controlPoints = m_controls;
    }
    if (start.points.size() == newCount + 1 && index >= 0 && index <= newCount) {
        m_endDuplicate = true;
        animation->setKind(KtXYAnimation::PointRemoved);
        animation->setIndex(index);
    } else if (newCount == start.points.size() + 1 && index >= 0 && index <= start.points.size()) {
        // The added point starts at the position given by before, doubled in the controls, and
        // travels to its place from there.
        start.points.insert(index, before);
        insertControlPair(start.controlPoints, index, before);
        animation->setKind(KtXYAnimation::PointAdded);
        animation->setIndex(index);
    }
    const qsizetype endCount = newCount + (m_endDuplicate ? 1 : 0);
    if (start.points.size() != endCount)
        animation->setKind(KtXYAnimation::NewPoints);
    else if (animation->kind() == KtXYAnimation::NewPoints)
        animation->setKind(KtXYAnimation::PointsMoved);
}

void KtSplineChartItem::completeChange(const QList<QPointF>& newPoints)
{
    const QList<QPointF> controls = calculateControlPoints(newPoints);
    const qsizetype n = newPoints.size();
    KtSplineAnimation* animation = m_splineAnimation.data();
    if (animation != nullptr && n >= 2 && controls.size() == 2 * n - 2) {
        KtSplineVector& end = animation->endSpline();
        end.points = newPoints;
        end.controlPoints = controls;
        const int index = animation->index();
        if (m_endDuplicate && index >= 0 && index <= n) {
            // The end state gets the removed point back on top of its left neighbour, or of the
            // first point for index 0, so it slides there. Removing index 2 of 5 puts a copy of
            // new point 1 at position 2. m_points receives the list without this copy.
            const QPointF q = newPoints[index == 0 ? 0 : index - 1];
            end.points.insert(index, q);
            insertControlPair(end.controlPoints, index, q);
        }
        animation->setKeyValueAt(0.0, QVariant::fromValue(animation->startSpline()));
        animation->setKeyValueAt(1.0, QVariant::fromValue(end));
        animation->setValid(true);
    } else if (animation != nullptr) {
        animation->setValid(false);
        animation->setPrepared(false);
    }
    m_points = newPoints;
    m_controls = controls;
    m_dirty = false;
    m_reducedStale = true;
    m_crossingStale = true;
    // With a valid animation the path stays as it is until a frame calls rebuildPath.
    if (animation == nullptr || !animation->isValid())
        rebuildPath();
}

// strokeReach relies on the same width factor, cap and miter limit; change them together.
QPainterPath KtSplineChartItem::strokeOutline(const QPainterPath& path) const
{
    QPainterPathStroker stroker;
    stroker.setWidth(m_linePen.width() * 1.42);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setCapStyle(Qt::SquareCap);
    stroker.setMiterLimit(m_linePen.miterLimit());
    return stroker.createStroke(path);
}

void KtSplineChartItem::rebuildPath()
{
    m_reducedStale = true;
    m_crossingStale = true;
    const qsizetype n = m_points.size();
    if (n < 2 || m_controls.size() < 2) {
        prepareGeometryChange();
        m_path = QPainterPath();
        m_rect = QRectF(0, 0, 0, 0);
        return;
    }
    QPainterPath path;
    path.reserve(int(n));
    path.moveTo(m_points[0]);
    // Stops at the shorter list, so points and controls that disagree in length are not read past
    // their end.
    const qsizetype segments = std::min(n - 1, m_controls.size() / 2);
    for (qsizetype i = 1; i <= segments; ++i)
        path.cubicTo(m_controls[2 * (i - 1)], m_controls[2 * (i - 1) + 1], m_points[i]);
    // The outline is stroked when first asked for (hover, the crossing): stroking a long curve
    // costs more than drawing it. The bounds hold it: no stroke reaches further than strokeReach.
    const qreal reach = strokeReach();
    const QRectF bounds = path.boundingRect().adjusted(-reach, -reach, reach, reach);
    // If the extent is too large the previous path and bounds stay in place.
    if (splineStorable(bounds) && splineStorable(path.boundingRect())) {
        m_path = path;
        prepareGeometryChange();
        m_outlineStale = true;
        m_rect = bounds;
    }
}

qreal KtSplineChartItem::strokeReach() const
{
    // A square cap reaches half the width times the square root of 2, a miter join half the width
    // times the miter limit.
    return m_linePen.width() * 1.42 / 2 * std::max<qreal>(m_linePen.miterLimit(), M_SQRT2);
}

const QPainterPath& KtSplineChartItem::outline() const
{
    ensureCurrent();
    if (m_outlineStale) {
        m_outline = strokeOutline(m_path);
        m_outlineStale = false;
    }
    return m_outline;
}

QRectF KtSplineChartItem::boundingRect() const
{
    ensureCurrent();
    return m_rect;
}

QPainterPath KtSplineChartItem::shape() const
{
    return outline();
}

const KtCurveCrossing& KtSplineChartItem::crossingIndex() const
{
    ensureCurrent();
    if (m_crossingStale) {
        m_crossing.reset(m_points, m_controls);
        m_crossingStale = false;
    }
    return m_crossing;
}

// Strokes just the segments near x, which keeps hit testing cheap on long curves. Neighbouring
// segments continue one subpath so that their join is stroked as in the full outline; after a
// skipped segment a new subpath begins.
QPainterPath KtSplineChartItem::outlineNear(qreal x) const
{
    // The stroke reaches no further than strokeReach from the segment, which lies inside the hull
    // of its end and control points.
    const qreal reach = strokeReach() + 1.0;
    const auto [first, last] = crossingIndex().segmentsNear(x - reach, x + reach);
    QPainterPath path;
    bool inRun = false;
    for (qsizetype i = first; i < last; ++i) {
        const QPointF& p0 = m_points[i];
        const QPointF& c0 = m_controls[2 * i];
        const QPointF& c1 = m_controls[2 * i + 1];
        const QPointF& p1 = m_points[i + 1];
        const qreal lo = std::min({ p0.x(), c0.x(), c1.x(), p1.x() });
        const qreal hi = std::max({ p0.x(), c0.x(), c1.x(), p1.x() });
        if (hi < x - reach || lo > x + reach) {
            inRun = false;
            continue;
        }
        if (!inRun)
            path.moveTo(p0);
        path.cubicTo(c0, c1, p1);
        inRun = true;
    }
    return path.isEmpty() ? QPainterPath() : strokeOutline(path);
}

bool KtSplineChartItem::contains(const QPointF& point) const
{
    return boundingRect().contains(point) && outlineNear(point.x()).contains(point);
}

// Finds where the vertical line at x meets the curve, as the middle of the curve's box within a
// narrow band. A box from 40 to 120 in a plot 100 high is cut at 100.7 and gives y = 70.35. The
// result (0, 0) also stands for no crossing.
QPointF KtSplineChartItem::crossing(qreal x) const
{
    const std::optional<QRectF> box = crossingIndex().boxNear(x, kBandHalfWidth);
    if (!box)
        return QPointF(0, 0);
    // The band runs from the plot's top to its bottom.
    const qreal height = plotArea().height();
    const qreal top = std::max(box->top(), -kBandHalfWidth);
    const qreal bottom = std::min(box->bottom(), height + kBandHalfWidth);
    if (top > bottom)
        return QPointF(0, 0);
    return QPointF(box->center().x(), (top + bottom) / 2);
}

// In the parent's coordinates, as pos() is, so its top left has to be subtracted to reach the
// item's own coordinates.
QRectF KtSplineChartItem::plotArea() const
{
    const KtXYDomain* domain = m_xySeries->domain();
    return QRectF(pos(), domain != nullptr ? domain->size() : QSizeF());
}

// Takes positions in the parent's coordinates, while the line path and the crossing use the item's
// own, hence the subtraction of area.left(). Leaving the plot clears the line and reports false
// once, as the empty path stops further calls.
void KtSplineChartItem::chartHovered(QHoverEvent* event)
{
    if (m_vLinePen.widthF() == 0)
        return;
    const QPointF position = event->position();
    const qreal x = position.x();
    const QRectF area = plotArea();
    if (area.contains(position)) {
        if (!m_vLinePath.isEmpty() && x == m_lastVLineX)
            return;
        m_lastVLineX = x;
        QPainterPath line;
        line.moveTo(x - area.left(), 0);
        line.lineTo(x - area.left(), area.height());
        m_vLinePath = line;
        const QPointF c = crossing(x - area.left());
        emit hoveredVLine(area.topLeft() + c, domainPoint(c), true);
        m_vLineItem->lineChanged();
        return;
    }
    if (m_vLinePath.isEmpty())
        return;
    m_vLinePath = QPainterPath();
    emit hoveredVLine(position - area.topLeft(), QPointF(0, 0), false);
    m_vLineItem->lineChanged();
}

void KtSplineChartItem::handleUpdated()
{
    setVisible(m_splineSeries->isVisible());
    setOpacity(m_splineSeries->opacity());
    // Compared before m_labelsClipping is overwritten below. Unclipped labels can reach past the
    // plot, so a switch repaints the whole chart rather than this item.
    const bool clippingChanged = m_labelsClipping != m_splineSeries->pointLabelsClipping();
    m_pointsVisible = m_splineSeries->pointsVisible();
    m_linePen = m_splineSeries->linePen();
    m_vLinePen = m_splineSeries->vLinePen();
    m_pointPen = m_linePen;
    m_pointPen.setWidth(2 * m_linePen.width());
    m_labelsFormat = m_splineSeries->pointLabelsFormat();
    m_labelsVisible = m_splineSeries->pointLabelsVisible();
    m_labelsFont = m_splineSeries->pointLabelsFont();
    m_labelsColor = m_splineSeries->pointLabelsColor();
    m_labelsClipping = m_splineSeries->pointLabelsClipping();
    if (clippingChanged && m_xySeries->chart() != nullptr)
        m_xySeries->chart()->update();
    else
        update();
    m_vLineItem->lineChanged();
}

// Returns null when the full path is to be drawn. The list depends on the pixel ratio as well as
// the points, and the pointer refers to a member that a later call may refill.
const QList<QPointF>* KtSplineChartItem::reducedPoints(qreal devicePixelRatio) const
{
    const KtXYDomain* domain = m_xySeries->domain();
    const qreal width = domain != nullptr ? domain->size().width() : 0;
    if (!drawsReduced(m_points.size(), width, devicePixelRatio))
        return nullptr;
    if (m_reducedStale || m_reducedRatio != devicePixelRatio) {
        m_reduced = reduceToColumns(m_points, devicePixelRatio);
        m_reducedRatio = devicePixelRatio;
        m_reducedStale = false;
    }
    return &m_reduced;
}

void KtSplineChartItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    ensureCurrent();
    const KtXYDomain* domain = m_xySeries->domain();
    const QSizeF size = domain != nullptr ? domain->size() : QSizeF();
    painter->save();
    painter->setClipRect(QRectF(QPointF(0, 0), size));
    painter->setPen(m_linePen);
    painter->setBrush(Qt::NoBrush);
    // Device pixels per item unit along x; a value of 0, as after a quarter turn, falls back to 1.
    const qreal ratio = std::abs(painter->deviceTransform().m11());
    const QList<QPointF>* reduced = m_path.isEmpty() ? nullptr : reducedPoints(ratio > 0 ? ratio : 1.0);
    if (reduced != nullptr)
        painter->drawPolyline(reduced->constData(), int(reduced->size()));
    else
        painter->drawPath(m_path);
    if (m_pointsVisible) {
        painter->setPen(m_pointPen);
        painter->drawPoints(m_points.constData(), int(m_points.size()));
    }
    if (m_labelsVisible) {
        // Switching clipping off applies to whatever follows, so the labels are drawn last, before
        // restore() brings the old state back.
        painter->setClipping(m_labelsClipping);
        m_splineSeries->drawPointLabels(painter, m_points, m_linePen.width() / 2);
    }
    painter->restore();
}

void KtSplineChartItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    emit hovered(domainPoint(event->pos()), plotArea().topLeft() + event->pos(), true);
    KtXYChartItem::hoverEnterEvent(event);
}

void KtSplineChartItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    emit hovered(domainPoint(event->pos()), plotArea().topLeft() + event->pos(), false);
    KtXYChartItem::hoverLeaveEvent(event);
}
