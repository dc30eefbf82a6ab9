// The password manager with wallets of two device emulators (behind the real library and the
// bridge) and the password store on a Secret Service of the test's own: a password stored and
// persisted comes back, a new manager loads it, a password changed on the device is no longer
// offered, the global password serves a second device with the same password identifier, and at
// the most detailed log level the program's log holds neither the passwords nor the store's key.

#include "PassManTesting.h"
#include "application/KtPassMan.h"
#include "application/StoredCredentials.h"
#include "bridge/KtLib.h"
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

// The bus first: its daemon must not load the stand-ins, which the second start preloads.
const ktest::PrivateKeyringSession keyringSession;
const ktest::PreloadedStandIns preloaded;

using passmantest::Answer;
using passmantest::Answers;
using storedcredentials::kRoot;

std::atomic<KtLib *> logBridge{ nullptr };

// The library's device events and log lines, as the composition root hands them on.
void hear(void *, uint32_t kind, void *data)
{
    if (kind == CBM_DeviceAdded)
        ktest::DeviceArrivals::noteArrival(data);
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
    std::unique_ptr<ktest::KeyringDaemon> daemon;
    std::unique_ptr<ktest::EmulatorProcess> a, b;
    uchar idA = 0xFF, idB = 0xFF;
    KtLib *lib = nullptr;
    std::unique_ptr<KtDebugLog> log;
    std::unique_ptr<KtSettings> settings;
    std::unique_ptr<passmantest::StandInDevices> devices;
    std::unique_ptr<passmantest::StandInWallets> wallets;
    QString address;

    std::unique_ptr<KtPassMan> makeManager()
    {
        auto manager = std::make_unique<KtPassMan>(settings.get(), nullptr, wallets.get(), devices.get());
        if (passmantest::availabilityOf(*manager) != int(KtInfo::BA_Available))
            return nullptr;
        return manager;
    }

    // The device's own password identifier, read from the device.
    static int devicePassId(uchar device)
    {
        uint8_t buffer[256], passId = 0;
        uint16_t length = sizeof buffer, userLength = 0;
        if (tl_WalletUserData(device, uint32_t(-1), "", buffer, &length, &userLength, &passId) != KtInfo::EC_NO_ERROR)
            return -1;
        return passId;
    }

    // The stand-in lists filled from the devices, as the device and wallet lists hold them.
    bool readDevices()
    {
        devices->rows.clear();
        for (const uchar id : { idA, idB }) {
            QByteArray identifier;
            if (lib->DeviceID(id, &identifier) != KtInfo::EC_NO_ERROR)
                return false;
            devices->rows.append({ id, identifier, devicePassId(id) });
        }
        const KtLib::libWalletDetailsWithErrS list = lib->WalletsOfTypes(idA, { KtInfo::WT_bitCoin });
        if (list.err != KtInfo::EC_NO_ERROR)
            return false;
        wallets->rows.clear();
        for (const KtLib::libWalletDetailsS &w : list.wallets)
            wallets->rows.append({ w.walletType, w.address, int(w.passId) });
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(qEnvironmentVariableIsSet("KETTARA_BRIDGE_PRELOADED"));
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

        settings = std::make_unique<KtSettings>();
        devices = std::make_unique<passmantest::StandInDevices>(lib);
        wallets = std::make_unique<passmantest::StandInWallets>(lib);
        QVERIFY(readDevices());
        QCOMPARE(wallets->rows.size(), 1);
        QCOMPARE(wallets->rows[0].address, address);
    }

    void cleanupTestCase()
    {
        logBridge = nullptr;
        tl_Finish();
        wallets.reset();
        devices.reset();
        delete lib;
        log.reset();
        a.reset();
        b.reset();
        if (daemon)
            daemon->stop();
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

        // The entry in its stored form, under the device's identifier hash.
        const QByteArray tableKey = QCryptographicHash::hash(devices->rows[0].identifier, QCryptographicHash::Sha256);
        const QString hash = QString::fromLatin1(QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Sha256).toHex());
        const QString key = kRoot + u'.' + QString::fromLatin1(tableKey.toBase64(QByteArray::Base64UrlEncoding))
            + QStringLiteral(".BitCoin1.") + hash;
        const QString value = settings->readSetting(key).toString();
        QCOMPARE(value.section(QStringLiteral(";;"), 0, 0), QString::number(wallets->rows[0].passId));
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

        // Changed on the device: the wallet's identifier moves on, the password is not offered.
        const QByteArray oldBytes = kWalletPassword.toUtf8(), newBytes = QByteArrayLiteral("another");
        QCOMPARE(tl_ChangeWalletPassword(idA, KtInfo::WT_bitCoin, address.toLatin1().constData(),
                     reinterpret_cast<const uint8_t *>(oldBytes.constData()), uint16_t(oldBytes.size()),
                     reinterpret_cast<const uint8_t *>(newBytes.constData()), uint16_t(newBytes.size())),
            uint16_t(KtInfo::EC_NO_ERROR));
        const int before = wallets->rows[0].passId;
        QVERIFY(readDevices());
        QCOMPARE(wallets->rows[0].passId, before + 1);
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
        // Both devices get a global PIN of their own: both identifiers move to 1.
        QCOMPARE(a->run("pin 1111"), QString("ok"));
        QCOMPARE(b->run("pin 2222"), QString("ok"));
        for (const auto &[id, pin] : { std::pair{ idA, QByteArrayLiteral("1111") }, std::pair{ idB, QByteArrayLiteral("2222") } })
            QCOMPARE(tl_EnterGlobalPin(id, reinterpret_cast<const uint8_t *>(pin.constData()), uint16_t(pin.size())),
                uint16_t(KtInfo::EC_NO_ERROR));
        QVERIFY(readDevices());
        QCOMPARE(devices->rows[0].passId, 1);
        QCOMPARE(devices->rows[1].passId, 1);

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
        QCOMPARE(b->run("pin 3333"), QString("ok"));
        const QByteArray pin = "3333";
        QCOMPARE(tl_EnterGlobalPin(idB, reinterpret_cast<const uint8_t *>(pin.constData()), uint16_t(pin.size())),
            uint16_t(KtInfo::EC_NO_ERROR));
        QVERIFY(readDevices());
        QCOMPARE(devices->rows[1].passId, 2);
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
