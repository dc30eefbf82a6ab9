// The slice item from a hand-made record: arms of outside labels near six o'clock and below zero,
// the rotation of inside labels, the pen's share of the bounds and a record without a radius.
#include "KtLabel.h"
#include "KtPieSliceItem.h"
#include "support/ProgramTesting.h"

#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QTest>

#include <cmath>

namespace {

// A frame item large enough for every label, and a slice item under it.
struct Stage {
    Stage()
    {
        frame = new QGraphicsRectItem(0, 0, 600, 600);
        scene.addItem(frame);
        // The scene owns the frame and the frame owns its child, the slice item, so both go with
        // the Stage and nothing is deleted by hand.
        item = new KtPieSliceItem(frame);
    }

    // Angles are in degrees, clockwise from twelve o'clock. Label position and arm length stay at
    // the defaults of KtPieSliceData; outsideArm builds on them when it expects an outside label
    // and a 15 px arm.
    KtPieSliceData record(qreal start, qreal span) const
    {
        KtPieSliceData data;
        data.center = QPointF(300, 300);
        data.radius = 100;
        data.startAngle = start;
        data.angleSpan = span;
        data.labelVisible = true;
        data.labelText = QStringLiteral("label");
        data.sliceBrush = QBrush(Qt::red);
        return data;
    }

    void show(const KtPieSliceData& data)
    {
        item->setData(data);
        item->updateGeometry();
    }

    QGraphicsScene scene;
    QGraphicsRectItem* frame = nullptr;
    KtPieSliceItem* item = nullptr;
};

// Passing dx first and negating dy puts zero at the top: a line to the right, (15, 0), gives 90
// and one to the left gives -90, returned as 270.
qreal direction(const QLineF& line)
{
    // Clockwise from twelve o'clock, y growing downwards.
    qreal angle = std::atan2(line.dx(), -line.dy()) * 180.0 / M_PI;
    // Straight down may come out as 180 or, with dx a hair below zero, as almost -180; adding 360
    // to the latter brings both close to 180, which the row "180" relies on.
    return angle < 0 ? angle + 360 : angle;
}

} // namespace

class KtPieSliceItemTest : public QObject {
    Q_OBJECT

private slots:
    void outsideArm_data()
    {
        QTest::addColumn<qreal>("start");
        QTest::addColumn<qreal>("span");
        QTest::addColumn<qreal>("middle");
        QTest::addColumn<qreal>("arm");
        // The middle is start plus half the span, 170 + 5 = 175. Close to six o'clock the arm
        // leans away from the vertical, here to 170 and in the next row from 185 to 190.
        QTest::newRow("175") << 170.0 << 10.0 << 175.0 << 170.0;
        QTest::newRow("185") << 180.0 << 10.0 << 185.0 << 190.0;
        // Exactly at six o'clock the arm leans to neither side and points straight down.
        QTest::newRow("180") << 170.0 << 20.0 << 180.0 << 180.0;
        // -40 + 10 = -30 is the same direction as 330, the form in which direction() returns it.
        QTest::newRow("-30") << -40.0 << 20.0 << 330.0 << 330.0;
        QTest::newRow("45") << 0.0 << 90.0 << 45.0 << 45.0;
    }

    void outsideArm()
    {
        QFETCH(qreal, start);
        QFETCH(qreal, span);
        QFETCH(qreal, middle);
        QFETCH(qreal, arm);
        Stage stage;
        stage.show(stage.record(start, span));
        const QPainterPath path = stage.item->labelArmPath();
        QCOMPARE(path.elementCount(), 2);
        const QLineF line(path.elementAt(0), path.elementAt(1));
        const qreal rad = middle * M_PI / 180.0;
        // The arm starts 5 px beyond the rim, 105 from the centre; for a middle of 45 degrees that
        // is about (374.25, 225.75). The start follows the slice's middle even where the arm
        // itself leans another way.
        const QPointF begin(300 + std::sin(rad) * 105, 300 - std::cos(rad) * 105);
        QVERIFY(QLineF(line.p1(), begin).length() < 1e-9);
        QVERIFY2(qAbs(direction(line) - arm) < 1e-9, qPrintable(QString::number(direction(line))));
        QVERIFY(qAbs(line.length() - 15) < 1e-9);
        QVERIFY(stage.item->labelItem()->isVisible());
        QCOMPARE(stage.item->labelItem()->rotation(), 0.0);
        QCOMPARE(stage.item->labelItem()->pos(), stage.item->labelTextRect().topLeft());
        // With this flag Qt clips child items to the slice's shape, which would cut off a label
        // beyond the rim. Inside labels expect the opposite, see insideRotation.
        QVERIFY(!stage.item->flags().testFlag(QGraphicsItem::ItemClipsChildrenToShape));
    }

