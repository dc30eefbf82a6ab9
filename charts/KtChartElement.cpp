/*
 * Stores the presenter and series pointers without taking ownership, and answers no animation
 * unless a subclass overrides animation().
 */
#include "KtChartElement.h"

KtChartElement::KtChartElement(QGraphicsItem* parent)
    : QGraphicsObject(parent)
{
}

KtChartElement::~KtChartElement() = default;

KtChartAnimation* KtChartElement::animation() const
{
    return nullptr;
}

void KtChartElement::setPresenter(KtChartPresenter* presenter)
{
    m_presenter = presenter;
}

void KtChartElement::setSeries(KtSeries* series)
{
    m_series = series;
}
