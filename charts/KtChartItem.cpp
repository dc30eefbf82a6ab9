/*
 * Stores the series and gives subclasses empty defaults for cleanup, hover and settling.
 */
#include "KtChartItem.h"

KtChartItem::KtChartItem(KtSeries* series, QGraphicsItem* parent)
    : KtChartElement(parent)
{
    m_series = series;
}

void KtChartItem::cleanup() { }

void KtChartItem::chartHovered(QHoverEvent*) { }

void KtChartItem::settleAnimations() { }
