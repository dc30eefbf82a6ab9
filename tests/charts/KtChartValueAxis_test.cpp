// The value axes' elements: where their ticks go, the room they ask of the layout, and where every
// item lands: lines, labels (aligned, shortened, hidden on collision), titles, minor ticks, bands.
#include "AxisTestKit.h"
#include "KtChartValueAxisX.h"
#include "KtChartValueAxisY.h"

#include <QTest>

#include <cmath>

using charttest::AxisFixture;
using charttest::ChartAxisFixture;
using charttest::lines;
using charttest::rects;
using charttest::texts;

namespace {

// Measures unrotated text with the presenter's own function, so the sizes expected below follow
// whatever font the machine provides instead of fixed pixel numbers.
QRectF measured(const QFont& font, const QString& text)
{
    return KtChartPresenter::textBoundingRect(font, text, 0);
}

// The label's rectangle in the scene, as it is drawn (rotation about its centre included).
QRectF sceneRect(const QGraphicsTextItem* label)
{
    return label->sceneBoundingRect();
}

} // namespace

// The placement tests call placeAxis(axis rectangle, plot rectangle) themselves, in place of a
// layout. Tick positions come from the plot rectangle, while the axis rectangle bounds the labels
// and titles. Only tickCountChangeRelaysTheChartOut goes through a chart's layout. The lists of
// labels, grid lines and bands run in tick order, from the lowest value up, so index 0 is the
// bottom or left end.
class KtChartValueAxisTest : public QObject {
    Q_OBJECT

private slots:
    void elementKindFollowsTheOrientation()
    {
        AxisFixture vertical(Qt::AlignLeft);
        AxisFixture horizontal(Qt::AlignBottom);
        QVERIFY(qobject_cast<KtChartValueAxisY*>(vertical.element()) != nullptr);
        QVERIFY(qobject_cast<KtChartValueAxisX*>(horizontal.element()) != nullptr);
        // superClass() names the direct base, so this also fails if a class is put in between,
        // which a qobject_cast would let pass.
        QCOMPARE(KtChartValueAxisY::staticMetaObject.superClass(), &KtCartesianChartAxis::staticMetaObject);
        QCOMPARE(KtChartValueAxisX::staticMetaObject.superClass(), &KtCartesianChartAxis::staticMetaObject);
        // With a null argument no element is made, so code that asks an axis for its element has
        // to expect null.
        KtValueAxis none;
        none.createAxisElement(nullptr);
        QVERIFY(none.axisElement() == nullptr);
    }

    void fixedVerticalPositionsRunUpwards()
    {
        // Seven ticks make six steps over the plot's height: 300 / 6 = 50, counted upwards from
        // the plot's bottom edge, so value 0 sits at 310 and value 60 at 10. The axis rectangle, 0
        // to 320, plays no part in this.
        AxisFixture f(Qt::AlignLeft, 0, 60);
        f.axis.setTickCount(7);
        f.element()->placeAxis(QRectF(0, 0, 50, 320), QRectF(50, 10, 200, 300));
        QCOMPARE(f.element()->tickPositions(), (QList<qreal>{ 310, 260, 210, 160, 110, 60, 10 }));
        // After a placement the positions the element applied must equal those it computes on
        // request. The latter follow a changed setting without another placement, as the end of
        // dynamicHorizontalPositions shows.
        QCOMPARE(f.element()->appliedTickPositions(), f.element()->tickPositions());
        QCOMPARE(f.element()->labels(), (QStringList{ "0.0", "10.0", "20.0", "30.0", "40.0", "50.0", "60.0" }));
    }

    void dynamicHorizontalPositions()
    {
        // Values step by 3 from the anchor: 1, 4, 7, 10, the end of the range included. The plot
        // gives 100 / 10 = 10 per unit, hence 10, 40, 70, 100. One step back from the anchor is
        // -2, below the range, so no tick comes before 1.
        AxisFixture f(Qt::AlignBottom, 0, 10);
        f.axis.setTickType(KtValueAxis::TicksDynamic);
        f.axis.setTickInterval(3);
        f.axis.setTickAnchor(1);
        f.element()->placeAxis(QRectF(0, 100, 100, 30), QRectF(0, 0, 100, 100));
        QCOMPARE(f.element()->tickPositions(), (QList<qreal>{ 10, 40, 70, 100 }));
        QCOMPARE(f.element()->labels(), (QStringList{ "1.0", "4.0", "7.0", "10.0" }));
        // An interval that gives no values gives no ticks, and the stepping ends.
        f.axis.setTickInterval(-3);
        // Read without a new placeAxis(): the positions are worked out from the axis' settings at
        // the time of the call.
        QCOMPARE(f.element()->tickPositions(), QList<qreal>());
    }

