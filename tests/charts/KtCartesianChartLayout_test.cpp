// The plot-area layout with axis elements of fixed size hints, so the figures hold for any font.
#include "ChartTestKit.h"
#include "KtCartesianChartLayout.h"
#include "KtChartPresenter.h"
#include "KtChartW.h"

#include <QGraphicsScene>
#include <QTest>

using charttest::TestAxis;
using charttest::TestSeries;

class KtCartesianChartLayoutTest : public QObject {
    Q_OBJECT

private:
    // A chart in a scene with one series and, at first, no axis. The member initialisers run
    // before the constructor's body, so root and series already exist when it links them. The
    // scene owns root after addItem().
    struct Chart {
        Chart()
        {
            scene.addItem(root);
            root->addSeries(series);
        }
        TestAxis* addAxis(
            Qt::Alignment side, QSizeF preferred = QSizeF(46, 8), QSizeF minimum = QSizeF(30, 6))
        {
            auto* axis = new TestAxis(0, 1);
            series->addAxis(axis, side);
            // The hints are plain fields, so writing them notifies nobody. updateGeometry() drops
            // the size hints cached for the element; without it the layout could go on using the
            // earlier ones.
            axis->testElement()->preferred = preferred;
            axis->testElement()->minimum = minimum;
            axis->testElement()->updateGeometry();
            return axis;
        }
        void layOut(QSizeF size)
        {
            root->resize(size);
            // activate() returns at once on a layout that is already active, so invalidate() comes
            // first to force a pass even when the size has not changed. Calling activate()
            // directly saves waiting for the event loop.
            layout()->invalidate();
            layout()->activate();
        }
        KtCartesianChartLayout* layout() const { return root->presenter()->layout(); }
        QGraphicsScene scene;
        KtChartW* root = new KtChartW;
        TestSeries* series = new TestSeries;
    };

private slots:
    void oneLeftAxis()
    {
        Chart c;
        TestAxis* axis = c.addAxis(Qt::AlignLeft);
        c.layOut(QSizeF(400, 300));
        // Margins of 20 leave the content from 20 to 380 by 20 to 280. The axis takes its
        // preferred width of 46 on the left, and its preferred height of 8 is kept free above and
        // below: 260 - 16 = 244.
        QCOMPARE(c.root->presenter()->geometry(), QRectF(66, 28, 313.5, 244));
        // The axis rectangle spans the full content height of 260, not just the 244 of the plot.
        QCOMPARE(axis->testElement()->placedAxis, QRectF(20, 20, 46, 260));
        QCOMPARE(axis->testElement()->placedPlot, QRectF(66, 28, 313.5, 244));
        // The series item sits at the plot's corner and its domain has the plot's size, so the
        // series works in coordinates that start at 0.
        QCOMPARE(c.series->chartItem()->pos(), QPointF(66, 28));
        QCOMPARE(c.series->domain()->size(), QSizeF(313.5, 244));
        QCOMPARE(c.layout()->effectiveSizeHint(Qt::MinimumSize), QSizeF(67, 44));
    }

    void verticalAxesTakeAtMostFortyPercent()
    {
        Chart c;
        TestAxis* wide = c.addAxis(Qt::AlignLeft, QSizeF(200, 8));
        TestAxis* second = c.addAxis(Qt::AlignLeft, QSizeF(100, 8));
        c.layOut(QSizeF(440, 300)); // content 400 wide: the left side gets 160 for 300 asked
        QCOMPARE(c.root->presenter()->geometry().left(), 20 + 160.0);
        // Both axes shrink by 160 / 300, and int() cuts the fractions: the first is 106 wide at x
        // 73, next to the plot, the second 53 wide on its outer side.
        QCOMPARE(wide->testElement()->placedAxis,
            QRectF(int(180 - 200 * 160.0 / 300), 20, int(200 * 160.0 / 300), 260));
        QCOMPARE(second->testElement()->placedAxis.width(), qreal(int(100 * 160.0 / 300)));
    }

