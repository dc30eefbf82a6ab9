#pragma once
// Abstract base of an axis model object: the chart and series it belongs to, its side of the plot
// area, its scene element and its range.

#include "ChartDefaults.h"
#include "KtChartAxisElement.h"
#include "KtChartW.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QObject>
#include <QPen>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class KtSeries;
class KtXYDomain;
class QGraphicsItem;

class KtAxis : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool lineVisible READ isLineVisible WRITE setLineVisible NOTIFY lineVisibleChanged)
    Q_PROPERTY(QPen linePen READ linePen WRITE setLinePen NOTIFY linePenChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool labelsVisible READ labelsVisible WRITE setLabelsVisible NOTIFY labelsVisibleChanged)
    Q_PROPERTY(QBrush labelsBrush READ labelsBrush WRITE setLabelsBrush NOTIFY labelsBrushChanged)
    Q_PROPERTY(int labelsAngle READ labelsAngle WRITE setLabelsAngle NOTIFY labelsAngleChanged)
    Q_PROPERTY(QFont labelsFont READ labelsFont WRITE setLabelsFont NOTIFY labelsFontChanged)
    Q_PROPERTY(QColor labelsColor READ labelsColor WRITE setLabelsColor NOTIFY labelsColorChanged)
    Q_PROPERTY(Qt::Alignment labelsAlignment READ labelsAlignment WRITE setLabelsAlignment NOTIFY
            labelsAlignmentChanged)
    Q_PROPERTY(bool gridVisible READ isGridLineVisible WRITE setGridLineVisible NOTIFY gridVisibleChanged)
    Q_PROPERTY(QPen gridLinePen READ gridLinePen WRITE setGridLinePen NOTIFY gridLinePenChanged)
    Q_PROPERTY(bool minorGridVisible READ isMinorGridLineVisible WRITE setMinorGridLineVisible NOTIFY
            minorGridVisibleChanged)
    Q_PROPERTY(QPen minorGridLinePen READ minorGridLinePen WRITE setMinorGridLinePen NOTIFY
            minorGridLinePenChanged)
    Q_PROPERTY(QColor gridLineColor READ gridLineColor WRITE setGridLineColor NOTIFY gridLineColorChanged)
    Q_PROPERTY(QColor minorGridLineColor READ minorGridLineColor WRITE setMinorGridLineColor NOTIFY
            minorGridLineColorChanged)
    Q_PROPERTY(bool extendedGrid READ extendedGrid WRITE setExtendedGrid NOTIFY extendedGridChanged)
    Q_PROPERTY(bool shadesVisible READ shadesVisible WRITE setShadesVisible NOTIFY shadesVisibleChanged)
    Q_PROPERTY(QColor shadesColor READ shadesColor WRITE setShadesColor NOTIFY shadesColorChanged)
    Q_PROPERTY(QColor shadesBorderColor READ shadesBorderColor WRITE setShadesBorderColor NOTIFY
            shadesBorderColorChanged)
    Q_PROPERTY(QPen shadesPen READ shadesPen WRITE setShadesPen NOTIFY shadesPenChanged)
    Q_PROPERTY(QBrush shadesBrush READ shadesBrush WRITE setShadesBrush NOTIFY shadesBrushChanged)
    Q_PROPERTY(QString titleText READ titleText WRITE setTitleText NOTIFY titleTextChanged)
    Q_PROPERTY(QBrush titleBrush READ titleBrush WRITE setTitleBrush NOTIFY titleBrushChanged)
    Q_PROPERTY(bool titleVisible READ isTitleVisible WRITE setTitleVisible NOTIFY titleVisibleChanged)
    Q_PROPERTY(QFont titleFont READ titleFont WRITE setTitleFont NOTIFY titleFontChanged)
    Q_PROPERTY(Qt::Orientation orientation READ orientation)
    Q_PROPERTY(Qt::Alignment alignment READ alignment)

