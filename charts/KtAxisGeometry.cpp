// Where the items of a vertical and of a horizontal axis go. The two are one algorithm with the
// coordinates exchanged: line, title, then per tick the grid line, label, tick line and band, then
// the minor ticks.
#include "KtAxis.h"
#include "KtChartPresenter.h"
#include "KtLabel.h"
#include "KtHorizontalAxis.h"
#include "KtValueAxis.h"
#include "KtVerticalAxis.h"

#include <QGraphicsItemGroup>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>

#include <algorithm>
#include <cmath>

namespace {

// Serves to measure the least room a shortened text needs and to recognise a label of which only
// the dots are left.
const QString& ellipsis()
{
    static const QString text = QStringLiteral("...");
    return text;
}

// Whether a coordinate lies on the plot's stretch [lo, hi]; the ends count with a tolerance of a
// rounding error, so a tick computed onto an edge is not lost to the last bit.
bool within(qreal v, qreal lo, qreal hi)
{
    // The slack grows with the larger end because the rounding error of a double grows with its
    // magnitude; the 1.0 keeps it from vanishing when both ends are near zero. For a stretch from
    // 0 to 500 it is 5e-7.
    const qreal slack = 1e-9 * std::max({ 1.0, std::abs(lo), std::abs(hi) });
    return v >= lo - slack && v <= hi + slack;
}

// Snapshot of the groups' children for one layout pass; the groups own the items, so it must not
// outlive a change in the number of ticks. Index i in grid and labels belongs to tick i, while
// arrow starts with the axis line, which moves its ticks to i + 1.
struct Items {
    QList<QGraphicsItem*> grid, arrow, labels, shades, minorGrid, minorArrow;
};

bool collect(const KtChartAxisElement* element, Items& items)
{
    // The assignments below rely on this order. Checking all six groups before reading any
    // children means that a failed call leaves items untouched.
    const QGraphicsItemGroup* groups[] = { element->gridGroup(), element->arrowGroup(), element->labelsGroup(),
        element->shadesGroup(), element->minorGridGroup(), element->minorArrowGroup() };
    for (const QGraphicsItemGroup* group : groups)
        if (group == nullptr)
            return false;
    items.grid = groups[0]->childItems();
    items.arrow = groups[1]->childItems();
    items.labels = groups[2]->childItems();
    items.shades = groups[3]->childItems();
    items.minorGrid = groups[4]->childItems();
    items.minorArrow = groups[5]->childItems();
    return true;
}

// The casts here and in the two helpers below are unchecked, so a group must hold one kind of item
// only, as syncTickItems() and syncMinorItems() fill them. An index past the end gives null.
QGraphicsLineItem* lineAt(const QList<QGraphicsItem*>& list, qsizetype i)
{
    return i < list.size() ? static_cast<QGraphicsLineItem*>(list.at(i)) : nullptr;
}

KtLabel* labelAt(const QList<QGraphicsItem*>& list, qsizetype i)
{
    return i < list.size() ? static_cast<KtLabel*>(list.at(i)) : nullptr;
}

QGraphicsRectItem* rectAt(const QList<QGraphicsItem*>& list, qsizetype i)
{
    return i < list.size() ? static_cast<QGraphicsRectItem*>(list.at(i)) : nullptr;
}

// Shortens a label to the room and gives the item the text: the returned size is the shortened
// text's rotated rectangle, (0, 0) for an empty text.
QSizeF applyLabel(KtLabel* label, const QString& text, const QFont& font, int angle, qreal maxWidth,
    qreal maxHeight)
{
    if (text.isEmpty()) {
        label->setLabel(text, label->textWidth());
        return QSizeF(0, 0);
    }
    QRectF rect;
    const QString shortened = KtChartPresenter::truncatedText(font, text, angle, maxWidth, maxHeight, rect);
    // The width passed on is that of the unrotated text, since the item itself is rotated; the
    // returned size is the rotated one. Callers need both to line up the visible edge.
    label->setLabel(shortened, KtChartPresenter::textBoundingRect(font, shortened, 0).width());
    return rect.size();
}

// The minor tick coordinates along the axis, with the index of the pair each belongs to.
template <typename Place>
void placeMinorTicks(const KtChartAxisElement* element, const Items& items, qreal dynamicOrigin, qreal dynamicScale,
    Place place)
{
    auto* axis = qobject_cast<KtValueAxis*>(element->axis());
    if (axis == nullptr)
        return;
    const QList<qreal>& ticks = element->appliedTickPositions();
    // Grid lines and tick lines are placed in pairs, so the shorter list sets the limit and
    // place() gets no null item.
    const qsizetype pairs = std::min(items.minorGrid.size(), items.minorArrow.size());
    if (axis->tickType() == KtValueAxis::TicksFixed) {
        const int m = axis->minorTickCount();
        const qsizetype n = ticks.size();
        if (m < 1 || n < 2)
            return;
        // Signed distance: positive on a vertical axis, where coordinates fall as values rise, and
        // negative on a horizontal one, so subtracting a part of it moves towards the next tick on
        // both. The first gap stands for all of them, which requires evenly spaced ticks.
        const qreal spacing = axis->tickCount() >= 2 ? ticks.at(0) - ticks.at(1) : 0;
        if (spacing == 0)
            return;
        for (qsizetype i = 0; i + 1 < n; ++i) {
            for (int k = 1; k <= m; ++k) {
                // Each gap has m consecutive items: with m = 3 the second gap (i = 1) uses indexes
                // 3 to 5.
                const qsizetype index = i * m + (k - 1);
                if (index >= pairs)
                    continue;
                // With ticks at 100 and 60 and m = 3 the spacing is 40, the offsets are 10, 20 and
                // 30, and the lines land on 90, 80 and 70.
                const qreal offset = k * (1.0 / (m + 1)) * spacing;
                place(lineAt(items.minorGrid, index), lineAt(items.minorArrow, index), std::ceil(ticks.at(i) - offset));
            }
        }
    } else {
        // Offsets are distances from the minimum in axis values. On a vertical axis with the
        // plot's bottom at 300 and a height of 200 the scale is -200, so an offset of 5 in a range
        // of 20 gives 300 - 50 = 250. The range must not be zero; placeAxis() stops earlier in
        // that case.
        const QList<qreal>& offsets = element->minorTickOffsets();
        const qreal span = axis->max() - axis->min();
        for (qsizetype j = 0; j < offsets.size() && j < pairs; ++j)
            place(lineAt(items.minorGrid, j), lineAt(items.minorArrow, j),
                dynamicOrigin + offsets.at(j) * dynamicScale / span);
    }
}

// The title's part of an axis's size hint, as (along, across) before it is turned for the side.
QSizeF titleExtent(const KtAxis* axis, const QGraphicsTextItem* title, Qt::SizeHint which)
{
    if (axis->titleText().isEmpty() || title == nullptr || !title->isVisible())
        return QSizeF(0, 0);
    QRectF rect;
    // Only the dots count for the minimum, because updateGeometry() can shorten the title down to
    // them.
    if (which == Qt::MinimumSize)
        rect = KtChartPresenter::textBoundingRect(axis->titleFont(), ellipsis(), 0);
    else if (which == Qt::PreferredSize || which == Qt::MaximumSize)
        rect = KtChartPresenter::textBoundingRect(axis->titleFont(), axis->titleText(), 0);
    else
        return QSizeF(0, 0);
    return rect.size();
}

} // namespace

