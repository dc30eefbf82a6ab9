// Pie animations, driven step by step: a first batch sweeps in from twelve o'clock out of the hole,
// a later slice opens from its middle, a removed slice collapses before its item goes, colours pass
// through their mixture, label texts switch at once, and switching animations off leaves none.
#include "PieTestKit.h"
#include "support/ProgramTesting.h"

#include <QPointer>

using pietest::PieWindow;

namespace {

constexpr int kDuration = 1000;

struct AnimatedPie : PieWindow {
    AnimatedPie()
    {
        chart->setAnimationOptions(KtChartInfo::AllAnimations);
        chart->setAnimationDuration(kDuration);
        chart->setAnimationEasingCurve(QEasingCurve::Linear);
        series->setHoleSize(0.5);
    }

    KtPieSliceAnimation* animation(KtPieSlice* slice) const
    {
        return item()->pieAnimation()->sliceAnimation(sliceItem(slice));
    }

    // Lets the deferred starts run, then holds the animation so that the test sets its time.
    static void hold(KtPieSliceAnimation* animation)
    {
        QCoreApplication::processEvents();
        QCOMPARE(animation->state(), QAbstractAnimation::Running);
        animation->pause();
    }

    void finishAll()
    {
        QCoreApplication::processEvents();
        for (KtPieSlice* slice : series->slices()) {
            if (KtPieSliceAnimation* a = animation(slice); a != nullptr && a->state() != QAbstractAnimation::Stopped)
                a->setCurrentTime(kDuration);
        }
    }
};

KtPieSliceData keyRecord(const KtPieSliceAnimation* animation, qreal step)
{
    return animation->keyValueAt(step).value<KtPieSliceData>();
}

} // namespace

class KtPieAnimationTest : public QObject {
    Q_OBJECT

private slots:
    void firstBatchSweepsFromTwelve()
    {
        AnimatedPie w;
        QVERIFY(w.exposed());
        QVERIFY(w.laidOut());
        QVERIFY(w.item()->pieAnimation() != nullptr);
        QList<KtPieSlice*> slices;
        for (int i = 0; i < 3; ++i) {
            auto* slice = new KtPieSlice;
            slice->setValue(i + 1);
            slice->setColor(QColor::fromHsv(i * 100, 255, 230));
            slices << slice;
        }
        QVERIFY(w.series->append(slices));
        for (KtPieSlice* slice : slices) {
            KtPieSliceAnimation* a = w.animation(slice);
            QVERIFY(a != nullptr);
            const KtPieSliceData first = keyRecord(a, 0);
            QCOMPARE(first.startAngle, 0.0);
            QCOMPARE(first.angleSpan, 0.0);
            QCOMPARE(first.radius, 75.0);
            const KtPieSliceData last = keyRecord(a, 1);
            QCOMPARE(last.startAngle, slice->startAngle());
            QCOMPARE(last.angleSpan, slice->angleSpan());
            QCOMPARE(last.radius, 105.0);
        }
        for (KtPieSlice* slice : slices)
            AnimatedPie::hold(w.animation(slice));
        for (KtPieSlice* slice : slices)
            w.animation(slice)->setCurrentTime(kDuration / 2);
        const KtPieSliceData half = w.sliceItem(slices.last())->data();
        QCOMPARE(half.startAngle, slices.last()->startAngle() / 2);
        QCOMPARE(half.radius, 90.0);
        ktest::saveScreenshot(w.render(), QStringLiteral("first-batch-half"));
        w.finishAll();
        QCOMPARE(w.sliceItem(slices.last())->data().startAngle, 180.0);
        ktest::saveScreenshot(w.render(), QStringLiteral("first-batch-end"));
    }

    void laterSliceOpensFromItsMiddle()
    {
        AnimatedPie w;
        QVERIFY(w.exposed());
        QVERIFY(w.laidOut());
        w.series->append(QStringLiteral("a"), 1);
        w.finishAll();
        KtPieSlice* later = w.series->append(QStringLiteral("b"), 1);
        const KtPieSliceData first = keyRecord(w.animation(later), 0);
        QCOMPARE(first.startAngle, 270.0);
        QCOMPARE(first.angleSpan, 0.0);
        QCOMPARE(first.radius, 75.0);
        // The slice already there glides from the whole ring to its half.
        KtPieSliceAnimation* earlier = w.animation(w.series->at(0));
        QCOMPARE(keyRecord(earlier, 0).angleSpan, 360.0);
        QCOMPARE(keyRecord(earlier, 1).angleSpan, 180.0);
    }

    void removedSliceCollapsesThenGoes()
    {
        AnimatedPie w;
        QVERIFY(w.exposed());
        QVERIFY(w.laidOut());
        w.series->append(QStringLiteral("a"), 1);
        KtPieSlice* slice = w.series->append(QStringLiteral("b"), 1);
        slice->setLabelVisible(true);
        w.finishAll();
        QPointer<KtPieSliceItem> item = w.sliceItem(slice);
        KtPieSliceAnimation* animation = w.animation(slice);
        QVERIFY(item->labelItem()->isVisible());
        QVERIFY(w.series->remove(slice));
        QVERIFY(!item.isNull());
        QVERIFY(!w.item()->pieAnimation()->hasSlice(item));
        AnimatedPie::hold(animation);
        animation->setCurrentTime(1);
        QVERIFY(!item->data().labelVisible);
        QVERIFY(!item->labelItem()->isVisible());
        animation->setCurrentTime(kDuration / 2);
        QCOMPARE(item->data().radius, 90.0);
        QCOMPARE(item->data().startAngle, 180.0 + 90.0);
        QCOMPARE(item->data().angleSpan, 90.0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!item.isNull());
        animation->setCurrentTime(kDuration);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(item.isNull());
    }

