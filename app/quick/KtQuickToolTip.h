#pragma once
// The root of the interface's tooltips: Qt Quick's tooltip, closed by Escape and by a press or release
// outside its parent item (not by a press elsewhere inside it), with a point mapping for placing it,
// since a popup has no mapping of its own.

#include <QtQuickTemplates2/private/qquicktooltip_p.h>

#include <QPointF>
#include <QtQml/qqmlregistration.h>

class KtQuickToolTip : public QQuickToolTip {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit KtQuickToolTip(QQuickItem *parent = nullptr);

    // The point, given in the coordinates of the tooltip's parent item, in those of item (null:
    // the scene); unchanged when the tooltip has no parent item.
    Q_INVOKABLE QPointF mapToItem(const QQuickItem *item, QPointF point) const;
    Q_INVOKABLE QPointF mapToItem(const QQuickItem *item, double x, double y) const;
};
