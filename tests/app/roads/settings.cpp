// The software update road of the real program (support in RoadProgram.h): `kettara` against the
// device emulator and the HTTPS fixture server as the update service, which offers a newer release
// as a signed Debian package. The road: unlock; Settings -> "Application settings" -> "Update
// software" -> "Check for software update" -> the offer of 9.1.0 -> "Backed up?" -> the download
// and its checks -> Confirm closes the program -> the package is handed to xdg-open (a stand-in that
// writes a marker) only once the program's process is gone.

#include "RoadProgram.h"
#include "application/UpdateSigningTesting.h"
#include "bridge/SignedListTesting.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

class SettingsRoadTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    std::unique_ptr<ktest::HttpsFixture> server_;
    std::unique_ptr<ktest::EmulatorProcess> emulator_;
    std::unique_ptr<ktest::RoadProgram> program_;
    QString marker_;

    QString control(const QString& line) const { return emulator_->run(line); }
    int x(int at1920) const { return at1920 * program_->size().width() / 1920; }
    int y(int at1080) const { return at1080 * program_->size().height() / 1080; }

    void serve(const std::string& path, const QByteArray& body) const
    {
        server_->Route("\"method\":\"GET\",\"path\":\"" + path + "\",\"reply\":{\"status\":200,\"base64\":\""
            + body.toBase64().toStdString() + "\"}");
    }

    QStringList markerLines() const { return ktest::RoadProgram::markerLines(marker_); }

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        ktest::RoadProgram::useHome(home_.path());
        server_ = std::make_unique<ktest::HttpsFixture>();
        emulator_ = std::make_unique<ktest::EmulatorProcess>(home_.path(), QStringLiteral("device"),
            QStringList{ QStringLiteral("--pin"), QStringLiteral("road pin") });
        QVERIFY(emulator_->running());
        QCOMPARE(control(QStringLiteral("name Road Kettara")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("version 3.3.0")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("savedtypes BitCoin1")), QStringLiteral("ok"));

        // The update service: a newer release, signed with the development installer key.
        const std::string installer = "/dl/kettara_9.100.2027.0101_all.deb";
        const QByteArray package = ktest::debianPackage(QStringLiteral("9.100.2027.0101"), home_.path());
        QVERIFY(!package.isEmpty());
        const QByteArray signature = ktest::signInstaller(package, ktest::updateDevelopmentKey(), home_.path());
        QCOMPARE(signature.size(), 64);
        serve(installer, package);
        serve(installer + ".sig", signature);
        const QString releases = QStringLiteral("[{\"major\":9,\"minor\":1,\"revision\":0,\"releaseNotesHtml\":\"Faster\","
                                                "\"path\":\"%1\"}]")
                                     .arg(QString::fromStdString(server_->Url("good", installer, "127.0.0.1")));
        server_->Route("\"method\":\"POST\",\"path\":\"/\",\"reply\":{\"status\":200,\"body\":"
            + ktest::quote(releases) + "}");

        // xdg-open, as the program finds it: a stand-in that notes what it was given.
        marker_ = ktest::RoadProgram::useOpenerStandIn(home_.path());
        QVERIFY(!marker_.isEmpty());

        program_ = std::make_unique<ktest::RoadProgram>(home_.path(), *emulator_, *server_);
        QVERIFY(program_->start(QSize(1920, 1080)));
    }

    void cleanupTestCase()
    {
        program_.reset();
        emulator_.reset();
        server_.reset();
    }

    void unlock() { QVERIFY(program_->unlock(QStringLiteral("road pin"))); }

    // Settings in the left menu (its entry turns the accent blue) opens with "Application settings"
    // open; its "Update software" shows the update page.
    void updatePage()
    {
        const QImage before = program_->grab();
        program_->clickAt(x(106), y(911));
        QVERIFY(program_->waitForScreen(QStringLiteral("settings"), [&](const QImage& i) {
            return ktest::colourDistance(i.pixel(x(200), y(911)), before.pixel(x(200), y(911))) > 40;
        }));
        const QImage settings = program_->grab();
        program_->clickAt(x(473), y(437));
        QVERIFY(program_->waitForScreen(QStringLiteral("update-page"), [&](const QImage& i) {
            return ktest::colourDistance(i.pixel(x(473), y(437)), settings.pixel(x(473), y(437))) > 40;
        }));
    }

    // The check finds 9.1.0: its offer ("Faster"); Return takes it, and Return answers "Backed up?".
    void offer()
    {
        program_->clickAt(x(934), y(365));
        QVERIFY(program_->waitForScreen(QStringLiteral("offer"), [](const QImage& i) { return ktest::hasCard(i); }, 20000));
        const QImage offer = program_->grab();
        program_->key(QStringLiteral("Return"));
        QVERIFY(program_->waitForScreen(QStringLiteral("backed-up"),
            [&](const QImage& i) { return ktest::hasCard(i) && i != offer; }));
        program_->key(QStringLiteral("Return"));
    }

    // The download, its signature and its checks; then Confirm turns the accent blue. Until it is
    // clicked the installer waits: no marker while the program runs.
    void readyToInstall()
    {
        const auto confirmBlue = [this](const QImage& i) {
            const QColor c = QColor::fromRgb(i.pixel(x(880), y(676)));
            return c.blue() > c.red() + 80;
        };
        QVERIFY(program_->waitForScreen(QStringLiteral("ready"), confirmBlue, 60000));
        QTest::qWait(1500);
        QVERIFY(markerLines().isEmpty());
    }

    // Confirm closes the program; once its process is gone the package goes to xdg-open.
    void confirmCloses()
    {
        const qint64 pid = program_->processId();
        QVERIFY(pid > 0);
        program_->clickAt(x(895), y(676));
        QVERIFY(program_->waitForExit(30000));
        QTRY_VERIFY_WITH_TIMEOUT(!markerLines().isEmpty(), 20000);
        const QStringList lines = markerLines();
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral("xdg-open"));
        QVERIFY2(lines[1].endsWith(QStringLiteral("/kettara_9.100.2027.0101_all.deb")), qPrintable(lines[1]));
        QVERIFY(QFile::exists(lines[1]));
    }
};

QTEST_MAIN(SettingsRoadTest)
#include "settings.moc"
