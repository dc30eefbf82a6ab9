// The XY series: its point list and the order of the signals each change sends, points that are
// no numbers, equality within the module's tolerance, pens and colours, the point labels, and the
// line series' pen properties and count.
#include "KtChartPresenter.h"
#include "KtLineSeries.h"
#include "KtSplineSeries.h"
#include "KtXYDomain.h"
#include "support/ProgramTesting.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Every signal of a line series that a change may send, in the order seen.
class Recorder : public QObject {
public:
    // Writes the signals as strings in the order in which they reach this recorder, with the
    // arguments that tell them apart. "removedN 1 3" is a first index of 1 and a number of 3.
    explicit Recorder(KtLineSeries* s)
    {
        connect(s, &KtXYSeries::pointAdded, this, [this](int i) { seen << QStringLiteral("added %1").arg(i); });
        connect(s, &KtXYSeries::pointRemoved, this, [this](int i) { seen << QStringLiteral("removed %1").arg(i); });
        connect(s, &KtXYSeries::pointsRemoved, this,
            [this](int i, int n) { seen << QStringLiteral("removedN %1 %2").arg(i).arg(n); });
        connect(s, &KtXYSeries::pointReplaced, this, [this](int i) { seen << QStringLiteral("replaced %1").arg(i); });
        connect(s, &KtLineSeries::countChanged, this, [this](int n) { seen << QStringLiteral("count %1").arg(n); });
        connect(s, &KtXYSeries::updated, this, [this] { seen << QStringLiteral("updated"); });
        connect(s, &KtXYSeries::colorChanged, this, [this](const QColor& c) { seen << "color " + c.name(); });
        // Holds just the colour and the width, so a change of style or cap shows as a pen entry
        // with the same text as before.
        connect(s, &KtXYSeries::penChanged, this,
            [this](const QPen& p) { seen << QStringLiteral("pen %1 %2").arg(p.color().name()).arg(p.widthF()); });
        connect(s, &KtXYSeries::vLineColorChanged, this, [this](const QColor& c) { seen << "vLineColor " + c.name(); });
        connect(s, &KtXYSeries::vLinePenChanged, this,
            [this](const QPen& p) { seen << QStringLiteral("vLinePen %1").arg(p.widthF()); });
        connect(s, &KtLineSeries::widthChanged, this, [this](double w) { seen << QStringLiteral("width %1").arg(w); });
        connect(s, &KtLineSeries::vLineWidthChanged, this,
            [this](double w) { seen << QStringLiteral("vLineWidth %1").arg(w); });
    }
    QStringList take()
    {
        QStringList result = seen;
        seen.clear();
        return result;
    }
    QStringList seen;
};

// Gives a braced list its type. Without it, neither auto nor the << of a test row could tell that
// the braces mean points.
QList<QPointF> pts(std::initializer_list<QPointF> list)
{
    return QList<QPointF>(list);
}

} // namespace

// The tests build a series of their own, so signals and points of one test cannot reach another.
class KtXYSeriesTest : public QObject {
    Q_OBJECT

private slots:
    void newSeriesDefaults()
    {
        KtLineSeries line;
        QCOMPARE(line.count(), 0);
        QCOMPARE(line.width(), 1.0);
        QCOMPARE(line.vLineWidth(), 0.0);
        QCOMPARE(line.style(), Qt::SolidLine);
        // The square cap is also the default of QPen.
        QCOMPARE(line.capStyle(), Qt::SquareCap);
        QCOMPARE(line.color(), QColor(Qt::black));
        QCOMPARE(line.vLineColor(), QColor(0, 0, 0, 255));
        QCOMPARE(line.pointLabelsColor(), QColor(Qt::black));
        QCOMPARE(line.pointLabelsFormat(), QStringLiteral("@xPoint, @yPoint"));
        // Read by name through the meta-object, as QML would read it, and converted from the enum
        // to an integer.
        QCOMPARE(line.property("type").toInt(), 0);
        KtSplineSeries spline;
        QCOMPARE(spline.property("type").toInt(), 2);
    }

