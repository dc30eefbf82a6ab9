// The pie item in a shown chart: where the pie lies and how large, what it fills, exploded slices,
// labels hidden at the frame, slices that wait for the first size, and the pointer on slices.
#include "PieTestKit.h"
#include "support/ProgramTesting.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPointer>
#include <QSignalSpy>

using pietest::near;
using pietest::pixelAt;
using pietest::PieWindow;

namespace {

// An item below the pie that records the presses reaching it.
class Below : public QGraphicsObject {
public:
    // There is no shape() override, so the whole rectangle takes the pointer. It has to cover the
    // points the test clicks, otherwise a press that passes through the pie would not be counted.
    QRectF boundingRect() const override { return QRectF(0, 0, 2000, 2000); }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override { }
    int presses = 0;

protected:
    // The base handler is left out on purpose of the count: for an item that is neither movable
    // nor selectable it would ignore the event, while here the press stays accepted and ends at
    // this item.
    void mousePressEvent(QGraphicsSceneMouseEvent*) override { ++presses; }
};

} // namespace

// Tests built on PieWindow check exposed() first, because rendering and pointer events need a
// window on screen. Points come from w.at(angle, distance): degrees clockwise from twelve o'clock,
// and pixels from the centre of the unexploded pie. QVERIFY and QCOMPARE return from the test
// function on failure, so the later lines can rely on what was checked before them.
class KtPieChartItemTest : public QObject {
    Q_OBJECT

private slots:
    void ringGeometryAndFill()
    {
        PieWindow w;
        QVERIFY(w.exposed());
        w.series->setHoleSize(0.5);
        KtPieSlice* first = w.series->append(QStringLiteral("first"), 1);
        KtPieSlice* second = w.series->append(QStringLiteral("second"), 3);
        first->setColor(Qt::red);
        second->setColor(Qt::blue);
        QVERIFY(w.laidOut());
        // The default positions of 0.5 put the centre in the middle of the 400 by 300 plot. Sizes
        // are fractions of half the shorter side, 150 here: the default pie size 0.7 gives 105 and
        // the hole size 0.5 gives 75.
        QCOMPARE(w.item()->pieCenter(), QPointF(200, 150));
        QCOMPARE(w.item()->pieRadius(), 105.0);
        QCOMPARE(w.item()->holeRadius(), 75.0);
        QCOMPARE(w.sliceItem(first)->data().center, QPointF(200, 150));
        QCOMPARE(w.sliceItem(first)->data().radius, 105.0);
        QCOMPARE(w.sliceItem(first)->data().holeRadius, 75.0);

        const QImage image = w.render();
        ktest::saveScreenshot(image, QStringLiteral("ring"));
        // The first slice is the quarter from twelve to three o'clock, between the two circles.
        for (qreal angle : { 5.0, 45.0, 85.0 })
            QVERIFY2(near(pixelAt(image, w.at(angle, 90)), Qt::red), qPrintable(QString::number(angle)));
        // The second slice has 3 of 4 parts, so it runs from 90 to 360 degrees. The samples at 95
        // and 355 lie five degrees inside its edges, which catches a slice that is turned or too
        // short.
        for (qreal angle : { 95.0, 180.0, 355.0 })
            QVERIFY2(near(pixelAt(image, w.at(angle, 90)), Qt::blue), qPrintable(QString::number(angle)));
        // Nothing may be painted in the hole or outside the rim: 60 and 0 are below the hole
        // radius of 75, and 112 is just above the pie radius of 105.
        QCOMPARE(qAlpha(pixelAt(image, w.at(45, 60))), 0);
        QCOMPARE(qAlpha(pixelAt(image, w.at(45, 0))), 0);
        QCOMPARE(qAlpha(pixelAt(image, w.at(45, 112))), 0);
    }

