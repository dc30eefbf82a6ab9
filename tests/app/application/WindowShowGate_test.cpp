// The window is shown once its readyToShow is true: at once when it already is or the document has
// none, at the change when it comes (and only once, whatever follows), and after the wait at the
// most when it never comes; a window deleted first is never shown.

#include "application/WindowShowGate.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <memory>

class WindowShowGateTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QObject> make(const QByteArray &document)
    {
        QQmlComponent component(&engine_);
        component.setData("import QtQml\nQtObject {\n" + document + "\n}\n", QUrl(QStringLiteral("qrc:/gate.qml")));
        std::unique_ptr<QObject> object(component.create());
        if (!object)
            qWarning() << component.errors();
        return object;
    }

    QQmlEngine engine_;

private slots:
    void showsAtOnceWhenThereIsNothingToWaitFor_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::newRow("ready") << QByteArray("readonly property bool readyToShow: true");
        QTest::newRow("no property") << QByteArray("property int other: 1");
    }
    void showsAtOnceWhenThereIsNothingToWaitFor()
    {
        QFETCH(QByteArray, document);
        std::unique_ptr<QObject> window = make(document);
        QVERIFY(window);
        int shows = 0;
        WindowShowGate::showWhenReady(window.get(), [&shows] { ++shows; }, 60000);
        QCOMPARE(shows, 1);
    }

    void showsAtTheChangeAndOnlyOnce()
    {
        std::unique_ptr<QObject> window = make("property bool readyToShow: false");
        QVERIFY(window);
        int shows = 0;
        bool readyWhenShown = false;
        QObject *w = window.get();
        WindowShowGate::showWhenReady(w, [&] { ++shows; readyWhenShown = w->property("readyToShow").toBool(); }, 60000);
        QCOMPARE(shows, 0);
        window->setProperty("readyToShow", true);
        // At the change itself, not from the event loop.
        QCOMPARE(shows, 1);
        QVERIFY(readyWhenShown);
        window->setProperty("readyToShow", false);
        window->setProperty("readyToShow", true);
        QTest::qWait(20);
        QCOMPARE(shows, 1);
    }

    void showsAfterTheWaitWhenNothingComes()
    {
        std::unique_ptr<QObject> window = make("property bool readyToShow: false");
        QVERIFY(window);
        int shows = 0;
        QElapsedTimer clock;
        clock.start();
        WindowShowGate::showWhenReady(window.get(), [&shows] { ++shows; }, 200);
        QTRY_COMPARE_WITH_TIMEOUT(shows, 1, 5000);
        QVERIFY(clock.elapsed() >= 190);
        window->setProperty("readyToShow", true);
        QCOMPARE(shows, 1);
    }

    void aWindowDeletedFirstIsNeverShown()
    {
        std::unique_ptr<QObject> window = make("property bool readyToShow: false");
        QVERIFY(window);
        int shows = 0;
        WindowShowGate::showWhenReady(window.get(), [&shows] { ++shows; }, 100);
        window.reset();
        QTest::qWait(300);
        QCOMPARE(shows, 0);
    }
};

QTEST_MAIN(WindowShowGateTest)
#include "WindowShowGate_test.moc"