    // The operation is a string that the test slot below turns into a call, so a new kind of row
    // needs a branch there too.
    void changesAndTheirSignals_data()
    {
        QTest::addColumn<QList<QPointF>>("start");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QList<QPointF>>("after");
        QTest::addColumn<QStringList>("expected");
        const auto five = pts({ { 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, 3 }, { 4, 4 } });
        const auto three = pts({ { 0, 0 }, { 1, 2 }, { 2, 4 } });
        // Points removed together are announced by one signal with the first index and the number.
        // The count entry comes first in these lists because it is sent from within the handling
        // of the change signal.
        QTest::newRow("set empty on five") << five << "set []" << QList<QPointF>()
                                           << QStringList { "count 0", "removedN 0 5" };
        // There is nothing to remove, so no removal is announced. The points are added one by one,
        // with the count going up by one each time.
        QTest::newRow("set three on empty")
            << QList<QPointF>() << "set 3" << three
            << QStringList { "count 1", "added 0", "count 2", "added 1", "count 3", "added 2" };
        // Setting a new list does not replace point by point: the old points are removed in one
        // step, down to a count of 0, and the new ones are then added singly.
        QTest::newRow("set two on three") << three << "set 2" << pts({ { 7, 7 }, { 8, 8 } })
                                          << QStringList { "count 0", "removedN 0 3", "count 1", "added 0",
                                                 "count 2", "added 1" };
        // An index past the end is brought back to the end, so 10 becomes 3, and the signal
        // carries the index really used.
        QTest::newRow("insert beyond the end") << three << "insert 10" << pts({ { 0, 0 }, { 1, 2 }, { 2, 4 }, { 1.5, 2.25 } })
                                               << QStringList { "count 4", "added 3" };
        // A negative index is brought up to 0 in the same way.
        QTest::newRow("insert before the start") << three << "insert -4" << pts({ { 1.5, 2.25 }, { 0, 0 }, { 1, 2 }, { 2, 4 } })
                                                 << QStringList { "count 4", "added 0" };
        // A point with NaN or an infinite coordinate is dropped silently, with no change and no
        // signal.
        QTest::newRow("insert NaN") << three << "insert NaN" << three << QStringList();
        QTest::newRow("append NaN") << three << "append NaN" << three << QStringList();
        QTest::newRow("append infinity") << three << "append Inf" << three << QStringList();
        // The NaN in the middle is skipped and the points around it are kept. Indices count the
        // points stored, so (2, 2) gets index 1 and not 2.
        QTest::newRow("append list with NaN")
            << QList<QPointF>() << "append list" << pts({ { 0, 0 }, { 2, 2 } })
            << QStringList { "count 1", "added 0", "count 2", "added 1" };
        // The value given is off by 1e-13 and still finds the point (1, 2).
        QTest::newRow("remove within tolerance") << three << "remove 1.0000000000001 2" << pts({ { 0, 0 }, { 2, 4 } })
                                                 << QStringList { "count 2", "removed 1" };
        // Near zero the tolerance is absolute. A relative one would never let 1e-13 match 0.
        QTest::newRow("remove near zero") << three << "remove 1e-13 0" << pts({ { 1, 2 }, { 2, 4 } })
                                          << QStringList { "count 2", "removed 0" };
        QTest::newRow("remove outside tolerance") << three << "remove 1.001 2" << three << QStringList();
        // Three points have the indices 0 to 2, so 3 is just outside and is ignored.
        QTest::newRow("remove index outside") << three << "remove index 3" << three << QStringList();
        QTest::newRow("replace index") << three << "replace 0" << pts({ { 1, 1 }, { 1, 2 }, { 2, 4 } })
                                       << QStringList { "replaced 0" };
        QTest::newRow("replace index outside") << three << "replace 5" << three << QStringList();
        QTest::newRow("replace with NaN") << three << "replace NaN" << three << QStringList();
        // The old values find the point, here (1, 2) at index 1. Replacing leaves the number of
        // points alone, so no count is sent.
        QTest::newRow("replace by value") << three << "replace value" << pts({ { 0, 0 }, { 5, 5 }, { 2, 4 } })
                                          << QStringList { "replaced 1" };
        // The arguments are the first index and the number: points 1, 2 and 3 go and the first and
        // last stay.
        QTest::newRow("remove points") << five << "removePoints 1 3" << pts({ { 0, 0 }, { 4, 4 } })
                                       << QStringList { "count 2", "removedN 1 3" };
        QTest::newRow("remove no points") << five << "removePoints 1 0" << five << QStringList();
        // Only two points follow from index 3 on. Asking for four removes none of them; the
        // request is not cut down to fit.
        QTest::newRow("remove points beyond") << five << "removePoints 3 4" << five << QStringList();
        QTest::newRow("clear four") << five.mid(0, 4) << "clear" << QList<QPointF>()
                                    << QStringList { "count 0", "removedN 0 4" };
        // Clearing an empty series is no change, so nothing is sent.
        QTest::newRow("clear empty") << QList<QPointF>() << "clear" << QList<QPointF>() << QStringList();
    }

