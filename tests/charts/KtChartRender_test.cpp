// The render loop: scene changes batched into one queued render, small changes repaint only, an
// antialiasing toggle always renders, and the item keeps showing its last rendering.
#include "ChartWindowKit.h"
#include "KtChartW.h"
#include "support/ProgramTesting.h"

#include <QGraphicsScene>

using charttest::ChartWindow;
using charttest::sameColor;

namespace {

// Counts renders and reads pixels to find out when the chart paints its image anew and what then
// reaches the screen. The counting tests open a window, let it settle so that the first renders
// are over, note the counter, cause a change, settle again and compare the difference. Pixels come
// from two places: sceneImage() holds what was rendered, with its alpha, while a window grab holds
// what is shown over the white background.
const QColor kFill(40, 120, 200);

// Pixels of the image whose alpha is neither 0 nor 255.
int partialPixels(const QImage& image)
{
    // Reads each line as 32-bit pixels, so the image must have a 32-bit format, as the chart's
    // premultiplied ARGB image does. Values strictly between 0 and 255 come from edges that cover
    // a pixel only in part.
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(line[x]);
            n += a != 0 && a != 255;
        }
    }
    return n;
}

// Used beside partialPixels to prove that something was drawn at all; an empty image would have no
// partial pixels either.
int opaquePixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) == 255;
    return n;
}

} // namespace

class KtChartRenderTest : public QObject {
    Q_OBJECT

private slots:
    void emptyChartRendersTransparent()
    {
        QQuickWindow window;
        window.resize(300, 200);
        window.setColor(Qt::white);
        KtChart chart(window.contentItem());
        chart.setSize(QSizeF(300, 200));
        // The image is created by the first render, so there is none before the window is shown.
        QCOMPARE(chart.sceneImage(), nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(chart.sceneImage() != nullptr);
        // The copy shares the pixels but stays as it is if the chart renders again during the
        // checks.
        const QImage image = *chart.sceneImage();
        QCOMPARE(image.size(), QSize(300, 200));
        QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7)
                QCOMPARE(qAlpha(image.pixel(x, y)), 0);
        const QImage shown = window.grabWindow();
        ktest::saveScreenshot(shown, QStringLiteral("empty_chart"));
        QVERIFY(sameColor(shown.pixel(150, 100), Qt::white));
    }

    void showsTheSceneOverTheItem()
    {
        ChartWindow w;
        QVERIFY(w.exposed());
        w.settle();
        QVERIFY(w.renders() >= 1);
        const QImage shown = w.grab();
        ktest::saveScreenshot(shown, QStringLiteral("plot_area_filled"));
        QCOMPARE(shown.size(), QSize(300, 200));
        QVERIFY(sameColor(shown.pixel(150, 100), kFill));
        // The plot area spans 20.5 to 279.5 across and 20.5 to 179.5 down. The samples keep clear
        // of pixels 20, 279 and 179, which it covers only by half.
        QVERIFY(sameColor(shown.pixel(22, 22), kFill));
        QVERIFY(sameColor(shown.pixel(278, 178), kFill));
        QVERIFY(sameColor(shown.pixel(19, 19), Qt::white));
        QVERIFY(sameColor(shown.pixel(281, 181), Qt::white));
    }

    void changesBeforeTheLoopRunsGiveOneRender_data()
    {
        QTest::addColumn<bool>("direct");
        QTest::newRow("item updates") << false;
        QTest::newRow("reported regions") << true;
    }

    // Item updates are already gathered by the scene into one signal. The direct calls arrive as
    // two separate reports, so that row tests the chart's own batching.
    void changesBeforeTheLoopRunsGiveOneRender()
    {
        QFETCH(bool, direct);
        ChartWindow w;
        QVERIFY(w.exposed());
        w.settle();
        const int before = w.renders();
        if (direct) {
            w.chart->sceneChanged({ QRectF(0, 0, 10, 10) });
            w.chart->sceneChanged({ QRectF(50, 50, 10, 10) });
        } else {
            w.item()->update(QRectF(0, 0, 10, 10));
            w.item()->update(QRectF(50, 50, 10, 10));
        }
        w.settle();
        QCOMPARE(w.renders(), before + 1);
    }

    void changeDuringARenderGivesASecond()
    {
        ChartWindow w;
        QVERIFY(w.exposed());
        w.settle();
        const int before = w.renders();
        // Without this flag each render would report a change and so ask for the next one, without
        // end. As it is, the first render asks for exactly one more, which gives before + 2.
        bool once = true;
        w.item()->onPaint = [&] {
            if (once) {
                once = false;
                w.chart->sceneChanged({ QRectF(0, 0, 10, 10) });
            }
        };
        w.chart->sceneChanged({ QRectF(0, 0, 10, 10) });
        w.settle();
        QCOMPARE(w.renders(), before + 2);
        // The callback refers to a local variable that is destroyed before the window, so it is
        // removed first.
        w.item()->onPaint = nullptr;
    }