    void insideRotation_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<qreal>("middle");
        QTest::addColumn<qreal>("rotation");
        QTest::newRow("normal 45") << int(KtChartInfo::LabelInsideNormal) << 45.0 << -45.0;
        // 225 - 90 = 135 would turn the text upside down, so 90 is added here: 225 + 90 = 315. The
        // row above subtracts: 45 - 90 = -45.
        QTest::newRow("normal 225") << int(KtChartInfo::LabelInsideNormal) << 225.0 << 315.0;
        QTest::newRow("tangential 100") << int(KtChartInfo::LabelInsideTangential) << 100.0 << 100.0;
        QTest::newRow("horizontal 300") << int(KtChartInfo::LabelInsideHorizontal) << 300.0 << 0.0;
    }

    void insideRotation()
    {
        QFETCH(int, position);
        QFETCH(qreal, middle);
        QFETCH(qreal, rotation);
        Stage stage;
        KtPieSliceData data = stage.record(middle - 30, 60);
        data.labelPosition = position;
        // A hole of 50 in a radius of 100 puts the middle of the ring at 75, the distance checked
        // at the end.
        data.holeRadius = 50;
        stage.show(data);
        QCOMPARE(stage.item->labelItem()->rotation(), rotation);
        QVERIFY(stage.item->flags().testFlag(QGraphicsItem::ItemClipsChildrenToShape));
        QVERIFY(stage.item->labelArmPath().isEmpty());
        // Centred on the middle of the ring.
        const QRectF box = stage.item->labelItem()->boundingRect();
        // pos() does not change with the rotation, so half the unrotated size is added to it. The
        // result is the visible centre as long as the label turns about its own middle.
        const QPointF centre
            = stage.item->labelItem()->pos() + QPointF(box.width() / 2, stage.item->labelTextRect().height() / 2);
        const qreal rad = middle * M_PI / 180.0;
        QVERIFY(QLineF(centre, QPointF(300 + std::sin(rad) * 75, 300 - std::cos(rad) * 75)).length() < 1e-9);
    }

    void penGrowsBounds_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<qreal>("grow");
        QTest::newRow("1") << 1 << 0.0;
        // Half the pen lies outside the path, rounded up to a whole pixel: 1.5 becomes 2 here and
        // 2.5 becomes 3 below. A width of 1 is expected to add nothing.
        QTest::newRow("3") << 3 << 2.0;
        QTest::newRow("5") << 5 << 3.0;
    }

    void penGrowsBounds()
    {
        QFETCH(int, width);
        QFETCH(qreal, grow);
        Stage stage;
        KtPieSliceData data = stage.record(0, 90);
        // Without a label there is no arm that could widen the bounds, so they can be compared
        // with the wedge's box alone.
        data.labelVisible = false;
        data.slicePen = QPen(Qt::black, width);
        stage.show(data);
        const QRectF path = stage.item->slicePath().boundingRect();
        QCOMPARE(stage.item->boundingRect(), path.adjusted(-grow, -grow, grow, grow));
        QVERIFY(!stage.item->labelItem()->isVisible());
    }

    void noRadiusChangesNothing()
    {
        Stage stage;
        stage.show(stage.record(0, 90));
        const QRectF before = stage.item->boundingRect();
        KtPieSliceData data = stage.record(10, 30);
        data.radius = 0;
        stage.show(data);
        QCOMPARE(stage.item->boundingRect(), before);
        // The point lies at 45 degrees, about 70.7 from the centre: inside the first wedge, 0 to
        // 90, but outside the second record's 10 to 40. It shows that the old path was kept.
        QVERIFY(stage.item->slicePath().contains(QPointF(350, 250)));
    }

    void labelCrossingTheFrameIsHidden()
    {
        Stage stage;
        KtPieSliceData data = stage.record(80, 20);
        // The arm points right, at 80 + 10 = 90 degrees, and ends at 460 + 105 + 15 = 580, leaving
        // 20 px before the frame's edge at 600: too little for the text.
        data.center = QPointF(460, 300);
        stage.show(data);
        QVERIFY(!stage.item->labelItem()->isVisible());
        data.center = QPointF(300, 300);
        // The same item must show its label again once it fits: hiding it for lack of room is
        // decided anew and does not stick.
        stage.show(data);
        QVERIFY(stage.item->labelItem()->isVisible());
    }

    void drawsTheWedgeAndTheArm()
    {
        Stage stage;
        KtPieSliceData data = stage.record(0, 90);
        data.labelArmColor = Qt::blue;
        stage.show(data);
        QImage image(600, 600, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Equal source and target rectangles map scene coordinates to pixels one to one, so the
        // checks below can use scene positions directly.
        stage.scene.render(&painter, QRectF(0, 0, 600, 600), QRectF(0, 0, 600, 600));
        painter.end();
        ktest::saveScreenshot(image, QStringLiteral("wedge-and-arm"));
        QCOMPARE(image.pixelColor(300 + 50, 300 - 50), QColor(Qt::red));
        QCOMPARE(image.pixelColor(300 - 50, 300 - 50), QColor(Qt::white));
        // For this slice the arm runs from 105 to 120 at 45 degrees. Its middle, about (379.55,
        // 220.45), rounds to pixel (380, 220).
        const QLineF arm(stage.item->labelArmPath().elementAt(0), stage.item->labelArmPath().elementAt(1));
        // The one-pixel arm passes within a pixel of its middle point.
        const QPoint middle = arm.pointAt(0.5).toPoint();
        bool blue = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                blue |= image.pixelColor(middle + QPoint(dx, dy)) == QColor(Qt::blue);
        QVERIFY(blue);
    }
};

QTEST_MAIN(KtPieSliceItemTest)
#include "KtPieSliceItem_test.moc"
