/*
 * Ties the presenter, the plot-area layout and the single series together, and forwards the
 * chart's settings to them. Adding a series links its axis signals to the presenter, gives it a
 * fresh domain and then has the presenter build its item; removing it undoes this from the axes
 * inwards. Setters store a value in the presenter first, then pass it on to the series or axes
 * where it concerns them, and then invalidate the layout, so later steps read the new value.
 */
#include "KtChartW.h"

#include "KtAxis.h"
#include "KtCartesianChartLayout.h"
#include "KtChartPresenter.h"
#include "KtSeries.h"
#include "KtXYDomain.h"

#include <QGraphicsRectItem>
#include <QPen>

KtChartW::KtChartW()
    : QGraphicsWidget(nullptr, Qt::WindowFlags())
{
    m_presenter = new KtChartPresenter(this);
    auto* layout = new KtCartesianChartLayout(m_presenter);
    m_presenter->setLayout(layout);
    auto* background = new QGraphicsRectItem(this);
    background->setPen(QPen(Qt::transparent));
    background->setBrush(Qt::NoBrush);
    background->setZValue(0.0);
    background->hide();
    m_presenter->setPlotAreaBackground(background);
    connect(m_presenter, &KtChartPresenter::plotAreaChanged, this, &KtChartW::plotAreaChanged);
    // The widget owns the layout from here on. This comes last, when the presenter already has its
    // layout and background.
    setLayout(layout);
}

KtSeries* KtChartW::series() const
{
    return m_series.data();
}

// Runs before the base class destroys the children, so the presenter still exists while the series
// is deleted. Deleting null does nothing.
KtChartW::~KtChartW()
{
    delete m_series.data();
}

void KtChartW::addSeries(KtSeries* series)
{
    if (series == nullptr || series == m_series)
        return;
    // One series: the one held before leaves the chart properly, so that it no longer counts it as
    // its chart.
    if (m_series)
        removeSeries();
    m_series = series;
    // UniqueConnection keeps a link that still stands from being doubled when a series is added
    // again; a doubled link would handle each new axis twice.
    connect(
        series, &KtSeries::axisAdded, m_presenter, &KtChartPresenter::handleAxisAdded, Qt::UniqueConnection);
    connect(series, &KtSeries::axisRemoved, m_presenter, &KtChartPresenter::handleAxisRemoved,
        Qt::UniqueConnection);
    series->setDomain(new KtXYDomain);
    series->setupDomain();
    series->setParent(this);
    series->setChart(this);
    // Must follow the steps above: the presenter sizes the series' domain and asks this widget for
    // series().
    m_presenter->handleSeriesAdded(series);
}

// The series is not deleted: without a parent it belongs to the caller again. This also holds for
// one displaced by addSeries.
void KtChartW::removeSeries()
{
    KtSeries* series = m_series;
    if (series == nullptr)
        return;
    // A copy, so the loop does not depend on the series' own list while detachAxis changes what is
    // attached.
    const QList<KtAxis*> attached = series->attachedAxes();
    for (KtAxis* axis : attached)
        series->detachAxis(axis);
    m_presenter->handleSeriesRemoved(series);
    series->setDomain(new KtXYDomain);
    series->setParent(nullptr);
    series->setChart(nullptr);
    m_series = nullptr;
}

// Without a series argument the held series' owned axes are searched, otherwise the attached axes
// of the one given. The result keeps their order without duplicates, and is empty while the chart
// holds no series.
QList<KtAxis*> KtChartW::axes(Qt::Orientations orientation, KtSeries* series) const
{
    QList<KtAxis*> result;
    if (!m_series)
        return result;
    const QList<KtAxis*>& source = series != nullptr ? series->attachedAxes() : m_series->ownedAxes();
    for (KtAxis* axis : source) {
        if ((orientation & axis->orientation()) && !result.contains(axis))
            result.append(axis);
    }
    return result;
}

// With no current series the settings just wait in the presenter, and handleSeriesAdded applies
// them to the next one.
void KtChartW::passAnimationsToSeries()
{
    if (KtSeries* series = m_presenter->currentSeries()) {
        series->setupAnimations(m_presenter->animationOptions(), m_presenter->animationDuration(),
            m_presenter->animationEasingCurve());
    }
}

KtChartInfo::AnimationOptions KtChartW::animationOptions() const
{
    return m_presenter->animationOptions();
}

void KtChartW::setAnimationOptions(KtChartInfo::AnimationOptions options)
{
    const KtChartInfo::AnimationOptions old = m_presenter->animationOptions();
    if (old == options)
        return;
    m_presenter->setAnimationOptions(options);
    // The xor leaves only the bits that changed, so the series is set up again just when
    // SeriesAnimations was switched on or off.
    if ((old ^ options) & KtChartInfo::SeriesAnimations)
        passAnimationsToSeries();
    m_presenter->invalidateLayout();
}

int KtChartW::animationDuration() const
{
    return m_presenter->animationDuration();
}

void KtChartW::setAnimationDuration(int msecs)
{
    if (m_presenter->animationDuration() == msecs)
        return;
    m_presenter->setAnimationDuration(msecs);
    passAnimationsToSeries();
    m_presenter->invalidateLayout();
}

QEasingCurve KtChartW::animationEasingCurve() const
{
    return m_presenter->animationEasingCurve();
}

void KtChartW::setAnimationEasingCurve(const QEasingCurve& curve)
{
    if (m_presenter->animationEasingCurve() == curve)
        return;
    m_presenter->setAnimationEasingCurve(curve);
    passAnimationsToSeries();
    m_presenter->invalidateLayout();
}

QMargins KtChartW::margins() const
{
    return m_presenter->layout()->margins();
}

void KtChartW::setMargins(const QMargins& margins)
{
    m_presenter->layout()->setMargins(margins);
}

bool KtChartW::localizeNumbers() const
{
    return m_presenter->localizeNumbers();
}

void KtChartW::setLocalizeNumbers(bool localize)
{
    m_presenter->setLocalizeNumbers(localize);
    // The old size hints go before the layout is invalidated, so that the next pass measures the
    // rewritten labels.
    m_presenter->resetAxisSizeHints();
    m_presenter->invalidateLayout();
}

QLocale KtChartW::locale() const
{
    return m_presenter->locale();
}

void KtChartW::setLocale(const QLocale& locale)
{
    m_presenter->setLocale(locale);
    m_presenter->resetAxisSizeHints();
    m_presenter->invalidateLayout();
}

QRectF KtChartW::plotArea() const
{
    return m_presenter->plotArea();
}

void KtChartW::setPlotArea(const QRectF& rect)
{
    const QRectF fixed = m_presenter->fixedPlotArea();
    if (fixed.topLeft() == rect.topLeft() && fixed.size() == rect.size())
        return;
    const QRectF computed = m_presenter->geometry();
    const bool fixedWasComputed = fixed.topLeft() == computed.topLeft() && fixed.size() == computed.size();
    // Stored before setGeometry emits plotAreaChanged, so a listener that reads plotArea() gets
    // the new rectangle.
    m_presenter->setFixedPlotArea(rect);
    if (rect.width() != 0 || rect.height() != 0) {
        m_presenter->setGeometry(rect);
        return;
    }
    // Drops a position that came with the empty size: (5, 5, 0, 0) is kept as a plain QRectF().
    m_presenter->setFixedPlotArea(QRectF());
    if (fixedWasComputed)
        return;
    // Back to the computed area: after a fixed 300 x 200, a computed 280 x 180 is applied to the
    // items at once. If both were equal, the return above has skipped this.
    m_presenter->setGeometry(computed);
    m_presenter->layout()->updateGeometry();
}