    void changesAndTheirSignals()
    {
        QFETCH(QList<QPointF>, start);
        QFETCH(QString, operation);
        QFETCH(QList<QPointF>, after);
        QFETCH(QStringList, expected);
        KtLineSeries series;
        // Appended before the recorder is built, so the signals for the start points stay out of
        // the list.
        series.append(start);
        // The count slot, connected first, reports before receivers connected later.
        Recorder recorder(&series);
        // Picks the call by the name of the operation. The "set" rows pass the expected result
        // itself, since after set() the series holds exactly the list given.
        if (operation == "set []")
            series.set({});
        else if (operation == "set 3" || operation == "set 2")
            series.set(after);
        else if (operation == "insert 10")
            series.insert(10, 1.5, 2.25);
        else if (operation == "insert -4")
            series.insert(-4, 1.5, 2.25);
        else if (operation == "insert NaN")
            series.insert(1, kNaN, 1);
        else if (operation == "append NaN")
            series.append(kNaN, 1);
        else if (operation == "append Inf")
            series.append(1, kInf);
        else if (operation == "append list")
            series.append(pts({ { 0, 0 }, { kNaN, 1 }, { 2, 2 } }));
        else if (operation == "remove 1.0000000000001 2")
            series.remove(1.0000000000001, 2.0);
        else if (operation == "remove 1e-13 0")
            series.remove(1e-13, 0.0);
        else if (operation == "remove 1.001 2")
            series.remove(1.001, 2.0);
        else if (operation == "remove index 3")
            series.remove(3);
        else if (operation == "replace 0")
            series.replace(0, 1.0, 1.0);
        else if (operation == "replace 5")
            series.replace(5, 1.0, 1.0);
        else if (operation == "replace NaN")
            series.replace(0, kNaN, 1.0);
        else if (operation == "replace value")
            series.replace(1.0, 2.0, 5.0, 5.0);
        else if (operation == "removePoints 1 3")
            series.removePoints(1, 3);
        else if (operation == "removePoints 1 0")
            series.removePoints(1, 0);
        else if (operation == "removePoints 3 4")
            series.removePoints(3, 4);
        else if (operation == "clear")
            series.clear();
        else
            QFAIL(qPrintable("unknown operation " + operation));
        // The points are checked beside the signals, so that a refused operation is known to have
        // changed nothing.
        QCOMPARE(series.points(), after);
        QCOMPARE(recorder.seen, expected);
    }

    void areaAndAt()
    {
        KtLineSeries series;
        // An empty series gives a rectangle of zeros.
        QCOMPARE(series.pointsArea(), QRectF(0, 0, 0, 0));
        series.append(pts({ { 3, 5 }, { 1, 7 }, { 2, 6 } }));
        // The points are not sorted by x, so the area has to come from all of them: x runs from 1
        // to 3 and y from 5 to 7, which gives the corner (1, 5) and a size of 2 by 2.
        QCOMPARE(series.pointsArea(), QRectF(1, 5, 2, 2));
        QCOMPARE(series.at(1), QPointF(1, 7));
        // An index outside the list gives (0, 0), which a caller cannot tell from a real point at
        // the origin.
        QCOMPARE(series.at(-1), QPointF(0, 0));
        QCOMPARE(series.at(3), QPointF(0, 0));
    }

    // Without points the domain gets 0 to 1 in both directions. A single point gives ranges of no
    // width, 4 to 4 and 9 to 9, with no margin added. With (-1, 12) as a second point they grow to
    // -1 to 4 and 9 to 12.
    void domainFitsThePoints()
    {
        KtLineSeries series;
        series.setDomain(new KtXYDomain);
        series.setupDomain();
        QCOMPARE(series.domain()->minX(), 0.0);
        QCOMPARE(series.domain()->maxX(), 1.0);
        QCOMPARE(series.domain()->maxY(), 1.0);
        series.append(4, 9);
        series.setupDomain();
        QCOMPARE(series.domain()->minX(), 4.0);
        QCOMPARE(series.domain()->maxX(), 4.0);
        QCOMPARE(series.domain()->minY(), 9.0);
        QCOMPARE(series.domain()->maxY(), 9.0);
        series.append(-1, 12);
        series.setupDomain();
        QCOMPARE(series.domain()->minX(), -1.0);
        QCOMPARE(series.domain()->maxY(), 12.0);
    }

    void colourAndPenOrders()
    {
        KtLineSeries series;
        Recorder recorder(&series);
        series.setColor(Qt::red);
        // The update comes first, then the colour, then the pen that contains it.
        QCOMPARE(recorder.take(), (QStringList { "updated", "color #ff0000", "pen #ff0000 1" }));
        QCOMPARE(series.pen().style(), Qt::SolidLine);
        series.setColor(Qt::red);
        QCOMPARE(recorder.take(), QStringList());
    }