    void sidesStackOutwards()
    {
        Chart c;
        TestAxis* right1 = c.addAxis(Qt::AlignRight, QSizeF(30, 8));
        TestAxis* right2 = c.addAxis(Qt::AlignRight, QSizeF(20, 8));
        TestAxis* bottom = c.addAxis(Qt::AlignBottom, QSizeF(40, 25));
        TestAxis* top = c.addAxis(Qt::AlignTop, QSizeF(40, 10));
        c.layOut(QSizeF(400, 300));
        // top = max(3.5, 10, 8), bottom = max(3.5, 25, 8), left = max(20.5, 0, 40), right = max(20.5, 50, 40)
        const QRectF plot(20 + 40, 20 + 10, 360 - 40 - 50, 260 - 10 - 25);
        QCOMPARE(c.root->presenter()->geometry(), plot);
        // The plot is (60, 30, 270, 225), so the first right axis starts at 330 and the second at
        // 360, ending on the content edge 380. Below, the bottom axis fills y 255 to 280 and the
        // top one 20 to 30. The 40 on the left comes from the width of the horizontal axes, as
        // there is no left axis.
        QCOMPARE(right1->testElement()->placedAxis, QRectF(int(plot.right()), 20, 30, 260));
        QCOMPARE(right2->testElement()->placedAxis, QRectF(int(plot.right() + 30), 20, 20, 260));
        QCOMPARE(bottom->testElement()->placedAxis, QRectF(20, int(plot.bottom()), 360, 25));
        QCOMPARE(top->testElement()->placedAxis, QRectF(20, int(plot.top() - 10), 360, 10));
    }

    void fixedPlotAreaIsUsedAndAxesPlacedAroundIt()
    {
        Chart c;
        TestAxis* axis = c.addAxis(Qt::AlignLeft);
        c.root->setPlotArea(QRectF(100, 50, 200, 100));
        c.layOut(QSizeF(400, 300));
        QCOMPARE(c.root->plotArea(), QRectF(100, 50, 200, 100));
        // With a fixed plot the axis is measured back from the plot's left edge, 100 - 46 = 54,
        // and still takes the whole content height.
        QCOMPARE(axis->testElement()->placedAxis, QRectF(100 - 46, 20, 46, 260));
        QCOMPARE(c.series->chartItem()->pos(), QPointF(100, 50));
    }

    void emptyGeometryChangesNothing()
    {
        Chart c;
        c.addAxis(Qt::AlignLeft);
        c.layOut(QSizeF(400, 300));
        const QRectF before = c.root->presenter()->geometry();
        // setGeometry() is called directly with a width of 0. Both the plot area and the layout's
        // own geometry must keep their last usable values.
        c.layout()->setGeometry(QRectF(0, 0, 0, 300));
        QCOMPARE(c.root->presenter()->geometry(), before);
        QCOMPARE(c.layout()->geometry(), QRectF(0, 0, 400, 300));
    }

    void marginsRelayOut()
    {
        Chart c;
        c.layOut(QSizeF(400, 300));
        // Without axes the plot still keeps 0.5 from the margins on each side: 400 - 40 - 1 = 359.
        QCOMPARE(c.root->presenter()->geometry(), QRectF(20.5, 20.5, 359, 259));
        c.root->setMargins(QMargins(10, 30, 10, 30));
        // New margins only mark the layout as out of date; the plot moves with the next pass. Then
        // 400 - 20 - 1 = 379 and 300 - 60 - 1 = 239.
        QVERIFY(!c.layout()->isActivated());
        c.layout()->activate();
        QCOMPARE(c.root->presenter()->geometry(), QRectF(10.5, 30.5, 379, 239));
    }
};

QTEST_MAIN(KtCartesianChartLayoutTest)
#include "KtCartesianChartLayout_test.moc"