public:
    explicit KtAxis(QObject* parent = nullptr);
    ~KtAxis() override;

    virtual int type() const = 0;
    virtual void initializeDomain(KtXYDomain* domain) = 0;
    virtual void createAxisElement(QGraphicsItem* parent) = 0;
    virtual void setMin(const QVariant& value) = 0;
    virtual void setMax(const QVariant& value) = 0;
    virtual void setRange(qreal min, qreal max) = 0;
    virtual void setRange(const QVariant& min, const QVariant& max) = 0;
    virtual qreal min() const = 0;
    virtual qreal max() const = 0;

    // The look. Pens, brushes and fonts read Qt's defaults while they hold the "not set" markers.
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    bool isLineVisible() const { return m_lineVisible; }
    void setLineVisible(bool visible);
    QPen linePen() const;
    void setLinePen(const QPen& pen);
    QColor color() const;
    void setColor(const QColor& color);
    bool labelsVisible() const { return m_labelsVisible; }
    void setLabelsVisible(bool visible);
    QBrush labelsBrush() const;
    void setLabelsBrush(const QBrush& brush);
    int labelsAngle() const { return m_labelsAngle; }
    void setLabelsAngle(int angle);
    QFont labelsFont() const;
    void setLabelsFont(const QFont& font);
    QColor labelsColor() const;
    void setLabelsColor(const QColor& color);
    Qt::Alignment labelsAlignment() const { return m_labelsAlignment; }
    void setLabelsAlignment(Qt::Alignment alignment);
    bool isGridLineVisible() const { return m_gridVisible; }
    void setGridLineVisible(bool visible);
    QPen gridLinePen() const;
    void setGridLinePen(const QPen& pen);
    bool isMinorGridLineVisible() const { return m_minorGridVisible; }
    void setMinorGridLineVisible(bool visible);
    QPen minorGridLinePen() const;
    void setMinorGridLinePen(const QPen& pen);
    QColor gridLineColor() const;
    void setGridLineColor(const QColor& color);
    QColor minorGridLineColor() const;
    void setMinorGridLineColor(const QColor& color);
    bool extendedGrid() const { return m_extendedGrid; }
    void setExtendedGrid(bool extended);
    bool shadesVisible() const { return m_shadesVisible; }
    void setShadesVisible(bool visible);
    QColor shadesColor() const;
    void setShadesColor(const QColor& color);
    QColor shadesBorderColor() const;
    void setShadesBorderColor(const QColor& color);
    QPen shadesPen() const;
    void setShadesPen(const QPen& pen);
    QBrush shadesBrush() const;
    void setShadesBrush(const QBrush& brush);
    QString titleText() const { return m_titleText; }
    void setTitleText(const QString& title);
    QBrush titleBrush() const;
    void setTitleBrush(const QBrush& brush);
    bool isTitleVisible() const { return m_titleVisible; }
    void setTitleVisible(bool visible);
    QFont titleFont() const;
    void setTitleFont(const QFont& font);

    Qt::Orientation orientation() const { return m_orientation; }
    void setOrientation(Qt::Orientation orientation) { m_orientation = orientation; }
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment) { m_alignment = alignment; }

    // The chart root the axis was added to; null outside a chart and once that chart is gone.
    KtChartW* chartRoot() const { return m_chartRoot; }
    void setChartRoot(KtChartW* chartRoot) { m_chartRoot = chartRoot; }
    // The series whose domain the axis is attached to.
    KtSeries* series() const { return m_series; }
    void setSeries(KtSeries* series) { m_series = series; }

    // The scene element; null before createAxisElement, once the presenter took it down, and once
    // the scene deleted it with its chart.
    KtChartAxisElement* axisElement() const { return m_element; }
    // Replaces the element; the previous one is deleted at once.
    void setAxisElement(KtChartAxisElement* element);
    // Gives up the element without deleting it (the presenter takes it down).
    KtChartAxisElement* takeAxisElement();

signals:
    void visibleChanged(bool visible);
    void linePenChanged(const QPen& pen);
    void lineVisibleChanged(bool visible);
    void labelsVisibleChanged(bool visible);
    void labelsBrushChanged(const QBrush& brush);
    void labelsFontChanged(const QFont& pen);
    void labelsAngleChanged(int angle);
    void labelsAlignmentChanged(Qt::Alignment alignment);
    void gridLinePenChanged(const QPen& pen);
    void gridVisibleChanged(bool visible);
    void minorGridVisibleChanged(bool visible);
    void minorGridLinePenChanged(const QPen& pen);
    void gridLineColorChanged(const QColor& color);
    void minorGridLineColorChanged(const QColor& color);
    void extendedGridChanged(bool extended);
    void colorChanged(const QColor& color);
    void labelsColorChanged(const QColor& color);
    void titleTextChanged(const QString& title);
    void titleBrushChanged(const QBrush& brush);
    void titleVisibleChanged(bool visible);
    void titleFontChanged(const QFont& font);
    void shadesVisibleChanged(bool visible);
    void shadesColorChanged(const QColor& color);
    void shadesBorderColorChanged(const QColor& color);
    void shadesPenChanged(const QPen& pen);
    void shadesBrushChanged(const QBrush& brush);
    void rangeChanged(qreal min, qreal max);

public slots:
    void handleRangeChanged(qreal min, qreal max);

private:
    QPointer<KtChartW> m_chartRoot;
    QPointer<KtChartAxisElement> m_element;
    KtSeries* m_series = nullptr;
    Qt::Alignment m_alignment;
    Qt::Alignment m_labelsAlignment;
    Qt::Orientation m_orientation = Qt::Orientation(0);
    bool m_visible = true;
    bool m_lineVisible = true;
    QPen m_linePen = chartDefaultPen();
    bool m_gridVisible = true;
    QPen m_gridLinePen = chartDefaultPen();
    bool m_minorGridVisible = true;
    QPen m_minorGridLinePen = chartDefaultPen();
    bool m_extendedGrid = false;
    bool m_labelsVisible = true;
    QBrush m_labelsBrush = chartDefaultBrush();
    QFont m_labelsFont = chartDefaultFont();
    int m_labelsAngle = 0;
    bool m_titleVisible = true;
    QBrush m_titleBrush = chartDefaultBrush();
    QFont m_titleFont = chartDefaultFont();
    QString m_titleText;
    bool m_shadesVisible = false;
    QPen m_shadesPen = chartDefaultPen();
    QBrush m_shadesBrush = chartDefaultBrush();
};
