#pragma once
// Scene item of an XY series: the series' points as pixel positions in the plot area, kept in step
// with every point signal and handed to the series animation, and pointer positions turned back
// into values.
//
// A burst of point signals (a set of n points sends n + 1) decides the animation signal by signal,
// but the full conversion, the path and its outline are built once, when the burst is over: on the
// next event-loop turn, or before that when the item is painted, asked for its shape or bounds, or
// its animation starts.

#include "KtChartItem.h"
#include "KtXYAnimation.h"

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QPointer>

class KtXYSeries;

class KtXYChartItem : public KtChartItem {
    Q_OBJECT

public:
    KtXYChartItem(KtXYSeries* series, QGraphicsItem* parent = nullptr);

    KtChartAnimation* animation() const override;
    KtXYAnimation* xyAnimation() const { return m_animation; }
    // The item takes the animation as its own (it is the animation's QObject parent).
    virtual void setAnimation(KtXYAnimation* animation);

    // The pixel positions, one per point, with the latest changes applied.
    const QList<QPointF>& geometryPoints() const;
    // Replaces the pixel positions without rebuilding the path (the animation's frames).
    void storeGeometryPoints(const QList<QPointF>& points);
    bool isDirty() const { return m_dirty; }
    void setDirty(bool dirty) { m_dirty = dirty; }
    const QPainterPath& vLinePath() const { return m_vLinePath; }

    // Rebuilds path, shape and bounding rectangle from the geometry points.
    virtual void rebuildPath() = 0;

    // Value of a pixel position in the plot area; (0, 0) on a degenerate domain.
    QPointF domainPoint(const QPointF& pixel) const;
    // Pixel position of one value; (0, 0) on a degenerate domain.
    QPointF geometryPoint(const QPointF& value) const;

    // Points far denser than the device pixels, reduced to what one pixel column shows: the first,
    // the lowest and the highest (in their order) and the last point of each column. Points that
    // advance by more than a column apart are kept as they are.
    static QList<QPointF> reduceToColumns(const QList<QPointF>& points, qreal devicePixelRatio);
    // Whether a curve of count points over width pixels is drawn from its reduction.
    static bool drawsReduced(qsizetype count, qreal width, qreal devicePixelRatio);

    // Applies the changes of the burst in progress at once.
    void flushChanges();

signals:
    void clicked(const QPointF& point);
    void hovered(const QPointF& point, const QPointF& coor, bool state);
    void hoveredVLine(const QPointF& point, const QPointF& value, bool state);
    void pressed(const QPointF& point);
    void released(const QPointF& point);
    void doubleClicked(const QPointF& point);

public slots:
    void handlePointAdded(int index);
    void handlePointRemoved(int index);
    void handlePointsRemoved(int index, int count);
    void handlePointReplaced(int index);
    void handlePointsReplaced();
    void handleDomainUpdated() override;

protected:
    // One change of the geometry, applied at once.
    virtual void changeGeometry(const QList<QPointF>& oldPoints, const QList<QPointF>& newPoints, int index);
    // The part of a change that needs the counts only: the animation's kind and index, and its start
    // list (taken from oldPoints when not prepared yet). before is the new point before index (the
    // new point 0 when index is 0), valid when newCount > 0.
    virtual void prepareChange(
        const QList<QPointF>& oldPoints, qsizetype oldCount, qsizetype newCount, int index, const QPointF& before);
    // The rest of it, with the new list of the last change of a burst.
    virtual void completeChange(const QList<QPointF>& newPoints);
    // Whether the new list of a change may be left to the end of the burst.
    virtual bool canDefer(qsizetype newCount) const;
    // Starts the animation on the next event-loop turn, the burst's changes applied first; the
    // changes of one turn (a list set point by point) queue one start.
    void scheduleAnimationStart();

    // A press, a release and a double click carry the value of the pressed position.
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

    QList<QPointF> fullConversion() const;
    void ensureCurrent() const;

    KtXYSeries* m_xySeries;
    QList<QPointF> m_points;
    QPointer<KtXYAnimation> m_animation;
    bool m_dirty = true;
    QPainterPath m_vLinePath;
    // The last change added a duplicate point to the end list at this index (a removal).
    bool m_endDuplicate = false;

private:
    // A point signal: its new list is edit applied to the geometry list, or the full conversion.
    template <typename Edit>
    void pointChange(int index, Edit edit);
    // A change whose new list is the full conversion of the series' points, built at the burst's end.
    void deferChange(qsizetype oldCount, qsizetype newCount, int index);
    qsizetype currentCount() const;
    // A change made at once; oldCount is the number of points before it.
    void applyChange(const QList<QPointF>& oldPoints, qsizetype oldCount, const QList<QPointF>& newPoints, int index);

    QPointF m_pressPos;
    bool m_pressed = false;
    bool m_pending = false;
    bool m_flushQueued = false;
    qsizetype m_pendingCount = 0;
    // The animation whose start is queued for the next turn (null once it started or went).
    QPointer<KtXYAnimation> m_startQueuedFor;
};
