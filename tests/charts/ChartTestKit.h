/*
 * Stands in for the real chart parts so that tests can steer what a chart uses and count what it
 * does. TestSeries makes a TestItem, which sizes itself from the series' domain, logs mouse and
 * hover events and then passes them on to KtChartItem. TestAxis trades ranges with the domain,
 * giving its own or taking the domain's, and makes a TestAxisElement that stores the rectangles
 * and ticks it is given. Tests read and set the public fields directly; the item and the axis
 * element exist only after the matching create call.
 */
#pragma once
// Test doubles of the chart module: a series whose item fills the plot area and records what reaches
// it, an axis with a plain range and an axis element of fixed size hints; and screenshot saving.

#include "KtAxis.h"
#include "KtChartAnimation.h"
#include "KtChartAxisElement.h"
#include "KtChartItem.h"
#include "KtSeries.h"
#include "KtXYDomain.h"

#include <QGraphicsSceneEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPointer>

#include <cmath>
#include <functional>

namespace charttest {

// One event that reached the test item, in scene coordinates.
struct Seen {
    QEvent::Type type;
    QPointF scenePos;
    QPointF lastScenePos;
    Qt::MouseButton button;
    Qt::MouseButtons buttons;
};

class TestItem : public KtChartItem {
public:
    TestItem(KtSeries* series, QGraphicsItem* parent)
        : KtChartItem(series, parent)
    {
        // Graphics items get no hover events by default, and the hover cases in sceneEvent would
        // stay unreached.
        setAcceptHoverEvents(true);
        setAcceptedMouseButtons(Qt::AllButtons);
    }

    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), m_size); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        ++paints;
        // Runs after the count and before the drawing, so a callback sees this paint counted and
        // can still change fill, marker or segments for it.
        if (onPaint)
            onPaint();
        painter->fillRect(boundingRect(), fill);
        if (diagonal) {
            // The pen stays set for the segments below; without the diagonal they use the pen the
            // painter came with.
            painter->setPen(QPen(Qt::black, 1));
            painter->drawLine(QPointF(0, 0), QPointF(m_size.width(), m_size.height() * 0.37));
        }
        if (marker.isValid())
            painter->fillRect(marker, Qt::red);
        for (int i = 0; i + 1 < segments.size(); ++i)
            painter->drawLine(segments[i], segments[i + 1]);
    }

    void handleDomainUpdated() override
    {
        ++domainUpdates;
        const QSizeF size
            = m_series != nullptr && m_series->domain() != nullptr ? m_series->domain()->size() : QSizeF();
        if (size != m_size) {
            // Must come before m_size changes, since the scene still needs the old bounding
            // rectangle to repaint and reindex.
            prepareGeometryChange();
            m_size = size.isValid() ? size : QSizeF();
        }
        update();
    }

    KtChartAnimation* animation() const override { return m_animation; }
    void setAnimation(KtChartAnimation* animation) { m_animation = animation; }

    QList<Seen> seen;
    int paints = 0;
    int domainUpdates = 0;
    QColor fill = QColor(40, 120, 200);
    bool diagonal = false;
    QRectF marker;
    QList<QPointF> segments;
    std::function<void()> onPaint;

protected:
    // Logs the event before a handler acts on it, then lets the base class dispatch it.
    bool sceneEvent(QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::GraphicsSceneMousePress:
        case QEvent::GraphicsSceneMouseRelease:
        case QEvent::GraphicsSceneMouseMove:
        case QEvent::GraphicsSceneMouseDoubleClick: {
            auto* e = static_cast<QGraphicsSceneMouseEvent*>(event);
            seen.append({ event->type(), e->scenePos(), e->lastScenePos(), e->button(), e->buttons() });
            break;
        }
        case QEvent::GraphicsSceneHoverEnter:
        case QEvent::GraphicsSceneHoverMove:
        case QEvent::GraphicsSceneHoverLeave: {
            auto* e = static_cast<QGraphicsSceneHoverEvent*>(event);
            seen.append({ event->type(), e->scenePos(), e->lastScenePos(), Qt::NoButton, Qt::NoButton });
            break;
        }
        default:
            break;
        }
        return KtChartItem::sceneEvent(event);
    }
    // Accepting the press makes the item the mouse grabber, so the moves and the release that
    // follow are sent here as well.
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override { event->accept(); }

private:
    QSizeF m_size;
    // Turns null when the animation is deleted elsewhere, so animation() does not return a
    // dangling pointer.
    QPointer<KtChartAnimation> m_animation;
};

class TestSeries : public KtSeries {
public:
    KtChartInfo::SeriesType type() const override { return KtChartInfo::SeriesTypeLine; }

    void setupDomain() override
    {
        ++setupDomains;
        domain()->setRange(0, 1, 0, 1);
    }

    void createChartItem(QGraphicsItem* parent) override
    {
        setChartItem(new TestItem(this, parent));
        // Takes no item as argument, so it has to follow setChartItem.
        connectDomainToItem();
    }

