// The items of an axis element: one set per major tick (with a band for every second), one pair per
// minor tick for fixed and dynamic ticks, presses on the axis line, and pen changes on the items.
#include "AxisTestKit.h"
#include "KtChartValueAxisY.h"

#include <QGraphicsSceneMouseEvent>
#include <QSignalSpy>
#include <QTest>

using charttest::AxisFixture;

namespace {

// Pixel y of n ticks, bottom first: 272 is the plot's lower edge in these tests and 61 a quarter
// of its height of 244, so n = 5 gives 272, 211, 150, 89, 28. A smaller n stops further down
// instead of spreading the ticks, and n = 0 gives an empty list.
QList<qreal> positions(int n)
{
    QList<qreal> all;
    for (int i = 0; i < n; ++i)
        all.append(272 - 61 * i);
    return all;
}

// One value for the four groups of the major ticks, so a single QCOMPARE checks them together. In
// a literal such as { 6, 5, 5, 3 } the order is arrow, grid, labels, shades. The defaulted
// operator== needs C++20.
struct Counts {
    qsizetype arrow, grid, labels, shades;
    bool operator==(const Counts&) const = default;
};

Counts counts(const KtChartAxisElement* e)
{
    return { e->arrowGroup()->childItems().size(), e->gridGroup()->childItems().size(),
        e->labelsGroup()->childItems().size(), e->shadesGroup()->childItems().size() };
}

// QCOMPARE finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as Counts. Qt Test releases the returned text with delete[], which is why it is a
// qstrdup copy and not a pointer into the temporary QByteArray.
char* toString(const Counts& c)
{
    return qstrdup(QByteArray::number(c.arrow) + " " + QByteArray::number(c.grid) + " "
        + QByteArray::number(c.labels) + " " + QByteArray::number(c.shades));
}

// Sends a full left click straight to the scene, without a view. sendEvent is synchronous, so the
// events can live on the stack and a spy can be read right after the call.
void press(QGraphicsScene& scene, QPointF at)
{
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMousePress);
    event.setScenePos(at);
    // button is the one that caused the event, buttons the ones held down during it; a press has
    // the left button in both.
    event.setButton(Qt::LeftButton);
    event.setButtons(Qt::LeftButton);
    QCoreApplication::sendEvent(&scene, &event);
    // The release ends the mouse grab of an item that accepted the press. Without it the next
    // press would go to that grabber, wherever it lands. buttons stays empty here, because the
    // scene lets go of the grabber once no button is held.
    QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
    release.setScenePos(at);
    release.setButton(Qt::LeftButton);
    QCoreApplication::sendEvent(&scene, &release);
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, each with a fixture or scene
// of its own, so no test depends on what another left behind. A slot ending in _data supplies the
// rows for the slot of the same name.
class KtCartesianChartAxisTest : public QObject {
    Q_OBJECT

private slots:
    void tickSetsFollowTheTickCount()
    {
        AxisFixture f(Qt::AlignLeft);
        KtCartesianChartAxis* e = f.element();
        // Even the axis line is missing until the first sync; afterwards it stays, so an empty
        // tick list leaves 1 in the arrow group and not 0.
        QCOMPARE(counts(e), (Counts{ 0, 0, 0, 0 }));
        e->syncTickItems(positions(5));
        // The line first, a band with ticks 1, 2 and 4.
        QCOMPARE(counts(e), (Counts{ 6, 5, 5, 3 }));
        QVERIFY(dynamic_cast<KtLineArrowItem*>(e->arrowGroup()->childItems().first()) != nullptr);
        QCOMPARE(e->appliedTickPositions(), positions(5));

        // Shrinking and growing again must give the same counts as the first sync. Two ticks leave
        // the line plus 2 tick marks, and the bands of ticks 1 and 2.
        e->syncTickItems(positions(2));
        QCOMPARE(counts(e), (Counts{ 3, 2, 2, 2 }));
        e->syncTickItems(positions(5));
        QCOMPARE(counts(e), (Counts{ 6, 5, 5, 3 }));
        e->syncTickItems({});
        QCOMPARE(counts(e), (Counts{ 1, 0, 0, 0 }));
        QVERIFY(dynamic_cast<KtLineArrowItem*>(e->arrowGroup()->childItems().first()) != nullptr);
    }

