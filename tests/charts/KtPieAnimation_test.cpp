// Pie animations, driven step by step: a first batch sweeps in from twelve o'clock out of the hole,
// a later slice opens from its middle, a removed slice collapses before its item goes, colours pass
// through their mixture, label texts switch at once, and switching animations off leaves none.
#include "PieTestKit.h"
#include "support/ProgramTesting.h"

#include <QPointer>

using pietest::PieWindow;

namespace {

// In milliseconds. Tests set half of it to look at the middle of an animation.
constexpr int kDuration = 1000;

// The easing is linear so that at half the duration each number is exactly the mean of its start
// and its end. The hole gives the slices an inner edge at radius 75 to grow out of.
struct AnimatedPie : PieWindow {
    AnimatedPie()
    {
        chart->setAnimationOptions(KtChartInfo::AllAnimations);
        chart->setAnimationDuration(kDuration);
        chart->setAnimationEasingCurve(QEasingCurve::Linear);
        series->setHoleSize(0.5);
    }

    // Usable only while animations are switched on, since it goes through the pie animation, which
    // is null otherwise. A removed slice cannot be looked up here any more, so its animation has
    // to be fetched before the removal.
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

    // Moves the animations of the slices in the series to their end, where Qt stops them. Pending
    // starts are run first, so that none begins after this. A removed slice is no longer in the
    // list, so its collapse is left alone.
    void finishAll()
    {
        QCoreApplication::processEvents();
        for (KtPieSlice* slice : series->slices()) {
            if (KtPieSliceAnimation* a = animation(slice); a != nullptr && a->state() != QAbstractAnimation::Stopped)
                a->setCurrentTime(kDuration);
        }
    }
};

// Reads where an animation starts (0) or ends (1) without running it.
KtPieSliceData keyRecord(const KtPieSliceAnimation* animation, qreal step)
{
    return animation->keyValueAt(step).value<KtPieSliceData>();
}

// A slice as the pies below hold it: value, colour, label.
struct SliceLook {
    qreal value;
    QColor color;
    QString label;
};

// Border and label visibility are the same for all slices made here. looksOf() does not record
// them, so a pie rebuilt from its result matches only if the original was filled through this
// function as well.
void appendSlices(KtPieSeries* series, const QList<SliceLook>& looks)
{
    for (const SliceLook& look : looks) {
        KtPieSlice* slice = series->append(look.label, look.value);
        slice->setColor(look.color);
        slice->setBorderColor(Qt::white);
        slice->setLabelVisible(true);
    }
}

// The slices of the series as they stand.
QList<SliceLook> looksOf(KtPieSeries* series)
{
    // The entries are copies of value, colour and label, so the list stays usable after the series
    // changes or goes away.
    QList<SliceLook> looks;
    for (KtPieSlice* slice : series->slices())
        looks.append({ slice->value(), slice->color(), slice->label() });
    return looks;
}

// The pixels of two renderings that differ by more than a small tolerance.
int differingPixels(const QImage& a, const QImage& b)
{
    // Images of different sizes count as more than all pixels. The added one keeps the result
    // above zero even when the first image is empty, so a missing rendering cannot pass for an
    // equal one.
    if (a.size() != b.size())
        return a.width() * a.height() + 1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (!pietest::near(a.pixel(x, y), QColor::fromRgba(b.pixel(x, y)), 8))
                ++count;
        }
    }
    return count;
}

// What a pie made at once with these slices renders (the same hole, no animation).
QImage freshRendering(const QList<SliceLook>& looks)
{
    PieWindow fresh;
    fresh.series->setHoleSize(0.5);
    // A window that did not come up gives a null image, which callers notice through isNull() or
    // through the size check in differingPixels().
    if (!fresh.exposed() || !fresh.laidOut())
        return QImage();
    appendSlices(fresh.series, looks);
    return fresh.render();
}

} // namespace

