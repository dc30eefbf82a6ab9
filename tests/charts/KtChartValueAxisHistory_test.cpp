// The history chart as the history screen sets it up, shown at pixel ratio 1: plot area, grid lines,
// labels above them, and its rendering beside Qt Charts'.
#include "AxisTestKit.h"
#include "ChartWindowKit.h"
#include "HistoryChartCheck.h"

#include <QtCharts/QChart>

// Shows whole charts in a window and checks where their axis parts end up, mostly by geometry and
// in a few places by pixel colour. Each test sets up axes and points, waits for layout and
// rendering, then takes the axis elements and compares them with the presenter's plot rectangle.
// Labels are matched to tick positions by index, and titles must lie between the labels and the
// outer edge of the axis' room. Positions are compared in scene coordinates, which both sides
// share.
class KtChartValueAxisHistoryTest : public QObject {
    Q_OBJECT

private slots:
    // The same check at ratio 2 runs in a program of its own, because QT_SCALE_FACTOR has to be
    // set before the application object is created.
    void historyChartAtPixelRatio1() { charttest::checkHistoryChart(1.0, QStringLiteral("history_dpr1")); }

    // Both axes shown, with titles, minor ticks and shaded bands: every part lands in its axis' room.
    void fullAxesRender()
    {
        charttest::HistoryChart c(QSize(600, 400));
        QVERIFY(QTest::qWaitForWindowExposed(&c.window));
        // Keeps digits and decimal points independent of the system's language, so the labels can
        // be compared with fixed strings.
        c.chart->setLocalizeNumbers(false);
        KtValueAxis* x = c.axisX();
        KtValueAxis* y = c.axisY();
        x->setVisible(true);
        x->setTitleText(QStringLiteral("Days"));
        x->setMinorTickCount(1);
        // Five ticks over the range 0 to 40 lie 10 apart, which gives the labels 0, 10, 20, 30 and
        // 40 checked below.
        x->setTickCount(5);
        x->setLabelFormat(QStringLiteral("%d"));
        x->setGridLineColor(QColor(220, 220, 220));
        y->setLabelFormat(QStringLiteral("%.1f"));
        // No alignment flag is set; the checks below need each label centred on its tick.
        y->setLabelsAlignment(Qt::Alignment());
        y->setExtendedGrid(false);
        y->setLineVisible(true);
        y->setTitleText(QStringLiteral("Price (EUR)"));
        y->setShadesVisible(true);
        y->setShadesBrush(QBrush(QColor(255, 245, 200)));
        // Without a pen the bands have no outline, so a sample in one finds the plain brush
        // colour.
        y->setShadesPen(QPen(Qt::NoPen));
        y->setMinorTickCount(1);
        y->setMinorGridLineColor(QColor(235, 235, 235));
        QList<QPointF> points;
        for (int i = 0; i <= 40; ++i)
            points.append(QPointF(i, 50 + 30 * std::sin(i / 6.0)));
        c.series->set(points);
        // Set after the points, so these ranges are the ones in force when the picture is taken.
        // The curve stays between 20 and 80 and leaves room at the top and bottom.
        x->setRange(0, 40);
        y->setRange(0, 100);
        QTest::qWait(300);
        const QImage shown = c.window.grabWindow();
        ktest::saveScreenshot(shown, QStringLiteral("full_axes"));

        auto* ex = static_cast<KtCartesianChartAxis*>(x->axisElement());
        auto* ey = static_cast<KtCartesianChartAxis*>(y->axisElement());
        const QRectF plot = c.presenter()->geometry();
        QCOMPARE(ex->plotRect(), plot);
        QCOMPARE(ey->plotRect(), plot);
        // The vertical axis takes the left, the horizontal one the bottom, both from the content's edges.
        QCOMPARE(ey->axisRect().left(), 20.0);
        // Axis rectangles end on whole pixels while the plot may start at a fraction: an edge at
        // 70.5 would be expected here as 70.
        QCOMPARE(ey->axisRect().right(), std::trunc(plot.left()));
        QCOMPARE(ex->axisRect().top(), std::trunc(plot.bottom()));
        // The edge and the height are truncated separately; truncating their sum could give one
        // pixel more.
        QCOMPARE(ex->axisRect().bottom(), std::trunc(plot.bottom()) + std::trunc(ex->effectiveSizeHint(Qt::PreferredSize).height()));
        QCOMPARE(ex->labels(), (QStringList{ "0", "10", "20", "30", "40" }));
        // Labels: the vertical ones left of the plot and centred on their ticks, the horizontal ones
        // below it and centred under theirs; the titles beyond the labels, centred on the plot.
        const QList<QGraphicsItem*> ylabels = ey->labelsGroup()->childItems();
        // Siblings come back in the order they were added, so label i belongs to tick i. Half a
        // pixel is allowed for placing labels on whole positions.
        for (int i = 0; i < ylabels.size(); ++i) {
            const QRectF r = ylabels[i]->sceneBoundingRect();
            QVERIFY(r.right() <= plot.left());
            QVERIFY(std::abs(r.center().y() - ey->appliedTickPositions()[i]) <= 0.5);
        }
        const QList<QGraphicsItem*> xlabels = ex->labelsGroup()->childItems();
        for (int i = 0; i < xlabels.size(); ++i) {
            const QRectF r = xlabels[i]->sceneBoundingRect();
            QVERIFY(r.top() >= plot.bottom());
            QVERIFY(std::abs(r.center().x() - ex->appliedTickPositions()[i]) <= 0.5);
        }
        const QRectF ytitle = ey->titleItem()->sceneBoundingRect();
        QCOMPARE(ey->titleItem()->toPlainText(), QStringLiteral("Price (EUR)"));
        // A title that is taller than wide has been turned to run along the vertical axis.
        QVERIFY(ytitle.height() > ytitle.width());
        QVERIFY(std::abs(ytitle.center().y() - plot.center().y()) <= 0.5);
        QVERIFY(ytitle.left() >= ey->axisRect().left());
        // The title must clear every label, not just the first, since labels such as "0.0" and
        // "100.0" differ in width.
        for (QGraphicsItem* label : ylabels)
            QVERIFY(ytitle.right() <= label->sceneBoundingRect().left() + 0.5);
        const QRectF xtitle = ex->titleItem()->sceneBoundingRect();
        QVERIFY(std::abs(xtitle.center().x() - plot.center().x()) <= 0.5);
        QVERIFY(xtitle.bottom() <= ex->axisRect().bottom());
        for (QGraphicsItem* label : xlabels)
            QVERIFY(xtitle.top() >= label->sceneBoundingRect().bottom() - 0.5);
        // The vertical axis line is drawn on the plot's left edge; a band is shaded between ticks 1 and 2.
        const int lineColumn = int(std::trunc(plot.left()));
        // Seven rows off the middle, where a tick or grid line could lie and be mistaken for the
        // axis line.
        const int row = int(plot.center().y()) + 7;
        // A thin line on a pixel boundary may darken the column on either side, so both are
        // accepted. The limit of 160 lies well below the grid's light greys.
        QVERIFY(qGray(shown.pixel(lineColumn, row)) < 160 || qGray(shown.pixel(lineColumn - 1, row)) < 160);
        // One minor tick per step puts a minor grid line exactly halfway between two ticks; 3 rows
        // further down the sample meets the band itself. The same shift is used for the unshaded
        // step.
        const qreal bandRow = (ey->appliedTickPositions()[1] + ey->appliedTickPositions()[2]) / 2 + 3;
        QVERIFY(charttest::sameColor(shown.pixel(int(plot.left()) + 30, int(bandRow)), QColor(255, 245, 200), 3));
        const qreal plainRow = (ey->appliedTickPositions()[0] + ey->appliedTickPositions()[1]) / 2 + 3;
        // Between ticks 0 and 1 the background stays white, which shows that the bands alternate
        // and do not fill the whole plot.
        QVERIFY(charttest::sameColor(shown.pixel(int(plot.left()) + 30, int(plainRow)), Qt::white, 3));
    }

