// The X server's OpenGL set-up asked for on a thread of its own: on X11 it runs, and a window that
// makes its context current and draws while it runs (or right after it ended) draws what it should;
// the object waits for its thread when it goes, however early.

#include "platform/GraphicsWarmUp.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTest>
#include <QWindow>

#include <array>

class GraphicsWarmUpTest : public QObject {
    Q_OBJECT

private:
    // A small OpenGL window filled with one colour; the colour read back from its buffer.
    static QColor drawnColour(const QColor& colour)
    {
        QWindow window;
        window.setSurfaceType(QSurface::OpenGLSurface);
        window.resize(64, 48);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return QColor();
        QOpenGLContext context;
        if (!context.create() || !context.makeCurrent(&window))
            return QColor();
        QOpenGLFunctions* gl = context.functions();
        gl->glClearColor(colour.redF(), colour.greenF(), colour.blueF(), 1.0f);
        gl->glClear(GL_COLOR_BUFFER_BIT);
        std::array<unsigned char, 4> pixel{};
        gl->glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        context.swapBuffers(&window);
        context.doneCurrent();
        return QColor(pixel[0], pixel[1], pixel[2]);
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("the set-up is the X server's: this test runs on X11 (xvfb-launch)");
    }

    void windowDrawsWhileTheSetUpRuns_data()
    {
        QTest::addColumn<bool>("waitFirst");
        QTest::newRow("drawn at once") << false;
        QTest::newRow("drawn after the set-up") << true;
    }

    void windowDrawsWhileTheSetUpRuns()
    {
        QFETCH(bool, waitFirst);
        const std::array<QColor, 3> colours{ QColor(200, 40, 10), QColor(10, 180, 60), QColor(30, 60, 220) };
        for (const QColor& colour : colours) {
            std::jthread warmUp = graphics::warmUpGlxInBackground();
            QVERIFY(warmUp.joinable());
            if (waitFirst)
                warmUp.join();
            const QColor drawn = drawnColour(colour);
            QVERIFY2(drawn.isValid(), "the window's context could not be made current");
            QCOMPARE(drawn, colour);
        }
    }

    void goneAtOnceWaitsForItsThread()
    {
        // Made and dropped at once, again and again: each waits for its thread, none crashes.
        for (int i = 0; i < 5; ++i) {
            std::jthread warmUp = graphics::warmUpGlxInBackground();
            QVERIFY(warmUp.joinable());
        }
        QCOMPARE(drawnColour(QColor(90, 90, 90)), QColor(90, 90, 90));
    }
};

QTEST_MAIN(GraphicsWarmUpTest)
#include "GraphicsWarmUp_test.moc"