    void widthOrders()
    {
        KtLineSeries series;
        Recorder recorder(&series);
        // The width reads 1 on a new series already, so this is no change.
        series.setWidth(1);
        QCOMPARE(recorder.take(), QStringList());
        series.setWidth(2);
        // The colour is announced although it was black before as well, since this is the first
        // pen set on the series. The style and cap changes further down send no colour.
        QCOMPARE(recorder.take(), (QStringList { "updated", "color #000000", "pen #000000 2", "width 2" }));
        series.setVLineWidth(0.5);
        // The vertical line has a pen of its own, so the signals of the main pen stay out.
        QCOMPARE(recorder.take(), (QStringList { "updated", "vLinePen 0.5", "vLineWidth 0.5" }));
        series.setStyle(Qt::DashLine);
        QCOMPARE(series.style(), Qt::DashLine);
        series.setCapStyle(Qt::RoundCap);
        QCOMPARE(series.capStyle(), Qt::RoundCap);
        // Two changes, each with its own update and pen signal. The texts are equal because the
        // recorder does not write style or cap.
        QCOMPARE(recorder.take(), (QStringList { "updated", "pen #000000 2", "updated", "pen #000000 2" }));
        series.setVLineColor(Qt::blue);
        // The width of 0.5 set earlier is kept when the colour changes.
        QCOMPARE(recorder.take(), (QStringList { "updated", "vLineColor #0000ff", "vLinePen 0.5" }));
        QCOMPARE(series.vLineColor(), QColor(Qt::blue));
    }

    void pointsVisibleSendsUpdatedOnly()
    {
        KtLineSeries series;
        Recorder recorder(&series);
        // Showing the points and showing their labels are separate settings; this spy checks that
        // the first does not announce the second.
        QSignalSpy any(&series, &KtXYSeries::pointLabelsVisibilityChanged);
        series.setPointsVisible(true);
        QCOMPARE(recorder.take(), QStringList { "updated" });
        series.setPointsVisible(true);
        QCOMPARE(recorder.take(), QStringList());
        QCOMPARE(any.count(), 0);
    }

    void pointLabelsAreFormatted()
    {
        KtLineSeries series;
        // The x value has more than six significant digits, so it is rounded in the label to
        // 1.23457e+06.
        series.append(1234567, 0.5);
        // The x placeholder appears twice, so the label is right only if every occurrence is
        // replaced.
        series.setPointLabelsFormat(QStringLiteral("@xPoint/@yPoint/@xPoint"));
        QImage image(400, 60, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels; the search for dark ones needs a white ground.
        image.fill(Qt::white);
        QPainter painter(&image);
        series.drawPointLabels(&painter, { QPointF(200, 40) }, 0);
        // The painter has to be finished before the image is saved and read.
        painter.end();
        ktest::saveScreenshot(image, QStringLiteral("point_label"));
        // The label is black text centred over the point, its baseline 2 pixels above it.
        const QString expected = QStringLiteral("1.23457e+06/0.5/1.23457e+06");
        // Measured with the font of the labels, so the test does not depend on which font is
        // installed.
        const int width = QFontMetrics(series.pointLabelsFont()).horizontalAdvance(expected);
        // Starting at the far sides makes an image without dark pixels end with right below left,
        // which the check after the loop reports.
        int left = image.width();
        int right = -1;
        // The point is at y 40 and the baseline at 38, so rows 0 to 38 hold the text above it.
        for (int y = 0; y < 39; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Takes pixels darker than middle grey as text; the pale edges left by smoothing
                // are not counted.
                if (qGray(image.pixel(x, y)) < 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        QVERIFY(right > left);
        QVERIFY2(qAbs((left + right) / 2 - 200) <= 3, qPrintable(QStringLiteral("%1 .. %2").arg(left).arg(right)));
        // The advance includes the small gaps beside the first and last character, so the dark
        // part may differ from it by a few pixels.
        QVERIFY(qAbs((right - left) - width) <= 4);
        // The row just below the baseline has to stay light, which shows that the text does not
        // sit lower than expected.
        for (int x = 0; x < image.width(); ++x)
            QVERIFY(qGray(image.pixel(x, 39)) >= 128);
    }
};

// Font metrics and text drawing need a GUI application object, which this macro creates.
QTEST_MAIN(KtXYSeriesTest)
#include "KtXYSeries_test.moc"
