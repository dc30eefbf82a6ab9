// The network window's timer: failures leave the minute at their age with no new event behind
// them, on the book's clock running twenty times as fast as real time, so that the status is OK
// again a minute after the last failure; the timer waits for the oldest event's leave only, and
// keeps to a clock set anew. On the book's own clock, the wall clock set back or forward (this
// program's wall clock, below) changes nothing: a failure leaves a minute after it came, the
// minute passing at once on this program's monotonic clocks.

#include "application/NetworkStatusBook.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <atomic>

#include <sys/syscall.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

namespace {

// How far this program's wall clock is set from the system's, as a clock set by hand or by the
// time service moves it.
std::atomic<qint64> wallOffsetMs{ 0 };
// How much time this program's monotonic clocks have been moved on: time passing, at once.
std::atomic<qint64> passedMs{ 0 };

void moveBy(struct timespec* at, qint64 offsetMs)
{
    qint64 ns = qint64(at->tv_nsec) + offsetMs % 1000 * 1000000;
    qint64 s = qint64(at->tv_sec) + offsetMs / 1000;
    s += ns / 1000000000;
    ns %= 1000000000;
    if (ns < 0) {
        ns += 1000000000;
        --s;
    }
    at->tv_sec = time_t(s);
    at->tv_nsec = long(ns);
}

} // namespace

// The clocks as every reader in this program sees them (Qt's dates, times and timers, the C
// library's time functions): the wall clock is the system's moved by wallOffsetMs, the monotonic
// clocks the system's moved on by passedMs.
extern "C" int clock_gettime(clockid_t clock, struct timespec* at) noexcept
{
    const int answer = int(::syscall(SYS_clock_gettime, clock, at));
    if (answer != 0)
        return answer;
    if (clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE)
        moveBy(at, wallOffsetMs.load());
    else if (clock == CLOCK_MONOTONIC || clock == CLOCK_MONOTONIC_COARSE || clock == CLOCK_MONOTONIC_RAW
        || clock == CLOCK_BOOTTIME)
        moveBy(at, passedMs.load());
    return 0;
}

extern "C" int gettimeofday(struct timeval* at, void*) noexcept
{
    struct timespec now {};
    const int answer = clock_gettime(CLOCK_REALTIME, &now);
    if (answer == 0) {
        at->tv_sec = now.tv_sec;
        at->tv_usec = suseconds_t(now.tv_nsec / 1000);
    }
    return answer;
}

extern "C" time_t time(time_t* at) noexcept
{
    struct timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    if (at)
        *at = now.tv_sec;
    return now.tv_sec;
}

namespace {

const auto eth = KtInfo::WalletTypeE(0x1000000);
const auto btc = KtInfo::WalletTypeE(0);
const auto none = KtInfo::WT_err_walletType;

// A monotonic clock that starts at a fixed reading and runs speed times as fast as real time.
class RunningClock {
public:
    explicit RunningClock(double speed)
        : speed_(speed)
    {
        real_.start();
    }
    qint64 now() const { return start_ + qint64(double(real_.nsecsElapsed()) / 1e6 * speed_); }
    qint64 at(qint64 ms) const { return start_ + ms; }
    double speed() const { return speed_; }

private:
    qint64 start_ = 5000000;
    QElapsedTimer real_;
    double speed_;
};

constexpr qint64 kWindowMs = NetworkStatusBook::windowSeconds * 1000;

// One event of a step list and what the book shows after it.
struct Step {
    KtInfo::NetworkStatusE status;
    KtInfo::ErrorCodeE code;
    KtInfo::WalletTypeE type;
    KtInfo::NetworkStatusE shown;
    QList<KtInfo::WalletTypeE> failed; // the failed types, ascending
};

QList<KtInfo::WalletTypeE> failedTypes(const NetworkStatusBook& book)
{
    QList<KtInfo::WalletTypeE> types;
    for (const QVariant& entry : book.failedCurrencies())
        types.append(KtInfo::WalletTypeE(entry.toMap().value(QStringLiteral("walletType")).toInt()));
    return types;
}

struct Planned {
    qint64 atMs; // on the running clock, from its start
    KtInfo::NetworkStatusE status;
    KtInfo::WalletTypeE type;
};

// What the listener was told, with the clock when it was.
struct Told {
    qint64 when;
    KtInfo::NetworkStatusE status;
    QVariantList failed;
    NetworkStatusBook::Result result;
};

} // namespace

