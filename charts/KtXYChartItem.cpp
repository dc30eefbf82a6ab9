/*
 * Holds the series' points as pixel positions and turns each series change into a new path or an
 * animation. Where the domain allows it, changes are deferred: deferChange runs prepareChange for
 * each one, and a single flushChanges then converts the series once and runs completeChange.
 * Otherwise applyChange runs both steps at once, in that order. While m_pending is set, m_points
 * is out of date, so it is read through geometryPoints(), which flushes first. Mouse events are
 * reported in domain values.
 */
#include "KtXYChartItem.h"

#include "KtXYAnimation.h"
#include "KtXYDomain.h"
#include "KtXYSeries.h"

#include <QGraphicsSceneMouseEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>

KtXYChartItem::KtXYChartItem(KtXYSeries* series, QGraphicsItem* parent)
    : KtChartItem(series, parent)
    , m_xySeries(series)
{
    connect(series, &KtXYSeries::pointReplaced, this, &KtXYChartItem::handlePointReplaced);
    connect(series, &KtXYSeries::pointsReplaced, this, &KtXYChartItem::handlePointsReplaced);
    connect(series, &KtXYSeries::pointAdded, this, &KtXYChartItem::handlePointAdded);
    connect(series, &KtXYSeries::pointRemoved, this, &KtXYChartItem::handlePointRemoved);
    connect(series, &KtXYSeries::pointsRemoved, this, &KtXYChartItem::handlePointsRemoved);
    connect(this, &KtXYChartItem::clicked, series, &KtXYSeries::clicked);
    connect(this, &KtXYChartItem::hovered, series, &KtXYSeries::hovered);
    connect(this, &KtXYChartItem::hoveredVLine, series, &KtXYSeries::hoveredVLine);
    connect(this, &KtXYChartItem::pressed, series, &KtXYSeries::pressed);
    connect(this, &KtXYChartItem::released, series, &KtXYSeries::released);
    connect(this, &KtXYChartItem::doubleClicked, series, &KtXYSeries::doubleClicked);
}

KtChartAnimation* KtXYChartItem::animation() const
{
    return m_animation.data();
}

void KtXYChartItem::setAnimation(KtXYAnimation* animation)
{
    // A burst left open by the previous settings is applied under them.
    flushChanges();
    m_animation = animation;
}

bool KtXYChartItem::drawsReduced(qsizetype count, qreal width, qreal devicePixelRatio)
{
    // At 500 wide and a pixel ratio of 2, more than 2000 points are reduced, which is over two per
    // device pixel column.
    return width > 0 && qreal(count) > 2.0 * width * devicePixelRatio;
}

// Keeps the first, lowest, highest and last point of each run of neighbours in one device pixel
// column, at most four. In a run with y 5, 6, 9, 1, 4 only the 6 is dropped. A line that comes
// back to a column later starts a new run there, so the points need not be sorted by x.
QList<QPointF> KtXYChartItem::reduceToColumns(const QList<QPointF>& points, qreal devicePixelRatio)
{
    QList<QPointF> result;
    result.reserve(std::min<qsizetype>(points.size(), 4096));
    qsizetype i = 0;
    const qsizetype n = points.size();
    while (i < n) {
        const qreal column = std::floor(points[i].x() * devicePixelRatio);
        qsizetype j = i + 1;
        qsizetype low = i;
        qsizetype high = i;
        while (j < n && std::floor(points[j].x() * devicePixelRatio) == column) {
            // y grows downwards: the lowest value is drawn highest, either way both ends are kept.
            if (points[j].y() < points[low].y())
                low = j;
            if (points[j].y() > points[high].y())
                high = j;
            ++j;
        }
        const qsizetype last = j - 1;
        result.append(points[i]);
        // The extremes are added in their original order so that the line keeps its course, and
        // not again when they are also the first or last point.
        const qsizetype a = std::min(low, high);
        const qsizetype b = std::max(low, high);
        if (a != i && a != last)
            result.append(points[a]);
        if (b != i && b != last && b != a)
            result.append(points[b]);
        if (last != i)
            result.append(points[last]);
        i = j;
    }
    return result;
}

