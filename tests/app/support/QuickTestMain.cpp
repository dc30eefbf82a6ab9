// The runner of one folder of Qt Quick tests (tst_*.qml). The program's QML module (KETTARA_QML_MODULE)
// is registered before the first test; the chart module registers through its linked static plugin.
// A folder may add its own engine setup by defining kettaraQuickSetup in a QuickSetup*.cpp file.
// Like the program, the runner is a widgets application: the charts draw through a graphics scene.
// Every test file sees quickFrames, whose next(item) asks the item's window for a frame and waits
// until that frame is on the screen: TestCase's waitForRendering() only waits for a frame that
// something else asked for, and when nothing on the window changes it waits out its whole timeout.

#include <QApplication>
#include <QEventLoop>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQuickTest>

#ifdef KETTARA_QML_MODULE
void qml_register_types_com_halvern_kettara();
#endif
void kettaraQuickSetup(QQmlEngine *engine) __attribute__((weak));

class QuickFrames : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // True once the window has put a frame on the screen after the call (it asks for one). The
    // window tells of its frames on its render thread: the news reaches this thread queued, so that
    // nothing of this call is touched from there (a signal spy would record on the render thread while
    // this thread reads it, and could be freed here during a frame's signal).
    Q_INVOKABLE bool next(QQuickItem *item, int timeout = 5000)
    {
        QQuickWindow *window = item ? item->window() : nullptr;
        if (!window)
            return false;
        QEventLoop waiting;
        bool swapped = false;
        const QMetaObject::Connection frames = connect(
            window, &QQuickWindow::frameSwapped, &waiting,
            [&] {
                swapped = true;
                waiting.quit();
            },
            Qt::QueuedConnection);
        QTimer::singleShot(timeout, &waiting, &QEventLoop::quit);
        window->update();
        waiting.exec();
        disconnect(frames);
        return swapped;
    }
};

class KettaraQuickTestSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // Types are registered once per process; every test file gets an engine of its own.
        static const bool registered = [] {
#ifdef KETTARA_QML_MODULE
            qml_register_types_com_halvern_kettara();
#endif
            return true;
        }();
        Q_UNUSED(registered);
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->rootContext()->setContextProperty(QStringLiteral("quickFrames"), new QuickFrames(engine));
        if (kettaraQuickSetup)
            kettaraQuickSetup(engine);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    KettaraQuickTestSetup setup;
    return quick_test_main_with_setup(argc, argv, "kettara", nullptr, &setup);
}

#include "QuickTestMain.moc"
