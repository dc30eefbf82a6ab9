#pragma once
// The standard click area of the interface: covers its target (the parent item unless told),
// tracks hovering, shows the pointing hand while it can be clicked (a caller's cursorShape replaces
// it) and lets clicks it does not accept go on to the areas below. Made in C++ rather than as a QML
// file over KtQuickMouseArea: list delegates make it by the dozen per row, and a QML type costs
// several times the object itself to make. The fill follows the target as a binding would until a
// caller anchors the area otherwise (its own anchors.fill, or none); a caller's hoverEnabled and
// propagateComposedEvents win as well.

#include "quick/KtQuickMouseArea.h"

#include <QPointer>

#include <QtQml/qqmlregistration.h>

class MakeClickable : public KtQuickMouseArea {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit MakeClickable(QQuickItem* parent = nullptr);

private:
    void fillTarget();

    // The item this class last filled (null while it filled none).
    QPointer<QQuickItem> filled_;
};
