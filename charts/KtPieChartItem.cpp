/*
 * Turns a pie series into slice items: the plot size gives a rectangle, the rectangle gives centre
 * and radii, and each slice is laid out from these and handed to its own item. Changes in the
 * series arrive as signals and end in layoutSlice(), which draws at once, settles or animates. The
 * handlers share the table from slice to item, which stays empty until the plot area has a size.
 * After cleanup() the table is empty and the series pointers are null, so the handlers have
 * nothing left to work on.
 */
#include "KtPieChartItem.h"

#include "KtChartPresenter.h"
#include "KtPieAnimation.h"
#include "KtPieSeries.h"
#include "KtPieSlice.h"
#include "KtPieSliceItem.h"
#include "KtXYDomain.h"

#include <QGraphicsSceneEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>

KtPieChartItem::KtPieChartItem(KtPieSeries* series, QGraphicsItem* parent)
    : KtChartItem(series, parent)
    , m_pieSeries(series)
{
    setZValue(4);
    setFlag(QGraphicsItem::ItemIsSelectable);
    connect(series, &KtSeries::visibleChanged, this, &KtPieChartItem::handleSeriesVisibleChanged);
    connect(series, &KtSeries::opacityChanged, this, &KtPieChartItem::handleOpacityChanged);
    connect(series, &KtPieSeries::added, this, &KtPieChartItem::handleSlicesAdded);
    connect(series, &KtPieSeries::removed, this, &KtPieChartItem::handleSlicesRemoved);
    connect(series, &KtPieSeries::horizontalPositionChanged, this, &KtPieChartItem::updateLayout);
    connect(series, &KtPieSeries::verticalPositionChanged, this, &KtPieChartItem::updateLayout);
    connect(series, &KtPieSeries::pieSizeChanged, this, &KtPieChartItem::updateLayout);
    // A changed slice value also comes in here: the series recomputes shares and angles first and
    // then emits this signal, so the layout reads finished angles.
    connect(series, &KtPieSeries::calculatedDataChanged, this, &KtPieChartItem::updateLayout);
}

KtPieChartItem::~KtPieChartItem()
{
    cleanup();
}

KtChartAnimation* KtPieChartItem::animation() const
{
    return m_animation;
}

void KtPieChartItem::setAnimation(KtPieAnimation* animation)
{
    m_animation = animation;
}

void KtPieChartItem::setSeries(KtSeries* series)
{
    KtChartItem::setSeries(series);
    m_pieSeries = qobject_cast<KtPieSeries*>(series);
}

void KtPieChartItem::cleanup()
{
    // Cuts both directions: first whatever listens to this item, then what the series, its domain
    // and the slices send here. The domain is reached through m_series, so that pointer is cleared
    // only afterwards. A second call, as from the destructor, finds null and an empty table.
    disconnect(this, nullptr, nullptr, nullptr);
    if (m_series != nullptr) {
        disconnect(m_series, nullptr, this, nullptr);
        if (KtXYDomain* domain = m_series->domain())
            disconnect(domain, nullptr, this, nullptr);
    }
    m_series = nullptr;
    m_pieSeries = nullptr;
    for (auto it = m_sliceItems.cbegin(); it != m_sliceItems.cend(); ++it)
        disconnect(it.key(), nullptr, this, nullptr);
    m_sliceItems.clear();
}

bool KtPieChartItem::animates() const
{
    return m_animation != nullptr && (m_presenter == nullptr || m_presenter->isShown());
}

