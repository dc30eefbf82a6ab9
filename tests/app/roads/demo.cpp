// The demo road: `scripts/run --emulator` as a new user starts it (here on this build, with no
// set-up and no build of its own), driven with xdotool. The banner names the device's PIN; typed on
// the locked screen it unlocks; no alert greets the user (the device runs the firmware the update
// host offers, the update host answers); the network status is a green "Connected" (every request
// of the unlock answered and accepted, the backend's signed lists among them), and the Ethereum
// balance is the local EVM node's. The XRP wallet's page asks the profile's XRP node (the fixture
// server) for its history, and the status stays "Connected".

#include "ProgramWindow.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <memory>

class DemoRoadTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QProcess> run_;
    QString output_; // what the script printed so far
    QString pin_;
    ktest::ProgramWindow window_;

    // Reads the script's output until it holds text; false when it does not within ms.
    bool waitForOutput(const QString& text, int ms)
    {
        QElapsedTimer clock;
        clock.start();
        while (!output_.contains(text) && clock.elapsed() < ms && run_->state() != QProcess::NotRunning) {
            run_->waitForReadyRead(500);
            output_ += QString::fromUtf8(run_->readAllStandardOutput());
        }
        output_ += QString::fromUtf8(run_->readAllStandardOutput());
        return output_.contains(text);
    }

    // The locked screen's halves: closed, its left half the background and its right half the
    // quotes' blue; parted, the top shows the background across.
    static bool halvesClosed(const QImage& image)
    {
        return ktest::colourDistance(image.pixel(image.width() / 4, image.height() / 20),
                   image.pixel(image.width() * 3 / 4, image.height() / 20))
            > 40;
    }
    static bool halvesParted(const QImage& image)
    {
        return ktest::colourDistance(image.pixel(image.width() / 4, image.height() / 20),
                   image.pixel(image.width() * 3 / 4, image.height() / 20))
            < 8;
    }

    // Whether a popup's button (a pill in the accent colour, about 216 px wide at 1920, its label
    // in the middle) is drawn across row y: blue 90 px either side of the middle, past the label,
    // and not 150 px either side, where the card is.
    bool popupButtonAt(const QImage& image, int y) const
    {
        const auto blue = [&image, y](int x) {
            const QRgb p = image.pixel(x, y);
            return qBlue(p) - qRed(p) > 60;
        };
        const int middle = image.width() / 2;
        return blue(middle - window_.x(90)) && blue(middle + window_.x(90)) && !blue(middle - window_.x(150))
            && !blue(middle + window_.x(150));
    }
    // An alert's button, or a warning's a line lower.
    bool alertShown(const QImage& image) const
    {
        const int middle = window_.size().height() / 2;
        return popupButtonAt(image, middle + window_.y(80)) || popupButtonAt(image, middle + window_.y(100));
    }

    // The licence's buttons: "I DECLINE" in red left of the middle, "I ACCEPT" in the accent blue
    // right of it, near the bottom of the window.
    int buttonRowY() const { return window_.size().height() * 814 / 900; }
    int acceptX() const { return window_.size().width() * 1041 / 1920; }
    bool licenceShown(const QImage& image) const
    {
        const QRgb accept = image.pixel(acceptX(), buttonRowY());
        const QRgb decline = image.pixel(window_.size().width() * 879 / 1920, buttonRowY());
        return qBlue(accept) - qRed(accept) > 60 && qRed(decline) - qBlue(decline) > 60;
    }

    // How many pixels of the network status item at the bottom of the menu on the left are lit in a
    // colour: its icon and text.
    template <typename Lit> static int statusPixels(const QImage& image, Lit lit)
    {
        int count = 0;
        for (int y = image.height() * 7 / 10; y < image.height() * 4 / 5; ++y)
            for (int x = 0; x < image.width() / 8; ++x)
                count += lit(image.pixel(x, y));
        return count;
    }
    // The green of "Connected" (more green than red or blue), the yellow of "Delay" (more red than
    // green, little blue), in either theme.
    static bool connectedPixel(QRgb p)
    {
        return qGreen(p) > 140 && qGreen(p) - qRed(p) > 80 && qGreen(p) - qBlue(p) > 40;
    }
    static bool delayPixel(QRgb p)
    {
        return qRed(p) > 180 && qGreen(p) > 100 && qRed(p) > qGreen(p) && qRed(p) - qBlue(p) > 120;
    }
    // Up: "Connected" or "Delay", not the red of "Disconnected".
    static bool statusUp(const QImage& image)
    {
        return statusPixels(image, connectedPixel) > 40 || statusPixels(image, delayPixel) > 40;
    }
    static bool statusConnected(const QImage& image)
    {
        return statusPixels(image, connectedPixel) > 40 && statusPixels(image, delayPixel) == 0;
    }

    // The Ethereum balance request the local EVM node answered for the backend.
    bool nodeAnsweredTheBalance() const
    {
        QFile out(profile() + QStringLiteral("/ganache.out"));
        return out.open(QIODevice::ReadOnly) && out.readAll().contains("\"answered\":\"getBalances\"");
    }

    // Whether "Portfolio" is the selected item of the menu on the left (in the accent blue).
    static bool portfolioSelected(const QImage& image)
    {
        const QRgb p = image.pixel(image.width() * 200 / 1920, image.height() * 168 / 900);
        return qBlue(p) - qRed(p) > 60;
    }

    // Whether a request whose body holds text has reached the fixture server: its request log,
    // asked through the script's command pipe, answers on the server's output.
    bool fixtureAsked(const QByteArray& text) const
    {
        QFile commands(profile() + QStringLiteral("/fixture.in"));
        QFile answers(profile() + QStringLiteral("/fixture.out"));
        if (!answers.open(QIODevice::ReadOnly) || !commands.open(QIODevice::WriteOnly))
            return false;
        const qsizetype before = answers.readAll().count('\n');
        commands.write("{\"cmd\":\"log\"}\n");
        commands.close();
        QByteArray lines;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 20000) {
            answers.seek(0);
            lines = answers.readAll();
            if (lines.count('\n') > before)
                break;
            QTest::qWait(100);
        }
        const QList<QByteArray> all = lines.trimmed().split('\n');
        return all.size() > before && all.last().contains("\"log\"") && all.last().contains(text);
    }

    // The status reads "Connected" and no popup comes on every frame until done() holds (at most
    // ms) and for 10 s after; false (with the frame saved) when it does not, or done() never held.
    bool connectedUntil(const std::function<bool()>& done, int ms, const QString& name)
    {
        QElapsedTimer clock;
        clock.start();
        qint64 doneAt = -1;
        while (doneAt < 0 ? clock.elapsed() < ms : clock.elapsed() - doneAt < 10000) {
            const QImage image = window_.grab();
            if (alertShown(image) || !statusConnected(image)) {
                ktest::saveScreenshot(image, name + (alertShown(image) ? "-alert" : "-not-connected"));
                return false;
            }
            if (doneAt < 0 && done())
                doneAt = clock.elapsed();
            QTest::qWait(500);
        }
        return doneAt >= 0;
    }

    // The demo's temporary profile, named in the banner with the device's socket.
    QString profile() const
    {
        const QRegularExpressionMatch match
            = QRegularExpression(QStringLiteral("on (\\S+)/device\\.sock")).match(output_);
        return match.hasMatch() ? match.captured(1) : QString();
    }

