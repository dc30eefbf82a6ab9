// The first-use road of the real program (support in RoadProgram.h): `kettara` against the device
// emulator and the fixture backend, which serves two signed banners, and a recording xdg-open on
// the PATH. The road: a new device without a global PIN plugged into the running program -> the
// locked screen offers it the tutorial ("WELCOME", seen in the picture: the card over the locked
// screen's blue half); then the same device with a global PIN and firmware 3.3.0 -> unlocked with it -> the
// portfolio shows the banner strip -> a click on the banner hands its https link to xdg-open.

#include "RoadProgram.h"

#include "bridge/BridgeTesting.h"
#include "bridge/SignedListTesting.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QColor kFirstBanner(233, 30, 99);
const QColor kSecondBanner(0, 188, 212);

} // namespace

class FirstUseRoadTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    std::unique_ptr<ktest::HttpsFixture> server_;
    std::unique_ptr<ktest::EmulatorProcess> emulator_;
    std::unique_ptr<ktest::RoadProgram> program_;

    QString control(const QString& line) const { return emulator_->run(line); }
    int x(int at1920) const { return at1920 * program_->size().width() / 1920; }
    int y(int at1080) const { return at1080 * program_->size().height() / 1080; }
    QString marker() const { return home_.path() + QStringLiteral("/opened.txt"); }

    // Where a banner's colour fills the strip: the first row of the window's middle column in that
    // colour, -1 when there is none.
    static int bannerRow(const QImage& image, const QColor& colour)
    {
        for (int row = 0; row < image.height() / 2; ++row) {
            if (ktest::colourDistance(image.pixel(image.width() / 2 + 20, row), colour.rgb()) < 24)
                return row;
        }
        return -1;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        ktest::RoadProgram::useHome(home_.path());
        // The desktop's link handler: a stand-in that writes what it was given.
        QFile opener(home_.path() + QStringLiteral("/bin/xdg-open"));
        QVERIFY(QDir().mkpath(home_.path() + QStringLiteral("/bin")));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        const QByteArray path = QFile::encodeName(marker());
        opener.write("#!/bin/sh\necho \"$1\" > '" + path + ".tmp'\nmv '" + path + ".tmp' '" + path + "'\n");
        opener.close();
        opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("PATH", QFile::encodeName(home_.path() + QStringLiteral("/bin:")) + qgetenv("PATH"));

        server_ = std::make_unique<ktest::HttpsFixture>();
        const std::string banners = ktest::bannerListBody({
            { QStringLiteral("Road one"), QStringLiteral("The first banner"),
                QStringLiteral("https://halvern.test/road/1"), ktest::pngUrl(kFirstBanner, 840, 100) },
            { QStringLiteral("Road two"), QStringLiteral("The second banner"),
                QStringLiteral("https://halvern.test/road/2"), ktest::pngUrl(kSecondBanner, 840, 100) },
        });
        server_->Route(
            R"("method":"POST","path":"/api-live/blockChain/application/bannersInfo","reply":{"status":200,"body":)"
            + ktest::quote(QString::fromStdString(banners)) + "}");
        // A new device: no global PIN, so its identifier reads; out of the socket until plugged in.
        emulator_ = std::make_unique<ktest::EmulatorProcess>(home_.path(), QStringLiteral("device"));
        QVERIFY(emulator_->running());
        QCOMPARE(control(QStringLiteral("version 1.2.0")), QStringLiteral("ok"));
        // Named: the locked screen chooses a named device by itself.
        QCOMPARE(control(QStringLiteral("name Road Kettara")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("unplug")), QStringLiteral("ok"));
    }

    void cleanupTestCase()
    {
        program_.reset();
        emulator_.reset();
        server_.reset();
    }

    // Plugged into the running program, the new device gets "WELCOME": a card over the locked
    // screen.
    void welcomeForANewDevice()
    {
        program_ = std::make_unique<ktest::RoadProgram>(home_.path(), *emulator_, *server_);
        QVERIFY(program_->start(QSize(1920, 1080)));
        QTest::qWait(4000);
        const QImage before = program_->shot(QStringLiteral("locked-no-device"));
        // The card in the window's middle, a shade lighter than the screen, with its button below.
        const QPoint card(x(960), y(470)), button(x(960), y(708));
        QCOMPARE(control(QStringLiteral("replug")), QStringLiteral("ok"));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("welcome"),
            [&](const QImage& i) {
                return QColor(i.pixel(card)).lightness() > QColor(before.pixel(card)).lightness() + 4
                    && ktest::colourDistance(i.pixel(button), before.pixel(button)) > 60;
            },
            60000, 1500));
        program_->stop();
    }

    // The same device, set up now (a global PIN; while locked it keeps its identifier to itself),
    // unlocked: the portfolio shows the strip, and a click on it opens the banner's link.
    void bannerOnThePortfolio()
    {
        QCOMPARE(control(QStringLiteral("pin 4711")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("namelocked on")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("version 3.3.0")), QStringLiteral("ok"));
        program_ = std::make_unique<ktest::RoadProgram>(home_.path(), *emulator_, *server_);
        QVERIFY(program_->start(QSize(1920, 1080)));
        QTest::qWait(3000);
        program_->focus();
        program_->clickAt(x(435), y(510));
        QTest::qWait(300);
        program_->type(QStringLiteral("4711"));
        program_->key(QStringLiteral("Return"));
        QTRY_COMPARE_WITH_TIMEOUT(control(QStringLiteral("locked")), QStringLiteral("no"), 30000);
        QVERIFY(program_->waitForScreen(
            QStringLiteral("portfolio-banner"),
            [](const QImage& i) {
                return bannerRow(i, kFirstBanner) >= 0 || bannerRow(i, kSecondBanner) >= 0;
            },
            60000, 300));
        QFile::remove(marker());
        const QImage now = program_->grab();
        const bool first = bannerRow(now, kFirstBanner) >= 0;
        const int row = first ? bannerRow(now, kFirstBanner) : bannerRow(now, kSecondBanner);
        program_->clickAt(now.width() / 2 + 20, row + 50);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker()), 20000);
        QFile opened(marker());
        QVERIFY(opened.open(QIODevice::ReadOnly));
        const QString link = QString::fromUtf8(opened.readAll()).trimmed();
        QVERIFY2(link == QStringLiteral("https://halvern.test/road/1")
                || link == QStringLiteral("https://halvern.test/road/2"),
            qPrintable(link));
        program_->shot(QStringLiteral("portfolio-banner-clicked"));
    }
};

QTEST_MAIN(FirstUseRoadTest)
#include "firstuse.moc"
