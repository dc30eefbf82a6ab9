// The axis element's common part: its groups and title beside it in the scene, visibility of the
// whole axis and of each part, the changes that lay the chart out again and those that do not, the
// title text waiting for the layout pass, range changes, and the presenter taking an element down.
#include "AxisTestKit.h"

#include <QSignalSpy>
#include <QTest>

using charttest::AxisFixture;
using charttest::ChartAxisFixture;

// Two fixtures serve these tests. AxisFixture gives an element that the test places itself,
// ChartAxisFixture a whole chart, needed wherever the layout's reaction or the presenter is
// checked.
class KtChartAxisElementTest : public QObject {
    Q_OBJECT

private slots:
    void groupsAreSiblingsInTheirStackingOrder()
    {
        AxisFixture f(Qt::AlignLeft);
        KtChartAxisElement* e = f.element();
        QCOMPARE(e->gridGroup()->parentItem(), f.root);
        QCOMPARE(e->titleItem()->parentItem(), f.root);
        // The z values order the parts against each other because they share one parent: shades at
        // the back, then grid lines and title, with the line, tick marks and labels in front.
        QCOMPARE(e->arrowGroup()->zValue(), 3.0);
        QCOMPARE(e->minorArrowGroup()->zValue(), 3.0);
        QCOMPARE(e->labelsGroup()->zValue(), 3.0);
        QCOMPARE(e->gridGroup()->zValue(), 2.0);
        QCOMPARE(e->minorGridGroup()->zValue(), 2.0);
        QCOMPARE(e->titleItem()->zValue(), 2.0);
        QCOMPARE(e->shadesGroup()->zValue(), 1.0);
        // If the group handled its children's events, presses would go to the group and the axis
        // line would never see them.
        QVERIFY(!e->arrowGroup()->handlesChildEvents());
        // The element draws nothing itself, so Qt can skip painting it; what is visible comes from
        // the groups and the title.
        QVERIFY(e->flags() & QGraphicsItem::ItemHasNoContents);
        QCOMPARE(e->boundingRect(), QRectF(0, 0, 0, 0));
        QCOMPARE(e->axisRect(), QRectF(0, 0, 0, 0));
        // The layout-item side is reached through the meta-object.
        QCOMPARE(static_cast<QGraphicsLayoutItem*>(e->qt_metacast("QGraphicsLayoutItem")),
            static_cast<QGraphicsLayoutItem*>(e));
        // This is the interface id that qobject_cast uses. qt_metacast returns void*, so the
        // element has to hand out its layout-item base already adjusted; a plain pointer to the
        // object could differ in address from the static_cast.
        QCOMPARE(static_cast<QGraphicsLayoutItem*>(e->qt_metacast("org.qt-project.Qt.QGraphicsLayoutItem")),
            static_cast<QGraphicsLayoutItem*>(e));
    }

    void hidingTheAxisHidesEveryPart()
    {
        AxisFixture f(Qt::AlignLeft);
        f.axis.setShadesVisible(true);
        f.axis.setGridLineVisible(false);
        KtChartAxisElement* e = f.element();
        // Order of the flags: element, grid, arrows, minor grid, minor arrows, shades, labels,
        // title. Qt passes hiding on to children only, and these parts are siblings, so the
        // element has to hide and show them itself.
        const auto shown = [e] {
            return QList<bool>{ e->isVisible(), e->gridGroup()->isVisible(), e->arrowGroup()->isVisible(),
                e->minorGridGroup()->isVisible(), e->minorArrowGroup()->isVisible(), e->shadesGroup()->isVisible(),
                e->labelsGroup()->isVisible(), e->titleItem()->isVisible() };
        };
        QCOMPARE(shown(), (QList<bool>{ true, false, true, true, true, true, true, true }));
        f.axis.setVisible(false);
        QCOMPARE(shown(), QList<bool>(8, false));
        // Showing it again gives each part its own setting; both arrow groups follow lineVisible.
        f.axis.setLineVisible(false);
        f.axis.setVisible(true);
        // lineVisible was changed while the axis was hidden and takes effect now. The grid is
        // still off from the start of the test, while the minor grid has its own setting and
        // returns.
        QCOMPARE(shown(), (QList<bool>{ true, false, false, true, false, true, true, true }));
        f.axis.setLineVisible(true);
        QVERIFY(e->arrowGroup()->isVisible() && e->minorArrowGroup()->isVisible());
        f.axis.setMinorGridLineVisible(false);
        f.axis.setShadesVisible(false);
        f.axis.setLabelsVisible(false);
        f.axis.setTitleVisible(false);
        QCOMPARE(shown(), (QList<bool>{ true, false, true, false, true, false, false, false }));
    }

