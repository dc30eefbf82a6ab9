// The answer gate against the real libtamberlib.so: the bridge's answers emitted on the library's
// network thread (backend answers that the HTTPS fixture server holds back, then refuses) and on
// the bridge's workers (current-device announcements) reach receivers made and destroyed on this
// thread meanwhile. A receiver hears answers while it lives and none once its gate is closed; a
// call being passed on when the gate closes ends before close() returns. Under AddressSanitizer a
// call into a receiver that has gone ends the run.

#include "BridgeTesting.h"
#include "bridge/AnswerGate.h"
#include "bridge/KtLib.h"
#include "fixtures/HttpsFixture.h"

#include <tamberlib/TamberLib.h>

#include <QElapsedTimer>
#include <QSemaphore>
#include <QTest>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace {

[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();

// A receiver of one signal of the bridge's, through its gate. Its calls write into its own memory;
// a call that comes after its gate closed counts as late.
struct GatedReceiver {
    std::shared_ptr<std::atomic<int>> late;
    std::atomic<bool> closed{ false };
    std::atomic<int> heard{ 0 };
    AnswerGate gate;

    explicit GatedReceiver(std::shared_ptr<std::atomic<int>> lateCalls)
        : late(std::move(lateCalls))
    {
    }
    ~GatedReceiver()
    {
        gate.close();
        closed.store(true);
    }
    void hear()
    {
        if (closed.load())
            late->fetch_add(1);
        heard.fetch_add(1);
    }
};

// How a row of the table makes the bridge answer: connects a receiver's gate to the answer's
// signal, and starts one answer.
struct AnswerPath {
    std::function<void(KtLib*, GatedReceiver&)> connect;
    std::function<void(KtLib*, int)> start;
};

} // namespace

Q_DECLARE_METATYPE(AnswerPath)

class AnswerGateTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ktest::HttpsFixture> server;
    KtLib* lib = nullptr;

private slots:
    void initTestCase()
    {
        server = ktest::HttpsFixture::Adopt();
        QVERIFY2(server, "no fixture server was handed over");
        QCOMPARE(tl_Init(nullptr, nullptr, 0, 0, 0), 0);
        lib = new KtLib;
        // Every DRep request is answered late, and refused.
        server->Route(R"("method":"POST","path":"/api-live/rates/DrepInfo",)"
                      R"("reply":{"status":500,"body":"busy","fault":"delay","delayMs":200})");
    }

    void cleanupTestCase()
    {
        delete lib;
        server.reset();
    }

    void noAnswerReachesAReceiverThatWent_data()
    {
        QTest::addColumn<AnswerPath>("path");
        QTest::addColumn<int>("answers");
        // The network's state, reported by every backend answer on the library's HTTP thread.
        QTest::newRow("network thread")
            << AnswerPath{ [](KtLib* bridge, GatedReceiver& r) {
                              r.gate.connect(bridge, &KtLib::networkStatus,
                                  [&r](KtInfo::NetworkStatusE, KtInfo::ErrorCodeE, QString,
                                      KtInfo::WalletTypeE) { r.hear(); });
                          },
                   [](KtLib* bridge, int) { bridge->DrepInfo(KtInfo::WT_cardano, QString()); } }
            << 300;
        // The current device's changes, announced one after the other on a bridge worker.
        QTest::newRow("bridge worker")
            << AnswerPath{ [](KtLib* bridge, GatedReceiver& r) {
                              r.gate.connect(bridge, &KtLib::currentDeviceChanged, [&r](uchar) { r.hear(); });
                          },
                   [](KtLib* bridge, int i) { bridge->setCurrentDevice(uchar(i % 2 ? 0xFF : 3)); } }
            << 3000;
    }

    void noAnswerReachesAReceiverThatWent()
    {
        QFETCH(AnswerPath, path);
        QFETCH(int, answers);
        auto late = std::make_shared<std::atomic<int>>(0);
        // The answers counted by a receiver that lives through the whole row.
        GatedReceiver witness(late);
        path.connect(lib, witness);
        int heardWhileOpen = 0;
        int made = 0;
        QElapsedTimer elapsed;
        elapsed.start();
        int started = 0;
        while (witness.heard < answers && elapsed.elapsed() < 180000) {
            // The answers keep coming while receivers come and go.
            if (started < answers)
                path.start(lib, started++);
            auto receiver = std::make_unique<GatedReceiver>(late);
            path.connect(lib, *receiver);
            QCoreApplication::processEvents();
            heardWhileOpen += receiver->heard;
            receiver.reset();
            ++made;
        }
        // However the threads fell among the receivers that came and went, a receiver that lives
        // until an answer reaches it: the gate passes the answers on while it is open.
        if (heardWhileOpen == 0) {
            GatedReceiver receiver(late);
            path.connect(lib, receiver);
            path.start(lib, started++);
            QVERIFY2(QTest::qWaitFor([&receiver] { return receiver.heard > 0; }, 60000),
                "no answer reached a receiver that waited for one");
            heardWhileOpen += receiver.heard;
        }
        QCOMPARE(late->load(), 0);
        QVERIFY2(witness.heard >= answers, qPrintable(QString::number(witness.heard)));
        QVERIFY2(heardWhileOpen > 0, "no receiver heard an answer while it lived");
        qInfo("%d receivers made, %d answers heard by them", made, heardWhileOpen);
    }

    // A call in progress when the gate closes runs to its end before close() returns; no call
    // starts afterwards.
    void closeWaitsForTheCallInProgress()
    {
        QSemaphore entered;
        QSemaphore release;
        std::atomic<int> calls{ 0 };
        std::atomic<bool> callEnded{ false };
        AnswerGate gate;
        gate.connect(lib, &KtLib::currentDeviceChanged, [&](uchar) {
            if (calls.fetch_add(1) == 0) {
                entered.release();
                release.acquire();
                callEnded.store(true);
            }
        });
        lib->setCurrentDevice(5);
        QVERIFY(entered.tryAcquire(1, 60000));
        std::atomic<bool> closeReturned{ false };
        bool endedFirst = false;
        std::thread closer([&] {
            gate.close();
            endedFirst = callEnded.load();
            closeReturned.store(true);
        });
        // A while for close() to return too early in (it returns only once the call has ended,
        // however long this thread waits).
        QTest::qWait(200);
        const bool returnedEarly = closeReturned.load();
        release.release();
        closer.join();
        QVERIFY(!returnedEarly);
        QVERIFY(endedFirst);
        // Later announcements pass the closed gate by.
        QueuedSignalSpy announced(lib, &KtLib::currentDeviceChanged);
        lib->setCurrentDevice(0xFF);
        QTRY_COMPARE_WITH_TIMEOUT(announced.count(), 1, 60000);
        QCOMPARE(calls.load(), 1);
    }
};

QTEST_GUILESS_MAIN(AnswerGateTest)
#include "AnswerGate_e2e_test.moc"
