#pragma once
// The program's busy animation as a Qt Quick item: ten dots on a circle that fill one after another
// clockwise and empty again, in an endless two-second cycle, drawn straight into the scene graph
// (KtQuickBusyIndicatorNode). Running means shown: stopping hides the item and keeps the cycle's
// position, so that the next start continues where it stopped. A spinner nobody can see is held: one
// under a fully transparent item, or under the item set as coveredBy (an opaque cover of the whole
// window, such as a popup's still backdrop) when that item is drawn above it. A held spinner draws
// nothing and asks the window for no frames; it goes on from the same position once uncovered. A
// turning spinner asks for a frame at each of its steps only (ten a second), since between two steps
// its dots do not change.

#include <QBasicTimer>
#include <QColor>
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class KtQuickBusyIndicator : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor pen READ pen WRITE setPen)
    Q_PROPERTY(QColor fill READ fill WRITE setFill)
    Q_PROPERTY(bool running READ isRunning WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(QQuickItem *coveredBy READ coveredBy WRITE setCoveredBy NOTIFY coveredByChanged)
    Q_PROPERTY(bool held READ isHeld NOTIFY heldChanged)

public:
    explicit KtQuickBusyIndicator(QQuickItem *parent = nullptr);

    QColor pen() const { return pen_; }
    void setPen(const QColor &pen);
    QColor fill() const { return fill_; }
    void setFill(const QColor &fill);
    // Whether the item is shown (its effective visibility, parents included).
    bool isRunning() const;
    void setRunning(bool running);

    QQuickItem *coveredBy() const { return coveredBy_; }
    void setCoveredBy(QQuickItem *cover);
    // Whether the spinner is out of sight (see above), drawing nothing.
    bool isHeld() const { return held_; }

    // Whether cover is drawn above item in their window (neither inside the other).
    static bool drawnAbove(const QQuickItem *cover, const QQuickItem *item);

    // The cycle's position kept while no scene-graph node exists.
    int savedTime() const { return savedTime_; }
    // The cycle's position now: moving while a turning node is drawn, savedTime() otherwise.
    int cycleTime() const;

    // Whether spinners made from now on hold still with all their dots filled instead of turning.
    // Off in the program; a test run that does not look at the turning sets it, so that a spinner
    // left on while a test waits does not keep the window redrawing.
    static bool dotsStill();
    static void setDotsStill(bool still);

signals:
    void runningChanged();
    void coveredByChanged();
    void heldChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void watchAncestors();
    void updateHeld();
    // Whether frames are wanted for the next step: shown in a window that is not minimized, not held,
    // with an area, and turning.
    bool steps() const;
    void updateStepping();

    bool running_ = false;
    bool held_ = false;
    QPointer<QQuickItem> coveredBy_;
    QMetaObject::Connection coverWatch_;
    QPointer<QQuickWindow> watchedWindow_;
    QMetaObject::Connection windowWatch_;
    QList<QMetaObject::Connection> watched_;
    int savedTime_ = 0;
    // Written while the scene graph syncs (the item's thread waits), read on the item's thread.
    bool hasNode_ = false;
    bool turning_ = false;
    QElapsedTimer clock_; // since the turning node was made at clockBase_
    int clockBase_ = 0;
    QBasicTimer step_;
    QColor pen_;
    QColor fill_;
};
