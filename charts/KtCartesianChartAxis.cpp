/*
 * Keeps the graphics items of an axis in step with its ticks. placeAxis() stores the rectangles
 * and, unless they or the axis range are degenerate, passes the tick positions to syncTickItems().
 * That adds or deletes items until the groups match, has syncMinorItems() do the same for the
 * minor ticks and ends in updateGeometry(), which places everything. Items and ticks are matched
 * only by their order in the groups. New items take their style from the axis, while the change
 * handlers restyle the existing ones.
 */
#include "KtCartesianChartAxis.h"

#include "ChartDefaults.h"
#include "KtAxis.h"
#include "KtLabel.h"
#include "KtValueAxis.h"

#include <QGraphicsItemGroup>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QPainterPath>
#include <QTextDocument>

#include <algorithm>

namespace {

// Whether a group holds exactly one item or an even number of them: then a tick set goes with a band.
bool bandCount(int items)
{
    // A band is due when the number of grid lines reaches 1, 2, 4, 6 and so on, so 5 lines go with
    // 3 bands. It is asked after a line is added but before one is removed, so that growing and
    // shrinking meet the same counts.
    return items == 1 || (items > 0 && items % 2 == 0);
}

QGraphicsItem* lastChild(QGraphicsItemGroup* group)
{
    // Children come in insertion order as long as their stacking is left alone, so the last one
    // belongs to the highest tick.
    const QList<QGraphicsItem*> children = group->childItems();
    return children.isEmpty() ? nullptr : children.last();
}

template <typename Item, typename Apply>
void forEachItem(QGraphicsItemGroup* group, Apply apply, int skip = 0)
{
    if (group == nullptr)
        return;
    const QList<QGraphicsItem*> children = group->childItems();
    for (qsizetype i = skip; i < children.size(); ++i)
        apply(static_cast<Item*>(children.at(i)));
}

} // namespace

KtCartesianChartAxis::KtCartesianChartAxis(KtAxis* axis, QGraphicsItem* parent)
    : KtChartAxisElement(axis, parent)
    , m_plotRect(0, 0, 0, 0)
{
}

void KtCartesianChartAxis::placeAxis(const QRectF& axisRect, const QRectF& plotRect)
{
    m_plotRect = plotRect;
    m_axisRect = axisRect;
    // Both rectangles are stored before this test because it reads them. A degenerate axis keeps
    // its items and their places until usable rectangles arrive.
    if (isDegenerate()) {
        prepareGeometryChange();
        return;
    }
    syncTickItems(tickPositions());
}

bool KtCartesianChartAxis::isDegenerate() const
{
    // An empty range counts as degenerate too, since placeMinorTicks() divides by it.
    return m_axisRect.width() <= 0 || m_axisRect.height() <= 0 || m_plotRect.width() <= 0
        || m_plotRect.height() <= 0 || chartFuzzyEqual(m_axis->max(), m_axis->min());
}

void KtCartesianChartAxis::syncTickItems(const QList<qreal>& positions)
{
    QGraphicsItemGroup* const grid = gridGroup();
    QGraphicsItemGroup* const arrow = arrowGroup();
    QGraphicsItemGroup* const shades = shadesGroup();
    QGraphicsItemGroup* const labels = labelsGroup();
    // The scene took the groups away with the chart: nothing left to keep in step.
    if (grid == nullptr || arrow == nullptr || shades == nullptr || labels == nullptr)
        return;

    // Negative when ticks are added, positive when they are removed. It compares with the
    // positions of the previous call, so m_tickPositions must keep matching the number of items in
    // the groups.
    const qsizetype d = m_tickPositions.size() - positions.size();
    if (d <= 0) {
        // The axis line has to enter the group before any tick, because the geometry code takes
        // item 0 for it.
        if (arrow->childItems().isEmpty()) {
            auto* line = new KtLineArrowItem(this, this, m_axis->orientation());
            line->setPen(m_axis->linePen());
            arrow->addToGroup(line);
        }
        if (QGraphicsTextItem* title = titleItem()) {
            title->setFont(m_axis->titleFont());
            title->setDefaultTextColor(m_axis->titleBrush().color());
            title->setHtml(m_axis->titleText());
        }
        for (qsizetype i = 0; i < -d; ++i) {
            auto* tick = new QGraphicsLineItem(this);
            tick->setPen(m_axis->linePen());
            auto* gridLine = new QGraphicsLineItem(this);
            gridLine->setPen(m_axis->gridLinePen());
            auto* label = new KtLabel(this);
            // Replaces the much wider default margin of a text document, which would push the
            // label away from its tick and use up its room.
            label->document()->setDocumentMargin(0.5);
            label->setFont(m_axis->labelsFont());
            label->setDefaultTextColor(m_axis->labelsBrush().color());
            label->setRotation(m_axis->labelsAngle());
            arrow->addToGroup(tick);
            grid->addToGroup(gridLine);
            labels->addToGroup(label);
            if (bandCount(int(grid->childItems().size()))) {
                auto* band = new QGraphicsRectItem(this);
                band->setPen(m_axis->shadesPen());
                band->setBrush(m_axis->shadesBrush());
                shades->addToGroup(band);
            }
        }
    } else {
        // Removes from the end, so the remaining items keep their indexes. Deleting an item also
        // takes it out of its group, and the axis line stays because only as many ticks go as were
        // added.
        for (qsizetype i = 0; i < d; ++i) {
            if (bandCount(int(grid->childItems().size())))
                delete lastChild(shades);
            delete lastChild(grid);
            delete lastChild(labels);
            delete lastChild(arrow);
        }
    }

    // The order matters: updateGeometry() reads the minor items and offsets as well as
    // m_tickPositions, so both must be up to date before it runs.
    syncMinorItems();
    m_tickPositions = positions;
    updateGeometry();
}