void KtPieChartItem::settleAnimations()
{
    if (m_animation == nullptr)
        return;
    // Slices on their way out go now; the others take their targets.
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        auto* item = qobject_cast<KtPieSliceItem*>(child->toGraphicsObject());
        if (item == nullptr || m_animation->hasSlice(item))
            continue;
        // handleSlicesRemoved() has already taken a departing item out of this table, so an item
        // still found here belongs to a live slice.
        if (std::find(m_sliceItems.cbegin(), m_sliceItems.cend(), item) != m_sliceItems.cend())
            continue;
        item->hide();
        item->deleteLater();
    }
    if (m_pieSeries == nullptr)
        return;
    for (KtPieSlice* slice : m_pieSeries->slices()) {
        // layoutSlice() settles a slice only while animates() is false; on a shown chart this same
        // call would start an animation instead.
        if (KtPieSliceItem* item = m_sliceItems.value(slice))
            layoutSlice(slice, item, false, false);
    }
    update();
}

void KtPieChartItem::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) { }

void KtPieChartItem::chartHovered(QHoverEvent*) { }

void KtPieChartItem::handleDomainUpdated()
{
    if (m_pieSeries == nullptr)
        return;
    const KtXYDomain* domain = m_pieSeries->domain();
    const QRectF rect(QPointF(0, 0), domain != nullptr ? domain->size() : QSizeF());
    if (rect == m_rect)
        return;
    // boundingRect() returns m_rect, so the scene must be told before it changes, or its index
    // keeps the old area.
    prepareGeometryChange();
    m_rect = rect;
    updateLayout();
    // Slices added while the plot area had no size were skipped by handleSlicesAdded(); they get
    // their items here, after updateLayout() has set centre and radii.
    if (m_sliceItems.isEmpty())
        handleSlicesAdded(m_pieSeries->slices());
}

void KtPieChartItem::updateLayout()
{
    if (m_pieSeries == nullptr)
        return;
    m_pieCenter = QPointF(m_rect.x() + m_pieSeries->horizontalPosition() * m_rect.width(),
        m_rect.y() + m_pieSeries->verticalPosition() * m_rect.height());
    // The shorter side limits the circle. A 400 by 300 area with positions 0.5, size 0.7 and hole
    // 0.35 gives centre (200, 150), half side 150, pie radius 105 and hole radius 52.5.
    const qreal halfSide = m_rect.width() < m_rect.height() ? m_rect.width() * 0.5 : m_rect.height() * 0.5;
    m_pieRadius = m_pieSeries->pieSize() * halfSide;
    m_holeRadius = m_pieSeries->holeSize() * halfSide;
    for (KtPieSlice* slice : m_pieSeries->slices()) {
        if (KtPieSliceItem* item = m_sliceItems.value(slice))
            layoutSlice(slice, item, false, false);
    }
    update();
}

void KtPieChartItem::layoutSlice(KtPieSlice* slice, KtPieSliceItem* item, bool added, bool firstBatch)
{
    QPointF center = m_pieCenter;
    if (slice->isExploded()) {
        // Angles count clockwise from twelve o'clock and y grows downwards, hence the minus on the
        // cosine. A slice from 0 spanning 90 has its middle at 45 degrees; with radius 100 and
        // factor 0.2 it moves 20 that way, by about (14.1, -14.1).
        const qreal beta = (slice->startAngle() + slice->angleSpan() * 0.5) * M_PI / 180.0;
        const qreal distance = slice->explodeDistanceFactor() * m_pieRadius;
        center += QPointF(std::sin(beta) * distance, -std::cos(beta) * distance);
    }
    // Must come before data() is read, since the target record carries this centre and these
    // radii.
    slice->setLayout(center, m_pieRadius, m_holeRadius);
    const KtPieSliceData target = slice->data();
    if (m_animation != nullptr && !animates()) {
        m_animation->settleSlice(item, target);
    } else if (m_animation != nullptr) {
        // A new slice's animation is scheduled by the add operation itself.
        if (added) {
            m_animation->addSlice(item, target, firstBatch);
        } else {
            KtPieSliceAnimation* animation = m_animation->updateSlice(item, target);
            animation->stop();
            // The start waits for the next turn of the event loop. With the animation as context
            // object, the call is dropped if the animation is deleted before then.
            QTimer::singleShot(0, animation, &KtChartAnimation::startChartAnimation);
        }
    } else {
        item->setData(target);
        item->updateGeometry();
        item->update();
    }
}

