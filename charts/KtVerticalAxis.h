#pragma once
// Places the items of an axis at the left or the right of the plot area: the line, ticks, grid lines,
// bands, labels (shortened to fit, hidden where they would overlap) and the upright title.

#include "KtCartesianChartAxis.h"

class KtVerticalAxis : public KtCartesianChartAxis {
public:
    using KtCartesianChartAxis::KtCartesianChartAxis;

    void updateGeometry() override;

protected:
    // The room the title takes: its height across the axis and its width along it.
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;
};