const QList<QPointF>& KtXYChartItem::geometryPoints() const
{
    ensureCurrent();
    return m_points;
}

void KtXYChartItem::storeGeometryPoints(const QList<QPointF>& points)
{
    m_points = points;
}

QPointF KtXYChartItem::domainPoint(const QPointF& pixel) const
{
    const KtXYDomain* domain = m_xySeries->domain();
    return domain != nullptr ? domain->calculateDomainPoint(pixel) : QPointF(0, 0);
}

QPointF KtXYChartItem::geometryPoint(const QPointF& value) const
{
    const KtXYDomain* domain = m_xySeries->domain();
    if (domain == nullptr)
        return QPointF(0, 0);
    bool ok = false;
    return domain->calculateGeometryPoint(value, ok);
}

QList<QPointF> KtXYChartItem::fullConversion() const
{
    const KtXYDomain* domain = m_xySeries->domain();
    return domain != nullptr ? domain->calculateGeometryPoints(m_xySeries->points()) : QList<QPointF>();
}

void KtXYChartItem::ensureCurrent() const
{
    // Applying a pending change only brings the stored points up to date with the series, so const
    // readers may trigger it.
    if (m_pending)
        const_cast<KtXYChartItem*>(this)->flushChanges();
}

void KtXYChartItem::flushChanges()
{
    if (!m_pending)
        return;
    // Cleared first, so that reading geometryPoints() during completeChange does not come back
    // here.
    m_pending = false;
    completeChange(fullConversion());
}

qsizetype KtXYChartItem::currentCount() const
{
    // During a burst m_points still has its old length, so the count noted by the last deferred
    // change stands in.
    return m_pending ? m_pendingCount : m_points.size();
}

bool KtXYChartItem::canDefer(qsizetype) const
{
    // On a degenerate domain a point converted alone is (0, 0) while the full conversion is empty:
    // only there do the two ways of building the new list differ.
    const KtXYDomain* domain = m_xySeries->domain();
    return domain != nullptr && !domain->isEmpty();
}

void KtXYChartItem::deferChange(qsizetype oldCount, qsizetype newCount, int index)
{
    const QList<QPointF>& series = m_xySeries->points();
    QPointF before;
    if (newCount > 0) {
        // An added point grows out of its left neighbour: index 3 takes point 2. At index 0 this
        // is the new first point itself, which then does not move.
        const qsizetype at = index <= 0 ? 0 : qsizetype(index) - 1;
        if (at < series.size())
            before = geometryPoint(series[at]);
    }
    prepareChange(m_points, oldCount, newCount, index, before);
    m_pending = true;
    m_pendingCount = newCount;
    // One queued call serves the whole burst. If a reader has flushed in the meantime, it finds
    // nothing pending and returns.
    if (!m_flushQueued) {
        m_flushQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_flushQueued = false;
                flushChanges();
            },
            Qt::QueuedConnection);
    }
    if (m_animation) {
        m_dirty = false;
        scheduleAnimationStart();
    }
}

void KtXYChartItem::scheduleAnimationStart()
{
    KtXYAnimation* animation = m_animation.data();
    animation->stop();
    // Further changes before the timer fires share the start already queued for this animation.
    if (m_startQueuedFor == animation)
        return;
    m_startQueuedFor = animation;
    // With the animation as context, the call is dropped if the animation is destroyed first.
    QTimer::singleShot(0, animation, [this, animation] {
        if (m_startQueuedFor == animation)
            m_startQueuedFor = nullptr;
        // The key values come from completeChange, so the flush has to precede the start.
        flushChanges();
        animation->startChartAnimation();
    });
}

