// The spline item: its control points on the known examples, smooth joins and free ends on random
// points, the crossing and the pointer's hit found from the segments near it against the whole
// stroked curve, the cached picture against the uncached one, the reduced drawing of a long curve,
// and the vertical hover line under a real pointer.
#include "ChartSeriesKit.h"
#include "ChartWindowKit.h"
#include "KtChart.h"
#include "KtValueAxis.h"
#include "support/ProgramTesting.h"

#include <QImage>
#include <QPainter>
#include <QPainterPathStroker>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

using charttest::SplineScene;

namespace {

QImage renderScene(QGraphicsScene& scene, QSize size, qreal ratio = 1.0)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF target(QPointF(0, 0), QSizeF(size));
    scene.render(&painter, target, target);
    painter.end();
    return image;
}

// The share of pixels whose channels differ by more than tolerance.
double differingShare(const QImage& a, const QImage& b, int tolerance)
{
    if (a.size() != b.size())
        return 1.0;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (qAbs(qRed(p) - qRed(q)) > tolerance || qAbs(qGreen(p) - qGreen(q)) > tolerance
                || qAbs(qBlue(p) - qBlue(q)) > tolerance)
                ++differing;
        }
    }
    return double(differing) / (qint64(a.width()) * a.height());
}

int darkPixels(const QImage& image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 160;
    }
    return dark;
}

