/*
 * Divides a chart's rectangle between its axes and the plot area. setGeometry() takes off the
 * margins and calls placeAxes(), which works in two passes: the first adds up the size hints per
 * side and limits them, which settles the plot, and the second gives the visible axes their
 * rectangles around it. The presenter supplies the axes, receives the resulting plot and may hold
 * a fixed plot area that replaces the computed one.
 */
#include "KtCartesianChartLayout.h"

#include "KtAxis.h"
#include "KtChartAxisElement.h"
#include "KtChartPresenter.h"
#include "KtChartW.h"

#include <QGraphicsRectItem>

#include <algorithm>

namespace {

// Qt compares points and sizes approximately, so a rounding difference does not count as a new
// rectangle and sets off no update.
bool sameRect(const QRectF& a, const QRectF& b)
{
    return a.topLeft() == b.topLeft() && a.size() == b.size();
}

} // namespace

KtCartesianChartLayout::KtCartesianChartLayout(KtChartPresenter* presenter)
    : m_presenter(presenter)
{
}

void KtCartesianChartLayout::setMargins(const QMargins& margins)
{
    // Equal margins return early, so that setting them again does not invalidate the layout.
    if (margins == m_margins)
        return;
    m_margins = margins;
    updateGeometry();
}

QMargins KtCartesianChartLayout::margins() const
{
    return m_margins;
}

QRectF KtCartesianChartLayout::contentRect(const QRectF& rect) const
{
    return QRectF(rect.x() + m_margins.left(), rect.y() + m_margins.top(),
        rect.width() - m_margins.left() - m_margins.right(),
        rect.height() - m_margins.top() - m_margins.bottom());
}

QRectF KtCartesianChartLayout::contentMinimumRect(const QRectF& rect) const
{
    // Reverse of contentRect() for the size: it adds the margins, but leaves the position alone.
    return QRectF(rect.x(), rect.y(), rect.width() + m_margins.left() + m_margins.right(),
        rect.height() + m_margins.top() + m_margins.bottom());
}

QRectF KtCartesianChartLayout::placeAxes(const QRectF& g, const QList<KtChartAxisElement*>& axes)
{
    int leftCount = 0, rightCount = 0, topCount = 0, bottomCount = 0;
    qreal leftSum = 0, rightSum = 0, topSum = 0, bottomSum = 0;
    qreal leftMinHeight = 0, rightMinHeight = 0, topMinWidth = 0, bottomMinWidth = 0;
    qreal verticalPrefHeight = 0, horizontalPrefWidth = 0;

    for (KtChartAxisElement* axis : axes) {
        if (!axis->isVisible())
            continue;
        const QSizeF pref = axis->effectiveSizeHint(Qt::PreferredSize);
        const QSizeF min = axis->effectiveSizeHint(Qt::MinimumSize);
        switch (axis->axis()->alignment()) {
        case Qt::AlignLeft:
            ++leftCount;
            leftSum += pref.width();
            leftMinHeight = std::max(leftMinHeight, min.height());
            verticalPrefHeight = std::max(verticalPrefHeight, pref.height());
            break;
        case Qt::AlignRight:
            ++rightCount;
            rightSum += pref.width();
            rightMinHeight = std::max(rightMinHeight, min.height());
            verticalPrefHeight = std::max(verticalPrefHeight, pref.height());
            break;
        case Qt::AlignTop:
            ++topCount;
            topSum += pref.height();
            topMinWidth = std::max(topMinWidth, min.width());
            horizontalPrefWidth = std::max(horizontalPrefWidth, pref.width());
            break;
        case Qt::AlignBottom:
            ++bottomCount;
            bottomSum += pref.height();
            bottomMinWidth = std::max(bottomMinWidth, min.width());
            horizontalPrefWidth = std::max(horizontalPrefWidth, pref.width());
            break;
        default:
            break;
        }
    }

    // The vertical axes together take at most 40 % of the width, the horizontal ones 40 % of the height.
    qreal leftScale = 1, rightScale = 1, topScale = 1, bottomScale = 1;
    // Each side is limited by its number of axes, not by what the other side uses. In a width of
    // 500 with one axis on the left and one on the right the share is 100; a left sum of 150 is
    // cut to 100 and leftScale becomes 2/3, which the second pass applies to the axes of that
    // side. The limit is cut to a whole number.
    const auto cap = [](int count, qreal share, qreal& sum, qreal& scale) {
        const int limit = static_cast<int>(count * share);
        if (sum > limit) {
            scale = limit / sum;
            sum = limit;
        }
    };
    if (leftCount + rightCount > 0) {
        const qreal share = g.width() * 0.4 / (leftCount + rightCount);
        cap(leftCount, share, leftSum, leftScale);
        cap(rightCount, share, rightSum, rightScale);
    }
    if (topCount + bottomCount > 0) {
        const qreal share = g.height() * 0.4 / (topCount + bottomCount);
        cap(topCount, share, topSum, topScale);
        cap(bottomCount, share, bottomSum, bottomScale);
    }

    // Half of the largest minimum height is kept free above the plot and half below, so both
    // together hold a side axis of that height even if the plot has none left: 21 gives 11 at each
    // end. The width is treated the same way.
    const qreal v = (std::max(leftMinHeight, rightMinHeight) + 1) * 0.5;
    const qreal top = std::max({ v, topSum, verticalPrefHeight });
    const qreal bottom = std::max({ v, bottomSum, verticalPrefHeight });
    const qreal h = (std::max(topMinWidth, bottomMinWidth) + 1) * 0.5;
    const qreal left = std::max({ h, leftSum, horizontalPrefWidth });
    const qreal right = std::max({ h, rightSum, horizontalPrefWidth });
    QRectF plot(g.x() + left, g.y() + top, g.width() - left - right, g.height() - top - bottom);
    // The axes are then arranged around the fixed area, and the space computed above no longer
    // moves the plot.
    if (m_presenter->hasFixedPlotArea())
        plot = m_presenter->fixedPlotArea();

    qreal leftOffset = 0, rightOffset = 0, topOffset = 0, bottomOffset = 0;
    // Cuts position and size to whole numbers. The running offsets stay unrounded, so the cut-off
    // fractions do not add up over several axes on one side.
    const auto whole
        = [](qreal x, qreal y, qreal w, qreal ht) { return QRectF(int(x), int(y), int(w), int(ht)); };
    for (KtChartAxisElement* axis : axes) {
        if (!axis->isVisible())
            continue;
        const QSizeF pref = axis->effectiveSizeHint(Qt::PreferredSize);
        switch (axis->axis()->alignment()) {
        case Qt::AlignRight: {
            const qreal w = rightScale < 1 ? pref.width() * rightScale : pref.width();
            axis->placeAxis(whole(plot.x() + plot.width() + rightOffset, g.y(), w, g.height()), plot);
            rightOffset += w;
            break;
        }
        case Qt::AlignLeft: {
            const qreal w = leftScale < 1 ? pref.width() * leftScale : pref.width();
            // Added before placing, because the rectangle starts at its left edge; on the right
            // the offset grows afterwards. Either way the first axis in the list lies next to the
            // plot and later ones lie further out.
            leftOffset += w;
            axis->placeAxis(whole(plot.x() - leftOffset, g.y(), w, g.height()), plot);
            break;
        }
        case Qt::AlignTop: {
            const qreal t = topScale < 1 ? pref.height() * topScale : pref.height();
            axis->placeAxis(whole(g.x(), plot.y() - topOffset - t, g.width(), t), plot);
            topOffset += t;
            break;
        }
        case Qt::AlignBottom: {
            const qreal t = bottomScale < 1 ? pref.height() * bottomScale : pref.height();
            axis->placeAxis(whole(g.x(), plot.y() + plot.height() + bottomOffset, g.width(), t), plot);
            bottomOffset += t;
            break;
        }
        default:
            break;
        }
    }
    return plot;
}

