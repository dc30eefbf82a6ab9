// The chart item: its properties and margins, the one series it holds and its axes, pointer input
// forwarded into the scene, and the order in which chart, series and axes may go away.
#include "ChartDefaults.h"
#include "ChartTestKit.h"
#include "KtAxes.h"
#include "KtCartesianChartLayout.h"
#include "KtChart.h"
#include "KtChartPresenter.h"
#include "KtChartW.h"
#include "KtMargins.h"

#include <QGraphicsScene>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using charttest::Seen;
using charttest::TestAxis;
using charttest::TestSeries;

namespace {

// Lets a chart's layout settle, so that a later invalidation shows.
void settle(KtChart& chart)
{
    // Processing events can itself post new layout requests; these are delivered by the second
    // call. A failed check marks the running test as failed but returns only from this helper, not
    // from the test that called it.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QVERIFY(chart.chartRoot()->layout()->isActivated());
}

// Installed on a chart, it hides newly parented children from it: a filter that returns true ends
// the event's delivery, so the chart's own handling of ChildAdded does not run. All other events
// pass.
class SwallowChildAdded : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::ChildAdded; }
};

// Reduces the recorded events to their types, so that a test can compare a whole sequence,
// including its order and anything unexpected in it, in one step.
QList<QEvent::Type> types(const QList<Seen>& seen)
{
    QList<QEvent::Type> result;
    for (const Seen& s : seen)
        result.append(s.type);
    return result;
}

// The mouse events among them, without the hover events the scene makes of forwarded moves.
QList<Seen> mouseOnly(const QList<Seen>& seen)
{
    QList<Seen> result;
    for (const Seen& s : seen) {
        if (s.type != QEvent::GraphicsSceneHoverEnter && s.type != QEvent::GraphicsSceneHoverMove
            && s.type != QEvent::GraphicsSceneHoverLeave)
            result.append(s);
    }
    return result;
}

} // namespace

// Most tests hand a series to the chart with setParent(), which the chart answers at once by
// passing it to its root widget. From then on the root owns the series and the series owns its
// axes, so the deletion tests follow that chain. Tests that look for a layout invalidation call
// settle() first.
class KtChartTest : public QObject {
    Q_OBJECT

private slots:
    void emptyChart()
    {
        KtChart chart;
        // Without a series the lookups by index or by series answer null, and removing everything
        // is allowed although there is nothing to remove.
        QCOMPARE(chart.count(), 0);
        QCOMPARE(chart.series(0), nullptr);
        QCOMPARE(chart.axisX(), nullptr);
        QCOMPARE(chart.axisY(), nullptr);
        QCOMPARE(chart.axisX(nullptr), nullptr);
        chart.removeAllSeries();
        QCOMPARE(chart.animationOptions(), KtChartInfo::NoAnimation);
        QCOMPARE(chart.animationDuration(), 1000);
        QCOMPARE(chart.animationEasingCurve(), QEasingCurve(QEasingCurve::OutQuart));
        QCOMPARE(chart.localizeNumbers(), false);
        QCOMPARE(chart.locale(), QLocale());
        QVERIFY(chart.flags() & QQuickItem::ItemHasContents);
        QCOMPARE(chart.acceptedMouseButtons(), Qt::AllButtons);
        QVERIFY(chart.acceptHoverEvents());
        // Even an empty chart has two scene items. items() lists the topmost first, so the plot
        // area's background must lie above the root, and nothing else may be in the scene.
        QCOMPARE(chart.scene()->items(),
            (QList<QGraphicsItem*>{
                chart.chartRoot()->presenter()->plotAreaBackground(), chart.chartRoot() }));
    }

