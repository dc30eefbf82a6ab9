// The graphics stack the program's tests run on: a window under the test display, drawn by Mesa's
// OpenGL through the scene graph, with a shader effect (a drop shadow) as the interface uses them.

#include "support/ProgramTesting.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtTest>

#include <memory>

class EffectRenderingTest : public QObject
{
    Q_OBJECT

private slots:
    void dropShadowDrawsBesideItsSource();
};

void EffectRenderingTest::dropShadowDrawsBesideItsSource()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import QtQuick.Window
        import Qt5Compat.GraphicalEffects
        Window {
            width: 200; height: 200; visible: true; color: "white"
            Rectangle {
                id: box
                x: 50; y: 50; width: 80; height: 80
                color: "#2050E0"
                visible: false
            }
            DropShadow {
                anchors.fill: box
                source: box
                horizontalOffset: 20
                verticalOffset: 20
                radius: 4
                samples: 9
                color: "#000000"
            }
        }
    )",
                      QUrl(QStringLiteral("qrc:/EffectRendering.qml")));
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);

    QImage image;
    // The first frames may still be on their way.
    QTRY_VERIFY_WITH_TIMEOUT((image = window->grabWindow()).pixelColor(90, 90) == QColor("#2050E0"), 5000);
    QVERIFY(!ktest::saveScreenshot(image, QStringLiteral("drop-shadow")).isEmpty());

    const qreal dpr = image.devicePixelRatio();
    auto at = [&](int x, int y) { return image.pixelColor(int(x * dpr), int(y * dpr)); };
    // The source itself.
    QCOMPARE(at(90, 90), QColor("#2050E0"));
    // Its shadow, below and right of it, where the source does not reach: dark, not blue.
    const QColor shadow = at(140, 140);
    QVERIFY2(shadow.lightness() < 60, qPrintable(shadow.name()));
    QVERIFY(shadow.blue() < 60);
    // Far from both: the window's own white.
    QCOMPARE(at(10, 10), QColor(Qt::white));
    QCOMPARE(at(190, 20), QColor(Qt::white));
}

QTEST_MAIN(EffectRenderingTest)

#include "EffectRendering_test.moc"
