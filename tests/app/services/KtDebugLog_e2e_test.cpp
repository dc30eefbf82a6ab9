// The debug log of a session with the real libtamberlib.so logging at its most detailed level and
// a device emulator (kettara_emulatord): a PIN entered (a wrong one first), a wallet made with a
// password and that password checked. The log shows the session, yet holds neither secret in any
// form: text, hex, Base64, or the digest the device protocol sends. The whole session runs twice,
// each run with a log of its own.

#include "bridge/BridgeTesting.h"
#include "bridge/KtLib.h"
#include "services/KtDebugLog.h"
#include "support/EmulatorProcess.h"
#include "types/ByteEncoders.h"

#include <tamberlib/TamberLib.h>

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

const ktest::PreloadedStandIns preloaded;

// The bridge the library's log lines go to, as the composition root hands them on.
std::atomic<KtLib *> logBridge{nullptr};

void hear(void *, uint32_t kind, void *data)
{
    if (kind == CBM_DeviceAdded) {
        ktest::DeviceArrivals::noteArrival(data);
    } else if (kind == CBM_LogLine) {
        const auto *line = static_cast<const logLineS *>(data);
        if (KtLib *lib = logBridge.load())
            emit lib->logIt(KtInfo::DebugLevelE(line->level), QString::fromUtf8(line->text));
    }
}

// Every form in which a secret could reach a log line.
QList<QByteArray> formsOf(const QString &secret)
{
    const QByteArray utf8 = secret.toUtf8();
    const QByteArray digest = QCryptographicHash::hash(utf8, QCryptographicHash::Sha256);
    const std::vector<uint8_t> digestBytes(digest.begin(), digest.end());
    QByteArray utf16;
    for (QChar c : secret)
        utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return {utf8,
            utf8.toHex(),
            utf8.toHex().toUpper(),
            utf8.toBase64(),
            utf16.toHex(),
            digest.toHex(),
            digest.toHex().toUpper(),
            digest.toBase64(),
            QByteArray::fromStdString(encodeBase58(digestBytes))};
}

} // namespace

class KtDebugLogE2eTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    std::unique_ptr<ktest::EmulatorProcess> emulator;
    uchar device = 0xFF;
    KtLib *lib = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(qEnvironmentVariableIsSet("KETTARA_BRIDGE_PRELOADED"));
        emulator = std::make_unique<ktest::EmulatorProcess>(folder.path(), "device");
        QVERIFY(emulator->running());
        ktest::plugEmulator(*emulator, "/dev/hidraw64", false);
        QCOMPARE(tl_Init(hear, nullptr, 1, KtInfo::DL_Extended, 0), 0);
        lib = new KtLib;
        logBridge = lib;
        const QList<int> devices = lib->Devices();
        QCOMPARE(devices.size(), 1);
        device = uchar(devices[0]);
    }

    void cleanupTestCase()
    {
        if (!lib)
            return;
        logBridge = nullptr;
        QCOMPARE(lib->shutdown(), 0);
        delete lib;
        emulator.reset();
    }

    void secretsStayOutOfTheLog_data()
    {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("password");
        QTest::newRow("first run") << "739251" << "Tr0ub4dor&3 wallet";
        QTest::newRow("second run") << "480617" << "correct horse battery staple";
    }

    void secretsStayOutOfTheLog()
    {
        QFETCH(QString, pin);
        QFETCH(QString, password);
        QTemporaryDir output;
        QCOMPARE(emulator->run("reset"), QStringLiteral("ok"));
        QCOMPARE(emulator->run("pin " + pin), QStringLiteral("ok"));
        KtDebugLog log(KtInfo::DL_Extended, [&output] { return output.path(); });
        connect(lib, &KtLib::logIt, &log, &KtDebugLog::onLogData);

        QueuedSignalSpy pinEntered(lib, &KtLib::globalPinEntered);
        lib->EnterGlobalPin(device, pin.left(pin.size() - 1) + QLatin1Char(pin.endsWith('0') ? '1' : '0'));
        QTRY_COMPARE_WITH_TIMEOUT(pinEntered.count(), 1, 20000);
        QVERIFY(pinEntered[0][0].value<KtInfo::ErrorCodeE>() != KtInfo::EC_NO_ERROR);
        lib->EnterGlobalPin(device, pin);
        QTRY_COMPARE_WITH_TIMEOUT(pinEntered.count(), 2, 20000);
        QCOMPARE(pinEntered[1][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);

        QueuedSignalSpy created(lib, &KtLib::walletCreated);
        lib->GenerateWallet(device, KtInfo::WT_bitCoin, password, QByteArray("log test"), {}, QStringLiteral("log-1"));
        QTRY_COMPARE_WITH_TIMEOUT(created.count(), 1, 20000);
        QCOMPARE(created[0][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        const QString address = created[0][3].toString();

        QueuedSignalSpy checked(lib, &KtLib::passwordChecked);
        lib->CheckWalletPassword(device, KtInfo::WT_bitCoin, address, password);
        QTRY_COMPARE_WITH_TIMEOUT(checked.count(), 1, 20000);
        QCOMPARE(checked[0][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);

        // Lines still queued to the log are written.
        QTest::qWait(200);
        disconnect(lib, &KtLib::logIt, &log, &KtDebugLog::onLogData);
        const QByteArray text = log.currentLog();

        // The session is in the log, in order: both PINs (the wrong one refused), the wallet's
        // creation and the password check.
        qsizetype at = 0;
        for (const char *step : {"command 0x51 sent", "reply 0x6982", "command 0x51 sent", "reply 0x9000",
                                 "command 0x08 sent", "command 0x35 sent"}) {
            at = text.indexOf(step, at);
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("no \"%1\" in order in:\n%2").arg(QLatin1String(step), QString::fromUtf8(text))));
            ++at;
        }

        for (const QString &secret : {pin, password}) {
            for (const QByteArray &form : formsOf(secret))
                QVERIFY2(!text.contains(form), qPrintable(QStringLiteral("%1 in the log as %2").arg(secret, QString::fromLatin1(form))));
        }
    }
};

QTEST_GUILESS_MAIN(KtDebugLogE2eTest)
#include "KtDebugLog_e2e_test.moc"
