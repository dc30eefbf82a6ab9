#include "KtAxis.h"

#include "KtChartAxisElement.h"
#include "KtSeries.h"

namespace {

// Stores a changed value and announces it; an equal value changes nothing.
template <typename T, typename Signal>
void store(KtAxis* axis, T& field, const T& value, Signal signal)
{
    if (field == value)
        return;
    field = value;
    emit(axis->*signal)(value);
}

// Writes a colour into a pen or brush. An unset field starts from unsetStart and always announces
// the colour; a set one only when the colour differs.
template <typename T>
void storeColor(KtAxis* axis, T& field, const T& marker, const T& unsetStart, const QColor& color,
    void (KtAxis::*fieldSignal)(const T&), void (KtAxis::*colorSignal)(const QColor&))
{
    const bool unset = field == marker;
    T value = unset ? unsetStart : field;
    if (value.color() == color && !unset)
        return;
    value.setColor(color);
    if (value != field) {
        field = value;
        emit(axis->*fieldSignal)(value);
    }
    emit(axis->*colorSignal)(color);
}

const QBrush& solidBlack()
{
    static const QBrush brush(Qt::SolidPattern);
    return brush;
}

} // namespace

KtAxis::KtAxis(QObject* parent)
    : QObject(parent)
{
}

KtAxis::~KtAxis()
{
    // The owning series (the QObject parent) forgets the axis, and its chart takes the element down.
    if (auto* owner = qobject_cast<KtSeries*>(parent()))
        owner->removeAxis(this);
    delete m_element.data();
}

void KtAxis::setAxisElement(KtChartAxisElement* element)
{
    KtChartAxisElement* old = m_element.data();
    m_element = element;
    if (old != element)
        delete old;
}

KtChartAxisElement* KtAxis::takeAxisElement()
{
    KtChartAxisElement* element = m_element.data();
    m_element = nullptr;
    return element;
}

void KtAxis::handleRangeChanged(qreal min, qreal max)
{
    setRange(min, max);
}

void KtAxis::setVisible(bool visible)
{
    store(this, m_visible, visible, &KtAxis::visibleChanged);
}

void KtAxis::setLineVisible(bool visible)
{
    store(this, m_lineVisible, visible, &KtAxis::lineVisibleChanged);
}

QPen KtAxis::linePen() const
{
    return chartPenOrDefault(m_linePen);
}

void KtAxis::setLinePen(const QPen& pen)
{
    store(this, m_linePen, pen, &KtAxis::linePenChanged);
}

QColor KtAxis::color() const
{
    return linePen().color();
}

void KtAxis::setColor(const QColor& color)
{
    storeColor(this, m_linePen, chartDefaultPen(), QPen(), color, &KtAxis::linePenChanged,
        &KtAxis::colorChanged);
}

void KtAxis::setLabelsVisible(bool visible)
{
    store(this, m_labelsVisible, visible, &KtAxis::labelsVisibleChanged);
}

QBrush KtAxis::labelsBrush() const
{
    return chartBrushOrDefault(m_labelsBrush);
}

void KtAxis::setLabelsBrush(const QBrush& brush)
{
    store(this, m_labelsBrush, brush, &KtAxis::labelsBrushChanged);
}

void KtAxis::setLabelsAngle(int angle)
{
    store(this, m_labelsAngle, angle, &KtAxis::labelsAngleChanged);
}

QFont KtAxis::labelsFont() const
{
    return chartFontOrDefault(m_labelsFont);
}

void KtAxis::setLabelsFont(const QFont& font)
{
    store(this, m_labelsFont, font, &KtAxis::labelsFontChanged);
}

QColor KtAxis::labelsColor() const
{
    return labelsBrush().color();
}

void KtAxis::setLabelsColor(const QColor& color)
{
    storeColor(this, m_labelsBrush, chartDefaultBrush(), QBrush(), color, &KtAxis::labelsBrushChanged,
        &KtAxis::labelsColorChanged);
}

