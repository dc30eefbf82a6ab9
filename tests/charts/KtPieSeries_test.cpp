// The pie series: shares and angles beside Qt Charts' pie series on random values, sizes and
// positions kept in range, slices refused, removal signals, declared children and the relays.
#include "KtPieSeries.h"
#include "KtPieSlice.h"
#include "support/ProgramTesting.h"

#include <QApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// The allowed difference grows with the larger value: about 1e-6 for numbers near a million. A
// zero therefore matches nothing but zero, and a NaN matches nothing.
bool closeRelative(double a, double b)
{
    // Equal infinities need this shortcut, because their difference is NaN and would fail the
    // comparison below.
    if (a == b)
        return true;
    return std::abs(a - b) <= 1e-12 * std::max(std::abs(a), std::abs(b));
}

} // namespace

// The series here stand alone, without a chart or a window. Results are read straight after each
// call, so sums, shares and signals must be up to date when a setter, append() or remove()
// returns.
class KtPieSeriesTest : public QObject {
    Q_OBJECT

private slots:
    void newSeries()
    {
        KtPieSeries series;
        QCOMPARE(series.count(), 0);
        QCOMPARE(series.sum(), 0.0);
        QCOMPARE(series.pieSize(), 0.7);
        QCOMPARE(series.holeSize(), 0.0);
        QCOMPARE(series.horizontalPosition(), 0.5);
        QCOMPARE(series.verticalPosition(), 0.5);
        QCOMPARE(series.pieStartAngle(), 0.0);
        QCOMPARE(series.pieEndAngle(), 360.0);
        QCOMPARE(series.type(), KtChartInfo::SeriesTypePie);
        // An index outside the list, on either side, gives null instead of an assertion.
        QCOMPARE(series.at(0), nullptr);
        QCOMPARE(series.at(-1), nullptr);
    }