    void colourPassesThroughTheMixture()
    {
        AnimatedPie w;
        QVERIFY(w.exposed());
        QVERIFY(w.laidOut());
        KtPieSlice* slice = w.series->append(QStringLiteral("old"), 1);
        slice->setColor(Qt::red);
        w.finishAll();
        QCOMPARE(w.sliceItem(slice)->data().sliceBrush.color(), QColor(Qt::red));
        slice->setColor(Qt::blue);
        slice->setLabel(QStringLiteral("new"));
        KtPieSliceAnimation* animation = w.animation(slice);
        AnimatedPie::hold(animation);
        animation->setCurrentTime(1);
        QCOMPARE(w.sliceItem(slice)->data().labelText, QStringLiteral("new"));
        animation->setCurrentTime(kDuration / 2);
        const QColor mid = w.sliceItem(slice)->data().sliceBrush.color();
        QVERIFY2(qAbs(mid.red() - 128) <= 1 && mid.green() == 0 && qAbs(mid.blue() - 128) <= 1,
            qPrintable(mid.name()));
        const QImage image = w.render();
        ktest::saveScreenshot(image, QStringLiteral("red-to-blue"));
        QVERIFY(pietest::near(pietest::pixelAt(image, w.at(90, 90)), mid));
        animation->setCurrentTime(kDuration);
        QCOMPARE(w.sliceItem(slice)->data().sliceBrush.color(), QColor(Qt::blue));
    }

    void resizeContinuesFromThePresentDrawing()
    {
        AnimatedPie w;
        QVERIFY(w.exposed());
        QVERIFY(w.laidOut());
        KtPieSlice* slice = w.series->append(QStringLiteral("a"), 1);
        KtPieSliceAnimation* animation = w.animation(slice);
        AnimatedPie::hold(animation);
        animation->setCurrentTime(kDuration / 2);
        const KtPieSliceData drawn = w.sliceItem(slice)->data();
        QCOMPARE(drawn.radius, 90.0);
        w.window.resize(QSize(600, 400) + pietest::kAround);
        w.chart->setSize(QSizeF(QSize(600, 400) + pietest::kAround));
        QTRY_COMPARE(w.item()->pieRadius(), 140.0);
        QCOMPARE(w.animation(slice), animation);
        QCOMPARE(keyRecord(animation, 0).radius, drawn.radius);
        QCOMPARE(keyRecord(animation, 0).angleSpan, drawn.angleSpan);
        QCOMPARE(keyRecord(animation, 0).center, drawn.center);
        QCOMPARE(keyRecord(animation, 1).radius, 140.0);
        QCOMPARE(keyRecord(animation, 1).center, QPointF(300, 200));
    }

    void noAnimationMakesNone()
    {
        PieWindow w;
        QVERIFY(w.exposed());
        QVERIFY(w.laidOut());
        KtPieSlice* a = w.series->append(QStringLiteral("a"), 1);
        w.series->append(QStringLiteral("b"), 2);
        a->setColor(Qt::red);
        w.series->setPieSize(0.5);
        QCOMPARE(w.item()->pieAnimation(), nullptr);
        QCOMPARE(w.item()->animation(), nullptr);
        for (KtPieSliceItem* item : w.item()->sliceItems())
            QVERIFY(item->findChildren<KtChartAnimation*>().isEmpty());
        QCOMPARE(w.sliceItem(a)->data().radius, 75.0);
        QCOMPARE(w.sliceItem(a)->data().sliceBrush.color(), QColor(Qt::red));
    }

    void switchingLeavesTheOldAnimationUnstarted()
    {
        AnimatedPie w;
        QVERIFY(w.exposed());
        QVERIFY(w.laidOut());
        w.series->append(QStringLiteral("a"), 1);
        QPointer<KtPieAnimation> old = w.item()->pieAnimation();
        QVERIFY(!old.isNull());
        w.chart->setAnimationOptions(KtChartInfo::NoAnimation);
        QCOMPARE(w.item()->pieAnimation(), nullptr);
        QVERIFY(old->isDiscarded());
        old->startChartAnimation();
        QCOMPARE(old->state(), QAbstractAnimation::Stopped);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());
        w.chart->setAnimationOptions(KtChartInfo::AllAnimations);
        QVERIFY(w.item()->pieAnimation() != nullptr);
        // A slice that got its item without an animation is removed at once.
        QPointer<KtPieSliceItem> item = w.sliceItem(w.series->at(0));
        w.series->clear();
        QVERIFY(!item->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(item.isNull());
    }
};

QTEST_MAIN(KtPieAnimationTest)
#include "KtPieAnimation_test.moc"
