#include "KtLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

KtLabel::KtLabel(QGraphicsItem* parent)
    : QGraphicsTextItem(parent)
{
}

void KtLabel::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QFont f = font();
    const int ascent = QFontMetrics(f).ascent();
    QPainterPath path;
    path.addText(0, ascent, f, toPlainText());
    const QBrush brush(defaultTextColor(), Qt::SolidPattern);
    painter->setBrush(brush);
    painter->setPen(QPen(brush, 0, Qt::NoPen, Qt::SquareCap, Qt::BevelJoin));
    painter->fillPath(path, brush);
}
