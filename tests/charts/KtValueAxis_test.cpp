// The value axis: its range and the signals of a range change, the colour properties over unset
// pens and brushes, the tick settings, nice numbers beside Qt Charts' value axis, and how an axis
// is added to a series and attached to its domain.
#include "KtLineSeries.h"
#include "KtValueAxis.h"
#include "KtXYDomain.h"
#include "support/ProgramTesting.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>
#include <QtCharts/QValueAxis>

#include <cmath>
#include <limits>
#include <random>

namespace {

// The names of the signals seen, in order, with their arguments.
class Recorder : public QObject {
public:
    // Turns each connected signal into one string, so a test can compare the order of emission and
    // the arguments in a single list. The recorder is the context object of the connections, so
    // they end with it. Signals sent before it is built are not in the list.
    explicit Recorder(KtValueAxis* axis)
    {
        // The number is written in QString's default form with up to six significant digits, so
        // 4.0 reads "4" and -1.5 reads "-1.5" in the expected lists.
        connect(axis, &KtValueAxis::minChanged, this, [this](qreal v) { seen << QStringLiteral("min %1").arg(v); });
        connect(axis, &KtValueAxis::maxChanged, this, [this](qreal v) { seen << QStringLiteral("max %1").arg(v); });
        connect(axis, &KtAxis::rangeChanged, this,
            [this](qreal a, qreal b) { seen << QStringLiteral("range %1 %2").arg(a).arg(b); });
        connect(axis, &KtValueAxis::tickCountChanged, this, [this](int n) { seen << QStringLiteral("ticks %1").arg(n); });
        // Colour, width and style are joined in that order. The style is the enum's integer, so
        // "linePen #000000 1 1" is a black pen of width 1 with Qt::SolidLine.
        connect(axis, &KtAxis::linePenChanged, this, [this](const QPen& p) {
            seen << QStringLiteral("linePen %1 %2 %3").arg(p.color().name()).arg(p.widthF()).arg(int(p.style()));
        });
        connect(axis, &KtAxis::colorChanged, this, [this](const QColor& c) { seen << "color " + c.name(); });
        connect(axis, &KtAxis::shadesPenChanged, this, [this](const QPen& p) { seen << "shadesPen " + p.color().name(); });
        connect(axis, &KtAxis::shadesBorderColorChanged, this,
            [this](const QColor& c) { seen << "shadesBorderColor " + c.name(); });
        // The second part is the brush style as an integer; 1 is Qt::SolidPattern.
        connect(axis, &KtAxis::shadesBrushChanged, this,
            [this](const QBrush& b) { seen << QStringLiteral("shadesBrush %1 %2").arg(b.color().name()).arg(int(b.style())); });
        connect(axis, &KtAxis::shadesColorChanged, this, [this](const QColor& c) { seen << "shadesColor " + c.name(); });
        connect(axis, &KtValueAxis::labelFormatChanged, this, [this](const QString& f) { seen << "format " + f; });
    }
    // Empties the list as it returns it, so the next comparison covers just the signals sent since
    // this call. Tests that make a single comparison read the list directly.
    QStringList take()
    {
        QStringList result = seen;
        seen.clear();
        return result;
    }
    QStringList seen;
};

// Holds the tick count beside the ends because nice numbers may change all three.
struct Range {
    qreal min;
    qreal max;
    int ticks;
};

// Gives the reference result. The tick count and the range are both inputs of the nice numbers, so
// they have to be set before applyNiceNumbers() is called.
Range niceByQtCharts(qreal min, qreal max, int ticks)
{
    QValueAxis reference;
    reference.setTickCount(ticks);
    reference.setRange(min, max);
    reference.applyNiceNumbers();
    return { reference.min(), reference.max(), reference.tickCount() };
}

// Makes the same calls in the same order as niceByQtCharts(), so a difference between the two
// results comes from the axis and not from its setup.
Range niceByAxis(qreal min, qreal max, int ticks)
{
    KtValueAxis axis;
    axis.setTickCount(ticks);
    axis.setRange(min, max);
    axis.applyNiceNumbers();
    return { axis.min(), axis.max(), axis.tickCount() };
}

// A series with a domain, as the chart root gives it one.
struct SeriesWithDomain {
    // The domain has to be there before a test reads or sets its range, or attaches an axis that
    // is to share that range. Tests get it back through series.domain().
    SeriesWithDomain() { series.setDomain(new KtXYDomain); }
    KtLineSeries series;
};

} // namespace