// The band the pointer's vertical line stands for: 1.4 px wide.
QPainterPath bandAround(const QPainterPath& line)
{
    QPainterPathStroker stroker(QPen(QBrush(Qt::black), 1.4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    return stroker.createStroke(line);
}

struct HoverSeen {
    QPointF point;
    QPointF value;
    bool state;
};

} // namespace

class KtSplineChartItemTest : public QObject {
    Q_OBJECT

private slots:
    void controlPointsOfTheExamples_data()
    {
        QTest::addColumn<QList<QPointF>>("points");
        QTest::addColumn<QList<QPointF>>("controls");
        QTest::newRow("one segment") << QList<QPointF> { { 0, 0 }, { 3, 6 } } << QList<QPointF> { { 1, 2 }, { 2, 4 } };
        QTest::newRow("two segments") << QList<QPointF> { { 0, 0 }, { 1, 1 }, { 2, 0 } }
                                      << QList<QPointF> { { 1.0 / 3, 0.5 }, { 2.0 / 3, 1 }, { 4.0 / 3, 1 }, { 5.0 / 3, 0.5 } };
        QTest::newRow("three segments")
            << QList<QPointF> { { 0, 0 }, { 1, 2 }, { 2, 0 }, { 3, 2 } }
            << QList<QPointF> { { 1.0 / 3, 10.0 / 9 }, { 2.0 / 3, 20.0 / 9 }, { 4.0 / 3, 16.0 / 9 }, { 5.0 / 3, 2.0 / 9 },
                   { 7.0 / 3, -2.0 / 9 }, { 8.0 / 3, 8.0 / 9 } };
        QTest::newRow("one point") << QList<QPointF> { { 1, 1 } } << QList<QPointF>();
    }

    void controlPointsOfTheExamples()
    {
        QFETCH(QList<QPointF>, points);
        QFETCH(QList<QPointF>, controls);
        const QList<QPointF> computed = KtSplineChartItem::calculateControlPoints(points);
        QVERIFY2(charttest::nearLists(computed, controls, 1e-12),
            qPrintable(QStringLiteral("%1 control points").arg(computed.size())));
        // The right-hand sides of the two-segment example.
        if (points.size() == 3) {
            QCOMPARE(KtSplineChartItem::solveFirstControlPoints({ 2, 5 }).value(0), 1.0 / 3);
            QCOMPARE(KtSplineChartItem::solveFirstControlPoints({ 2, 4 }).value(1), 1.0);
        }
    }

    void randomCurvesJoinSmoothlyWithFreeEnds()
    {
        auto& rng = ktest::rng();
        std::uniform_real_distribution<double> gap(0.1, 3);
        std::uniform_real_distribution<double> value(-50, 50);
        for (int run = 0; run < 200; ++run) {
            const int n = 3 + run % 40;
            QList<QPointF> points;
            double x = value(rng);
            for (int i = 0; i < n; ++i) {
                points.append(QPointF(x, value(rng)));
                x += gap(rng);
            }
            const QList<QPointF> c = KtSplineChartItem::calculateControlPoints(points);
            QCOMPARE(c.size(), qsizetype(2 * (n - 1)));
            const double tolerance = 1e-9 * 100;
            for (int i = 0; i + 1 < n - 1; ++i) {
                const QPointF join = points[i + 1];
                // First derivative: 3 (P - C2) at the end of segment i, 3 (C1' - P) at the start of i + 1.
                QVERIFY(charttest::near(join - c[2 * i + 1], c[2 * i + 2] - join, tolerance));
                // Second derivative: 6 (P - 2 C2 + C1) against 6 (P - 2 C1' + C2').
                QVERIFY(charttest::near(join - 2 * c[2 * i + 1] + c[2 * i], join - 2 * c[2 * i + 2] + c[2 * i + 3], tolerance));
            }
            QVERIFY(charttest::near(points[0] - 2 * c[0] + c[1], QPointF(0, 0), tolerance));
            QVERIFY(charttest::near(points[n - 1] - 2 * c[2 * n - 3] + c[2 * n - 4], QPointF(0, 0), tolerance));
        }
    }

    // The crossing against the stroked curve cut by the band around the vertical line (the item's
    // shape intersected with it), on time-ordered walks (the long one with more points than pixels) and on
    // points in no order: the dot lies in the band, on the line as drawn there, and nowhere when the
    // band misses the curve. The stroke's width reaches past the band where the curve is steep, so
    // the two boxes' centres differ by up to the slope times half the pen; a straight curve (below)
    // shows the crossing's own precision.
    void crossingIsTheCentreOfTheCurveInTheBand()
    {
        auto& rng = ktest::rng();
        std::uniform_real_distribution<double> anywhere(0, 1);
        for (int n : { 2, 3, 17, 120, 365, 1500, -30 }) {
            const bool ordered = n > 0;
            const int count = std::abs(n);
            SplineScene s(QSizeF(600, 300), QRectF(0, 80, std::max(1, count - 1), 40));
            s.series.setWidth(1 + count % 3);
            QList<QPointF> points = charttest::randomWalk(rng, count);
            if (!ordered) {
                for (QPointF& p : points)
                    p.setX(anywhere(rng) * (count - 1));
            }
            s.series.set(points);
            const QList<QPointF>& pixels = s.item()->geometryPoints();
            // The curve covers every x between its points' and lies within its control points' hull.
            qreal first = pixels.first().x(), last = first;
            for (const QPointF& p : pixels) {
                first = std::min(first, p.x());
                last = std::max(last, p.x());
            }
            qreal hullFirst = first, hullLast = last;
            for (const QPointF& p : s.item()->controlPoints()) {
                hullFirst = std::min(hullFirst, p.x());
                hullLast = std::max(hullLast, p.x());
            }
            const QPainterPath shape = s.item()->shape();
            std::uniform_real_distribution<double> x(-5, 605);
            // Cutting the whole stroked curve is slow: fewer places on the long one.
            for (int i = 0; i < (count > 1000 ? 20 : 60); ++i) {
                const double at = x(rng);
                QPainterPath line;
                line.moveTo(at, 0);
                line.lineTo(at, 300);
                const QPainterPath cut = shape.intersected(bandAround(line));
                const QPointF crossing = s.item()->crossing(at);
                const QString where = QStringLiteral("%1 points at x %2: %3,%4 against %5,%6")
                                          .arg(n)
                                          .arg(at)
                                          .arg(crossing.x())
                                          .arg(crossing.y())
                                          .arg(cut.boundingRect().center().x())
                                          .arg(cut.boundingRect().center().y());
                if (at < hullFirst - 4 || at > hullLast + 4) {
                    QVERIFY2(cut.isEmpty() && crossing == QPointF(0, 0), qPrintable(where));
                } else if (at > first + 1 && at < last - 1) {
                    // The walk may leave the plot. Then neither finds the curve in the band, but
                    // for the stroke of the curve beside the band grazing it, or the curve's part
                    // kept at the plot's top or bottom edge.
                    const bool none = crossing == QPointF(0, 0);
                    if (cut.isEmpty() || none) {
                        const bool grazing = none
                            ? cut.boundingRect().width() <= 1.42 * s.item()->linePen().widthF() + 1e-6
                            : crossing.y() < 1 || crossing.y() > 299;
                        QVERIFY2(cut.isEmpty() == none || grazing, qPrintable(where));
                        continue;
                    }
                    QVERIFY2(std::abs(crossing.x() - at) <= 0.7 + 1e-9, qPrintable(where));
                    QVERIFY2(cut.boundingRect().adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(crossing),
                        qPrintable(where));
                }
            }
        }
    }

    // On a straight curve the crossing is the point of the line at the pointer's x.
    void crossingOfAStraightCurveIsOnIt()
    {
        SplineScene s(QSizeF(600, 300), QRectF(0, 0, 99, 99));
        QList<QPointF> points;
        for (int i = 0; i < 100; ++i)
            points.append(QPointF(i, 0.5 * i + 20));
        s.series.set(points);
        const QList<QPointF>& pixels = s.item()->geometryPoints();
        const qreal slope
            = (pixels.last().y() - pixels.first().y()) / (pixels.last().x() - pixels.first().x());
        for (qreal at : { 3.25, 100.0, 299.5, 512.75 }) {
            const QPointF c = s.item()->crossing(at);
            QVERIFY2(
                charttest::near(c, QPointF(at, pixels.first().y() + slope * (at - pixels.first().x())), 1e-6),
                qPrintable(QStringLiteral("%1: %2,%3").arg(at).arg(c.x()).arg(c.y())));
        }
    }

    // The pointer is over the curve exactly where the stroked curve is, though only the segments
    // near it are looked at.
    void containsAgreesWithTheShape()
    {
        auto& rng = ktest::rng();
        for (int n : { 2, 365, 8760 }) {
            SplineScene s(QSizeF(600, 300), QRectF(0, 80, n - 1, 40));
            s.series.setWidth(2);
            s.series.set(charttest::randomWalk(rng, n));
            const QPainterPath shape = s.item()->shape();
            std::uniform_int_distribution<qsizetype> index(0, n - 1);
            std::uniform_real_distribution<double> off(-4, 4);
            int inside = 0;
            int judged = 0;
            // A point whose answer changes within a hundredth of a pixel is on the outline's edge,
            // where the whole curve's stroke and the stroke of the segments near the point may
            // differ (the stroker leaves slivers a thousandth of a pixel thin where many short
            // segments join): such a point is not judged.
            const auto onEdge = [&shape](const QPointF& p, bool answer) {
                for (const QPointF d : { QPointF(0.01, 0), QPointF(-0.01, 0), QPointF(0, 0.01), QPointF(0, -0.01) })
                    if (shape.contains(p + d) != answer)
                        return true;
                return false;
            };
            for (int i = 0; i < 300; ++i) {
                const QPointF p = s.item()->geometryPoints()[index(rng)] + QPointF(off(rng), off(rng));
                const bool expected = shape.contains(p);
                if (onEdge(p, expected))
                    continue;
                ++judged;
                inside += expected;
                QVERIFY2(s.item()->contains(p) == expected,
                    qPrintable(QStringLiteral("%1 points at %2,%3").arg(n).arg(p.x()).arg(p.y())));
            }
            // Both answers occur, on nearly every point.
            QVERIFY(judged > 290 && inside > 0 && inside < judged);
        }
    }

    void cachedPictureEqualsTheUncached()
    {
        auto& rng = ktest::rng();
        SplineScene s(QSizeF(300, 150), QRectF(0, 85, 99, 30));
        s.series.setColor(QColor(200, 40, 40));
        s.series.setWidth(2);
        s.series.set(charttest::randomWalk(rng, 100));
        s.item()->setPos(10, 10);
        for (qreal ratio : { 1.0, 2.0 }) {
            s.item()->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
            const QImage cached = renderScene(s.scene, QSize(320, 170), ratio);
            const QImage again = renderScene(s.scene, QSize(320, 170), ratio);
            s.item()->setCacheMode(QGraphicsItem::NoCache);
            const QImage uncached = renderScene(s.scene, QSize(320, 170), ratio);
            ktest::saveScreenshot(cached, QStringLiteral("cached_dpr%1").arg(ratio));
            QVERIFY(darkPixels(uncached) > 200 * ratio);
            QVERIFY2(differingShare(cached, uncached, 48) < 0.002,
                qPrintable(QString::number(differingShare(cached, uncached, 48))));
            QCOMPARE(differingShare(cached, again, 0), 0.0);
        }
    }

    void longCurveIsDrawnFromItsColumns()
    {
        auto& rng = ktest::rng();
        const QList<QPointF> walk = charttest::randomWalk(rng, 10000);
        SplineScene s(QSizeF(400, 200), QRectF(0, 0, 9999, 1));
        qreal lo = walk[0].y(), hi = lo;
        for (const QPointF& p : walk) {
            lo = std::min(lo, p.y());
            hi = std::max(hi, p.y());
        }
        s.series.domain()->setRange(0, 9999, lo, hi);
        s.series.set(walk);
        s.item()->setCacheMode(QGraphicsItem::NoCache);
        QVERIFY(KtXYChartItem::drawsReduced(walk.size(), 400, 1.0));
        const QImage reduced = renderScene(s.scene, QSize(400, 200));
        // The whole curve, drawn point by point.
        QImage whole(400, 200, QImage::Format_ARGB32_Premultiplied);
        whole.fill(Qt::white);
        QPainter painter(&whole);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(s.item()->linePen());
        painter.drawPath(s.item()->curvePath());
        painter.end();
        ktest::saveScreenshot(reduced, QStringLiteral("reduced_10000"));
        ktest::saveScreenshot(whole, QStringLiteral("whole_10000"));
        QVERIFY2(differingShare(reduced, whole, 96) < 0.01, qPrintable(QString::number(differingShare(reduced, whole, 96))));
        const QList<QPointF> columns = KtXYChartItem::reduceToColumns(s.item()->geometryPoints(), 1.0);
        QVERIFY(columns.size() <= 4 * 401);
        QCOMPARE(columns.first(), s.item()->geometryPoints().first());
        QCOMPARE(columns.last(), s.item()->geometryPoints().last());
    }

    void verticalLineFollowsThePointer()
    {
        QQuickView view;
        view.resize(420, 300);
        view.setColor(Qt::white);
        auto* chart = new KtChart(view.contentItem());
        chart->setSize(QSizeF(420, 300));
        auto* series = qobject_cast<KtSplineSeries*>(chart->createSeries(2, QString(), nullptr, nullptr));
        QVERIFY(series != nullptr);
        series->setColor(QColor(30, 110, 220));
        series->setWidth(2);
        series->setVLineColor(QColor(230, 120, 0));
        series->set({ { 0, 1 }, { 1, 3 }, { 2, 2 }, { 3, 5 }, { 4, 4 } });
        QList<HoverSeen> seen;
        connect(series, &KtXYSeries::hoveredVLine, this,
            [&seen](QPointF point, QPointF value, bool state) { seen.append({ point, value, state }); });
        // Room left of the first point.
        auto* axisX = qobject_cast<KtValueAxis*>(series->axisX());
        auto* axisY = qobject_cast<KtValueAxis*>(series->axisY());
        QVERIFY(axisX != nullptr && axisY != nullptr);
        axisX->setRange(-1, 4);
        axisY->setRange(0, 6);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTest::qWait(50);
        const QRectF area = chart->plotArea();
        QVERIFY(area.width() > 100 && area.height() > 100);
        const auto at = [&](qreal value, qreal dy = 0) {
            return QPoint(qRound(area.left() + (value + 1) / 5 * area.width()), qRound(area.center().y() + dy));
        };

        // Without a width the line is off.
        QTest::mouseMove(&view, at(1.5));
        QTest::mouseMove(&view, at(2.5));
        QCOMPARE(seen.size(), 0);

        series->setVLineWidth(0.5);
        QTest::mouseMove(&view, at(1.5));
        QTRY_COMPARE(seen.size(), 1);
        QVERIFY(seen[0].state);
        QCOMPARE(seen[0].point.x(), at(1.5).x());
        QVERIFY(qAbs(seen[0].value.x() - (at(1.5).x() - area.left()) / area.width() * 5 + 1) < 1e-6);
        QVERIFY(seen[0].value.y() > 2 && seen[0].value.y() < 3.2);
        QTest::mouseMove(&view, at(1.5, 30));
        QTest::qWait(20);
        QCOMPARE(seen.size(), 1);
        QTest::mouseMove(&view, at(2.9));
        QTRY_COMPARE(seen.size(), 2);
        QTest::qWait(100);
        ktest::saveScreenshot(view.grabWindow(), QStringLiteral("vertical_line"));

        // Left of the first point: no crossing.
        QTest::mouseMove(&view, at(-0.5));
        QTRY_COMPARE(seen.size(), 3);
        QCOMPARE(seen[2].point, area.topLeft());
        QCOMPARE(seen[2].value, QPointF(-1, 6));

        // Out of the plot area once, then further out: one signal.
        const QPoint outside(qRound(area.left()) - 8, qRound(area.center().y()));
        QTest::mouseMove(&view, outside);
        QTRY_COMPARE(seen.size(), 4);
        QVERIFY(!seen[3].state);
        QCOMPARE(seen[3].value, QPointF(0, 0));
        QCOMPARE(seen[3].point, QPointF(outside) - area.topLeft());
        QTest::mouseMove(&view, outside - QPoint(3, 0));
        QTest::qWait(20);
        QCOMPARE(seen.size(), 4);
        // Back in at the x shown last: the line comes back.
        QTest::mouseMove(&view, at(-0.5, 10));
        QTRY_COMPARE(seen.size(), 5);
        QVERIFY(seen[4].state);
        QTest::qWait(100);
        const QImage shown = view.grabWindow();
        ktest::saveScreenshot(shown, QStringLiteral("vertical_line_left"));
        // The orange line stands in the plot area at the pointer's x.
        const qreal scale = shown.devicePixelRatio();
        const QColor line = shown.pixelColor(qRound(at(-0.5).x() * scale), qRound((area.top() + 20) * scale));
        QVERIFY2(line.red() > line.blue(), qPrintable(line.name()));
    }
};

QTEST_MAIN(KtSplineChartItemTest)
#include "KtSplineChartItem_test.moc"