    void relayoutRequests_data()
    {
        // Each name selects a branch in relayoutRequests(), so a new row needs a branch there. The
        // rows marked true can change the room the axis needs or how it is arranged; colour and
        // grid visibility cannot.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("relayout");
        QTest::newRow("alignment to the same") << "sameAlignment" << false;
        QTest::newRow("alignment changed") << "alignment" << true;
        QTest::newRow("extendedGrid to the same") << "sameExtended" << false;
        QTest::newRow("extendedGrid changed") << "extended" << true;
        QTest::newRow("labels font") << "labelsFont" << true;
        QTest::newRow("labels angle") << "labelsAngle" << true;
        QTest::newRow("labels hidden") << "labelsVisible" << true;
        QTest::newRow("title hidden") << "titleVisible" << true;
        QTest::newRow("title font") << "titleFont" << true;
        QTest::newRow("title font unchanged") << "sameTitleFont" << false;
        QTest::newRow("labels colour") << "labelsColor" << false;
        QTest::newRow("grid hidden") << "gridVisible" << false;
        QTest::newRow("labels position") << "labelsPosition" << true;
    }
    void relayoutRequests()
    {
        QFETCH(QString, change);
        QFETCH(bool, relayout);
        ChartAxisFixture c;
        KtChartAxisElement* e = c.element();
        // The layout has to be up to date before the change, or the check at the end would say
        // nothing about it.
        QVERIFY(c.layout()->isActivated());
        // The rows for unchanged values call the element's handler directly, so its own comparison
        // is tested whatever the axis setter does. The labels position handler is invoked by name,
        // so it must remain known to the meta-object.
        if (change == "sameAlignment")
            e->handleLabelsAlignmentChanged(e->labelsAlignment());
        else if (change == "alignment")
            c.axis->setLabelsAlignment(Qt::AlignTop);
        else if (change == "sameExtended")
            e->handleExtendedGridChanged(false);
        else if (change == "extended")
            c.axis->setExtendedGrid(true);
        else if (change == "labelsFont")
            c.axis->setLabelsFont(QFont(QStringLiteral("DejaVu Sans"), 17));
        else if (change == "labelsAngle")
            c.axis->setLabelsAngle(45);
        else if (change == "labelsVisible")
            c.axis->setLabelsVisible(false);
        else if (change == "titleVisible")
            c.axis->setTitleVisible(false);
        else if (change == "titleFont")
            c.axis->setTitleFont(QFont(QStringLiteral("DejaVu Sans"), 21));
        else if (change == "sameTitleFont")
            e->handleTitleFontChanged(e->titleItem()->font());
        else if (change == "labelsColor")
            c.axis->setLabelsColor(Qt::red);
        else if (change == "gridVisible")
            c.axis->setGridLineVisible(false);
        else if (change == "labelsPosition")
            QMetaObject::invokeMethod(e, "handleLabelsPositionChanged");
        // A request leaves the layout inactive until the next pass. No event loop runs between the
        // change and this line, so the state can still be read here.
        QCOMPARE(!c.layout()->isActivated(), relayout);
    }

    void labelChangesReachEveryLabel()
    {
        ChartAxisFixture c;
        // The pointers are taken before the changes and read after them. This holds as long as the
        // handlers restyle the existing labels and do not create new ones.
        const QList<QGraphicsTextItem*> labels = charttest::texts(c.element()->labelsGroup());
        QCOMPARE(labels.size(), 5);
        c.axis->setLabelsColor(Qt::darkCyan);
        c.axis->setLabelsFont(QFont(QStringLiteral("DejaVu Sans"), 15));
        c.axis->setLabelsAngle(-30);
        for (QGraphicsTextItem* label : labels) {
            QCOMPARE(label->defaultTextColor(), QColor(Qt::darkCyan));
            QCOMPARE(label->font().pointSize(), 15);
            QCOMPARE(label->rotation(), -30.0);
        }
        c.axis->setTitleBrush(QBrush(Qt::darkMagenta));
        QCOMPARE(c.element()->titleItem()->defaultTextColor(), QColor(Qt::darkMagenta));
    }

    void titleTextWaitsForTheLayoutPass()
    {
        ChartAxisFixture c;
        QGraphicsTextItem* title = c.element()->titleItem();
        c.axis->setTitleText(QStringLiteral("Price"));
        // Until the pass runs, the title item keeps its old text, here empty, although the axis
        // already has the new one.
        QCOMPARE(title->toPlainText(), QString());
        QVERIFY(!c.layout()->isActivated());
        c.layout()->activate();
        QCOMPARE(title->toPlainText(), QStringLiteral("Price"));
        // An empty text, or any text on a hidden title, is applied at once.
        c.axis->setTitleText(QString());
        QCOMPARE(title->toPlainText(), QString());
        // Hiding the title asks for a layout pass as well, but none is run here: the hidden title
        // must take its text without one.
        c.axis->setTitleVisible(false);
        c.axis->setTitleText(QStringLiteral("Time"));
        QCOMPARE(title->toPlainText(), QStringLiteral("Time"));
    }