// Qt Test runs the private slots one by one, and a slot named with "_data" fills the table of rows
// for the slot it is named after. The tests build their own axes and series, so none depends on
// what another left behind.
class KtValueAxisTest : public QObject {
    Q_OBJECT

private slots:
    // Setting one end past the other moves the other end along instead of refusing the value or
    // swapping the ends: 0 to 5 with a minimum of 7 becomes 7 to 7, and with a maximum of -1 it
    // becomes -1 to -1.
    void minAndMaxPullTheOtherEnd()
    {
        KtValueAxis axis;
        axis.setRange(0, 5);
        axis.setMin(7.0);
        QCOMPARE(axis.min(), 7.0);
        QCOMPARE(axis.max(), 7.0);
        // Starts again from 0 to 5, so that the maximum of -1 passes a minimum of 0 and not the 7
        // left by the first half.
        axis.setRange(0, 5);
        axis.setMax(-1.0);
        QCOMPARE(axis.min(), -1.0);
        QCOMPARE(axis.max(), -1.0);
        // Through the variant forms, which refuse what is no number.
        axis.setMin(QVariant(QStringLiteral("two")));
        // A failed conversion of a QVariant to a number yields 0, so an unchanged -1 shows that
        // the value was refused and not taken as 0.
        QCOMPARE(axis.min(), -1.0);
        // An integer variant does convert. The new maximum lies above the minimum, so it pulls
        // nothing along.
        axis.setMax(QVariant(3));
        QCOMPARE(axis.max(), 3.0);
    }

    void rangeRefusesBrokenEnds_data()
    {
        QTest::addColumn<qreal>("min");
        QTest::addColumn<qreal>("max");
        QTest::addColumn<bool>("accepted");
        // A range of no width is accepted; only nice numbers have nothing to do on it.
        QTest::newRow("equal ends") << 3.0 << 3.0 << true;
        // Unlike setMin() and setMax(), setRange() neither swaps the ends nor pulls one to the
        // other; it leaves the old range in place.
        QTest::newRow("reversed") << 4.0 << 3.0 << false;
        // A comparison with NaN is false, so a plain check for min > max would let this row
        // through. It needs a check of its own.
        QTest::newRow("NaN") << 0.0 << std::numeric_limits<qreal>::quiet_NaN() << false;
        QTest::newRow("infinite") << -std::numeric_limits<qreal>::infinity() << 0.0 << false;
    }

    void rangeRefusesBrokenEnds()
    {
        QFETCH(qreal, min);
        QFETCH(qreal, max);
        QFETCH(bool, accepted);
        KtValueAxis axis;
        // The starting range differs from all the rows, so the accepted row has a change to
        // announce and a refused row has a known range to keep.
        axis.setRange(1, 2);
        // Built after the first setRange(), so the signals of the setup are not counted.
        Recorder recorder(&axis);
        axis.setRange(min, max);
        if (accepted) {
            QCOMPARE(axis.min(), min);
            QCOMPARE(axis.max(), max);
            QVERIFY(!recorder.seen.isEmpty());
        } else {
            QCOMPARE(axis.min(), 1.0);
            QCOMPARE(axis.max(), 2.0);
            QCOMPARE(recorder.seen, QStringList());
        }
    }

    void rangeSignalsInOrder()
    {
        KtValueAxis axis;
        Recorder recorder(&axis);
        axis.setRange(1, 4);
        QCOMPARE(recorder.take(), (QStringList { "min 1", "max 4", "range 1 4" }));
        // The minimum stays at 1, so just the end that moved is announced, and the signal for the
        // whole range follows it.
        axis.setRange(1, 6);
        QCOMPARE(recorder.take(), (QStringList { "max 6", "range 1 6" }));
        axis.setRange(1, 6);
        QCOMPARE(recorder.take(), QStringList());
    }

