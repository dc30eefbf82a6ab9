// Rendering on a window of device pixel ratio 2: the image has twice the pixels of the item, is shown
// over the item's logical size, is reused while the size stays and cleared before each painting.
#include "ChartWindowKit.h"
#include "support/ProgramTesting.h"

using charttest::ChartWindow;
using charttest::sameColor;

namespace {

const QColor kFill(40, 120, 200);

} // namespace

class KtChartRenderHiDpiTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { qputenv("QT_SCALE_FACTOR", "2"); }

private slots:
    void imageAtTheWindowsRatio()
    {
        ChartWindow w;
        QVERIFY(w.exposed());
        QCOMPARE(w.window.devicePixelRatio(), 2.0);
        w.settle();
        const QImage* image = w.chart->sceneImage();
        QVERIFY(image != nullptr);
        QCOMPARE(image->size(), QSize(600, 400));
        QCOMPARE(image->devicePixelRatio(), 2.0);

        const QImage shown = w.grab();
        ktest::saveScreenshot(shown, QStringLiteral("dpr2_plot_area"));
        QCOMPARE(shown.size(), QSize(600, 400));
        // The plot area (20.5, 20.5, 259, 159) in logical units, at twice the pixels.
        QVERIFY(sameColor(shown.pixel(44, 44), kFill));
        QVERIFY(sameColor(shown.pixel(556, 356), kFill));
        QVERIFY(sameColor(shown.pixel(38, 38), Qt::white));
        QVERIFY(sameColor(shown.pixel(562, 362), Qt::white));
        QVERIFY(sameColor(shown.pixel(300, 390), Qt::white));
    }

    void sameSizeReusesTheImageAndClearsIt()
    {
        ChartWindow w;
        QVERIFY(w.exposed());
        w.item()->fill = Qt::transparent;
        w.item()->marker = QRectF(10, 10, 20, 20);
        w.item()->update();
        w.settle();
        const QImage* image = w.chart->sceneImage();
        const uchar* bits = image->constBits();
        // Item (10, 10) is scene (30.5, 30.5): device pixel (61, 61) onwards.
        QVERIFY(sameColor(image->pixel(70, 70), Qt::red));

        w.item()->marker = QRectF();
        // The uploaded texture lets go of the image by the frame after: from then on it is ours alone.
        const int frames = w.frames;
        w.window.update();
        QTRY_VERIFY(w.frames > frames + 0);
        QTRY_VERIFY(image->isDetached());
        w.chart->renderScene();
        QCOMPARE(w.chart->sceneImage(), image);
        QCOMPARE(image->constBits(), bits);
        QCOMPARE(qAlpha(image->pixel(70, 70)), 0);
    }

    void resizeGivesANewClearedImage()
    {
        ChartWindow w;
        QVERIFY(w.exposed());
        w.settle();
        QCOMPARE(w.chart->sceneImage()->size(), QSize(600, 400));
        // Scene (150, 140) lies in the plot area now and in the margin after the resize.
        QVERIFY(sameColor(w.chart->sceneImage()->pixel(300, 280), kFill));
        w.chart->setSize(QSizeF(200, 150));
        w.settle();
        const QImage* image = w.chart->sceneImage();
        QCOMPARE(image->size(), QSize(400, 300));
        QCOMPARE(image->devicePixelRatio(), 2.0);
        QCOMPARE(qAlpha(image->pixel(300, 280)), 0);
        QVERIFY(sameColor(image->pixel(100, 100), kFill));
        const QImage shown = w.grab();
        ktest::saveScreenshot(shown, QStringLiteral("dpr2_resized"));
        QVERIFY(sameColor(shown.pixel(300, 280), Qt::white));
        QVERIFY(sameColor(shown.pixel(100, 100), kFill));
    }
};

QTEST_MAIN(KtChartRenderHiDpiTest)
#include "KtChartRenderHiDpi_test.moc"
