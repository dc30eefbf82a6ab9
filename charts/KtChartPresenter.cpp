/*
 * Keeps the scene objects of one chart from their creation to their removal. An added series or
 * axis builds its object under the chart root, and the object joins the lists here; on removal it
 * is taken back, hidden, dropped from its list and deleted on a later event-loop turn. All four
 * handlers end by invalidating the layout, while setGeometry hands a plot rectangle to the chart
 * items and announces it. The static text functions share one cache of measurements among all
 * charts.
 */
#include "KtChartPresenter.h"

#include "KtAxis.h"
#include "KtCartesianChartLayout.h"
#include "KtChartAnimation.h"
#include "KtChartAxisElement.h"
#include "KtChartItem.h"
#include "KtChartW.h"
#include "KtSeries.h"
#include "KtXYDomain.h"

#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTimer>
#include <QTransform>

KtChartPresenter::KtChartPresenter(KtChartW* chartRoot)
    : QObject(chartRoot)
    , m_chartRoot(chartRoot)
{
}

void KtChartPresenter::invalidateLayout()
{
    if (m_layout != nullptr)
        m_layout->invalidate();
}

void KtChartPresenter::resetAxisSizeHints()
{
    for (KtChartAxisElement* element : std::as_const(m_axisElements))
        element->resetSizeHints();
}

void KtChartPresenter::handleSeriesAdded(KtSeries* series)
{
    series->createChartItem(m_chartRoot);
    series->setupAnimations(m_animationOptions, m_animationDuration, m_animationEasingCurve);
    series->setPresenter(this);
    KtChartItem* item = series->chartItem();
    item->setPresenter(this);
    // The root already returns the new series here, because KtChartW::addSeries stores it before
    // calling this handler.
    item->setSeries(m_chartRoot != nullptr ? m_chartRoot->series() : series);
    const QRectF area = plotArea();
    // The domain gets its size and the item its position before handleDomainUpdated, so that this
    // first update meets the current plot area.
    if (KtXYDomain* domain = item->series()->domain())
        domain->setSize(area.size());
    item->setPos(area.topLeft());
    item->handleDomainUpdated();
    m_chartItems.append(item);
    m_currentSeries = series;
    invalidateLayout();
}

void KtChartPresenter::handleSeriesRemoved(KtSeries* series)
{
    // The presenter takes the item out of the series: from here on only the deferred deletion ends it.
    KtChartItem* item = series->takeChartItem();
    if (item != nullptr) {
        item->hide();
        item->cleanup();
        // Cuts only the series' connections to the item; the item itself lives until the event
        // loop deletes it, so its animation can still be reached below.
        disconnect(series, nullptr, item, nullptr);
        item->deleteLater();
        if (KtChartAnimation* animation = item->animation())
            animation->discard();
        m_chartItems.removeAll(item);
    }
    if (m_currentSeries == series)
        m_currentSeries = nullptr;
    invalidateLayout();
}

void KtChartPresenter::handleAxisAdded(KtAxis* axis)
{
    axis->createAxisElement(m_chartRoot);
    KtChartAxisElement* element = axis->axisElement();
    // An axis without an element is listed in m_axes only, so the two lists need not match index
    // by index.
    if (element != nullptr) {
        element->setPresenter(this);
        m_axisElements.append(element);
    }
    m_axes.append(axis);
    invalidateLayout();
}

void KtChartPresenter::handleAxisRemoved(KtAxis* axis)
{
    // An axis without an element (never built, or deleted with its scene) needs the bookkeeping only.
    KtChartAxisElement* element = axis->takeAxisElement();
    if (element != nullptr) {
        if (KtChartAnimation* animation = element->animation())
            animation->discard();
        element->hide();
        element->hideParts();
        disconnect(element, nullptr, nullptr, nullptr);
        element->deleteLater();
        m_axisElements.removeAll(element);
    }
    m_axes.removeAll(axis);
    invalidateLayout();
}

// The rectangle is not stored here: a caller records it first if plotArea() is to agree with the
// signal. For a rectangle at (40, 10) of 300 x 200, a domain gets the size 300 x 200 and its item
// stands at (40, 10).
void KtChartPresenter::setGeometry(const QRectF& rect)
{
    for (KtChartItem* item : std::as_const(m_chartItems)) {
        if (KtXYDomain* domain = item->series() != nullptr ? item->series()->domain() : nullptr)
            domain->setSize(rect.size());
        item->setPos(rect.topLeft());
    }
    emit plotAreaChanged(rect);
}

void KtChartPresenter::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    // The flag changes before the animations settle, so code run by the settling already sees a
    // hidden chart.
    m_shown = shown;
    if (!shown) {
        for (KtChartItem* item : std::as_const(m_chartItems))
            item->settleAnimations();
    }
}

