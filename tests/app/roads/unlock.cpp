// The unlock road of the real program: `kettara` started as a user starts it, on the test's X
// display, with the device emulator (kettara_emulatord, locked with a global PIN, the PIN request
// waiting for the user) reached through the preloaded hidapi stand-in, the HTTPS fixture server as
// the maker's backend (a critical and a warning alert at start) and XDG folders of its own. The
// password is typed with xdotool, the user's answers on the device come over the emulator's
// control socket, and what the screen shows is read from screenshots of the program's window.
//
// The road: the locked screen (1920 x 1080, later 1366 x 768); a wrong answer on the device ->
// "Incorrect password or PIN", still locked; Enter twice within 2 s sends one request; the yes on
// the device parts the halves; unplugging the device locks again.

#include "RoadProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using ktest::xdotool;

// How many requests the fixture server received at path.
int requestsAt(ktest::HttpsFixture &server, const char *path)
{
    int count = 0;
    const rapidjson::Document log = server.Log();
    for (const auto &entry : log.GetArray())
        count += entry.HasMember("url") && entry["url"].IsString() && std::string(entry["url"].GetString()) == path;
    return count;
}

// A text as a JSON string literal.
std::string jsonString(const QString &text)
{
    return QJsonDocument(QJsonArray { text }).toJson(QJsonDocument::Compact).mid(1).chopped(1).toStdString();
}

using ktest::colourDistance;

} // namespace

class UnlockRoadTest : public QObject
{
    Q_OBJECT

    QTemporaryDir home_;
    std::unique_ptr<ktest::HttpsFixture> server_;
    std::unique_ptr<ktest::EmulatorProcess> emulator_;
    std::unique_ptr<ktest::RoadProgram> road_;
    QString window_; // the program's main window (an X window id)
    QSize size_;

    QString control(const QString &line) const { return emulator_->run(line); }
    int pinRequests() const { return control(QStringLiteral("requests 51")).toInt(); }

    // Starts the program and waits until its main window of that size is shown.
    void startProgram(const QSize &size)
    {
        road_ = std::make_unique<ktest::RoadProgram>(home_.path(), *emulator_, *server_);
        QVERIFY2(road_->start(size), qPrintable(QStringLiteral("no window of %1x%2").arg(size.width()).arg(size.height())));
        window_ = road_->window();
        size_ = size;
    }

    void stopProgram() { road_.reset(); }

    // The program's window as it is on the screen now, saved under name.
    QImage shot(const QString &name) { return road_->shot(name); }

    // The locked screen's two halves: its left half has the background colour, its right half
    // the blue of the quotes. The halves are parted when the right half shows the background.
    bool halvesClosed(const QImage &image) const
    {
        const QRgb left = image.pixel(image.width() / 4, image.height() / 20);
        const QRgb right = image.pixel(image.width() * 3 / 4, image.height() / 20);
        return colourDistance(left, right) > 40;
    }
    bool halvesParted(const QImage &image) const { return ktest::RoadProgram::lockedScreenParted(image); }

    // Waits until the screen settles into what check wants, and saves it; false when it does not.
    // The halves slide for 750 ms: the picture is taken once they rest.
    bool waitForScreen(const QString &name, const std::function<bool(const QImage &)> &check, int ms = 10000)
    {
        return road_->waitForScreen(name, check, ms);
    }

    // Clicks the middle of the window's popup button row, where the alert's button is.
    void clickAt(int x, int y) { road_->clickAt(x, y); }

    // The window takes the keyboard (there is no window manager to give it), the password field
    // is clicked, emptied and the text typed.
    void typePassword(const QString &text)
    {
        xdotool({ "windowfocus", "--sync", window_ });
        clickAt(size_.width() * 435 / 1920, size_.height() * 510 / 1080);
        QTest::qWait(300);
        // What a refused attempt left in the field is replaced.
        xdotool({ "key", "ctrl+a", "BackSpace" });
        xdotool({ "type", "--delay", "30", text });
    }
    void pressReturn() { xdotool({ "key", "Return" }); }