void KtCartesianChartAxis::syncMinorItems()
{
    auto* valueAxis = qobject_cast<KtValueAxis*>(m_axis);
    QGraphicsItemGroup* const minorGrid = minorGridGroup();
    QGraphicsItemGroup* const minorArrow = minorArrowGroup();
    if (valueAxis == nullptr || minorGrid == nullptr || minorArrow == nullptr)
        return;

    const int m = valueAxis->minorTickCount();
    qsizetype needed = 0;
    if (valueAxis->tickType() == KtValueAxis::TicksFixed) {
        // One set of m for each gap between major ticks: 5 ticks with m = 3 need 12 items.
        needed = std::max(0, m * (valueAxis->tickCount() - 1));
    } else {
        // Every (m + 1)-th step is a major tick; the others are the minor ones.
        QList<qreal> offsets;
        const qreal interval = valueAxis->tickInterval();
        const qreal min = valueAxis->min();
        if (interval > 0 && std::isfinite(interval)) {
            const qreal step = interval / (m + 1);
            const qreal first = firstDynamicTickValue(min, interval, valueAxis->tickAnchor());
            int taken = 0;
            // With first = 0, an interval of 10 and m = 1 the step is 5: 5 is taken, 10 is skipped
            // as a major tick and 15 is taken again. Stored relative to the minimum, the offsets
            // can be scaled to the plot without the axis's start.
            for (qreal v : steppedValues(first + step, valueAxis->max(), step)) {
                if (taken < m) {
                    offsets.append(v - min);
                    ++taken;
                } else {
                    taken = 0;
                }
            }
        }
        m_minorTickOffsets = offsets;
        needed = offsets.size();
    }

    qsizetype have = minorArrow->childItems().size();
    for (; have > needed; --have) {
        delete lastChild(minorGrid);
        delete lastChild(minorArrow);
    }
    for (; have < needed; ++have) {
        auto* gridLine = new QGraphicsLineItem(this);
        gridLine->setPen(m_axis->minorGridLinePen());
        auto* tick = new QGraphicsLineItem(this);
        tick->setPen(m_axis->linePen());
        minorGrid->addToGroup(gridLine);
        minorArrow->addToGroup(tick);
    }
}

QSizeF KtCartesianChartAxis::sizeHint(Qt::SizeHint, const QSizeF&) const
{
    return QSizeF(-1, -1);
}

void KtCartesianChartAxis::handleArrowPenChanged(const QPen& pen)
{
    forEachItem<QGraphicsLineItem>(arrowGroup(), [&](QGraphicsLineItem* item) { item->setPen(pen); });
}

void KtCartesianChartAxis::handleMinorArrowPenChanged(const QPen& pen)
{
    forEachItem<QGraphicsLineItem>(minorArrowGroup(), [&](QGraphicsLineItem* item) { item->setPen(pen); });
}

void KtCartesianChartAxis::handleGridPenChanged(const QPen& pen)
{
    forEachItem<QGraphicsLineItem>(gridGroup(), [&](QGraphicsLineItem* item) { item->setPen(pen); });
}

void KtCartesianChartAxis::handleMinorGridPenChanged(const QPen& pen)
{
    forEachItem<QGraphicsLineItem>(minorGridGroup(), [&](QGraphicsLineItem* item) { item->setPen(pen); });
}

void KtCartesianChartAxis::handleGridLineColorChanged(const QColor& color)
{
    forEachItem<QGraphicsLineItem>(gridGroup(), [&](QGraphicsLineItem* item) {
        // Changes a copy of the item's own pen, so its width and style survive the new colour.
        QPen pen = item->pen();
        pen.setColor(color);
        item->setPen(pen);
    });
}

void KtCartesianChartAxis::handleMinorGridLineColorChanged(const QColor& color)
{
    forEachItem<QGraphicsLineItem>(minorGridGroup(), [&](QGraphicsLineItem* item) {
        QPen pen = item->pen();
        pen.setColor(color);
        item->setPen(pen);
    });
}

void KtCartesianChartAxis::handleShadesPenChanged(const QPen& pen)
{
    forEachItem<QGraphicsRectItem>(shadesGroup(), [&](QGraphicsRectItem* item) { item->setPen(pen); });
}

void KtCartesianChartAxis::handleShadesBrushChanged(const QBrush& brush)
{
    forEachItem<QGraphicsRectItem>(shadesGroup(), [&](QGraphicsRectItem* item) { item->setBrush(brush); });
}

KtLineArrowItem::KtLineArrowItem(QGraphicsItem* parent, KtChartAxisElement* axisElement, Qt::Orientation orientation)
    : QGraphicsLineItem(parent)
    , m_axisElement(axisElement)
    , m_orientation(orientation)
{
}

QPainterPath KtLineArrowItem::shape() const
{
    QPainterPath path = QGraphicsLineItem::shape();
    // Enlarging the width or height leaves the rectangle's top left corner where it is, so the
    // extra 8 lies on one side only.
    QRectF rect = path.boundingRect();
    if (m_orientation != Qt::Horizontal)
        rect.setWidth(rect.width() + 8);
    if (m_orientation != Qt::Vertical)
        rect.setHeight(rect.height() + 8);
    path.addRect(rect);
    return path;
}

QRectF KtLineArrowItem::boundingRect() const
{
    // Has to cover the widened shape, as the scene uses the bounding rectangle to find the items
    // under the mouse.
    return shape().boundingRect();
}

void KtLineArrowItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    emit m_axisElement->clicked();
    // The base handler ignores a press on an item that is neither selectable nor movable, which
    // lets it travel on to the items beneath.
    QGraphicsItem::mousePressEvent(event);
}
