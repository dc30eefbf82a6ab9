#pragma once
// A line or spline series with a domain and its scene item in a graphics scene, without a chart:
// the item tests drive the series and read the item.

#include "KtLineChartItem.h"
#include "KtLineSeries.h"
#include "KtSplineChartItem.h"
#include "KtSplineSeries.h"
#include "KtXYDomain.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QTest>

#include <random>

namespace charttest {

template <typename Series, typename Item>
struct SeriesScene {
    explicit SeriesScene(QSizeF size = QSizeF(200, 100), QRectF range = QRectF(0, 0, 10, 5))
    {
        series.setDomain(new KtXYDomain);
        series.domain()->setSize(size);
        series.domain()->setRange(range.left(), range.right(), range.top(), range.bottom());
        series.createChartItem(nullptr);
        scene.addItem(item());
    }
    ~SeriesScene()
    {
        // The series deletes its item; the scene must not do so a second time.
        scene.removeItem(item());
    }

    Item* item() const { return static_cast<Item*>(series.chartItem()); }

    void animate(int duration = 20)
    {
        series.setupAnimations(KtChartInfo::SeriesAnimations, duration, QEasingCurve(QEasingCurve::Linear));
    }

    // Runs the event loop until the animation has started and ended.
    void runAnimation()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        auto* animation = item()->xyAnimation();
        if (animation == nullptr)
            return;
        QTRY_VERIFY_WITH_TIMEOUT(animation->state() == QAbstractAnimation::Stopped, 5000);
    }

    Series series;
    QGraphicsScene scene;
};

using LineScene = SeriesScene<KtLineSeries, KtLineChartItem>;
using SplineScene = SeriesScene<KtSplineSeries, KtSplineChartItem>;

// A random walk of n points over x 0 .. n - 1.
inline QList<QPointF> randomWalk(std::mt19937_64& rng, int n, double start = 100)
{
    std::normal_distribution<double> step(0, 1);
    QList<QPointF> points;
    double y = start;
    for (int i = 0; i < n; ++i) {
        points.append(QPointF(i, y));
        y += step(rng);
    }
    return points;
}

inline bool near(const QPointF& a, const QPointF& b, double tolerance = 1e-9)
{
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

inline bool nearLists(const QList<QPointF>& a, const QList<QPointF>& b, double tolerance = 1e-9)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!near(a[i], b[i], tolerance))
            return false;
    }
    return true;
}

} // namespace charttest