void KtPieChartItem::handleSlicesAdded(const QList<KtPieSlice*>& slices)
{
    if (m_pieSeries == nullptr)
        return;
    if (!(m_rect.width() > 0 && m_rect.height() > 0) && m_sliceItems.isEmpty())
        return;
    // Taken before the loop, because the first insert fills the table and the whole batch must
    // share one answer.
    const bool firstBatch = m_sliceItems.isEmpty();
    for (KtPieSlice* slice : slices) {
        auto* item = new KtPieSliceItem(this);
        m_sliceItems.insert(slice, item);
        // valueChanged is not in this list: it goes through the series, whose recomputed angles
        // come back by updateLayout().
        for (auto signal : { &KtPieSlice::labelChanged, &KtPieSlice::labelVisibleChanged,
                 &KtPieSlice::penChanged, &KtPieSlice::brushChanged, &KtPieSlice::labelBrushChanged,
                 &KtPieSlice::labelFontChanged, &KtPieSlice::labelPositionChanged,
                 &KtPieSlice::labelArmColorChanged, &KtPieSlice::explodedChanged,
                 &KtPieSlice::labelArmLengthFactorChanged, &KtPieSlice::explodeDistanceFactorChanged })
            connect(slice, signal, this, &KtPieChartItem::handleSliceChanged);
        connect(item, &KtPieSliceItem::clicked, slice, &KtPieSlice::clicked);
        connect(item, &KtPieSliceItem::hovered, slice, &KtPieSlice::hovered);
        connect(item, &KtPieSliceItem::pressed, slice, &KtPieSlice::pressed);
        connect(item, &KtPieSliceItem::released, slice, &KtPieSlice::released);
        connect(item, &KtPieSliceItem::doubleClicked, slice, &KtPieSlice::doubleClicked);
        layoutSlice(slice, item, true, firstBatch);
    }
}

void KtPieChartItem::disconnectSlice(KtPieSlice* slice)
{
    disconnect(slice, nullptr, this, nullptr);
}

void KtPieChartItem::handleSlicesRemoved(const QList<KtPieSlice*>& slices)
{
    for (KtPieSlice* slice : slices) {
        KtPieSliceItem* item = m_sliceItems.take(slice);
        if (item == nullptr)
            continue;
        disconnectSlice(slice);
        // The slice goes right after this; its item must not reach it any more.
        disconnect(item, nullptr, slice, nullptr);
        if (animates() && m_animation->hasSlice(item)) {
            m_animation->removeSlice(item);
        } else {
            // The animation's table is keyed by the item pointer, so the entry has to go before
            // the item does.
            if (m_animation != nullptr)
                m_animation->dropSlice(item);
            // Taken down on a later turn: this may run inside the item's own event handler.
            item->hide();
            item->deleteLater();
        }
    }
}

void KtPieChartItem::handleSliceChanged()
{
    auto* slice = qobject_cast<KtPieSlice*>(sender());
    KtPieSliceItem* item = m_sliceItems.value(slice);
    if (item == nullptr)
        return;
    layoutSlice(slice, item, false, false);
    update();
}

void KtPieChartItem::handleSeriesVisibleChanged()
{
    if (m_pieSeries != nullptr)
        setVisible(m_pieSeries->isVisible());
}

void KtPieChartItem::handleOpacityChanged()
{
    if (m_pieSeries != nullptr)
        setOpacity(m_pieSeries->opacity());
}

void KtPieChartItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    event->ignore();
}

void KtPieChartItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    event->ignore();
}

void KtPieChartItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // An ignored press passes on to the items beneath, and this item does not become the mouse
    // grabber.
    event->ignore();
}

void KtPieChartItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    event->ignore();
}

void KtPieChartItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    event->ignore();
}
