/*
 * Animates pie slices as they appear, change and vanish. KtPieAnimation maps a slice item to its
 * animation and chooses the start and end shapes; KtPieSliceAnimation blends between them and
 * pushes the result into the item. The value last shown is kept as the start for the next change,
 * so an interrupted slice moves on without a jump. Key values are set while an animation is
 * stopped.
 */
#include "KtPieAnimation.h"

#include "KtPieChartItem.h"
#include "KtPieSliceItem.h"

#include <QTimer>

namespace {

QColor mixColor(const QColor& from, const QColor& to, qreal progress)
{
    const auto mix = [progress](float a, float b) { return a + (b - a) * progress; };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
        mix(from.blueF(), to.blueF()), mix(from.alphaF(), to.alphaF()));
}

// The start waits for the event loop, so slices changed in one pass begin together. With the
// animation as context, the call is dropped if it is deleted first.
void startLater(KtChartAnimation* animation)
{
    animation->stop();
    QTimer::singleShot(0, animation, &KtChartAnimation::startChartAnimation);
}

} // namespace

KtPieSliceAnimation::KtPieSliceAnimation(KtPieSliceItem* sliceItem)
    : KtChartAnimation(sliceItem)
    , m_sliceItem(sliceItem)
{
}

void KtPieSliceAnimation::updateValue(const KtPieSliceData& target)
{
    if (state() != QAbstractAnimation::Stopped)
        stop();
    // Starts from what is on screen, not from the old target. The animation is left stopped for
    // the caller to start.
    setKeyValueAt(0.0, QVariant::fromValue(m_currentValue));
    setKeyValueAt(1.0, QVariant::fromValue(target));
}

void KtPieSliceAnimation::settle(const KtPieSliceData& target)
{
    if (state() != QAbstractAnimation::Stopped)
        stop();
    m_currentValue = target;
    setKeyValueAt(0.0, QVariant::fromValue(target));
    setKeyValueAt(1.0, QVariant::fromValue(target));
    // Pushed directly, since updateCurrentValue ignores values while the animation is stopped.
    m_sliceItem->setData(target);
    m_sliceItem->updateGeometry();
    m_sliceItem->update();
}

QVariant KtPieSliceAnimation::interpolated(const QVariant& from, const QVariant& to, qreal progress) const
{
    const KtPieSliceData a = from.value<KtPieSliceData>();
    // Begins as a copy of the target, so whatever is not blended below, such as labelVisible,
    // switches at the first frame. A span going from 90 to 180 is 135 at progress 0.5.
    KtPieSliceData result = to.value<KtPieSliceData>();
    const auto mix = [progress](qreal x, qreal y) { return x + (y - x) * progress; };
    result.center = QPointF(mix(a.center.x(), result.center.x()), mix(a.center.y(), result.center.y()));
    result.radius = mix(a.radius, result.radius);
    result.startAngle = mix(a.startAngle, result.startAngle);
    result.angleSpan = mix(a.angleSpan, result.angleSpan);
    result.holeRadius = mix(a.holeRadius, result.holeRadius);
    result.slicePen.setColor(mixColor(a.slicePen.color(), result.slicePen.color(), progress));
    result.sliceBrush.setColor(mixColor(a.sliceBrush.color(), result.sliceBrush.color(), progress));
    return QVariant::fromValue(result);
}

void KtPieSliceAnimation::updateCurrentValue(const QVariant& value)
{
    // QVariantAnimation also calls this when key values are set; without the check that would
    // overwrite m_currentValue and redraw the slice before the start.
    if (state() == QAbstractAnimation::Stopped)
        return;
    m_currentValue = value.value<KtPieSliceData>();
    m_sliceItem->setData(m_currentValue);
    m_sliceItem->updateGeometry();
    m_sliceItem->update();
}

KtPieAnimation::KtPieAnimation(KtPieChartItem* item, int duration, const QEasingCurve& curve)
    : KtChartAnimation(item)
    , m_item(item)
    , m_duration(duration)
    , m_curve(curve)
{
}

// The slice animations belong to their slice items.
KtPieAnimation::~KtPieAnimation() = default;

KtPieSliceAnimation* KtPieAnimation::createSliceAnimation(KtPieSliceItem* sliceItem)
{
    auto* animation = new KtPieSliceAnimation(sliceItem);
    animation->setCurrentSliceValue(sliceItem->data());
    animation->setDuration(m_duration);
    animation->setEasingCurve(m_curve);
    // Replaces an existing entry for the item, so addSlice is meant for items not yet in the map.
    m_animations.insert(sliceItem, animation);
    return animation;
}

KtPieSliceAnimation* KtPieAnimation::addSlice(
    KtPieSliceItem* sliceItem, const KtPieSliceData& target, bool firstBatch)
{
    KtPieSliceAnimation* animation = createSliceAnimation(sliceItem);
    KtPieSliceData start = target;
    // The first slices all unfold from angle 0; a later one opens from its own middle. A target
    // starting at 90 with span 60 begins at 120 with span 0, and halfway covers 105 to 135.
    start.startAngle = firstBatch ? 0.0 : target.startAngle + target.angleSpan * 0.5;
    start.angleSpan = 0.0;
    start.radius = target.holeRadius > 0 ? target.holeRadius : 0.0;
    if (animation->state() != QAbstractAnimation::Stopped)
        animation->stop();
    animation->setCurrentSliceValue(start);
    animation->setKeyValueAt(0.0, QVariant::fromValue(start));
    animation->setKeyValueAt(1.0, QVariant::fromValue(target));
    startLater(animation);
    return animation;
}

KtPieSliceAnimation* KtPieAnimation::updateSlice(KtPieSliceItem* sliceItem, const KtPieSliceData& target)
{
    KtPieSliceAnimation* animation = m_animations.value(sliceItem);
    if (animation != nullptr)
        animation->stop();
    else
        animation = createSliceAnimation(sliceItem);
    // Sets the new course but does not start it; that is up to the caller.
    animation->updateValue(target);
    return animation;
}

void KtPieAnimation::settleSlice(KtPieSliceItem* sliceItem, const KtPieSliceData& target)
{
    KtPieSliceAnimation* animation = m_animations.value(sliceItem);
    if (animation == nullptr)
        animation = createSliceAnimation(sliceItem);
    animation->settle(target);
}

void KtPieAnimation::removeSlice(KtPieSliceItem* sliceItem)
{
    // Taken out of the map at once, so finishSliceAnimations no longer reaches a slice on its way
    // out. An item without an animation is left alone, not deleted.
    KtPieSliceAnimation* animation = m_animations.take(sliceItem);
    if (animation == nullptr)
        return;
    animation->stop();
    KtPieSliceData end = animation->currentSliceValue();
    end.labelVisible = false;
    end.radius = end.holeRadius > 0 ? end.holeRadius : 0.0;
    // The slice closes towards its far edge: start 90 with span 60 ends at 150 with span 0.
    end.startAngle = end.startAngle + end.angleSpan;
    end.angleSpan = 0.0;
    animation->updateValue(end);
    // stop() midway does not emit finished, so the item is deleted after the closing animation has
    // run to its end.
    connect(animation, &QAbstractAnimation::finished, sliceItem, &QObject::deleteLater);
    startLater(animation);
}

void KtPieAnimation::finishSliceAnimations()
{
    for (KtPieSliceAnimation* animation : std::as_const(m_animations)) {
        const QVariant end = animation->keyValueAt(1.0);
        // Jumps to the pending target; without an end key the slice stays at its current value.
        animation->settle(end.isValid() ? end.value<KtPieSliceData>() : animation->currentSliceValue());
    }
}