    // Both ends in one call, as QML makes it (a method of the meta-object): one change of the range,
    // where setting the two ends makes two.
    void bothEndsInOneCall()
    {
        KtValueAxis axis;
        Recorder recorder(&axis);
        axis.setMin(2.0);
        axis.setMax(8.0);
        // The filter keeps the entries that contain "range". Setting the minimum to 2 pulls the
        // maximum of the new axis up to 2, which is why an interim range of 2 to 2 is announced
        // before 2 to 8.
        QCOMPARE(recorder.take().filter(QStringLiteral("range")), (QStringList { "range 2 2", "range 2 8" }));
        QVERIFY(QMetaObject::invokeMethod(&axis, "setRange", Q_ARG(qreal, -1.5), Q_ARG(qreal, 3)));
        QCOMPARE(recorder.take(), (QStringList { "min -1.5", "max 3", "range -1.5 3" }));
        // invokeMethod() reports that the method was found and called, not that the range was
        // accepted. The refusal of 5 to 4 shows in the empty list and the unchanged ends below.
        QVERIFY(QMetaObject::invokeMethod(&axis, "setRange", Q_ARG(qreal, 5), Q_ARG(qreal, 4)));
        QCOMPARE(recorder.take(), QStringList());
        QCOMPARE(axis.min(), -1.5);
        QCOMPARE(axis.max(), 3.0);
    }

    // An unset pen reads as black, yet setting black on it is still a change, because the pen goes
    // from unset to set. Once it is stored, the same black is no change. The pen is announced
    // before the colour.
    void colourOnUnsetPenAlwaysAnnounced()
    {
        KtValueAxis axis;
        QCOMPARE(axis.color(), QColor(Qt::black));
        Recorder recorder(&axis);
        axis.setColor(Qt::black);
        QCOMPARE(recorder.take(), (QStringList { "linePen #000000 1 1", "color #000000" }));
        axis.setColor(Qt::black);
        QCOMPARE(recorder.take(), QStringList());
        axis.setColor(Qt::red);
        QCOMPARE(recorder.take(), (QStringList { "linePen #ff0000 1 1", "color #ff0000" }));
    }

    void shadesColours()
    {
        KtValueAxis axis;
        QCOMPARE(axis.shadesColor(), QColor(Qt::black));
        QCOMPARE(axis.shadesBrush(), QBrush(Qt::SolidPattern));
        // The labels have no brush of their own yet, so their colour is that of a default QBrush.
        QCOMPARE(axis.labelsColor(), QBrush().color());
        Recorder recorder(&axis);
        // The border colour is part of the shades pen, so the pen signal comes first and the
        // colour signal second.
        axis.setShadesBorderColor(Qt::blue);
        QCOMPARE(recorder.take(), (QStringList { "shadesPen #0000ff", "shadesBorderColor #0000ff" }));
        // Black on the unset shades brush: the brush reads solid black already, yet it is stored.
        axis.setShadesColor(Qt::black);
        QCOMPARE(recorder.take(), (QStringList { "shadesBrush #000000 1", "shadesColor #000000" }));
        axis.setShadesColor(Qt::black);
        QCOMPARE(recorder.take(), QStringList());
    }

    void tickSettings()
    {
        KtValueAxis axis;
        QCOMPARE(axis.tickCount(), 5);
        Recorder recorder(&axis);
        // One tick and a negative number of minor ticks are refused: the counts stay at 5 and 0.
        // The list taken at the end of the test has no "ticks" entry, so a refused count is not
        // announced either.
        axis.setTickCount(1);
        axis.setMinorTickCount(-1);
        QCOMPARE(axis.tickCount(), 5);
        QCOMPARE(axis.minorTickCount(), 0);
        axis.setLabelFormat(QStringLiteral("%.2f"));
        axis.setLabelFormat(QStringLiteral("%.2f"));
        // The label format is announced on each call, even when the text is the same. The other
        // setters tested for a repeated value stay silent.
        QCOMPARE(recorder.take(), (QStringList { "format %.2f", "format %.2f" }));
    }