// Tries three ways in turn: deferring the change, folding it into a pending burst, or changing the
// present pixel list. Only the last uses edit, which spares converting the whole series.
template <typename Edit>
void KtXYChartItem::pointChange(int index, Edit edit)
{
    const qsizetype oldCount = currentCount();
    const qsizetype seriesCount = m_xySeries->points().size();
    if (canDefer(seriesCount)) {
        deferChange(oldCount, seriesCount, index);
        return;
    }
    if (m_pending) {
        // The burst's earlier changes fold into this one, whose new list is the full conversion.
        m_pending = false;
        applyChange(m_points, oldCount, fullConversion(), index);
        return;
    }
    const QList<QPointF> old = m_points;
    QList<QPointF> points;
    // After an animation frame the stored points may be in-between positions, which are no base
    // for an edit.
    if (m_dirty || old.isEmpty()) {
        points = fullConversion();
    } else {
        points = old;
        edit(points);
    }
    changeGeometry(old, points, index);
}

void KtXYChartItem::handlePointAdded(int index)
{
    pointChange(index, [this, index](QList<QPointF>& points) {
        // The pixel list and the series may differ in length, so the index is checked against
        // both.
        if (index >= 0 && index <= points.size() && index < m_xySeries->points().size())
            points.insert(index, geometryPoint(m_xySeries->points()[index]));
    });
}

void KtXYChartItem::handlePointRemoved(int index)
{
    pointChange(index, [index](QList<QPointF>& points) {
        if (index >= 0 && index < points.size())
            points.removeAt(index);
    });
}

void KtXYChartItem::handlePointsRemoved(int index, int count)
{
    pointChange(index, [index, count](QList<QPointF>& points) {
        // The sum is widened to qsizetype so that a large index and count do not overflow int.
        if (index >= 0 && count > 0 && index + qsizetype(count) <= points.size())
            points.remove(index, count);
    });
}

void KtXYChartItem::handlePointReplaced(int index)
{
    pointChange(index, [this, index](QList<QPointF>& points) {
        if (index >= 0 && index < points.size() && index < m_xySeries->points().size())
            points[index] = geometryPoint(m_xySeries->points()[index]);
    });
}

void KtXYChartItem::handlePointsReplaced()
{
    // Every point may have changed: always the full conversion.
    const qsizetype oldCount = currentCount();
    const qsizetype seriesCount = m_xySeries->points().size();
    if (canDefer(seriesCount)) {
        // An index of -1 names no single point, so prepareChange cannot take this for an addition
        // or removal, even when the counts differ by one.
        deferChange(oldCount, seriesCount, -1);
        return;
    }
    // The full conversion below covers the pending changes too, and the queued flush then finds
    // nothing to do.
    m_pending = false;
    applyChange(m_points, oldCount, fullConversion(), -1);
}

void KtXYChartItem::handleDomainUpdated()
{
    const KtXYDomain* domain = m_xySeries->domain();
    // Without a span, a size or points there is nothing to convert, so the last geometry stays.
    if (domain == nullptr || domain->maxX() - domain->minX() == 0 || domain->maxY() - domain->minY() == 0
        || domain->size().width() <= 0 || domain->size().height() <= 0 || m_xySeries->points().isEmpty())
        return;
    handlePointsReplaced();
}

void KtXYChartItem::changeGeometry(const QList<QPointF>& oldPoints, const QList<QPointF>& newPoints, int index)
{
    applyChange(oldPoints, oldPoints.size(), newPoints, index);
}

void KtXYChartItem::applyChange(
    const QList<QPointF>& oldPoints, qsizetype oldCount, const QList<QPointF>& newPoints, int index)
{
    const qsizetype n = newPoints.size();
    QPointF before;
    if (n > 0)
        before = newPoints[index <= 0 ? 0 : std::min(qsizetype(index) - 1, n - 1)];
    prepareChange(oldPoints, oldCount, n, index, before);
    completeChange(newPoints);
    if (m_animation) {
        m_dirty = false;
        scheduleAnimationStart();
    }
}