    void preferredAndMinimumSizes()
    {
        AxisFixture f(Qt::AlignLeft, 0, 1000);
        const QFont font(QStringLiteral("DejaVu Sans"), 10);
        f.axis.setLabelsFont(font);
        f.axis.setTickCount(3);
        // Three ticks over 0 to 1000 give exactly these label texts. The widest one is looked for,
        // since the last label need not be the widest in every font.
        qreal widest = 0;
        for (const char* text : { "0.0", "500.0", "1000.0" })
            widest = std::max(widest, measured(font, text).width());
        const qreal height = measured(font, "0.0").height();
        // Half a label's height is enough along the axis: that is how far a label centred on an
        // end tick reaches past the plot.
        QCOMPARE(f.element()->effectiveSizeHint(Qt::PreferredSize), QSizeF(widest + 4 + 2, height / 2));
        // A label can be shortened down to "...", so that text, not the real labels, sets the
        // minimum size.
        const QRectF dots = measured(font, "...");
        QCOMPARE(f.element()->effectiveSizeHint(Qt::MinimumSize), QSizeF(dots.width() + 5, dots.height() * 0.5));

        // A title adds its height across a vertical axis (it stands upright).
        f.axis.setTitleText(QStringLiteral("Price"));
        // A layout item caches its size hints, and the calls above have filled that cache; without
        // updateGeometry() the next one could still answer with the width without a title.
        f.element()->updateGeometry();
        const QRectF title = measured(f.axis.titleFont(), "Price");
        // The title counts with its height plus a gap of 4: one measured 18 high would widen the
        // axis by 22, however long its text is.
        QCOMPARE(f.element()->effectiveSizeHint(Qt::PreferredSize).width(), widest + 4 + title.height() + 4 + 2);

        AxisFixture h(Qt::AlignBottom, 0, 1000);
        h.axis.setLabelsFont(font);
        h.axis.setTickCount(3);
        // Along a horizontal axis only the first and last labels reach past the plot, each by half
        // its width, so the wider of the two decides and "500.0" is left out.
        const qreal half = std::max(measured(font, "0.0").width(), measured(font, "1000.0").width()) / 2;
        QCOMPARE(h.element()->effectiveSizeHint(Qt::PreferredSize), QSizeF(half, height + 4 + 1));
    }

    void tickCountChangeRelaysTheChartOut()
    {
        ChartAxisFixture c(Qt::AlignLeft);
        QCOMPARE(c.element()->appliedTickPositions().size(), 5);
        // The layout has to be valid before the change, or the check after it would prove nothing.
        QVERIFY(c.layout()->isActivated());
        c.axis->setTickCount(3);
        QVERIFY(!c.layout()->isActivated());
        c.layout()->activate();
        // The new tick count shows once the layout has run; the setter itself only invalidates it.
        QCOMPARE(c.element()->appliedTickPositions().size(), 3);
        QCOMPARE(c.element()->labels(), (QStringList{ "0.0", "50.0", "100.0" }));
        // Going from five ticks to three must also remove the surplus label items, not just leave
        // them with old texts.
        QCOMPARE(c.element()->labelsGroup()->childItems().size(), 3);

        for (const auto& change : std::initializer_list<std::function<void()>>{
                 [&] { c.axis->setMinorTickCount(2); }, [&] { c.axis->setLabelFormat("%d"); },
                 [&] { c.axis->setTickInterval(10); }, [&] { c.axis->setTickAnchor(5); },
                 [&] { c.axis->setTickType(KtValueAxis::TicksDynamic); } }) {
            // Each round starts from a valid layout, so that the invalidation seen can only come
            // from this round's change. The changes are not undone and add up for the checks after
            // the loop.
            c.layout()->activate();
            change();
            QVERIFY(!c.layout()->isActivated());
        }
        c.layout()->activate();
        // All changes together: dynamic ticks every 10 from the anchor 5, formatted with "%d".
        // Over 0 to 100 that gives 5, 15, ... 95, which is ten labels.
        QCOMPARE(c.element()->labels().first(), QStringLiteral("5"));
        QCOMPARE(c.element()->labels().size(), 10);
    }

