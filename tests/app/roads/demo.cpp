// The demo road: `scripts/run --emulator` as a new user starts it (here on this build, with no
// set-up and no build of its own), driven with xdotool. The banner names the device's PIN; typed on
// the locked screen it unlocks; no alert greets the user (the device runs the firmware the update
// host offers, the update host answers); the network status is a green "Connected" (every request
// of the unlock answered and accepted, the backend's signed lists among them), and the Ethereum
// balance is the local EVM node's.

#include "ProgramWindow.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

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
        QElapsedTimer clock;
        clock.start();
        qint64 answeredAt = -1;
        while (answeredAt < 0 ? clock.elapsed() < 60000 : clock.elapsed() - answeredAt < 10000) {
            const QImage image = window_.grab();
            if (alertShown(image)) {
                ktest::saveScreenshot(image, QStringLiteral("demo-alert"));
                QFAIL("an alert greets the demo user");
            }
            if (!statusConnected(image)) {
                ktest::saveScreenshot(image, QStringLiteral("demo-not-connected"));
                QFAIL("the network status is not \"Connected\"");
            }
            if (answeredAt < 0 && nodeAnsweredTheBalance())
                answeredAt = clock.elapsed();
            QTest::qWait(500);
        }
        QVERIFY2(answeredAt >= 0, "the EVM node was not asked for the Ethereum balance");
        const QImage last = window_.shot(QStringLiteral("demo-quiet"));
        QVERIFY(statusConnected(last));
        QVERIFY(halvesParted(last));
    }
};

QTEST_MAIN(DemoRoadTest)
#include "demo.moc"
