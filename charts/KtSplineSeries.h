#pragma once
// The spline series of QML: the line series drawn as a smooth curve, with the vertical hover line.

#include "KtLineSeries.h"

#include <QtQml/qqmlregistration.h>

class KtSplineSeries : public KtLineSeries {
    Q_OBJECT
    QML_ELEMENT

public:
    KtSplineSeries() = default;

    KtChartInfo::SeriesType type() const override { return KtChartInfo::SeriesTypeSpline; }
    void createChartItem(QGraphicsItem* parent) override;
    void setupAnimations(KtChartInfo::AnimationOptions options, int duration, const QEasingCurve& curve) override;
};
