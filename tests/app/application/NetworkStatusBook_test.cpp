// The network window's timer: failures leave the minute at their age with no new event behind
// them, on the book's clock running twenty times as fast as real time, so that the status is OK
// again a minute after the last failure; the timer waits for the oldest event's leave only, and
// keeps to a clock set anew.

#include "application/NetworkStatusBook.h"

#include <QElapsedTimer>
#include <QList>
#include <QTest>

#include <algorithm>

namespace {

const auto eth = KtInfo::WalletTypeE(0x1000000);
const auto btc = KtInfo::WalletTypeE(0);
const auto none = KtInfo::WT_err_walletType;

// A clock that starts at a fixed date and runs speed times as fast as real time.
class RunningClock {
public:
    explicit RunningClock(double speed)
        : speed_(speed)
    {
        real_.start();
    }
    QDateTime now() const { return start_.addMSecs(qint64(double(real_.nsecsElapsed()) / 1e6 * speed_)); }
    QDateTime at(qint64 ms) const { return start_.addMSecs(ms); }
    double speed() const { return speed_; }

private:
    QDateTime start_ = QDateTime::fromSecsSinceEpoch(1800000000);
    QElapsedTimer real_;
    double speed_;
};

struct Planned {
    qint64 atMs; // on the running clock, from its start
    KtInfo::NetworkStatusE status;
    KtInfo::WalletTypeE type;
};

// What the listener was told, with the clock when it was.
struct Told {
    QDateTime when;
    KtInfo::NetworkStatusE status;
    QVariantList failed;
    NetworkStatusBook::Result result;
};

} // namespace

Q_DECLARE_METATYPE(QList<Planned>)

class NetworkStatusBookTest : public QObject {
    Q_OBJECT

private slots:
    void leavesAtTheirAge_data()
    {
        QTest::addColumn<QList<Planned>>("events");
        QTest::newRow("one failure") << QList<Planned>{ { 0, KtInfo::NS_Failed, eth } };
        QTest::newRow("a failure, then good replies") << QList<Planned>{ { 0, KtInfo::NS_Failed, eth },
            { 10000, KtInfo::NS_OK, eth }, { 20000, KtInfo::NS_OK, none } };
        QTest::newRow("failures of two types, the later one leaves last")
            << QList<Planned>{ { 0, KtInfo::NS_Failed, eth }, { 30000, KtInfo::NS_Failed, btc },
                   { 31000, KtInfo::NS_OK, none } };
        QTest::newRow("a failure of no particular type")
            << QList<Planned>{ { 0, KtInfo::NS_Failed, none }, { 5000, KtInfo::NS_OK, btc } };
    }

