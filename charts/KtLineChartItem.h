#pragma once
// Scene item of a line series: a polyline through the geometry points, dots at the points while
// they are shown, and the point labels.

#include "KtXYChartItem.h"

#include <QFont>
#include <QPen>

class KtLineSeries;

class KtLineChartItem : public KtXYChartItem {
    Q_OBJECT

public:
    KtLineChartItem(KtLineSeries* series, QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void rebuildPath() override;

    const QPainterPath& linePath() const { return m_linePath; }
    QPen linePen() const { return m_linePen; }

public slots:
    void handleUpdated();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    KtLineSeries* m_lineSeries;
    QPainterPath m_linePath;
    QPainterPath m_pathCopy;
    QPainterPath m_outline;
    QList<QPointF> m_linePoints;
    QRectF m_rect;
    QPen m_linePen;
    bool m_pointsVisible = false;
    bool m_labelsVisible = false;
    QString m_labelsFormat;
    QFont m_labelsFont;
    QColor m_labelsColor;
    bool m_labelsClipping = true;
};