QRectF KtCartesianChartLayout::axesMinimumRect(const QRectF& m, const QList<KtChartAxisElement*>& axes) const
{
    QSizeF left(-1, -1), right(-1, -1), top(-1, -1), bottom(-1, -1);
    for (KtChartAxisElement* axis : axes) {
        if (!axis->isVisible())
            continue;
        const QSizeF min = axis->effectiveSizeHint(Qt::MinimumSize);
        switch (axis->axis()->alignment()) {
        case Qt::AlignLeft:
            left = QSizeF(left.width() + min.width(), std::max(left.height(), min.height()));
            break;
        case Qt::AlignRight:
            right = QSizeF(right.width() + min.width(), std::max(right.height(), min.height()));
            break;
        case Qt::AlignTop:
            top = QSizeF(std::max(top.width(), min.width()), top.height() + min.height());
            break;
        case Qt::AlignBottom:
            bottom = QSizeF(std::max(bottom.width(), min.width()), bottom.height() + min.height());
            break;
        default:
            break;
        }
    }
    // Axes on the left and right lie side by side, so their widths add up while the largest height
    // counts; for the top and bottom it is the other way round.
    return QRectF(m.x(), m.y(),
        left.width() + right.width() + std::max(top.width(), bottom.width()) + m.width(),
        std::max(left.height(), right.height()) + bottom.height() + top.height() + m.height());
}

void KtCartesianChartLayout::setGeometry(const QRectF& rect)
{
    // Written as a negated comparison so that a NaN size is turned away as well.
    if (!(rect.width() > 0) || !(rect.height() > 0))
        return;
    // The background follows a computed plot area; with a fixed one it follows only if that area
    // equals the rectangle given to the layout.
    const bool follow = !m_presenter->hasFixedPlotArea() || sameRect(m_presenter->fixedPlotArea(), rect);
    KtChartW* root = m_presenter->chartRoot();
    if (root != nullptr && root->isVisible()) {
        const QRectF plot = placeAxes(contentRect(rect), m_presenter->axisElements());
        // With a fixed plot area the presenter only records the computed geometry; otherwise the
        // plot becomes its geometry too. An unchanged plot skips both, though the axes have been
        // placed again by then.
        if (!sameRect(plot, m_presenter->geometry())) {
            m_presenter->setComputedGeometry(plot);
            if (!m_presenter->hasFixedPlotArea())
                m_presenter->setGeometry(plot);
        }
        if (follow && m_presenter->plotAreaBackground() != nullptr)
            m_presenter->plotAreaBackground()->setRect(plot);
    }
    // Runs even when the root is hidden, so the layout item still records its rectangle.
    QGraphicsLayout::setGeometry(rect);
}

QSizeF KtCartesianChartLayout::sizeHint(Qt::SizeHint which, const QSizeF&) const
{
    if (which == Qt::MinimumSize) {
        const QSize size
            = axesMinimumRect(contentMinimumRect(QRectF(0, 0, 0, 0)), m_presenter->axisElements())
                  .size()
                  .toSize();
        return QSizeF(size.width(), size.height());
    }
    // A negative size tells the graphics layout that this hint is not set, so only the minimum is
    // prescribed here.
    return QSizeF(-1, -1);
}