private slots:
    void initTestCase()
    {
        run_ = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KETTARA_RUN_BUILD"), QStringLiteral(KETTARA_BINARY_DIR));
        // The sanitized program under the preloaded hidapi stand-in.
        const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
            asan + (asan.isEmpty() ? "" : ":") + "detect_leaks=0:verify_asan_link_order=0");
        run_->setProcessEnvironment(environment);
        run_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run_->start(QStringLiteral(KETTARA_SOURCE_DIR "/scripts/run"), { QStringLiteral("--emulator") });
        QVERIFY(run_->waitForStarted(10000));
        QVERIFY2(waitForOutput(QStringLiteral("run: EVM node"), 180000), qPrintable(output_));
        qInfo().noquote() << output_;
    }

    void cleanupTestCase()
    {
        if (!run_)
            return;
        // The script stops what it started, by pid, and removes its profile.
        run_->terminate();
        if (!run_->waitForFinished(60000)) {
            run_->kill();
            run_->waitForFinished(5000);
        }
    }

    // The banner tells the PIN that unlocks the device.
    void bannerNamesThePin()
    {
        const QRegularExpressionMatch match
            = QRegularExpression(QStringLiteral("type (\\S+) to unlock")).match(output_);
        QVERIFY2(match.hasMatch(), qPrintable(output_));
        pin_ = match.captured(1);
        QCOMPARE(pin_, QStringLiteral("1234"));
    }

    // A first start: the licence, accepted, then the locked screen.
    void licenceThenLocked()
    {
        QVERIFY(window_.find(QStringLiteral("Kettara"), 120000));
        QVERIFY(window_.waitForScreen(
            QStringLiteral("demo-licence"), [this](const QImage& i) { return licenceShown(i); }, 90000));
        window_.clickAt(acceptX(), buttonRowY());
        QVERIFY(window_.waitForScreen(
            QStringLiteral("demo-locked"),
            [this](const QImage& i) { return halvesClosed(i) && !licenceShown(i) && !alertShown(i); },
            30000));
    }

    // The printed PIN unlocks; no alert comes, the network status is "Connected" (every request of
    // the unlock answered and accepted: a single failure shows "Delay" for a minute), and the
    // backend's Ethereum balance came from the local EVM node.
    void printedPinUnlocks()
    {
        window_.typeInto(window_.x(435), window_.y(510), pin_);
        window_.key(QStringLiteral("Return"));
        QVERIFY(window_.waitForScreen(QStringLiteral("demo-unlocked"), halvesParted, 60000));
        QVERIFY(window_.waitForScreen(QStringLiteral("demo-status"), statusUp, 60000));
        // From the first frame that shows the status on, it reads "Connected" and no popup comes:
        // until the node has answered the balance request (the update check, the alerts and the
        // backend's lists are asked for as the halves part) and for 10 s after.
        QVERIFY2(connectedUntil([this] { return nodeAnsweredTheBalance(); }, 60000, QStringLiteral("demo")),
            "no alert, \"Connected\" and the Ethereum balance from the node");
        const QImage last = window_.shot(QStringLiteral("demo-quiet"));
        QVERIFY(statusConnected(last));
        QVERIFY(halvesParted(last));
    }

    // The XRP wallet's page: its history comes from the XRP node of the profile's settings (the
    // fixture server), and the status stays "Connected".
    void rippleHistoryIsAnswered()
    {
        // The Ripple card, the third of the portfolio.
        window_.clickAt(window_.x(1055), window_.size().height() * 253 / 900);
        QVERIFY(window_.waitForScreen(
            QStringLiteral("demo-ripple-page"), [](const QImage& i) { return !portfolioSelected(i); },
            30000));
        QVERIFY2(connectedUntil(
                     [this] { return fixtureAsked("account_tx"); }, 60000, QStringLiteral("demo-ripple")),
            "\"Connected\" while the XRP node is asked for the history");
        QVERIFY(statusConnected(window_.shot(QStringLiteral("demo-ripple"))));
    }
};

QTEST_MAIN(DemoRoadTest)
#include "demo.moc"
