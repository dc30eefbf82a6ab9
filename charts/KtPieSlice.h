/*
 * Holds the state of one pie slice and exposes it to QML as properties. What the slice is drawn
 * with sits in a single value record, so the inline getters read straight from it and a consumer
 * can take the whole state with one copy through data(). The looks are writable properties, while
 * share, angles and layout come in through setters that QML properties do not offer. Mouse and
 * hover activity leaves again as signals of the slice.
 */
#pragma once
// One slice of a pie: its value and label, and the pens, brushes, font and factors it is drawn with.
// The series fills in its share and angles, the pie item its centre and radii.

#include "KtChartInfo.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QMetaType>
#include <QObject>
#include <QPen>
#include <QPointF>
#include <QString>
#include <QtQml/qqmlregistration.h>

class KtPieSeries;

// Everything one slice is drawn from; copied into its scene item and interpolated by its animation.
struct KtPieSliceData {
    // The drawing in KtPieSliceItem does not read the value; the angular size on screen comes from
    // angleSpan, so a new value shows once the angles have been set again.
    double value = 0;
    QPen slicePen;
    QBrush sliceBrush;
    // The item's updateGeometry reads neither this flag nor the distance factor, so any shift of
    // an exploded slice must already be contained in center.
    bool exploded = false;
    double explodeDistanceFactor = 0.15;
    bool labelVisible = false;
    QString labelText;
    QFont labelFont;
    // Kept as an int; KtPieSlice::labelPosition() casts it back, so it must hold a valid
    // KtChartInfo::LabelPosition value.
    int labelPosition = KtChartInfo::LabelOutside;
    // A fraction of the radius: with a radius of 100 the default gives an arm 15 long.
    double labelArmLengthFactor = 0.15;
    QBrush labelBrush;
    // Invalid by default, which makes the item draw the arm in the colour of labelBrush.
    QColor labelArmColor;
    double percentage = 0;
    QPointF center;
    // While this is not above zero the item leaves its paths and bounds as they were.
    double radius = 0;
    // In degrees, clockwise from twelve o'clock: start 0 with span 90 covers the upper right
    // quarter.
    double startAngle = 0;
    double angleSpan = 0;
    // Zero gives a full wedge down to the centre, a larger value a ring segment.
    double holeRadius = 0;
};

// Lets the record travel inside a QVariant, which is how Qt's variant animations carry their
// values.
Q_DECLARE_METATYPE(KtPieSliceData)

class KtPieSlice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(qreal value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(bool labelVisible READ isLabelVisible WRITE setLabelVisible NOTIFY labelVisibleChanged)
    Q_PROPERTY(KtChartInfo::LabelPosition labelPosition READ labelPosition WRITE setLabelPosition)
    Q_PROPERTY(bool exploded READ isExploded WRITE setExploded)
    Q_PROPERTY(QPen pen READ pen WRITE setPen NOTIFY penChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY borderColorChanged)
    Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth NOTIFY borderWidthChanged)
    Q_PROPERTY(QBrush brush READ brush WRITE setBrush NOTIFY brushChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QBrush labelBrush READ labelBrush WRITE setLabelBrush NOTIFY labelBrushChanged)
    Q_PROPERTY(QColor labelColor READ labelColor WRITE setLabelColor NOTIFY labelColorChanged)
    Q_PROPERTY(QFont labelFont READ labelFont WRITE setLabelFont NOTIFY labelFontChanged)
    Q_PROPERTY(qreal labelArmLengthFactor READ labelArmLengthFactor WRITE setLabelArmLengthFactor)
    Q_PROPERTY(QColor labelArmColor READ labelArmColor WRITE setLabelArmColor NOTIFY labelArmColorChanged)
    Q_PROPERTY(qreal explodeDistanceFactor READ explodeDistanceFactor WRITE setExplodeDistanceFactor)
    Q_PROPERTY(qreal percentage READ percentage NOTIFY percentageChanged)
    Q_PROPERTY(qreal startAngle READ startAngle NOTIFY startAngleChanged)
    Q_PROPERTY(qreal angleSpan READ angleSpan NOTIFY angleSpanChanged)
    Q_PROPERTY(QString brushFilename READ brushFilename WRITE setBrushFilename NOTIFY brushFilenameChanged)

