/*
 * Derives a click area's target and cursor from a caller's value or a fallback, with targetSet_
 * and cursorSet_ recording which one rules. Hover changes, enabled changes and a cursor reset run
 * showClickableCursor, while parent changes arrive through itemChange.
 */
#include "quick/KtQuickMouseArea.h"

KtQuickMouseArea::KtQuickMouseArea(QQuickItem *parent)
    : QQuickMouseArea(parent)
{
    // The area's own enabled (a mouse area's enabled is not its item's).
    connect(this, &QQuickMouseArea::hoveredChanged, this, &KtQuickMouseArea::showClickableCursor);
    connect(this, &QQuickMouseArea::enabledChanged, this, &KtQuickMouseArea::showClickableCursor);
}

void KtQuickMouseArea::setTarget(QQuickItem *target)
{
    // The target in effect is compared, not target_, so naming the current parent item pins it
    // without a signal.
    QQuickItem *const before = this->target();
    target_ = target;
    targetSet_ = true;
    if (target != before)
        emit targetChanged();
}

void KtQuickMouseArea::resetTarget()
{
    QQuickItem *const before = target();
    target_.clear();
    targetSet_ = false;
    if (parentItem() != before)
        emit targetChanged();
}

void KtQuickMouseArea::setCallerCursorShape(Qt::CursorShape shape)
{
    cursorSet_ = true;
    setCursorShape(shape);
}

void KtQuickMouseArea::resetCallerCursorShape()
{
    cursorSet_ = false;
    showClickableCursor();
}

void KtQuickMouseArea::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickMouseArea::itemChange(change, value);
    // A target once set, even to null, is not affected by a new parent.
    if (change == ItemParentHasChanged && !targetSet_)
        emit targetChanged();
}

void KtQuickMouseArea::showClickableCursor()
{
    if (!cursorSet_)
        setCursorShape(hovered() && isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}
