// The line series' scene item: value-to-pixel mapping and back, degenerate ranges, the outline and
// the pointer signals, the animation lists each kind of change prepares, the frames of a new set
// of points, and random changes that each end with the item holding the series' points.
#include "ChartSeriesKit.h"
#include "KtSplineAnimation.h"
#include "support/ProgramTesting.h"

#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using charttest::LineScene;
using charttest::SplineScene;

namespace {

// Plays a mouse event into the scene without a view. The event is sent synchronously, so when this
// returns the item's handlers have run and their signals have been recorded.
void sendMouse(QGraphicsScene& scene, QEvent::Type type, QPointF at)
{
    QGraphicsSceneMouseEvent event(type);
    // The scene picks the item under this position and works out the item's own pos() from it, so
    // pos() is not set here.
    event.setScenePos(at);
    event.setScreenPos(at.toPoint());
    event.setButton(Qt::LeftButton);
    // In Qt, buttons() tells what is still held after the event: on a release the left button is
    // named by button() but is no longer among the held ones.
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    event.setButtonDownScenePos(Qt::LeftButton, at);
    event.setAccepted(false);
    QCoreApplication::sendEvent(&scene, &event);
}

// The lists the animation runs between, once the item has taken in the changes of this turn.
QList<QPointF> keyList(KtXYAnimation& animation, qreal step)
{
    // The cast relies on the animation being a child of the chart item. Changes to the series are
    // gathered first and turned into lists by flushChanges(), so without this call the keys could
    // still be those of an earlier change.
    qobject_cast<KtXYChartItem*>(animation.parent())->flushChanges();
    // Qt gives an invalid variant for a step that has no key, which becomes an empty list here.
    // Callers ask for 0 and 1 only, the start and the end.
    return animation.keyValueAt(step).value<QList<QPointF>>();
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. The animated tests fill the series before they call animate(), so that
// the change made afterwards is the one whose lists are examined.
class KtLineSeriesTest : public QObject {
    Q_OBJECT

private slots:
    // The plot is 200 by 100 pixels for x from 0 to 10 and y from 0 to 5, so a unit is 20 pixels
    // on both axes and y is flipped. The value (2, 4) lands at x = 2 * 20 = 40 and y = 100 - 4 *
    // 20 = 20.
    void mapsValuesToPixelsAndBack()
    {
        LineScene s;
        s.series.append({ QPointF(0, 0), QPointF(5, 2.5), QPointF(10, 5) });
        QCOMPARE(s.item()->geometryPoints(), (QList<QPointF> { { 0, 100 }, { 100, 50 }, { 200, 0 } }));
        QCOMPARE(s.item()->domainPoint(QPointF(100, 50)), QPointF(5, 2.5));
        // The way back: 20 / 20 = 1 for x, and (100 - 80) / 20 = 1 for y.
        QCOMPARE(s.item()->domainPoint(QPointF(20, 80)), QPointF(1, 1));
        QCOMPARE(s.item()->geometryPoint(QPointF(2, 4)), QPointF(40, 20));
    }

    void degenerateRangeGivesNoLine()
    {
        // The x range starts at 3 and has no width, so there is no scale to divide by, although
        // the y range is usable.
        LineScene s(QSizeF(200, 100), QRectF(3, 0, 0, 5));
        s.series.append({ QPointF(3, 1), QPointF(3, 2) });
        // Either no points or points at the origin are accepted; the loop below checks nothing
        // when the list is empty.
        QVERIFY(s.item()->geometryPoints().size() <= 2);
        for (const QPointF& p : s.item()->geometryPoints())
            QCOMPARE(p, QPointF(0, 0));
        // Both directions of the mapping answer with the origin instead of an infinite or
        // undefined number.
        QCOMPARE(s.item()->domainPoint(QPointF(50, 50)), QPointF(0, 0));
        QCOMPARE(s.item()->geometryPoint(QPointF(3, 1)), QPointF(0, 0));
        s.series.clear();
        QVERIFY(s.item()->geometryPoints().isEmpty());
        // Once the series is cleared the bounding rectangle has to be empty too, with nothing left
        // over from the earlier points.
        QCOMPARE(s.item()->boundingRect(), QRectF(0, 0, 0, 0));
    }

    void outlineIsABandAroundTheLine()
    {
        // The value 2.5 is the middle of the y range, so the line lies level at pixel row 50.
        LineScene s;
        s.series.setWidth(3);
        s.series.append({ QPointF(0, 2.5), QPointF(10, 2.5) });
        const QPainterPath shape = s.item()->shape();
        QVERIFY(shape.contains(QPointF(100, 50 + 2.0)));
        QVERIFY(!shape.contains(QPointF(100, 50 + 2.3)));
        // The band is 1.42 times the pen's width: 3 * 1.42 = 4.26 pixels, or 2.13 on each side of
        // the line. That is why 2.0 below the line is inside and 2.3 is outside.
        QCOMPARE(shape.boundingRect().height(), 3 * 1.42);
        // With points shown, every point carries a circle of the pen's width as radius.
        s.series.setPointsVisible(true);
        QVERIFY(s.item()->linePath().contains(QPointF(0, 50 + 2.9)));
        // 3.5 pixels below the point is outside both the circle of radius 3 and the plain band of
        // 2.13, so this holds only if the shape is widened around the circles as well.
        QVERIFY(s.item()->shape().contains(QPointF(200, 50 + 3.5)));
    }

    // The press at pixel 40 stands for x = 40 / 20 = 2. The release at pixel 120 would be 6, yet
    // released and clicked both repeat the 2 of the press, and the click is reported although the
    // pointer has moved 80 pixels.
    void pressAndReleaseCarryThePressedValue()
    {
        LineScene s;
        s.series.setWidth(4);
        s.series.append({ QPointF(0, 2.5), QPointF(10, 2.5) });
        QStringList seen;
        connect(&s.series, &KtXYSeries::pressed, this, [&](QPointF p) { seen << QStringLiteral("pressed %1").arg(p.x()); });
        connect(&s.series, &KtXYSeries::released, this, [&](QPointF p) { seen << QStringLiteral("released %1").arg(p.x()); });
        connect(&s.series, &KtXYSeries::clicked, this, [&](QPointF p) { seen << QStringLiteral("clicked %1").arg(p.x()); });
        sendMouse(s.scene, QEvent::GraphicsSceneMousePress, QPointF(40, 50));
        sendMouse(s.scene, QEvent::GraphicsSceneMouseRelease, QPointF(120, 50));
        QCOMPARE(seen, (QStringList { "pressed 2", "released 2", "clicked 2" }));
        seen.clear();
        // A release the item gets without its press: it grabs the mouse only after a press.
        QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
        // This event goes to the item directly, so the scene does not translate a position and the
        // item's own coordinates are set by hand.
        release.setPos(QPointF(60, 50));
        s.scene.sendEvent(s.item(), &release);
        // Pixel 60 would be the value 3, but the value remembered from the last press is still
        // reported, and no click follows because no new press came before.
        QCOMPARE(seen, (QStringList { "released 2" }));
    }

    void appendPreparesAGrowingPoint()
    {
        LineScene s;
        s.series.append({ QPointF(0, 0), QPointF(5, 5), QPointF(10, 0) });
        s.animate();
        s.series.insert(1, 2.5, 5);
        KtXYAnimation* animation = s.item()->xyAnimation();
        QCOMPARE(animation->kind(), int(KtXYAnimation::PointAdded));
        QCOMPARE(animation->index(), 1);
        const QList<QPointF> start = keyList(*animation, 0);
        // Both lists have four entries so that they can be blended entry by entry. The inserted
        // point starts on its left neighbour at (0, 100) and travels to its own place at (50, 0);
        // the others stay where they are.
        QCOMPARE(start, (QList<QPointF> { { 0, 100 }, { 0, 100 }, { 100, 0 }, { 200, 100 } }));
        QCOMPARE(keyList(*animation, 1), s.item()->geometryPoints());
        s.runAnimation();
        QCOMPARE(s.item()->geometryPoints(), (QList<QPointF> { { 0, 100 }, { 50, 0 }, { 100, 0 }, { 200, 100 } }));
    }

    void removingPointZeroSlidesOntoItsNeighbour()
    {
        LineScene s;
        s.series.append({ QPointF(0, 0), QPointF(5, 5), QPointF(10, 0) });
        s.animate();
        s.series.remove(0);
        KtXYAnimation* animation = s.item()->xyAnimation();
        QCOMPARE(animation->kind(), int(KtXYAnimation::PointRemoved));
        QCOMPARE(animation->index(), 0);
        // The end list keeps three entries although the series has two points. Point zero has no
        // left neighbour, so it slides onto the one that followed it, at (100, 0).
        QCOMPARE(keyList(*animation, 1), (QList<QPointF> { { 100, 0 }, { 100, 0 }, { 200, 100 } }));
        s.runAnimation();
        // Once the animation is over the doubled entry is gone and the item holds the two points
        // of the series.
        QCOMPARE(s.item()->geometryPoints(), (QList<QPointF> { { 100, 0 }, { 200, 100 } }));
    }

    void middlePointRemovedAnimatesThroughItsNeighbour()
    {
        LineScene s;
        const QPointF a(0, 0), b(5, 5), c(10, 0);
        s.series.append({ a, b, c });
        s.animate();
        s.series.remove(1);
        KtXYAnimation* animation = s.item()->xyAnimation();
        QCOMPARE(keyList(*animation, 0), (QList<QPointF> { { 0, 100 }, { 100, 0 }, { 200, 100 } }));
        // A removed point that has a left neighbour ends on that one: (100, 0) moves to (0, 100),
        // so the line closes to a straight one before the entry is dropped.
        QCOMPARE(keyList(*animation, 1), (QList<QPointF> { { 0, 100 }, { 0, 100 }, { 200, 100 } }));
        s.runAnimation();
        QCOMPARE(s.item()->geometryPoints(), (QList<QPointF> { { 0, 100 }, { 200, 100 } }));
    }

    void replacingMovesEveryPoint()
    {
        LineScene s;
        s.series.append({ QPointF(0, 0), QPointF(5, 5), QPointF(10, 0) });
        s.animate();
        s.series.replace(2, 10, 5);
        KtXYAnimation* animation = s.item()->xyAnimation();
        QCOMPARE(animation->kind(), int(KtXYAnimation::PointsMoved));
        QCOMPARE(keyList(*animation, 0).size(), keyList(*animation, 1).size());
        // A second change before the first frame keeps the first one's start.
        s.series.replace(1, 5, 0);
        QCOMPARE(keyList(*animation, 0), (QList<QPointF> { { 0, 100 }, { 100, 0 }, { 200, 100 } }));
        // The end list takes in both replacements: the middle point drops to row 100 and the last
        // one rises to row 0.
        QCOMPARE(keyList(*animation, 1), (QList<QPointF> { { 0, 100 }, { 100, 100 }, { 200, 0 } }));
        // A domain change that keeps the count moves the points too.
        s.runAnimation();
        // Doubling the x range halves the scale to 10 pixels per unit, so x = 5 moves from pixel
        // 100 to 50 and x = 10 from 200 to 100, while y stays.
        s.series.domain()->setRange(0, 20, 0, 5);
        QCOMPARE(animation->kind(), int(KtXYAnimation::PointsMoved));
        s.runAnimation();
        QCOMPARE(s.item()->geometryPoints(), (QList<QPointF> { { 0, 100 }, { 50, 100 }, { 100, 0 } }));
    }

    void newPointsAreRevealedFromTheLeft_data()
    {
        QTest::addColumn<qreal>("progress");
        QTest::addColumn<int>("linePoints");
        QTest::addColumn<int>("splinePoints");
        QTest::newRow("start") << 0.0 << 0 << 0;
        // A quarter of ten points is 2.5: the line is expected to show three points by then, the
        // spline two.
        QTest::newRow("quarter") << 0.25 << 3 << 2;
        QTest::newRow("end") << 1.0 << 10 << 10;
    }

    void newPointsAreRevealedFromTheLeft()
    {
        QFETCH(qreal, progress);
        QFETCH(int, linePoints);
        QFETCH(int, splinePoints);
        QList<QPointF> ten;
        QList<QPointF> twelve;
        // Points 0 to 9 go to the first list and only 10 and 11 to the second; joining them
        // afterwards gives all twelve in order. The largest x is 11 * 0.8 = 8.8, inside the range
        // of 0 to 10.
        for (int i = 0; i < 12; ++i)
            (i < 10 ? ten : twelve).append(QPointF(i * 0.8, i % 3));
        twelve = ten + twelve;
        // Fewer points than before: a new set, not a point added or removed.
        LineScene line;
        line.series.append(twelve);
        line.animate(1000);
        line.series.removePoints(10, 2);
        QCOMPARE(line.item()->geometryPoints().size(), 10);
        KtXYAnimation* lineAnimation = line.item()->xyAnimation();
        QCOMPARE(lineAnimation->kind(), int(KtXYAnimation::NewPoints));
        // Setting the time by hand computes the frame at once, with no event loop and no
        // dependence on the speed of the machine: progress 0.25 is 250 of the 1000 milliseconds.
        lineAnimation->setCurrentTime(int(progress * 1000));
        QCOMPARE(lineAnimation->currentValue().value<QList<QPointF>>().size(), linePoints);

        SplineScene spline;
        spline.series.append(twelve);
        spline.animate(1000);
        spline.series.removePoints(10, 2);
        QCOMPARE(spline.item()->geometryPoints().size(), 10);
        KtSplineAnimation* splineAnimation = spline.item()->splineAnimation();
        QCOMPARE(splineAnimation->kind(), int(KtXYAnimation::NewPoints));
        QVERIFY(splineAnimation->isValid());
        splineAnimation->setCurrentTime(int(progress * 1000));
        const KtSplineVector frame = splineAnimation->currentValue().value<KtSplineVector>();
        QCOMPARE(frame.points.size(), splinePoints);
        // Each segment between two points has two control points, so two points carry 2 and ten
        // carry 18. The case of no points is split off because the formula would give -2.
        QCOMPARE(frame.controlPoints.size(), splinePoints > 0 ? 2 * (splinePoints - 1) : 0);
    }

    void discardedAnimationDoesNotStart()
    {
        LineScene s;
        s.series.append({ QPointF(0, 0), QPointF(5, 5) });
        s.animate();
        s.series.append(10, 0);
        // Guarded because the animation is deleted further down; the pointer turns null by itself
        // then.
        QPointer<KtXYAnimation> first = s.item()->xyAnimation();
        s.animate();
        QVERIFY(first->isDiscarded());
        // The start of an animation waits in the event queue. Processing events gives the
        // discarded one its chance to start, which it must not take.
        QCoreApplication::processEvents();
        QCOMPARE(first.isNull() ? QAbstractAnimation::Stopped : first->state(), QAbstractAnimation::Stopped);
        // The deletion is only posted, and this test does not return to an event loop that would
        // deliver it, so it is delivered explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
    }

    void randomChangesEndWithTheSeriesPoints()
    {
        auto& rng = ktest::rng();
        // The same steps run once on a line and once on a spline, through the base classes of
        // series and item.
        for (int run = 0; run < 2; ++run) {
            const bool spline = run == 1;
            LineScene line;
            SplineScene curve;
            KtXYSeries& series = spline ? static_cast<KtXYSeries&>(curve.series) : line.series;
            auto* item = spline ? static_cast<KtXYChartItem*>(curve.item()) : line.item();
            series.append(charttest::randomWalk(rng, 12, 2.5));
            spline ? curve.animate(5) : line.animate(5);
            std::uniform_int_distribution<int> op(0, 6);
            // Heights fill the y range of 0 to 5; the x values are doubled where they are used, to
            // fill 0 to 10.
            std::uniform_real_distribution<double> value(0, 5);
            for (int step = 0; step < 60; ++step) {
                const int n = series.count();
                // The upper bound is held at 0 because a distribution from 0 to -1 is not allowed;
                // the removals may empty the series.
                std::uniform_int_distribution<int> index(0, std::max(0, n - 1));
                switch (op(rng)) {
                case 0: series.append(value(rng) * 2, value(rng)); break;
                case 1: series.insert(index(rng), value(rng) * 2, value(rng)); break;
                case 2: series.remove(index(rng)); break;
                case 3: series.replace(index(rng), value(rng) * 2, value(rng)); break;
                // At the last index only one point is left to remove, so this also covers a count
                // that reaches past the end.
                case 4: series.removePoints(index(rng), 2); break;
                // A whole new set of 2 to 10 points, which may be fewer, more or as many as
                // before.
                case 5: series.set(charttest::randomWalk(rng, 2 + index(rng) % 9, 2.5)); break;
                default:
                    // Two changes in one turn of the event loop.
                    series.append(value(rng) * 2, value(rng));
                    series.remove(0);
                    break;
                }
                spline ? curve.runAnimation() : line.runAnimation();
                // The expectation is computed from the series and its domain afresh, so an error
                // carried along in the item from an earlier step shows up too.
                const QList<QPointF> expected = series.domain()->calculateGeometryPoints(series.points());
                QVERIFY2(charttest::nearLists(item->geometryPoints(), expected),
                    qPrintable(QStringLiteral("%1 step %2: %3 points, %4 expected")
                                   .arg(spline ? "spline" : "line").arg(step)
                                   .arg(item->geometryPoints().size()).arg(expected.size())));
                if (spline) {
                    const qsizetype count = curve.item()->controlPoints().size();
                    QCOMPARE(count, expected.size() >= 2 ? 2 * (expected.size() - 1) : 0);
                }
            }
        }
    }

    void drawsThePolyline()
    {
        LineScene s;
        s.series.setWidth(3);
        s.series.setColor(QColor(20, 90, 200));
        s.series.append({ QPointF(0, 1), QPointF(4, 4), QPointF(7, 2), QPointF(10, 3) });
        QImage image(220, 120, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The plot of 200 by 100 gets a margin of 10 pixels on all sides, and the equal source and
        // target rectangles keep the scale at one. Positions in the image are therefore geometry
        // plus (10, 10).
        s.item()->setPos(10, 10);
        s.scene.render(&painter, QRectF(0, 0, 220, 120), QRectF(0, 0, 220, 120));
        painter.end();
        ktest::saveScreenshot(image, QStringLiteral("line"));
        // On the line at every point and halfway between, white far from it.
        const QList<QPointF> geometry = s.item()->geometryPoints();
        for (qsizetype i = 0; i < geometry.size(); ++i) {
            const QPointF at = geometry[i] + QPointF(10, 10);
            // The last point has no segment after it, so its midpoint falls back to the point
            // itself.
            const QPointF mid = i + 1 < geometry.size() ? (geometry[i] + geometry[i + 1]) / 2 + QPointF(10, 10) : at;
            for (QPointF p : { at, mid }) {
                const QColor c = image.pixelColor(std::clamp(int(p.x()), 0, 219), std::clamp(int(p.y()), 0, 119));
                // The bounds are loose to allow for smoothed edges, but white, with a red of 255,
                // still fails them.
                QVERIFY2(c.blue() > 150 && c.red() < 120, qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
            }
        }
        // Row 115 lies 5 pixels below the plot, which ends at row 110.
        QCOMPARE(image.pixelColor(110, 115), QColor(Qt::white));
    }
};

QTEST_MAIN(KtLineSeriesTest)
#include "KtLineSeries_test.moc"
