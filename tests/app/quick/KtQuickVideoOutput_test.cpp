// The module's video output shows what is set on its sink: a frame handed to KtQuickVideoOutput's
// videoSink appears in the window.

#include "support/ProgramTesting.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>
#include <QtTest>

#include <memory>

// Loads a small QML window from a string, finds the item's sink through the property system, fills
// one frame by hand and grabs the window until the frame shows. The QML types have to be
// registered before the component is created, because its import needs them. Window, output and
// sink are plain pointers into the object tree that root owns.
void qml_register_types_com_halvern_kettara();

class KtQuickVideoOutputTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheFrameSetOnItsSink();
};

void KtQuickVideoOutputTest::showsTheFrameSetOnItsSink()
{
    qml_register_types_com_halvern_kettara();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import QtQuick.Window
        import com.halvern.kettara
        Window {
            width: 160; height: 120; visible: true; color: "black"
            property alias output: output
            KtQuickVideoOutput {
                id: output
                anchors.fill: parent
                fillMode: KtQuickVideoOutput.Stretch
            }
        }
    )",
                      QUrl(QStringLiteral("qrc:/VideoOutputTest.qml")));
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *output = root->property("output").value<QObject *>();
    QVERIFY(output);
    auto *sink = output->property("videoSink").value<QVideoSink *>();
    QVERIFY(sink);

    // Left half green, right half blue.
    QVideoFrame frame(QVideoFrameFormat(QSize(64, 48), QVideoFrameFormat::Format_BGRA8888));
    QVERIFY(frame.map(QVideoFrame::WriteOnly));
    for (int y = 0; y < 48; ++y) {
        // A row may be longer in memory than its 64 * 4 = 256 bytes of pixels, so each row starts
        // at a multiple of bytesPerLine.
        auto *line = reinterpret_cast<quint32 *>(frame.bits(0) + y * frame.bytesPerLine(0));
        for (int x = 0; x < 64; ++x)
            line[x] = x < 32 ? 0xFF00C000u : 0xFF0000E0u; // BGRA in memory is 0xAARRGGBB little-endian
    }
    frame.unmap();
    sink->setVideoFrame(frame);

    QImage image;
    // The macro evaluates the whole expression on each try, so every try grabs anew and image
    // keeps the last grab. Stretched from 64 to 160 pixels, x = 40 shows frame column 16, whose
    // green is 0xC0 = 192.
    QTRY_VERIFY_WITH_TIMEOUT((image = window->grabWindow()).pixelColor(40, 60).green() > 150, 5000);
    QVERIFY(!ktest::saveScreenshot(image, "video-output").isEmpty());
    const QColor left = image.pixelColor(40, 60);
    // x = 120 shows frame column 48, in the blue half.
    const QColor right = image.pixelColor(120, 60);
    QVERIFY2(left.red() < 40 && left.blue() < 40, qPrintable(left.name()));
    QVERIFY2(right.blue() > 170 && right.green() < 40 && right.red() < 40, qPrintable(right.name()));
}

QTEST_MAIN(KtQuickVideoOutputTest)
#include "KtQuickVideoOutput_test.moc"