    // Whether an alert's button (a pill in the accent colour or the disabled grey, about 216 px wide at 1920, its label
    // in the middle) is drawn across row y: blue 90 px either side of the middle, past the label,
    // and the card's grey 150 px either side (the locked screen's blue half alone is blue there
    // too).
    bool alertButtonAt(const QImage &image, int y) const
    {
        // The button is blue, or light grey while it cannot be pressed yet (the critical alert's
        // countdown).
        const auto button = [&image, y](int x) {
            const QRgb p = image.pixel(x, y);
            const int low = qMin(qRed(p), qMin(qGreen(p), qBlue(p)));
            const int high = qMax(qRed(p), qMax(qGreen(p), qBlue(p)));
            const bool grey = low > 100 && high - low < 45; // the theme's disabled fill, far from the card's
            return qBlue(p) - qRed(p) > 60 || grey;
        };
        const int middle = image.width() / 2;
        const int pill = 90 * image.width() / 1920;
        const int card = 150 * image.width() / 1920;
        return button(middle - pill) && button(middle + pill) && !button(middle - card) && !button(middle + card);
    }

    // The row of the critical alert's button (and of the generic alert's), and of the warning's,
    // under its "Never show again" switch.
    int criticalRow() const { return size_.height() / 2 + 80 * size_.height() / 1080; }
    int warningRow() const { return size_.height() / 2 + 100 * size_.height() / 1080; }

