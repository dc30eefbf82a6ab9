/*
 * Decides when the spinner has a scene-graph node and when it asks for a frame. Changes of
 * visibility, parent, cover, size or window state lead to updateStepping(), which arms a timer for
 * a single step while steps() holds; the timer's event requests a frame and arms the next one.
 * updatePaintNode() makes, feeds or deletes the node and starts or invalidates the cycle's clock,
 * so the clock runs only while a turning node exists. It does so during the scene graph's sync,
 * when the item's thread is blocked.
 */
#include "quick/KtQuickBusyIndicator.h"

#include "quick/KtQuickBusyIndicatorNode.h"

#include <QtQuick/private/qquickitem_p.h>

#include <QQuickWindow>
#include <QTimerEvent>
#include <QtMath>

#include <atomic>

namespace {
// Read on the rendering thread when a node is made.
std::atomic<bool> stillDots{ false };
} // namespace

bool KtQuickBusyIndicator::dotsStill()
{
    return stillDots.load();
}

void KtQuickBusyIndicator::setDotsStill(bool still)
{
    stillDots.store(still);
}

KtQuickBusyIndicator::KtQuickBusyIndicator(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Without this flag the scene graph would not call updatePaintNode().
    setFlag(ItemHasContents);
}

void KtQuickBusyIndicator::setPen(const QColor &pen)
{
    if (pen == pen_)
        return;
    pen_ = pen;
    // A still spinner takes no steps, so without this request the new colour would wait for some
    // other redraw.
    update();
}

void KtQuickBusyIndicator::setFill(const QColor &fill)
{
    if (fill == fill_)
        return;
    fill_ = fill;
    update();
}

void KtQuickBusyIndicator::setCoveredBy(QQuickItem *cover)
{
    if (cover == coveredBy_)
        return;
    disconnect(coverWatch_);
    // The QPointer is already null when the cover's destroyed() arrives, so updateHeld() then
    // finds no cover.
    coveredBy_ = cover;
    // A cover destroyed is a cover gone.
    if (cover)
        coverWatch_ = connect(cover, &QObject::destroyed, this, &KtQuickBusyIndicator::updateHeld);
    emit coveredByChanged();
    updateHeld();
}

bool KtQuickBusyIndicator::drawnAbove(const QQuickItem *cover, const QQuickItem *item)
{
    if (!cover || !item || cover->window() != item->window())
        return false;
    // Each one's ancestors, the root first.
    auto chainOf = [](const QQuickItem *of) {
        QList<const QQuickItem *> chain;
        for (const QQuickItem *p = of; p; p = p->parentItem())
            chain.prepend(p);
        return chain;
    };
    const QList<const QQuickItem *> coverChain = chainOf(cover);
    const QList<const QQuickItem *> itemChain = chainOf(item);
    qsizetype split = 0;
    // Finds where the two chains part. With root, A, cover and root, B, item it stops at 1, so A
    // and B are compared as children of root.
    while (split < coverChain.size() && split < itemChain.size() && coverChain.at(split) == itemChain.at(split))
        ++split;
    // Different roots, or one inside the other.
    if (split == 0 || split == coverChain.size() || split == itemChain.size())
        return false;
    // Painting order takes z into account as well as the order of the children; the later index is
    // drawn on top.
    const QList<QQuickItem *> order
        = QQuickItemPrivate::get(const_cast<QQuickItem *>(coverChain.at(split - 1)))->paintOrderChildItems();
    return order.indexOf(coverChain.at(split)) > order.indexOf(itemChain.at(split));
}

void KtQuickBusyIndicator::watchAncestors()
{
    for (const QMetaObject::Connection &connection : std::as_const(watched_))
        disconnect(connection);
    watched_.clear();
    for (QQuickItem *p = parentItem(); p; p = p->parentItem()) {
        watched_.append(connect(p, &QQuickItem::opacityChanged, this, &KtQuickBusyIndicator::updateHeld));
        watched_.append(connect(p, &QQuickItem::parentChanged, this, [this] {
            watchAncestors();
            updateHeld();
        }));
    }
}

