#pragma once
// Scene-side counterpart of one axis: owns the items that draw it (line, ticks, grid, minor ticks
// and grid, shaded bands, labels, title), keeps them in step with the axis model and takes part in
// the chart's plot-area layout as a layout item. Abstract; the axis kinds supply the item management,
// the tick positions and the size hints. The label texts of value axes are made here too.

#include "KtChartElement.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QGraphicsLayoutItem>
#include <QList>
#include <QLocale>
#include <QPen>
#include <QPointer>
#include <QGraphicsTextItem>
#include <QRectF>
#include <QStringList>

class KtAxis;
class QGraphicsItemGroup;

class KtChartAxisElement : public KtChartElement, public QGraphicsLayoutItem {
    Q_OBJECT
    Q_INTERFACES(QGraphicsLayoutItem)

public:
    KtChartAxisElement(KtAxis* axis, QGraphicsItem* parent = nullptr);
    ~KtChartAxisElement() override;

    KtAxis* axis() const { return m_axis; }

    // Takes the axis' own rectangle and the plot rectangle from the layout and re-lays the items.
    virtual void placeAxis(const QRectF& axisRect, const QRectF& plotRect) = 0;
    // The plot rectangle last given to placeAxis.
    virtual QRectF plotRect() const = 0;
    // Whether the axis cannot be drawn (no room, or an empty range).
    virtual bool isDegenerate() const = 0;
    // The scene coordinates of the major ticks for the current geometry and range.
    virtual QList<qreal> tickPositions() const = 0;
    // Makes one item set per position, stores the positions and places every item.
    virtual void syncTickItems(const QList<qreal>& positions) = 0;

    // What the last syncTickItems applied, and the texts of the major ticks.
    const QList<qreal>& appliedTickPositions() const { return m_tickPositions; }
    const QList<qreal>& minorTickOffsets() const { return m_minorTickOffsets; }
    const QStringList& labels() const { return m_labels; }
    QRectF axisRect() const { return m_axisRect; }
    Qt::Alignment labelsAlignment() const { return m_labelsAlignment; }
    bool extendedGrid() const { return m_extendedGrid; }

    QGraphicsItemGroup* gridGroup() const { return m_grid; }
    QGraphicsItemGroup* arrowGroup() const { return m_arrow; }
    QGraphicsItemGroup* minorGridGroup() const { return m_minorGrid; }
    QGraphicsItemGroup* minorArrowGroup() const { return m_minorArrow; }
    QGraphicsItemGroup* shadesGroup() const { return m_shades; }
    QGraphicsItemGroup* labelsGroup() const { return m_labelsGroup; }
    QGraphicsTextItem* titleItem() const { return m_title.data(); }
    // Hides the groups and the title, which are the element's siblings, not its children.
    void hideParts();
    // Forgets the cached size hints (the labels' texts changed), without placing any item.
    void resetSizeHints() { QGraphicsLayoutItem::updateGeometry(); }

