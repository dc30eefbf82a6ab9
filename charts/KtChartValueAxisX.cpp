/*
 * Places the ticks of a horizontal value axis from the left edge of the plot rightwards and tells
 * the layout how much room labels and title need. Positions and size hints are worked out from the
 * axis object on each call, so the change slots ignore their argument and only request a relayout.
 */
#include "KtChartValueAxisX.h"

#include "KtChartPresenter.h"

#include <algorithm>

KtChartValueAxisX::KtChartValueAxisX(KtValueAxis* axis, QGraphicsItem* parent)
    : KtHorizontalAxis(axis, parent)
    , m_valueAxis(axis)
{
}

QList<qreal> KtChartValueAxisX::tickPositions() const
{
    const QRectF p = plotRect();
    QList<qreal> positions;
    if (m_valueAxis->tickType() == KtValueAxis::TicksFixed) {
        const int n = m_valueAxis->tickCount();
        positions.reserve(n);
        // With x 40, width 300 and 4 ticks the step is 100: 40, 140, 240, 340.
        for (int i = 0; i < n; ++i)
            positions.append(p.x() + p.width() / (n - 1) * i);
        return positions;
    }
    const qreal min = m_valueAxis->min();
    const qreal span = m_valueAxis->max() - min;
    // Values are measured from the axis minimum: on the same plot with a range of 10 to 60, 25
    // falls at 40 + 300 / 50 * 15 = 130.
    for (qreal v : dynamicTickValues(min, m_valueAxis->max(), m_valueAxis->tickInterval(), m_valueAxis->tickAnchor()))
        positions.append(p.x() + p.width() / span * (v - min));
    return positions;
}

void KtChartValueAxisX::updateGeometry()
{
    if (m_tickPositions.isEmpty() && m_minorTickOffsets.isEmpty())
        return;
    m_labels = valueAxisLabels();
    KtHorizontalAxis::updateGeometry();
}

QSizeF KtChartValueAxisX::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    const QSizeF title = KtHorizontalAxis::sizeHint(which, constraint);
    const QStringList labels = valueAxisLabels();
    const QFont font = m_axis->labelsFont();
    const int angle = m_axis->labelsAngle();
    if (which == Qt::MinimumSize) {
        const QSizeF e = KtChartPresenter::textBoundingRect(font, QStringLiteral("..."), angle).size();
        return QSizeF(e.width() * 0.5, e.height() + 4 + title.height() + 1);
    }
    if (which == Qt::PreferredSize) {
        // End labels 20 and 30 wide, a largest height of 12 and a title 14 high give 15 x 31.
        const LabelExtent e = measureLabels(labels, font, angle);
        return QSizeF(std::max(e.first.width(), e.last.width()) / 2, e.largest.height() + 4 + title.height() + 1);
    }
    return QSizeF(-1, -1);
}

void KtChartValueAxisX::handleTickCountChanged(int)
{
    requestRelayout();
}

void KtChartValueAxisX::handleMinorTickCountChanged(int)
{
    requestRelayout();
}

void KtChartValueAxisX::handleLabelFormatChanged(const QString&)
{
    requestRelayout();
}

void KtChartValueAxisX::handleTickIntervalChanged(qreal)
{
    requestRelayout();
}

void KtChartValueAxisX::handleTickAnchorChanged(qreal)
{
    requestRelayout();
}

// The type decides which branch tickPositions takes, so the number of ticks can change as well.
void KtChartValueAxisX::handleTickTypeChanged(KtValueAxis::TickType)
{
    requestRelayout();
}
