#include "KtAxis.h"

#include "KtChartAxisElement.h"
#include "KtSeries.h"

KtAxis::KtAxis(QObject* parent)
    : QObject(parent)
{
}

KtAxis::~KtAxis()
{
    // The owning series (the QObject parent) forgets the axis, and its chart takes the element down.
    if (auto* owner = qobject_cast<KtSeries*>(parent()))
        owner->removeAxis(this);
    delete m_element.data();
}

void KtAxis::setAxisElement(KtChartAxisElement* element)
{
    KtChartAxisElement* old = m_element.data();
    m_element = element;
    if (old != element)
        delete old;
}

KtChartAxisElement* KtAxis::takeAxisElement()
{
    KtChartAxisElement* element = m_element.data();
    m_element = nullptr;
    return element;
}

void KtAxis::handleRangeChanged(qreal min, qreal max)
{
    setRange(min, max);
}
