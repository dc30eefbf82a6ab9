/*
 * Keeps the slice list and turns values into shares and angles. Changes to the list, a value or
 * the angular range pass through sliceValueChanged(), which recomputes the sum, writes share,
 * start and span into the slices and announces the new data; only after that do added and removed
 * go out. The chart item listens to these signals and lays its items out again. Pointer signals of
 * the slices are relayed with the slice as argument, found through sender(). Accepted slices are
 * owned here and deleted on removal.
 */
#include "KtPieSeries.h"

#include "ChartDefaults.h"
#include "KtPieAnimation.h"
#include "KtPieChartItem.h"
#include "KtPieSlice.h"

#include <algorithm>
#include <cmath>

namespace {

qreal clampUnit(qreal value)
{
    // std::clamp() hands NaN back unchanged, since its comparisons are false, so it is caught
    // first; infinities end at 0 or 1.
    if (std::isnan(value))
        return 0.0;
    return std::clamp(value, 0.0, 1.0);
}

} // namespace

KtPieSeries::KtPieSeries()
{
    connect(this, &KtPieSeries::added, this, &KtPieSeries::handleAdded);
    connect(this, &KtPieSeries::removed, this, &KtPieSeries::handleRemoved);
}

KtPieSeries::~KtPieSeries()
{
    // Leave the chart first: its root widget would otherwise keep this series and delete it again.
    if (KtChartW* root = chart(); root != nullptr && root->series() == this)
        root->removeSeries();
    clear();
}

void KtPieSeries::setHorizontalPosition(qreal position)
{
    position = clampUnit(position);
    if (chartFuzzyEqualNearZero(m_horizontalPosition, position))
        return;
    m_horizontalPosition = position;
    emit horizontalPositionChanged();
}

void KtPieSeries::setVerticalPosition(qreal position)
{
    position = clampUnit(position);
    if (chartFuzzyEqualNearZero(m_verticalPosition, position))
        return;
    m_verticalPosition = position;
    emit verticalPositionChanged();
}

void KtPieSeries::setPieSize(qreal size)
{
    size = clampUnit(size);
    // Keeps the hole no larger than the pie: with a hole of 0.5, a size of 0.3 pulls the hole down
    // to 0.3, while setHoleSize(0.8) pushes a size of 0.7 up to 0.8.
    setSizes(std::min(m_holeSize, size), size);
}

void KtPieSeries::setHoleSize(qreal holeSize)
{
    holeSize = clampUnit(holeSize);
    setSizes(holeSize, std::max(holeSize, m_size));
}

void KtPieSeries::setSizes(qreal holeSize, qreal size)
{
    bool changed = false;
    if (!chartFuzzyEqualNearZero(m_holeSize, holeSize)) {
        m_holeSize = holeSize;
        changed = true;
    }
    if (!chartFuzzyEqualNearZero(m_size, size)) {
        m_size = size;
        changed = true;
    }
    // Both numbers are stored before the single signal, so a listener reads a matching pair.
    if (changed)
        emit pieSizeChanged();
}

void KtPieSeries::setPieStartAngle(qreal angle)
{
    if (chartFuzzyEqual(m_startAngle, angle))
        return;
    m_startAngle = angle;
    // The slices get their new angles before the signal below, so its listeners read matching
    // data.
    sliceValueChanged();
    emit pieStartAngleChanged();
}

void KtPieSeries::setPieEndAngle(qreal angle)
{
    if (chartFuzzyEqual(m_endAngle, angle))
        return;
    m_endAngle = angle;
    sliceValueChanged();
    emit pieEndAngleChanged();
}

QQmlListProperty<QObject> KtPieSeries::seriesChildren()
{
    return QQmlListProperty<QObject>(
        this, nullptr, &KtPieSeries::appendSeriesChildren, nullptr, nullptr, nullptr, nullptr, nullptr);
}

void KtPieSeries::appendSeriesChildren(QQmlListProperty<QObject>*, QObject*)
{
    // Declared objects become children of the series; the slices among them are appended at completion.
}

KtPieSlice* KtPieSeries::at(int index)
{
    if (index < 0 || index >= m_slices.size())
        return nullptr;
    return m_slices.at(index);
}

KtPieSlice* KtPieSeries::find(const QString& label)
{
    for (KtPieSlice* slice : std::as_const(m_slices)) {
        if (slice->label() == label)
            return slice;
    }
    return nullptr;
}

KtPieSlice* KtPieSeries::append(const QString& label, qreal value)
{
    if (!std::isfinite(value))
        return nullptr;
    auto* slice = new KtPieSlice;
    slice->setValue(value);
    slice->setLabel(label);
    // The slice has no parent until the list overload accepts it, so a refused one is freed here.
    if (!append(slice)) {
        delete slice;
        return nullptr;
    }
    return slice;
}

bool KtPieSeries::append(KtPieSlice* slice)
{
    return append(QList<KtPieSlice*>{ slice });
}

