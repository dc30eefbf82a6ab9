/*
 * Turns axis values into vertical positions and sizes the column that labels and title take up.
 * Scene y grows downwards, so offsets are subtracted from the bottom edge and the axis minimum
 * lies lowest. The change slots pass no value on, because tickPositions and sizeHint read the axis
 * themselves.
 */
#include "KtChartValueAxisY.h"

#include "KtChartPresenter.h"

#include <algorithm>

KtChartValueAxisY::KtChartValueAxisY(KtValueAxis* axis, QGraphicsItem* parent)
    : KtVerticalAxis(axis, parent)
    , m_valueAxis(axis)
{
}

QList<qreal> KtChartValueAxisY::tickPositions() const
{
    const QRectF p = plotRect();
    const qreal bottom = p.y() + p.height();
    QList<qreal> positions;
    if (m_valueAxis->tickType() == KtValueAxis::TicksFixed) {
        const int n = m_valueAxis->tickCount();
        positions.reserve(n);
        // With bottom 210, height 200 and 5 ticks the step is 50: 210, 160, 110, 60, 10.
        for (int i = 0; i < n; ++i)
            positions.append(bottom - p.height() / (n - 1) * i);
        return positions;
    }
    const qreal min = m_valueAxis->min();
    const qreal span = m_valueAxis->max() - min;
    // On the same plot with a range of 10 to 60, 25 lies at 210 - 200 / 50 * 15 = 150.
    for (qreal v : dynamicTickValues(min, m_valueAxis->max(), m_valueAxis->tickInterval(), m_valueAxis->tickAnchor()))
        positions.append(bottom - p.height() / span * (v - min));
    return positions;
}

void KtChartValueAxisY::updateGeometry()
{
    // With neither major nor minor ticks the pass is skipped and m_labels keeps its former
    // content.
    if (m_tickPositions.isEmpty() && m_minorTickOffsets.isEmpty())
        return;
    m_labels = valueAxisLabels();
    KtVerticalAxis::updateGeometry();
}

QSizeF KtChartValueAxisY::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    const QSizeF title = KtVerticalAxis::sizeHint(which, constraint);
    const QStringList labels = valueAxisLabels();
    const QFont font = m_axis->labelsFont();
    const int angle = m_axis->labelsAngle();
    if (which == Qt::MinimumSize) {
        const QSizeF e = KtChartPresenter::textBoundingRect(font, QStringLiteral("..."), angle).size();
        return QSizeF(e.width() + 4 + title.width() + 1, e.height() * 0.5);
    }
    if (which == Qt::PreferredSize) {
        // A widest label of 30 and a title 14 wide give 30 + 4 + 14 + 2 = 50; end labels 12 and 10
        // high give a height of 6.
        const LabelExtent e = measureLabels(labels, font, angle);
        return QSizeF(e.largest.width() + 4 + title.width() + 2, std::max(e.first.height(), e.last.height()) / 2);
    }
    // A negative size tells Qt's graphics layouts that this hint is left unspecified.
    return QSizeF(-1, -1);
}

void KtChartValueAxisY::handleTickCountChanged(int)
{
    requestRelayout();
}

void KtChartValueAxisY::handleMinorTickCountChanged(int)
{
    requestRelayout();
}

void KtChartValueAxisY::handleLabelFormatChanged(const QString&)
{
    requestRelayout();
}

void KtChartValueAxisY::handleTickIntervalChanged(qreal)
{
    requestRelayout();
}

void KtChartValueAxisY::handleTickAnchorChanged(qreal)
{
    requestRelayout();
}

void KtChartValueAxisY::handleTickTypeChanged(KtValueAxis::TickType)
{
    requestRelayout();
}