    void donutWithOutsideLabels()
    {
        PieWindow w(QSize(520, 380));
        QVERIFY(w.exposed());
        // Neither call changes the other size: 0.45 is below the default pie size of 0.7, and 0.6
        // is still above 0.45. A hole larger than the pie would have moved both.
        w.series->setHoleSize(0.45);
        w.series->setPieSize(0.6);
        QList<KtPieSlice*> slices;
        qreal value = 100;
        for (int i = 0; i < 12; ++i) {
            // The percentages are sample text for rich two-line labels and are not compared with
            // the real shares. The last label uses other markup, with a centre tag around its
            // lines.
            const QString label = i == 11 ? QStringLiteral("<center>OTHER<br>3.0 %</center>")
                                          : QStringLiteral("COIN%1<br>%2 %").arg(i).arg(value / 4, 0, 'f', 1);
            KtPieSlice* slice = w.series->append(label, value);
            slice->setColor(QColor::fromHsv(i * 30, 220, 220));
            slice->setBorderColor(Qt::white);
            slice->setLabelVisible(true);
            slices << slice;
            // Shrinking by a fifth each time leaves a crowded end: the last value is about 8.6 of
            // a sum of about 465.6, a slice of roughly 6.6 degrees.
            value *= 0.8;
        }
        QVERIFY(w.laidOut());
        const QImage image = w.render();
        ktest::saveScreenshot(image, QStringLiteral("donut-labels"));
        // Sampling halfway between the two circles, and below at the middle angle of the slice,
        // keeps the point away from the white borders even in the narrowest slice.
        const qreal middle = (w.item()->pieRadius() + w.item()->holeRadius()) / 2;
        for (KtPieSlice* slice : std::as_const(slices)) {
            const qreal angle = slice->startAngle() + slice->angleSpan() / 2;
            QVERIFY2(near(pixelAt(image, w.at(angle, middle)), slice->color(), 4), qPrintable(slice->label()));
            QVERIFY2(w.sliceItem(slice)->labelItem()->isVisible(), qPrintable(slice->label()));
        }
    }

    void explodedSliceMovesOut()
    {
        PieWindow w;
        QVERIFY(w.exposed());
        // Two thirds of 150 gives a round radius of 100, which keeps the offsets below easy to
        // check.
        w.series->setPieSize(2.0 / 3.0);
        KtPieSlice* first = w.series->append(QStringLiteral("first"), 1);
        w.series->append(QStringLiteral("second"), 3);
        first->setColor(Qt::red);
        QVERIFY(w.laidOut());
        QCOMPARE(w.item()->pieRadius(), 100.0);
        first->setExploded(true);
        const QPointF centre = w.sliceItem(first)->data().center;
        // The slice covers 0 to 90 degrees, so it moves out along 45 degrees. The shift is 15
        // pixels, 0.15 of the radius, and 15 * sin(45) is 10.6066 on both axes. Because y grows
        // downwards, moving up subtracts. The centre is read straight after setExploded(), so the
        // item must be updated by then without another wait.
        QVERIFY(qAbs(centre.x() - (200 + 10.6066)) < 1e-3);
        QVERIFY(qAbs(centre.y() - (150 - 10.6066)) < 1e-3);
        QCOMPARE(first->data().center, centre);
        const QImage image = w.render();
        ktest::saveScreenshot(image, QStringLiteral("exploded"));
        // Beyond the rim of the pie, inside the moved slice.
        QVERIFY(near(pixelAt(image, w.at(45, 110)), Qt::red));
    }

    void labelAtTheFrameHidesAndComesBack()
    {
        // With a plot of 160 by 120 the pie has a radius of 42, and only 38 pixels remain between
        // its right rim and the frame. The label of the right half does not fit there.
        PieWindow w(QSize(160, 120));
        QVERIFY(w.exposed());
        KtPieSlice* slice = w.series->append(QStringLiteral("A rather long label"), 1);
        w.series->append(QStringLiteral("b"), 1);
        slice->setLabelVisible(true);
        QVERIFY(w.laidOut());
        KtPieSliceItem* item = w.sliceItem(slice);
        QVERIFY(!item->labelItem()->isVisible());
        ktest::saveScreenshot(w.render(), QStringLiteral("label-hidden"));
        // Window, chart and the plot rectangle stored in w are set one by one, as the test does
        // not rely on one following another. The item pointer fetched above is used again
        // afterwards, so a resize has to keep the slice items.
        w.window.resize(QSize(600, 400) + pietest::kAround);
        w.chart->setSize(QSizeF(QSize(600, 400) + pietest::kAround));
        w.plot = pietest::plotRect(QSize(600, 400));
        QVERIFY(w.laidOut());
        QVERIFY(item->labelItem()->isVisible());
        const QImage image = w.render();
        ktest::saveScreenshot(image, QStringLiteral("label-shown"));
        // The label's text is drawn in the label colour (black) somewhere in its rectangle.
        const QRectF text = item->labelTextRect().translated(w.plotOffset());
        // Each pixel that is more than half opaque and has little red adds one. Asking for more
        // than ten proves that text was drawn without depending on the font or its smoothing.
        int dark = 0;
        for (int y = int(text.top()); y < int(text.bottom()); ++y)
            for (int x = int(text.left()); x < int(text.right()); ++x)
                dark += qAlpha(image.pixel(x, y)) > 128 && qRed(image.pixel(x, y)) < 100;
        QVERIFY(dark > 10);
    }