    void sharesMatchQtCharts_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::newRow("clockwise") << 0.0 << 360.0;
        // The end lies 360 degrees below the start, so the spans are negative and each slice
        // begins at a smaller angle than the one before it.
        QTest::newRow("anticlockwise") << 90.0 << -270.0;
    }

    void sharesMatchQtCharts()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        auto& rng = ktest::rng();
        for (int round = 0; round < 40; ++round) {
            KtPieSeries ours;
            QPieSeries theirs;
            ours.setPieStartAngle(start);
            ours.setPieEndAngle(end);
            theirs.setPieStartAngle(start);
            theirs.setPieEndAngle(end);
            const int n = 1 + int(rng() % 25);
            for (int i = 0; i < n; ++i) {
                double value = 0.0;
                // A quarter of the values are zero and a quarter are zero or negative. The rest
                // range from 2^-20 to about a million times 2^19, so tiny and huge slices meet in
                // one sum and rounding differences would show.
                switch (rng() % 4) {
                case 0:
                    value = 0.0;
                    break;
                case 1:
                    value = -double(rng() % 100000) / 7.0;
                    break;
                default:
                    value = std::ldexp(double(rng() % 1000000) + 1.0, int(rng() % 40) - 20);
                }
                const QString label = QStringLiteral("s%1").arg(i);
                QVERIFY(ours.append(label, value) != nullptr);
                QVERIFY(theirs.append(label, value) != nullptr);
            }
            // The sum is compared before the shares, since each share is a value divided by it.
            // The round number in the message tells which series failed.
            QVERIFY2(closeRelative(ours.sum(), theirs.sum()), qPrintable(QString::number(round)));
            for (int i = 0; i < n; ++i) {
                const KtPieSlice* a = ours.at(i);
                const QPieSlice* b = theirs.slices().at(i);
                const QString where = QStringLiteral("round %1 slice %2").arg(round).arg(i);
                QVERIFY2(closeRelative(a->value(), b->value()), qPrintable(where));
                // When each value is zero, which happens easily with a single slice, there is no
                // share to compare. The values themselves were still checked above.
                if (theirs.sum() == 0.0)
                    continue;
                QVERIFY2(closeRelative(a->percentage(), b->percentage()), qPrintable(where));
                QVERIFY2(closeRelative(a->startAngle(), b->startAngle()), qPrintable(where));
                QVERIFY2(closeRelative(a->angleSpan(), b->angleSpan()), qPrintable(where));
            }
        }
    }

    void nonFiniteValuesAreRefused()
    {
        // One such value would spoil the sum and with it the share of each other slice. append()
        // therefore returns null, and neither the count nor its signal changes.
        for (double value : { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                 -std::numeric_limits<double>::infinity() }) {
            KtPieSeries ours;
            QPieSeries theirs;
            QSignalSpy counts(&ours, &KtPieSeries::countChanged);
            QCOMPARE(ours.append(QStringLiteral("x"), value), nullptr);
            QCOMPARE(theirs.append(QStringLiteral("x"), value), nullptr);
            QCOMPARE(ours.count(), 0);
            QCOMPARE(counts.count(), 0);
        }
    }

    void oneThenThree()
    {
        KtPieSeries series;
        QSignalSpy sums(&series, &KtPieSeries::sumChanged);
        series.append(QStringLiteral("a"), 1);
        // The sign is dropped: -3 is stored as 3, the sum becomes 4, and the shares are 1/4 and
        // 3/4. On the full circle that is 90 and 270 degrees, the second slice starting where the
        // first ends.
        series.append(QStringLiteral("b"), -3);
        QCOMPARE(series.sum(), 4.0);
        QCOMPARE(sums.count(), 2);
        QCOMPARE(series.at(1)->value(), 3.0);
        QCOMPARE(series.at(0)->percentage(), 0.25);
        QCOMPARE(series.at(1)->percentage(), 0.75);
        QCOMPARE(series.at(0)->startAngle(), 0.0);
        QCOMPARE(series.at(1)->startAngle(), 90.0);
        QCOMPARE(series.at(0)->angleSpan(), 90.0);
        QCOMPARE(series.at(1)->angleSpan(), 270.0);
        QCOMPARE(series.find(QStringLiteral("b")), series.at(1));
        // Labels are compared with regard to case, and a label that is not found gives null.
        QCOMPARE(series.find(QStringLiteral("B")), nullptr);
    }

    void sizesClampAndMoveTogether()
    {
        KtPieSeries series;
        QSignalSpy sizes(&series, &KtPieSeries::pieSizeChanged);
        // The hole may not be larger than the pie. Here 0.9 exceeds the default pie size of 0.7,
        // so the pie grows with it and reports one change.
        series.setHoleSize(0.9);
        QCOMPARE(series.holeSize(), 0.9);
        QCOMPARE(series.pieSize(), 0.9);
        QCOMPARE(sizes.count(), 1);
        // The same rule in the other direction: shrinking the pie below the hole pulls the hole
        // down to 0.3 as well.
        series.setPieSize(0.3);
        QCOMPARE(series.holeSize(), 0.3);
        QCOMPARE(series.pieSize(), 0.3);
        QCOMPARE(sizes.count(), 2);
        // A difference this small counts as no change, so it emits nothing. This stops bindings
        // from reacting to rounding noise.
        series.setPieSize(0.3 + 1e-15);
        QCOMPARE(sizes.count(), 2);
        series.setPieSize(1.5);
        QCOMPARE(series.pieSize(), 1.0);
        // NaN fails ordinary range comparisons, so it needs a defined result of its own, which is
        // the lower bound.
        series.setHoleSize(std::numeric_limits<double>::quiet_NaN());
        QCOMPARE(series.holeSize(), 0.0);
        QSignalSpy positions(&series, &KtPieSeries::horizontalPositionChanged);
        series.setHorizontalPosition(-0.2);
        QCOMPARE(series.horizontalPosition(), 0.0);
        QCOMPARE(positions.count(), 1);
        // The value is clamped before it is compared with the old one: -3 becomes 0, which is
        // already set, so no second signal follows.
        series.setHorizontalPosition(-3);
        QCOMPARE(positions.count(), 1);
        series.setVerticalPosition(7);
        QCOMPARE(series.verticalPosition(), 1.0);
    }

    void allZeroKeepsOldShares()
    {
        KtPieSeries series;
        KtPieSlice* a = series.append(QStringLiteral("a"), 1);
        KtPieSlice* b = series.append(QStringLiteral("b"), 1);
        // Both spies start after the slices are appended, so they count just the two setValue()
        // calls below.
        QSignalSpy calculated(&series, &KtPieSeries::calculatedDataChanged);
        QSignalSpy sums(&series, &KtPieSeries::sumChanged);
        a->setValue(0);
        QCOMPARE(calculated.count(), 1);
        // The sum falls from 1 to 0, and a share would mean dividing by zero. The sum is still
        // reported, but the shares are not recalculated, so b keeps the full circle it got when a
        // became 0.
        b->setValue(0);
        QCOMPARE(series.sum(), 0.0);
        QCOMPARE(sums.count(), 2);
        QCOMPARE(calculated.count(), 1);
        QCOMPARE(b->percentage(), 1.0);
        QCOMPARE(b->startAngle(), 0.0);
        QCOMPARE(b->angleSpan(), 360.0);
    }

    void refusedSlicesChangeNothing()
    {
        KtPieSeries series;
        KtPieSeries other;
        KtPieSlice* mine = series.append(QStringLiteral("mine"), 1);
        KtPieSlice* theirs = other.append(QStringLiteral("theirs"), 1);
        // The test owns this slice and it must stay that way. If a refused call made the series
        // its parent, both would delete it.
        auto fresh = std::make_unique<KtPieSlice>();
        fresh->setValue(2);
        QSignalSpy added(&series, &KtPieSeries::added);
        QSignalSpy counts(&series, &KtPieSeries::countChanged);
        // Refused in turn are a slice that is already in this series, one that belongs to another
        // series, and null. The cast is needed to choose the overload for a single slice.
        QVERIFY(!series.append(mine));
        QVERIFY(!series.append(theirs));
        QVERIFY(!series.append(static_cast<KtPieSlice*>(nullptr)));
        // One bad slice refuses the whole list.
        QVERIFY(!series.append(QList<KtPieSlice*>{ fresh.get(), theirs }));
        // The same slice twice in one list is refused too, although it belongs to no series yet.
        // Accepting it would put one object at two positions.
        QVERIFY(!series.append(QList<KtPieSlice*>{ fresh.get(), fresh.get() }));
        QCOMPARE(added.count(), 0);
        QCOMPARE(counts.count(), 0);
        QCOMPARE(series.count(), 1);
        QCOMPARE(theirs->series(), &other);
        QCOMPARE(theirs->parent(), &other);
        QCOMPARE(fresh->series(), nullptr);
        // Removing a slice of another series fails and must not delete it, as remove() does with
        // slices of its own.
        QVERIFY(!series.remove(theirs));
        QCOMPARE(other.count(), 1);
    }

    void removeSignalsWhileSliceExists()
    {
        KtPieSeries series;
        series.append(QStringLiteral("a"), 1);
        QPointer<KtPieSlice> b = series.append(QStringLiteral("b"), 3);
        QStringList order;
        // A failing check inside a lambda leaves only the lambda. The text is then not added to
        // the order list, so the comparison at the end fails as well.
        connect(&series, &KtPieSeries::removed, this, [&](const QList<KtPieSlice*>& slices) {
            QCOMPARE(slices.size(), 1);
            QVERIFY(!b.isNull());
            order << QStringLiteral("removed:") + slices.first()->label();
        });
        connect(&series, &KtPieSeries::sliceRemoved, this, [&](KtPieSlice* slice) {
            QVERIFY(!b.isNull());
            order << QStringLiteral("sliceRemoved:") + slice->label();
        });
        connect(&series, &KtPieSeries::countChanged, this, [&] {
            QVERIFY(!b.isNull());
            // The count is read inside the handler and must already be 1, so the slice is out of
            // the list by this signal although the object still exists.
            order << QStringLiteral("count:%1").arg(series.count());
        });
        QVERIFY(series.remove(b));
        // Deletion happens before remove() returns, and after the last of the three signals.
        // Handlers may use the slice, but must not keep the pointer.
        QVERIFY(b.isNull());
        QCOMPARE(order,
            QStringList({ QStringLiteral("sliceRemoved:b"), QStringLiteral("removed:b"), QStringLiteral("count:1") }));
        QCOMPARE(series.at(0)->percentage(), 1.0);
        QCOMPARE(series.sum(), 1.0);
        // The handlers refer to locals that are destroyed before the series, so they are cut off
        // first.
        disconnect(&series, nullptr, this, nullptr);
    }

    void clearEmptyIsSilentAndClearDeletes()
    {
        KtPieSeries series;
        QSignalSpy removed(&series, &KtPieSeries::removed);
        QSignalSpy counts(&series, &KtPieSeries::countChanged);
        series.clear();
        QCOMPARE(removed.count(), 0);
        QCOMPARE(counts.count(), 0);
        QPointer<KtPieSlice> a = series.append(QStringLiteral("a"), 1);
        QPointer<KtPieSlice> b = series.append(QStringLiteral("b"), 2);
        // This drops the signals of the two append() calls, leaving the one that clear() emits for
        // both slices together.
        counts.clear();
        series.clear();
        QCOMPARE(removed.count(), 1);
        // Just the size of the recorded list may be used: the slices it points to have been
        // deleted by now.
        QCOMPARE(removed.first().first().value<QList<KtPieSlice*>>().size(), 2);
        QCOMPARE(counts.count(), 1);
        QVERIFY(a.isNull() && b.isNull());
        QCOMPARE(series.count(), 0);
    }

    void relaysCarryTheSlice()
    {
        KtPieSeries series;
        KtPieSlice* slice = series.append(QStringLiteral("a"), 1);
        QSignalSpy clicked(&series, &KtPieSeries::clicked);
        QSignalSpy hovered(&series, &KtPieSeries::hovered);
        QSignalSpy doubled(&series, &KtPieSeries::doubleClicked);
        // The signals are emitted by hand, so the relay is tested without a chart or a pointer.
        // The first argument that arrives is the slice in place of the mouse button, which is how
        // a handler on the series knows where the event came from.
        emit slice->clicked(Qt::LeftButton);
        emit slice->hovered(true);
        emit slice->doubleClicked(Qt::RightButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().first().value<KtPieSlice*>(), slice);
        QCOMPARE(hovered.count(), 1);
        QCOMPARE(hovered.first().at(0).value<KtPieSlice*>(), slice);
        QCOMPARE(hovered.first().at(1).toBool(), true);
        QCOMPARE(doubled.count(), 1);
    }

    void declaredChildrenInOrder()
    {
        // Registered by hand under a test name: the module's own import needs its plugin.
        qmlRegisterType<KtPieSeries>("PieTesting", 1, 0, "KtPieSeries");
        qmlRegisterType<KtPieSlice>("PieTesting", 1, 0, "KtPieSlice");
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The Connections object stands between slices on purpose. A child that is no slice must
        // be accepted without taking an index, so "two" is still at position 1.
        component.setData(R"(
            import QtQml
            import PieTesting
            KtPieSeries {
                holeSize: 0.4
                KtPieSlice { label: "one"; value: 1 }
                Connections { }
                KtPieSlice { label: "two"; value: 2 }
                KtPieSlice { label: "three"; value: 5 }
            })",
            QUrl());
        // The caller owns the created object. Being declared after the engine and the component,
        // it is destroyed before them.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto* series = qobject_cast<KtPieSeries*>(object.get());
        QVERIFY(series);
        QCOMPARE(series->count(), 3);
        QCOMPARE(series->at(0)->label(), QStringLiteral("one"));
        QCOMPARE(series->at(1)->label(), QStringLiteral("two"));
        QCOMPARE(series->at(2)->label(), QStringLiteral("three"));
        QCOMPARE(series->sum(), 8.0);
        QCOMPARE(series->holeSize(), 0.4);
        int connections = 0;
        // The child is recognised by its class name, because its C++ type is not public. It has to
        // remain a child of the series although it is not counted as a slice.
        for (QObject* child : series->children())
            connections += QByteArray(child->metaObject()->className()).contains("Connections");
        QCOMPARE(connections, 1);
    }
};

QTEST_MAIN(KtPieSeriesTest)
#include "KtPieSeries_test.moc"
