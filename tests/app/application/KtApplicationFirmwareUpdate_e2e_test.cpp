// The application object's firmware update against the real library and a device emulator: an
// image read from a file goes to the device, which runs the new version once it is back; a file
// that is missing, empty or larger than any firmware is answered EC_FILE_INVALID and nothing at
// all reaches the device (no newest release fetched in its place); two updates at once each keep
// their own image until their own answer.

#include "application/KtApplication.h"
#include "bridge/BridgeTesting.h"
#include "bridge/KtLib.h"
#include "support/EmulatorProcess.h"

#include <tamberlib/TamberLib.h>

#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <dlfcn.h>

#include <cstdlib>

namespace {

// No update host answers: the library's own download of the newest firmware fails at once.
[[maybe_unused]] const int noUpdateHost = ::setenv("KETTARA_UPDATE_HOST", "127.0.0.1:1", 1);
const ktest::PreloadedStandIns preloaded;

void hear(void *, uint32_t kind, void *data)
{
    if (kind == CBM_DeviceAdded)
        ktest::DeviceArrivals::noteArrival(data);
}

const char *const devicePath = "/dev/hidraw63";

} // namespace

class KtApplicationFirmwareUpdateTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder_;
    std::unique_ptr<ktest::EmulatorProcess> device_;
    uchar id_ = 0xFF;
    KtLib *lib_ = nullptr;
    KtApplication *app_ = nullptr;

    QString firmwareFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(folder_.path() + "/" + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return QUrl::fromLocalFile(file.fileName()).toString();
    }

    static QByteArray releasedImage()
    {
        QFile file(QStringLiteral(KETTARA_SOURCE_DIR "/tests/fixtures/replies/firmware-3.9.1.bin"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The device's version as the library reads it, after an unplug and a replug.
    QString versionAfterReplug()
    {
        using PostF = void (*)(const char *, const char *);
        using RemoveF = void (*)(const char *);
        auto post = reinterpret_cast<PostF>(::dlsym(RTLD_DEFAULT, "kettara_fakeudev_post"));
        auto remove = reinterpret_cast<RemoveF>(::dlsym(RTLD_DEFAULT, "kettara_fakehid_remove_device"));
        if (!post || !remove)
            return "no stand-ins";
        remove(devicePath);
        post("remove", devicePath);
        for (int waited = 0; waited < 20000 && lib_->Devices().contains(id_); waited += 20)
            QTest::qWait(20);
        id_ = ktest::plugEmulator(*device_, devicePath, true);
        if (id_ == 0xFF)
            return "not back";
        const QVariantMap v = lib_->FirmwareVersion(id_);
        return QStringLiteral("%1.%2.%3").arg(v["major"].toInt()).arg(v["minor"].toInt()).arg(v["revision"].toInt());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(qEnvironmentVariableIsSet("KETTARA_BRIDGE_PRELOADED"));
        QVERIFY(folder_.isValid());
        qputenv("XDG_CACHE_HOME", QFile::encodeName(folder_.path() + "/cache"));
        device_ = std::make_unique<ktest::EmulatorProcess>(folder_.path(), "fw");
        QVERIFY(device_->running());
        ktest::plugEmulator(*device_, devicePath, false);
        QCOMPARE(tl_Init(hear, nullptr, 1, 0, 0), 0);
        lib_ = new KtLib;
        const QList<int> devices = lib_->Devices();
        QCOMPARE(devices.size(), 1);
        id_ = uchar(devices[0]);
        app_ = new KtApplication(lib_, qApp, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    }

    void cleanupTestCase()
    {
        delete app_;
        if (lib_) {
            QCOMPARE(lib_->shutdown(), 0);
            delete lib_;
        }
        device_.reset();
    }

    void noImageIsSentFor_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("a missing file") << QUrl::fromLocalFile(folder_.path() + "/missing.bin").toString();
        QTest::newRow("an empty file") << firmwareFile("empty.bin", QByteArray());
        QTest::newRow("a file over 16 MiB")
            << firmwareFile("huge.bin", QByteArray(int(KtApplication::kMaxFirmwareBytes) + 1, 'f'));
    }

    void noImageIsSentFor()
    {
        QFETCH(QString, path);
        QVERIFY(!path.isEmpty());
        const QVariantMap before = lib_->FirmwareVersion(id_);
        QCOMPARE(device_->run("requests clear"), QString("ok"));
        QSignalSpy updated(app_, &KtApplication::firmwareUpdated);
        app_->updateFirmware(id_, path);
        QVERIFY(updated.wait(30000));
        QCOMPARE(updated.size(), 1);
        QCOMPARE(updated[0][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_FILE_INVALID);
        QCOMPARE(updated[0][1].value<uchar>(), id_);
        QCOMPARE(device_->run("pending"), QString("0")); // the device was never asked
        QCOMPARE(device_->run("requests 20"), QString("0"));
        QCOMPARE(lib_->FirmwareVersion(id_), before);
    }

    void anImageFromAFileIsInstalled()
    {
        const QByteArray image = releasedImage();
        QVERIFY(!image.isEmpty());
        QSignalSpy updated(app_, &KtApplication::firmwareUpdated);
        app_->updateFirmware(id_, firmwareFile("firmware.bin", image));
        QCOMPARE(device_->run("wait 1 20000"), QString("ok"));
        QCOMPARE(device_->run("confirm"), QString("ok"));
        QVERIFY(updated.wait(60000));
        QCOMPARE(updated[0][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(updated[0][1].value<uchar>(), id_);
        QCOMPARE(versionAfterReplug(), QString("3.9.1"));
    }

    void twoUpdatesEachKeepTheirImage()
    {
        // The first is refused by the user while the second waits its turn.
        const QString path = firmwareFile("again.bin", releasedImage());
        QSignalSpy updated(app_, &KtApplication::firmwareUpdated);
        app_->updateFirmware(id_, path);
        app_->updateFirmware(id_, path);
        QCOMPARE(device_->run("wait 1 20000"), QString("ok"));
        QCOMPARE(device_->run("refuse"), QString("ok"));
        QCOMPARE(device_->run("wait 1 20000"), QString("ok"));
        QCOMPARE(device_->run("refuse"), QString("ok"));
        QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 2, 60000);
        for (const QList<QVariant> &answer : updated) {
            QVERIFY(answer[0].value<KtInfo::ErrorCodeE>() != KtInfo::EC_NO_ERROR);
            QCOMPARE(answer[1].value<uchar>(), id_);
        }
    }
};

QTEST_MAIN(KtApplicationFirmwareUpdateTest)
#include "KtApplicationFirmwareUpdate_e2e_test.moc"