    void alignTopLabelsEndOnTheirTicks()
    {
        AxisFixture f(Qt::AlignLeft, 0, 100);
        f.axis.setLabelsAlignment(Qt::AlignTop);
        f.axis.setExtendedGrid(true);
        // The element takes the value from the handler's argument: labelsCentredAndBelow calls the
        // handler without setting the axis property, and the labels move all the same.
        f.element()->handleLabelsAlignmentChanged(Qt::AlignTop);
        f.element()->handleExtendedGridChanged(true);
        // The axis reaches 8 past the plot at both ends. The plot runs from 28 to 272, so five
        // ticks lie 244 / 4 = 61 apart: 272, 211, 150, 89, 28.
        const QRectF A(20, 20, 60, 260);
        const QRectF P(80, 28, 300, 244);
        f.element()->placeAxis(A, P);
        const QList<qreal> ticks = f.element()->appliedTickPositions();
        QCOMPARE(ticks.size(), 5);
        const QList<QGraphicsTextItem*> labels = texts(f.element()->labelsGroup());
        const QList<QGraphicsLineItem*> grid = lines(f.element()->gridGroup());
        for (int i = 0; i < 5; ++i) {
            QVERIFY(labels[i]->isVisible());
            QVERIFY2(std::abs(sceneRect(labels[i]).bottom() - ticks[i]) <= 0.5, qPrintable(QString::number(i)));
            // Right-aligned against the tick at the axis' right edge.
            QVERIFY(std::abs(sceneRect(labels[i]).right() - (A.right() - 4)) <= 1);
            // With the extended grid a line starts at the axis' left edge, 20, and so passes under
            // the labels before it crosses the plot to 380.
            QCOMPARE(grid[i]->line(), QLineF(A.x(), ticks[i], P.right(), ticks[i]));
        }
        // The axis line comes first in its group. It spans the plot's height, 28 to 272, not the
        // axis rectangle's 20 to 280.
        QGraphicsLineItem* axisLine = lines(f.element()->arrowGroup()).first();
        QCOMPARE(axisLine->line(), QLineF(A.right(), P.y(), A.right(), P.bottom()));

        // Without extendedGrid, and on a right axis whatever it says, the grid starts at the plot.
        f.element()->handleExtendedGridChanged(false);
        f.element()->placeAxis(A, P);
        QCOMPARE(lines(f.element()->gridGroup())[2]->line().p1().x(), P.x());
        // This axis lies right of the plot, from 380 to 440; its grid lines still end at the
        // plot's edge, 380.
        AxisFixture r(Qt::AlignRight, 0, 100);
        r.axis.setExtendedGrid(true);
        r.element()->handleExtendedGridChanged(true);
        r.element()->placeAxis(QRectF(380, 20, 60, 260), P);
        // The left axis' ticks can serve here because both axes have the same range, tick count
        // and plot; index 2 is the middle tick at 150.
        QCOMPARE(lines(r.element()->gridGroup())[2]->line(), QLineF(P.x(), ticks[2], P.right(), ticks[2]));
    }

    void labelsCentredAndBelow()
    {
        AxisFixture f(Qt::AlignLeft, 0, 100);
        const QRectF A(20, 20, 60, 260);
        const QRectF P(80, 28, 300, 244);
        f.element()->placeAxis(A, P);
        const QList<qreal> ticks = f.element()->appliedTickPositions();
        QList<QGraphicsTextItem*> labels = texts(f.element()->labelsGroup());
        for (int i = 0; i < 5; ++i)
            QVERIFY(std::abs(sceneRect(labels[i]).center().y() - ticks[i]) <= 0.5);
        f.element()->handleLabelsAlignmentChanged(Qt::AlignBottom);
        // The label pointers fetched above are used again after this placement, so with an
        // unchanged tick count the element has to move its label items and not remake them.
        f.element()->placeAxis(A, P);
        // Label 0 is left out: its tick at 272 is only 8 above the axis' lower edge, so a label
        // below it may not fit and be hidden.
        for (int i = 1; i < 5; ++i)
            QVERIFY(std::abs(sceneRect(labels[i]).top() - ticks[i]) <= 0.5);
    }