    // The dynamic tick settings are newer than the module's version 1.0: QML importing 1.0 does not
    // see them, so they are set here from C++.
    void dynamicTickSettingsCarryARevision()
    {
        KtValueAxis axis;
        const QMetaObject* meta = axis.metaObject();
        // An unknown name gives an invalid property with revision 0, so a renamed property fails
        // here too, and the name is printed as the message.
        for (const char* name : { "tickAnchor", "tickInterval", "tickType" }) {
            const QMetaProperty property = meta->property(meta->indexOfProperty(name));
            QVERIFY2(property.revision() != 0, name);
        }
        QCOMPARE(meta->property(meta->indexOfProperty("tickCount")).revision(), 0);
        QSignalSpy anchor(&axis, &KtValueAxis::tickAnchorChanged);
        QSignalSpy interval(&axis, &KtValueAxis::tickIntervalChanged);
        QSignalSpy type(&axis, &KtValueAxis::tickTypeChanged);
        QCOMPARE(axis.tickType(), KtValueAxis::TicksFixed);
        // setProperty() returns true only for a property declared with Q_PROPERTY that takes the
        // value. For an unknown name it would add a dynamic property and return false, so the
        // check also guards the names.
        QVERIFY(axis.setProperty("tickAnchor", 2.5));
        QVERIFY(axis.setProperty("tickInterval", 0.25));
        QVERIFY(axis.setProperty("tickType", QVariant::fromValue(KtValueAxis::TicksDynamic)));
        // Sets the type a second time; the single signal counted below shows that an equal value
        // is not announced again.
        axis.setTickType(KtValueAxis::TicksDynamic);
        QCOMPARE(axis.tickAnchor(), 2.5);
        QCOMPARE(axis.tickInterval(), 0.25);
        QCOMPARE(anchor.count(), 1);
        QCOMPARE(interval.count(), 1);
        QCOMPARE(type.count(), 1);
        // The first index picks the emission and the second its argument, so the signal has to
        // carry the new type.
        QCOMPARE(type.at(0).at(0).value<KtValueAxis::TickType>(), KtValueAxis::TicksDynamic);
    }

    void niceNumbers_data()
    {
        QTest::addColumn<qreal>("min");
        QTest::addColumn<qreal>("max");
        QTest::addColumn<qreal>("niceMin");
        QTest::addColumn<qreal>("niceMax");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("tickSignals");
        // The ends move outwards to multiples of the step. With a step of 2, 0.3 goes down to 0
        // and 9.7 up to 10; five steps need six ticks, so the default count of 5 changes once.
        QTest::newRow("0.3 to 9.7") << 0.3 << 9.7 << 0.0 << 10.0 << 6 << 1;
        // The ends are nice already, but the count still changes: five ticks would need a step of
        // 25, and the nice step is 20.
        QTest::newRow("0 to 100") << 0.0 << 100.0 << 0.0 << 100.0 << 6 << 1;
        // With a step of 200, 1650 is 8.25 steps and goes up to 9, which gives 1800. From 1000
        // that is four steps and five ticks, the count the axis had, so no tick signal is sent.
        QTest::newRow("1000 to 1650") << 1000.0 << 1650.0 << 1000.0 << 1800.0 << 5 << 0;
        // The step is 2, so the minimum is the multiple 5e14, far beyond the range of a 32-bit
        // integer. Multiples have to be kept in a wider type.
        QTest::newRow("beyond 32-bit multiples") << 1e15 << 1e15 + 10 << 1e15 << 1e15 + 10 << 6 << 1;
    }

