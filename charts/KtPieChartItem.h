#pragma once
// The scene item of a pie series: covers the plot area, works out the pie's centre and radii, and
// keeps one slice item per slice, updated at once or through the pie animation.

#include "KtChartItem.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QRectF>

class KtPieAnimation;
class KtPieSeries;
class KtPieSlice;
class KtPieSliceItem;

class KtPieChartItem : public KtChartItem {
    Q_OBJECT

public:
    KtPieChartItem(KtPieSeries* series, QGraphicsItem* parent = nullptr);
    ~KtPieChartItem() override;

    KtChartAnimation* animation() const override;
    void setSeries(KtSeries* series) override;
    void cleanup() override;
    void settleAnimations() override;

    KtPieAnimation* pieAnimation() const { return m_animation; }
    KtPieSeries* pieSeries() const { return m_pieSeries; }
    const QHash<KtPieSlice*, KtPieSliceItem*>& sliceItems() const { return m_sliceItems; }
    QPointF pieCenter() const { return m_pieCenter; }
    qreal pieRadius() const { return m_pieRadius; }
    qreal holeRadius() const { return m_holeRadius; }

    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

public slots:
    void handleDomainUpdated() override;
    void chartHovered(QHoverEvent* event) override;
    void updateLayout();
    void handleSlicesAdded(const QList<KtPieSlice*>& slices);
    void handleSlicesRemoved(const QList<KtPieSlice*>& slices);
    void handleSliceChanged();
    void handleSeriesVisibleChanged();
    void handleOpacityChanged();
    void setAnimation(KtPieAnimation* animation);

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // Writes centre and radii into the slice and hands the result to its item.
    void layoutSlice(KtPieSlice* slice, KtPieSliceItem* item, bool added, bool firstBatch);
    void disconnectSlice(KtPieSlice* slice);
    // Whether changes animate: animations on and the chart shown.
    bool animates() const;

    QHash<KtPieSlice*, KtPieSliceItem*> m_sliceItems;
    QRectF m_rect;
    QPointF m_pieCenter;
    qreal m_pieRadius = 0;
    qreal m_holeRadius = 0;
    KtPieAnimation* m_animation = nullptr;
    KtPieSeries* m_pieSeries = nullptr;
};
