/*
 * Computes the point list of each frame and hands it to the item, which rebuilds its path from it.
 * The item sets the kind, index and key values beforehand; the kind decides between blending two
 * lists and revealing one.
 */
#include "KtXYAnimation.h"

#include "KtXYChartItem.h"

#include <algorithm>
#include <cmath>

KtXYAnimation::KtXYAnimation(KtXYChartItem* item, int duration, const QEasingCurve& curve)
    : KtChartAnimation(item)
    , m_item(item)
{
    setDuration(duration);
    setEasingCurve(curve);
}

QVariant KtXYAnimation::interpolated(const QVariant& from, const QVariant& to, qreal progress) const
{
    const QList<QPointF> start = from.value<QList<QPointF>>();
    const QList<QPointF> end = to.value<QList<QPointF>>();
    QList<QPointF> result;
    switch (m_kind) {
    case PointAdded:
    case PointRemoved:
    case PointsMoved:
        // Points are paired by index, so lists of different length give an empty result.
        if (start.size() == end.size() && !end.isEmpty()) {
            result.reserve(end.size());
            for (qsizetype i = 0; i < end.size(); ++i) {
                result.append(QPointF(start[i].x() + (end[i].x() - start[i].x()) * progress,
                    start[i].y() + (end[i].y() - start[i].y()) * progress));
            }
        }
        break;
    case NewPoints: {
        // Easing curves may overshoot 0 to 1. Of 10 points at 0.25, 2.5 rounds up to 3 shown.
        const qreal p = std::clamp(progress, 0.0, 1.0);
        const qreal revealed = qreal(end.size()) * p;
        if (revealed > 0)
            result = end.mid(0, qsizetype(std::ceil(revealed)));
        break;
    }
    default:
        break;
    }
    return QVariant::fromValue(result);
}

void KtXYAnimation::updateCurrentValue(const QVariant& value)
{
    // Setting key values can compute a value on a stopped animation too; it must not overwrite the
    // item's points.
    if (state() == QAbstractAnimation::Stopped)
        return;
    m_item->storeGeometryPoints(value.value<QList<QPointF>>());
    m_item->rebuildPath();
    m_item->setDirty(true);
    // Once a frame is shown, the next change has to start from the item's present points.
    m_prepared = false;
}

void KtXYAnimation::updateState(QAbstractAnimation::State newState, QAbstractAnimation::State oldState)
{
    // The end list of a removal holds a doubled point at m_index, which is taken out again when
    // the run stops.
    if (oldState == QAbstractAnimation::Running && newState == QAbstractAnimation::Stopped
        && m_item->isDirty() && m_kind == PointRemoved) {
        if (!m_end.isEmpty() && m_index >= 0 && m_index < m_end.size())
            m_end.removeAt(m_index);
        m_item->storeGeometryPoints(m_end);
    }
    KtChartAnimation::updateState(newState, oldState);
}