    void setupAnimations(
        KtChartInfo::AnimationOptions options, int duration, const QEasingCurve& curve) override
    {
        ++animationSetups;
        auto* item = testItem();
        if (item == nullptr)
            return;
        // The old animation is discarded and the item's pointer cleared first, so that options
        // without SeriesAnimations leave the item with none.
        if (KtChartAnimation* old = item->animation())
            old->discard();
        item->setAnimation(nullptr);
        if (options & KtChartInfo::SeriesAnimations) {
            auto* animation = new KtChartAnimation(item);
            animation->setDuration(duration);
            animation->setEasingCurve(curve);
            animation->setStartValue(0.0);
            animation->setEndValue(1.0);
            item->setAnimation(animation);
        }
    }

    TestItem* testItem() const { return static_cast<TestItem*>(chartItem()); }

    int setupDomains = 0;
    int animationSetups = 0;
};

class TestAxisElement : public KtChartAxisElement {
public:
    TestAxisElement(KtAxis* axis, QGraphicsItem* parent)
        : KtChartAxisElement(axis, parent)
    {
    }

    void placeAxis(const QRectF& axisRect, const QRectF& plotRect) override
    {
        placedAxis = axisRect;
        placedPlot = plotRect;
    }
    QRectF plotRect() const override { return placedPlot; }
    bool isDegenerate() const override { return degenerate; }
    QList<qreal> tickPositions() const override { return positions; }
    // Keeps the ticks in the base class's list and makes no items; tickPositions() goes on
    // returning the positions a test has set.
    void syncTickItems(const QList<qreal>& ticks) override
    {
        ++syncs;
        m_tickPositions = ticks;
    }
    void handleShadesBrushChanged(const QBrush&) override { }
    void handleShadesPenChanged(const QPen&) override { }
    void handleArrowPenChanged(const QPen&) override { }
    void handleGridPenChanged(const QPen&) override { }
    void handleMinorArrowPenChanged(const QPen&) override { }
    void handleMinorGridPenChanged(const QPen&) override { }
    void handleMinorGridLineColorChanged(const QColor&) override { }
    void handleGridLineColorChanged(const QColor&) override { }
    void updateGeometry() override
    {
        ++geometryUpdates;
        // Tells the layout that the size hints are stale; a test that changes preferred or minimum
        // needs this call to have them asked for again.
        QGraphicsLayoutItem::updateGeometry();
    }

    KtChartAnimation* animation() const override { return m_animation; }
    void setAnimation(KtChartAnimation* animation) { m_animation = animation; }

    QSizeF preferred{ 46, 8 };
    QSizeF minimum{ 30, 6 };
    QRectF placedAxis;
    QRectF placedPlot;
    // What the range handler reaches: the positions it is given and how often it syncs.
    bool degenerate = false;
    QList<qreal> positions;
    int syncs = 0;
    int geometryUpdates = 0;

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& = QSizeF()) const override
    {
        // The maximum is the preferred size too, and the constraint is ignored.
        return which == Qt::MinimumSize ? minimum : preferred;
    }

private:
    QPointer<KtChartAnimation> m_animation;
};

// A value range the way the value axis keeps one: min <= max, finite ends.
class TestAxis : public KtAxis {
public:
    explicit TestAxis(qreal min = 0, qreal max = 0)
        : m_min(min)
        , m_max(max)
    {
    }

    int type() const override { return 1; }

    void initializeDomain(KtXYDomain* domain) override
    {
        // Equal ends mean the axis has no range of its own: TestAxis() takes the domain's range,
        // TestAxis(2, 8) puts 2 to 8 on the domain. Only the direction of the axis' orientation is
        // touched.
        const bool own = std::abs(m_max - m_min) > 1e-12;
        if (orientation() == Qt::Vertical) {
            if (own)
                domain->setRange(domain->minX(), domain->maxX(), m_min, m_max);
            else
                setRange(domain->minY(), domain->maxY());
        } else if (orientation() == Qt::Horizontal) {
            if (own)
                domain->setRange(m_min, m_max, domain->minY(), domain->maxY());
            else
                setRange(domain->minX(), domain->maxX());
        }
    }

    void createAxisElement(QGraphicsItem* parent) override
    {
        // An axis without an orientation gets no element, so testElement() may return null.
        setAxisElement(orientation() != Qt::Orientation(0) ? new TestAxisElement(this, parent) : nullptr);
    }

    void setMin(const QVariant& value) override
    {
        // A minimum above the maximum pulls the maximum along: with 0 to 10, setting 12 gives 12
        // to 12. setMax mirrors this.
        setRange(value.toDouble(), std::max(value.toDouble(), m_max));
    }
    void setMax(const QVariant& value) override
    {
        setRange(std::min(m_min, value.toDouble()), value.toDouble());
    }
    void setRange(qreal min, qreal max) override
    {
        // NaN passes the first comparison, hence the finite checks; a refused range leaves the old
        // one and emits nothing.
        if (min > max || !std::isfinite(min) || !std::isfinite(max))
            return;
        // An unchanged range emits nothing, which ends the echo when a slot sets the same range
        // back.
        if (min == m_min && max == m_max)
            return;
        m_min = min;
        m_max = max;
        emit rangeChanged(m_min, m_max);
    }
    void setRange(const QVariant& min, const QVariant& max) override
    {
        setRange(min.toDouble(), max.toDouble());
    }
    qreal min() const override { return m_min; }
    qreal max() const override { return m_max; }

    TestAxisElement* testElement() const { return static_cast<TestAxisElement*>(axisElement()); }

private:
    qreal m_min;
    qreal m_max;
};

} // namespace charttest
