// The password manager with wallets of two device emulators (behind the real library and the
// bridge), read by the program's own device and wallet lists, and the password store on a Secret
// Service of the test's own: a password stored and persisted comes back under the device list's
// identifier hash, a new manager loads it, a password changed through the wallet list is no longer
// offered, the global password serves a second device with the same password identifier as the
// device list reads it after the PIN, and at the most detailed log level the program's log holds
// neither the passwords nor the store's key.

#include "PassManTesting.h"
#include "application/KtPassMan.h"
#include "application/StoredCredentials.h"
#include "bridge/KtLib.h"
#include "models/DeviceListTesting.h"
#include "models/KtDevices.h"
#include "models/KtWallets.h"
#include "models/WalletsProgramTesting.h"
#include "services/KtDebugLog.h"
#include "services/KtSettings.h"
#include "support/EmulatorProcess.h"
#include "support/PrivateKeyring.h"

#include <tamberlib/TamberLib.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>

namespace {

// The bus first: its daemon must not load the stand-ins, which the last start preloads; the
// fixture server (the wallet list's backend) before them for the same reason.
const ktest::PrivateKeyringSession keyringSession;
[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();
const ktest::PreloadedStandIns preloaded;

using passmantest::Answer;
using passmantest::Answers;
using storedcredentials::kRoot;

std::atomic<KtLib *> logBridge{ nullptr };

// The library's device events (to the device list) and log lines, as the composition root hands
// them on.
void hear(void *context, uint32_t kind, void *data)
{
    ktest::relayDeviceCallback(context, kind, data);
    if (kind == CBM_LogLine && data)
        if (KtLib *bridge = logBridge.load()) {
            const auto *line = static_cast<const logLineS *>(data);
            emit bridge->logIt(KtInfo::DebugLevelE(line->level), QString::fromUtf8(line->text ? line->text : ""));
        }
}

const QString kWalletPassword = QStringLiteral("Wället-password-1");
const QString kGlobalPassword = QStringLiteral("global-PIN-9876");

} // namespace

class KtPassManE2eTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    std::unique_ptr<ktest::HttpsFixture> server;
    std::unique_ptr<ktest::KeyringDaemon> daemon;
    std::unique_ptr<ktest::EmulatorProcess> a, b;
    uchar idA = 0xFF, idB = 0xFF;
    KtLib *lib = nullptr;
    std::unique_ptr<KtDebugLog> log;
    std::unique_ptr<KtDevices> devices;
    std::unique_ptr<ktest::WalletsProgram> program;
    QString address;

    KtSettings *settings() const { return program->settings.get(); }
    KtWallets *wallets() const { return program->wallets.get(); }

    std::unique_ptr<KtPassMan> makeManager()
    {
        auto manager = std::make_unique<KtPassMan>(settings(), program->currencies.get(), wallets(), devices.get());
        if (passmantest::availabilityOf(*manager) != int(KtInfo::BA_Available))
            return nullptr;
        return manager;
    }

    // The password identifiers as the lists show them to the manager (-1: no row).
    int devicePassId(uchar device) const
    {
        const int row = devices->rowOfDevice(device);
        return row < 0 ? -1 : devices->data(devices->index(row, 0), KtPassMan::kDevicePassIdRole).toInt();
    }
    int walletPassId() const
    {
        const int row = wallets()->findAddress(KtInfo::WT_bitCoin, address);
        return row < 0 ? -1 : wallets()->data(wallets()->index(row, 0), KtPassMan::kWalletPassIdRole).toInt();
    }

