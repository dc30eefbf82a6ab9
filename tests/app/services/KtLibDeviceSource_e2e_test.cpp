// The settings store over the library bridge: device identifiers read from two device emulators
// (kettara_emulatord) through the real libtamberlib.so, the identifier set on each emulator's
// control socket.

#include "bridge/KtLib.h"
#include "services/KtLibDeviceSource.h"
#include "services/KtSettings.h"
#include "services/SettingsJsonFormat.h"
#include "services/SettingsTesting.h"
#include "support/EmulatorProcess.h"

#include <tamberlib/TamberLib.h>

#include <QDataStream>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <QThread>

#include <atomic>
#include <memory>

using settingstest::ConfigFolder;

namespace {

const ktest::PreloadedStandIns preloaded;

void hear(void *, uint32_t kind, void *data)
{
    if (kind == CBM_DeviceAdded)
        ktest::DeviceArrivals::noteArrival(data);
}

// The store's key of an identifier: the identifier, zero-padded to 32 bytes when shorter.
QByteArray keyOf(QByteArray id)
{
    if (id.size() < 32)
        id.append(32 - id.size(), '\0');
    return id;
}

QString groupOf(const QByteArray &id)
{
    return KtSettings::deviceGroupName(keyOf(id));
}

// The stored value of a protected entry, opened with the identifier's key.
QVariant storedValue(const QJsonObject &file, const QByteArray &id, const QString &name)
{
    const QByteArray key = keyOf(id);
    const QJsonObject entry = file.value(groupOf(id) + QLatin1Char('/') + KtSettings::encodeData(name.toUtf8(), key)).toObject();
    if (entry.isEmpty())
        return {};
    QDataStream in(KtSettings::decodeString(entry.value(QStringLiteral("value")).toString(), key.left(32)));
    in.setVersion(QDataStream::Qt_6_4);
    QVariant value;
    in >> value;
    return value;
}

bool hasGroup(const QJsonObject &file, const QByteArray &id)
{
    const QString prefix = groupOf(id) + QLatin1Char('/');
    for (auto it = file.begin(); it != file.end(); ++it) {
        if (it.key().startsWith(prefix))
            return true;
    }
    return false;
}

} // namespace

class KtLibDeviceSourceTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    std::unique_ptr<ktest::EmulatorProcess> a, b;
    uchar idA = 0xFF, idB = 0xFF;
    KtLib *lib = nullptr;

    // Makes the device current and waits until the store has taken the news (and, for a device
    // that answers, its key): the spy is connected after the store, so its queued record follows
    // the store's own handling on the bridge's thread.
    void makeCurrent(KtDeviceSource &source, uchar device)
    {
        QSignalSpy changed(&source, &KtDeviceSource::currentDeviceChanged);
        lib->setCurrentDevice(device);
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 20000);
        QCOMPARE(changed.at(0).at(0).value<quint8>(), quint8(device));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(qEnvironmentVariableIsSet("KETTARA_BRIDGE_PRELOADED"));
        settingstest::setProgramNames();
        a = std::make_unique<ktest::EmulatorProcess>(folder.path(), "a");
        b = std::make_unique<ktest::EmulatorProcess>(folder.path(), "b");
        QVERIFY(a->running());
        QVERIFY(b->running());
        ktest::plugEmulator(*a, "/dev/hidraw62", false);
        ktest::plugEmulator(*b, "/dev/hidraw63", false);
        QCOMPARE(tl_Init(hear, nullptr, 1, 0, 0), 0);
        lib = new KtLib;
        const QList<int> devices = lib->Devices();
        QCOMPARE(devices.size(), 2);
        idA = uchar(devices[0]);
        idB = uchar(devices[1]);
    }

    void cleanupTestCase()
    {
        if (!lib)
            return;
        QCOMPARE(lib->shutdown(), 0);
        delete lib;
        a.reset();
        b.reset();
    }

    void init()
    {
        // Every case starts with no device current.
        if (lib->currentDevice() != 255) {
            ConfigFolder config;
            KtLibDeviceSource source(lib);
            makeCurrent(source, 255);
        }
    }

    // The control socket's identifier, as the device reports it.
    void deviceIdCommand()
    {
        KtLibDeviceSource source(lib);
        QCOMPARE(a->run("deviceid 00ff10"), QStringLiteral("ok"));
        QByteArray id("stale");
        QCOMPARE(source.DeviceID(idA, &id), quint16(0x9000));
        QCOMPARE(id, QByteArray::fromHex("00ff10"));
        for (const char *bad : {"deviceid", "deviceid 0", "deviceid 0g", "deviceid +1", "deviceid 0x10"})
            QCOMPARE(a->run(bad), QStringLiteral("error deviceid HEX"));
        QCOMPARE(a->run("deviceid " + QString(510, QLatin1Char('a'))), QStringLiteral("ok"));
        QCOMPARE(a->run("deviceid " + QString(512, QLatin1Char('a'))), QStringLiteral("error deviceid HEX"));
        QCOMPARE(source.DeviceID(idA, &id), quint16(0x9000));
        QCOMPARE(id, QByteArray(255, '\xaa'));

        // An unknown device answers the library's status and no bytes.
        QVERIFY(source.DeviceID(200, &id) != 0x9000);
        QVERIFY(id.isEmpty());
    }

    void identifiersOfTheDevice_data()
    {
        QTest::addColumn<QByteArray>("id");
        QTest::newRow("16 bytes") << QByteArray::fromHex("00112233445566778899aabbccddeeff");
        QTest::newRow("20 bytes") << QByteArray::fromHex("0000000000000000000000000000000000000001");
        QTest::newRow("40 bytes") << QByteArray("0123456789abcdefghijklmnopqrstuvwxyzABCD");
    }

    // The device's group and protection come from the identifier the device reports.
    void identifiersOfTheDevice()
    {
        QFETCH(QByteArray, id);
        QCOMPARE(a->run("deviceid " + QString::fromLatin1(id.toHex())), QStringLiteral("ok"));
        ConfigFolder config;
        {
            KtLibDeviceSource source(lib);
            KtSettings settings(&source);
            QVERIFY(!settings.writeSetting(QStringLiteral("curDevice.name"), QStringLiteral("mine")));
            makeCurrent(source, idA);
            QVERIFY(settings.writeSetting(QStringLiteral("curDevice.name"), QStringLiteral("mine")));
            QCOMPARE(settings.readSetting(QStringLiteral("CURDEVICE.name")).toString(), QStringLiteral("mine"));
        }
        QCOMPARE(storedValue(config.fileObject(), id, QStringLiteral("name")), QVariant(QStringLiteral("mine")));
    }

    // Device 255 has no key; each device reads its own group again after switches.
    void switchesBetweenDevices()
    {
        const QByteArray first = QByteArray::fromHex("a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1");
        const QByteArray second = QByteArray::fromHex("b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2");
        QCOMPARE(a->run("deviceid " + QString::fromLatin1(first.toHex())), QStringLiteral("ok"));
        QCOMPARE(b->run("deviceid " + QString::fromLatin1(second.toHex())), QStringLiteral("ok"));
        ConfigFolder config;
        {
            KtLibDeviceSource source(lib);
            KtSettings settings(&source);

            makeCurrent(source, idA);
            QVERIFY(settings.writeSetting(QStringLiteral("curDevice.who"), 1));
            makeCurrent(source, idB);
            QVERIFY(!settings.readSetting(QStringLiteral("curDevice.who")).isValid());
            QVERIFY(settings.writeSetting(QStringLiteral("curDevice.who"), 2));
            makeCurrent(source, 255);
            QVERIFY(!settings.readSetting(QStringLiteral("curDevice.who")).isValid());
            QVERIFY(!settings.writeSetting(QStringLiteral("curDevice.who"), 3));
            QVERIFY(settings.enumerateKeys(QStringLiteral("curDevice")).isEmpty());
            makeCurrent(source, idA);
            QCOMPARE(settings.readSetting(QStringLiteral("curDevice.who")).toInt(), 1);
            makeCurrent(source, idB);
            QCOMPARE(settings.readSetting(QStringLiteral("curDevice.who")).toInt(), 2);
        }

        const QJsonObject file = config.fileObject();
        QCOMPARE(storedValue(file, first, QStringLiteral("who")), QVariant(1));
        QCOMPARE(storedValue(file, second, QStringLiteral("who")), QVariant(2));
    }

    // The first device's identifier is still on its way when the second becomes current: a
    // device setting written meanwhile waits, and lands in the second device's group; the first
    // device's key never takes its place.
    void quickSwitch()
    {
        const QByteArray first = QByteArray::fromHex("c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3");
        const QByteArray second = QByteArray::fromHex("d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4");
        QCOMPARE(a->run("deviceid " + QString::fromLatin1(first.toHex())), QStringLiteral("ok"));
        QCOMPARE(b->run("deviceid " + QString::fromLatin1(second.toHex())), QStringLiteral("ok"));
        ConfigFolder config;
        KtLibDeviceSource source(lib);
        auto settings = std::make_unique<KtSettings>(&source);
        QSignalSpy changed(&source, &KtDeviceSource::currentDeviceChanged);

        // The first device holds its identifier until the test lets it go.
        QCOMPARE(a->run("ask 52 on"), QStringLiteral("ok"));
        lib->setCurrentDevice(idA);
        QCOMPARE(a->run("wait 1 20000"), QStringLiteral("ok"));
        lib->setCurrentDevice(idB);
        QVERIFY(settings->writeSetting(QStringLiteral("AppSettings.x"), 0));
        std::atomic<bool> written{false};
        std::unique_ptr<QThread> writer(
            QThread::create([&] { written = settings->writeSetting(QStringLiteral("curDevice.x"), 2); }));
        writer->start();
        QVERIFY(!writer->wait(300)); // waits for the second device's key

        QCOMPARE(a->run("confirm"), QStringLiteral("ok"));
        QVERIFY(writer->wait(20000));
        QCOMPARE(a->run("ask 52 off"), QStringLiteral("ok"));
        QVERIFY(written);
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, 20000);
        QCOMPARE(changed.at(0).at(0).value<quint8>(), quint8(idA));
        QCOMPARE(changed.at(1).at(0).value<quint8>(), quint8(idB));
        QCOMPARE(settings->readSetting(QStringLiteral("curDevice.x")).toInt(), 2);

        settings.reset(); // saved
        const QJsonObject file = config.fileObject();
        QVERIFY(!hasGroup(file, first));
        QCOMPARE(storedValue(file, second, QStringLiteral("x")), QVariant(2));
    }

    // The device holds its identifier 1.5 s: the GUI thread's reads of its settings are answered
    // at once (nothing yet), a worker's read waits for the key and has the value, and once the
    // key is announced the GUI thread has it too.
    void aSlowIdentifierIsAwaitedOnAWorker()
    {
        QCOMPARE(a->run("deviceid 5151515151515151"), QStringLiteral("ok"));
        ConfigFolder config;
        KtLibDeviceSource source(lib);
        KtSettings settings(&source);
        makeCurrent(source, idA);
        QVERIFY(settings.writeSetting(QStringLiteral("curDevice.slow"), 5));
        makeCurrent(source, 255);

        QCOMPARE(a->run("hold 52 1500"), QStringLiteral("ok"));
        auto released = qScopeGuard([this] { a->run("hold 52 0"); });
        QSignalSpy ready(&settings, &KtSettings::deviceKeyReady);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("still being read")));
        lib->setCurrentDevice(idA);
        QVERIFY(settings.deviceKeyPending());
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!settings.readSetting(QStringLiteral("curDevice.slow")).isValid());
        QVERIFY(settings.enumerateKeys(QStringLiteral("curDevice")).isEmpty());
        QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
        std::atomic<int> onWorker{-1};
        std::unique_ptr<QThread> reader(
            QThread::create([&] { onWorker = settings.readSetting(QStringLiteral("curDevice.slow")).toInt(); }));
        reader->start();
        QVERIFY(reader->wait(20000));
        QCOMPARE(onWorker.load(), 5);
        QVERIFY(clock.elapsed() >= 1000);
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 20000);
        QCOMPARE(settings.readSetting(QStringLiteral("curDevice.slow")).toInt(), 5);
    }

    // The device holds its identifier until the test lets it go. The GUI thread's changes of the
    // device's settings meanwhile are in effect at once and written to the device's group, in the
    // order they were made, once the identifier comes; the file does not claim them before. Where
    // the identifier never comes for them (the device refuses it; another device is chosen first
    // and this one answers then) they are told as an unsaved setting is, or written to the group
    // of the device they were made for.
    void changesWhileTheIdentifierIsHeld_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("the identifier comes") << QStringLiteral("comes");
        QTest::newRow("the device refuses it") << QStringLiteral("refused");
        QTest::newRow("another device is chosen first") << QStringLiteral("switched");
    }

    void changesWhileTheIdentifierIsHeld()
    {
        QFETCH(QString, then);
        const QByteArray first = QByteArray::fromHex("7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a");
        const QByteArray second = QByteArray::fromHex("8b8b8b8b8b8b8b8b8b8b8b8b8b8b8b8b");
        QCOMPARE(a->run("deviceid " + QString::fromLatin1(first.toHex())), QStringLiteral("ok"));
        QCOMPARE(b->run("deviceid " + QString::fromLatin1(second.toHex())), QStringLiteral("ok"));
        ConfigFolder config;
        KtLibDeviceSource source(lib);
        auto settings = std::make_unique<KtSettings>(&source);
        makeCurrent(source, idA);
        QVERIFY(settings->writeSetting(QStringLiteral("curDevice.kept"), 1));
        QVERIFY(settings->writeSetting(QStringLiteral("curDevice.changed"), 1));
        QVERIFY(settings->writeSetting(QStringLiteral("curDevice.removed"), 1));
        makeCurrent(source, 255);
        QVERIFY(settings->flush());

        auto restored = qScopeGuard([this] {
            a->run("hold 52 0");
            a->run("release 52");
            a->run("namelocked off");
            a->run("pin");
        });
        if (then == "refused") {
            // Locked, the device keeps its identifier to itself (0x6982).
            QCOMPARE(a->run("pin held"), QStringLiteral("ok"));
            QCOMPARE(a->run("namelocked on"), QStringLiteral("ok"));
        }
        QCOMPARE(a->run("hold 52 60000"), QStringLiteral("ok"));
        QCOMPARE(a->run("requests clear"), QStringLiteral("ok"));
        QSignalSpy ready(settings.get(), &KtSettings::deviceKeyReady);
        QSignalSpy missing(settings.get(), &KtSettings::deviceKeyMissing);
        QSignalSpy changed(settings.get(), &KtSettings::settingChanged);
        QSignalSpy failures(settings.get(), &KtSettings::saveFailureChanged);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("still being read")));
        lib->setCurrentDevice(idA);
        QVERIFY(settings->deviceKeyPending());

        QVERIFY(settings->writeSetting(QStringLiteral("curDevice.changed"), 2));
        QVERIFY(settings->writeSetting(QStringLiteral("CURDEVICE.changed"), 3));
        QVERIFY(settings->writeSetting(QStringLiteral("curDevice.added"), QStringLiteral("new")));
        QVERIFY(settings->writeSetting(QStringLiteral("curDevice.Sub.count"), 5));
        QVERIFY(settings->removeSetting(QStringLiteral("curDevice.removed")));
        QCOMPARE(changed.count(), 4);
        QCOMPARE(changed.at(1).at(1).toInt(), 3);
        // What the interface shows meanwhile is what is in effect.
        QCOMPARE(settings->readSetting(QStringLiteral("curDevice.changed")).toInt(), 3);
        QCOMPARE(settings->readSetting(QStringLiteral("CurDevice.changed"), KtInfo::ST_String).toString(),
            QStringLiteral("3"));
        QCOMPARE(settings->readSetting(QStringLiteral("curDevice.added")).toString(), QStringLiteral("new"));
        QCOMPARE(settings->readSetting(QStringLiteral("curDevice.SUB.count")).toInt(), 5);
        QVERIFY(!settings->readSetting(QStringLiteral("curDevice.sub.Count")).isValid());
        QVERIFY(!settings->readSetting(QStringLiteral("curDevice.removed")).isValid());
        QVERIFY(!settings->flush());
        QVERIFY(settings->deviceKeyPending());

        // The identifier's request is at the device, held.
        QTRY_COMPARE_WITH_TIMEOUT(a->run("requests 52"), QStringLiteral("1"), 20000);
        if (then == "switched") {
            // Announced once the first device has answered: the changes are announced in order.
            lib->setCurrentDevice(idB);
            QVERIFY(!settings->readSetting(QStringLiteral("curDevice.changed")).isValid());
            QVERIFY(settings->writeSetting(QStringLiteral("curDevice.other"), 9));
        }
        QCOMPARE(a->run("release 52"), QStringLiteral("1"));

        const QString reason = QStringLiteral("The device's identifier could not be read");
        if (then == "comes") {
            QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 20000);
            QCOMPARE(settings->readSetting(QStringLiteral("curDevice.changed")).toInt(), 3);
            QCOMPARE(settings->readSetting(QStringLiteral("curDevice.kept")).toInt(), 1);
            QVERIFY(!settings->readSetting(QStringLiteral("curDevice.removed")).isValid());
            QCOMPARE(settings->readSetting(QStringLiteral("curDevice.sub.count")).toInt(), 5);
            QCOMPARE(settings->enumerateKeys(QStringLiteral("curDevice")).size(), 3);
            QVERIFY(settings->flush());
        } else if (then == "refused") {
            QTRY_COMPARE_WITH_TIMEOUT(missing.count(), 1, 20000);
            QTRY_COMPARE_WITH_TIMEOUT(failures.count(), 1, 20000);
            QCOMPARE(failures.at(0).at(0).toString(), reason);
            QCOMPARE(settings->saveFailure(), reason);
            QVERIFY(!settings->readSetting(QStringLiteral("curDevice.changed")).isValid());
            QVERIFY(!settings->writeSetting(QStringLiteral("curDevice.changed"), 4));
        } else {
            // The store has the second device's key once the first device's answer is taken.
            QTRY_VERIFY_WITH_TIMEOUT(!settings->deviceKeyPending(), 20000);
            QCOMPARE(settings->readSetting(QStringLiteral("curDevice.other")).toInt(), 9);
            QVERIFY(!settings->readSetting(QStringLiteral("curDevice.changed")).isValid());
        }
        QCOMPARE(failures.count(), then == "refused" ? 1 : 0);

        settings.reset(); // saved
        const QJsonObject file = config.fileObject();
        const bool lost = then == "refused";
        QCOMPARE(storedValue(file, first, QStringLiteral("kept")), QVariant(1));
        QCOMPARE(storedValue(file, first, QStringLiteral("changed")), lost ? QVariant(1) : QVariant(3));
        QCOMPARE(storedValue(file, first, QStringLiteral("added")),
            lost ? QVariant() : QVariant(QStringLiteral("new")));
        QCOMPARE(storedValue(file, first, QStringLiteral("removed")), lost ? QVariant(1) : QVariant());
        QCOMPARE(storedValue(file, second, QStringLiteral("other")),
            then == "switched" ? QVariant(9) : QVariant());
        QVERIFY(!storedValue(file, second, QStringLiteral("changed")).isValid());
    }

    // Writes right after each of many quick switches: each is in the group of the device that
    // was current when it was made, and none is missing (made on a worker, which waits for the
    // key the GUI thread does not wait for).
    void writesDuringQuickSwitches()
    {
        const QByteArray first = QByteArray::fromHex("e5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e5");
        const QByteArray second = QByteArray::fromHex("f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6");
        QCOMPARE(a->run("deviceid " + QString::fromLatin1(first.toHex())), QStringLiteral("ok"));
        QCOMPARE(b->run("deviceid " + QString::fromLatin1(second.toHex())), QStringLiteral("ok"));
        ConfigFolder config;
        QList<uchar> writtenFor;
        {
            KtLibDeviceSource source(lib);
            KtSettings settings(&source);
            quint32 seed = 44;
            for (int i = 0; i < 60; ++i) {
                seed = seed * 1103515245u + 12345u;
                const uchar device = (seed >> 16) % 3 == 0 ? 0xFF : ((seed >> 16) % 3 == 1 ? idA : idB);
                lib->setCurrentDevice(device);
                std::atomic<bool> ok{false};
                std::unique_ptr<QThread> writer(QThread::create(
                    [&] { ok = settings.writeSetting(QStringLiteral("curDevice.w%1").arg(i), i); }));
                writer->start();
                QVERIFY(writer->wait(20000));
                QCOMPARE(ok.load(), device != 0xFF);
                writtenFor.append(device);
            }
        }
        const QJsonObject file = config.fileObject();
        for (int i = 0; i < writtenFor.size(); ++i) {
            const QString name = QStringLiteral("w%1").arg(i);
            const QVariant inFirst = storedValue(file, first, name);
            const QVariant inSecond = storedValue(file, second, name);
            QCOMPARE(inFirst, writtenFor[i] == idA ? QVariant(i) : QVariant());
            QCOMPARE(inSecond, writtenFor[i] == idB ? QVariant(i) : QVariant());
        }
    }
};

QTEST_GUILESS_MAIN(KtLibDeviceSourceTest)
#include "KtLibDeviceSource_e2e_test.moc"
