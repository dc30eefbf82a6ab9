#pragma once
// The element of an axis beside a rectangular plot area: takes its rectangles from the layout, keeps
// one item set per major and per minor tick and applies pen, brush and colour changes to the items.
// Where the items go is left to the vertical and the horizontal axis.

#include "KtChartAxisElement.h"

#include <QGraphicsLineItem>

class KtCartesianChartAxis : public KtChartAxisElement {
    Q_OBJECT

public:
    KtCartesianChartAxis(KtAxis* axis, QGraphicsItem* parent = nullptr);

    void placeAxis(const QRectF& axisRect, const QRectF& plotRect) override;
    QRectF plotRect() const override { return m_plotRect; }
    bool isDegenerate() const override;
    void syncTickItems(const QList<qreal>& positions) override;

    // The layout hands out rectangles through placeAxis only.
    void setGeometry(const QRectF&) override { }

public slots:
    void handleArrowPenChanged(const QPen& pen) override;
    void handleGridPenChanged(const QPen& pen) override;
    void handleShadesBrushChanged(const QBrush& brush) override;
    void handleShadesPenChanged(const QPen& pen) override;
    void handleMinorArrowPenChanged(const QPen& pen) override;
    void handleMinorGridPenChanged(const QPen& pen) override;
    void handleGridLineColorChanged(const QColor& color) override;
    void handleMinorGridLineColorChanged(const QColor& color) override;

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;

    QRectF m_plotRect;

private:
    void syncMinorItems();
};

// The axis line: reports presses on itself and on a band of 8 beside it (to the right of a vertical
// line, below a horizontal one).
class KtLineArrowItem : public QGraphicsLineItem {
public:
    KtLineArrowItem(QGraphicsItem* parent, KtChartAxisElement* axisElement, Qt::Orientation orientation);

    QPainterPath shape() const override;
    QRectF boundingRect() const override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    KtChartAxisElement* const m_axisElement;
    const Qt::Orientation m_orientation;
};
