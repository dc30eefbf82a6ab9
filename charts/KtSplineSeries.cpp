/*
 * Gives the series its spline item and, on each change of the animation settings, either a new
 * spline animation or none.
 */
#include "KtSplineSeries.h"

#include "KtSplineAnimation.h"
#include "KtSplineChartItem.h"

void KtSplineSeries::createChartItem(QGraphicsItem* parent)
{
    installChartItem(new KtSplineChartItem(this, parent));
}

void KtSplineSeries::setupAnimations(KtChartInfo::AnimationOptions options, int duration, const QEasingCurve& curve)
{
    // Without a spline item there is nothing to animate.
    auto* item = qobject_cast<KtSplineChartItem*>(chartItem());
    if (item == nullptr)
        return;
    discardItemAnimation();
    item->setSplineAnimation(options.testFlag(KtChartInfo::SeriesAnimations)
            ? new KtSplineAnimation(item, duration, curve)
            : nullptr);
}
