// The quit signals of a process: each of SIGTERM, SIGINT and SIGHUP sent to the process, or to one
// of its threads, is told on the event loop that made the object, in order; a signal the process
// was started to ignore stays ignored; the earlier handling of each comes back when the object
// ends; one object at a time takes them over.

#include "platform/QuitSignals.h"

#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace {

// The handler of a signal now.
void (*handlerOf(int number))(int)
{
    struct sigaction current { };
    ::sigaction(number, nullptr, &current);
    return current.sa_handler;
}

void earlierHandler(int) { }

} // namespace

class QuitSignalsTest : public QObject {
    Q_OBJECT

private slots:
    void eachSignalIsToldOnTheLoop_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    void eachSignalIsToldOnTheLoop()
    {
        QFETCH(int, number);
        QuitSignals quit;
        QVERIFY(quit.isActive());
        QSignalSpy told(&quit, &QuitSignals::quitRequested);
        QCOMPARE(::kill(::getpid(), number), 0);
        // Another thread gets one too: its handler only writes, the loop tells.
        std::thread other([number] { ::pthread_kill(::pthread_self(), number); });
        other.join();
        QTRY_COMPARE_WITH_TIMEOUT(told.count(), 2, 10000);
        QCOMPARE(told.at(0).at(0).toInt(), number);
        QCOMPARE(told.at(1).at(0).toInt(), number);
        QTest::qWait(100);
        QCOMPARE(told.count(), 2);
    }

    // Signals that came while no loop ran wait for the next one, each told once, in order.
    void signalsWaitForTheLoop()
    {
        QuitSignals quit;
        QSignalSpy told(&quit, &QuitSignals::quitRequested);
        QCOMPARE(::kill(::getpid(), SIGHUP), 0);
        QCOMPARE(::kill(::getpid(), SIGTERM), 0);
        QCOMPARE(told.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(told.count(), 2, 10000);
        QCOMPARE(told.at(0).at(0).toInt(), int(SIGHUP));
        QCOMPARE(told.at(1).at(0).toInt(), int(SIGTERM));
    }

    void ignoredSignalsStayIgnored()
    {
        const auto before = ::signal(SIGHUP, SIG_IGN);
        {
            QuitSignals quit;
            QVERIFY(quit.isActive());
            QVERIFY(handlerOf(SIGHUP) == SIG_IGN);
            QVERIFY(handlerOf(SIGTERM) != SIG_IGN && handlerOf(SIGTERM) != SIG_DFL);
        }
        QVERIFY(handlerOf(SIGHUP) == SIG_IGN);
        ::signal(SIGHUP, before);
    }

    void theEarlierHandlingComesBack()
    {
        const auto before = ::signal(SIGTERM, earlierHandler);
        const auto interrupt = handlerOf(SIGINT);
        {
            QuitSignals quit;
            QVERIFY(handlerOf(SIGTERM) != earlierHandler);
        }
        QVERIFY(handlerOf(SIGTERM) == &earlierHandler);
        QVERIFY(handlerOf(SIGINT) == interrupt);
        ::signal(SIGTERM, before);
    }

    // A second object takes nothing over and tells nothing; the first goes on.
    void oneObjectAtATime()
    {
        QuitSignals first;
        QTest::ignoreMessage(QtWarningMsg, "Quit signals: another object has taken the signals over");
        QuitSignals second;
        QVERIFY(first.isActive());
        QVERIFY(!second.isActive());
        QSignalSpy toldFirst(&first, &QuitSignals::quitRequested);
        QSignalSpy toldSecond(&second, &QuitSignals::quitRequested);
        QCOMPARE(::kill(::getpid(), SIGTERM), 0);
        QTRY_COMPARE_WITH_TIMEOUT(toldFirst.count(), 1, 10000);
        QCOMPARE(toldSecond.count(), 0);
    }
};

QTEST_GUILESS_MAIN(QuitSignalsTest)
#include "QuitSignals_test.moc"