    // Label texts. The values labelled: fixed ticks spread tickCount values from min to max, dynamic
    // ticks are the multiples of the interval counted from the anchor that lie in the range.
    QStringList valueLabels(qreal min, qreal max, int tickCount, int tickType, const QString& labelFormat,
        qreal tickInterval, qreal tickAnchor) const;
    static QStringList valueLabels(qreal min, qreal max, int tickCount, int tickType, const QString& labelFormat,
        qreal tickInterval, qreal tickAnchor, bool localizeNumbers, const QLocale& locale);
    // One label of a parsed format. Localized: prefix, the number in the locale, suffix. Otherwise the
    // whole format (literal text, "%%" and one conversion) printed with the value in the conversion's type.
    static QString formatValueLabel(const QString& conversion, const QByteArray& format, int precision,
        const QString& prefix, const QString& suffix, qreal value, bool localizeNumbers = false,
        const QLocale& locale = QLocale());
    // The format as printed for a conversion that is not localized: integer conversions get "ll",
    // floating ones no length modifier. Empty when the format is not literal text, "%%" and exactly one
    // conversion of "dicuoxXfFeEgG" with its flags, width and precision.
    static QByteArray printableLabelFormat(const QByteArray& format);
    // The values of dynamic ticks: from the first multiple of the interval (counted from the anchor)
    // that is not below min, in steps of the interval, while at most max (or fuzzily equal to it).
    // Empty when the interval is not a positive finite number or the range would hold more than 1000.
    static QList<qreal> dynamicTickValues(qreal min, qreal max, qreal interval, qreal anchor);
    static qreal firstDynamicTickValue(qreal min, qreal interval, qreal anchor);
    // Steps of step from first while at most max or fuzzily equal to it; empty on more than 1000 values.
    static QList<qreal> steppedValues(qreal first, qreal max, qreal step);
    static constexpr int kMaxDynamicValues = 1000;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void clicked();

public slots:
    void handleVisibleChanged(bool visible);
    void handleArrowVisibleChanged(bool visible);
    void handleGridVisibleChanged(bool visible);
    void handleLabelsVisibleChanged(bool visible);
    void handleShadesVisibleChanged(bool visible);
    void handleLabelsAngleChanged(int angle);
    void handleLabelsAlignmentChanged(Qt::Alignment);
    virtual void handleShadesBrushChanged(const QBrush& brush) = 0;
    virtual void handleShadesPenChanged(const QPen& pen) = 0;
    virtual void handleArrowPenChanged(const QPen& pen) = 0;
    virtual void handleGridPenChanged(const QPen& pen) = 0;
    virtual void handleMinorArrowPenChanged(const QPen& pen) = 0;
    virtual void handleMinorGridPenChanged(const QPen& pen) = 0;
    virtual void handleMinorGridLineColorChanged(const QColor& color) = 0;
    virtual void handleGridLineColorChanged(const QColor& color) = 0;
    void handleExtendedGridChanged(bool extended);
    void handleLabelsBrushChanged(const QBrush& brush);
    void handleLabelsFontChanged(const QFont& font);
    void handleTitleBrushChanged(const QBrush& brush);
    void handleTitleFontChanged(const QFont& font);
    void handleTitleTextChanged(const QString& title);
    void handleTitleVisibleChanged(bool visible);
    void handleRangeChanged(qreal min, qreal max);
    void handleMinorArrowVisibleChanged(bool visible);
    void handleMinorGridVisibleChanged(bool visible);
    void handleLabelsPositionChanged();

protected:
    // The sizes of a value axis's label texts in its labels font and angle.
    struct LabelExtent {
        QSizeF largest{ 0, 0 };
        QSizeF first{ 0, 0 };
        QSizeF last{ 0, 0 };
    };
    // The labels of the ticks of a value axis from its current range and tick settings; empty for
    // another kind of axis.
    QStringList valueAxisLabels() const;
    static LabelExtent measureLabels(const QStringList& labels, const QFont& font, qreal angle);

    // Resets the cached size hints and has the presenter's layout lay the chart out again later.
    void requestRelayout();
    // Resets the cached size hints when a fresh preferred size differs from the cached one.
    bool refreshSizeHints();

    KtAxis* const m_axis;
    QList<qreal> m_tickPositions;
    QList<qreal> m_minorTickOffsets;
    QStringList m_labels;
    QRectF m_axisRect;
    Qt::Alignment m_labelsAlignment;
    bool m_extendedGrid = false;

private:
    friend class KtAxisPartGroup;
    void forgetGroup(QGraphicsItemGroup* group);
    QList<QGraphicsItemGroup*> groups() const;

    QGraphicsItemGroup* m_grid = nullptr;
    QGraphicsItemGroup* m_arrow = nullptr;
    QGraphicsItemGroup* m_minorGrid = nullptr;
    QGraphicsItemGroup* m_minorArrow = nullptr;
    QGraphicsItemGroup* m_shades = nullptr;
    QGraphicsItemGroup* m_labelsGroup = nullptr;
    QPointer<QGraphicsTextItem> m_title;
};
