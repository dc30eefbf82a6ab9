/*
 * Maps points from the parent item's coordinates and stores the anchor and mouse area a tooltip is
 * given. Setting the anchor only records it; componentComplete makes it the parent item, which
 * mapToItem then maps from.
 */
#include "quick/KtQuickToolTip.h"

KtQuickToolTip::KtQuickToolTip(QQuickItem *parent)
    : QQuickToolTip(parent)
{
    // Through the property system, so that a declaration in QML still overrides it.
    setProperty("closePolicy",
                QVariant::fromValue(ClosePolicy(CloseOnEscape | CloseOnPressOutsideParent | CloseOnReleaseOutsideParent)));
}

QPointF KtQuickToolTip::mapToItem(const QQuickItem *item, QPointF point) const
{
    const QQuickItem *from = parentItem();
    if (!from)
        return point;
    return from->mapToItem(item, point);
}

QPointF KtQuickToolTip::mapToItem(const QQuickItem *item, double x, double y) const
{
    return mapToItem(item, QPointF(x, y));
}

void KtQuickToolTip::setAnchorTo(QQuickItem *anchorTo)
{
    if (anchorTo_ == anchorTo)
        return;
    // Held by a QPointer, so it reads null once the item is destroyed.
    anchorTo_ = anchorTo;
    emit anchorToChanged();
}

void KtQuickToolTip::setMyMouse(QQuickMouseArea *myMouse)
{
    if (myMouse_ == myMouse)
        return;
    myMouse_ = myMouse;
    emit myMouseChanged();
}

void KtQuickToolTip::componentComplete()
{
    QQuickToolTip::componentComplete();
    // Without an anchor the tooltip keeps the parent item it has.
    if (anchorTo_)
        setParentItem(anchorTo_);
}
