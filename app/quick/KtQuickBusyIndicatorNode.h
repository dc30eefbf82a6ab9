#pragma once
// The scene-graph drawing of the busy indicator: ten dots on a circle, one transform node with one
// rectangle node each, recoloured on every rendered frame by the animated node's own clock (no QML
// timer or binding). Dot 0 sits at the top and the dots follow clockwise; in each two-second cycle
// they fill one after another, 100 ms apart, and from 1000 ms empty again in the same order.

#include <QtQuickControls2Impl/private/qquickanimatednode_p.h>

#include <QColor>
#include <QList>
#include <QPointF>

class KtQuickBusyIndicator;

class KtQuickBusyIndicatorNode : public QQuickAnimatedNode {
    Q_OBJECT

public:
    static constexpr int DotCount = 10;
    static constexpr int CycleMs = 2000;

    // Where the dots of an item of this size go: their radius (the smaller side / 12, truncated),
    // the distance of their centres from the item's centre, and the top-left corner of each dot.
    struct Geometry {
        int radius = 0;
        double distance = 0;
        QList<QPointF> topLeft;
    };
    static Geometry geometry(double width, double height);
    // Whether dot i is filled at time t (ms within the cycle).
    static bool isLit(int dot, int time);

    explicit KtQuickBusyIndicatorNode(KtQuickBusyIndicator *item);

    void sync(QQuickItem *item) override;

protected:
    void updateCurrentTime(int time) override;

private:
    QColor pen_;
    QColor fill_;
};