    void slicesBeforeTheFirstSize()
    {
        QQuickWindow window;
        window.resize(QSize(400, 300) + pietest::kAround);
        auto* chart = new KtChart(window.contentItem());
        auto* series = qobject_cast<KtPieSeries*>(chart->createSeries(KtChartInfo::SeriesTypePie, QString()));
        series->append(QStringLiteral("a"), 1)->setColor(Qt::red);
        series->append(QStringLiteral("b"), 1)->setColor(Qt::blue);
        auto* item = qobject_cast<KtPieChartItem*>(series->chartItem());
        // The chart has no size yet, so there is no geometry to build slice items from. They have
        // to appear later from the size change alone, since nothing is appended again.
        QVERIFY(item->sliceItems().isEmpty());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        chart->setSize(QSizeF(QSize(400, 300) + pietest::kAround));
        QTRY_COMPARE(item->sliceItems().size(), 2);
        QCOMPARE(item->pieRadius(), 105.0);
        // The scene image does not exist until the chart has prepared it, so the test waits for
        // the pointer before rendering and reading through it. The copy then has its own pixels.
        QTRY_VERIFY(chart->sceneImage() != nullptr);
        chart->renderScene();
        const QImage image = chart->sceneImage()->copy();
        ktest::saveScreenshot(image, QStringLiteral("first-size"));
        // Centre (220.5, 170.5) in the chart: the first half is on the right.
        QVERIFY(near(image.pixel(220 + 50, 170), Qt::red));
        QVERIFY(near(image.pixel(220 - 50, 170), Qt::blue));
    }

    void destroyedSeriesLeavesTheChart()
    {
        PieWindow w;
        QVERIFY(w.exposed());
        w.series->append(QStringLiteral("a"), 1);
        QVERIFY(w.laidOut());
        QCOMPARE(w.chart->count(), 1);
        delete w.series;
        // The series was deleted here directly, so the pointer in w is reset to keep it from
        // dangling.
        w.series = nullptr;
        QCOMPARE(w.chart->count(), 0);
        QCOMPARE(w.chart->series(0), nullptr);
        const QImage image = w.render();
        // This is the centre of the former pie. One slice without a hole covered it, so a
        // transparent pixel shows that the drawing went away with the series.
        QCOMPARE(qAlpha(image.pixel(220, 170)), 0);
    }

    void opacityAndVisibility()
    {
        PieWindow w;
        QVERIFY(w.exposed());
        // Both properties are compared without waiting, and with no slices in the series: the item
        // takes them over within the setter call.
        w.series->setOpacity(0.5);
        QCOMPARE(w.item()->opacity(), 0.5);
        w.series->setVisible(false);
        QVERIFY(!w.item()->isVisible());
    }

    void hoverIsRelayedWithSliceAndState()
    {
        PieWindow w;
        QVERIFY(w.exposed());
        w.series->setHoleSize(0.3);
        KtPieSlice* first = w.series->append(QStringLiteral("first"), 1);
        KtPieSlice* second = w.series->append(QStringLiteral("second"), 3);
        first->setLabelVisible(true);
        QVERIFY(w.laidOut());
        QSignalSpy hovered(w.series, &KtPieSeries::hovered);
        // Starting outside the pie makes the next move a real entry into the slice.
        QTest::mouseMove(&w.window, QPoint(5, 5));
        QTest::mouseMove(&w.window, w.at(45, 90).toPoint());
        QTRY_COMPARE(hovered.count(), 1);
        QCOMPARE(hovered.at(0).at(0).value<KtPieSlice*>(), first);
        QCOMPARE(hovered.at(0).at(1).toBool(), true);
        QTest::mouseMove(&w.window, w.at(200, 90).toPoint());
        // Going straight from one slice to the other adds two signals, the end of the first hover
        // and then the start of the second, so the count goes from 1 to 3. The order matters to
        // handlers that keep one current slice.
        QTRY_COMPARE(hovered.count(), 3);
        QCOMPARE(hovered.at(1).at(0).value<KtPieSlice*>(), first);
        QCOMPARE(hovered.at(1).at(1).toBool(), false);
        QCOMPARE(hovered.at(2).at(0).value<KtPieSlice*>(), second);
        QCOMPARE(hovered.at(2).at(1).toBool(), true);
        QTest::mouseMove(&w.window, QPoint(5, 5));
        QTRY_COMPARE(hovered.count(), 4);
        hovered.clear();

        // Over the label and over the middle of the arm: nothing.
        KtPieSliceItem* item = w.sliceItem(first);
        QVERIFY(item->labelItem()->isVisible());
        QTest::mouseMove(&w.window, (item->labelTextRect().center() + w.plotOffset()).toPoint());
        // The first two elements of the path are the ends of its first straight piece, and the
        // point lies 70 percent along it. Like the label rectangle it needs plotOffset() to become
        // a window position.
        const QLineF arm(item->labelArmPath().elementAt(0), item->labelArmPath().elementAt(1));
        QTest::mouseMove(&w.window, (arm.pointAt(0.7) + w.plotOffset()).toPoint());
        // An absence needs a fixed wait: QTRY_COMPARE with 0 would succeed at once, before a late
        // signal could arrive.
        QTest::qWait(50);
        QCOMPARE(hovered.count(), 0);
    }