// Where an intermediate state matters, a test first lets the deferred start run, pauses the
// animation with hold() and then sets its time, so the numbers do not depend on the clock.
// Deletions are posted rather than immediate, which is why some tests deliver them by hand before
// checking that an object is gone.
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
            // Values 1, 2 and 3 add up to 6, so the slices span 60, 120 and 180 degrees and start
            // at 0, 60 and 180.
            slice->setValue(i + 1);
            slice->setColor(QColor::fromHsv(i * 100, 255, 230));
            slices << slice;
        }
        // The three go in as one list, which makes them one first batch; a slice added to a
        // standing pie starts differently, as laterSliceOpensFromItsMiddle() shows.
        QVERIFY(w.series->append(slices));
        for (KtPieSlice* slice : slices) {
            KtPieSliceAnimation* a = w.animation(slice);
            QVERIFY(a != nullptr);
            const KtPieSliceData first = keyRecord(a, 0);
            // Whatever its final place, each slice of the batch starts at angle 0 with no span, at
            // radius 75, the edge of the hole.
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
        // The last slice is on its way from 0 to 180 degrees, so it stands at 90 now, and its
        // radius is (75 + 105) / 2 = 90.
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
        // The first slice has to be at rest as a whole ring, so that the next one comes to a
        // finished pie.
        w.finishAll();
        KtPieSlice* later = w.series->append(QStringLiteral("b"), 1);
        const KtPieSliceData first = keyRecord(w.animation(later), 0);
        // With equal values the new slice will cover 180 to 360 degrees. Its middle is 270, and it
        // opens from there with no span.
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
        // The item outlives its slice for the length of the collapse and is then deleted, so it is
        // watched through a guarded pointer.
        QPointer<KtPieSliceItem> item = w.sliceItem(slice);
        KtPieSliceAnimation* animation = w.animation(slice);
        QVERIFY(item->labelItem()->isVisible());
        QVERIFY(w.series->remove(slice));
        QVERIFY(!item.isNull());
        // The pie animation forgets the item at once, although the item is still alive and its own
        // animation has yet to run.
        QVERIFY(!w.item()->pieAnimation()->hasSlice(item));
        AnimatedPie::hold(animation);
        // One millisecond is enough: the label goes with the first frame and does not fade along
        // with the slice.
        animation->setCurrentTime(1);
        QVERIFY(!item->data().labelVisible);
        QVERIFY(!item->labelItem()->isVisible());
        animation->setCurrentTime(kDuration / 2);
        QCOMPARE(item->data().radius, 90.0);
        // The slice covered 180 to 360 degrees. Halfway its start has moved to 270 and its span
        // has shrunk from 180 to 90, so its end stays at 360 and the slice closes towards that
        // edge.
        QCOMPARE(item->data().startAngle, 180.0 + 90.0);
        QCOMPARE(item->data().angleSpan, 90.0);
        // Delivering the posted deletions halfway shows that none is waiting for the item yet; it
        // is given up only when the animation has reached its end.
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
        // Red has to be reached first, so that the next animation starts from pure red.
        w.finishAll();
        QCOMPARE(w.sliceItem(slice)->data().sliceBrush.color(), QColor(Qt::red));
        slice->setColor(Qt::blue);
        slice->setLabel(QStringLiteral("new"));
        KtPieSliceAnimation* animation = w.animation(slice);
        AnimatedPie::hold(animation);
        // After one millisecond the colour has hardly moved, but the label already has its new
        // text, since a text has no state in between.
        animation->setCurrentTime(1);
        QCOMPARE(w.sliceItem(slice)->data().labelText, QStringLiteral("new"));
        animation->setCurrentTime(kDuration / 2);
        const QColor mid = w.sliceItem(slice)->data().sliceBrush.color();
        // Halfway, red has fallen from 255 and blue has risen from 0 to 127.5 each. A difference
        // of one is allowed so that rounding either way passes.
        QVERIFY2(qAbs(mid.red() - 128) <= 1 && mid.green() == 0 && qAbs(mid.blue() - 128) <= 1,
            qPrintable(mid.name()));
        const QImage image = w.render();
        ktest::saveScreenshot(image, QStringLiteral("red-to-blue"));
        // The picture is checked besides the record: a pixel on the ring has to show the same
        // mixture.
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
        // A copy of the record as drawn before the resize, to compare with the new start of the
        // animation.
        const KtPieSliceData drawn = w.sliceItem(slice)->data();
        QCOMPARE(drawn.radius, 90.0);
        w.window.resize(QSize(600, 400) + pietest::kAround);
        w.chart->setSize(QSizeF(QSize(600, 400) + pietest::kAround));
        // The new layout arrives through the event loop, so the radius is polled until it is
        // there.
        QTRY_COMPARE(w.item()->pieRadius(), 140.0);
        // The running animation is kept and given new keys, not replaced. Its new start is the
        // state last drawn, radius 90 included, so nothing jumps; its new end is the radius 140
        // around (300, 200), the middle of the 600 by 400 area.
        QCOMPARE(w.animation(slice), animation);
        QCOMPARE(keyRecord(animation, 0).radius, drawn.radius);
        QCOMPARE(keyRecord(animation, 0).angleSpan, drawn.angleSpan);
        QCOMPARE(keyRecord(animation, 0).center, drawn.center);
        QCOMPARE(keyRecord(animation, 1).radius, 140.0);
        QCOMPARE(keyRecord(animation, 1).center, QPointF(300, 200));
    }

    // Whatever the pie was doing when its chart was hidden, and whatever changed while hidden, it
    // is drawn at its end at once: the first rendering after showing equals a pie made at once with
    // the same slices, and a change made once shown animates again.
    void hiddenChartEndsAtOnce_data()
    {
        QTest::addColumn<bool>("hideMidway");
        QTest::addColumn<bool>("changeWhileHidden");
        QTest::newRow("hidden as it animates") << true << false;
        QTest::newRow("changed while hidden") << false << true;
        QTest::newRow("hidden as it animates, then changed") << true << true;
    }

    void hiddenChartEndsAtOnce()
    {
        QFETCH(bool, hideMidway);
        QFETCH(bool, changeWhileHidden);
        AnimatedPie w;
        QVERIFY(w.exposed());
        QVERIFY(w.laidOut());
        // Spans of 180, 108 and 72 degrees, for the values 5, 3 and 2 out of 10.
        appendSlices(w.series, { { 5, QColor(0xf7931a), QStringLiteral("a") }, { 3, QColor(0x627eea), QStringLiteral("b") },
            { 2, QColor(0x23292f), QStringLiteral("c") } });
        if (hideMidway) {
            for (KtPieSlice* slice : w.series->slices())
                AnimatedPie::hold(w.animation(slice));
            for (KtPieSlice* slice : w.series->slices())
                w.animation(slice)->setCurrentTime(kDuration / 2);
            // A removal on its way as well.
            w.series->remove(w.series->at(2));
            // Lets the collapse of the removed slice start, so that the chart is hidden while one
            // item is on its way out.
            QCoreApplication::processEvents();
        } else {
            w.finishAll();
        }
        QPointer<KtPieSliceItem> removing;
        // The item of a removed slice stays a child of the pie item but is no longer listed in
        // sliceItems(), and this difference is how it is found. Children that are not slice items
        // turn into null in the cast and are skipped.
        for (QGraphicsItem* child : w.item()->childItems()) {
            auto* item = qobject_cast<KtPieSliceItem*>(child->toGraphicsObject());
            if (item != nullptr && !w.item()->sliceItems().values().contains(item))
                removing = item;
        }
        // Such an item exists just when the pie was caught midway; in the other case everything
        // had finished and nothing was removed.
        QCOMPARE(removing.isNull(), !hideMidway);

        w.chart->setVisible(false);
        // The first slice is recoloured and then removed, so a change to something that is about
        // to go is covered too. What remains is b with 6, c with 2 and d with 4, or 180, 60 and
        // 120 degrees; where c went before, b and d share the ring with 216 and 144.
        if (changeWhileHidden) {
            w.series->at(0)->setColor(QColor(0x00aa66));
            w.series->at(1)->setValue(6);
            w.series->remove(w.series->at(0));
            appendSlices(w.series, { { 4, QColor(0xaa3377), QStringLiteral("d") } });
        }
        // Nothing of the pie waits for the clock: every slice holds its target, the one on its
        // way out is not drawn.
        for (KtPieSlice* slice : w.series->slices()) {
            // No events are processed since the last change, so the targets have to be in place
            // already.
            const KtPieSliceData drawn = w.sliceItem(slice)->data();
            QCOMPARE(drawn.startAngle, slice->startAngle());
            QCOMPARE(drawn.angleSpan, slice->angleSpan());
            QCOMPARE(drawn.sliceBrush.color(), slice->color());
        }
        QVERIFY(removing.isNull() || !removing->isVisible());

        w.chart->setVisible(true);
        QVERIFY(w.chart->sceneImage() != nullptr);
        // Copied right after showing, before any event is processed: this is the first rendering,
        // and a later one cannot alter the copy.
        const QImage shown = w.chart->sceneImage()->copy();
        ktest::saveScreenshot(shown, QStringLiteral("hidden-then-shown"));
        const QImage fresh = freshRendering(looksOf(w.series));
        QVERIFY(!fresh.isNull());
        ktest::saveScreenshot(fresh, QStringLiteral("hidden-then-shown-fresh"));
        QCOMPARE(differingPixels(shown, fresh), 0);

        // Shown, a change animates as before.
        KtPieSlice* first = w.series->at(0);
        first->setColor(Qt::red);
        // The start is deferred here as well, so the animation counts as running only after the
        // events are processed.
        QCoreApplication::processEvents();
        QCOMPARE(w.animation(first)->state(), QAbstractAnimation::Running);
        w.finishAll();
        QCOMPARE(w.sliceItem(first)->data().sliceBrush.color(), QColor(Qt::red));
    }

    // Another duration (or curve, or options) given to the chart while slices animate: the slices
    // end where they were going, none stays where the replaced animation was.
    void replacedAnimationLeavesNoSliceHalfway()
    {
        AnimatedPie w;
        QVERIFY(w.exposed());
        QVERIFY(w.laidOut());
        appendSlices(w.series, { { 1, QColor(0xf7931a), QStringLiteral("a") }, { 1, QColor(0x627eea), QStringLiteral("b") } });
        for (KtPieSlice* slice : w.series->slices())
            AnimatedPie::hold(w.animation(slice));
        for (KtPieSlice* slice : w.series->slices())
            w.animation(slice)->setCurrentTime(kDuration / 2);
        // Makes sure that the slices really stand halfway, between 75 and 105, when their
        // animation is replaced.
        QCOMPARE(w.sliceItem(w.series->at(1))->data().radius, 90.0);
        w.chart->setAnimationDuration(kDuration / 2);
        // Real time has to pass here, as the test holds none of the new animations. 1200
        // milliseconds is longer than both the old duration of 1000 and the new one of 500.
        QTest::qWait(kDuration + 200);
        for (KtPieSlice* slice : w.series->slices()) {
            const KtPieSliceData drawn = w.sliceItem(slice)->data();
            QCOMPARE(drawn.radius, 105.0);
            QCOMPARE(drawn.startAngle, slice->startAngle());
            QCOMPARE(drawn.angleSpan, slice->angleSpan());
            QCOMPARE(drawn.sliceBrush.color(), slice->color());
        }
        const QImage image = w.render();
        const QImage fresh = freshRendering(looksOf(w.series));
        QCOMPARE(differingPixels(image, fresh), 0);
    }

    void noAnimationMakesNone()
    {
        // A plain window, without the animation options that AnimatedPie sets.
        PieWindow w;
        QVERIFY(w.exposed());
        QVERIFY(w.laidOut());
        KtPieSlice* a = w.series->append(QStringLiteral("a"), 1);
        w.series->append(QStringLiteral("b"), 2);
        a->setColor(Qt::red);
        w.series->setPieSize(0.5);
        QCOMPARE(w.item()->pieAnimation(), nullptr);
        QCOMPARE(w.item()->animation(), nullptr);
        // The search takes in children at all depths, so an animation left anywhere below a slice
        // item would be found.
        for (KtPieSliceItem* item : w.item()->sliceItems())
            QVERIFY(item->findChildren<KtChartAnimation*>().isEmpty());
        // The records hold their final values right after the calls, with no events processed. The
        // pie size of 0.5 gives the radius 75.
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
        // Calls the start by hand, as a start still waiting in the queue might: a discarded
        // animation has to ignore it and stay stopped.
        old->startChartAnimation();
        QCOMPARE(old->state(), QAbstractAnimation::Stopped);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());
        w.chart->setAnimationOptions(KtChartInfo::AllAnimations);
        QVERIFY(w.item()->pieAnimation() != nullptr);
        // A slice that got its item without an animation is removed at once.
        QPointer<KtPieSliceItem> item = w.sliceItem(w.series->at(0));
        w.series->clear();
        // The item disappears from view immediately, while its deletion still waits to be
        // delivered by the next call.
        QVERIFY(!item->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(item.isNull());
    }
};

// Supplies main() with the application object the charts need. The moc output is included after it
// because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(KtPieAnimationTest)
#include "KtPieAnimation_test.moc"