void KtXYChartItem::prepareChange(
    const QList<QPointF>& oldPoints, qsizetype oldCount, qsizetype newCount, int index, const QPointF& before)
{
    m_endDuplicate = false;
    KtXYAnimation* animation = m_animation.data();
    if (animation == nullptr)
        return;
    // Set before stop(), because stopping a running removal under its old kind would make
    // updateState replace the item's points, which oldPoints may refer to.
    animation->setKind(KtXYAnimation::NewPoints);
    if (animation->state() == QAbstractAnimation::Running) {
        animation->stop();
        animation->setPrepared(false);
    }
    QList<QPointF>& start = animation->startList();
    // Until a frame has been shown, later changes keep the start list of the first, so the whole
    // burst moves away from what is on screen.
    if (!animation->isPrepared()) {
        animation->setPrepared(true);
        start = oldPoints;
    }
    // Removing point 2 of 5 leaves 4 new points. completeChange doubles the left neighbour at
    // index 2, so both lists have 5 and the removed point slides onto that neighbour.
    if (start.size() == newCount + 1 && oldCount == newCount + 1 && newCount > 0 && index >= 0
        && index <= newCount) {
        m_endDuplicate = true;
        animation->setKind(KtXYAnimation::PointRemoved);
        animation->setIndex(index);
    } else if (newCount == start.size() + 1 && newCount == oldCount + 1 && index >= 0 && index <= start.size()) {
        // Each addition of a burst lengthens the start list as well: 5 points and two additions
        // make 7 on both sides.
        start.insert(index, before);
        animation->setKind(KtXYAnimation::PointAdded);
        animation->setIndex(index);
    }
    // Only lists of equal length can be blended. Two removals in one burst leave 5 against 3 and
    // fall back to NewPoints, while equal lengths without an added or removed point become
    // PointsMoved.
    const qsizetype endCount = newCount + (m_endDuplicate ? 1 : 0);
    if (start.size() != endCount)
        animation->setKind(KtXYAnimation::NewPoints);
    else if (animation->kind() == KtXYAnimation::NewPoints)
        animation->setKind(KtXYAnimation::PointsMoved);
}

void KtXYChartItem::completeChange(const QList<QPointF>& newPoints)
{
    KtXYAnimation* animation = m_animation.data();
    if (animation == nullptr) {
        m_points = newPoints;
        rebuildPath();
        return;
    }
    QList<QPointF>& end = animation->endList();
    end = newPoints;
    const int index = animation->index();
    // For index 2 this repeats new point 1, for index 0 the new first point.
    if (m_endDuplicate && !newPoints.isEmpty() && index >= 0 && index <= newPoints.size())
        end.insert(index, newPoints[index == 0 ? 0 : index - 1]);
    animation->setKeyValueAt(0.0, QVariant::fromValue(animation->startList()));
    animation->setKeyValueAt(1.0, QVariant::fromValue(end));
    // The item holds the final points, without the doubled one, until the first frame overwrites
    // them. The path is not rebuilt here; the frames do that.
    m_points = newPoints;
    m_dirty = false;
}

void KtXYChartItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    emit pressed(domainPoint(event->pos()));
    // Release, click and double click all report this position, so a pointer that moves while
    // pressed does not change the value they carry.
    m_pressPos = event->pos();
    m_pressed = true;
    KtChartItem::mousePressEvent(event);
}

void KtXYChartItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    emit released(domainPoint(m_pressPos));
    // A release without a press seen by this item is no click.
    if (m_pressed)
        emit clicked(domainPoint(m_pressPos));
    m_pressed = false;
    KtChartItem::mouseReleaseEvent(event);
}

void KtXYChartItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    emit doubleClicked(domainPoint(m_pressPos));
    KtChartItem::mouseDoubleClickEvent(event);
}
