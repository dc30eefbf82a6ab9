#pragma once
// Scene-side counterpart of one axis: draws it and takes part in the chart's plot-area layout as a
// layout item. Abstract; the axis kinds supply the drawing and the size hints.

#include "KtChartElement.h"

#include <QGraphicsLayoutItem>

class KtAxis;

class KtChartAxisElement : public KtChartElement, public QGraphicsLayoutItem {
    Q_OBJECT
    Q_INTERFACES(QGraphicsLayoutItem)

public:
    KtChartAxisElement(KtAxis* axis, QGraphicsItem* parent = nullptr);
    ~KtChartAxisElement() override;

    KtAxis* axis() const { return m_axis; }

    // Takes the axis' own rectangle and the plot rectangle from the layout.
    virtual void placeAxis(const QRectF& axisRect, const QRectF& plotRect) = 0;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void clicked();

protected:
    KtAxis* const m_axis;
};
