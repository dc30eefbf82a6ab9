#pragma once
// The spline item's animation: the points and the Bezier control points move together.

#include "KtXYAnimation.h"

#include <QMetaType>

class KtSplineChartItem;

// The points of a spline and its control points, two per segment (segment i at 2i and 2i + 1).
struct KtSplineVector {
    QList<QPointF> points;
    QList<QPointF> controlPoints;
};
Q_DECLARE_METATYPE(KtSplineVector)

class KtSplineAnimation : public KtXYAnimation {
    Q_OBJECT

public:
    KtSplineAnimation(KtSplineChartItem* item, int duration, const QEasingCurve& curve);

    KtSplineVector& startSpline() { return m_startSpline; }
    KtSplineVector& endSpline() { return m_endSpline; }
    bool isValid() const { return m_valid; }
    void setValid(bool valid) { m_valid = valid; }

protected:
    QVariant interpolated(const QVariant& from, const QVariant& to, qreal progress) const override;
    void updateCurrentValue(const QVariant& value) override;
    void updateState(QAbstractAnimation::State newState, QAbstractAnimation::State oldState) override;

private:
    KtSplineVector m_startSpline;
    KtSplineVector m_endSpline;
    KtSplineChartItem* m_splineItem;
    bool m_valid = false;
};
