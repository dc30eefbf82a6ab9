/*
 * Keeps a series connected to its chart, scene item, domain and axes, and takes those links down
 * in order. Axes pass through two stages: addAxis takes ownership, then attachAxis links an owned
 * axis to the domain in both directions, so a range change on either side reaches the other.
 * Removal runs the same stages backwards. The virtual functions here are neutral defaults for
 * series that need no domain setup, animation or default axis.
 */
#include "KtSeries.h"

#include "ChartDefaults.h"
#include "KtAxis.h"
#include "KtChartItem.h"
#include "KtChartW.h"
#include "KtXYDomain.h"

KtSeries::KtSeries()
    : QObject(nullptr)
{
}

// The axes go while the domain is still alive, since detaching disconnects from it. Chart and item
// are held in QPointer, so either may already have been destroyed elsewhere.
KtSeries::~KtSeries()
{
    if (m_chart && m_chart->series() == this)
        m_chart->removeSeries();
    removeAllAxes();
    delete m_domain;
    delete m_chartItem.data();
}

void KtSeries::setupDomain() { }

void KtSeries::setupAnimations(KtChartInfo::AnimationOptions, int, const QEasingCurve&) { }

void KtSeries::onAxisAttached(KtAxis*) { }

int KtSeries::defaultAxisKind(Qt::Orientation) const
{
    return 0;
}

KtAxis* KtSeries::makeDefaultAxis(Qt::Orientation)
{
    return nullptr;
}

void KtSeries::setPresenter(KtChartPresenter* presenter)
{
    m_presenter = presenter;
}

void KtSeries::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    emit visibleChanged();
}

void KtSeries::setOpacity(qreal opacity)
{
    if (chartFuzzyEqual(m_opacity, opacity))
        return;
    m_opacity = opacity;
    emit opacityChanged();
}

// Ownership passes to the caller, and the destructor then finds no item to delete.
KtChartItem* KtSeries::takeChartItem()
{
    KtChartItem* item = m_chartItem.data();
    m_chartItem = nullptr;
    return item;
}

void KtSeries::setChartItem(KtChartItem* item)
{
    KtChartItem* old = m_chartItem.data();
    m_chartItem = item;
    if (old != item)
        delete old;
}

// Takes ownership of the new domain and deletes the old one. Links made by attachAxis end with the
// old domain and are not remade here, so the domain has to be set before axes are attached.
void KtSeries::setDomain(KtXYDomain* domain)
{
    if (domain == nullptr || domain == m_domain)
        return;
    KtChartItem* item = m_chartItem.data();
    if (item != nullptr && m_domain != nullptr)
        disconnect(m_domain, &KtXYDomain::updated, item, &KtChartItem::handleDomainUpdated);
    KtXYDomain* old = m_domain;
    m_domain = domain;
    delete old;
    if (item != nullptr) {
        connect(m_domain, &KtXYDomain::updated, item, &KtChartItem::handleDomainUpdated);
        item->handleDomainUpdated();
    }
}

// Call this once per item: setDomain already connects when an item is present, and a second
// connection would handle each update twice.
void KtSeries::connectDomainToItem()
{
    if (m_chartItem && m_domain != nullptr)
        connect(m_domain, &KtXYDomain::updated, m_chartItem.data(), &KtChartItem::handleDomainUpdated);
}

void KtSeries::addAxis(KtAxis* axis, Qt::Alignment alignment)
{
    if (axis == nullptr || m_ownedAxes.contains(axis))
        return;
    if (alignment == Qt::AlignTop || alignment == Qt::AlignBottom)
        axis->setOrientation(Qt::Horizontal);
    else if (alignment == Qt::AlignLeft || alignment == Qt::AlignRight)
        axis->setOrientation(Qt::Vertical);
    axis->setAlignment(alignment);
    // Without an alignment the axis is not taken over and stays the caller's.
    if (alignment == Qt::Alignment())
        return;
    {
        KtXYDomain empty;
        axis->initializeDomain(&empty);
    }
    axis->setParent(this);
    axis->setChartRoot(m_chart);
    m_ownedAxes.append(axis);
    emit axisAdded(axis);
}

void KtSeries::removeAxis(KtAxis* axis)
{
    if (!m_ownedAxes.contains(axis))
        return;
    // detachAxis accepts owned axes only, so it has to run before the axis leaves the list. Once
    // this method is done, the caller owns the axis.
    detachAxis(axis);
    emit axisRemoved(axis);
    m_ownedAxes.removeAll(axis);
    axis->setParent(nullptr);
    axis->setChartRoot(nullptr);
}

void KtSeries::removeAllAxes()
{
    // A copy, because removeAxis edits the member list during the loop.
    const QList<KtAxis*> axes = m_ownedAxes;
    for (KtAxis* axis : axes) {
        removeAxis(axis);
        delete axis;
    }
}

bool KtSeries::attachAxis(KtAxis* axis)
{
    if (axis == nullptr || !m_ownedAxes.contains(axis) || m_attachedAxes.contains(axis)
        || axis->series() == this || m_domain == nullptr)
        return false;
    // detachAxis picks the connections to undo by orientation, so the orientation must not change
    // while the axis is attached.
    if (axis->orientation() == Qt::Vertical) {
        connect(axis, &KtAxis::rangeChanged, m_domain, &KtXYDomain::handleVerticalAxisRangeChanged);
        connect(m_domain, &KtXYDomain::rangeVerticalChanged, axis, &KtAxis::handleRangeChanged);
    } else if (axis->orientation() == Qt::Horizontal) {
        connect(axis, &KtAxis::rangeChanged, m_domain, &KtXYDomain::handleHorizontalAxisRangeChanged);
        connect(m_domain, &KtXYDomain::rangeHorizontalChanged, axis, &KtAxis::handleRangeChanged);
    }
    // The axis is listed and told its series before onAxisAttached, so an override finds it
    // attached.
    m_domain->blockRangeSignals(true);
    m_attachedAxes.append(axis);
    axis->setSeries(this);
    onAxisAttached(axis);
    axis->initializeDomain(m_domain);
    m_domain->blockRangeSignals(false);
    return true;
}

bool KtSeries::detachAxis(KtAxis* axis)
{
    if (axis == nullptr || !m_ownedAxes.contains(axis) || !m_attachedAxes.contains(axis)
        || axis->series() != this)
        return false;
    if (m_domain != nullptr) {
        if (axis->orientation() == Qt::Vertical) {
            disconnect(axis, &KtAxis::rangeChanged, m_domain, &KtXYDomain::handleVerticalAxisRangeChanged);
            disconnect(m_domain, &KtXYDomain::rangeVerticalChanged, axis, &KtAxis::handleRangeChanged);
        } else if (axis->orientation() == Qt::Horizontal) {
            disconnect(axis, &KtAxis::rangeChanged, m_domain, &KtXYDomain::handleHorizontalAxisRangeChanged);
            disconnect(m_domain, &KtXYDomain::rangeHorizontalChanged, axis, &KtAxis::handleRangeChanged);
        }
    }
    m_attachedAxes.removeAll(axis);
    axis->setSeries(nullptr);
    return true;
}