void KtVerticalAxis::updateGeometry()
{
    const QList<qreal>& ticks = m_tickPositions;
    Items items;
    if ((ticks.isEmpty() && m_minorTickOffsets.isEmpty()) || !collect(this, items))
        return;
    const QRectF A = m_axisRect;
    const QRectF P = m_plotRect;
    const bool left = m_axis->alignment() == Qt::AlignLeft;

    if (QGraphicsLineItem* line = lineAt(items.arrow, 0)) {
        const qreal x = left ? A.x() + A.width() : A.x();
        line->setLine(x, P.y(), x, P.y() + P.height());
    }

    qreal room = A.width() - 4;
    QGraphicsTextItem* title = titleItem();
    if (title != nullptr && !m_axis->titleText().isEmpty() && title->isVisible()) {
        // Width of the dots in the labels' font, kept back from the title so that the labels still
        // have room for their shortest form.
        const qreal e = KtChartPresenter::textBoundingRect(m_axis->labelsFont(), ellipsis(), 0).width();
        QRectF shortened;
        title->setHtml(KtChartPresenter::truncatedText(
            m_axis->titleFont(), m_axis->titleText(), 90, room - 4 - e, P.height(), shortened));
        // The text was measured at 90 degrees, so the height of that rectangle is the length of
        // the line.
        title->setTextWidth(shortened.height());
        const QRectF r = title->boundingRect();
        // The title turns about its centre, so its position is derived from the turned shape. With
        // A.x() = 0 and an item of 100 by 20, x is -50 + 10 + 2 = -38, the centre lies at 12 and
        // the turned title covers 2 to 22.
        const qreal x = left ? A.x() - r.width() / 2 + r.height() / 2 + 2
                             : A.x() + A.width() - r.width() / 2 - r.height() / 2 - 2;
        title->setPos(x, P.center().y() - r.center().y());
        title->setTransformOriginPoint(r.center());
        title->setRotation(270);
        room -= 4 + r.height();
    }

    const QFont font = m_axis->labelsFont();
    const int angle = m_axis->labelsAngle();
    const qsizetype n = ticks.size();
    qreal lastTop = A.y() + A.height();
    for (qsizetype i = 0; i < n; ++i) {
        const qreal y = ticks.at(i);
        const bool onPlot = within(y, P.y(), P.y() + P.height());
        if (QGraphicsLineItem* gridLine = lineAt(items.grid, i)) {
            // extendedGrid runs the lines under the labels, which lie left of the plot only on a left axis.
            const qreal x0 = left && m_extendedGrid ? A.x() : P.x();
            gridLine->setLine(x0, y, P.x() + P.width(), y);
            gridLine->setVisible(onPlot);
        }
        QGraphicsLineItem* tick = lineAt(items.arrow, i + 1);
        if (tick != nullptr) {
            if (left)
                tick->setLine(A.x() + A.width() - 4, y, A.x() + A.width(), y);
            else
                tick->setLine(A.x(), y, A.x() + 4, y);
            tick->setVisible(onPlot);
        }
        if (KtLabel* label = labelAt(items.labels, i)) {
            // Each label gets an equal share of the axis height less 8: a height of 300 with 6
            // ticks leaves 42.
            const QSizeF t = applyLabel(
                label, i < m_labels.size() ? m_labels.at(i) : QString(), font, angle, room, A.height() / n - 8);
            const QRectF r = label->boundingRect();
            label->setTransformOriginPoint(r.center());
            // Selects the part of the label that meets the tick: its upper edge for AlignBottom,
            // so the text hangs below, its lower edge for AlignTop, otherwise its centre.
            const qreal v = m_labelsAlignment == Qt::AlignBottom ? 0
                : m_labelsAlignment == Qt::AlignTop              ? r.height()
                                                                 : r.center().y();
            // Corrects for the item being wider or narrower than its rotated text, so that the
            // visible edge stays 4 from the axis line. On a left axis ending at 60, with r 40 and
            // t 20 wide, x is 60 - 40 + 10 - 4 = 26 and the text covers 36 to 56.
            const qreal x = left ? A.x() + A.width() - r.width() + (r.width() - t.width()) / 2 - 4
                                 : A.x() + 4 - (r.width() - t.width()) / 2;
            const QPointF pos(std::round(x), std::round(y - v));
            label->setPos(pos);
            // Ticks run upwards from the minimum: a label reaching into the one below stays hidden.
            const bool shown = pos.y() + t.height() <= lastTop;
            label->setVisible(shown);
            if (shown)
                lastTop = pos.y();
        }
        qsizetype band = -1;
        qreal top = 0;
        qreal bottom = 0;
        // Band 0 fills the stretch between the plot's lower edge and the first tick. An odd tick i
        // starts band i / 2 + 1, which reaches to the next tick or, after the last one, to the
        // plot's edge: tick 1 gives band 1 and tick 3 band 2. The numbering must match
        // bandCount(), which decides when syncTickItems() adds a band.
        if (i == 0) {
            band = 0;
            top = std::max(P.y(), ticks.at(0));
            bottom = P.y() + P.height();
        } else if (i % 2 == 1) {
            band = i / 2 + 1;
            top = i == n - 1 ? P.y() : std::max(P.y(), ticks.at(i + 1));
            bottom = std::min(y, P.y() + P.height());
        }
        if (QGraphicsRectItem* shade = band >= 0 ? rectAt(items.shades, band) : nullptr) {
            shade->setRect(P.x(), top, P.width(), bottom - top);
            shade->setVisible(bottom - top > 0);
        }
    }

    placeMinorTicks(this, items, P.y() + P.height(), -P.height(),
        [&](QGraphicsLineItem* gridLine, QGraphicsLineItem* tick, qreal y) {
            const bool onPlot = within(y, P.y(), P.y() + P.height());
            gridLine->setLine(P.x(), y, P.x() + P.width(), y);
            gridLine->setVisible(onPlot);
            if (left)
                tick->setLine(P.x() - 2, y, P.x(), y);
            else
                tick->setLine(P.x() + P.width(), y, P.x() + P.width() + 2, y);
            tick->setVisible(onPlot);
        });
}