    // Sets the device's global PIN on the emulator and enters it through the device list, which
    // reads the device's row again before it answers.
    bool enterNewPin(ktest::EmulatorProcess &emulator, uchar device, const QString &pin)
    {
        if (emulator.run("pin " + pin) != QStringLiteral("ok"))
            return false;
        QSignalSpy entered(devices.get(), &KtDevices::globalPinEntered);
        devices->enterGlobalPin(device, pin);
        if (!QTest::qWaitFor([&] { return !entered.isEmpty(); }, 30000))
            return false;
        return entered.at(0).at(0).value<KtInfo::ErrorCodeE>() == KtInfo::EC_NO_ERROR && entered.at(0).at(1).toInt() == device;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(qEnvironmentVariableIsSet("KETTARA_BRIDGE_PRELOADED"));
        qRegisterMetaType<callbackMsgE>("callbackMsgE");
        server = ktest::HttpsFixture::Adopt();
        QVERIFY2(server, "no fixture server was handed over");
        QVERIFY(folder.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("HALVERN"));
        QCoreApplication::setApplicationName(QStringLiteral("Kettara"));
        daemon = std::make_unique<ktest::KeyringDaemon>("keyring-password");
        QVERIFY(daemon->ready);

        a = std::make_unique<ktest::EmulatorProcess>(folder.path(), "a");
        b = std::make_unique<ktest::EmulatorProcess>(folder.path(), "b");
        QVERIFY(a->running() && b->running());
        QCOMPARE(a->run("deviceid 0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a"), QString("ok"));
        QCOMPARE(b->run("deviceid 0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b"), QString("ok"));
        // Devices of firmware before 3 share the bus with no other: these may.
        QCOMPARE(a->run("version 3.1.7"), QString("ok"));
        QCOMPARE(b->run("version 3.1.7"), QString("ok"));
        ktest::plugEmulator(*a, "/dev/hidraw70", false);
        ktest::plugEmulator(*b, "/dev/hidraw71", false);
        lib = new KtLib;
        log = std::make_unique<KtDebugLog>(KtInfo::DL_Extended, [this] { return folder.path(); });
        connect(lib, &KtLib::logIt, log.get(), &KtDebugLog::onLogData, Qt::DirectConnection);
        logBridge = lib;
        QCOMPARE(tl_Init(hear, nullptr, 1, KtInfo::DL_Extended, 0), 0);
        const QList<int> found = lib->Devices();
        QCOMPARE(found.size(), 2);
        idA = uchar(found[0]);
        idB = uchar(found[1]);

        // One Bitcoin wallet on the first device.
        const QByteArray password = kWalletPassword.toUtf8();
        char made[128];
        uint16_t length = sizeof made;
        QCOMPARE(tl_GenerateWallet(idA, KtInfo::WT_bitCoin, reinterpret_cast<const uint8_t *>(password.constData()),
                     uint16_t(password.size()), nullptr, 0, made, &length, nullptr),
            uint16_t(KtInfo::EC_NO_ERROR));
        address = QString::fromLatin1(made, qstrnlen(made, length));

        // The program's device list over both devices, and its wallet list of the first one.
        devices = std::make_unique<KtDevices>(lib);
        ktest::callbackTarget().store(devices.get());
        QTRY_COMPARE_WITH_TIMEOUT(devices->rowCount(), 2, 30000);
        QList<KtInfo::AddressTypeE> types;
        QTRY_VERIFY_WITH_TIMEOUT(devices->cachedAddressTypes(idA, KtInfo::WT_bitCoin, &types), 30000);
        program = std::make_unique<ktest::WalletsProgram>(lib, devices.get());
        program->source.setId(idA, QByteArray::fromHex("0a0a0a0a"));
        program->source.select(idA);
        QVERIFY(program->load(idA));
        QVERIFY(wallets()->findAddress(KtInfo::WT_bitCoin, address) >= 0);
        QCOMPARE(devicePassId(idA), 0);
        QCOMPARE(devicePassId(idB), 0);
    }

    void cleanupTestCase()
    {
        logBridge = nullptr;
        ktest::callbackTarget().store(nullptr);
        if (lib)
            QCOMPARE(lib->shutdown(), 0);
        program.reset();
        devices.reset();
        delete lib;
        log.reset();
        a.reset();
        b.reset();
        if (daemon)
            daemon->stop();
        server.reset();
    }

    void aRememberedPasswordLastsUntilItChanges()
    {
        auto manager = makeManager();
        QVERIFY(manager);
        Answers answers(manager.get());
        QVERIFY(!manager->isPassAvailable(idA, KtInfo::WT_bitCoin, address));
        manager->storePassword(idA, KtInfo::WT_bitCoin, address, kWalletPassword, true);
        Answer stored = answers.next();
        QCOMPARE(stored.kind, Answer::stored);
        QCOMPARE(stored.address, address);

        // The entry in its stored form, under the hash of the identifier the device was given,
        // with the wallet's password identifier as the wallet list shows it.
        const QByteArray tableKey = QCryptographicHash::hash(QByteArray::fromHex("0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a"), QCryptographicHash::Sha256);
        QCOMPARE(devices->deviceIdHash(idA), tableKey);
        const QString hash = QString::fromLatin1(QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Sha256).toHex());
        const QString key = kRoot + u'.' + QString::fromLatin1(tableKey.toBase64(QByteArray::Base64UrlEncoding))
            + QStringLiteral(".BitCoin1.") + hash;
        const QString value = settings()->readSetting(key).toString();
        const int before = walletPassId();
        QVERIFY(before >= 0);
        QCOMPARE(value.section(QStringLiteral(";;"), 0, 0), QString::number(before));
        QCOMPARE(value.section(QStringLiteral(";;"), 1).size(), 2 * (16 + 32));