    void newItemsTakeTheAxisLook()
    {
        // The look is set while there are no items yet, so this covers what new items are given on
        // creation. Changes to existing items are checked in penHandlersReachEveryItem().
        AxisFixture f(Qt::AlignLeft);
        f.axis.setLinePen(QPen(Qt::darkGreen, 2));
        f.axis.setGridLinePen(QPen(Qt::gray, 1, Qt::DotLine));
        f.axis.setLabelsFont(QFont(QStringLiteral("DejaVu Sans"), 13));
        f.axis.setLabelsColor(Qt::magenta);
        f.axis.setLabelsAngle(30);
        f.axis.setShadesBrush(QBrush(Qt::yellow));
        f.element()->syncTickItems(positions(3));
        for (QGraphicsLineItem* line : charttest::lines(f.element()->arrowGroup()))
            QCOMPARE(line->pen(), QPen(Qt::darkGreen, 2));
        for (QGraphicsLineItem* line : charttest::lines(f.element()->gridGroup()))
            QCOMPARE(line->pen(), QPen(Qt::gray, 1, Qt::DotLine));
        for (QGraphicsTextItem* label : charttest::texts(f.element()->labelsGroup())) {
            QCOMPARE(label->font().pointSize(), 13);
            QCOMPARE(label->defaultTextColor(), QColor(Qt::magenta));
            QCOMPARE(label->rotation(), 30.0);
        }
        for (QGraphicsRectItem* band : charttest::rects(f.element()->shadesGroup()))
            QCOMPARE(band->brush().color(), QColor(Qt::yellow));
    }

    void minorPairs_data()
    {
        // The tick type travels as int, so the enum needs no metatype for the test table;
        // minorPairs() casts it back.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("minor");
        QTest::addColumn<qreal>("interval");
        QTest::addColumn<QList<qreal>>("offsets");
        QTest::addColumn<int>("pairs");
        // Fixed ticks: minor x (tickCount - 1), here 3 x (5 - 1) = 12. The 5 is the axis's
        // tickCount; minorPairs() passes just three positions, which would give 6.
        QTest::newRow("fixed 5 ticks, 3 minor") << int(KtValueAxis::TicksFixed) << 3 << 0.0 << QList<qreal>{} << 12;
        QTest::newRow("fixed, no minor") << int(KtValueAxis::TicksFixed) << 0 << 0.0 << QList<qreal>{} << 0;
        // The minor step is interval / (minor + 1) = 5 / 5 = 1. Over the range 0 to 10 that gives
        // 1 to 9, less 5, which is a major tick: 8 offsets.
        QTest::newRow("dynamic, interval 5, 4 minor")
            << int(KtValueAxis::TicksDynamic) << 4 << 5.0 << QList<qreal>{ 1, 2, 3, 4, 6, 7, 8, 9 } << 8;
        QTest::newRow("dynamic, no minor") << int(KtValueAxis::TicksDynamic) << 0 << 5.0 << QList<qreal>{} << 0;
        // With an interval of zero or NaN no step can be formed, so the expected result is no
        // minor ticks at all.
        QTest::newRow("dynamic, zero interval") << int(KtValueAxis::TicksDynamic) << 4 << 0.0 << QList<qreal>{} << 0;
        QTest::newRow("dynamic, NaN interval") << int(KtValueAxis::TicksDynamic) << 4 << qQNaN() << QList<qreal>{} << 0;
        // A step of 5 / 1000 = 0.005 would mean nearly 2000 minor ticks over the range. The row
        // expects none of them, not a shortened list.
        QTest::newRow("dynamic, too many") << int(KtValueAxis::TicksDynamic) << 999 << 5.0 << QList<qreal>{} << 0;
    }
    void minorPairs()
    {
        QFETCH(int, type);
        QFETCH(int, minor);
        QFETCH(qreal, interval);
        QFETCH(QList<qreal>, offsets);
        QFETCH(int, pairs);
        AxisFixture f(Qt::AlignLeft, 0, 10);
        f.axis.setTickType(KtValueAxis::TickType(type));
        f.axis.setMinorTickCount(minor);
        f.axis.setTickInterval(interval);
        f.element()->syncTickItems(positions(3));
        if (type == KtValueAxis::TicksDynamic) {
            // The sizes are compared first because a failed QCOMPARE leaves the function, so at(i)
            // below cannot run past the end. The expected offsets contain no 0, against which
            // qFuzzyCompare would not work. Rows with fixed ticks skip this block, and their
            // offsets column is unused.
            QCOMPARE(f.element()->minorTickOffsets().size(), offsets.size());
            for (qsizetype i = 0; i < offsets.size(); ++i)
                QVERIFY(qFuzzyCompare(f.element()->minorTickOffsets().at(i), offsets.at(i)));
        }
        QCOMPARE(f.element()->minorArrowGroup()->childItems().size(), pairs);
        QCOMPARE(f.element()->minorGridGroup()->childItems().size(), pairs);

        // Fewer needed: the surplus goes one pair at a time.
        f.axis.setMinorTickCount(minor > 1 ? 1 : 0);
        // After this second sync the two groups are compared with each other, not with a number: a
        // tick mark and its grid line have to come and go together.
        f.element()->syncTickItems(positions(3));
        QCOMPARE(f.element()->minorArrowGroup()->childItems().size(),
            f.element()->minorGridGroup()->childItems().size());
    }