    // The events come as planned and then none: each leaves by the timer, the status is not OK
    // before the last failure's minute is over and OK soon after it (a real second at most, twenty
    // seconds of the clock), the failed map empties, and every type arrives at last with an empty
    // list. The listener hears only of changes: never more often than events left.
    void leavesAtTheirAge()
    {
        QFETCH(QList<Planned>, events);
        const RunningClock clock(20);
        NetworkStatusBook book;
        QList<Told> told;
        book.setClock([&clock] { return clock.now(); }, clock.speed());
        book.setListener([&](const NetworkStatusBook::Result& result) {
            told.append({ clock.now(), book.status(), book.failedCurrencies(), result });
        });

        QDateTime lastFailureBefore; // the clock just before and just after the last failure came
        QDateTime lastFailureAfter;
        for (const Planned& event : std::as_const(events)) {
            QTRY_VERIFY_WITH_TIMEOUT(clock.now() >= clock.at(event.atMs), 60000);
            const QDateTime before = clock.now();
            book.add(event.status, event.status == KtInfo::NS_OK ? KtInfo::EC_NO_ERROR : KtInfo::EC_UNKNOWN,
                QString(), event.type);
            if (event.status != KtInfo::NS_OK) {
                lastFailureBefore = before;
                lastFailureAfter = clock.now();
            }
            QVERIFY(book.status() != KtInfo::NS_OK);
        }
        QTRY_VERIFY_WITH_TIMEOUT(book.nextLeave().isNull(), 60000);
        QCOMPARE(book.status(), KtInfo::NS_OK);
        QCOMPARE(book.failedCurrencies(), QVariantList());

        QVERIFY(!told.isEmpty());
        QVERIFY(told.size() <= events.size());
        const auto recovered = std::find_if(
            told.cbegin(), told.cend(), [](const Told& t) { return t.status == KtInfo::NS_OK; });
        QVERIFY(recovered != told.cend());
        QVERIFY(recovered->result.statusChanged);
        QCOMPARE(recovered->failed, QVariantList());
        const QDateTime leaves = lastFailureBefore.addSecs(NetworkStatusBook::windowSeconds);
        QVERIFY2(recovered->when > leaves, qPrintable(QString::number(leaves.msecsTo(recovered->when))));
        const QDateTime late = lastFailureAfter.addSecs(NetworkStatusBook::windowSeconds + 20);
        QVERIFY2(recovered->when <= late, qPrintable(QString::number(leaves.msecsTo(recovered->when))));
        for (auto it = told.cbegin(); it != recovered; ++it)
            QVERIFY(it->status != KtInfo::NS_OK);

        // Every type of the events arrived with an empty list once its last event left.
        QList<KtInfo::WalletTypeE> types;
        for (const Planned& event : std::as_const(events))
            if (event.type != none && !types.contains(event.type))
                types.append(event.type);
        for (const KtInfo::WalletTypeE type : std::as_const(types)) {
            const auto emptied = std::find_if(told.cbegin(), told.cend(), [type](const Told& t) {
                return t.result.changed.contains(type) && t.result.outcomes.contains(type)
                    && t.result.outcomes.value(type).isEmpty();
            });
            QVERIFY2(emptied != told.cend(), qPrintable(QString::number(int(type), 16)));
        }
    }

    // The timer waits for the oldest event's leave: later events do not move it, and it moves on to
    // the next oldest once the oldest went. A clock set ahead takes out at once what is older than
    // its minute, with no new event.
    void waitsForTheOldestEvent()
    {
        QDateTime now = QDateTime::fromSecsSinceEpoch(1800000000);
        NetworkStatusBook book([&now] { return now; });
        int told = 0;
        book.setListener([&told](const NetworkStatusBook::Result&) { ++told; });
        QVERIFY(book.nextLeave().isNull());

        const QDateTime first = now;
        book.add(KtInfo::NS_Failed, KtInfo::EC_UNKNOWN, QString(), eth);
        QCOMPARE(book.nextLeave(), first.addMSecs(NetworkStatusBook::windowSeconds * 1000 + 1));
        now = now.addSecs(10);
        const QDateTime second = now;
        book.add(KtInfo::NS_Failed, KtInfo::EC_UNKNOWN, QString(), btc);
        now = now.addSecs(10);
        book.add(KtInfo::NS_OK, KtInfo::EC_NO_ERROR, QString(), none);
        QCOMPARE(book.nextLeave(), first.addMSecs(NetworkStatusBook::windowSeconds * 1000 + 1));
        QCOMPARE(book.status(), KtInfo::NS_Failed);

        // The first failure's minute is over: set anew, the clock has the timer take it out.
        now = first.addSecs(NetworkStatusBook::windowSeconds).addMSecs(1);
        book.setClock([&now] { return now; });
        QTRY_COMPARE_WITH_TIMEOUT(told, 1, 30000);
        QCOMPARE(book.status(), KtInfo::NS_Limited);
        QCOMPARE(book.nextLeave(), second.addMSecs(NetworkStatusBook::windowSeconds * 1000 + 1));

        // Two minutes on, the rest leaves in one go.
        now = now.addSecs(2 * NetworkStatusBook::windowSeconds);
        book.setClock([&now] { return now; });
        QTRY_COMPARE_WITH_TIMEOUT(told, 2, 30000);
        QCOMPARE(book.status(), KtInfo::NS_OK);
        QVERIFY(book.nextLeave().isNull());
        QCOMPARE(book.failedCurrencies(), QVariantList());
    }
};

QTEST_GUILESS_MAIN(NetworkStatusBookTest)
#include "NetworkStatusBook_test.moc"
