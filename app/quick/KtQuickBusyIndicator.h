#pragma once
// The program's busy animation as a Qt Quick item: ten dots on a circle that fill one after another
// clockwise and empty again, in an endless two-second cycle, drawn straight into the scene graph
// (KtQuickBusyIndicatorNode). Running means shown: stopping hides the item and keeps the cycle's
// position, so that the next start continues where it stopped.

#include <QColor>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class KtQuickBusyIndicator : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor pen READ pen WRITE setPen)
    Q_PROPERTY(QColor fill READ fill WRITE setFill)
    Q_PROPERTY(bool running READ isRunning WRITE setRunning NOTIFY runningChanged)

public:
    explicit KtQuickBusyIndicator(QQuickItem *parent = nullptr);

    QColor pen() const { return pen_; }
    void setPen(const QColor &pen);
    QColor fill() const { return fill_; }
    void setFill(const QColor &fill);
    // Whether the item is shown (its effective visibility, parents included).
    bool isRunning() const;
    void setRunning(bool running);

    // The cycle's position kept while no scene-graph node exists.
    int savedTime() const { return savedTime_; }

    // Whether spinners made from now on hold still with all their dots filled instead of turning.
    // Off in the program; a test run that does not look at the turning sets it, so that a spinner
    // left on while a test waits does not keep the window redrawing.
    static bool dotsStill();
    static void setDotsStill(bool still);

signals:
    void runningChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;

private:
    bool running_ = false;
    int savedTime_ = 0;
    QColor pen_;
    QColor fill_;
};