    void rangeChangesRebuildTheTicks()
    {
        ChartAxisFixture c;
        QCOMPARE(c.element()->labels().first(), QStringLiteral("0.0"));
        c.axis->setRange(0, 0.001);
        // The labels grew: the chart was laid out at once, not on a later turn.
        QVERIFY(c.layout()->isActivated());
        // Five ticks over 0.001 are 0.00025 apart, which takes five decimals, so the label grows
        // from three characters to seven.
        QCOMPARE(c.element()->labels().last(), QStringLiteral("0.00100"));
        const qreal plotLeft = c.root->presenter()->geometry().left();
        // The plot starts after the margin of 20 and the axis's preferred width. This shows that
        // the pass used the width of the new labels, not the earlier one.
        QCOMPARE(plotLeft, c.element()->effectiveSizeHint(Qt::PreferredSize).width() + 20);
    }

    void rangeChangeOnADegenerateAxisChangesNothing()
    {
        AxisFixture f(Qt::AlignLeft, 0, 10);
        f.axis.setRange(0, 20);
        QCOMPARE(f.element()->arrowGroup()->childItems().size(), 0); // never placed: empty rectangles
        f.element()->placeAxis(QRectF(0, 0, 50, 300), QRectF(50, 0, 300, 300));
        const QStringList labels = f.element()->labels();
        // Now the rectangles are valid but the range has no length. Labels and tick positions of
        // the range 0 to 20 have to survive.
        f.axis.setRange(20, 20);
        QCOMPARE(f.element()->labels(), labels);
        QCOMPARE(f.element()->appliedTickPositions().size(), 5);
    }

    void presenterTakingTheElementDownHidesItsParts()
    {
        ChartAxisFixture c;
        // A QPointer, because the element is hidden and unregistered at once but deleted later. It
        // tells the two stages apart.
        QPointer<KtCartesianChartAxis> e = c.element();
        QGraphicsTextItem* title = e->titleItem();
        const QList<QGraphicsItem*> parts{ e->gridGroup(), e->arrowGroup(), e->minorGridGroup(), e->minorArrowGroup(),
            e->shadesGroup(), e->labelsGroup(), title };
        QCOMPARE(c.root->presenter()->axisElements().size(), 1);
        c.series->removeAxis(c.axis);
        QVERIFY(!e.isNull());
        QVERIFY(!e->isVisible());
        // The part pointers may be followed here only because the event loop has not run since
        // removeAxis().
        for (QGraphicsItem* part : parts)
            QVERIFY(!part->isVisible());
        QVERIFY(c.root->presenter()->axisElements().isEmpty());
        // QTRY_VERIFY runs the event loop until the deferred deletion has happened. From here on
        // title is compared as an address and no longer dereferenced.
        QTRY_VERIFY(e.isNull());
        // Deleting the element took its parts with it.
        QCOMPARE(c.scene.items().contains(title), false);
        // After removeAxis() the axis no longer belongs to the series, so the test deletes it.
        delete c.axis;
    }

    void localeSwitchMeasuresTheLabelsAgain()
    {
        // German separators make the labels wider: the axis asks for the room at once, no label is
        // shortened.
        ChartAxisFixture c;
        c.axis->setLabelFormat(QStringLiteral("%.2f"));
        c.axis->setRange(0, 1000000);
        c.layout()->activate();
        // Measured while numbers are not localized: the longest label is 1000000.00, ten
        // characters. The German form adds two group separators and has twelve.
        const qreal before = c.element()->effectiveSizeHint(Qt::PreferredSize).width();
        c.root->setLocale(QLocale(QStringLiteral("de_DE")));
        c.root->setLocalizeNumbers(true);
        c.layout()->activate();
        QCOMPARE(c.element()->labels().last(), QStringLiteral("1.000.000,00"));
        QVERIFY(c.element()->effectiveSizeHint(Qt::PreferredSize).width() > before);
        for (QGraphicsTextItem* label : charttest::texts(c.element()->labelsGroup()))
            QVERIFY(!label->toPlainText().endsWith(QStringLiteral("...")));
        // Localizing stays on, so changing the locale alone must be enough. This time the text of
        // the label item is read, not the element's list, to show that the change reaches the
        // scene.
        c.root->setLocale(QLocale(QStringLiteral("en_US")));
        c.layout()->activate();
        QCOMPARE(charttest::texts(c.element()->labelsGroup()).last()->toPlainText(), QStringLiteral("1,000,000.00"));
    }

    void hiddenAxisFreesItsRoom()
    {
        ChartAxisFixture c;
        const QRectF withAxis = c.root->presenter()->geometry();
        c.axis->setVisible(false);
        c.layout()->activate();
        QCOMPARE(c.root->presenter()->geometry(), QRectF(20.5, 20.5, 359, 259));
        // Guards the test itself: the axis must have taken room at first, or getting the full area
        // back would prove nothing.
        QVERIFY(withAxis.left() > 21);
        c.axis->setVisible(true);
        c.layout()->activate();
        QCOMPARE(c.root->presenter()->geometry(), withAxis);
    }
};

QTEST_MAIN(KtChartAxisElementTest)
#include "KtChartAxisElement_test.moc"