bool KtPieSeries::append(const QList<KtPieSlice*>& slices)
{
    // The whole list is checked before anything changes, so a refusal leaves the series as it was.
    // indexOf() finds the first occurrence: in {a, b, a} the third entry gives 0 instead of 2, and
    // the list is refused.
    for (qsizetype i = 0; i < slices.size(); ++i) {
        KtPieSlice* slice = slices.at(i);
        if (slice == nullptr || m_slices.contains(slice) || slice->series() != nullptr
            || !std::isfinite(slice->value()) || slices.indexOf(slice) != i)
            return false;
    }
    for (KtPieSlice* slice : slices) {
        slice->setParent(this);
        slice->setSeries(this);
        m_slices.append(slice);
    }
    // Runs before added is emitted, so that slice items are created from slices whose angles are
    // already set.
    sliceValueChanged();
    for (KtPieSlice* slice : slices) {
        connect(slice, &KtPieSlice::valueChanged, this, &KtPieSeries::sliceValueChanged);
        connect(slice, &KtPieSlice::clicked, this, &KtPieSeries::sliceClicked);
        connect(slice, &KtPieSlice::hovered, this, &KtPieSeries::sliceHovered);
        connect(slice, &KtPieSlice::pressed, this, &KtPieSeries::slicePressed);
        connect(slice, &KtPieSlice::released, this, &KtPieSeries::sliceReleased);
        connect(slice, &KtPieSlice::doubleClicked, this, &KtPieSeries::sliceDoubleClicked);
    }
    emit added(slices);
    emit countChanged();
    return true;
}

bool KtPieSeries::remove(KtPieSlice* slice)
{
    if (slice == nullptr || !m_slices.removeOne(slice))
        return false;
    // The slice is out of the list but still alive while the signals run, since the chart item
    // must disconnect from it. The caller's pointer is dangling once this returns true.
    sliceValueChanged();
    emit removed(QList<KtPieSlice*>{ slice });
    emit countChanged();
    delete slice;
    return true;
}

void KtPieSeries::clear()
{
    if (m_slices.isEmpty())
        return;
    const QList<KtPieSlice*> taken = m_slices;
    m_slices.clear();
    sliceValueChanged();
    emit removed(taken);
    emit countChanged();
    qDeleteAll(taken);
}

void KtPieSeries::sliceValueChanged()
{
    double sum = 0.0;
    for (const KtPieSlice* slice : std::as_const(m_slices))
        sum += slice->value();
    if (!chartFuzzyEqual(m_sum, sum)) {
        m_sum = sum;
        emit sumChanged();
    }
    // No slices, or only zero values, leave nothing to share out, and the division below would be
    // by zero.
    if (m_sum == 0.0)
        return;
    double angle = m_startAngle;
    const double range = m_endAngle - m_startAngle;
    // Values 1 and 3 over 0 to 360 give shares 0.25 and 0.75, spans 90 and 270, and starts 0 and
    // 90.
    for (KtPieSlice* slice : std::as_const(m_slices)) {
        const double percentage = slice->value() / m_sum;
        slice->setPercentage(percentage);
        slice->setStartAngle(angle);
        slice->setAngleSpan(percentage * range);
        angle += slice->angleSpan();
    }
    emit calculatedDataChanged();
}

void KtPieSeries::sliceClicked()
{
    if (auto* slice = qobject_cast<KtPieSlice*>(sender()))
        emit clicked(slice);
}

void KtPieSeries::sliceHovered(bool state)
{
    // clear() empties the list first, so a hover signal sent while the slices are being taken down
    // is dropped here.
    if (m_slices.isEmpty())
        return;
    if (auto* slice = qobject_cast<KtPieSlice*>(sender()))
        emit hovered(slice, state);
}

void KtPieSeries::slicePressed()
{
    if (auto* slice = qobject_cast<KtPieSlice*>(sender()))
        emit pressed(slice);
}

void KtPieSeries::sliceReleased()
{
    if (auto* slice = qobject_cast<KtPieSlice*>(sender()))
        emit released(slice);
}

void KtPieSeries::sliceDoubleClicked()
{
    if (auto* slice = qobject_cast<KtPieSlice*>(sender()))
        emit doubleClicked(slice);
}

void KtPieSeries::handleAdded(const QList<KtPieSlice*>& slices)
{
    // Connected in the constructor, ahead of the chart item's own slot, so sliceAdded goes out
    // before the slice has its item.
    for (KtPieSlice* slice : slices)
        emit sliceAdded(slice);
}

void KtPieSeries::handleRemoved(const QList<KtPieSlice*>& slices)
{
    for (KtPieSlice* slice : slices)
        emit sliceRemoved(slice);
}

KtChartInfo::SeriesType KtPieSeries::type() const
{
    return KtChartInfo::SeriesTypePie;
}

void KtPieSeries::setupDomain() { }

void KtPieSeries::createChartItem(QGraphicsItem* parent)
{
    setChartItem(new KtPieChartItem(this, parent));
    connectDomainToItem();
}

void KtPieSeries::setupAnimations(KtChartInfo::AnimationOptions options, int duration, const QEasingCurve& curve)
{
    auto* item = qobject_cast<KtPieChartItem*>(chartItem());
    if (item == nullptr)
        return;
    if (KtPieAnimation* old = item->pieAnimation()) {
        old->finishSliceAnimations();
        old->discard();
    }
    // With null the chart item writes new data straight into its slice items.
    item->setAnimation(
        options.testFlag(KtChartInfo::SeriesAnimations) ? new KtPieAnimation(item, duration, curve) : nullptr);
}

void KtPieSeries::onAxisAttached(KtAxis*) { }

int KtPieSeries::defaultAxisKind(Qt::Orientation) const
{
    return 0;
}

KtAxis* KtPieSeries::makeDefaultAxis(Qt::Orientation)
{
    return nullptr;
}

void KtPieSeries::classBegin() { }

void KtPieSeries::componentComplete()
{
    // A copy, because append() emits signals and a handler may change the children while this loop
    // runs. append() refuses a slice that already has a series, so one added earlier is not taken
    // twice.
    const QObjectList snapshot = children();
    for (QObject* child : snapshot) {
        if (auto* slice = qobject_cast<KtPieSlice*>(child))
            append(slice);
    }
}
