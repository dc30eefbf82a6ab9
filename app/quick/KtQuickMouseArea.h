#pragma once
// The root of the interface's click area: Qt Quick's mouse area with the item it covers (its parent
// item until a caller names another) and the pointing hand while it can be clicked. Both are kept
// here rather than in bindings, since click areas are made by the hundred in list delegates; a
// caller's own target or cursor shape wins over them, as it would over a binding.

#include <QtQuick/private/qquickmousearea_p.h>

#include <QPointer>
#include "quick/KtQuickTemplateRevisions.h"

#include <QtQml/qqmlregistration.h>

class KtQuickMouseArea : public QQuickMouseArea {
    Q_OBJECT
    QML_ELEMENT
    // Resetting the target goes back to following the parent item.
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget RESET resetTarget NOTIFY targetChanged)
    // The pointing hand while the pointer is in the area (hovering, or pressing while hover is off)
    // and the area is enabled, else the arrow; once a caller sets a shape, that shape stays until the
    // caller resets it.
    Q_PROPERTY(Qt::CursorShape cursorShape READ cursorShape WRITE setCallerCursorShape RESET resetCallerCursorShape
                   NOTIFY cursorShapeChanged)

public:
    explicit KtQuickMouseArea(QQuickItem *parent = nullptr);

    QQuickItem *target() const { return targetSet_ ? target_.data() : parentItem(); }
    void setTarget(QQuickItem *target);
    void resetTarget();

    void setCallerCursorShape(Qt::CursorShape shape);
    void resetCallerCursorShape();

signals:
    void targetChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void showClickableCursor();

    QPointer<QQuickItem> target_;
    bool targetSet_ = false;
    bool cursorSet_ = false;
};
