/*
 * Moves a spline from its start state to its end state by delivering points and control points to
 * the chart item frame by frame. The item fills both states and sets the kind, index and valid
 * flag before a run. Then interpolated mixes the states, updateCurrentValue hands the result over,
 * and updateState tidies up when the run stops.
 */
#include "KtSplineAnimation.h"

#include "KtSplineChartItem.h"

#include <algorithm>

KtSplineAnimation::KtSplineAnimation(KtSplineChartItem* item, int duration, const QEasingCurve& curve)
    : KtXYAnimation(item, duration, curve)
    , m_splineItem(item)
{
}

QVariant KtSplineAnimation::interpolated(const QVariant& from, const QVariant& to, qreal progress) const
{
    const KtSplineVector start = from.value<KtSplineVector>();
    const KtSplineVector end = to.value<KtSplineVector>();
    KtSplineVector result;
    const auto lerp = [progress](const QPointF& a, const QPointF& b) {
        return QPointF(a.x() + (b.x() - a.x()) * progress, a.y() + (b.y() - a.y()) * progress);
    };
    switch (m_kind) {
    case PointAdded:
    case PointRemoved:
    case PointsMoved: {
        const qsizetype n = end.points.size();
        if (start.points.size() != n || n == 0)
            break;
        const qsizetype controls = 2 * (n - 1);
        // n points need 2 * (n - 1) controls, so 4 points need 6; states that do not match yield
        // an empty spline.
        if (start.controlPoints.size() < controls || end.controlPoints.size() < controls)
            break;
        result.points.reserve(n);
        result.controlPoints.reserve(controls);
        for (qsizetype i = 0; i < n; ++i)
            result.points.append(lerp(start.points[i], end.points[i]));
        for (qsizetype i = 0; i < controls; ++i)
            result.controlPoints.append(lerp(start.controlPoints[i], end.controlPoints[i]));
        break;
    }
    case NewPoints: {
        // Easing curves may overshoot the range 0 to 1. With 10 end points and progress 0.35, k is
        // 3, which shows two segments with 4 controls.
        const qreal p = std::clamp(progress, 0.0, 1.0);
        const qsizetype k = qsizetype(qreal(end.points.size()) * p);
        if (k <= 0)
            break;
        result.points = end.points.mid(0, k);
        result.controlPoints = end.controlPoints.mid(0, 2 * (k - 1));
        break;
    }
    default:
        break;
    }
    return QVariant::fromValue(result);
}

void KtSplineAnimation::updateCurrentValue(const QVariant& value)
{
    // Setting key values can deliver a value while the animation is stopped; it must not overwrite
    // the item's points.
    if (state() == QAbstractAnimation::Stopped || !m_valid)
        return;
    const KtSplineVector spline = value.value<KtSplineVector>();
    m_splineItem->storeGeometryPoints(spline.points);
    m_splineItem->storeControlPoints(spline.controlPoints);
    m_splineItem->rebuildPath();
    m_splineItem->setDirty(true);
    // A frame has now been stored, so the next change has to take a fresh start state.
    m_prepared = false;
}

void KtSplineAnimation::updateState(QAbstractAnimation::State newState, QAbstractAnimation::State oldState)
{
    if (oldState == QAbstractAnimation::Running && newState == QAbstractAnimation::Stopped) {
        if (m_splineItem->isDirty() && m_kind == PointRemoved) {
            if (!m_endSpline.points.isEmpty() && m_index >= 0 && m_index < m_endSpline.points.size()) {
                // The end state of a removal carries a duplicate point to keep the counts equal;
                // it and its control pair go here. Index 3 drops the controls at 4 and 5.
                m_endSpline.points.removeAt(m_index);
                const qsizetype at = m_index == 0 ? 0 : 2 * m_index - 2;
                if (at + 2 <= m_endSpline.controlPoints.size())
                    m_endSpline.controlPoints.remove(at, 2);
            }
            m_splineItem->storeGeometryPoints(m_endSpline.points);
            m_splineItem->storeControlPoints(m_endSpline.controlPoints);
        }
    }
    KtChartAnimation::updateState(newState, oldState);
    // Nothing consistent to play: the run ends as it starts.
    if (oldState == QAbstractAnimation::Stopped && newState == QAbstractAnimation::Running && !m_valid)
        stop();
}
