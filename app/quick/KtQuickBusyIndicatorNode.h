#pragma once
// The scene-graph drawing of the busy indicator: ten dots on a circle, one transform node with one
// rectangle node each. Dot 0 sits at the top and the dots follow clockwise; in each two-second cycle
// they fill one after another, 100 ms apart, and from 1000 ms empty again in the same order. The
// node keeps no clock: its item hands it the cycle's time at each step (and asks the window for a
// frame only then, since between two steps nothing it draws changes).

#include <QtQuick/QSGTransformNode>

#include <QColor>
#include <QList>
#include <QPointF>

class KtQuickBusyIndicator;
class QQuickItem;

class KtQuickBusyIndicatorNode : public QSGTransformNode {
public:
    static constexpr int DotCount = 10;
    static constexpr int CycleMs = 2000;
    // The time between two changes of the dots.
    static constexpr int StepMs = CycleMs / (2 * DotCount);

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

    // A node that turns unless spinners are held still (KtQuickBusyIndicator::dotsStill()), at the
    // item's saved position of the cycle.
    explicit KtQuickBusyIndicatorNode(KtQuickBusyIndicator *item);

    // The item's size and colours, and the dots as they are at the node's time; a still node shows
    // every dot filled.
    void sync(QQuickItem *item);
    // The cycle's time (ms) a turning node shows from its next sync.
    void setTime(int time);

    bool isRunning() const { return running_; }
    // The cycle's time the dots show.
    int currentTime() const { return time_; }

protected:
    void updateCurrentTime(int time);

private:
    bool running_ = false;
    int time_ = 0;
    QColor pen_;
    QColor fill_;
};
