// The real program ended by a signal, as a session's logout, `systemctl --user stop`, Ctrl+C or a
// closed terminal end it (support in RoadProgram.h): `kettara` against the device emulator, its
// configuration folder on a small file system of its own. On a first start the licence is
// accepted while the folder is read-only, and the program says the settings could not be saved
// (they apply until it ends). The folder made writable again, SIGTERM, SIGINT or SIGHUP ends the
// program as closing its window does: exit code 0, the settings file holds the accepted licence,
// the device's channel was closed (its closing command reached the device) and the single-instance
// socket is gone. With the folder still read-only the end comes the same, and the file on disk is
// as it was.

#include "RoadProgram.h"
#include "platform/SingleInstance.h"
#include "support/SmallFolder.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

namespace {

const QSize kSize(1920, 1080);

// The stored value of a plain setting ("AppSettings/IsEULAAccepted"), read from the file itself.
QJsonValue storedInFile(const QString& file, const QString& key)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object().value(key).toObject().value(QStringLiteral("value"));
}

} // namespace

class QuitRoadTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    std::unique_ptr<ktest::HttpsFixture> server_;
    std::unique_ptr<ktest::EmulatorProcess> emulator_;

    QString control(const QString& line) const { return emulator_->run(line); }

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        ktest::RoadProgram::useHome(home_.path());
        server_ = std::make_unique<ktest::HttpsFixture>();
        emulator_ = std::make_unique<ktest::EmulatorProcess>(home_.path(), QStringLiteral("device"),
            QStringList{ QStringLiteral("--pin"), QStringLiteral("road pin") });
        QVERIFY(emulator_->running());
    }

    void aSignalEndsTheProgramAsItsWindowCloses_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("writable");
        QTest::newRow("SIGTERM") << int(SIGTERM) << true;
        QTest::newRow("SIGINT") << int(SIGINT) << true;
        QTest::newRow("SIGHUP") << int(SIGHUP) << true;
        QTest::newRow("SIGTERM, the folder still read-only") << int(SIGTERM) << false;
    }

    void aSignalEndsTheProgramAsItsWindowCloses()
    {
        QFETCH(int, signal);
        QFETCH(bool, writable);
        const QString tag = QString::fromLatin1(QTest::currentDataTag())
                                .replace(QStringLiteral(", "), QStringLiteral("-"))
                                .replace(QLatin1Char(' '), QLatin1Char('-'));
        const ktest::SmallFolder config(
            home_.path() + QStringLiteral("/XDG_CONFIG_HOME/HALVERN"), 1024 * 1024);
        QVERIFY2(config.mounted(), "a tmpfs for the test (the tests run as root)");
        const QString file = config.path() + QStringLiteral("/Kettara.json");
        const QString eula = QStringLiteral("AppSettings/IsEULAAccepted");

        ktest::RoadProgram program(home_.path(), *emulator_, *server_);
        program.setFirstStart(true);
        QCOMPARE(control(QStringLiteral("requests clear")), QStringLiteral("ok"));
        QVERIFY(program.start(kSize));
        QVERIFY(program.waitForScreen(tag + QStringLiteral("-licence"), ktest::licenceShown, 60000));
        // The program has opened the device's channel (its handshake reached the device).
        QTRY_VERIFY_WITH_TIMEOUT(control(QStringLiteral("requests 60")).toInt() >= 1, 60000);
        QCOMPARE(storedInFile(file, eula), QJsonValue(false));
        QVERIFY(QFileInfo::exists(singleinstance::socketPath()));

        // Accepted while the folder takes no file: in effect, and the user is told it is not saved.
        QVERIFY(config.readOnly(true));
        const QImage licence = program.grab();
        const QPoint accept = ktest::licenceAccept(kSize);
        program.clickAt(accept.x(), accept.y());
        QVERIFY(program.waitForScreen(
            tag + QStringLiteral("-not-saved"),
            [&](const QImage& i) {
                return !ktest::licenceShown(i) && ktest::hasCard(i)
                    && program.changed(i, licence, 560, 300, 1360, 780) > 20000;
            },
            30000));
        QCOMPARE(storedInFile(file, eula), QJsonValue(false));
        if (writable)
            QVERIFY(config.readOnly(false));

        QCOMPARE(control(QStringLiteral("requests clear")), QStringLiteral("ok"));
        QVERIFY(program.signal(signal));
        QVERIFY(program.waitForExit(60000));
        const std::optional<int> exitCode = program.exitCode();
        QVERIFY2(exitCode.has_value(), "ended by the signal itself");
        QCOMPARE(*exitCode, 0);
        QCOMPARE(storedInFile(file, eula), QJsonValue(writable));
        // The device's channel was closed, as at the end of every run.
        QVERIFY2(control(QStringLiteral("requests 61")).toInt() >= 1, "the channel's closing command");
        QVERIFY(!QFileInfo::exists(singleinstance::socketPath()));
        if (!writable)
            QVERIFY(config.readOnly(false));
    }
};

QTEST_MAIN(QuitRoadTest)
#include "quit.moc"
