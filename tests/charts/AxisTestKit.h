/*
 * Sets up value axes for tests in two ways and gives typed access to the graphics items they draw.
 * One fixture creates the axis element directly under a plain rectangle; the other attaches the
 * axis to a series in a chart root and runs the layout at a chosen size. Both build everything in
 * their constructors, so the element can be read straight afterwards. The list helpers then turn a
 * group's children into items of one kind.
 */
#pragma once
// A value axis with its scene element in a scene, without a chart; and a value axis in a laid-out
// chart root, whose presenter and layout the element reaches.

#include "ChartTestKit.h"
#include "KtCartesianChartAxis.h"
#include "KtCartesianChartLayout.h"
#include "KtChartPresenter.h"
#include "KtChartW.h"
#include "KtValueAxis.h"

#include <QGraphicsItemGroup>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>

namespace charttest {

struct AxisFixture {
    explicit AxisFixture(Qt::Alignment side, qreal min = 0, qreal max = 10)
    {
        scene.addItem(root);
        // Either vertical-edge flag is enough: AlignLeft gives a vertical axis, AlignBottom a
        // horizontal one.
        axis.setOrientation(side & (Qt::AlignLeft | Qt::AlignRight) ? Qt::Vertical : Qt::Horizontal);
        axis.setAlignment(side);
        axis.setRange(min, max);
        axis.createAxisElement(root);
    }
    KtCartesianChartAxis* element() const { return static_cast<KtCartesianChartAxis*>(axis.axisElement()); }

    QGraphicsScene scene;
    // The scene owns this once it is added, so the fixture doesn't delete it; the axis, declared
    // last, is destroyed before both.
    QGraphicsRectItem* root = new QGraphicsRectItem;
    KtValueAxis axis;
};

struct ChartAxisFixture {
    explicit ChartAxisFixture(Qt::Alignment side = Qt::AlignLeft, QSizeF size = QSizeF(400, 300))
    {
        scene.addItem(root);
        root->addSeries(series);
        axis->setRange(0, 100);
        series->addAxis(axis, side);
        layOut(size);
    }
    void layOut(QSizeF size)
    {
        root->resize(size);
        // Marks the layout stale so that activate() recomputes the geometry at once, without
        // waiting for the event loop, even if the size is unchanged.
        layout()->invalidate();
        layout()->activate();
    }
    KtCartesianChartLayout* layout() const { return root->presenter()->layout(); }
    KtCartesianChartAxis* element() const { return static_cast<KtCartesianChartAxis*>(axis->axisElement()); }

    QGraphicsScene scene;
    KtChartW* root = new KtChartW;
    TestSeries* series = new TestSeries;
    KtValueAxis* axis = new KtValueAxis;
};

// The cast is unchecked, so the group must hold line items only; the pointers stay owned by the
// group.
inline QList<QGraphicsLineItem*> lines(QGraphicsItemGroup* group)
{
    QList<QGraphicsLineItem*> all;
    for (QGraphicsItem* item : group->childItems())
        all.append(static_cast<QGraphicsLineItem*>(item));
    return all;
}

inline QList<QGraphicsTextItem*> texts(QGraphicsItemGroup* group)
{
    QList<QGraphicsTextItem*> all;
    for (QGraphicsItem* item : group->childItems())
        all.append(static_cast<QGraphicsTextItem*>(item));
    return all;
}

inline QList<QGraphicsRectItem*> rects(QGraphicsItemGroup* group)
{
    QList<QGraphicsRectItem*> all;
    for (QGraphicsItem* item : group->childItems())
        all.append(static_cast<QGraphicsRectItem*>(item));
    return all;
}

} // namespace charttest