    void unsetMarkers()
    {
        QCOMPARE(chartDefaultPen(), chartDefaultPen());
        // The marker is one object handed out by reference, not a new pen for each call.
        QCOMPARE(&chartDefaultPen(), &chartDefaultPen());
        // The marker's odd colour and width keep an ordinary pen from being equal to it by chance,
        // since "not set" is recognised by comparing values.
        QVERIFY(chartDefaultPen() != QPen(QBrush(Qt::black), 1, Qt::SolidLine));
        QCOMPARE(chartDefaultPen().color(), QColor(1, 2, 0, 255));
        QCOMPARE(chartDefaultPen().widthF(), 0.93247536);
        QCOMPARE(chartDefaultBrush().style(), Qt::Dense7Pattern);
        QCOMPARE(chartDefaultFont().pointSizeF(), 8.34563465);
        // A marker turns into the plain default object; anything else passes through unchanged,
        // like the red pen below.
        QCOMPARE(chartPenOrDefault(chartDefaultPen()), QPen());
        QCOMPARE(chartPenOrDefault(QPen(Qt::red)), QPen(Qt::red));
        QCOMPARE(chartBrushOrDefault(chartDefaultBrush()), QBrush());
        QCOMPARE(chartFontOrDefault(chartDefaultFont()), QFont());
        // The marker's colour also counts as unset, but only when all four components match: with
        // alpha 254 instead of 255 it is kept as a colour.
        QCOMPARE(chartColorOrBlack(QColor(1, 2, 0, 255)), QColor(Qt::black));
        QCOMPARE(chartColorOrBlack(QColor(1, 2, 0, 254)), QColor(1, 2, 0, 254));
    }

    void axesHolderAnnouncesEveryWrite()
    {
        KtAxes holder;
        TestAxis axis;
        QSignalSpy x(&holder, &KtAxes::axisXChanged);
        holder.setAxisX(&axis);
        // Writing the same axis again still emits, unlike the chart's own properties in
        // equalWritesEmitNothing, so a receiver must cope with an axis it already has.
        holder.setAxisX(&axis);
        QCOMPARE(x.count(), 2);
        QCOMPARE(holder.axisX(), &axis);
        // The holder does not keep a dangling pointer: once the axis is deleted, its slot reads
        // null.
        auto* gone = new TestAxis;
        holder.setAxisYRight(gone);
        delete gone;
        QCOMPARE(holder.axisYRight(), nullptr);
    }