    void niceNumbers()
    {
        QFETCH(qreal, min);
        QFETCH(qreal, max);
        QFETCH(qreal, niceMin);
        QFETCH(qreal, niceMax);
        QFETCH(int, ticks);
        QFETCH(int, tickSignals);
        KtValueAxis axis;
        axis.setRange(min, max);
        QSignalSpy tickCount(&axis, &KtValueAxis::tickCountChanged);
        axis.applyNiceNumbers();
        QCOMPARE(axis.min(), niceMin);
        QCOMPARE(axis.max(), niceMax);
        QCOMPARE(axis.tickCount(), ticks);
        QCOMPARE(tickCount.count(), tickSignals);
        // The 5 has to match the default tick count of KtValueAxis, since the axis under test
        // never sets one.
        const Range reference = niceByQtCharts(min, max, 5);
        QCOMPARE(axis.min(), reference.min);
        QCOMPARE(axis.max(), reference.max);
        QCOMPARE(axis.tickCount(), reference.ticks);
    }

    // A range of no width has no step to derive, so the ends stay and no signal is sent.
    void niceNumbersOnEmptyRangeDoNothing()
    {
        KtValueAxis axis;
        axis.setRange(3, 3);
        Recorder recorder(&axis);
        axis.applyNiceNumbers();
        QCOMPARE(axis.min(), 3.0);
        QCOMPARE(axis.max(), 3.0);
        QCOMPARE(recorder.seen, QStringList());
    }

    void niceNumbersAgreeWithQtChartsOnRandomRanges()
    {
        auto& rng = ktest::rng();
        std::uniform_real_distribution<double> exponent(-6, 9);
        std::uniform_real_distribution<double> unit(-1, 1);
        std::uniform_int_distribution<int> ticks(2, 12);
        for (int i = 0; i < 2000; ++i) {
            // Drawing the exponent evenly gives each power of ten from 1e-6 to 1e9 the same share.
            // Drawing the value itself evenly would leave almost no small ranges.
            const double scale = std::pow(10.0, exponent(rng));
            double a = unit(rng) * scale;
            // The dividing by 5 gives exponents from -1.2 to 1.8, so the width is at most about 63
            // times the scale. Both narrow ranges far from zero and wide ones across it occur.
            double b = a + std::abs(unit(rng)) * scale * std::pow(10.0, exponent(rng) / 5);
            // The width can be zero, or too small to change a once the sum is rounded. Such a
            // range is empty and has no nice numbers.
            if (!(b > a))
                continue;
            // The distribution includes both ends, so 2 to 12 ticks are tried. It must not start
            // at 1, a count the axis refuses.
            const int n = ticks(rng);
            const Range ours = niceByAxis(a, b, n);
            const Range theirs = niceByQtCharts(a, b, n);
            // Seventeen significant digits are enough to restore a double exactly, so a failing
            // range can be tried again from the message.
            const QString what = QStringLiteral("%1 .. %2, %3 ticks").arg(a, 0, 'g', 17).arg(b, 0, 'g', 17).arg(n);
            // Compared with == and not with QCOMPARE, which lets doubles differ slightly. The axis
            // has to round exactly as Qt Charts does.
            QVERIFY2(ours.min == theirs.min && ours.max == theirs.max && ours.ticks == theirs.ticks,
                qPrintable(what + QStringLiteral(": %1 .. %2 (%3) against %4 .. %5 (%6)")
                                      .arg(ours.min).arg(ours.max).arg(ours.ticks)
                                      .arg(theirs.min).arg(theirs.max).arg(theirs.ticks)));
        }
    }