Q_DECLARE_METATYPE(QList<Planned>)
Q_DECLARE_METATYPE(QList<Step>)

class NetworkStatusBookTest : public QObject {
    Q_OBJECT

private slots:
    void onlyNoAnswerBlamesTheConnection_data()
    {
        const auto ok = KtInfo::NS_OK;
        const auto failed = KtInfo::NS_Failed;
        const auto limited = KtInfo::NS_Limited;
        const auto good = KtInfo::EC_NO_ERROR;
        const auto noAnswer = KtInfo::EC_SERVICE_NOT_AVAILABLE;
        QTest::addColumn<QList<Step>>("steps");
        // A page of 500 reads as 0x6602, a node's "transaction underpriced" as 0x9302, a refusal of
        // the backend by its code; no answer at all as 0x9789.
        QTest::newRow("an error page, a refusal, no answer, then a good answer") << QList<Step>{
            { ok, good, eth, ok, {} },
            { failed, KtInfo::EC_WRONG_CHECKSUM, eth, ok, {} },
            { failed, KtInfo::EC_CANDIDATE_S2_INVALID, none, ok, {} },
            { failed, KtInfo::EC_WRONG_DATA, btc, ok, {} },
            { failed, noAnswer, eth, limited, { eth } },
            { failed, noAnswer, eth, failed, { eth } },
            { ok, good, eth, ok, {} },
        };
        QTest::newRow("a good answer of another network leaves the failure") << QList<Step>{
            { failed, noAnswer, eth, failed, { eth } },
            { ok, good, btc, limited, { eth } },
            { ok, good, none, limited, { eth } },
            { failed, noAnswer, btc, limited, { btc, eth } },
            { ok, good, eth, limited, { btc } },
            { ok, good, btc, ok, {} },
        };
        QTest::newRow("no answer for no particular network") << QList<Step>{
            { failed, noAnswer, none, failed, {} },
            { ok, good, btc, limited, {} },
            { ok, good, none, ok, {} },
        };
        QTest::newRow("a certificate that fails and a rate limit blame it too") << QList<Step>{
            { failed, KtInfo::EC_SECURED_TRANSMISSION_NOT_SUPPORTED, eth, failed, { eth } },
            { failed, KtInfo::EC_PREVIOUS_COMMAND_NOT_COMPLETED, btc, failed, { btc, eth } },
            { ok, good, eth, limited, { btc } },
        };
    }

