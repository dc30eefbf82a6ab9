#include "quick/KtQuickBusyIndicator.h"

#include "quick/KtQuickBusyIndicatorNode.h"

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
    setFlag(ItemHasContents);
}

void KtQuickBusyIndicator::setPen(const QColor &pen)
{
    if (pen == pen_)
        return;
    pen_ = pen;
    update();
}

void KtQuickBusyIndicator::setFill(const QColor &fill)
{
    if (fill == fill_)
        return;
    fill_ = fill;
    update();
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
    if (change == ItemVisibleHasChanged)
        update();
    else if (change == ItemOpacityHasChanged && qAbs(data.realValue) <= 1e-12 && !running_)
        setVisible(false);
}

QSGNode *KtQuickBusyIndicator::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<KtQuickBusyIndicatorNode *>(oldNode);
    if (!isVisible() || width() <= 0 || height() <= 0) {
        if (node) {
            savedTime_ = node->currentTime();
            delete node;
        } else {
            savedTime_ = 0;
        }
        return nullptr;
    }
    if (!node)
        node = new KtQuickBusyIndicatorNode(this);
    node->sync(this);
    return node;
}
