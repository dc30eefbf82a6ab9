/*
 * Holds one slice's record and announces changes field by field. Apart from setLayout(), a setter
 * compares first, then stores, then emits, so listeners read the new value and an equal one causes
 * no signal. Share and angles are written by the series, centre and radii by the chart item. The
 * colour and width setters change a copy of the pen or brush and pass it to the setter for the
 * whole, so the broader signal comes before the narrower one.
 */
#include "KtPieSlice.h"

#include "ChartDefaults.h"

#include <cmath>

KtPieSlice::KtPieSlice(QObject* parent)
    : QObject(parent)
{
    // The static makes the registration run once, with the first slice; later ones skip it.
    static const int registered = qRegisterMetaType<KtPieSliceData>("KtPieSliceData");
    Q_UNUSED(registered);
    // Connected first, so an outdated file name is dropped before outside listeners hear of the
    // new brush.
    connect(this, &KtPieSlice::brushChanged, this, &KtPieSlice::handleBrushChanged);
}

void KtPieSlice::setLabel(const QString& label)
{
    if (m_data.labelText == label)
        return;
    m_data.labelText = label;
    emit labelChanged();
}

void KtPieSlice::setValue(qreal value)
{
    // Shares are never negative: -5 is stored as 5, and going from 5 to -5 counts as no change.
    value = std::abs(value);
    if (chartFuzzyEqual(m_data.value, value))
        return;
    m_data.value = value;
    emit valueChanged();
}

void KtPieSlice::setLabelVisible(bool visible)
{
    if (m_data.labelVisible == visible)
        return;
    m_data.labelVisible = visible;
    emit labelVisibleChanged();
}

void KtPieSlice::setLabelPosition(KtChartInfo::LabelPosition position)
{
    if (m_data.labelPosition == position)
        return;
    m_data.labelPosition = position;
    emit labelPositionChanged();
}

void KtPieSlice::setExploded(bool exploded)
{
    if (m_data.exploded == exploded)
        return;
    m_data.exploded = exploded;
    emit explodedChanged();
}

void KtPieSlice::setPen(const QPen& pen)
{
    if (m_data.slicePen == pen)
        return;
    const QPen old = m_data.slicePen;
    m_data.slicePen = pen;
    emit penChanged();
    // A pen that differs only in style, say dashed instead of solid, sends penChanged alone.
    if (old.color() != pen.color())
        emit borderColorChanged();
    if (old.width() != pen.width())
        emit borderWidthChanged();
}

void KtPieSlice::setBorderColor(const QColor& color)
{
    if (m_data.slicePen.color() == color)
        return;
    QPen pen = m_data.slicePen;
    pen.setColor(color);
    setPen(pen);
}

void KtPieSlice::setBorderWidth(int width)
{
    if (m_data.slicePen.width() == width)
        return;
    QPen pen = m_data.slicePen;
    pen.setWidth(width);
    setPen(pen);
}

void KtPieSlice::setBrush(const QBrush& brush)
{
    if (m_data.sliceBrush == brush)
        return;
    const QColor old = m_data.sliceBrush.color();
    m_data.sliceBrush = brush;
    emit brushChanged();
    if (old != brush.color())
        emit colorChanged();
}

void KtPieSlice::setColor(const QColor& color)
{
    QBrush brush = m_data.sliceBrush;
    // A default brush has the style Qt::NoBrush and would paint nothing whatever its colour.
    // Brushes that were set before keep their style.
    if (brush == QBrush())
        brush.setStyle(Qt::SolidPattern);
    brush.setColor(color);
    setBrush(brush);
}

void KtPieSlice::setLabelBrush(const QBrush& brush)
{
    if (m_data.labelBrush == brush)
        return;
    const QColor old = m_data.labelBrush.color();
    m_data.labelBrush = brush;
    emit labelBrushChanged();
    if (old != brush.color())
        emit labelColorChanged();
}

void KtPieSlice::setLabelColor(const QColor& color)
{
    if (m_data.labelBrush.color() == color)
        return;
    QBrush brush = m_data.labelBrush;
    brush.setColor(color);
    setLabelBrush(brush);
}

void KtPieSlice::setLabelFont(const QFont& font)
{
    if (m_data.labelFont == font)
        return;
    m_data.labelFont = font;
    emit labelFontChanged();
}

void KtPieSlice::setLabelArmLengthFactor(qreal factor)
{
    if (chartFuzzyEqual(m_data.labelArmLengthFactor, factor))
        return;
    m_data.labelArmLengthFactor = factor;
    emit labelArmLengthFactorChanged();
}

QColor KtPieSlice::labelArmColor() const
{
    // An invalid arm colour means none was chosen, and the arm then follows the label's colour.
    return m_data.labelArmColor.isValid() ? m_data.labelArmColor : m_data.labelBrush.color();
}

void KtPieSlice::setLabelArmColor(const QColor& color)
{
    if (m_data.labelArmColor == color)
        return;
    m_data.labelArmColor = color;
    emit labelArmColorChanged();
}

void KtPieSlice::setExplodeDistanceFactor(qreal factor)
{
    if (chartFuzzyEqual(m_data.explodeDistanceFactor, factor))
        return;
    m_data.explodeDistanceFactor = factor;
    emit explodeDistanceFactorChanged();
}

void KtPieSlice::setBrushFilename(const QString& filename)
{
    const QImage image(filename);
    // Compares pixels, not names: another file with the same picture leaves the brush and the
    // stored name as they are.
    if (m_data.sliceBrush.textureImage() == image)
        return;
    QBrush brush = m_data.sliceBrush;
    brush.setTextureImage(image);
    setBrush(brush);
    m_brushFilename = filename;
    m_brushImage = image;
    emit brushFilenameChanged(filename);
}

void KtPieSlice::handleBrushChanged()
{
    // A brush that still carries the loaded image keeps its name, for instance after setColor();
    // another texture, or none, clears it.
    if (m_brushFilename.isEmpty() || m_data.sliceBrush.textureImage() == m_brushImage)
        return;
    m_brushFilename.clear();
    emit brushFilenameChanged(QString());
}

void KtPieSlice::setPercentage(double percentage)
{
    if (chartFuzzyEqual(m_data.percentage, percentage))
        return;
    m_data.percentage = percentage;
    emit percentageChanged();
}

void KtPieSlice::setStartAngle(double angle)
{
    if (chartFuzzyEqual(m_data.startAngle, angle))
        return;
    m_data.startAngle = angle;
    emit startAngleChanged();
}

void KtPieSlice::setAngleSpan(double span)
{
    if (chartFuzzyEqual(m_data.angleSpan, span))
        return;
    m_data.angleSpan = span;
    emit angleSpanChanged();
}

void KtPieSlice::setLayout(const QPointF& center, double radius, double holeRadius)
{
    // No comparison and no signal: the chart item calls this during its layout and passes the new
    // record on itself right afterwards.
    m_data.center = center;
    m_data.radius = radius;
    m_data.holeRadius = holeRadius;
}