    void pressBesideTheLineEmitsClicked()
    {
        AxisFixture f(Qt::AlignLeft, 0, 100);
        // The press area follows the placed line, so placement has to come before the first press.
        // The first rectangle is the axis's own, the second the plot area whose left edge carries
        // the line.
        f.element()->placeAxis(QRectF(20, 20, 46, 260), QRectF(66, 28, 313.5, 244));
        QSignalSpy clicked(f.element(), &KtChartAxisElement::clicked);
        // The line runs at x 66 from y 28 to 272; the clickable band reaches 8 to its right.
        press(f.scene, QPointF(72, 120));
        QCOMPARE(clicked.size(), 1);
        press(f.scene, QPointF(66, 40));
        QCOMPARE(clicked.size(), 2);
        // Three misses, each for another reason: 76 is 10 right of the line and past the band, 62
        // is 4 to its left, where there is no band, and y 290 is 18 below the line's end. The
        // count therefore stays at 2.
        press(f.scene, QPointF(76, 120));
        press(f.scene, QPointF(62, 120));
        press(f.scene, QPointF(70, 290));
        QCOMPARE(clicked.size(), 2);
    }

    void horizontalLinePressBandIsBelow()
    {
        AxisFixture f(Qt::AlignBottom, 0, 100);
        // The line lies on the plot's lower edge, y = 28 + 244 = 272. The press at 278 is 6 below
        // it and counts; the one at 266 is 6 above, inside the plot, and does not.
        f.element()->placeAxis(QRectF(20, 272, 360, 20), QRectF(66, 28, 313.5, 244));
        QSignalSpy clicked(f.element(), &KtChartAxisElement::clicked);
        press(f.scene, QPointF(200, 278));
        QCOMPARE(clicked.size(), 1);
        press(f.scene, QPointF(200, 266));
        QCOMPARE(clicked.size(), 1);
    }

    void gridColourKeepsWidthAndStyle()
    {
        AxisFixture f(Qt::AlignLeft);
        // Width, style and cap differ from QPen's defaults. Comparing whole pens later shows that
        // the handler changed the colour in the existing pen and did not build a new pen from the
        // colour alone.
        f.axis.setGridLinePen(QPen(QBrush(Qt::red), 3, Qt::DashLine, Qt::FlatCap));
        f.axis.setMinorGridLinePen(QPen(QBrush(Qt::red), 2, Qt::DotLine));
        f.axis.setMinorTickCount(1);
        f.element()->syncTickItems(positions(4));
        f.element()->handleGridLineColorChanged(Qt::blue);
        f.element()->handleMinorGridLineColorChanged(Qt::green);
        for (QGraphicsLineItem* line : charttest::lines(f.element()->gridGroup()))
            QCOMPARE(line->pen(), QPen(QBrush(Qt::blue), 3, Qt::DashLine, Qt::FlatCap));
        QCOMPARE(f.element()->minorGridGroup()->childItems().size(), 4); // 1 x (tickCount 5 - 1)
        for (QGraphicsLineItem* line : charttest::lines(f.element()->minorGridGroup()))
            QCOMPARE(line->pen(), QPen(QBrush(Qt::green), 2, Qt::DotLine));
    }