    void verticalCollisionsHideLabels()
    {
        // The lowest label, below its tick on the axis' bottom edge, would leave the axis: hidden.
        AxisFixture f(Qt::AlignLeft, 0, 100);
        f.element()->handleLabelsAlignmentChanged(Qt::AlignBottom);
        f.element()->placeAxis(QRectF(20, 20, 60, 260), QRectF(80, 20, 300, 260));
        QList<QGraphicsTextItem*> labels = texts(f.element()->labelsGroup());
        QVERIFY(!labels[0]->isVisible());
        QVERIFY(labels[1]->isVisible());

        // Forty ticks in 260: the labels shown never overlap, and some are hidden.
        AxisFixture dense(Qt::AlignLeft, 0, 100);
        // Forty ticks over the plot's 244 lie about 244 / 39 = 6.3 apart, less than a label is
        // high, so neighbours collide.
        dense.axis.setTickCount(40);
        dense.axis.setLabelFormat(QStringLiteral("%.0f"));
        dense.element()->placeAxis(QRectF(20, 20, 60, 260), QRectF(80, 28, 300, 244));
        labels = texts(dense.element()->labelsGroup());
        // The labels come lowest first, so the bottom of each one shown must not pass the top of
        // the one shown before it. The huge start value lets the first label through.
        qreal lastTop = 1e9;
        int shown = 0;
        for (QGraphicsTextItem* label : labels) {
            if (!label->isVisible())
                continue;
            ++shown;
            QVERIFY(label->pos().y() + label->boundingRect().height() <= lastTop + 0.01);
            lastTop = label->pos().y();
        }
        // The lower bound keeps the overlap check from passing merely because nearly all labels
        // were hidden.
        QVERIFY(shown > 5);
        QVERIFY(shown < 40);
    }

    void horizontalLabelsOverlapUnlessShortenedAway()
    {
        // Labels may be as wide as A.width / n - 8 = 192 but lie 50 apart: they overlap and stay.
        AxisFixture wide(Qt::AlignBottom, 0, 100000);
        wide.axis.setLabelFormat(QStringLiteral("%.3f"));
        wide.element()->placeAxis(QRectF(0, 280, 1000, 20), QRectF(400, 0, 200, 280));
        for (QGraphicsTextItem* label : texts(wide.element()->labelsGroup())) {
            QVERIFY(label->isVisible());
            QVERIFY(!label->toPlainText().endsWith("..."));
        }
        const QList<QGraphicsTextItem*> overlapping = texts(wide.element()->labelsGroup());
        // Confirms that the case is a real one: the centres lie 50 apart, and the halves of
        // "0.000" and "25000.000" need more than that.
        QVERIFY(sceneRect(overlapping[1]).left() < sceneRect(overlapping[0]).right());

        // Room for nothing but "...": every label is shortened to it, and the ones after the first,
        // which overlap it (the ticks lie 2 apart), are hidden.
        AxisFixture narrow(Qt::AlignBottom, 0, 100000);
        narrow.axis.setLabelFormat(QStringLiteral("%.3f"));
        // Here the width allowed for a label is 100 / 5 - 8 = 12, too little for "0.000" and the
        // longer texts.
        narrow.element()->placeAxis(QRectF(100, 280, 100, 20), QRectF(120, 0, 8, 280));
        const QList<QGraphicsTextItem*> labels = texts(narrow.element()->labelsGroup());
        QCOMPARE(labels[0]->toPlainText(), QStringLiteral("..."));
        QVERIFY(labels[0]->isVisible());
        for (int i = 1; i < 5; ++i) {
            // The text is shortened even on labels that end up hidden, so hiding does not skip
            // that step.
            QCOMPARE(labels[i]->toPlainText(), QStringLiteral("..."));
            QVERIFY(!labels[i]->isVisible());
        }

        // A label starting more than 1 outside the axis' width is hidden.
        AxisFixture outside(Qt::AlignBottom, 0, 100);
        // Axis and plot share the span 100 to 200, so the first label has no room for its left
        // half. The middle one, on 150, is clear of both ends.
        outside.element()->placeAxis(QRectF(100, 280, 100, 20), QRectF(100, 0, 100, 280));
        const QList<QGraphicsTextItem*> ends = texts(outside.element()->labelsGroup());
        QVERIFY(!ends[0]->isVisible()); // centred on x 100, it starts left of it
        QVERIFY(ends[2]->isVisible());
    }

