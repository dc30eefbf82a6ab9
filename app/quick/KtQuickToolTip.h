#pragma once
// The root of the interface's tooltips: Qt Quick's tooltip, closed by Escape and by a press or release
// outside its parent item (not by a press elsewhere inside it), with a point mapping for placing it,
// since a popup has no mapping of its own. It holds the settings a tooltip is placed and shown by (the
// QML type binds its visibility, position and size to them), and takes its anchor as parent item
// when it is completed. Kept here rather than as declared QML properties, since tooltips are made by
// the hundred in list delegates.

#include <QtQuick/private/qquickmousearea_p.h>
#include <QtQuickTemplates2/private/qquicktooltip_p.h>

#include <QPointF>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class KtQuickToolTip : public QQuickToolTip {
    Q_OBJECT
    QML_ELEMENT
    // The text shown.
    Q_PROPERTY(QString context MEMBER context_ NOTIFY contextChanged)
    // The item the tooltip is placed against; its parent item from completion on (a later anchor does
    // not move it).
    Q_PROPERTY(QQuickItem *anchorTo READ anchorTo WRITE setAnchorTo NOTIFY anchorToChanged)
    // The placements.
    Q_PROPERTY(int leftDirection READ leftDirection CONSTANT)
    Q_PROPERTY(int rightDirection READ rightDirection CONSTANT)
    Q_PROPERTY(int topDirection READ topDirection CONSTANT)
    Q_PROPERTY(int bottomDirection READ bottomDirection CONSTANT)
    Q_PROPERTY(int onTheMouse READ onTheMouse CONSTANT)
    Q_PROPERTY(int direction MEMBER direction_ NOTIFY directionChanged)
    Q_PROPERTY(int horizontalOffset MEMBER horizontalOffset_ NOTIFY horizontalOffsetChanged)
    Q_PROPERTY(int verticalOffset MEMBER verticalOffset_ NOTIFY verticalOffsetChanged)
    // The caller's condition for showing.
    Q_PROPERTY(bool showCondition MEMBER showCondition_ NOTIFY showConditionChanged)
    // The mouse area whose pointer the mouse placement follows.
    Q_PROPERTY(QQuickMouseArea *myMouse READ myMouse WRITE setMyMouse NOTIFY myMouseChanged)
    // The last place of the mouse placement, kept while there is no mouse area to follow.
    Q_PROPERTY(QPointF _lastMousePosition MEMBER lastMousePosition_ NOTIFY _lastMousePositionChanged)

public:
    explicit KtQuickToolTip(QQuickItem *parent = nullptr);

    // The point, given in the coordinates of the tooltip's parent item, in those of item (null:
    // the scene); unchanged when the tooltip has no parent item.
    Q_INVOKABLE QPointF mapToItem(const QQuickItem *item, QPointF point) const;
    Q_INVOKABLE QPointF mapToItem(const QQuickItem *item, double x, double y) const;

    QQuickItem *anchorTo() const { return anchorTo_; }
    void setAnchorTo(QQuickItem *anchorTo);
    QQuickMouseArea *myMouse() const { return myMouse_; }
    void setMyMouse(QQuickMouseArea *myMouse);

    static constexpr int leftDirection() { return 0; }
    static constexpr int rightDirection() { return 1; }
    static constexpr int topDirection() { return 2; }
    static constexpr int bottomDirection() { return 3; }
    static constexpr int onTheMouse() { return 4; }

signals:
    void contextChanged();
    void anchorToChanged();
    void directionChanged();
    void horizontalOffsetChanged();
    void verticalOffsetChanged();
    void showConditionChanged();
    void myMouseChanged();
    void _lastMousePositionChanged();

protected:
    void componentComplete() override;

private:
    QString context_;
    QPointer<QQuickItem> anchorTo_;
    int direction_ = rightDirection();
    int horizontalOffset_ = 10;
    int verticalOffset_ = 10;
    bool showCondition_ = false;
    QPointer<QQuickMouseArea> myMouse_;
    QPointF lastMousePosition_;
};