void KtQuickBusyIndicator::updateHeld()
{
    bool held = drawnAbove(coveredBy_, this);
    // Starts at the parent: the item's own opacity does not hold it and is dealt with in
    // itemChange().
    for (const QQuickItem *p = parentItem(); p && !held; p = p->parentItem())
        held = qFuzzyIsNull(p->opacity());
    if (held == held_)
        return;
    held_ = held;
    emit heldChanged();
    update();
    updateStepping();
}

int KtQuickBusyIndicator::cycleTime() const
{
    if (!clock_.isValid())
        return savedTime_;
    // Wraps at the cycle's end: a base of 1900 ms and 250 ms elapsed give 150.
    return int((clockBase_ + clock_.elapsed()) % KtQuickBusyIndicatorNode::CycleMs);
}

bool KtQuickBusyIndicator::steps() const
{
    const QQuickWindow *w = window();
    if (!w || !w->isVisible() || w->visibility() == QWindow::Minimized || !isVisible() || held_
        || width() <= 0 || height() <= 0)
        return false;
    // Before its node is made, as the node will be.
    return hasNode_ ? turning_ : !dotsStill();
}

void KtQuickBusyIndicator::updateStepping()
{
    // A window minimized or hidden stops the steps; shown again, they go on.
    if (window() != watchedWindow_) {
        disconnect(windowWatch_);
        watchedWindow_ = window();
        if (watchedWindow_)
            windowWatch_ = connect(
                watchedWindow_, &QWindow::visibilityChanged, this, &KtQuickBusyIndicator::updateStepping);
    }
    if (!steps()) {
        step_.stop();
        return;
    }
    // A pending step stays as it is, so repeated calls cannot push it back.
    if (step_.isActive())
        return;
    // Just after the next step (the first one once the node is made and its clock runs).
    const int step = KtQuickBusyIndicatorNode::StepMs;
    // At 430 ms this waits 71 ms and wakes at 501. The extra millisecond matters because isLit()
    // compares strictly: at exactly 500 dot 5 is still empty.
    step_.start(clock_.isValid() ? step - cycleTime() % step + 1 : step, Qt::PreciseTimer, this);
}

void KtQuickBusyIndicator::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != step_.timerId()) {
        QQuickItem::timerEvent(event);
        return;
    }
    // The timer would repeat at its old interval, and updateStepping() leaves an active one alone;
    // stopped, it gets a delay freshly measured from the clock.
    step_.stop();
    if (!steps())
        return;
    update();
    updateStepping();
}

bool KtQuickBusyIndicator::isRunning() const
{
    return isVisible();
}

void KtQuickBusyIndicator::setRunning(bool running)
{
    if (running == running_)
        return;
    running_ = running;
    emit runningChanged();
    setVisible(running);
}

void KtQuickBusyIndicator::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged) {
        update();
        updateStepping();
    } else if (change == ItemParentHasChanged || change == ItemSceneChange) {
        watchAncestors();
        updateHeld();
        // updateHeld() passes a change on only when held_ flips, but a new window has to be
        // watched in either case.
        updateStepping();
    } else if (change == ItemOpacityHasChanged && qAbs(data.realValue) <= 1e-12 && !running_) {
        setVisible(false);
    }
}

void KtQuickBusyIndicator::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        updateStepping();
}

QSGNode *KtQuickBusyIndicator::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<KtQuickBusyIndicatorNode *>(oldNode);
    if (!isVisible() || held_ || width() <= 0 || height() <= 0) {
        if (node) {
            // Must be read before the clock is invalidated, after which cycleTime() only returns
            // savedTime_.
            savedTime_ = cycleTime();
            delete node;
        } else {
            savedTime_ = 0;
        }
        clock_.invalidate();
        hasNode_ = false;
        turning_ = false;
        return nullptr;
    }
    if (!node) {
        node = new KtQuickBusyIndicatorNode(this);
        hasNode_ = true;
        turning_ = node->isRunning();
        if (turning_) {
            // The clock restarts from zero, so the saved position becomes its base.
            clockBase_ = savedTime_;
            clock_.start();
            // Its steps are timed on the item's thread, from its clock.
            QMetaObject::invokeMethod(this, &KtQuickBusyIndicator::updateStepping, Qt::QueuedConnection);
        }
    }
    // Goes before sync(), which colours the dots by the time stored in the node.
    node->setTime(cycleTime());
    node->sync(this);
    return node;
}