    // The line and the failed networks after each event, and the type's events as the currency
    // list gets them: a failure with an answer is not there, a good answer ends the type's failures.
    // Ended failures then leave the window without being counted twice.
    void onlyNoAnswerBlamesTheConnection()
    {
        QFETCH(QList<Step>, steps);
        qint64 now = 5000000;
        NetworkStatusBook book([&now] { return now; });
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const Step& step = steps.at(i);
            now += 1000;
            const NetworkStatusBook::Result result = book.add(step.status, step.code, QString(), step.type);
            const QByteArray where = "step " + QByteArray::number(i);
            QVERIFY2(book.status() == step.shown, where + ": " + QByteArray::number(int(book.status())));
            QVERIFY2(failedTypes(book) == step.failed, where);
            if (step.type == none)
                continue;
            const bool taken = step.status == KtInfo::NS_OK || NetworkStatusBook::noAnswer(step.code);
            QVERIFY2(result.changed.contains(step.type) == taken, where);
            if (!taken)
                continue;
            // The type's list ends with this event; after a good answer it holds good answers only.
            const auto events = result.outcomes.value(step.type);
            QVERIFY2(!events.isEmpty() && events.last().first == step.status, where);
            if (step.status == KtInfo::NS_OK)
                for (const auto& event : events)
                    QVERIFY2(event.first == KtInfo::NS_OK, where);
        }
        // A minute on, a failure alone: counted once, the ended ones gone without a trace.
        now += kWindowMs + 1;
        book.add(KtInfo::NS_Failed, KtInfo::EC_SERVICE_NOT_AVAILABLE, QString(), eth);
        QCOMPARE(book.status(), KtInfo::NS_Failed);
        QCOMPARE(failedTypes(book), QList<KtInfo::WalletTypeE>{ eth });
        now += 1000;
        book.add(KtInfo::NS_OK, KtInfo::EC_NO_ERROR, QString(), eth);
        QCOMPARE(book.status(), KtInfo::NS_OK);
        now += kWindowMs + 1;
        book.add(KtInfo::NS_OK, KtInfo::EC_NO_ERROR, QString(), none);
        QCOMPARE(book.status(), KtInfo::NS_OK);
        QCOMPARE(book.nextLeave(), now + kWindowMs + 1);
    }

    void leavesAtTheirAge_data()
    {
        QTest::addColumn<QList<Planned>>("events");
        QTest::newRow("one failure") << QList<Planned>{ { 0, KtInfo::NS_Failed, eth } };
        QTest::newRow("a failure, then good replies of others")
            << QList<Planned>{ { 0, KtInfo::NS_Failed, eth }, { 10000, KtInfo::NS_OK, btc },
                   { 20000, KtInfo::NS_OK, none } };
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

        qint64 lastFailureBefore = 0; // the clock just before and just after the last failure came
        qint64 lastFailureAfter = 0;
        for (const Planned& event : std::as_const(events)) {
            QTRY_VERIFY_WITH_TIMEOUT(clock.now() >= clock.at(event.atMs), 60000);
            const qint64 before = clock.now();
            book.add(event.status,
                event.status == KtInfo::NS_OK ? KtInfo::EC_NO_ERROR : KtInfo::EC_SERVICE_NOT_AVAILABLE,
                QString(), event.type);
            if (event.status != KtInfo::NS_OK) {
                lastFailureBefore = before;
                lastFailureAfter = clock.now();
            }
            QVERIFY(book.status() != KtInfo::NS_OK);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!book.nextLeave(), 60000);
        QCOMPARE(book.status(), KtInfo::NS_OK);
        QCOMPARE(book.failedCurrencies(), QVariantList());

        QVERIFY(!told.isEmpty());
        QVERIFY(told.size() <= events.size());
        const auto recovered = std::find_if(
            told.cbegin(), told.cend(), [](const Told& t) { return t.status == KtInfo::NS_OK; });
        QVERIFY(recovered != told.cend());
        QVERIFY(recovered->result.statusChanged);
        QCOMPARE(recovered->failed, QVariantList());
        const qint64 leaves = lastFailureBefore + kWindowMs;
        QVERIFY2(recovered->when > leaves, qPrintable(QString::number(recovered->when - leaves)));
        const qint64 late = lastFailureAfter + kWindowMs + 20000;
        QVERIFY2(recovered->when <= late, qPrintable(QString::number(recovered->when - leaves)));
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
        qint64 now = 5000000;
        NetworkStatusBook book([&now] { return now; });
        int told = 0;
        book.setListener([&told](const NetworkStatusBook::Result&) { ++told; });
        QVERIFY(!book.nextLeave());

        const qint64 first = now;
        book.add(KtInfo::NS_Failed, KtInfo::EC_SERVICE_NOT_AVAILABLE, QString(), eth);
        QCOMPARE(book.nextLeave(), first + kWindowMs + 1);
        now += 10000;
        const qint64 second = now;
        book.add(KtInfo::NS_Failed, KtInfo::EC_SERVICE_NOT_AVAILABLE, QString(), btc);
        now += 10000;
        book.add(KtInfo::NS_OK, KtInfo::EC_NO_ERROR, QString(), none);
        QCOMPARE(book.nextLeave(), first + kWindowMs + 1);
        QCOMPARE(book.status(), KtInfo::NS_Failed);

        // The first failure's minute is over: set anew, the clock has the timer take it out.
        now = first + kWindowMs + 1;
        book.setClock([&now] { return now; });
        QTRY_COMPARE_WITH_TIMEOUT(told, 1, 30000);
        QCOMPARE(book.status(), KtInfo::NS_Limited);
        QCOMPARE(book.nextLeave(), second + kWindowMs + 1);

        // Two minutes on, the rest leaves in one go.
        now += 2 * kWindowMs;
        book.setClock([&now] { return now; });
        QTRY_COMPARE_WITH_TIMEOUT(told, 2, 30000);
        QCOMPARE(book.status(), KtInfo::NS_OK);
        QVERIFY(!book.nextLeave());
        QCOMPARE(book.failedCurrencies(), QVariantList());
    }

    // The book on its own clock, a failure, and then the wall clock set back or forward: the failure
    // stays in the window (a good reply after the change leaves it counted), and leaves it by the
    // timer a minute after it came, the status OK again, not after the minute plus the change.
    void theWallClockChangesNothing_data()
    {
        QTest::addColumn<qint64>("setByMs");
        QTest::newRow("set back 600 s") << qint64(-600000);
        QTest::newRow("set forward 600 s") << qint64(600000);
    }

    void theWallClockChangesNothing()
    {
        QFETCH(qint64, setByMs);
        const auto restoreWallClock = qScopeGuard([] { wallOffsetMs.store(0); });
        NetworkStatusBook book;
        qint64 recovered = -1;
        book.setListener([&](const NetworkStatusBook::Result&) {
            if (book.status() == KtInfo::NS_OK && recovered < 0)
                recovered = NetworkStatusBook::monotonicMs();
        });
        const qint64 failedAt = NetworkStatusBook::monotonicMs();
        book.add(KtInfo::NS_Failed, KtInfo::EC_SERVICE_NOT_AVAILABLE, QString(), eth);

        const qint64 wallBefore = QDateTime::currentMSecsSinceEpoch();
        wallOffsetMs.store(setByMs);
        const qint64 wallMoved = QDateTime::currentMSecsSinceEpoch() - wallBefore;
        QVERIFY2(std::abs(wallMoved - setByMs) < 5000, qPrintable(QString::number(wallMoved)));

        QTest::qWait(200);
        book.add(KtInfo::NS_OK, KtInfo::EC_NO_ERROR, QString(), btc);
        QCOMPARE(book.status(), KtInfo::NS_Limited);
        QCOMPARE(book.failedCurrencies().size(), 1);

        // A minute and two seconds pass (the monotonic clocks moved on at once): the timer takes the
        // failure out then, well short of the minute plus the change.
        QTest::qWait(50);
        QCOMPARE(book.status(), KtInfo::NS_Limited);
        passedMs.fetch_add(kWindowMs + 2000);
        QTRY_VERIFY_WITH_TIMEOUT(recovered >= 0, 20000);
        const qint64 after = recovered - failedAt;
        QVERIFY2(after >= kWindowMs, qPrintable(QString::number(after)));
        QVERIFY2(after < kWindowMs + 20000, qPrintable(QString::number(after)));
        QCOMPARE(book.failedCurrencies(), QVariantList());
    }
};

QTEST_GUILESS_MAIN(NetworkStatusBookTest)
#include "NetworkStatusBook_test.moc"
