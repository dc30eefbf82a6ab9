// The pauses before the retries of failed requests, on a clock the test sets.

#include "models/RetryBackOff.h"

#include <QtTest>

class RetryBackOffTest : public QObject {
    Q_OBJECT

private slots:
    void pauses_data()
    {
        QTest::addColumn<int>("failures");
        QTest::addColumn<qint64>("pause");
        QTest::newRow("first") << 1 << qint64(2000);
        QTest::newRow("second") << 2 << qint64(3000);
        QTest::newRow("third") << 3 << qint64(4500);
        QTest::newRow("fifth") << 5 << qint64(10125);
        QTest::newRow("ninth") << 9 << qint64(51257);
        QTest::newRow("tenth reaches the longest") << 10 << qint64(60000);
        QTest::newRow("many") << 500 << qint64(60000);
        QTest::newRow("none counts as the first") << 0 << qint64(2000);
    }

    void pauses()
    {
        QFETCH(int, failures);
        QFETCH(qint64, pause);
        const RetryBackOff backOff(2000, 1.5, 60000);
        QCOMPARE(backOff.pauseAfter(failures), pause);
    }

    // Each key's failures in a row lengthen its own pause; a success starts it again.
    void failuresInARowPerKey()
    {
        qint64 now = 1000000;
        RetryBackOff backOff(2000, 1.5, 60000);
        backOff.setClock([&now] { return now; });
        QCOMPARE(backOff.failed(QStringLiteral("btc")), now + 2000);
        now += 2000;
        QCOMPARE(backOff.failed(QStringLiteral("btc")), now + 3000);
        QCOMPARE(backOff.failed(QStringLiteral("eth")), now + 2000);
        now += 3000;
        QCOMPARE(backOff.failed(QStringLiteral("btc")), now + 4500);
        backOff.succeeded(QStringLiteral("btc"));
        QCOMPARE(backOff.failed(QStringLiteral("btc")), now + 2000);
        QCOMPARE(backOff.failed(QStringLiteral("eth")), now + 3000);
        backOff.clear();
        QCOMPARE(backOff.failed(QStringLiteral("eth")), now + 2000);
    }

    // A failure every pause for 20 s, then answers: the retry after the recovery comes within
    // 10 s of it.
    void aTwentySecondOutageIsOverWithinTenSeconds()
    {
        qint64 now = 0;
        RetryBackOff backOff(2000, 1.5, 60000);
        backOff.setClock([&now] { return now; });
        qint64 due = backOff.failed(QStringLiteral("btc"));
        while (due < 20000) {
            now = due + 100; // the answer of the retry takes a moment
            due = backOff.failed(QStringLiteral("btc"));
        }
        QVERIFY2(due - 20000 <= 10000, qPrintable(QString::number(due)));
    }

    void theMonotonicClockByDefault()
    {
        const RetryBackOff backOff(2000, 1.5, 60000);
        const qint64 first = backOff.now();
        QTest::qWait(20);
        QVERIFY(backOff.now() >= first + 20);
    }
};

QTEST_GUILESS_MAIN(RetryBackOffTest)
#include "RetryBackOff_test.moc"
