/*
 * Converts between series values and plot-area pixels, using a value range and a pixel size as the
 * shared state. A change to either ends in updated(), while two separate signals report the
 * horizontal and vertical limits and can be held back. The conversions derive their scale from the
 * current members on each call, so no cached factor has to be refreshed after a change.
 */
#include "KtXYDomain.h"

#include "ChartDefaults.h"

#include <cmath>

namespace {

constexpr double kDegenerateSpan = 1e-12;

} // namespace

KtXYDomain::KtXYDomain(QObject* parent)
    : QObject(parent)
{
}

void KtXYDomain::setRange(qreal minX, qreal maxX, qreal minY, qreal maxY)
{
    bool changed = false;
    if (!chartFuzzyEqual(m_minX, minX) || !chartFuzzyEqual(m_maxX, maxX)) {
        m_minX = minX;
        m_maxX = maxX;
        changed = true;
        // Blocking holds back the range signals only: the limits are stored and updated() still
        // goes out below.
        if (!m_signalsBlocked)
            emit rangeHorizontalChanged(m_minX, m_maxX);
    }
    if (!chartFuzzyEqual(m_minY, minY) || !chartFuzzyEqual(m_maxY, maxY)) {
        m_minY = minY;
        m_maxY = maxY;
        changed = true;
        if (!m_signalsBlocked)
            emit rangeVerticalChanged(m_minY, m_maxY);
    }
    if (changed)
        emit updated();
}

void KtXYDomain::setSize(const QSizeF& size)
{
    if (chartFuzzyEqualNearZero(m_size.width(), size.width())
        && chartFuzzyEqualNearZero(m_size.height(), size.height()))
        return;
    m_size = size;
    emit updated();
}

void KtXYDomain::blockRangeSignals(bool block)
{
    if (m_signalsBlocked == block)
        return;
    m_signalsBlocked = block;
    // Unblocking sends both ranges, changed or not, so listeners catch up with what was held back.
    if (!block) {
        emit rangeHorizontalChanged(m_minX, m_maxX);
        emit rangeVerticalChanged(m_minY, m_maxY);
    }
}

bool KtXYDomain::isEmpty() const
{
    return std::abs(m_maxX - m_minX) <= kDegenerateSpan || std::abs(m_maxY - m_minY) <= kDegenerateSpan;
}

QList<QPointF> KtXYDomain::calculateGeometryPoints(const QList<QPointF>& points) const
{
    QList<QPointF> result;
    if (isEmpty())
        return result;
    // The isEmpty() check keeps the divisors off zero. With x 0 to 10 over 200 pixels and y 0 to 4
    // over 100, the deltas are 20 and 25, and the value (2.5, 1) lands on (50, 75).
    const qreal deltaX = m_size.width() / (m_maxX - m_minX);
    const qreal deltaY = m_size.height() / (m_maxY - m_minY);
    const qreal height = m_size.height();
    result.resize(points.size());
    QPointF* out = result.data();
    for (const QPointF& p : points)
        *out++ = QPointF((p.x() - m_minX) * deltaX, height - (p.y() - m_minY) * deltaY);
    return result;
}

QPointF KtXYDomain::calculateGeometryPoint(const QPointF& point, bool& ok) const
{
    if (isEmpty())
        return QPointF(0, 0);
    const qreal deltaX = m_size.width() / (m_maxX - m_minX);
    const qreal deltaY = m_size.height() / (m_maxY - m_minY);
    ok = true;
    return QPointF((point.x() - m_minX) * deltaX, m_size.height() - (point.y() - m_minY) * deltaY);
}

QPointF KtXYDomain::calculateDomainPoint(const QPointF& pixel) const
{
    if (isEmpty())
        return QPointF(0, 0);
    const qreal deltaX = m_size.width() / (m_maxX - m_minX);
    const qreal deltaY = m_size.height() / (m_maxY - m_minY);
    // Undoes the forward mapping: in that example pixel (50, 75) gives 50 / 20 = 2.5 and (100 -
    // 75) / 25 = 1.
    return QPointF(pixel.x() / deltaX + m_minX, (m_size.height() - pixel.y()) / deltaY + m_minY);
}

void KtXYDomain::handleVerticalAxisRangeChanged(qreal min, qreal max)
{
    setRange(m_minX, m_maxX, min, max);
}

void KtXYDomain::handleHorizontalAxisRangeChanged(qreal min, qreal max)
{
    setRange(min, max, m_minY, m_maxY);
}
