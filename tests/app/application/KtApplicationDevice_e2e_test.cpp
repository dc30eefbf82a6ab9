// The application object's pass-throughs to the library and the inactivity lock, against the real
// libtamberlib.so and a device emulator (kettara_emulatord) played through its control socket:
// a PIN entered on the device starts the lock's timer (on a scaled minute) and no device current
// stops it, addresses are checked and typed by the library, and a command the device holds is
// abandoned.

#include "application/KtApplication.h"
#include "bridge/BridgeTesting.h"
#include "bridge/KtLib.h"
#include "services/KtSettings.h"
#include "support/EmulatorProcess.h"

#include <tamberlib/TamberLib.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const ktest::PreloadedStandIns preloaded;

void hear(void *, uint32_t kind, void *data)
{
    if (kind == CBM_DeviceAdded)
        ktest::DeviceArrivals::noteArrival(data);
}

const QString legacy = QStringLiteral("1BoatSLRHtKNngkdXEeobR76b53LETtpyT");

} // namespace

class KtApplicationDeviceTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder_;
    std::unique_ptr<ktest::EmulatorProcess> device_;
    uchar id_ = 0xFF;
    KtLib *lib_ = nullptr;
    KtSettings *settings_ = nullptr;
    KtApplication *app_ = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(qEnvironmentVariableIsSet("KETTARA_BRIDGE_PRELOADED"));
        QVERIFY(folder_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_.path() + "/config"));
        device_ = std::make_unique<ktest::EmulatorProcess>(folder_.path(), "a");
        QVERIFY(device_->running());
        ktest::plugEmulator(*device_, "/dev/hidraw62", false);
        QCOMPARE(tl_Init(hear, nullptr, 1, 0, 0), 0);
        lib_ = new KtLib;
        const QList<int> devices = lib_->Devices();
        QCOMPARE(devices.size(), 1);
        id_ = uchar(devices[0]);
        lib_->setCurrentDevice(id_);
        QTRY_COMPARE(lib_->currentDevice(), id_);
        settings_ = new KtSettings;
        app_ = new KtApplication(lib_, qApp, nullptr, settings_, nullptr, nullptr, nullptr, nullptr);
    }

    void cleanupTestCase()
    {
        delete app_;
        delete settings_;
        if (lib_) {
            QCOMPARE(lib_->shutdown(), 0);
            delete lib_;
        }
        device_.reset();
    }

    void aPinEnteredStartsTheLock()
    {
        const int minute = 100;
        KtApplication::setMinuteLength(minute);
        QVERIFY(settings_->writeSetting("programSettings.inactivityTimeoutMinutes", 3));
        app_->suspendInactiveTimeout(true);
        QCOMPARE(device_->run("pin 1234"), QString("ok"));
        QSignalSpy expired(app_, &KtApplication::appInactiveTimeout);

        lib_->EnterGlobalPin(id_, QStringLiteral("0000"));
        QueuedSignalSpy entered(lib_, &KtLib::globalPinEntered);
        QTRY_COMPARE_WITH_TIMEOUT(entered.count(), 1, 20000);
        QCoreApplication::processEvents();
        QVERIFY(!app_->inactivityTimerActive()); // a wrong PIN changes nothing

        QElapsedTimer clock;
        clock.start();
        lib_->EnterGlobalPin(id_, QStringLiteral("1234"));
        QTRY_COMPARE_WITH_TIMEOUT(entered.count(), 2, 20000);
        QCOMPARE(entered[1][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        QTRY_VERIFY(app_->inactivityTimerActive());
        QCOMPARE(app_->inactivityInterval(), 3 * minute);
        QVERIFY(expired.wait(20 * minute));
        QVERIFY(clock.elapsed() >= 3 * minute - 20);
    }

    // A timer running while a device is current (restarted, say, as the lock closes its popups)
    // stops once no device is current, and the popups closed after it do not start it, so the
    // locked screen is not locked again a period later; one started by the PIN of an unlock in
    // progress is kept when the news of the lock before it comes late.
    void noDeviceCurrentStopsTheLockButNotAnUnlocksTimer()
    {
        // Whole minutes: the timer cannot run out by itself while the test waits.
        KtApplication::setMinuteLength(60000);
        QVERIFY(settings_->writeSetting("programSettings.inactivityTimeoutMinutes", 3));
        QCOMPARE(lib_->currentDevice(), id_);
        const auto current = qScopeGuard([this] {
            settings_->writeSetting("programSettings.inactivityTimeoutMinutes", 0);
            lib_->setCurrentDevice(id_);
            if (!QTest::qWaitFor([this] { return lib_->currentDevice() == id_; }, 20000))
                qWarning("the device did not become current again");
        });
        app_->suspendInactiveTimeout(false);
        QVERIFY(app_->inactivityTimerActive());
        lib_->setCurrentDevice(0xFF);
        QTRY_VERIFY_WITH_TIMEOUT(!app_->inactivityTimerActive(), 20000);
        // Nor do popups closed on the locked screen start it.
        app_->suspendInactiveTimeout(false);
        QVERIFY(!app_->inactivityTimerActive());

        app_->onGlobalPinEntered(KtInfo::EC_NO_ERROR, id_);
        QVERIFY(app_->inactivityTimerActive());
        emit lib_->currentDeviceChanged(0xFF);
        QVERIFY(app_->inactivityTimerActive());

        // That unlock's device current, then gone (unplugged): the timer stops as well.
        lib_->setCurrentDevice(id_);
        QTRY_COMPARE_WITH_TIMEOUT(lib_->currentDevice(), id_, 20000);
        QVERIFY(app_->inactivityTimerActive());
        lib_->setCurrentDevice(0xFF);
        QTRY_VERIFY_WITH_TIMEOUT(!app_->inactivityTimerActive(), 20000);
    }

    void addressesThroughTheLibrary()
    {
        QVERIFY(app_->isInputValid(KtInfo::WT_bitCoin, KtInfo::IT_address, legacy));
        QVERIFY(!app_->isInputValid(KtInfo::WT_bitCoin, KtInfo::IT_address, legacy.left(33) + "X"));
        QVERIFY(!app_->isInputValid(KtInfo::WT_bitCoin, KtInfo::IT_address, QString()));
        QCOMPARE(app_->addressType(id_, KtInfo::WT_bitCoin, legacy), KtInfo::AT_PKH);

        // To the native segwit form of the same key hash, and back.
        const QString segwit = app_->addressToType(id_, KtInfo::WT_bitCoin, legacy, KtInfo::AT_P2WPKH, QString());
        QVERIFY2(segwit.startsWith("bc1q"), qPrintable(segwit));
        QCOMPARE(app_->addressType(id_, KtInfo::WT_bitCoin, segwit), KtInfo::AT_P2WPKH);
        QVERIFY(app_->isInputValid(KtInfo::WT_bitCoin, KtInfo::IT_address, segwit));
        QCOMPARE(app_->addressToType(id_, KtInfo::WT_bitCoin, segwit, KtInfo::AT_PKH, QString()), legacy);
        QCOMPARE(app_->addressToType(id_, KtInfo::WT_bitCoin, "not an address", KtInfo::AT_PKH, QString()), QString());
    }

    void aHeldCommandIsAbandoned()
    {
        QCOMPARE(device_->run("ask 53 on"), QString("ok"));
        QueuedSignalSpy reset(lib_, &KtLib::rNGSeedReset);
        lib_->ResetRNGSeed(id_);
        QCOMPARE(device_->run("wait 1 20000"), QString("ok"));
        app_->terminateCurrentAction();
        QTRY_COMPARE_WITH_TIMEOUT(reset.count(), 1, 20000);
        QCOMPARE(reset[0][1].value<uchar>(), id_);
        QVERIFY(reset[0][0].value<KtInfo::ErrorCodeE>() != KtInfo::EC_NO_ERROR);
        QCOMPARE(device_->run("reset"), QString("ok"));
        QCOMPARE(device_->run("ask 53 off"), QString("ok"));
    }
};

QTEST_MAIN(KtApplicationDeviceTest)
#include "KtApplicationDevice_e2e_test.moc"
