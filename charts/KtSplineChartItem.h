#pragma once
// Scene item of a spline series: a chain of cubic Bezier segments through the geometry points, dots
// and labels at the points, and the vertical hover line that follows the pointer over the plot area
// and reports where it crosses the curve.

#include "KtCurveCrossing.h"
#include "KtSplineAnimation.h"
#include "KtXYChartItem.h"

#include <QFont>
#include <QPen>

class KtSplineSeries;

class KtSplineChartItem : public KtXYChartItem {
    Q_OBJECT

public:
    KtSplineChartItem(KtSplineSeries* series, QGraphicsItem* parent = nullptr);

    // The Bezier control points of a curve through the points: two per segment.
    static QList<QPointF> calculateControlPoints(const QList<QPointF>& points);
    // The first control coordinates of the curve's tridiagonal system.
    static QList<qreal> solveFirstControlPoints(const QList<qreal>& rhs);

    KtChartAnimation* animation() const override;
    KtSplineAnimation* splineAnimation() const { return m_splineAnimation; }
    // The animation is both the item's XY animation and its spline animation.
    void setSplineAnimation(KtSplineAnimation* animation);
    void setAnimation(KtXYAnimation* animation) override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    // Whether point is on the stroked curve, as shape() says, from the segments near it only.
    bool contains(const QPointF& point) const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void rebuildPath() override;
    const QList<QPointF>& controlPoints() const;
    // Replaces the control points without rebuilding the path (the animation's frames).
    void storeControlPoints(const QList<QPointF>& points);
    const QPainterPath& curvePath() const { return m_path; }
    // Where the vertical line at x crosses the curve: the centre of the box around the curve's
    // parts within a narrow band around the line, inside the plot's height; (0, 0) when none.
    QPointF crossing(qreal x) const;
    QPen vLinePen() const { return m_vLinePen; }
    QPen linePen() const { return m_linePen; }

public slots:
    void handleUpdated();
    void chartHovered(QHoverEvent* event) override;

protected:
    void prepareChange(const QList<QPointF>& oldPoints, qsizetype oldCount, qsizetype newCount, int index,
        const QPointF& before) override;
    void completeChange(const QList<QPointF>& newPoints) override;
    bool canDefer(qsizetype newCount) const override;

    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    class VLineItem;
    QPainterPath strokeOutline(const QPainterPath& path) const;
    qreal strokeReach() const;
    // The curve stroked 1.42 times the pen's width wide, built when first needed.
    const QPainterPath& outline() const;
    // The outline of the segments that may come within reach of the vertical line at x.
    QPainterPath outlineNear(qreal x) const;
    const KtCurveCrossing& crossingIndex() const;
    QRectF plotArea() const;
    // The points drawn: the geometry points, or their per-pixel-column reduction for a long curve.
    const QList<QPointF>* reducedPoints(qreal devicePixelRatio) const;

    KtSplineSeries* m_splineSeries;
    QPainterPath m_path;
    mutable QPainterPath m_outline;
    mutable bool m_outlineStale = false;
    qreal m_lastVLineX = -1.0;
    QRectF m_rect;
    QPen m_linePen;
    QPen m_vLinePen;
    QPen m_pointPen;
    bool m_pointsVisible = false;
    QList<QPointF> m_controls;
    QPointer<KtSplineAnimation> m_splineAnimation;
    bool m_labelsVisible = false;
    QString m_labelsFormat;
    QFont m_labelsFont;
    QColor m_labelsColor;
    bool m_labelsClipping = true;
    VLineItem* m_vLineItem = nullptr;
    // The reduction drawn for long curves, built for one pixel ratio and one path.
    mutable QList<QPointF> m_reduced;
    mutable qreal m_reducedRatio = 0;
    mutable bool m_reducedStale = true;
    // The segments' index for the crossing, built when first needed after a change.
    mutable KtCurveCrossing m_crossing;
    mutable bool m_crossingStale = true;
};