    // The mirrored sides: a vertical axis on the right and a horizontal one on top.
    void mirroredAxesRender()
    {
        charttest::HistoryChart c(QSize(600, 400));
        QVERIFY(QTest::qWaitForWindowExposed(&c.window));
        c.chart->setLocalizeNumbers(false);
        // The left axis is hidden, so that the one on the right is the vertical axis being looked
        // at.
        c.axisY()->setVisible(false);
        auto* right = new KtValueAxis;
        auto* top = new KtValueAxis;
        right->setRange(-1, 1);
        top->setRange(0, 40);
        right->setTitleText(QStringLiteral("Amplitude"));
        top->setTitleText(QStringLiteral("Days"));
        right->setShadesVisible(true);
        right->setShadesBrush(QBrush(QColor(225, 240, 255)));
        right->setShadesPen(QPen(Qt::NoPen));
        top->setLabelFormat(QStringLiteral("%d"));
        c.series->setAxisYRight(right);
        c.series->setAxisXTop(top);
        QList<QPointF> points;
        for (int i = 0; i <= 40; ++i)
            points.append(QPointF(i, std::sin(i / 6.0)));
        c.series->set(points);
        QTest::qWait(300);
        ktest::saveScreenshot(c.window.grabWindow(), QStringLiteral("mirrored_axes"));

        auto* er = static_cast<KtCartesianChartAxis*>(right->axisElement());
        auto* et = static_cast<KtCartesianChartAxis*>(top->axisElement());
        // The elements come into being when the axes are attached to the series; the check has to
        // precede their first use because the casts above accept null.
        QVERIFY(er != nullptr && et != nullptr);
        const QRectF plot = c.presenter()->geometry();
        // The mirrored axes begin where the plot ends: the right one starts at the truncated right
        // edge, and the top one ends at the truncated top edge.
        QCOMPARE(er->axisRect().left(), std::trunc(plot.right()));
        QCOMPARE(et->axisRect().bottom(), std::trunc(plot.top()));
        const QList<QGraphicsItem*> rlabels = er->labelsGroup()->childItems();
        // No tick count was set on this axis, so five is the default; over -1 to 1 the ticks lie
        // 0.5 apart.
        QCOMPARE(rlabels.size(), 5);
        for (int i = 0; i < rlabels.size(); ++i) {
            const QRectF r = rlabels[i]->sceneBoundingRect();
            QVERIFY(r.left() >= plot.right());
            // Labels on the right all start 4 pixels from the axis' inner edge, whatever their
            // width, with one pixel allowed for rounding.
            QVERIFY(std::abs(r.left() - (er->axisRect().left() + 4)) <= 1);
            QVERIFY(std::abs(r.center().y() - er->appliedTickPositions()[i]) <= 0.5);
        }
        const QList<QGraphicsItem*> tlabels = et->labelsGroup()->childItems();
        for (int i = 0; i < tlabels.size(); ++i) {
            const QRectF r = tlabels[i]->sceneBoundingRect();
            QVERIFY(r.bottom() <= plot.top() + 0.5);
            QVERIFY(std::abs(r.center().x() - et->appliedTickPositions()[i]) <= 0.5);
        }
        // The order is reversed compared with the left side: plot, labels, title, outer edge. The
        // title is therefore checked against the labels' right ends.
        const QRectF rtitle = er->titleItem()->sceneBoundingRect();
        QVERIFY(std::abs(rtitle.center().y() - plot.center().y()) <= 0.5);
        QVERIFY(rtitle.right() <= er->axisRect().right() + 0.5);
        for (QGraphicsItem* label : rlabels)
            QVERIFY(rtitle.left() >= label->sceneBoundingRect().right() - 0.5);
        const QRectF ttitle = et->titleItem()->sceneBoundingRect();
        QVERIFY(std::abs(ttitle.center().x() - plot.center().x()) <= 0.5);
        QVERIFY(ttitle.top() >= et->axisRect().top());
        for (QGraphicsItem* label : tlabels)
            QVERIFY(ttitle.bottom() <= label->sceneBoundingRect().top() + 0.5);
        // The lines on the plot's edges.
        QCOMPARE(charttest::lines(er->arrowGroup()).first()->line(),
            QLineF(er->axisRect().left(), plot.top(), er->axisRect().left(), plot.bottom()));
        // The first line in the group is the axis line. It runs the full width of the plot, with
        // its exact ends, but sits at the whole-pixel edge of the axis rectangle.
        QCOMPARE(charttest::lines(et->arrowGroup()).first()->line(),
            QLineF(plot.left(), et->axisRect().bottom(), plot.right(), et->axisRect().bottom()));
    }
};

QTEST_MAIN(KtChartValueAxisHistoryTest)
#include "KtChartValueAxisHistory_test.moc"
