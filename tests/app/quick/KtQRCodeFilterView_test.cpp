// The QR-code filter as a screen uses it: a QML video output shows the camera picture, the filter
// reads the output's video sink and hands the codes to a text processor. Frames come in through
// the sink as a camera would deliver them; the window is saved as a screenshot.

#include "quick/QRTesting.h"
#include "support/ProgramTesting.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QVideoFrame>
#include <QVideoSink>
#include <QtTest>

#include <cstring>
#include <memory>

extern void qml_register_types_com_halvern_kettara();

class KtQRCodeFilterViewTest : public QObject {
    Q_OBJECT

private slots:
    void videoOutputFramesReachTheProcessor();
};

void KtQRCodeFilterViewTest::videoOutputFramesReachTheProcessor()
{
    qml_register_types_com_halvern_kettara();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import QtQuick.Window
        import QtMultimedia
        import com.halvern.kettara
        Window {
            width: 640; height: 480; visible: true; color: "#3060a0"
            property string lastText
            property int texts: 0
            property QtObject sink: output.videoSink
            VideoOutput { id: output; anchors.fill: parent; anchors.margins: 40 }
            KtQRTextProcessor {
                id: textProcessor
                onCodeProcessed: (code) => { lastText = code; texts++ }
            }
            KtQRCodeFilter { id: filter; processor: textProcessor }
            Component.onCompleted: filter.selectVideoSink(output.videoSink)
        }
    )",
        QUrl());
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* sink = qobject_cast<QVideoSink*>(root->property("sink").value<QObject*>());
    QVERIFY(sink);

    // An NV12 frame of a code, as a camera delivers it.
    const QByteArray link("wc:7f6e504bfad60b485450578e05678ed3e8e8c4751d3c6160be17160d63ec90f9@2?relay-protocol=irn");
    const QImage picture = qrtest::qrImage(link, 5, QSize(800, 600));
    QVideoFrame frame(QVideoFrameFormat(picture.size(), QVideoFrameFormat::Format_NV12));
    QVERIFY(frame.map(QVideoFrame::WriteOnly));
    std::memset(frame.bits(1), 128, std::size_t(frame.mappedBytes(1)));
    for (int y = 0; y < picture.height(); ++y)
        std::memcpy(frame.bits(0) + qsizetype(frame.bytesPerLine(0)) * y, picture.constScanLine(y),
            std::size_t(picture.width()));
    frame.unmap();
    // Frames that come while one is decoded are dropped: the camera keeps sending.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            sink->setVideoFrame(QVideoFrame());
            sink->setVideoFrame(frame);
            return root->property("texts").toInt() > 0;
        }(),
        30000);
    QCOMPARE(root->property("lastText").toString(), QString::fromLatin1(link));

    // The output shows the picture: white around the code, dark modules inside, the window's
    // colour in the margin.
    QTest::qWait(200);
    const QImage shown = window->grabWindow();
    ktest::saveScreenshot(shown, QStringLiteral("video-output-with-code"));
    const qreal ratio = shown.devicePixelRatio();
    const auto at = [&](int x, int y) { return QColor(shown.pixel(int(x * ratio), int(y * ratio))); };
    QCOMPARE(at(10, 10), QColor("#3060a0"));
    QVERIFY(at(60, 240).lightness() > 200);
    int dark = 0;
    for (int x = 220; x < 420; x += 4)
        dark += at(x, 240).lightness() < 60 ? 1 : 0;
    QVERIFY2(dark > 5, qPrintable(QString::number(dark)));
}

QTEST_MAIN(KtQRCodeFilterViewTest)
#include "KtQRCodeFilterView_test.moc"