void KtAxis::setLabelsAlignment(Qt::Alignment alignment)
{
    store(this, m_labelsAlignment, alignment, &KtAxis::labelsAlignmentChanged);
}

void KtAxis::setGridLineVisible(bool visible)
{
    store(this, m_gridVisible, visible, &KtAxis::gridVisibleChanged);
}

QPen KtAxis::gridLinePen() const
{
    return chartPenOrDefault(m_gridLinePen);
}

void KtAxis::setGridLinePen(const QPen& pen)
{
    store(this, m_gridLinePen, pen, &KtAxis::gridLinePenChanged);
}

void KtAxis::setMinorGridLineVisible(bool visible)
{
    store(this, m_minorGridVisible, visible, &KtAxis::minorGridVisibleChanged);
}

QPen KtAxis::minorGridLinePen() const
{
    return chartPenOrDefault(m_minorGridLinePen);
}

void KtAxis::setMinorGridLinePen(const QPen& pen)
{
    store(this, m_minorGridLinePen, pen, &KtAxis::minorGridLinePenChanged);
}

QColor KtAxis::gridLineColor() const
{
    return gridLinePen().color();
}

void KtAxis::setGridLineColor(const QColor& color)
{
    storeColor(this, m_gridLinePen, chartDefaultPen(), QPen(), color, &KtAxis::gridLinePenChanged,
        &KtAxis::gridLineColorChanged);
}

QColor KtAxis::minorGridLineColor() const
{
    return minorGridLinePen().color();
}

void KtAxis::setMinorGridLineColor(const QColor& color)
{
    storeColor(this, m_minorGridLinePen, chartDefaultPen(), QPen(), color,
        &KtAxis::minorGridLinePenChanged, &KtAxis::minorGridLineColorChanged);
}

void KtAxis::setExtendedGrid(bool extended)
{
    store(this, m_extendedGrid, extended, &KtAxis::extendedGridChanged);
}

void KtAxis::setShadesVisible(bool visible)
{
    store(this, m_shadesVisible, visible, &KtAxis::shadesVisibleChanged);
}

QColor KtAxis::shadesColor() const
{
    return shadesBrush().color();
}

void KtAxis::setShadesColor(const QColor& color)
{
    storeColor(this, m_shadesBrush, chartDefaultBrush(), solidBlack(), color, &KtAxis::shadesBrushChanged,
        &KtAxis::shadesColorChanged);
}

QColor KtAxis::shadesBorderColor() const
{
    return shadesPen().color();
}

void KtAxis::setShadesBorderColor(const QColor& color)
{
    storeColor(this, m_shadesPen, chartDefaultPen(), QPen(), color, &KtAxis::shadesPenChanged,
        &KtAxis::shadesBorderColorChanged);
}

QPen KtAxis::shadesPen() const
{
    return chartPenOrDefault(m_shadesPen);
}

void KtAxis::setShadesPen(const QPen& pen)
{
    store(this, m_shadesPen, pen, &KtAxis::shadesPenChanged);
}

QBrush KtAxis::shadesBrush() const
{
    return m_shadesBrush == chartDefaultBrush() ? solidBlack() : m_shadesBrush;
}

void KtAxis::setShadesBrush(const QBrush& brush)
{
    store(this, m_shadesBrush, brush, &KtAxis::shadesBrushChanged);
}

void KtAxis::setTitleText(const QString& title)
{
    store(this, m_titleText, title, &KtAxis::titleTextChanged);
}

QBrush KtAxis::titleBrush() const
{
    return chartBrushOrDefault(m_titleBrush);
}

void KtAxis::setTitleBrush(const QBrush& brush)
{
    store(this, m_titleBrush, brush, &KtAxis::titleBrushChanged);
}

void KtAxis::setTitleVisible(bool visible)
{
    store(this, m_titleVisible, visible, &KtAxis::titleVisibleChanged);
}

QFont KtAxis::titleFont() const
{
    return chartFontOrDefault(m_titleFont);
}

void KtAxis::setTitleFont(const QFont& font)
{
    store(this, m_titleFont, font, &KtAxis::titleFontChanged);
}
