// The presenter: label measuring and shortening, placing series items in the plot area, taking
// series items and axis elements down, and deferred animation starts.
#include "ChartTestKit.h"
#include "KtCartesianChartLayout.h"
#include "KtChartPresenter.h"
#include "KtChartW.h"
#include "support/ProgramTesting.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QTextDocument>
#include <QSignalSpy>
#include <QTest>

#include <random>

namespace {

// Checks the presenter's static text functions against sizes measured in the same run, and its
// handling of chart parts through small live charts. Text sizes depend on the font, so the
// expected ones are measured too, instead of being written down as numbers. The chart tests build
// a KtChartW, attach a test series or axis and read the state back from the presenter. Where a
// part is taken down they look twice: at once, when it is hidden but still alive, and again after
// the deferred deletions have been delivered by hand.
QRectF measure(const QString& text, qreal angle = 0)
{
    return KtChartPresenter::textBoundingRect(QFont(), text, angle);
}

} // namespace

class KtChartPresenterTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a text with its complete list of shortened forms, longest first. A form is a
    // leading part of the text plus three dots, and shortening goes on while the part left has
    // more than one character, which is why "a..." ends several lists.
    void candidateLists_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("candidates");
        // The five characters of the reference go in one step, leaving "ab" and then "a". A cut
        // inside it, such as "ab&am...", would show raw markup in the label.
        QTest::newRow("entity in one step") << "ab&amp;" << QStringList{ "ab...", "a..." };
        // The parts left are 5, 4 and 0 characters long. "&lt;" still has more than one character,
        // so it is shortened again and vanishes as a whole; that is how the bare "..." gets into
        // this list but not into those that end at a single letter.
        QTest::newRow("entities to nothing") << "&lt;b&gt;" << QStringList{ "&lt;b...", "&lt;...", "..." };
        QTest::newRow("closing tag in one step")
            << "x<b>bold</b>"
            << QStringList{ "x<b>bold...", "x<b>bol...", "x<b>bo...", "x<b>b...", "x<b>...", "x..." };
        QTest::newRow("numeric reference") << "a&#38;" << QStringList{ "a..." };
        // A semicolon that closes no reference is an ordinary character and goes alone; the space
        // counts as a character too.
        QTest::newRow("';' without a reference") << "a b;" << QStringList{ "a b...", "a ...", "a..." };
        QTest::newRow("'>' without '<'") << "a>b>" << QStringList{ "a>b...", "a>...", "a..." };
        // A single character is already the shortest part, so the list is empty and truncatedText
        // has only the bare dots to fall back on.
        QTest::newRow("one character") << "W" << QStringList{};
    }

    void candidateLists()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, candidates);
        QCOMPARE(KtChartPresenter::truncationCandidates(text), candidates);
    }

    // For every candidate of the three lists, a limit of exactly its own measured size: the result
    // is the first candidate that fits it (the bisection's answer), whatever the font.
    void truncatedToMeasuredLimits_data()
    {
        QTest::addColumn<QString>("text");
        for (const char* text : { "ab&amp;", "&lt;b&gt;", "x<b>bold</b>" })
            QTest::newRow(text) << QString::fromLatin1(text);
    }

    // The expected text is found by a plain scan from the longest candidate down, which serves as
    // the reference for the faster search in truncatedText.
    void truncatedToMeasuredLimits()
    {
        QFETCH(QString, text);
        const QStringList candidates = KtChartPresenter::truncationCandidates(text);
        const QRectF whole = measure(text);
        for (const QString& limitFrom : candidates) {
            const QRectF limit = measure(limitFrom);
            QString expected = QStringLiteral("...");
            // The whole text is not among the candidates and has to be tried first. Depending on
            // the font it can be narrower than a shortened form, since the three dots may take
            // more room than the characters they replace.
            if (whole.width() <= limit.width() && whole.height() <= limit.height()) {
                expected = text;
            } else {
                for (const QString& c : candidates) {
                    const QRectF r = measure(c);
                    if (r.width() <= limit.width() && r.height() <= limit.height()) {
                        expected = c;
                        break;
                    }
                }
            }
            QRectF rect;
            const QString got
                = KtChartPresenter::truncatedText(QFont(), text, 0, limit.width(), limit.height(), rect);
            QCOMPARE(got, expected);
            QCOMPARE(rect, measure(expected));
            QVERIFY(rect.width() <= limit.width());
        }
    }

    void textThatFitsComesBackWhole()
    {
        // The limits equal the text's own size, so this also fixes that the comparison includes
        // the limit itself.
        const QRectF own = measure(QStringLiteral("<b>fits</b>"));
        QRectF rect;
        QCOMPARE(KtChartPresenter::truncatedText(QFont(), "<b>fits</b>", 0, own.width(), own.height(), rect),
            QStringLiteral("<b>fits</b>"));
        QCOMPARE(rect, own);
    }

    void nothingFitsGivesEllipsis_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("one character") << "W";
        QTest::newRow("x<b>bold</b>: not even x...") << "x<b>bold</b>";
    }

    // The dots are returned even though they are wider than the limit: the document margin of 0.5
    // on both sides already uses up the 1 allowed. A caller must therefore read the returned
    // rectangle and not assume that it fits.
    void nothingFitsGivesEllipsis()
    {
        QFETCH(QString, text);
        QRectF rect;
        QCOMPARE(KtChartPresenter::truncatedText(QFont(), text, 0, 1, 1000, rect), QStringLiteral("..."));
        QCOMPARE(rect, measure(QStringLiteral("...")));
    }

    void rotationSwapsTheSides()
    {
        const QRectF flat = measure(QStringLiteral("Rotated label"));
        const QRectF upright = measure(QStringLiteral("Rotated label"), 90);
        QVERIFY(flat.width() > flat.height());
        // Turning by 90 degrees goes through floating-point trigonometry, so the swapped sides are
        // compared with a tiny tolerance instead of exactly.
        QVERIFY(qAbs(upright.width() - flat.height()) < 1e-9);
        QVERIFY(qAbs(upright.height() - flat.width()) < 1e-9);

        // For an upright label the height limit is the one that shortens it. 60 percent of the
        // flat width forces a cut, while the width limit of 1000 is far too large to matter.
        QRectF rect;
        const QString got
            = KtChartPresenter::truncatedText(QFont(), "Rotated label", 90, 1000, flat.width() * 0.6, rect);
        QVERIFY(got.endsWith(QLatin1String("...")));
        QVERIFY(rect.height() <= flat.width() * 0.6);
        QVERIFY(rect.height() > rect.width());
    }

    // Each measurement is the one a document laid out afresh gives: for the same text in another
    // font, for the same font again, and for a font that takes what it leaves open from the
    // application's font after that has changed.
    void measuresAsAFreshDocument()
    {
        // Builds a new item for each call, so nothing from an earlier measurement can leak into
        // the reference value. The margin of 0.5 has to match the presenter's, or every comparison
        // would be off.
        const auto fresh = [](const QFont& font, const QString& text) {
            QGraphicsTextItem item;
            item.document()->setDocumentMargin(0.5);
            item.setFont(font);
            item.setHtml(text);
            return item.boundingRect();
        };
        QFont small;
        small.setPointSize(9);
        QFont large = small;
        large.setPointSize(18);
        QFont bold = small;
        bold.setBold(true);
        const QString price = QStringLiteral("1,555.92 \u20ac");
        // Coming back to the small font after the large and the bold one would reveal a
        // measurement that kept the font or layout of the call before.
        for (const QFont& font : { small, large, small, bold, small }) {
            QCOMPARE(KtChartPresenter::textBoundingRect(font, price, 0), fresh(font, price));
            QCOMPARE(KtChartPresenter::textBoundingRect(font, "<b>" + price + "</b>", 0),
                fresh(font, "<b>" + price + "</b>"));
        }
        QVERIFY(measure(price).width() > 0);
        const QFont application = QGuiApplication::font();
        const qreal before = measure(price).width();
        QFont larger = application;
        larger.setPointSizeF(application.pointSizeF() * 2);
        QGuiApplication::setFont(larger);
        // Both sizes are taken while the larger font is set, and compared only after the old one
        // is back. A failing QCOMPARE leaves the function at once and would otherwise leave the
        // doubled font to the tests that follow.
        const QRectF after = measure(price);
        const QRectF expected = fresh(QFont(), price);
        QGuiApplication::setFont(application);
        QCOMPARE(after, expected);
        QVERIFY(after.width() > before * 1.5);
        QCOMPARE(measure(price).width(), before);
    }

    void randomTextsShortenStepByStep()
    {
        std::mt19937_64& rng = ktest::rng();
        // Joined at random, the pieces give unbalanced tags, stray ';' and '>' and neighbouring
        // references, which the fixed rows do not cover.
        const QStringList pieces{ "a", "W", "7", " ", "%", "<b>", "</b>", "<i>", "</i>", "&amp;", "&#38;",
            "&lt;", "&#x41;", ";", ">", "<br/>" };
        for (int round = 0; round < 200; ++round) {
            QString text;
            const int parts = std::uniform_int_distribution<int>(1, 14)(rng);
            for (int i = 0; i < parts; ++i)
                text += pieces[std::uniform_int_distribution<int>(0, pieces.size() - 1)(rng)];
            const QStringList candidates = KtChartPresenter::truncationCandidates(text);
            // Each step removes at least one character and the last one is kept, so n characters
            // give at most n - 1 forms; a one-character text gives none.
            QVERIFY(candidates.size() < qMax<qsizetype>(text.size(), 1));
            qsizetype previous = text.size();
            for (const QString& c : candidates) {
                QVERIFY2(c.endsWith(QLatin1String("...")), qPrintable(text + " -> " + c));
                // Taking off the three dots gives the part kept. It must shrink with every
                // candidate and stay a true beginning of the text, so that the list is ordered for
                // the search.
                const qsizetype stem = c.size() - 3;
                QVERIFY2(stem < previous, qPrintable(text + " -> " + c));
                QVERIFY(text.startsWith(c.left(stem)));
                previous = stem;
            }
            // The upper end lies 5 above the text's own width, so some rounds let the whole text
            // through and others force a cut.
            const qreal limit = std::uniform_real_distribution<qreal>(1, measure(text).width() + 5)(rng);
            QRectF rect;
            const QString got = KtChartPresenter::truncatedText(QFont(), text, 0, limit, 1000, rect);
            QVERIFY(got == text || got == QLatin1String("...") || candidates.contains(got));
            QVERIFY(got == QLatin1String("...") || rect.width() <= limit);
        }
    }

    void seriesItemFollowsThePlotArea()
    {
        QGraphicsScene scene;
        auto* root = new KtChartW;
        scene.addItem(root);
        root->resize(400, 300);
        // Runs what the resize has posted, so that nothing of it is still queued when the series
        // arrives.
        QCoreApplication::processEvents();
        auto* series = new charttest::TestSeries;
        root->addSeries(series);
        KtChartPresenter* presenter = root->presenter();
        QCOMPARE(presenter->currentSeries(), series);
        QCOMPARE(presenter->chartItems(), (QList<KtChartItem*>{ series->chartItem() }));
        QCOMPARE(series->chartItem()->parentItem(), root);
        QCOMPARE(series->chartItem()->presenter(), presenter);
        QCOMPARE(series->presenter(), presenter);
        QCOMPARE(series->setupDomains, 1);
        // No axes: the content rectangle shrunk by 0.5 on every side.
        const QRectF plot(20.5, 20.5, 359, 259);
        // The chart of 400 x 300 has a margin of 20 on every side, leaving 360 x 260 from (20,
        // 20); the shrinking takes 1 off each dimension and gives 359 x 259.
        QCOMPARE(presenter->geometry(), plot);
        QCOMPARE(series->domain()->size(), plot.size());
        QCOMPARE(series->chartItem()->pos(), plot.topLeft());

        QSignalSpy areas(presenter, &KtChartPresenter::plotAreaChanged);
        QSignalSpy updates(series->domain(), &KtXYDomain::updated);
        // The item is moved away first, so its return shows that setGeometry places it even when
        // the rectangle is unchanged. The signal is sent again as well, but the domain keeps its
        // size and reports no update.
        series->chartItem()->setPos(0, 0);
        presenter->setGeometry(plot);
        QCOMPARE(areas.count(), 1);
        QCOMPARE(updates.count(), 0);
        QCOMPARE(series->chartItem()->pos(), plot.topLeft());
        delete root;
    }

    void fixedPlotAreaWithOneSide()
    {
        QGraphicsScene scene;
        auto* root = new KtChartW;
        scene.addItem(root);
        root->resize(400, 300);
        QCoreApplication::processEvents();
        // A rectangle of width 0 and height 5 counts as empty but not as null in Qt. It is still
        // taken as a fixed plot area, and used as given, without the shrinking by 0.5.
        root->setPlotArea(QRectF(10, 10, 0, 5));
        auto* series = new charttest::TestSeries;
        root->addSeries(series);
        QCOMPARE(series->domain()->size(), QSizeF(0, 5));
        QCOMPARE(series->chartItem()->pos(), QPointF(10, 10));
        delete root;
    }

    void removedSeriesItemIsHiddenThenDeleted()
    {
        QGraphicsScene scene;
        auto* root = new KtChartW;
        scene.addItem(root);
        auto* series = new charttest::TestSeries;
        root->addSeries(series);
        root->setAnimationOptions(KtChartInfo::SeriesAnimations);
        // Guarded pointers turn null on deletion, which lets the test tell a hidden item from a
        // deleted one.
        QPointer<KtChartItem> item = series->chartItem();
        QPointer<KtChartAnimation> animation = item->animation();
        QVERIFY(animation);
        // The start is only queued here, so the series is removed while its animation still waits
        // for its turn.
        root->presenter()->startAnimation(animation);
        root->removeSeries();
        QVERIFY(item);
        QVERIFY(!item->isVisible());
        QCOMPARE(series->chartItem(), nullptr);
        QCOMPARE(root->presenter()->currentSeries(), nullptr);
        QVERIFY(root->presenter()->chartItems().isEmpty());
        QVERIFY(animation->isDiscarded());
        // The test does not return to an event loop at this point, so the deferred deletions have
        // to be delivered explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!item);
        QVERIFY(!animation);
        // The series is no one's now; deleting it later touches nothing that is gone.
        delete series;
        delete root;
    }

    void deferredStartOfADiscardedAnimation()
    {
        KtChartW root;
        KtChartAnimation animation;
        // Longer than the wait of 20 ms below: had the animation been started, it would normally
        // still be running then, so Stopped means never started and not already finished.
        animation.setDuration(50);
        animation.setStartValue(0.0);
        animation.setEndValue(1.0);
        root.presenter()->startAnimation(&animation);
        QCOMPARE(animation.state(), QAbstractAnimation::Stopped);
        animation.setDiscarded(true);
        QTest::qWait(20);
        QCOMPARE(animation.state(), QAbstractAnimation::Stopped);

        KtChartAnimation live;
        live.setDuration(5000);
        live.setStartValue(0.0);
        live.setEndValue(1.0);
        root.presenter()->startAnimation(&live);
        QCOMPARE(live.state(), QAbstractAnimation::Stopped);
        // The start needs a turn of the event loop, which this macro provides while it polls. The
        // duration of 5000 ms keeps the animation running long enough to be seen.
        QTRY_COMPARE(live.state(), QAbstractAnimation::Running);

        // An animation deleted before its turn: nothing runs.
        auto* gone = new KtChartAnimation;
        // There is nothing left to compare afterwards; the test passes if the queued start copes
        // with the deleted object while the loop runs.
        root.presenter()->startAnimation(gone);
        delete gone;
        QTest::qWait(20);
    }

    void axisElementTakenDown()
    {
        QGraphicsScene scene;
        auto* root = new KtChartW;
        scene.addItem(root);
        auto* series = new charttest::TestSeries;
        root->addSeries(series);
        auto* axis = new charttest::TestAxis(0, 5);
        QSignalSpy added(series, &KtSeries::axisAdded);
        series->addAxis(axis, Qt::AlignLeft);
        QCOMPARE(added.count(), 1);
        QPointer<KtChartAxisElement> element = axis->axisElement();
        QVERIFY(element);
        QCOMPARE(element->presenter(), root->presenter());
        QCOMPARE(root->presenter()->axisElements(), (QList<KtChartAxisElement*>{ element }));
        QCOMPARE(root->presenter()->axes(), (QList<KtAxis*>{ axis }));

        // The animation gets the element as its parent and runs for 10 seconds, so within the test
        // only the removal can stop it.
        auto* running = new KtChartAnimation(element);
        running->setDuration(10000);
        running->setStartValue(0.0);
        running->setEndValue(1.0);
        running->start();
        static_cast<charttest::TestAxisElement*>(element.data())->setAnimation(running);
        QPointer<KtChartAnimation> watch = running;

        // Removal clears the axis' link and both presenter lists at once and stops the animation,
        // while the element itself lives on until the deferred deletion. The axis goes back to the
        // caller, who deletes it below.
        series->removeAxis(axis);
        QCOMPARE(axis->axisElement(), nullptr);
        QVERIFY(element);
        QVERIFY(!element->isVisible());
        QVERIFY(watch);
        QCOMPARE(watch->state(), QAbstractAnimation::Stopped);
        QVERIFY(root->presenter()->axisElements().isEmpty());
        QVERIFY(root->presenter()->axes().isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!element);
        QVERIFY(!watch);
        delete axis;
        delete root;
    }

    void axisWithoutElementNeedsBookkeepingOnly()
    {
        KtChartW root;
        charttest::TestAxis axis;
        // The handlers are called directly, without a series in between. The axis must still be
        // listed and later dropped, so neither handler may depend on an element being there.
        root.presenter()->handleAxisAdded(&axis); // no orientation: the axis builds no element
        QCOMPARE(axis.axisElement(), nullptr);
        QCOMPARE(root.presenter()->axes(), (QList<KtAxis*>{ &axis }));
        root.presenter()->handleAxisRemoved(&axis);
        QVERIFY(root.presenter()->axes().isEmpty());
    }
};

QTEST_MAIN(KtChartPresenterTest)
#include "KtChartPresenter_test.moc"