    void clickInTheHoleGoesBelow()
    {
        PieWindow w;
        QVERIFY(w.exposed());
        w.series->setHoleSize(0.5);
        w.series->append(QStringLiteral("a"), 1);
        QVERIFY(w.laidOut());
        auto* below = new Below;
        // The negative z value puts the item under the pie, so it gets just the presses that the
        // slices let through. The scene owns it after addItem().
        below->setZValue(-10);
        w.chart->scene()->addItem(below);
        QSignalSpy clicked(w.series, &KtPieSeries::clicked);
        QSignalSpy pressed(w.series, &KtPieSeries::pressed);
        // The single slice is a full ring from 75 to 105 pixels. A distance of 30 is inside the
        // hole, while 90 in the second click hits the ring and must not reach the item below.
        QTest::mouseClick(&w.window, Qt::LeftButton, {}, w.at(30, 30).toPoint());
        QCOMPARE(below->presses, 1);
        QCOMPARE(clicked.count(), 0);
        QTest::mouseClick(&w.window, Qt::LeftButton, {}, w.at(30, 90).toPoint());
        QCOMPARE(below->presses, 1);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(clicked.count(), 1);
    }

    void deletedHoveredItemEndsItsHover()
    {
        PieWindow w;
        QVERIFY(w.exposed());
        w.series->append(QStringLiteral("a"), 1);
        KtPieSlice* slice = w.series->append(QStringLiteral("b"), 1);
        QVERIFY(w.laidOut());
        QTest::mouseMove(&w.window, QPoint(5, 5));
        QTest::mouseMove(&w.window, w.at(270, 60).toPoint());
        // Removing the slice deletes its item too, and the QPointer lets the test see that moment
        // without touching freed memory.
        QPointer<KtPieSliceItem> item = w.sliceItem(slice);
        QTRY_VERIFY(item->isHovered());
        // The spy is made once the hover has begun, so it records the end alone. It listens to the
        // item itself, and its recorded arguments stay readable after the item is gone.
        QSignalSpy hovered(item.data(), &KtPieSliceItem::hovered);
        QVERIFY(w.series->remove(slice));
        QTRY_VERIFY(item.isNull());
        QCOMPARE(hovered.count(), 1);
        QCOMPARE(hovered.first().first().toBool(), false);
    }

    void clickHandlerClearsTheSeries_data()
    {
        QTest::addColumn<int>("options");
        QTest::newRow("no animation") << int(KtChartInfo::NoAnimation);
        QTest::newRow("animated") << int(KtChartInfo::AllAnimations);
    }

    void clickHandlerClearsTheSeries()
    {
        QFETCH(int, options);
        PieWindow w;
        QVERIFY(w.exposed());
        w.chart->setAnimationOptions(KtChartInfo::AnimationOption(options));
        w.chart->setAnimationDuration(50);
        w.series->append(QStringLiteral("a"), 1)->setColor(Qt::red);
        w.series->append(QStringLiteral("b"), 1)->setColor(Qt::blue);
        QVERIFY(w.laidOut());
        QTRY_COMPARE(w.item()->sliceItems().size(), 2);
        // The wait is longer than the animation of 50 ms, so the click below meets slices in their
        // final place.
        QTest::qWait(120);
        int clicks = 0;
        connect(w.series, &KtPieSeries::clicked, this, [&](KtPieSlice*) {
            ++clicks;
            // This deletes the clicked slice while its own click is still being delivered. The
            // code that emits the signal must not use the slice or its item afterwards as if they
            // still existed.
            w.series->clear();
        });
        QTest::mouseClick(&w.window, Qt::LeftButton, {}, w.at(90, 60).toPoint());
        QCOMPARE(clicks, 1);
        QCOMPARE(w.series->count(), 0);
        // The series is empty at once, but the graphics items may go later, for instance after an
        // animation, so this check is repeated until it holds.
        QTRY_VERIFY(w.item()->childItems().isEmpty());
        // The pie takes new slices afterwards.
        w.series->append(QStringLiteral("c"), 1)->setColor(Qt::green);
        QTest::qWait(120);
        const QImage image = w.render();
        ktest::saveScreenshot(image, QStringLiteral("after-clear-") + QString::number(options));
        // The new slice fills the whole circle, so the point that was red before the click must
        // now be green.
        QVERIFY(near(pixelAt(image, w.at(90, 60)), Qt::green));
        // The handler holds references to locals, and clicks is destroyed before w. Cutting the
        // connection keeps the teardown of the series from calling it.
        disconnect(w.series, nullptr, this, nullptr);
    }
};

QTEST_MAIN(KtPieChartItemTest)
#include "KtPieChartItem_test.moc"