        // A new manager loads it once the store is available.
        manager.reset();
        auto later = makeManager();
        QVERIFY(later);
        Answers laterAnswers(later.get());
        QVERIFY(later->isPassAvailable(idA, KtInfo::WT_bitCoin, address));
        QVERIFY(!later->isPassAvailable(idB, KtInfo::WT_bitCoin, address));
        later->requestPassword(idA, KtInfo::WT_bitCoin, address);
        const Answer back = laterAnswers.next();
        QCOMPARE(back.kind, Answer::available);
        QCOMPARE(back.password, kWalletPassword);

        // Changed through the wallet list: the wallet's identifier moves on, the password is not
        // offered.
        QSignalSpy changed(wallets(), &KtWallets::passwordChanged);
        wallets()->changeWalletPassword(KtInfo::WT_bitCoin, address, kWalletPassword, QStringLiteral("another"));
        QVERIFY(QTest::qWaitFor([&] { return !changed.isEmpty(); }, 30000));
        QCOMPARE(changed.at(0).at(0).value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(walletPassId(), before + 1);
        QVERIFY(!later->isPassAvailable(idA, KtInfo::WT_bitCoin, address));
        later->requestPassword(idA, KtInfo::WT_bitCoin, address);
        const Answer refused = laterAnswers.next(0);
        QCOMPARE(refused.kind, Answer::cancelled);
        QCOMPARE(refused.error, int(KtInfo::BE_DontUse));

        // Stored again under the new identifier, it is offered again.
        later->storePassword(idA, KtInfo::WT_bitCoin, address, QStringLiteral("another"), true);
        QCOMPARE(laterAnswers.next().kind, Answer::stored);
        QVERIFY(later->isPassAvailable(idA, KtInfo::WT_bitCoin, address));
    }

    void theGlobalPasswordServesEveryDeviceWithItsIdentifier()
    {
        // Both devices get a global PIN of their own: both identifiers, as the device list reads
        // them again after the PIN, move to 1.
        QVERIFY(enterNewPin(*a, idA, QStringLiteral("1111")));
        QVERIFY(enterNewPin(*b, idB, QStringLiteral("2222")));
        QCOMPARE(devicePassId(idA), 1);
        QCOMPARE(devicePassId(idB), 1);

        auto manager = makeManager();
        QVERIFY(manager);
        Answers answers(manager.get());
        QVERIFY(!manager->isGlobalPassStored());
        manager->storePassword(idA, KtInfo::WT_bitCoin, QString(), kGlobalPassword, true);
        QCOMPARE(answers.next().kind, Answer::stored);
        QVERIFY(manager->isGlobalPassStored());
        QVERIFY(manager->isPassAvailable(idB, KtInfo::WT_bitCoin, QString()));
        manager->requestPassword(idB, KtInfo::WT_bitCoin, QString());
        const Answer back = answers.next();
        QCOMPARE(back.kind, Answer::available);
        QCOMPARE(back.password, kGlobalPassword);

        // The second device's PIN changes: not for it any more, still for the first.
        QVERIFY(enterNewPin(*b, idB, QStringLiteral("3333")));
        QCOMPARE(devicePassId(idB), 2);
        QCOMPARE(devicePassId(idA), 1);
        QVERIFY(!manager->isPassAvailable(idB, KtInfo::WT_bitCoin, QString()));
        QVERIFY(manager->isPassAvailable(idA, KtInfo::WT_bitCoin, QString()));
        manager->requestPassword(idB, KtInfo::WT_bitCoin, QString());
        QCOMPARE(answers.next(0).error, int(KtInfo::BE_DontUse));
        QVERIFY(manager->isGlobalPassStored());
    }

    // Last: reads the whole log of the run.
    void theLogHoldsNoSecret()
    {
        const QByteArray keyText = ktest::runTool(QStringLiteral("secret-tool"),
            { QStringLiteral("lookup"), QStringLiteral("credential"), QStringLiteral("KettaraPassAccount1_1") })
                                       .value_or(QByteArray());
        QCOMPARE(keyText.size(), 64);
        QTest::qWait(200);
        const QByteArray written = log->currentLog();
        QVERIFY2(!written.isEmpty(), "the library's lines at the most detailed level are in the log");
        for (const QString &secret : { kWalletPassword, kGlobalPassword, QStringLiteral("another") }) {
            const QByteArray text = secret.toUtf8();
            QVERIFY2(!written.contains(text), text.constData());
            QVERIFY(!written.contains(text.toHex()));
            QVERIFY(!written.contains(text.toBase64()));
        }
        QVERIFY(!written.contains(keyText));
        QVERIFY(!written.contains(keyText.toUpper()));
        QVERIFY(!written.contains(QByteArray::fromHex(keyText)));
        QVERIFY(!written.contains(QByteArray::fromHex(keyText).toBase64()));
    }
};

QTEST_GUILESS_MAIN(KtPassManE2eTest)
#include "KtPassMan_e2e_test.moc"