QSizeF KtVerticalAxis::sizeHint(Qt::SizeHint which, const QSizeF&) const
{
    const QSizeF title = titleExtent(m_axis, titleItem(), which);
    // The title runs along the axis, so its height becomes a width; the 4 is a gap of 2 on either
    // side of it.
    return title.isNull() ? QSizeF(0, 0) : QSizeF(title.height() + 4, title.width());
}

void KtHorizontalAxis::updateGeometry()
{
    const QList<qreal>& ticks = m_tickPositions;
    Items items;
    if ((ticks.isEmpty() && m_minorTickOffsets.isEmpty()) || !collect(this, items))
        return;
    const QRectF A = m_axisRect;
    const QRectF P = m_plotRect;
    const bool top = m_axis->alignment() == Qt::AlignTop;

    if (QGraphicsLineItem* line = lineAt(items.arrow, 0)) {
        const qreal y = top ? A.y() + A.height() : A.y();
        line->setLine(P.x(), y, P.x() + P.width(), y);
    }

    qreal room = A.height() - 4;
    QGraphicsTextItem* title = titleItem();
    if (title != nullptr && !m_axis->titleText().isEmpty() && title->isVisible()) {
        const qreal e = KtChartPresenter::textBoundingRect(m_axis->labelsFont(), ellipsis(), 0).height();
        QRectF shortened;
        title->setHtml(KtChartPresenter::truncatedText(
            m_axis->titleFont(), m_axis->titleText(), 0, P.width(), room - 4 - e, shortened));
        title->setTextWidth(shortened.width());
        const QRectF r = title->boundingRect();
        // Centred on the plot, not on the axis rectangle, which can reach beyond the plot on both
        // sides.
        title->setPos(P.center().x() - r.center().x(), top ? A.y() + 2 : A.y() + A.height() - r.height() - 2);
        title->setRotation(0);
        room -= 4 + r.height();
    }

    const QFont font = m_axis->labelsFont();
    const int angle = m_axis->labelsAngle();
    const qsizetype n = ticks.size();
    qreal lastRight = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const qreal x = ticks.at(i);
        const bool onPlot = within(x, P.x(), P.x() + P.width());
        if (QGraphicsLineItem* gridLine = lineAt(items.grid, i)) {
            gridLine->setLine(x, P.y(), x, P.y() + P.height());
            gridLine->setVisible(onPlot);
        }
        if (QGraphicsLineItem* tick = lineAt(items.arrow, i + 1)) {
            if (top)
                tick->setLine(x, A.y() + A.height(), x, A.y() + A.height() - 4);
            else
                tick->setLine(x, A.y(), x, A.y() + 4);
            tick->setVisible(onPlot);
        }
        if (KtLabel* label = labelAt(items.labels, i)) {
            const QSizeF t = applyLabel(
                label, i < m_labels.size() ? m_labels.at(i) : QString(), font, angle, A.width() / n - 8, room);
            const QRectF r = label->boundingRect();
            label->setTransformOriginPoint(r.center());
            const qreal y = top ? A.y() + A.height() - r.height() + (r.height() - t.height()) / 2 - 4
                                : A.y() - (r.height() - t.height()) / 2 + 4;
            const QPointF pos(std::round(x - r.center().x()), std::round(y));
            label->setPos(pos);
            // Overlapping labels stay, unless one was shortened away; none leaves the axis' width.
            bool shown = !(pos.x() < lastRight && label->toPlainText() == ellipsis());
            // Left edge of the rotated text: a position of 100 with r 60 and t 20 wide gives 120.
            // The margin of 1 below absorbs the rounding of the position.
            const qreal visibleLeft = pos.x() + (r.width() - t.width()) / 2;
            if (visibleLeft < A.x() - 1 || visibleLeft > A.x() + A.width() + 1)
                shown = false;
            label->setVisible(shown);
            if (shown)
                lastRight = pos.x() + t.width();
        }
        qsizetype band = -1;
        qreal from = 0;
        qreal to = 0;
        if (i == 0) {
            band = 0;
            // Same numbering as on the vertical axis, from left to right. Clipping to the plot can
            // leave a width of zero or less, and such a band is hidden.
            from = P.x();
            to = std::min(ticks.at(0), P.x() + P.width());
        } else if (i % 2 == 1) {
            band = i / 2 + 1;
            from = std::max(P.x(), x);
            to = i == n - 1 ? P.x() + P.width() : std::min(ticks.at(i + 1), P.x() + P.width());
        }
        if (QGraphicsRectItem* shade = band >= 0 ? rectAt(items.shades, band) : nullptr) {
            shade->setRect(from, P.y(), to - from, P.height());
            shade->setVisible(to - from > 0);
        }
    }

    // Minor ticks sit on the axis side, outside the plot, like the major ones.
    placeMinorTicks(
        this, items, P.x(), P.width(), [&](QGraphicsLineItem* gridLine, QGraphicsLineItem* tick, qreal x) {
            const bool onPlot = within(x, P.x(), P.x() + P.width());
            gridLine->setLine(x, P.y(), x, P.y() + P.height());
            gridLine->setVisible(onPlot);
            if (top)
                tick->setLine(x, P.y() - 2, x, P.y());
            else
                tick->setLine(x, P.y() + P.height(), x, P.y() + P.height() + 2);
            tick->setVisible(onPlot);
        });
}

QSizeF KtHorizontalAxis::sizeHint(Qt::SizeHint which, const QSizeF&) const
{
    const QSizeF title = titleExtent(m_axis, titleItem(), which);
    return title.isNull() ? QSizeF(0, 0) : QSizeF(title.width(), title.height() + 4);
}
