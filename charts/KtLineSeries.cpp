/*
 * Connects the series' pens, point count and declared points to QML. A property setter copies the
 * pen, changes one attribute, hands the pen back and then signals, so a handler already reads the
 * new value. Points declared in QML are gathered as QObject children and appended once the
 * component is complete, while later additions and removals reach QML through handleCountChanged.
 */
#include "KtLineSeries.h"

#include "KtDeclarativeXYPoint.h"
#include "KtLineChartItem.h"

KtLineSeries::KtLineSeries()
{
    // Signals are chained to signals, so listeners can connect to the series without knowing its
    // axes object.
    connect(axes(), &KtAxes::axisXChanged, this, &KtXYSeries::axisXChanged);
    connect(axes(), &KtAxes::axisYChanged, this, &KtXYSeries::axisYChanged);
    connect(axes(), &KtAxes::axisXTopChanged, this, &KtXYSeries::axisXTopChanged);
    connect(axes(), &KtAxes::axisYRightChanged, this, &KtXYSeries::axisYRightChanged);
    connect(this, &KtXYSeries::pointAdded, this, &KtLineSeries::handleCountChanged);
    connect(this, &KtXYSeries::pointRemoved, this, &KtLineSeries::handleCountChanged);
    connect(this, &KtXYSeries::pointsRemoved, this, &KtLineSeries::handleCountChanged);
}

KtLineSeries::~KtLineSeries()
{
    // The chart lets the series go while the whole series still exists.
    if (chart() != nullptr && chart()->series() == this)
        chart()->removeSeries();
}

void KtLineSeries::createChartItem(QGraphicsItem* parent)
{
    installChartItem(new KtLineChartItem(this, parent));
}

void KtLineSeries::classBegin() { }

void KtLineSeries::componentComplete()
{
    // children() holds whatever objects the series owns, in the order they were added; the cast
    // picks out the points, and that order becomes the order of the line.
    const QObjectList declared = children();
    for (QObject* child : declared) {
        if (auto* point = qobject_cast<KtDeclarativeXYPoint*>(child))
            append(point->x(), point->y());
    }
}

double KtLineSeries::width() const
{
    return linePen().widthF();
}

void KtLineSeries::setWidth(double width)
{
    QPen pen = linePen();
    // An equal width ends here, which keeps a two-way QML binding from signalling back and forth.
    if (pen.widthF() == width)
        return;
    pen.setWidthF(width);
    setPen(pen);
    emit widthChanged(width);
}

double KtLineSeries::vLineWidth() const
{
    return vLinePen().widthF();
}

// Works on the separate vLinePen, so the line's own width stays as it is.
void KtLineSeries::setVLineWidth(double width)
{
    QPen pen = vLinePen();
    if (pen.widthF() == width)
        return;
    pen.setWidthF(width);
    setVLinePen(pen);
    emit vLineWidthChanged(width);
}

Qt::PenStyle KtLineSeries::style() const
{
    return linePen().style();
}

void KtLineSeries::setStyle(Qt::PenStyle style)
{
    QPen pen = linePen();
    if (pen.style() == style)
        return;
    pen.setStyle(style);
    setPen(pen);
    emit styleChanged(style);
}

Qt::PenCapStyle KtLineSeries::capStyle() const
{
    return linePen().capStyle();
}

void KtLineSeries::setCapStyle(Qt::PenCapStyle style)
{
    QPen pen = linePen();
    if (pen.capStyle() == style)
        return;
    pen.setCapStyle(style);
    setPen(pen);
    emit capStyleChanged(style);
}

QQmlListProperty<QObject> KtLineSeries::declarativeChildren()
{
    // Just the append function is supplied: QML can add objects to the list, but not count, read
    // or clear them through it.
    return QQmlListProperty<QObject>(this, nullptr, &KtLineSeries::appendDeclarativeChildren, nullptr,
        nullptr, nullptr, nullptr, nullptr);
}

void KtLineSeries::appendDeclarativeChildren(QQmlListProperty<QObject>*, QObject*)
{
    // Declared objects become QObject children of the series, read when the component completes.
}

// The argument is ignored and the count read afresh, so one slot serves three signals; removing 5
// of 20 points at once gives a single countChanged(15).
void KtLineSeries::handleCountChanged(int)
{
    emit countChanged(count());
}
