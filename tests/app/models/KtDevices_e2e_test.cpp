// The device list against the real libtamberlib.so with device emulators (kettara_emulatord) in
// processes of their own behind the preloaded hidapi and libudev stand-ins: devices present at
// start, arrivals with every field of the row, removals of the current and of another device, a
// removal while the arrival's queries are still under way, the list-changed reload, a locked
// device unlocked, the row read again after a global password set, changed or refused, renaming,
// and the identifier as a number, answered from the row while the device takes its time.

#include "bridge/BridgeTesting.h"
#include "bridge/KtLib.h"
#include "models/DeviceListTesting.h"
#include "models/KtDevices.h"
#include "support/EmulatorProcess.h"

#include <tamberlib/TamberLib.h>

#include <QAbstractItemModelTester>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <memory>
#include <thread>

namespace {

const ktest::PreloadedStandIns preloaded;

using ktest::EmulatorProcess;
using ErrorCode = KtInfo::ErrorCodeE;

// The library's answer for the device's own name, read directly.
QString nameOnDevice(KtLib *lib, uchar device)
{
    QByteArray name;
    lib->WalletUserData(device, KtInfo::WT_err_walletType, QString(), &name);
    return QString::fromUtf8(name);
}

} // namespace

class KtDevicesE2eTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    std::unique_ptr<EmulatorProcess> a, b;
    KtLib *lib = nullptr;
    KtDevices *devices = nullptr;
    std::unique_ptr<QAbstractItemModelTester> tester;

    int rowOf(uchar device) const { return devices->rowOfDevice(device); }
    QVariant value(uchar device, int role) const { return devices->data(devices->index(rowOf(device), 0), role); }

    // Plugs an emulator in and waits until the list has announced its row.
    uchar plugAndWait(const EmulatorProcess &emulator, const char *path)
    {
        QSignalSpy added(devices, &KtDevices::deviceConnectionChange);
        emulator.run("version 3.1.7"); // firmware before 3 shares the bus with no other device
        const uchar id = ktest::plugEmulator(emulator, path, true);
        if (id == 0xFF)
            return id;
        for (int i = 0; i < 400 && (rowOf(id) < 0 || added.isEmpty()); ++i)
            QTest::qWait(50);
        return rowOf(id) < 0 ? uchar(0xFF) : id;
    }

    // The two devices present at start report these identifiers, and the list has read them
    // again (a device's identifier never changes by itself: the list reads it with the row).
    bool identifiersRead(const QString &first, const QString &second)
    {
        if (a->run("deviceid " + first) != QLatin1String("ok") || b->run("deviceid " + second) != QLatin1String("ok"))
            return false;
        devices->onDeviceSignal(CBM_DeviceListChanged, QByteArray());
        const uchar idA = uchar(devices->dataFromRow(0, "id").toInt());
        const uchar idB = uchar(devices->dataFromRow(1, "id").toInt());
        return QTest::qWaitFor(
            [&] {
                return value(idA, KtDevices::IdentifierRole).toString() == first
                    && value(idB, KtDevices::IdentifierRole).toString() == second;
            },
            20000);
    }

    void unplugAndWait(uchar id, const char *path)
    {
        ktest::unplugEmulator(path);
        for (int i = 0; i < 400 && rowOf(id) >= 0; ++i)
            QTest::qWait(50);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(qEnvironmentVariableIsSet("KETTARA_BRIDGE_PRELOADED"));
        qRegisterMetaType<callbackMsgE>("callbackMsgE");
        QVERIFY(folder.isValid());
        a = std::make_unique<EmulatorProcess>(folder.path(), "a");
        b = std::make_unique<EmulatorProcess>(folder.path(), "b");
        QVERIFY(a->running() && b->running());
        // Devices of firmware before 3 share the bus with no other: these may.
        QCOMPARE(a->run("version 3.1.7"), QString("ok"));
        QCOMPARE(b->run("version 3.1.7"), QString("ok"));
        // Present before the start: the library finds them and announces nothing.
        ktest::plugEmulator(*a, "/dev/hidraw70", false);
        ktest::plugEmulator(*b, "/dev/hidraw71", false);
        QCOMPARE(tl_Init(ktest::relayDeviceCallback, nullptr, 1, 0, 0), 0);
        lib = new KtLib;
        QCOMPARE(lib->Devices().size(), 2);
    }

    void cleanupTestCase()
    {
        ktest::callbackTarget().store(nullptr);
        tester.reset();
        if (lib)
            QCOMPARE(lib->shutdown(), 0);
        delete devices;
        delete lib;
    }

    void startListsThePresentDevicesWithoutAnnouncing()
    {
        devices = new KtDevices(lib);
        tester = std::make_unique<QAbstractItemModelTester>(devices, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changes(devices, &KtDevices::deviceConnectionChange);
        QSignalSpy refresh(devices, &KtDevices::refreshNeeded);
        // Not listed until the first reading is in, and then with its rows: an empty list before it
        // says nothing of the devices plugged in.
        QSignalSpy listed(devices, &KtDevices::listedChanged);
        int rowsWhenListed = -1;
        connect(devices, &KtDevices::listedChanged, this, [&] { rowsWhenListed = devices->rowCount(); });
        QVERIFY(!devices->listed());
        ktest::callbackTarget().store(devices);
        QTRY_COMPARE_WITH_TIMEOUT(devices->rowCount(), 2, 20000);
        QVERIFY(devices->listed());
        QCOMPARE(listed.count(), 1);
        QCOMPARE(rowsWhenListed, 2);
        const QList<int> ids = lib->Devices();
        QCOMPARE(devices->dataFromRow(0, "id").toInt(), ids[0]);
        QCOMPARE(devices->dataFromRow(1, "id").toInt(), ids[1]);
        // Each asked for its wallet types and then their address types.
        QTRY_COMPARE_WITH_TIMEOUT(devices->deviceWalletTypes(uchar(ids[1])).size(), 4, 20000);
        QList<KtInfo::AddressTypeE> types;
        QTRY_VERIFY_WITH_TIMEOUT(devices->cachedAddressTypes(uchar(ids[0]), KtInfo::WT_bitCoin, &types), 20000);
        QCOMPARE(types.size(), 3);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(refresh.count(), 0); // no device is current
        disconnect(devices, &KtDevices::listedChanged, this, nullptr);
    }

    void aPluggedDeviceGetsItsWholeRow()
    {
        EmulatorProcess c(folder.path(), "c");
        QCOMPARE(c.run("deviceid 00112233445566778899aabbccddeeff"), QString("ok"));
        ktest::DeviceListEvents events(devices);
        const uchar id = plugAndWait(c, "/dev/hidraw72");
        QVERIFY(id != 0xFF);
        QCOMPARE(events.only("change"), QStringList({QStringLiteral("change 0 %1").arg(id)}));
        QCOMPARE(events.first(), QString("insert 2-2"));
        const int row = rowOf(id);
        QCOMPARE(row, 2);

        const QVariantMap version = devices->dataFromRow(row, "version").toMap();
        QCOMPARE(QStringList(version.keys()),
            QStringList({"date", "major", "minor", "protoMajor", "protoMinor", "revision"}));
        QCOMPARE(version["major"].toInt(), 3);
        QCOMPARE(version["revision"].toInt(), 7);
        QCOMPARE(version["date"].toDate(), QDate(2024, 5, 7));
        QCOMPARE(devices->dataFromRow(row, "availableSpace").toMap()["available"].toLongLong(), 1200000);
        QCOMPARE(devices->dataFromRow(row, "exchangeSignatureTypes").toStringList(), QStringList({"CHANGE01", "CHGNOW01"}));
        QCOMPARE(devices->exchangeSignatureTypeSet(id), std::set<int>({KtInfo::EST_changelly, KtInfo::EST_changeNow}));
        QCOMPARE(value(id, KtDevices::IdentifierRole).toString(), QString("00112233445566778899aabbccddeeff"));
        QCOMPARE(devices->deviceIdHash(id), QCryptographicHash::hash(QByteArray::fromHex("00112233445566778899aabbccddeeff"),
                                                QCryptographicHash::Sha256));
        QVERIFY(devices->deviceIdHash(200).isEmpty());
        QCOMPARE(devices->dataFromRow(row, "viewOnly").toBool(), false);
        QCOMPARE(devices->dataFromRow(row, "viewOnlyId").toInt(), -1);
        QCOMPARE(value(id, KtDevices::PinRequiredRole).toBool(), false);
        QCOMPARE(devices->dataFromRow(row, "userData").toString(), nameOnDevice(lib, id));
        QTRY_COMPARE_WITH_TIMEOUT(devices->deviceWalletTypes(id),
            QList<int>({KtInfo::WT_bitCoin, KtInfo::WT_ethereum, KtInfo::WT_ripple, KtInfo::WT_stellar}), 20000);
        QList<KtInfo::AddressTypeE> types;
        QTRY_VERIFY_WITH_TIMEOUT(devices->cachedAddressTypes(id, KtInfo::WT_ethereum, &types), 20000);
        QCOMPARE(types.size(), 1);
        QVERIFY(!devices->cachedAddressTypes(id, KtInfo::WT_cardano, &types));
        // What another model keeps under a key stays with the row.
        devices->storeAddressTypes(id, KtInfo::WT_cardano, {KtInfo::AddressTypeE(1)});
        QVERIFY(devices->cachedAddressTypes(id, KtInfo::WT_cardano, &types));
        QCOMPARE(types, QList<KtInfo::AddressTypeE>({KtInfo::AddressTypeE(1)}));
        // Roles without a name are not reachable by name.
        QCOMPARE(devices->roleForName("identifier"), -1);
        QCOMPARE(devices->roleNames().size(), 8);

        unplugAndWait(id, "/dev/hidraw72");
        QCOMPARE(rowOf(id), -1);
    }

    // The device holds its answer to the identifier request of an arrival for 2 s: deviceID
    // answers at once all the while (-1: nothing read yet), the GUI thread's timer keeps firing,
    // and the number is there once the row arrives after the device's answer. A refused request
    // gives a row whose identifier reads -1.
    void theIdentifierIsReadOffTheGuiThread_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("identifier");
        QTest::newRow("answered") << "confirm" << 0x33221100 << "00112233445566778899aabbccddeeff";
        QTest::newRow("refused") << "refuse 6982" << -1 << "";
    }
    void theIdentifierIsReadOffTheGuiThread()
    {
        QFETCH(QString, answer);
        QFETCH(int, number);
        QFETCH(QString, identifier);
        EmulatorProcess c(folder.path(), "held");
        QCOMPARE(c.run("version 3.1.7"), QString("ok"));
        QCOMPARE(c.run("deviceid 00112233445566778899aabbccddeeff"), QString("ok"));
        QCOMPARE(c.run("ask 52 on"), QString("ok"));
        QSignalSpy added(devices, &KtDevices::deviceConnectionChange);
        int ticks = 0;
        QTimer timer;
        timer.setInterval(1);
        connect(&timer, &QTimer::timeout, &timer, [&ticks] { ++ticks; });
        // The answer is given 2 s after the request reached the device, from a thread of its own;
        // any further identifier request (there should be none) is refused at once.
        std::atomic<bool> asked{false};
        std::thread holder([&] {
            if (c.run("wait 1 20000") != QLatin1String("ok"))
                return;
            asked = true;
            std::this_thread::sleep_for(std::chrono::seconds(2));
            c.run(answer);
            while (c.run("wait 1 3000") == QLatin1String("ok"))
                c.run("refuse 6982");
        });
        const auto joinHolder = qScopeGuard([&holder] { holder.join(); });
        const uchar id = ktest::plugEmulator(c, "/dev/hidraw80", true);
        bool unplugged = false;
        const auto unplug = qScopeGuard([&unplugged] {
            if (!unplugged)
                ktest::unplugEmulator("/dev/hidraw80");
        });
        QVERIFY(id != 0xFF);
        timer.start();
        QVERIFY(QTest::qWaitFor([&] { return asked.load(); }, 20000));
        QElapsedTimer clock;
        clock.start();
        const int whileHeld = devices->deviceID(id);
        const qint64 callMs = clock.elapsed();
        const int ticksBefore = ticks;
        QTRY_VERIFY_WITH_TIMEOUT(rowOf(id) >= 0 && !added.isEmpty(), 60000);
        const int ticksWhileHeld = ticks - ticksBefore;
        timer.stop();
        QCOMPARE(c.run("ask 52 off"), QString("ok"));
        QCOMPARE(whileHeld, -1);
        QVERIFY2(callMs < 500, qPrintable(QString::number(callMs)));
        // A 1 ms timer fires far more than this in 2 s of a thread that never waits.
        QVERIFY2(ticksWhileHeld >= 50, qPrintable(QString::number(ticksWhileHeld)));
        QCOMPARE(devices->deviceID(id), number);
        QCOMPARE(value(id, KtDevices::IdentifierRole).toString(), identifier);
        // The device was asked once, by the row's read.
        QCOMPARE(c.run("requests 52"), QString("1"));
        unplugAndWait(id, "/dev/hidraw80");
        unplugged = true;
        QCOMPARE(devices->deviceID(id), -1);
    }

    void removingTheCurrentDeviceAndAnother()
    {
        EmulatorProcess c(folder.path(), "c2");
        EmulatorProcess d(folder.path(), "d2");
        const uchar idC = plugAndWait(c, "/dev/hidraw73");
        const uchar idD = plugAndWait(d, "/dev/hidraw74");
        QVERIFY(idC != 0xFF && idD != 0xFF);
        QueuedSignalSpy current(lib, &KtLib::currentDeviceChanged);
        devices->selectDevice(idC);
        QTRY_COMPARE(current.count(), 1);

        ktest::DeviceListEvents events(devices);
        int rowAtCurrentRemoved = -2;
        uchar currentAtChange = 0;
        connect(devices, &KtDevices::currentRemoved, &events, [&] { rowAtCurrentRemoved = rowOf(idC); });
        connect(devices, &KtDevices::deviceConnectionChange, &events,
            [&](KtInfo::DeviceConnectionChangeE, uchar) { currentAtChange = lib->currentDevice(); });
        const int row = rowOf(idC);
        unplugAndWait(idC, "/dev/hidraw73");
        QTRY_COMPARE(events.only("change").size(), 1);
        QCOMPARE(events, QStringList({"currentRemoved", QStringLiteral("remove %1-%1").arg(row), "removed",
                             QStringLiteral("change 1 %1").arg(idC)}));
        QCOMPARE(rowAtCurrentRemoved, row); // still listed when told
        QCOMPARE(currentAtChange, uchar(0xFF)); // no current device any more when the removal is told
        QTRY_COMPARE(current.count(), 2);
        QCOMPARE(current[1][0].value<uchar>(), uchar(0xFF));

        // Another device: neither the current-device signal nor a change of the current device.
        events.clear();
        unplugAndWait(idD, "/dev/hidraw74");
        QTRY_COMPARE(events.only("change").size(), 1);
        QCOMPARE(events.only("currentRemoved").size(), 0);
        QCOMPARE(events.last(), QStringLiteral("change 1 %1").arg(idD));
        QTest::qWait(100);
        QCOMPARE(current.count(), 2);
    }

    void aDeviceGoneDuringItsQueriesNeverGetsARow()
    {
        EmulatorProcess slow(folder.path(), "slow");
        ktest::DeviceListEvents events(devices);
        const int before = devices->rowCount();
        QCOMPARE(slow.run("version 3.1.7"), QString("ok"));
        QCOMPARE(slow.run("latency 200"), QString("ok"));
        const uchar id = ktest::plugEmulator(slow, "/dev/hidraw75", true);
        QVERIFY(id != 0xFF);
        QTest::qWait(300); // the arrival's first query is under way
        QCOMPARE(devices->rowCount(), before);
        ktest::unplugEmulator("/dev/hidraw75");
        QTest::qWait(2500); // longer than the five queries would take
        QCOMPARE(devices->rowCount(), before);
        QCOMPARE(rowOf(id), -1);
        QVERIFY(events.isEmpty()); // not added, so no removal either

        // Back under the same number while the old queries still run: one row, of the new arrival.
        QCOMPARE(slow.run("latency 150"), QString("ok"));
        const uchar again = ktest::plugEmulator(slow, "/dev/hidraw75", true);
        QCOMPARE(again, id);
        QTest::qWait(200);
        ktest::unplugEmulator("/dev/hidraw75");
        QTest::qWait(100);
        QCOMPARE(slow.run("latency 0"), QString("ok"));
        const uchar third = plugAndWait(slow, "/dev/hidraw75");
        QCOMPARE(third, id);
        QTest::qWait(1500);
        QCOMPARE(devices->rowCount(), before + 1);
        QCOMPARE(events.only("change"), QStringList({QStringLiteral("change 0 %1").arg(id)}));
        QCOMPARE(devices->dataFromRow(rowOf(id), "version").toMap()["major"].toInt(), 3);
        unplugAndWait(id, "/dev/hidraw75");
        QCOMPARE(rowOf(id), -1);
    }

    void listChangedReloadsInOrder()
    {
        // A device the list has not heard of going: the reload drops its row.
        EmulatorProcess c(folder.path(), "c3");
        const uchar id = plugAndWait(c, "/dev/hidraw76");
        QVERIFY(id != 0xFF);
        const int rows = devices->rowCount();
        ktest::callbackTarget().store(nullptr);
        const int removals = ktest::removalsHeard();
        ktest::unplugEmulator("/dev/hidraw76");
        QTRY_COMPARE_WITH_TIMEOUT(ktest::removalsHeard().load(), removals + 1, 20000);
        QCOMPARE(lib->Devices().size(), rows - 1);
        ktest::callbackTarget().store(devices);
        QCOMPARE(devices->rowCount(), rows);

        ktest::DeviceListEvents events(devices);
        devices->onDeviceSignal(CBM_DeviceListChanged, QByteArray());
        QTRY_COMPARE_WITH_TIMEOUT(events.only("change").size(), 1, 20000);
        QCOMPARE(events, QStringList({QStringLiteral("remove %1-%1").arg(rows - 1), "removed",
                             QStringLiteral("data 0-%1 []").arg(rows - 2), "refreshNeeded", "change 2 255"}));
        QCOMPARE(rowOf(id), -1);
        const QList<int> ids = lib->Devices();
        for (int row = 0; row < ids.size(); ++row)
            QCOMPARE(devices->dataFromRow(row, "id").toInt(), ids[row]);
    }

    void theCurrentDevicesTypesAskForARefresh()
    {
        // A reload asks every device for its types again; the current device's answer changes its
        // (emptied) list, which the wallet and currency models follow.
        const uchar id = uchar(devices->dataFromRow(0, "id").toInt());
        QueuedSignalSpy current(lib, &KtLib::currentDeviceChanged);
        devices->selectDevice(id);
        QTRY_COMPARE(current.count(), 1);
        ktest::DeviceListEvents events(devices);
        devices->onDeviceSignal(CBM_DeviceListChanged, QByteArray());
        QTRY_COMPARE_WITH_TIMEOUT(events.only("refreshNeeded").size(), 2, 20000);
        QCOMPARE(events.only("change"), QStringList({"change 2 255"}));
        QVERIFY(events.indexOf("change 2 255") < events.lastIndexOf("refreshNeeded"));
        QCOMPARE(devices->deviceWalletTypes(id).size(), 4);
        QTest::qWait(300);
        QCOMPARE(events.only("refreshNeeded").size(), 2);
        devices->selectDevice(0xFF);
        QTRY_COMPARE(current.count(), 2);
    }

    void aLockedDeviceIsUnlockedByItsPin()
    {
        EmulatorProcess c(folder.path(), "c4");
        uchar id = plugAndWait(c, "/dev/hidraw77");
        QVERIFY(id != 0xFF);
        // Named while open, then locked and plugged in again.
        QSignalSpy named(devices, &KtDevices::deviceUserDataSet);
        QVERIFY(devices->setData(devices->index(rowOf(id), 0), "Kettara Grün", KtDevices::UserDataRole));
        QTRY_COMPARE_WITH_TIMEOUT(named.count(), 1, 20000);
        QCOMPARE(named[0][0].value<ErrorCode>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(c.run("pin 1234"), QString("ok"));
        unplugAndWait(id, "/dev/hidraw77");
        id = plugAndWait(c, "/dev/hidraw77");
        QVERIFY(id != 0xFF);
        QCOMPARE(value(id, KtDevices::PinRequiredRole).toBool(), true);
        QVERIFY(devices->pinRequired(id));
        QCOMPARE(devices->deviceID(id), -1); // set up, it keeps its identifier to itself
        QCOMPARE(devices->dataFromRow(rowOf(id), "userData").toString(), QString());
        QTest::qWait(300); // the wallet-type query's answer, whatever it is, is in
        const QList<int> typesBefore = devices->deviceWalletTypes(id);

        QSignalSpy entered(devices, &KtDevices::globalPinEntered);
        devices->enterGlobalPin(id, "0000");
        QTRY_COMPARE_WITH_TIMEOUT(entered.count(), 1, 20000);
        QVERIFY(entered[0][0].value<ErrorCode>() != KtInfo::EC_NO_ERROR);
        QCOMPARE(entered[0][1].value<uchar>(), id);
        QCOMPARE(value(id, KtDevices::PinRequiredRole).toBool(), true);

        QString nameWhenTold;
        bool pinRequiredWhenTold = true;
        // The receiver ends with the test, so later answers find none.
        QObject receiver;
        connect(devices, &KtDevices::globalPinEntered, &receiver, [&] {
            nameWhenTold = devices->dataFromRow(rowOf(id), "userData").toString();
            pinRequiredWhenTold = value(id, KtDevices::PinRequiredRole).toBool();
        });
        devices->enterGlobalPin(id, "1234");
        QTRY_COMPARE_WITH_TIMEOUT(entered.count(), 2, 20000);
        QCOMPARE(entered[1][0].value<ErrorCode>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(nameWhenTold, QString("Kettara Grün")); // the row was read again first
        QVERIFY(!pinRequiredWhenTold);
        QVERIFY(!devices->pinRequired(id));
        QCOMPARE(devices->deviceWalletTypes(id), typesBefore);
        unplugAndWait(id, "/dev/hidraw77");
        QVERIFY(!devices->pinRequired(id)); // no row
    }

    // A device that keeps its identifier to itself while locked, as a set-up device does (this one
    // names itself all the same, as a view-only device does): deviceID follows its lock, the row
    // read again after the unlock and after the lock telling the change of its identifier before
    // the answer is passed on.
    void theIdentifierFollowsTheLock()
    {
        EmulatorProcess c(folder.path(), "c5");
        QCOMPARE(c.run("deviceid 0a0b0c0d0e"), QString("ok"));
        QCOMPARE(c.run("namelocked on"), QString("ok"));
        QCOMPARE(c.run("pin 1234"), QString("ok"));
        const uchar id = plugAndWait(c, "/dev/hidraw81");
        QVERIFY(id != 0xFF);
        QCOMPARE(devices->deviceID(id), -1);
        QCOMPARE(value(id, KtDevices::IdentifierRole).toString(), QString());

        ktest::DeviceListEvents events(devices);
        QSignalSpy entered(devices, &KtDevices::globalPinEntered);
        int numberWhenTold = -2;
        connect(devices, &KtDevices::globalPinEntered, &events, [&] { numberWhenTold = devices->deviceID(id); });
        devices->enterGlobalPin(id, "1234");
        QVERIFY(entered.wait(20000));
        QCOMPARE(entered[0][0].value<ErrorCode>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(numberWhenTold, 0x0d0c0b0a);
        const QString identifierChanged = QStringLiteral("data %1-%1 [%2]").arg(rowOf(id)).arg(int(KtDevices::IdentifierRole));
        QVERIFY2(events.contains(identifierChanged), qPrintable(events.join(", ")));

        events.clear();
        QSignalSpy forgotten(devices, &KtDevices::globalPinForgotten);
        devices->forgetGlobalPin(id);
        QVERIFY(forgotten.wait(20000));
        QCOMPARE(forgotten[0][0].value<ErrorCode>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(devices->deviceID(id), -1);
        QCOMPARE(value(id, KtDevices::IdentifierRole).toString(), QString());
        QVERIFY2(events.contains(identifierChanged), qPrintable(events.join(", ")));
        unplugAndWait(id, "/dev/hidraw81");
    }

    // A first setting of the global password (no old one) has the row read again, whatever the
    // device answers: refused (0x6982) by a device whose PIN was set after its row was read (the row
    // says it asks for no PIN and gives its identifier), or taken, which locks the device until its
    // new PIN is entered. The row then says the device asks for its PIN and keeps its identifier to
    // itself, both announced: it is no new device.
    void aFirstPasswordReadsTheRowAgain_data()
    {
        QTest::addColumn<bool>("setBehindTheRow");
        QTest::addColumn<QString>("path");
        QTest::newRow("refused, a PIN set behind the row") << true << QStringLiteral("/dev/hidraw82");
        QTest::newRow("taken") << false << QStringLiteral("/dev/hidraw83");
    }

    void aFirstPasswordReadsTheRowAgain()
    {
        QFETCH(bool, setBehindTheRow);
        QFETCH(QString, path);
        EmulatorProcess c(folder.path(), setBehindTheRow ? "c6" : "c7");
        const QByteArray device = path.toUtf8();
        const uchar id = plugAndWait(c, device.constData());
        QVERIFY(id != 0xFF);
        QVERIFY(!devices->pinRequired(id));
        QVERIFY(devices->deviceID(id) != -1);
        QCOMPARE(c.run(setBehindTheRow ? "pin 1234" : "auto 1"), QString("ok"));

        ktest::DeviceListEvents events(devices);
        QueuedSignalSpy answered(lib, &KtLib::passwordChanged);
        devices->changeGlobalPin(id, QString(), QStringLiteral("5678"));
        QTRY_COMPARE_WITH_TIMEOUT(answered.count(), 1, 20000);
        QCOMPARE(answered[0][0].value<ErrorCode>(),
            setBehindTheRow ? KtInfo::EC_SECURITY_CONDITION_NOT_SATISFIED : KtInfo::EC_NO_ERROR);
        QTRY_VERIFY_WITH_TIMEOUT(devices->pinRequired(id), 20000);
        QCOMPARE(devices->deviceID(id), -1);
        const QString told = QStringLiteral("data %1-%1 [%2,%3]")
                                 .arg(rowOf(id))
                                 .arg(int(KtDevices::IdentifierRole))
                                 .arg(int(KtDevices::PinRequiredRole));
        QVERIFY2(events.contains(told), qPrintable(events.join(", ")));
        QCOMPARE(c.run("locked"), QString("yes"));
        unplugAndWait(id, device.constData());
    }

    // A change of the global password on an unlocked device leaves it unlocked; its row, read
    // again, holds the device's new password id.
    void aChangedPasswordReadsTheRowAgain()
    {
        EmulatorProcess c(folder.path(), "c8");
        const uchar id = plugAndWait(c, "/dev/hidraw84");
        QVERIFY(id != 0xFF);
        QCOMPARE(c.run("pin 1234"), QString("ok"));
        QCOMPARE(c.run("auto 1"), QString("ok"));
        QSignalSpy entered(devices, &KtDevices::globalPinEntered);
        devices->enterGlobalPin(id, "1234");
        QVERIFY(entered.wait(20000));
        QCOMPARE(entered[0][0].value<ErrorCode>(), KtInfo::EC_NO_ERROR);
        QVERIFY(!devices->pinRequired(id));
        const int passId = value(id, KtDevices::PassIdRole).toInt();

        QueuedSignalSpy answered(lib, &KtLib::passwordChanged);
        devices->changeGlobalPin(id, QStringLiteral("1234"), QStringLiteral("9012"));
        QTRY_COMPARE_WITH_TIMEOUT(answered.count(), 1, 20000);
        QCOMPARE(answered[0][0].value<ErrorCode>(), KtInfo::EC_NO_ERROR);
        QTRY_COMPARE_WITH_TIMEOUT(value(id, KtDevices::PassIdRole).toInt(), (passId + 1) % 256, 20000);
        QVERIFY(!devices->pinRequired(id));
        QVERIFY(devices->deviceID(id) != -1);
        QCOMPARE(c.run("locked"), QString("no"));
        unplugAndWait(id, "/dev/hidraw84");
    }

    void renaming()
    {
        const uchar id = uchar(devices->dataFromRow(0, "id").toInt());
        QSignalSpy told(devices, &KtDevices::deviceUserDataSet);
        QueuedSignalSpy sent(lib, &KtLib::walletUserDataset);
        ktest::DeviceListEvents events(devices);
        QVERIFY(devices->setData(devices->index(0, 0), "Kettara A", Qt::EditRole));
        QTRY_COMPARE_WITH_TIMEOUT(told.count(), 1, 20000);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(told[0][0].value<ErrorCode>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(told[0][4].toByteArray(), QByteArray("Kettara A"));
        QCOMPARE(events, QStringList({"data 0-0 [258]"}));
        QCOMPARE(devices->data(devices->index(0, 0), Qt::DisplayRole).toString(), QString("Kettara A"));
        QCOMPARE(nameOnDevice(lib, id), QString("Kettara A"));

        // The same text: told at once, nothing sent.
        QVERIFY(devices->setData(devices->index(0, 0), "Kettara A", KtDevices::UserDataRole));
        QCOMPARE(told.count(), 2);
        QCOMPARE(told[1][0].value<ErrorCode>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(told[1][1].value<uchar>(), id);
        QCOMPARE(quint32(told[1][2].value<KtInfo::WalletTypeE>()), quint32(KtInfo::WT_err_walletType));
        QTest::qWait(200);
        QCOMPARE(sent.count(), 1);

        // Only the name can be set, and only on a row.
        QVERIFY(!devices->setData(devices->index(0, 0), "x", KtDevices::VersionRole));
        QVERIFY(!devices->setData(devices->index(9, 0), "x", KtDevices::UserDataRole));
    }

    void aListDeletedWhileItReads()
    {
        // Deleted before its first read starts, during one, and after: the worker never touches
        // a list that has gone, and the deletion waits for one read at most.
        QCOMPARE(a->run("latency 60"), QString("ok"));
        QCOMPARE(b->run("latency 60"), QString("ok"));
        for (int wait : {0, 150, 2500}) {
            auto *list = new KtDevices(lib);
            QTest::qWait(wait);
            QElapsedTimer clock;
            clock.start();
            delete list;
            QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        }
        QCOMPARE(a->run("latency 0"), QString("ok"));
        QCOMPARE(b->run("latency 0"), QString("ok"));
        QTest::qWait(200); // nothing queued for the deleted lists runs
    }

    void aListWithoutABridgeIsEmpty()
    {
        // Other models' tests stand a subclass of it in.
        KtDevices list(nullptr);
        QAbstractItemModelTester check(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(list.rowCount(), 0);
        QCOMPARE(list.rowOfDevice(1), -1);
        QVERIFY(list.deviceIdHash(1).isEmpty());
        QVERIFY(list.deviceWalletTypes(1).isEmpty());
        QVERIFY(!list.cachedAddressTypes(1, KtInfo::WT_bitCoin, nullptr));
        list.onDeviceSignal(CBM_DeviceAdded, QByteArray(1, '\x01'));
        QTest::qWait(50);
        QCOMPARE(list.rowCount(), 0);
    }

    void exchangeSignatureKinds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::newRow("changelly") << "CHANGE01" << int(KtInfo::EST_changelly);
        QTest::newRow("changeNow") << "CHGNOW01" << int(KtInfo::EST_changeNow);
        QTest::newRow("changeHero") << "CHGHER01" << int(KtInfo::EST_changeHero);
        QTest::newRow("referral link") << "URL_REF1" << int(KtInfo::EST_refLink1);
        QTest::newRow("case differs") << "change01" << int(KtInfo::EST_unknown);
        QTest::newRow("longer") << "CHANGE011" << int(KtInfo::EST_unknown);
        QTest::newRow("empty") << "" << int(KtInfo::EST_unknown);
    }
    void exchangeSignatureKinds()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QCOMPARE(int(KtDevices::exchangeSignatureType(name)), kind);
    }

    void identifierAsNumber_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<int>("number");
        QTest::newRow("ones") << "ffffffff01" << 0;
        QTest::newRow("little-endian") << "0102030405" << 0x04030201;
        QTest::newRow("negative") << "feffffff" << -2;
        QTest::newRow("short") << "0a" << 10;
    }
    void identifierAsNumber()
    {
        QFETCH(QString, identifier);
        QFETCH(int, number);
        const uchar id = uchar(devices->dataFromRow(0, "id").toInt());
        QVERIFY(identifiersRead(identifier, identifier));
        QCOMPARE(devices->deviceID(id), number);
        QCOMPARE(devices->deviceID(200), -1); // a number the library does not know
    }

    // A device letting go of its PIN keeps its identifier to itself until the request is through,
    // though the device, slowed down here, would still answer it meanwhile; the other device
    // answers as before.
    void identifierWithheldWhileThePinIsForgotten()
    {
        const uchar id = uchar(devices->dataFromRow(0, "id").toInt());
        const uchar other = uchar(devices->dataFromRow(1, "id").toInt());
        QVERIFY(identifiersRead("0102030405", "0504030201"));
        QCOMPARE(devices->deviceID(id), 0x04030201);
        QCOMPARE(a->run("delay 400"), QString("ok"));
        QSignalSpy forgotten(devices, &KtDevices::globalPinForgotten);
        int seenByReceiver = 0;
        connect(devices, &KtDevices::globalPinForgotten, this, [&](KtInfo::ErrorCodeE, uchar device) {
            seenByReceiver = device == id ? devices->deviceID(id) : -2;
        });
        devices->forgetGlobalPin(id);
        QCOMPARE(devices->deviceID(id), -1);
        QCOMPARE(devices->deviceID(other), 0x02030405);
        QVERIFY(forgotten.wait(20000));
        QCOMPARE(forgotten.first().at(1).value<uchar>(), id);
        // The answer's receivers read the device as it is after the request.
        QCOMPARE(seenByReceiver, 0x04030201);
        QCOMPARE(a->run("delay 0"), QString("ok"));
        QCOMPARE(devices->deviceID(id), 0x04030201);
        disconnect(devices, &KtDevices::globalPinForgotten, this, nullptr);
    }
};

QTEST_GUILESS_MAIN(KtDevicesE2eTest)
#include "KtDevices_e2e_test.moc"
