#pragma once
// Base of a series' scene item: the presenter places it over the plot area, the series' domain
// drives it through handleDomainUpdated.

#include "KtChartElement.h"

class QHoverEvent;

class KtChartItem : public KtChartElement {
    Q_OBJECT

public:
    KtChartItem(KtSeries* series, QGraphicsItem* parent = nullptr);

    // Releases the item's ties before the presenter deletes it.
    virtual void cleanup();

    bool isValidData() const { return m_validData; }

    // Brings the item's running animations to their end at once (the chart is hidden).
    virtual void settleAnimations();

public slots:
    virtual void handleDomainUpdated() = 0;
    virtual void chartHovered(QHoverEvent* event);

protected:
    // The ok flag of the domain's single-point conversion.
    bool m_validData = true;
};