void KtChartPresenter::startAnimation(KtChartAnimation* animation)
{
    animation->stop();
    // The start waits for the event loop; as the animation is the context object, the call is
    // dropped if it is deleted before then.
    QTimer::singleShot(0, animation, &KtChartAnimation::startChartAnimation);
}

namespace {

// What a measurement depends on: the font as it resolves against the application's, the text, and
// the resolution text is laid out at.
struct MeasureKey {
    QFont font;
    QString text;
    int dpi = 0;
    bool operator==(const MeasureKey& other) const
    {
        return dpi == other.dpi && text == other.text && font == other.font;
    }
};

// Must cover no field that operator== leaves out, since equal keys need equal hashes.
size_t qHash(const MeasureKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.font, key.text, key.dpi);
}

} // namespace

QRectF KtChartPresenter::textBoundingRect(const QFont& font, const QString& text, qreal angle)
{
    // One item and document for every measurement; created once, kept for the life of the program.
    static QGraphicsTextItem* const measure = [] {
        auto* item = new QGraphicsTextItem;
        item->document()->setDocumentMargin(0.5);
        return item;
    }();
    // A layout pass measures each label several times (its fit, its width, the axis' size), and a
    // chart shown again measures the labels it had: laying rich text out costs far more than a look-up.
    static QHash<MeasureKey, QRectF> measured;
    constexpr qsizetype kMeasuredMost = 512;
    const QScreen* screen = QGuiApplication::primaryScreen();
    MeasureKey key { font.resolve(QGuiApplication::font()), text,
        screen != nullptr ? qRound(screen->logicalDotsPerInchY()) : 0 };
    QRectF rect;
    const auto found = measured.constFind(key);
    if (found != measured.constEnd()) {
        rect = found.value();
    } else {
        measure->setFont(font);
        measure->setHtml(text);
        rect = measure->boundingRect();
        // The 513th different key empties the whole table and becomes its first entry.
        if (measured.size() >= kMeasuredMost)
            measured.clear();
        measured.insert(std::move(key), rect);
    }
    // The angle is not in the key: one cached upright rectangle serves every angle. A 40 x 10
    // label turned by 90 degrees becomes 10 x 40.
    if (angle != 0.0)
        rect = QTransform().rotate(angle).mapRect(rect);
    return rect;
}

QStringList KtChartPresenter::truncationCandidates(const QString& text)
{
    static const QRegularExpression trailingReference(QStringLiteral("&#?[0-9a-zA-Z]*;$"));
    QStringList candidates;
    candidates.reserve(text.size());
    QString result = text;
    // Each pass removes at least one character, so the loop ends; a text of one character or none
    // gives no candidates. "abc" gives "ab..." and "a...".
    while (result.size() > 1) {
        if (result.endsWith(QLatin1Char('>'))) {
            const qsizetype open = result.lastIndexOf(QLatin1Char('<'));
            result.truncate(open >= 0 ? open : result.size() - 1);
        } else if (result.endsWith(QLatin1Char(';'))) {
            const QRegularExpressionMatch match = trailingReference.match(result);
            result.truncate(match.hasMatch() ? match.capturedStart() : result.size() - 1);
        } else {
            result.chop(1);
        }
        candidates.append(result + QStringLiteral("..."));
    }
    return candidates;
}

QString KtChartPresenter::truncatedText(const QFont& font, const QString& text, qreal angle, qreal maxWidth,
    qreal maxHeight, QRectF& boundingRect)
{
    const auto fits = [&](const QRectF& r) { return r.width() <= maxWidth && r.height() <= maxHeight; };

    boundingRect = textBoundingRect(font, text, angle);
    if (fits(boundingRect))
        return text;

    const QStringList candidates = truncationCandidates(text);
    qsizetype lo = 0;
    qsizetype hi = candidates.size() - 1;
    qsizetype best = -1;
    QRectF bestRect;
    // Binary search for the longest candidate that fits, which relies on all those after a fitting
    // one fitting too. With widths 50, 40, 30, 20, 10 and maxWidth 35 it measures the third
    // (fits), the first and the second (too wide), and returns the third.
    while (lo <= hi) {
        const qsizetype mid = (lo + hi) / 2;
        const QRectF r = textBoundingRect(font, candidates.at(mid), angle);
        if (fits(r)) {
            best = mid;
            bestRect = r;
            hi = mid - 1;
        } else {
            lo = mid + 1;
        }
    }
    if (best >= 0) {
        boundingRect = bestRect;
        return candidates.at(best);
    }
    // Also reached when there are no candidates; the dots are returned even if they exceed the
    // limits.
    const QString ellipsis = QStringLiteral("...");
    boundingRect = textBoundingRect(font, ellipsis, angle);
    return ellipsis;
}