    void unknownSeriesTypesCreateNothing_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("3") << 3;
        QTest::newRow("-1") << -1;
        QTest::newRow("99") << 99;
    }

    void unknownSeriesTypesCreateNothing()
    {
        QFETCH(int, type);
        KtChart chart;
        // An unknown type gives null and leaves the chart without a series, so callers have to
        // check the result.
        QCOMPARE(chart.createSeries(type, QString(), nullptr, nullptr), nullptr);
        QCOMPARE(chart.count(), 0);
    }

    void equalWritesEmitNothing_data()
    {
        // Each row names a property, the value a new chart has for it, a different value, and the
        // change signal. "current" has to match the defaults checked in emptyChart, or the first
        // write would be a real change.
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("current");
        QTest::addColumn<QVariant>("other");
        QTest::addColumn<QByteArray>("signal");
        // SIGNAL() gives the string form that QSignalSpy needs when the signal is chosen at run
        // time. A misspelt signature would leave the spy without a connection, which the expected
        // count of 1 after the second write brings to light.
        QTest::newRow("animationDuration")
            << QByteArray("animationDuration") << QVariant(1000) << QVariant(250)
            << QByteArray(SIGNAL(animationDurationChanged(int)));
        QTest::newRow("animationEasingCurve")
            << QByteArray("animationEasingCurve") << QVariant::fromValue(QEasingCurve(QEasingCurve::OutQuart))
            << QVariant::fromValue(QEasingCurve(QEasingCurve::InBack))
            << QByteArray(SIGNAL(animationEasingCurveChanged(QEasingCurve)));
        QTest::newRow("localizeNumbers") << QByteArray("localizeNumbers") << QVariant(false) << QVariant(true)
                                         << QByteArray(SIGNAL(localizeNumbersChanged()));
        QTest::newRow("locale") << QByteArray("locale") << QVariant(QLocale())
                                << QVariant(QLocale(QLocale::German)) << QByteArray(SIGNAL(localeChanged()));
    }

    void equalWritesEmitNothing()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, current);
        QFETCH(QVariant, other);
        QFETCH(QByteArray, signal);
        QQuickWindow window;
        KtChart chart(window.contentItem());
        chart.setSize(QSizeF(300, 200));
        auto* series = new TestSeries;
        series->setParent(&chart);
        settle(chart);
        // Adding the series may already have set up its animation, so the test counts from here
        // and not from zero.
        const int setups = series->animationSetups;
        QSignalSpy spy(&chart, signal.constData());

        // setProperty() returns true only if the property is declared and the value converts, so a
        // wrong name in the table fails here instead of passing as a write without effect.
        QVERIFY(chart.setProperty(property, current));
        QCOMPARE(spy.count(), 0);
        QVERIFY(chart.chartRoot()->layout()->isActivated());
        QCOMPARE(series->animationSetups, setups);

        QVERIFY(chart.setProperty(property, other));
        QCOMPARE(spy.count(), 1);
        QVERIFY(!chart.chartRoot()->layout()->isActivated());
        QCOMPARE(chart.property(property), other);
        // Only the two properties whose names start with "animation" make the series set up its
        // animation again; the number and locale settings just invalidate the layout.
        const bool animationSetting = property.startsWith("animation");
        QCOMPARE(series->animationSetups, setups + (animationSetting ? 1 : 0));
    }

    void animationOptions_data()
    {
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("read");
        QTest::addColumn<int>("setups");
        QTest::newRow("AllAnimations")
            << int(KtChartInfo::AllAnimations) << int(KtChartInfo::AllAnimations) << 1;
        QTest::newRow("SeriesAnimations")
            << int(KtChartInfo::SeriesAnimations) << int(KtChartInfo::SeriesAnimations) << 1;
        // No setup is expected here because NoAnimation is what a new chart has, so this is a
        // write of the same value.
        QTest::newRow("NoAnimation") << int(KtChartInfo::NoAnimation) << int(KtChartInfo::NoAnimation) << 0;
    }

    void animationOptions()
    {
        QFETCH(int, written);
        QFETCH(int, read);
        QFETCH(int, setups);
        KtChart chart;
        auto* series = new TestSeries;
        series->setParent(&chart);
        // Only setups caused by the option itself are to be counted, not those from adding the
        // series.
        const int before = series->animationSetups;
        chart.setAnimationOptions(KtChartInfo::AnimationOption(written));
        QCOMPARE(int(chart.animationOptions()), read);
        QCOMPARE(series->animationSetups, before + setups);
        // The item has an animation exactly when the written option contains the series bit, which
        // holds for AllAnimations as well.
        QCOMPARE(series->testItem()->animation() != nullptr, bool(written & KtChartInfo::SeriesAnimations));
        // AllAnimations after SeriesAnimations keeps the series bit: the series is not set up again.
        if (written == KtChartInfo::SeriesAnimations) {
            chart.setAnimationOptions(KtChartInfo::AllAnimations);
            QCOMPARE(chart.animationOptions(), KtChartInfo::AllAnimations);
            QCOMPARE(series->animationSetups, before + setups);
        }
    }

    void margins_data()
    {
        // "signalled" lists the arguments of topChanged, the new top first and then the three
        // other margins; an empty list means that no signal may come. "stored" is the top margin
        // afterwards.
        QTest::addColumn<int>("top");
        QTest::addColumn<QVariantList>("signalled");
        QTest::addColumn<int>("stored");
        QTest::newRow("-5 is ignored") << -5 << QVariantList{} << 20;
        QTest::newRow("20 is the current") << 20 << QVariantList{} << 20;
        QTest::newRow("10") << 10 << QVariantList{ 10, 20, 20, 20 } << 10;
        // Zero is a valid margin: only negative values are refused.
        QTest::newRow("0") << 0 << QVariantList{ 0, 20, 20, 20 } << 0;
    }

    void margins()
    {
        QFETCH(int, top);
        QFETCH(QVariantList, signalled);
        QFETCH(int, stored);
        KtChart chart;
        KtMargins* m = chart.margins();
        QCOMPARE(QMargins(*m), QMargins(20, 20, 20, 20));
        // Read through the property system, which also checks that the root declares "margins" as
        // a property.
        QCOMPARE(chart.chartRoot()->property("margins").value<QMargins>(), QMargins(20, 20, 20, 20));
        QSignalSpy topSpy(m, &KtMargins::topChanged);
        QSignalSpy chartSpy(&chart, &KtChart::marginsChanged);
        m->setTop(top);
        QCOMPARE(topSpy.count(), signalled.isEmpty() ? 0 : 1);
        if (!signalled.isEmpty())
            QCOMPARE(topSpy.at(0), signalled);
        // The chart reports its margins exactly as often as the top margin was reported, so an
        // ignored write stays silent on both objects.
        QCOMPARE(chartSpy.count(), topSpy.count());
        QCOMPARE(m->top(), stored);
        // QMargins takes left, top, right, bottom, so the changed value is the second one. The
        // root must have it at once, without a layout run.
        QCOMPARE(chart.chartRoot()->margins(), QMargins(20, stored, 20, 20));
    }

    void plotArea()
    {
        QQuickWindow window;
        KtChart chart(window.contentItem());
        chart.setSize(QSizeF(400, 300));
        settle(chart);
        // The margins of 20 and a further 0.5 are taken off on each side: 400 - 2 * 20.5 = 359 and
        // 300 - 2 * 20.5 = 259.
        const QRectF computed(20.5, 20.5, 359, 259);
        QCOMPARE(chart.plotArea(), computed);
        QSignalSpy spy(&chart, &KtChart::plotAreaChanged);
        // A rectangle set by hand replaces the computed one and takes effect at once; no settle()
        // is needed before reading it.
        chart.setPlotArea(QRectF(10, 10, 100, 50));
        QCOMPARE(chart.plotArea(), QRectF(10, 10, 100, 50));
        QCOMPARE(spy.count(), 1);
        // An empty rectangle means "compute it again". The signal then carries the computed area,
        // not the empty rectangle that was written.
        chart.setPlotArea(QRectF());
        QCOMPARE(chart.plotArea(), computed);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toRectF(), computed);
    }

    void resizeToNothingKeepsTheRoot()
    {
        KtChart chart;
        chart.setSize(QSizeF(300, 200));
        QCOMPARE(chart.chartRoot()->size(), QSizeF(300, 200));
        // This makes the chart 0 by 200. Such an empty size is not passed on, so the root keeps
        // its last usable one until the chart has an area again.
        chart.setWidth(0);
        QCOMPARE(chart.chartRoot()->size(), QSizeF(300, 200));
        chart.setSize(QSizeF(320, 240));
        QCOMPARE(chart.chartRoot()->size(), QSizeF(320, 240));
    }

    void oneSeries()
    {
        KtChart chart;
        auto* first = new TestSeries;
        first->setParent(&chart); // child event: the root widget adopts it
        QCOMPARE(chart.count(), 1);
        QCOMPARE(chart.series(0), first);
        // The index is not looked at while a series is held: 5 gives the same one as 0.
        QCOMPARE(chart.series(5), first);
        // The series was given to the chart, yet its parent is now the root widget, so it must be
        // looked for among the root's children.
        QCOMPARE(first->parent(), chart.chartRoot());
        QCOMPARE(first->chart(), chart.chartRoot());
        QVERIFY(first->domain() != nullptr);

        // Adding the held series again does nothing: its domain is not set up a second time and
        // its item is not listed twice.
        chart.chartRoot()->addSeries(first);
        QCOMPARE(first->setupDomains, 1);
        QCOMPARE(chart.chartRoot()->presenter()->chartItems().size(), 1);

        auto* second = new TestSeries;
        // The chart holds one series, so adding another releases the first. Released means
        // detached and without a parent, not deleted; whoever holds the pointer has to delete it.
        chart.chartRoot()->addSeries(second);
        QCOMPARE(chart.series(0), second);
        QCOMPARE(first->chart(), nullptr);
        QCOMPARE(first->parent(), nullptr);
        QCOMPARE(chart.chartRoot()->presenter()->chartItems(), (QList<KtChartItem*>{ second->chartItem() }));
        // Deleting the released series must not touch its successor, which would happen if the
        // chart still listened to the old one.
        delete first;
        QCOMPARE(chart.series(0), second);

        TestSeries stranger;
        // A series that this chart does not hold, or null, leaves the held one in place.
        chart.removeSeries(&stranger);
        chart.removeSeries(nullptr);
        QCOMPARE(chart.count(), 1);
        // Removal hands the series back to the caller without a parent, which is why the test
        // deletes it at the end.
        chart.removeSeries(second);
        QCOMPARE(chart.count(), 0);
        QCOMPARE(second->parent(), nullptr);
        QVERIFY(chart.chartRoot()->axes(Qt::Horizontal | Qt::Vertical).isEmpty());
        delete second;
    }

    void seriesDeletedWhileHeld()
    {
        KtChart chart;
        auto* series = new TestSeries;
        series->setParent(&chart);
        // No removeSeries() first: the chart has to notice the deletion itself and drop both the
        // series and its item from the presenter.
        delete series;
        QCOMPARE(chart.count(), 0);
        QVERIFY(chart.chartRoot()->presenter()->chartItems().isEmpty());
    }

    void completionAddsDeclaredSeries()
    {
        KtChart chart;
        SwallowChildAdded filter;
        chart.installEventFilter(&filter);
        // The two parser calls go through the QQmlParserStatus interface, the way the QML engine
        // makes them around the creation of the children.
        static_cast<QQmlParserStatus*>(&chart)->classBegin();
        auto* series = new TestSeries;
        series->setParent(&chart); // as QML sets the parent: no child event
        // The series is a child already, but with the event swallowed the chart does not know of
        // it yet.
        QCOMPARE(chart.count(), 0);
        chart.removeEventFilter(&filter);
        // Completion looks through the children and adopts the series it finds there; without this
        // step a declared series would not be shown.
        static_cast<QQmlParserStatus*>(&chart)->componentComplete();
        QCOMPARE(chart.count(), 1);
        QCOMPARE(chart.series(0), series);
        // One setup only: completion has to take the same path as a normal addition and not run it
        // twice.
        QCOMPARE(series->setupDomains, 1);
        // The chart's hover reaches the series item's slot.
        QVERIFY(QObject::disconnect(
            &chart, &KtChart::chartHovered, series->chartItem(), &KtChartItem::chartHovered));
    }

    void axesOfTheSeries()
    {
        KtChart chart;
        auto* series = new TestSeries;
        series->setParent(&chart);
        // The ranges are chosen to differ in kind: 0 to 10 is a real range, 0 to 0 an empty one,
        // and the two are treated differently when the axes are attached.
        auto* x1 = new TestAxis(0, 10);
        auto* y = new TestAxis(0, 0);
        // A call that lacks either the series or the axis is ignored. The axis is not taken over
        // either, so x1 can still be attached below.
        chart.setAxisX(x1, nullptr);
        chart.setAxisX(nullptr, series);
        chart.setAxisX(x1);
        QCOMPARE(chart.axisX(), nullptr);

        chart.setAxisX(x1, series);
        chart.setAxisY(y, series);
        // The setter decides the side: a new X axis goes to the bottom and a new Y axis to the
        // left, and the orientation follows from that.
        QCOMPARE(x1->alignment(), Qt::AlignBottom);
        QCOMPARE(x1->orientation(), Qt::Horizontal);
        QCOMPARE(y->alignment(), Qt::AlignLeft);
        QCOMPARE(y->orientation(), Qt::Vertical);
        QCOMPARE(chart.axisX(), x1);
        QCOMPARE(chart.axisX(series), x1);
        QCOMPARE(chart.axisY(series), y);
        QCOMPARE(x1->series(), series);
        // From here on the series owns the axis, so the test does not delete it.
        QCOMPARE(x1->parent(), series);
        QCOMPARE(x1->chartRoot(), chart.chartRoot());
        // The horizontal axis set its range on the domain; the empty vertical one took the domain's.
        QCOMPARE(series->domain()->minX(), 0.0);
        QCOMPARE(series->domain()->maxX(), 10.0);
        // The axis' own 0 to 0 would leave nothing to scale by, so it reads 0 to 1 from the domain
        // instead.
        QCOMPARE(y->min(), 0.0);
        QCOMPARE(y->max(), 1.0);
        // Once attached, axis and domain follow each other. A range set on the axis reaches the
        // domain, and the domain's setRange(minX, maxX, minY, maxY) below reaches the axis: its
        // minY of -1 becomes the axis' minimum.
        y->setRange(2, 8);
        QCOMPARE(series->domain()->minY(), 2.0);
        QCOMPARE(series->domain()->maxY(), 8.0);
        series->domain()->setRange(0, 10, -1, 1);
        QCOMPARE(y->min(), -1.0);

        // The pointer is cleared when the axis is destroyed. It is checked right after the call,
        // without any event processing, so a replaced axis has to be deleted at once and not
        // later.
        QPointer<TestAxis> replaced = x1;
        auto* x2 = new TestAxis(5, 6);
        chart.setAxisX(x2, series);
        QVERIFY(!replaced);
        QCOMPARE(chart.axisX(series), x2);
        // The new axis is appended and does not take the place of the old one: [x1, y] becomes [y,
        // x2]. The presenter must keep the same order.
        QCOMPARE(series->ownedAxes(), (QList<KtAxis*>{ y, x2 }));
        QCOMPARE(chart.chartRoot()->presenter()->axes(), (QList<KtAxis*>{ y, x2 }));
        // Setting the axis that is already there must change nothing; treating it as a replacement
        // would delete the very axis being set.
        chart.setAxisX(x2, series);
        QCOMPARE(series->ownedAxes(), (QList<KtAxis*>{ y, x2 }));
    }

    void chartGoesFirst()
    {
        // A removed series outlives its chart, with its axes and their elements.
        auto* chart = new KtChart;
        auto* series = new TestSeries;
        series->setParent(chart);
        auto* axis = new TestAxis(0, 4);
        chart->setAxisY(axis, series);
        // Tracks the element separately from the axis, because the element belongs to the chart's
        // side and the axis to the series, and here the two sides end at different times.
        QPointer<KtChartAxisElement> element = axis->axisElement();
        QVERIFY(element);
        // The removed series takes the axis along: the axis stays alive but no longer has a
        // series, and it still has to be told when the chart goes.
        chart->removeSeries(series);
        QCOMPARE(axis->series(), nullptr);
        delete chart;
        // The element is gone with the chart, and the axis must have cleared its pointers to it
        // and to the root, or a later use of the axis would reach freed memory.
        QVERIFY(!element);
        QCOMPARE(axis->axisElement(), nullptr);
        QCOMPARE(axis->chartRoot(), nullptr);
        delete series;

        // A held series goes with its chart; so do its axes.
        auto* chart2 = new KtChart;
        // Guarded pointers, since deleting the chart is meant to delete both objects: the root
        // goes with the chart, the series with the root, and the axis with the series.
        QPointer<TestSeries> held = new TestSeries;
        held->setParent(chart2);
        QPointer<TestAxis> axis2 = new TestAxis(0, 4);
        chart2->setAxisX(axis2, held);
        delete chart2;
        QVERIFY(!held);
        QVERIFY(!axis2);
    }

    void axisDeletedByItsUser()
    {
        KtChart chart;
        auto* series = new TestSeries;
        series->setParent(&chart);
        auto* axis = new TestAxis(0, 4);
        chart.setAxisY(axis, series);
        QPointer<KtChartAxisElement> element = axis->axisElement();
        // The user may delete an attached axis directly. Its element is hidden straight away, so
        // it is not drawn any more, but destroyed only later.
        delete axis;
        QVERIFY(element);
        QVERIFY(!element->isVisible());
        // Objects released with deleteLater() go when their DeferredDelete event is delivered. The
        // test sends these by hand, as it does not return to an event loop here. Afterwards
        // neither the series nor the presenter may list the axis.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(series->ownedAxes().isEmpty());
        QVERIFY(series->attachedAxes().isEmpty());
        QVERIFY(chart.chartRoot()->presenter()->axes().isEmpty());
        QVERIFY(!element);
    }

    void pointerInput()
    {
        QQuickWindow window;
        // Window and chart have the same size and origin, so positions in the window, the chart
        // and the scene are the same numbers in all checks below.
        window.resize(300, 200);
        KtChart chart(window.contentItem());
        chart.setSize(QSizeF(300, 200));
        auto* series = new TestSeries;
        series->setParent(&chart);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        settle(chart);
        charttest::TestItem* item = series->testItem();
        // The item fills the plot area: 300 - 41 = 259 by 200 - 41 = 159, starting at 20.5. Points
        // such as (5, 5) or (10, 100) are therefore in the margin, outside the item.
        QCOMPARE(item->sceneBoundingRect(), QRectF(20.5, 20.5, 259, 159));
        QSignalSpy hovered(&chart, &KtChart::chartHovered);

        // chartHovered comes for moves in the margin too, so it does not depend on the pointer
        // being over the series.
        QTest::mouseMove(&window, QPoint(5, 5));
        QTest::mouseMove(&window, QPoint(8, 8));
        QTRY_VERIFY(hovered.count() >= 1);
        item->seen.clear();

        // Press, a hover move, release: the release carries the hover's position as its last one.
        QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(100, 60));
        // Built by hand because QTest::mouseMove() takes whole pixels only. The chart rounds the
        // position before it forwards it: (120.4, 70.6) arrives as (120, 71).
        QHoverEvent hover(QEvent::HoverMove, QPointF(120.4, 70.6), QPointF(120.4, 70.6), QPointF(100, 60));
        QCoreApplication::sendEvent(&chart, &hover);
        QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(130, 80));
        const QList<Seen> seen = mouseOnly(item->seen);
        QCOMPARE(types(seen),
            (QList<QEvent::Type>{ QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseMove,
                QEvent::GraphicsSceneMouseRelease }));
        QCOMPARE(seen[0].scenePos, QPointF(100, 60));
        QCOMPARE(seen[0].button, Qt::LeftButton);
        QCOMPARE(seen[1].scenePos, QPointF(120, 71));
        // The hover event itself names no button, so the chart has to remember the one pressed
        // before and put it into the forwarded move.
        QCOMPARE(seen[1].buttons, Qt::MouseButtons(Qt::LeftButton));
        QCOMPARE(seen[2].scenePos, QPointF(130, 80));
        QCOMPARE(seen[2].lastScenePos, QPointF(120, 71));

        // With the button held, moves are not forwarded.
        item->seen.clear();
        // The counterpart of the case above: these moves arrive as mouse moves with a button down,
        // not as hover moves, and the item must see just the press and the release.
        QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(100, 60));
        QTest::mouseMove(&window, QPoint(110, 65));
        QTest::mouseMove(&window, QPoint(140, 90));
        QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(140, 90));
        QCOMPARE(types(mouseOnly(item->seen)),
            (QList<QEvent::Type>{ QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseRelease }));

        // Hover moves reach the scene as moves, which it turns into enter and leave for the item.
        QTest::mouseMove(&window, QPoint(10, 100));
        QTest::mouseMove(&window, QPoint(12, 100));
        // Cleared only after the pointer has been moved into the margin, so that a leave event
        // from that move is not taken for part of the sequence below.
        item->seen.clear();
        const int before = hovered.count();
        QTest::mouseMove(&window, QPoint(150, 100));
        QTest::mouseMove(&window, QPoint(152, 101));
        QTest::mouseMove(&window, QPoint(10, 100)); // in the margin, outside the plot area
        // The last move brings the leave event, so waiting for it means that the whole sequence is
        // in. The enter event must come first and carry the first position inside the item.
        QTRY_VERIFY(types(item->seen).contains(QEvent::GraphicsSceneHoverLeave));
        QCOMPARE(types(item->seen).first(), QEvent::GraphicsSceneHoverEnter);
        QCOMPARE(item->seen.first().scenePos, QPointF(150, 100));
        QCOMPARE(types(item->seen).last(), QEvent::GraphicsSceneHoverLeave);
        QVERIFY(hovered.count() > before);

        // A press where no scene item takes it is left to what lies below the chart.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), QPointF(5, 5),
            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // Sent directly, so that the event can be examined afterwards. An event starts out
        // accepted, so the chart has to ignore it explicitly when nothing in the scene wants the
        // press.
        QCoreApplication::sendEvent(&chart, &press);
        QVERIFY(!press.isAccepted());
    }
};

QTEST_MAIN(KtChartTest)
#include "KtChart_test.moc"