    void longTitlesAreShortened()
    {
        const QString longTitle = QStringLiteral("A rather long axis title that cannot fit anywhere near");
        AxisFixture v(Qt::AlignLeft, 0, 100);
        v.axis.setTitleText(longTitle);
        // The room for the title is the plot's height, 100, not the axis' 140, and it is centred
        // on the plot: 20 + 100 / 2 = 70.
        v.element()->placeAxis(QRectF(0, 0, 80, 140), QRectF(80, 20, 300, 100));
        QGraphicsTextItem* title = v.element()->titleItem();
        QVERIFY(title->toPlainText().endsWith("..."));
        QVERIFY(title->toPlainText().size() < longTitle.size());
        // Turned by 270 degrees the text reads upwards, so its length is the height of its scene
        // rectangle, which the next check measures.
        QCOMPARE(title->rotation(), 270.0);
        QVERIFY(title->sceneBoundingRect().height() <= 100 + 0.5);
        QVERIFY(std::abs(title->sceneBoundingRect().center().y() - 70) <= 0.5);
        QVERIFY(title->sceneBoundingRect().left() >= 0);

        AxisFixture h(Qt::AlignBottom, 0, 100);
        h.axis.setTitleText(longTitle);
        // The same rule sideways: the plot's width of 100 limits the title, although the axis is
        // 400 wide, and its centre is 50 + 100 / 2 = 100.
        h.element()->placeAxis(QRectF(0, 200, 400, 60), QRectF(50, 0, 100, 200));
        title = h.element()->titleItem();
        QVERIFY(title->toPlainText().endsWith("..."));
        QVERIFY(title->boundingRect().width() <= 100);
        QVERIFY(std::abs(title->sceneBoundingRect().center().x() - 100) <= 0.5);
        QVERIFY(std::abs(title->sceneBoundingRect().bottom() - (260 - 2)) <= 0.5);
    }

    void fixedMinorTicksBetweenMajorOnes()
    {
        // Six ticks lie 300 / 5 = 60 apart. Two minor ticks cut each gap into three parts of 20,
        // so the first gap, 300 to 240, gets 280 and 260. Five gaps with two each make ten lines,
        // the last at 20.
        AxisFixture f(Qt::AlignLeft, 0, 100);
        f.axis.setTickCount(6);
        f.axis.setMinorTickCount(2);
        f.element()->placeAxis(QRectF(0, 0, 60, 300), QRectF(60, 0, 300, 300));
        QCOMPARE(f.element()->appliedTickPositions().mid(0, 2), (QList<qreal>{ 300, 240 }));
        const QList<QGraphicsLineItem*> grid = lines(f.element()->minorGridGroup());
        const QList<QGraphicsLineItem*> ticks = lines(f.element()->minorArrowGroup());
        QCOMPARE(grid.size(), 10);
        QCOMPARE(grid[0]->line(), QLineF(60, 280, 360, 280));
        QCOMPARE(grid[1]->line(), QLineF(60, 260, 360, 260));
        // Minor ticks are 2 long and end on the axis' right edge, where the plot starts.
        QCOMPARE(ticks[0]->line(), QLineF(58, 280, 60, 280));
        QCOMPARE(grid[9]->line().p1().y(), 20.0);

        // A horizontal axis puts its minor ticks on its own side, outside the plot.
        AxisFixture h(Qt::AlignBottom, 0, 100);
        h.axis.setTickCount(6);
        h.axis.setMinorTickCount(2);
        h.element()->placeAxis(QRectF(0, 300, 300, 30), QRectF(0, 0, 300, 300));
        const QList<QGraphicsLineItem*> hticks = lines(h.element()->minorArrowGroup());
        QCOMPARE(lines(h.element()->minorGridGroup())[0]->line(), QLineF(20, 0, 20, 300));
        QCOMPARE(hticks[0]->line(), QLineF(20, 300, 20, 302));
        QCOMPARE(hticks[1]->line(), QLineF(40, 300, 40, 302));
    }

