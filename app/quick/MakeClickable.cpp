/*
 * Fills the area over its target, at construction when there is a parent and again on each target
 * change, and compares the fill in force with the last one set here to see whether a caller took
 * over.
 */
#include "quick/MakeClickable.h"

#include <QtQuick/private/qquickanchors_p.h>
#include <QtQuick/private/qquickitem_p.h>

MakeClickable::MakeClickable(QQuickItem* parent)
    : KtQuickMouseArea(parent)
{
    setHoverEnabled(true);
    setPropagateComposedEvents(true);
    connect(this, &KtQuickMouseArea::targetChanged, this, &MakeClickable::fillTarget);
    if (parent)
        fillTarget();
}

void MakeClickable::fillTarget()
{
    QQuickAnchors* anchors = QQuickItemPrivate::get(this)->anchors();
    // Anchored by the caller: the caller's anchors stay.
    if (anchors->fill() != filled_.data())
        return;
    QQuickItem* const covered = target();
    if (covered == anchors->fill())
        return;
    if (covered)
        anchors->setFill(covered);
    else
        anchors->resetFill();
    // Kept so that the next call can tell this fill from a caller's.
    filled_ = covered;
}
