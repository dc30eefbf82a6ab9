// The life of the transaction list: its worker made and joined, the timers on a shortened second
// (the first list update after the interval, the update interval from the settings), the status
// checks drained when due on the monotonic clock, device switches with the speed-up chains read
// from each device's settings, and destruction with answers still queued. The bridge is the real
// one over recorded library calls, the settings store the real one in a folder of the test's own.

#include "TransactionsTesting.h"

#include "bridge/BridgeTesting.h"
#include "bridge/WorkerSemaphore.h"
#include "models/ReplacementChains.h"
#include "services/KtSettings.h"
#include "services/ScriptedDeviceSource.h"
#include "services/SettingsTesting.h"
#include "types/FullTypeText.h"
#include "types/SettingsKeyParts.h"

#include <QAbstractItemModelTester>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

using namespace txtest;

namespace {

// The id the library gives every signed transaction of these tests.
const char kLifecycleSentId[] = "5e17000000000000000000000000000000000000000000000000000000000001";

uint16_t lifecycleSentId(uint32_t, const uint8_t *, uint32_t, char *out, uint32_t *outLength)
{
    const uint32_t n = uint32_t(sizeof(kLifecycleSentId) - 1);
    if (*outLength < n) {
        *outLength = n;
        return KtInfo::EC_WRONG_LENGTH;
    }
    std::copy(kLifecycleSentId, kLifecycleSentId + n, out);
    *outLength = n;
    return KtInfo::EC_NO_ERROR;
}

} // namespace

class KtTransactionsLifecycleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<settingstest::ConfigFolder> config;
    ScriptedDeviceSource source;
    std::unique_ptr<KtSettings> settings;

