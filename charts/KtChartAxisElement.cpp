#include "KtChartAxisElement.h"

KtChartAxisElement::KtChartAxisElement(KtAxis* axis, QGraphicsItem* parent)
    : KtChartElement(parent)
    , QGraphicsLayoutItem(nullptr, false)
    , m_axis(axis)
{
    setFlag(QGraphicsItem::ItemHasNoContents);
}

KtChartAxisElement::~KtChartAxisElement() = default;

QRectF KtChartAxisElement::boundingRect() const
{
    return QRectF();
}

void KtChartAxisElement::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) { }