    void dynamicMinorTicks()
    {
        // The range gives 100 / 10 = 10 per unit. Four minor ticks cut the interval of 5 into five
        // parts of 1, so they lie 10 apart; two gaps with four each make eight.
        AxisFixture f(Qt::AlignLeft, 0, 10);
        f.axis.setTickType(KtValueAxis::TicksDynamic);
        f.axis.setTickInterval(5);
        f.axis.setMinorTickCount(4);
        f.element()->placeAxis(QRectF(0, 0, 60, 100), QRectF(60, 0, 300, 100));
        QCOMPARE(f.element()->appliedTickPositions(), (QList<qreal>{ 100, 50, 0 }));
        const QList<QGraphicsLineItem*> grid = lines(f.element()->minorGridGroup());
        QCOMPARE(grid.size(), 8);
        // 50 is missing because a major tick lies there. No value is 0, against which
        // qFuzzyCompare, a relative comparison, would be of no use.
        const QList<qreal> expected{ 90, 80, 70, 60, 40, 30, 20, 10 };
        for (int i = 0; i < 8; ++i)
            QVERIFY(qFuzzyCompare(grid[i]->line().p1().y(), expected[i]));
    }

    void bandsAlternateAndAZeroBandHides()
    {
        AxisFixture f(Qt::AlignLeft, 0, 100);
        f.axis.setShadesVisible(true);
        f.element()->placeAxis(QRectF(20, 20, 60, 260), QRectF(80, 20, 300, 260));
        // Ticks at 280, 215, 150, 85, 20: band 0 runs from the bottom tick to the plot's bottom edge.
        const QList<QGraphicsRectItem*> bands = rects(f.element()->shadesGroup());
        // Past band 0, band i lies between ticks 2i - 1 and 2i, so every second gap stays bare.
        // Band 0 has no height here because the lowest tick is on the plot's bottom edge.
        QCOMPARE(bands.size(), 3);
        QVERIFY(!bands[0]->isVisible());
        QCOMPARE(bands[1]->rect(), QRectF(80, 150, 300, 65));
        QVERIFY(bands[1]->isVisible());
        QCOMPARE(bands[2]->rect(), QRectF(80, 20, 300, 65));

        AxisFixture h(Qt::AlignBottom, 0, 100);
        h.axis.setShadesVisible(true);
        h.element()->placeAxis(QRectF(0, 300, 400, 30), QRectF(0, 0, 400, 300));
        const QList<QGraphicsRectItem*> hbands = rects(h.element()->shadesGroup());
        QVERIFY(!hbands[0]->isVisible());
        // Ticks lie at 0, 100, 200, 300, 400: band 1 covers 100 to 200 and band 2 covers 300 to
        // 400, over the plot's full height.
        QCOMPARE(hbands[1]->rect(), QRectF(100, 0, 100, 300));
        QCOMPARE(hbands[2]->rect(), QRectF(300, 0, 100, 300));
    }

    void edgeTicksStayShownDespiteRounding()
    {
        // Seven fixed ticks over heights that 6 does not divide: the top tick lands on the plot's top
        // edge only up to the last bit, and its grid line and tick still show.
        for (const qreal height : { 244.0, 243.7, 101.3, 333.3 }) {
            // A strict comparison of the tick with the plot's edge would hide the top line for
            // some of these heights.
            AxisFixture f(Qt::AlignLeft, 0, 10);
            f.axis.setTickCount(7);
            f.element()->placeAxis(QRectF(0, 0, 60, 400), QRectF(60, 28.3, 300, height));
            for (QGraphicsLineItem* line : lines(f.element()->gridGroup()))
                QVERIFY(line->isVisible());
        }
        // Dynamic ticks beyond the range are not made at all; a tick at max shows.
        AxisFixture d(Qt::AlignBottom, 0, 10);
        d.axis.setTickType(KtValueAxis::TicksDynamic);
        d.axis.setTickInterval(2.5);
        // 300 / 10 = 30 per unit makes a step of 2.5 equal to 75. The value after 10 would be
        // 12.5, so the list stops at five ticks.
        d.element()->placeAxis(QRectF(0, 100, 300, 30), QRectF(0, 0, 300, 100));
        QCOMPARE(d.element()->appliedTickPositions(), (QList<qreal>{ 0, 75, 150, 225, 300 }));
        for (QGraphicsLineItem* line : lines(d.element()->gridGroup()))
            QVERIFY(line->isVisible());
    }
};

QTEST_MAIN(KtChartValueAxisTest)
#include "KtChartValueAxis_test.moc"