private slots:
    void initTestCase()
    {
        settingstest::setProgramNames();
        config = std::make_unique<settingstest::ConfigFolder>();
        source.setId(1, QByteArray::fromHex("01010101"));
        source.setId(2, QByteArray::fromHex("02020202"));
        settings = std::make_unique<KtSettings>(&source);
    }

    void init() { recorder().clear(); }

    void madeAndDestroyedAtOnce()
    {
        const int free = workerSemaphore().available();
        for (int i = 0; i < 20; ++i) {
            RecordingLib lib;
            auto model = std::make_unique<KtTransactions>(&lib, settings.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
            model.reset();
        }
        // Every worker gave its permit back.
        QTRY_COMPARE(workerSemaphore().available(), free);

        RecordingLib lib;
        KtTransactions model(&lib, settings.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        QTRY_VERIFY(model.workerRunning());
        QCOMPARE(workerSemaphore().available(), free - 1);
    }

    void timersAndTheirIntervals()
    {
        RecordingLib lib;
        KtTransactions model(&lib, settings.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        QCOMPARE(model.updateTimerInterval(), 180 * 1000);
        QCOMPARE(model.statusTimerInterval(), 15 * 1000);
        // A changed setting: at least a minute, at most the store's bound of a day (well within what
        // a timer holds).
        QVERIFY(settings->writeSetting("programSettings.transactionsUpdateInterval", 600));
        QTRY_COMPARE(model.updateTimerInterval(), 600 * 1000);
        QVERIFY(settings->writeSetting("programSettings.transactionsUpdateInterval", 3000000));
        QTRY_COMPARE(model.updateTimerInterval(), 86400 * 1000);
        QVERIFY(settings->writeSetting("programSettings.transactionsUpdateInterval", 180));
        QTRY_COMPARE(model.updateTimerInterval(), 180 * 1000);
    }

    void theFirstUpdateComesAfterTheInterval()
    {
        RecordingLib lib;
        KtTransactions model(&lib, settings.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        QVERIFY(txtest::makeCurrent(lib, 1));
        Selection selection;
        selection.add({kBitcoin, "1A", {}});
        model.selectWallets(&selection.proxy);
        QCOMPARE(recorder().metaCalls().size(), 1);
        // A second of 4 ms: the update comes every 720 ms, the status drain every 60 ms.
        QElapsedTimer clock;
        clock.start();
        model.setTimerSecond(4);
        QTRY_COMPARE_WITH_TIMEOUT(recorder().metaCalls().size(), 2, 5000);
        QVERIFY2(clock.elapsed() >= 700, qPrintable(QString::number(clock.elapsed())));
        QTRY_COMPARE_WITH_TIMEOUT(recorder().metaCalls().size(), 3, 5000);
        QVERIFY2(clock.elapsed() >= 1400, qPrintable(QString::number(clock.elapsed())));
    }

    void statusChecksWhenDue()
    {
        RecordingLib lib;
        KtTransactions model(&lib, settings.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        qint64 now = 1000000;
        model.setMonotonicClock([&now] { return now; });
        QSignalSpy flag(&model, &KtTransactions::refreshingTransactionsChanged);
        auto drain = [&] { QVERIFY(QMetaObject::invokeMethod(&model, "onTxStatusAutoUpdatesTimeout")); };

        // Two entries of one type due together: two requests, the second with both ids.
        model.queueStatusCheck(kBitcoin, {"AA"}, 0);
        model.queueStatusCheck(kBitcoin, {"BB", "", "AA"}, 0);
        // One a second early waits; one with no ids at all asks nothing.
        model.queueStatusCheck(kEthereum, {"CC"}, 1000);
        model.queueStatusCheck(kCardano, {""}, 0);
        now += 999;
        drain();
        QTRY_COMPARE(recorder().statusCalls().size(), 2);
        QStringList calls = recorder().statusCalls();
        calls.sort();
        QCOMPARE(calls, QStringList({"0:AA", "0:AA,BB"}));
        QCOMPARE(model.trackedStatusIds().value(kBitcoin), QStringList({"AA", "BB"}));
        QCOMPARE(model.pendingStatusChecks().size(), 1);
        QCOMPARE(model.pendingStatusChecks().at(0).walletType, kEthereum);
        QTRY_COMPARE(flag.count(), 2); // refreshing once, then done after both answers
        QVERIFY(!model.refreshingTransactions());

        // CC's entry is due now; AA and BB, still tracked (the answers did not end them), are asked
        // again with this round.
        now += 1;
        drain();
        QTRY_COMPARE(recorder().statusCalls().size(), 4);
        calls = recorder().statusCalls().mid(2);
        calls.sort();
        QCOMPARE(calls, QStringList({"0:AA,BB", "1000000:CC"}));
        QVERIFY(model.pendingStatusChecks().isEmpty());
    }

    void storedChains_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("chain");
        QTest::newRow("two later ids") << "AA" << "BB;;CC" << QStringList{"AA", "BB", "CC"};
        QTest::newRow("empty value: no chain") << "AA" << "" << QStringList();
        QTest::newRow("empty parts skipped") << "AA" << ";;BB;;;;" << QStringList{"AA", "BB"};
        QTest::newRow("an escaped separator inside an id") << "A\\;A" << "B\\;;;C" << QStringList{"A;A", "B;", "C"};
        QTest::newRow("unescaped once") << "A\\\\2e" << "B\\2e" << QStringList{"A\\2e", "B."};
        QTest::newRow("a lone backslash at the end") << "AA" << "BB\\" << QStringList{"AA", "BB\\"};
        QTest::newRow("escaped ids round trip") << escapeKeyPart(QStringLiteral("x;y.z"))
                                                << escapeKeyPart(QStringLiteral("p;;q")) + ";;" + escapeKeyPart(QStringLiteral("r/s"))
                                                << QStringList{"x;y.z", "p;;q", "r/s"};
    }

    void storedChains()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QStringList, chain);
        QCOMPARE(replacementChainFromSetting(key, value), chain);
    }

    void switchesBetweenDevices()
    {
        // Device 1 keeps one chain; device 2 one chain and one empty value.
        source.select(1);
        QVERIFY(settings->writeSetting("curDevice.txReplacements.AA", "BB;;CC"));
        source.select(2);
        QVERIFY(settings->writeSetting("curDevice.txReplacements.DD", "EE"));
        QVERIFY(settings->writeSetting("curDevice.txReplacements.FF", ""));

        RecordingLib lib;
        KtTransactions model(&lib, settings.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        source.select(1);
        QVERIFY(txtest::makeCurrent(lib, 1));
        QCOMPARE(lib.historyReceivers(), 1);
        QCOMPARE(model.storedReplacementChains(), QList<QStringList>({{"AA", "BB", "CC"}}));
        QCOMPARE(model.replacementChainOf("cc"), QStringList({"AA", "BB", "CC"}));
        QVERIFY(model.replacementChainOf("").isEmpty());

        Selection selection;
        selection.add({kBitcoin, "1A", {}});
        model.selectWallets(&selection.proxy);
        model.appendRowsForTest({row(kBitcoin, "R0", KtInfo::TD_Sent, "1A", "1B"), row(kBitcoin, "R1", KtInfo::TD_Sent, "1A", "1C")});
        historyCacheEntryS cached;
        cached.walletType = kBitcoin;
        cached.address = "1A";
        cached.fetched = QDateTime::currentDateTime();
        model.addHistoryCacheForTest(cached);

        // Straight to the other device: one removal, still one history connection, its chains.
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        source.select(2);
        QVERIFY(txtest::makeCurrent(lib, 2));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(lib.historyReceivers(), 1);
        QCOMPARE(model.storedReplacementChains(), QList<QStringList>({{"DD", "EE"}}));
        QCOMPARE(model.historyCacheSize(), 1);
        QCOMPARE(model.selection().size(), 1);
        QTRY_VERIFY(!model.refreshingTransactions());

        // To no device: everything of the device goes, and history answers change nothing.
        model.appendRowsForTest({row(kBitcoin, "R2", KtInfo::TD_Sent, "1A", "1B")});
        model.setPendingTransactionForTest("R2", StoredTransaction());
        model.queueStatusCheck(kBitcoin, {"R2"}, 0);
        QVERIFY(QMetaObject::invokeMethod(&model, "onTxStatusAutoUpdatesTimeout"));
        emit lib.unspentTransactionsFilled(KtInfo::EC_NO_ERROR, kBitcoin, "1A", QList<KtLib::unspentTxS>(1), "src");
        QTRY_COMPARE(model.unspentOutputsOf("1A").size(), 1);
        model.updateTransactionList();
        QVERIFY(model.refreshingTransactions());
        QVERIFY(txtest::makeCurrent(lib, 0xFF));
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(model.selection().isEmpty());
        QCOMPARE(model.historyCacheSize(), 0);
        QCOMPARE(model.pendingTransactionCount(), 0);
        // The status answer may come in after the switch: it tracks nothing then.
        const auto tracked = model.trackedStatusIds();
        QVERIFY(std::all_of(
            tracked.cbegin(), tracked.cend(), [](const QStringList& ids) { return ids.isEmpty(); }));
        QVERIFY(model.unspentOutputsOf("1A").isEmpty());
        QCOMPARE(lib.historyReceivers(), 0);
        QCOMPARE(model.storedReplacementChains(), QList<QStringList>({{"DD", "EE"}}));
        QCOMPARE(model.selectedModel(), &selection.proxy);
        // The answers still awaited are not taken in: only the status and meta answers count.
        QTRY_VERIFY(!model.refreshingTransactions());
        QCOMPARE(model.rowCount(), 0);
    }

    // An announcement of a device that is no longer current (a late "no device" or another id)
    // leaves the list of the device that is current as it is.
    void aReplacedAnnouncementChangesNothing()
    {
        source.select(2);
        QVERIFY(settings->writeSetting("curDevice.transactions.AB01", "BitCoin1;;kept"));
        RecordingLib lib;
        KtTransactions model(&lib, settings.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        QVERIFY(txtest::makeCurrent(lib, 2));
        Selection selection;
        selection.add({ kBitcoin, "1A", {} });
        model.selectWallets(&selection.proxy);
        model.appendRowsForTest({ row(kBitcoin, "R0", KtInfo::TD_Sent, "1A", "1B") });
        const int pending = model.pendingTransactionCount();
        QVERIFY(pending > 0);

        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        for (const uchar stale : { uchar(0xFF), uchar(1) }) {
            emit lib.currentDeviceChanged(stale);
            QCOMPARE(model.rowCount(), 1);
            QCOMPARE(model.selection().size(), 1);
            QCOMPARE(model.pendingTransactionCount(), pending);
            QCOMPARE(lib.historyReceivers(), 1);
        }
        QCOMPARE(removed.count(), 0);
        QVERIFY(settings->removeSetting("curDevice.transactions.AB01"));
    }

    // Thousands of back-to-back switches among two devices and none: once the announcements are
    // in, the list is that of the device current last, never emptied by a late "no device".
    void quickSwitchesEndOnTheCurrentDevice()
    {
        source.select(2); // the settings store reads device 2's group for either device
        QVERIFY(settings->writeSetting("curDevice.transactions.CD02", "BitCoin1;;kept"));
        RecordingLib lib;
        KtTransactions model(&lib, settings.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        QVERIFY(txtest::makeCurrent(lib, 2));
        const int stored = model.pendingTransactionCount();
        QVERIFY(stored > 0);
        // Connected after the model and recorded queued: once it has recorded a change, the model
        // has taken its delivery of that change.
        QueuedSignalSpy announced(&lib, &KtLib::currentDeviceChanged);
        const uchar choices[] = { 1, 2, 0xFF };
        quint32 seed = 88;
        qsizetype made = 0;
        for (int round = 0; round < 1500; ++round) {
            for (int i = 0, n = 1 + int(seed % 4); i < n; ++i) {
                seed = seed * 1103515245u + 12345u;
                const uchar id = choices[(seed >> 16) % 3];
                if (id != lib.currentDevice())
                    ++made;
                lib.setCurrentDevice(id);
            }
            QVERIFY2(QTest::qWaitFor([&] { return announced.count() >= made; }, 20000),
                qPrintable(QString::number(round)));
            QCoreApplication::processEvents();
            const bool none = lib.currentDevice() == 0xFF;
            QCOMPARE(model.pendingTransactionCount(), none ? 0 : stored);
            QCOMPARE(lib.historyReceivers(), none ? 0 : 1);
        }
        QCOMPARE(announced.count(), made);
        QVERIFY(settings->removeSetting("curDevice.transactions.CD02"));
    }

    // A send whose record the settings store cannot take yet (the device's key is not read): the
    // record is kept for the device it was sent from. Another device taking the slot does not get
    // it; the device's own settings do once it is back with its key.
    void aRecordKeptUnwrittenGoesToItsOwnDevice()
    {
        const QByteArray deviceA = QByteArray::fromHex("0a0a0a0a");
        const QByteArray deviceB = QByteArray::fromHex("0b0b0b0b");
        QByteArray inSlot = deviceA;
        TlApi api = recordingApi();
        api.TransactionIdFromData = lifecycleSentId;
        KtLib lib(api);
        KtTransactions model(&lib, settings.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        model.setDeviceIdentity([&inSlot](uchar device) {
            return device == 3 ? QCryptographicHash::hash(inSlot, QCryptographicHash::Sha256) : QByteArray();
        });
        QVERIFY(txtest::makeCurrent(lib, 3));
        source.select(3); // no identifier yet: no key
        const QString id = QString::fromLatin1(kLifecycleSentId).toUpper();
        const QString key = QStringLiteral("curDevice.transactions.") + id;
        StoredTransaction record;
        record.fullType = fullTypeString(KtInfo::walletTypeWithAddressS(kBitcoin));
        record.description = QStringLiteral("Rent");
        record.time = QDateTime::fromSecsSinceEpoch(1700000000);
        record.from = QStringLiteral("1A");
        record.to = QStringLiteral("1B");
        record.amount = KtAmount(std::uint64_t(5000));
        record.status = KtInfo::TS_Pending;
        model.setPendingTransactionForTest(id, record);
        emit lib.transactionSent(KtInfo::EC_NO_ERROR, kBitcoin, QByteArray("signed"), 0, false, QString(),
                                 QStringLiteral("KtTransactions"));
        QTRY_VERIFY(model.pendingTransaction(id).description == QLatin1String("Rent"));
        QVERIFY(settings->readSetting(key).isNull());

        // Device B in the slot, with its key: not its record.
        inSlot = deviceB;
        source.setId(3, deviceB);
        QSignalSpy ready(settings.get(), &KtSettings::deviceKeyReady);
        source.select(3);
        QTRY_COMPARE(ready.count(), 1);
        QTest::qWait(50);
        QVERIFY(settings->readSetting(key).isNull());

        // Device A back with its key: its settings have the record.
        inSlot = deviceA;
        source.setId(3, deviceA);
        source.select(3);
        QTRY_COMPARE(ready.count(), 2);
        QTRY_VERIFY(!settings->readSetting(key).isNull());

        // And B's still have none.
        inSlot = deviceB;
        source.setId(3, deviceB);
        source.select(3);
        QTRY_COMPARE(ready.count(), 3);
        QVERIFY(settings->readSetting(key).isNull());
        inSlot = deviceA;
        source.setId(3, deviceA);
        source.select(3);
        QTRY_COMPARE(ready.count(), 4);
        QVERIFY(settings->removeSetting(key));
    }

    void destroyedWithAnswersQueued()
    {
        RecordingLib lib;
        auto model = std::make_unique<KtTransactions>(&lib, settings.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        QVERIFY(txtest::makeCurrent(lib, 1));
        QSignalSpy sent(model.get(), &KtTransactions::addressExistsFilled);
        Selection selection;
        selection.add({kBitcoin, "1A", {}});
        selection.add({kEthereum, "0xa", {}});
        model->selectWallets(&selection.proxy);
        QMetaObject::invokeMethod(&lib, [&lib] { emit lib.addressExistsFilled(KtInfo::EC_NO_ERROR, kBitcoin, "1A", true, true, false); },
                                  Qt::QueuedConnection);
        emit lib.transactionStatusFilled(KtInfo::EC_NO_ERROR, kBitcoin, {});
        model.reset();
        // The queued answers find the object gone; the selection's signals reach nothing.
        QTest::qWait(200);
        QCOMPARE(sent.count(), 0);
        const int asked = int(recorder().metaCalls().size());
        selection.add({kBitcoin, "1B", {}});
        selection.reset();
        QCOMPARE(int(recorder().metaCalls().size()), asked);
    }
};

QTEST_GUILESS_MAIN(KtTransactionsLifecycleTest)
#include "KtTransactionsLifecycle_test.moc"
