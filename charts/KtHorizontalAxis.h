#pragma once
// Places the items of an axis above or below the plot area: the line, ticks, grid lines, bands,
// labels (shortened to fit; hidden only when shortened away or outside the axis) and the title.

#include "KtCartesianChartAxis.h"

class KtHorizontalAxis : public KtCartesianChartAxis {
public:
    using KtCartesianChartAxis::KtCartesianChartAxis;

    void updateGeometry() override;

protected:
    // The room the title takes: its width along the axis and its height across it.
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;
};