    void smallChangesRepaintOnly_data()
    {
        // The areas of the rectangles are added up and the sum decides: 0.05 x 0.1 + 0.05 x 0.05 =
        // 0.0075 stays below 0.01, whereas 0.005 + 0.1 x 0.05 = 0.01 reaches it and renders. A
        // line without width adds nothing, however long it is.
        QTest::addColumn<QList<QRectF>>("region");
        QTest::addColumn<int>("renders");
        QTest::newRow("empty list") << QList<QRectF>{} << 0;
        QTest::newRow("0.005 + 0.0025")
            << QList<QRectF>{ QRectF(0, 0, 0.05, 0.1), QRectF(3, 3, 0.05, 0.05) } << 0;
        QTest::newRow("zero-width") << QList<QRectF>{ QRectF(0, 0, 0, 100) } << 0;
        QTest::newRow("0.005 + 0.005 reaches 0.01")
            << QList<QRectF>{ QRectF(0, 0, 0.05, 0.1), QRectF(3, 3, 0.1, 0.05) } << 1;
    }

    void smallChangesRepaintOnly()
    {
        QFETCH(QList<QRectF>, region);
        QFETCH(int, renders);
        ChartWindow w;
        QVERIFY(w.exposed());
        w.settle();
        const int before = w.renders();
        const int frames = w.frames;
        w.chart->sceneChanged(region);
        w.settle();
        QCOMPARE(w.renders(), before + renders);
        // A small change still brings a new frame with the old image. For an empty list no frame
        // is expected, so none is waited for.
        if (renders == 0 && !region.isEmpty())
            QTRY_VERIFY(w.frames > frames);
    }

    void antialiasingToggleRendersEvenWhenPending()
    {
        ChartWindow w;
        QVERIFY(w.exposed());
        w.settle();
        const int before = w.renders();
        w.chart->sceneChanged({ QRectF(0, 0, 10, 10) });
        // Negating the current value makes this a real change whatever the default is. The render
        // already queued does not absorb it, so two follow.
        w.chart->setAntialiasing(!w.chart->antialiasing());
        w.settle();
        QCOMPARE(w.renders(), before + 2);
    }

    void antialiasingOffLeavesNoPartialPixels()
    {
        ChartWindow w;
        QVERIFY(w.exposed());
        // With a transparent fill the diagonal alone leaves pixels, and any partial alpha must
        // come from its edges.
        w.item()->fill = Qt::transparent;
        w.item()->diagonal = true;
        w.item()->update();
        w.chart->setAntialiasing(false);
        w.settle();
        const QImage aliased = *w.chart->sceneImage();
        ktest::saveScreenshot(w.grab(), QStringLiteral("diagonal_aliased"));
        QVERIFY(opaquePixels(aliased) > 200);
        QCOMPARE(partialPixels(aliased), 0);

        w.chart->setAntialiasing(true);
        w.settle();
        ktest::saveScreenshot(w.grab(), QStringLiteral("diagonal_antialiased"));
        QVERIFY(partialPixels(*w.chart->sceneImage()) > 50);
    }

    // Renders at an unchanged size reach the screen one after the other, each replacing the last.
    void sameSizeRendersReplaceWhatIsShown()
    {
        ChartWindow w;
        QVERIFY(w.exposed());
        // Item (10, 10) is scene (30.5, 30.5): window pixel (40, 40) lies in the first marker.
        const QRectF places[] = { QRectF(10, 10, 20, 20), QRectF(60, 10, 20, 20), QRectF(10, 10, 20, 20) };
        // The markers cover 30.5 to 50.5 and 80.5 to 100.5 across the window, so pixels 40 and 90
        // tell them apart. Going back to the first place would expose an older picture that is
        // still being shown.
        for (const QRectF& place : places) {
            w.item()->marker = place;
            w.item()->update();
            w.settle();
            const QImage shown = w.grab();
            const bool first = place.x() == 10;
            QVERIFY(sameColor(shown.pixel(40, 40), first ? QColor(Qt::red) : kFill));
            QVERIFY(sameColor(shown.pixel(90, 40), first ? kFill : QColor(Qt::red)));
            QVERIFY(sameColor(shown.pixel(150, 100), kFill));
        }
        ktest::saveScreenshot(w.grab(), QStringLiteral("marker_back"));
    }

    void movedIntoASecondWindowShowsItsImageAtOnce()
    {
        ChartWindow w;
        QVERIFY(w.exposed());
        w.settle();
        const int before = w.renders();
        QQuickWindow second;
        second.resize(300, 200);
        second.setColor(Qt::white);
        // Only the window changes, not the scene or the size, so the existing image must serve
        // there and the render count stays the same.
        w.chart->setParentItem(second.contentItem());
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        const QImage shown = second.grabWindow();
        ktest::saveScreenshot(shown, QStringLiteral("second_window"));
        QVERIFY(sameColor(shown.pixel(150, 100), kFill));
        QCOMPARE(w.renders(), before);
        // The second window is declared later and destroyed first; the chart is taken out of it
        // before that happens.
        w.chart->setParentItem(w.window.contentItem());
    }
};

QTEST_MAIN(KtChartRenderTest)
#include "KtChartRender_test.moc"