    void penHandlersReachEveryItem()
    {
        AxisFixture f(Qt::AlignLeft);
        f.axis.setMinorTickCount(2);
        f.axis.setShadesVisible(true);
        // The items exist before the pens change, so the new pens can reach them only through the
        // change handlers. Minor tick marks have no pen of their own here: they follow the line
        // pen.
        f.element()->syncTickItems(positions(5));
        f.axis.setLinePen(QPen(Qt::cyan, 2));
        f.axis.setShadesPen(QPen(Qt::darkRed));
        f.axis.setShadesBrush(QBrush(Qt::lightGray));
        for (QGraphicsLineItem* line : charttest::lines(f.element()->arrowGroup()))
            QCOMPARE(line->pen(), QPen(Qt::cyan, 2));
        for (QGraphicsLineItem* line : charttest::lines(f.element()->minorArrowGroup()))
            QCOMPARE(line->pen(), QPen(Qt::cyan, 2));
        for (QGraphicsRectItem* band : charttest::rects(f.element()->shadesGroup())) {
            QCOMPARE(band->pen(), QPen(Qt::darkRed));
            QCOMPARE(band->brush(), QBrush(Qt::lightGray));
        }
    }

    void degeneratePlacementKeepsTheItems()
    {
        AxisFixture f(Qt::AlignLeft, 0, 100);
        f.element()->placeAxis(QRectF(20, 20, 46, 260), QRectF(66, 28, 313.5, 244));
        QCOMPARE(counts(f.element()), (Counts{ 6, 5, 5, 3 }));
        f.axis.setTickCount(3);
        // A width of 0 makes the axis degenerate. The items of the last good placement stay, still
        // five ticks, and the tickCount of 3 takes effect with the next valid placement: line + 3
        // marks, 3 grid lines, 3 labels, 2 bands.
        f.element()->placeAxis(QRectF(20, 20, 0, 260), QRectF(66, 28, 313.5, 244));
        QVERIFY(f.element()->isDegenerate());
        QCOMPARE(counts(f.element()), (Counts{ 6, 5, 5, 3 }));
        f.element()->placeAxis(QRectF(20, 20, 46, 260), QRectF(66, 28, 313.5, 244));
        QCOMPARE(counts(f.element()), (Counts{ 4, 3, 3, 2 }));
        // A range of zero length makes the axis degenerate too, even though its rectangles are
        // valid.
        f.axis.setRange(5, 5);
        QVERIFY(f.element()->isDegenerate());
    }

    void chartDeletedBeforeTheAxisLeavesNothingDangling()
    {
        // The groups are the element's siblings: the scene may delete them before the element.
        auto* axis = new KtValueAxis;
        {
            // The scene sits in an inner block so that it dies, with root and the items below it,
            // while the axis lives on.
            QGraphicsScene scene;
            auto* root = new QGraphicsRectItem;
            scene.addItem(root);
            axis->setOrientation(Qt::Vertical);
            axis->setAlignment(Qt::AlignLeft);
            axis->setRange(0, 1);
            axis->createAxisElement(root);
            axis->axisElement()->syncTickItems(positions(4));
        }
        // The axis has to notice that its element is gone. If it kept the old pointer, the delete
        // below could touch freed memory.
        QVERIFY(axis->axisElement() == nullptr);
        delete axis;
    }
};

// Because the class is defined in this source file, its moc output is included here, after the
// definition.
QTEST_MAIN(KtCartesianChartAxisTest)
#include "KtCartesianChartAxis_test.moc"