    // Which way the range goes at attaching depends on whether the axis has one: an axis without a
    // range takes the domain's, and an axis with a range passes it to the domain and so to the
    // axes attached earlier.
    void attachingTakesTheDomainRangeOrGivesItsOwn()
    {
        SeriesWithDomain s;
        KtXYDomain* domain = s.series.domain();
        // The order is min x, max x, min y, max y. An axis aligned left is vertical, so it takes 2
        // to 8 and not 0 to 10.
        domain->setRange(0, 10, 2, 8);
        auto* empty = new KtValueAxis;
        s.series.addAxis(empty, Qt::AlignLeft);
        QVERIFY(s.series.attachAxis(empty));
        QCOMPARE(empty->min(), 2.0);
        QCOMPARE(empty->max(), 8.0);
        QCOMPARE(empty->orientation(), Qt::Vertical);

        auto* own = new KtValueAxis;
        own->setRange(1, 4);
        s.series.addAxis(own, Qt::AlignRight);
        QVERIFY(s.series.attachAxis(own));
        QCOMPARE(domain->minY(), 1.0);
        QCOMPARE(domain->maxY(), 4.0);
        // The first axis follows although nothing was called on it; the change reaches it through
        // the shared domain.
        QCOMPARE(empty->min(), 1.0);
        QCOMPARE(empty->max(), 4.0);
        // A range set on one axis reaches the domain and the other axis.
        own->setRange(-2, 3);
        QCOMPARE(domain->minY(), -2.0);
        QCOMPARE(empty->max(), 3.0);
        // The horizontal range stays what it was.
        QCOMPARE(domain->minX(), 0.0);
        QCOMPARE(domain->maxX(), 10.0);
        // Attaching an axis that is attached already returns false.
        QVERIFY(!s.series.attachAxis(own));
    }

    void addingWithoutAlignmentAddsNothing()
    {
        SeriesWithDomain s;
        KtValueAxis axis;
        QSignalSpy added(&s.series, &KtSeries::axisAdded);
        s.series.addAxis(&axis, Qt::Alignment());
        QCOMPARE(axis.alignment(), Qt::Alignment());
        // The axis lives on the stack here, so the series must not take ownership of it.
        QVERIFY(s.series.ownedAxes().isEmpty());
        QCOMPARE(added.count(), 0);
        auto* bottom = new KtValueAxis;
        s.series.addAxis(bottom, Qt::AlignBottom);
        s.series.addAxis(bottom, Qt::AlignTop);
        // The second call for the same axis is ignored as a whole: no second signal, and the
        // alignment stays at the bottom.
        QCOMPARE(added.count(), 1);
        QCOMPARE(bottom->alignment(), Qt::AlignBottom);
        QCOMPARE(bottom->orientation(), Qt::Horizontal);
        // Ownership goes through the QObject parent, so the test does not delete this axis.
        QCOMPARE(bottom->parent(), &s.series);
    }

    void removingAllAxesDeletesEachOnce()
    {
        // Declared outside the inner block so that it outlives the series and can also count a
        // deletion made in the destructor of the series.
        int destroyed = 0;
        {
            SeriesWithDomain s;
            for (Qt::Alignment side : { Qt::AlignLeft, Qt::AlignBottom, Qt::AlignRight }) {
                auto* axis = new KtValueAxis;
                connect(axis, &QObject::destroyed, this, [&destroyed] { ++destroyed; });
                s.series.addAxis(axis, side);
                s.series.attachAxis(axis);
            }
            QSignalSpy removed(&s.series, &KtSeries::axisRemoved);
            s.series.removeAllAxes();
            QCOMPARE(removed.count(), 3);
            // No event loop runs between the removal and this check, so the axes have to be
            // deleted at once and not through deleteLater().
            QCOMPARE(destroyed, 3);
            QVERIFY(s.series.ownedAxes().isEmpty());
            QVERIFY(s.series.attachedAxes().isEmpty());
        }
        // Checked again after the series is gone: its destructor must not find an axis left to
        // delete.
        QCOMPARE(destroyed, 3);
    }

    void deletedAxisLeavesItsSeries()
    {
        SeriesWithDomain s;
        auto* axis = new KtValueAxis;
        s.series.addAxis(axis, Qt::AlignLeft);
        s.series.attachAxis(axis);
        // Deletes the axis without telling the series, which has to drop it from both the owned
        // and the attached list by itself.
        delete axis;
        QVERIFY(s.series.ownedAxes().isEmpty());
        QVERIFY(s.series.attachedAxes().isEmpty());
        // The domain no longer reaches the deleted axis.
        s.series.domain()->setRange(0, 1, 5, 6);
    }
};

// The test class has Q_OBJECT and is defined in a .cpp file, so the generated .moc file is
// included after it.
QTEST_MAIN(KtValueAxisTest)
#include "KtValueAxis_test.moc"