    // Closes the maker's alerts as they come: the critical one's button (clicked again while its
    // countdown runs), the warning's a line lower (under its "Never show again" switch), until no
    // alert has shown for 2 s; false when they are still there after 30 s.
    bool closeAlerts()
    {
        const int critical = criticalRow();
        const int warning = warningRow();
        QElapsedTimer clock;
        clock.start();
        int quiet = 0;
        while (clock.elapsed() < 30000) {
            QTest::qWait(700);
            const QImage image = road_->grab();
            const bool atCritical = alertButtonAt(image, critical);
            if (!atCritical && !alertButtonAt(image, warning)) {
                if (++quiet == 3)
                    return true;
                continue;
            }
            quiet = 0;
            clickAt(size_.width() / 2, atCritical ? critical : warning);
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        ktest::RoadProgram::useHome(home_.path());
        server_ = std::make_unique<ktest::HttpsFixture>();
        server_->Route(R"("method":"POST","path":"/alerts","reply":{"status":200,"body":)"
            + jsonString(QStringLiteral("[{\"severity\":500,\"message\":\"Critical <b>notice</b>\",\"date\":1764577800},"
                                          "{\"severity\":501,\"message\":\"A warning\",\"date\":1764577900}]"))
            + "}");
        // A device that has been through its first use: named and locked by its global PIN. While
        // locked it keeps its name to itself, so the locked screen lists it by number and firmware.
        // Its PIN request waits for the user.
        emulator_ = std::make_unique<ktest::EmulatorProcess>(home_.path(), QStringLiteral("device"),
            QStringList { QStringLiteral("--pin"), QStringLiteral("correct horse") });
        QVERIFY(emulator_->running());
        QCOMPARE(control(QStringLiteral("name Road Kettara")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("ask 51 on")), QStringLiteral("ok"));
        // The firmware of this program's release: no "unsupported configuration" alert.
        QCOMPARE(control(QStringLiteral("version 3.3.0")), QStringLiteral("ok"));
        startProgram(QSize(1920, 1080));
    }

    void cleanupTestCase()
    {
        stopProgram();
        emulator_.reset();
        server_.reset();
    }

    // The maker's alerts come at start, over the locked screen.
    void alertsAtStart()
    {
        QTRY_VERIFY_WITH_TIMEOUT(requestsAt(*server_, "/alerts") > 0, 30000);
        // The alerts are asked for while the window is made: they are looked for once it shows the
        // locked screen (until its first frame the start-up picture covers it).
        QVERIFY(waitForScreen(QStringLiteral("start-alerts"),
            [this](const QImage &i) { return halvesClosed(i) && alertButtonAt(i, criticalRow()); }, 60000));
        QVERIFY(closeAlerts());
    }

    void lockedAt1920()
    {
        QVERIFY(waitForScreen(QStringLiteral("locked-1920x1080"), [this](const QImage &i) { return halvesClosed(i); }));
    }

    // The password goes to the device, which asks for the PIN; the user refuses there.
    void refusedOnTheDevice()
    {
        QCOMPARE(control(QStringLiteral("requests clear")), QStringLiteral("ok"));
        typePassword(QStringLiteral("correct horse"));
        pressReturn();
        QCOMPARE(control(QStringLiteral("wait 1 20000")), QStringLiteral("ok"));
        QCOMPARE(pinRequests(), 1);
        QTest::qWait(1000);
        const QImage asking = shot(QStringLiteral("device-action"));
        QVERIFY(halvesClosed(asking));
        QCOMPARE(control(QStringLiteral("refuse 6982")), QStringLiteral("ok"));
        QTest::qWait(1500);
        const QImage refused = shot(QStringLiteral("wrong-pin"));
        QVERIFY(halvesClosed(refused));
        QVERIFY(refused != asking);
        clickAt(size_.width() / 2, criticalRow());
        QTest::qWait(1000);
        QVERIFY(waitForScreen(QStringLiteral("after-wrong-pin"), [this](const QImage &i) { return halvesClosed(i); }));
    }

    // Enter twice within 2 s sends the password once; the yes on the device parts the halves.
    void enterTwiceThenConfirm()
    {
        QCOMPARE(control(QStringLiteral("requests clear")), QStringLiteral("ok"));
        typePassword(QStringLiteral("correct horse"));
        xdotool({ "key", "--delay", "300", "Return", "Return" });
        QCOMPARE(control(QStringLiteral("wait 1 20000")), QStringLiteral("ok"));
        QTest::qWait(2500);
        QCOMPARE(pinRequests(), 1);
        QCOMPARE(control(QStringLiteral("pending")), QStringLiteral("1"));
        QCOMPARE(control(QStringLiteral("confirm")), QStringLiteral("ok"));
        QVERIFY(waitForScreen(QStringLiteral("unlocked"), [this](const QImage &i) { return halvesParted(i); }));
        // Unlocked, the program asks for the firmware's alerts: the fixture answers the same two.
        QTRY_VERIFY_WITH_TIMEOUT(requestsAt(*server_, "/alerts") > 1, 30000);
        QVERIFY(closeAlerts());
        QVERIFY(waitForScreen(QStringLiteral("unlocked-alerts-closed"), [this](const QImage &i) { return halvesParted(i); }));
    }

    // Unplugging the device locks again: the halves close.
    void unplugLocks()
    {
        QCOMPARE(control(QStringLiteral("unplug")), QStringLiteral("ok"));
        QVERIFY(waitForScreen(QStringLiteral("locked-after-unplug"), [this](const QImage &i) { return halvesClosed(i); }));
        QCOMPARE(control(QStringLiteral("replug")), QStringLiteral("ok"));
    }

    // The next start with a window of 1366 x 768: the same locked screen, scaled down.
    void lockedAt1366()
    {
        stopProgram();
        startProgram(QSize(1366, 768));
        QTRY_VERIFY_WITH_TIMEOUT(requestsAt(*server_, "/alerts") > 2, 30000);
        QVERIFY(closeAlerts());
        QVERIFY(waitForScreen(QStringLiteral("locked-1366x768"), [this](const QImage &i) { return halvesClosed(i); }));
    }
};

QTEST_MAIN(UnlockRoadTest)
#include "unlock.moc"
