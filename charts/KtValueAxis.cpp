/*
 * Keeps a numeric range and the tick settings of an axis, and passes tick changes on to the drawn
 * element through signals. Every write to the range, from properties, variants, the domain or the
 * rounding to nice numbers, ends in setRange(qreal, qreal), which alone checks and stores it.
 * initializeDomain settles whether axis or domain supplies the first range.
 */
#include "KtValueAxis.h"

#include "KtChartValueAxisX.h"
#include "KtChartValueAxisY.h"
#include "KtSeries.h"
#include "KtXYDomain.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace {

// A span up to this width counts as no range at all, as with the initial 0 to 0.
constexpr qreal kEmptySpan = 1e-12;

} // namespace

KtValueAxis::KtValueAxis(QObject* parent)
    : KtAxis(parent)
{
}

KtValueAxis::~KtValueAxis()
{
    // The owning series lets the axis go while the whole value axis still exists.
    if (auto* owner = qobject_cast<KtSeries*>(parent()))
        owner->removeAxis(this);
}

void KtValueAxis::initializeDomain(KtXYDomain* domain)
{
    // An axis with a range of its own imposes it on the domain in its direction and leaves the
    // other direction alone; one without adopts the domain's.
    const bool own = std::abs(m_max - m_min) > kEmptySpan;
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

void KtValueAxis::createAxisElement(QGraphicsItem* parent)
{
    // Generic so that the element keeps its concrete type, which the member pointers below need.
    const auto connectTicks = [this](auto* element) {
        using Element = std::remove_pointer_t<decltype(element)>;
        connect(this, &KtValueAxis::tickCountChanged, element, &Element::handleTickCountChanged);
        connect(this, &KtValueAxis::minorTickCountChanged, element, &Element::handleMinorTickCountChanged);
        connect(this, &KtValueAxis::labelFormatChanged, element, &Element::handleLabelFormatChanged);
        connect(this, &KtValueAxis::tickIntervalChanged, element, &Element::handleTickIntervalChanged);
        connect(this, &KtValueAxis::tickAnchorChanged, element, &Element::handleTickAnchorChanged);
        connect(this, &KtValueAxis::tickTypeChanged, element, &Element::handleTickTypeChanged);
        return element;
    };
    // Stays null when the orientation is neither vertical nor horizontal.
    KtChartAxisElement* element = nullptr;
    if (orientation() == Qt::Vertical)
        element = connectTicks(new KtChartValueAxisY(this, parent));
    else if (orientation() == Qt::Horizontal)
        element = connectTicks(new KtChartValueAxisX(this, parent));
    setAxisElement(element);
}

void KtValueAxis::setMin(const QVariant& value)
{
    bool ok = false;
    const double min = value.toDouble(&ok);
    if (ok)
        setMin(min);
}

void KtValueAxis::setMax(const QVariant& value)
{
    bool ok = false;
    const double max = value.toDouble(&ok);
    if (ok)
        setMax(max);
}

void KtValueAxis::setMin(qreal min)
{
    // On 0 to 10, a minimum of 15 gives 15 to 15.
    setRange(min, std::max(min, m_max));
}

void KtValueAxis::setMax(qreal max)
{
    // On 5 to 10, a maximum of 3 gives 3 to 3.
    setRange(std::min(m_min, max), max);
}

void KtValueAxis::setRange(qreal min, qreal max)
{
    // NaN passes the first comparison, because comparing with it is always false, so the finite
    // checks have to catch it.
    if (min > max || !std::isfinite(min) || !std::isfinite(max))
        return;
    bool changed = false;
    // A handler of minChanged still reads the old maximum; rangeChanged follows once both ends are
    // stored.
    if (min != m_min) {
        m_min = min;
        changed = true;
        emit minChanged(m_min);
    }
    if (max != m_max) {
        m_max = max;
        changed = true;
        emit maxChanged(m_max);
    }
    if (changed)
        emit rangeChanged(m_min, m_max);
}

void KtValueAxis::setRange(const QVariant& min, const QVariant& max)
{
    bool minOk = false;
    bool maxOk = false;
    const double lo = min.toDouble(&minOk);
    const double hi = max.toDouble(&maxOk);
    if (minOk && maxOk)
        setRange(lo, hi);
}

void KtValueAxis::setTickCount(int count)
{
    // Two is the least because applyNiceNumbers divides by the count minus one.
    if (count == m_tickCount || count < 2)
        return;
    m_tickCount = count;
    emit tickCountChanged(count);
}

void KtValueAxis::setMinorTickCount(int count)
{
    if (count == m_minorTickCount || count < 0)
        return;
    m_minorTickCount = count;
    emit minorTickCountChanged(count);
}

void KtValueAxis::setLabelFormat(const QString& format)
{
    m_labelFormat = format;
    emit labelFormatChanged(format);
}

void KtValueAxis::setTickInterval(qreal interval)
{
    if (interval == m_tickInterval)
        return;
    m_tickInterval = interval;
    emit tickIntervalChanged(interval);
}

void KtValueAxis::setTickAnchor(qreal anchor)
{
    if (anchor == m_tickAnchor)
        return;
    m_tickAnchor = anchor;
    emit tickAnchorChanged(anchor);
}

void KtValueAxis::setTickType(TickType type)
{
    if (type == m_tickType)
        return;
    m_tickType = type;
    emit tickTypeChanged(type);
}

void KtValueAxis::applyNiceNumbers()
{
    // The setters below emit signals, and a handler that calls this slot again must not start a
    // second rounding.
    if (m_applying)
        return;
    const qreal range = m_max - m_min;
    // An empty range has no spacing to round to.
    if (!(range > 0) || !std::isfinite(range))
        return;
    const int n = m_tickCount;

    // For 3 to 90 with 5 ticks the range 87 gives step 10 and f 8.7, so niceRange is 100. The
    // spacing 100 / 4 = 25 has g 2.5 and becomes 20. With lo 0 and hi 5 the axis ends up at 0 to
    // 100 with 6 ticks.
    const qreal step = std::pow(10.0, std::floor(std::log10(range)));
    const qreal f = range / step;
    const qreal niceRange = (f <= 1 ? 1 : f <= 2 ? 2 : f <= 5 ? 5 : 10) * step;

    qreal spacing = niceRange / (n - 1);
    const qreal step2 = std::pow(10.0, std::floor(std::log10(spacing)));
    const qreal g = spacing / step2;
    spacing = (g < 1.5 ? 1 : g < 3 ? 2 : g < 7 ? 5 : 10) * step2;

    // Kept as doubles: the whole multiples of the spacing may lie beyond any integer type.
    const qreal lo = std::floor(m_min / spacing);
    const qreal hi = std::ceil(m_max / spacing);

    m_applying = true;
    setRange(spacing * lo, spacing * hi);
    const qreal count = hi - lo + 1;
    // Converting a double beyond int's limits is undefined, so such a count is dropped and the old
    // one stays.
    if (count <= qreal(std::numeric_limits<int>::max()))
        setTickCount(int(count));
    m_applying = false;
}