public:
    explicit KtPieSlice(QObject* parent = nullptr);

    QString label() const { return m_data.labelText; }
    void setLabel(const QString& label);
    qreal value() const { return m_data.value; }
    void setValue(qreal value);
    bool isLabelVisible() const { return m_data.labelVisible; }
    void setLabelVisible(bool visible);
    KtChartInfo::LabelPosition labelPosition() const
    {
        return static_cast<KtChartInfo::LabelPosition>(m_data.labelPosition);
    }
    void setLabelPosition(KtChartInfo::LabelPosition position);
    bool isExploded() const { return m_data.exploded; }
    void setExploded(bool exploded);
    QPen pen() const { return m_data.slicePen; }
    void setPen(const QPen& pen);
    // Border colour and width are read from the pen and not stored apart, so a different pen shows
    // up in both getters.
    QColor borderColor() const { return m_data.slicePen.color(); }
    void setBorderColor(const QColor& color);
    int borderWidth() const { return m_data.slicePen.width(); }
    void setBorderWidth(int width);
    QBrush brush() const { return m_data.sliceBrush; }
    void setBrush(const QBrush& brush);
    // The brush's own colour; for a gradient or pixmap brush it does not describe what is painted.
    QColor color() const { return m_data.sliceBrush.color(); }
    void setColor(const QColor& color);
    QBrush labelBrush() const { return m_data.labelBrush; }
    void setLabelBrush(const QBrush& brush);
    QColor labelColor() const { return m_data.labelBrush.color(); }
    void setLabelColor(const QColor& color);
    QFont labelFont() const { return m_data.labelFont; }
    void setLabelFont(const QFont& font);
    qreal labelArmLengthFactor() const { return m_data.labelArmLengthFactor; }
    void setLabelArmLengthFactor(qreal factor);
    QColor labelArmColor() const;
    void setLabelArmColor(const QColor& color);
    qreal explodeDistanceFactor() const { return m_data.explodeDistanceFactor; }
    void setExplodeDistanceFactor(qreal factor);
    qreal percentage() const { return m_data.percentage; }
    qreal startAngle() const { return m_data.startAngle; }
    qreal angleSpan() const { return m_data.angleSpan; }
    QString brushFilename() const { return m_brushFilename; }
    void setBrushFilename(const QString& filename);

    // For the series and the pie item.
    const KtPieSliceData& data() const { return m_data; }
    KtPieSeries* series() const { return m_series; }
    // Stores a plain pointer without taking ownership, so it has to be reset if the series goes
    // away before the slice.
    void setSeries(KtPieSeries* series) { m_series = series; }
    void setPercentage(double percentage);
    void setStartAngle(double angle);
    void setAngleSpan(double span);
    void setLayout(const QPointF& center, double radius, double holeRadius);

signals:
    void clicked(Qt::MouseButtons btn);
    void hovered(bool state);
    void pressed(Qt::MouseButtons btn);
    void released(Qt::MouseButtons btn);
    void doubleClicked(Qt::MouseButtons btn);
    void labelChanged();
    void valueChanged();
    void labelVisibleChanged();
    void penChanged();
    void brushChanged();
    void labelBrushChanged();
    void labelFontChanged();
    void percentageChanged();
    void startAngleChanged();
    void angleSpanChanged();
    void colorChanged();
    void borderColorChanged();
    void borderWidthChanged();
    void labelColorChanged();
    void labelArmColorChanged();
    void labelPositionChanged();
    void explodedChanged();
    void labelArmLengthFactorChanged();
    void explodeDistanceFactorChanged();
    void brushFilenameChanged(const QString& brushFilename);

public slots:
    void handleBrushChanged();

private:
    KtPieSliceData m_data;
    KtPieSeries* m_series = nullptr;
    QString m_brushFilename;
    QImage m_brushImage;
};
