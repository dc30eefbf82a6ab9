// The device pulled out at any moment, on the real program: `kettara` against the device emulator
// (locked with a global PIN, its answers slowed by the emulator's latency as a slow USB device
// does) behind the preloaded hidapi stand-in, and the HTTPS fixture server as the maker's backend
// (emulator-run.json, with an Ethereum balance and a broadcast that answers after a moment). What
// the window shows is read from screenshots, in the dark theme and, after a restart, the light one.
//
// The road: unplugged at moments from 0.1 to 2.5 s after the device said it is unlocked, with the
// device answering at once, in 100 ms and in 300 ms, the locked screen closes over the interface
// and says "No device detected" (never a black window on the way), the device plugged in again is
// listed and its PIN unlocks (each row prints how long the locked screen took: that time is the
// benchmark bench_unplug_lock's figure, beside a reference; here its bound only catches a hang);
// unplugged while the device waits to confirm a
// signing, the locked screen at once, nothing broadcast or listed as sent, and the next unlock
// sends; unplugged
// during an unlock whose PIN answer is slow, the locked screen says no device and no wrong PIN; one
// device swapped for another, the second is listed within 2 s.

#include "SendRoad.h"

#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString kPin = QStringLiteral("road pin");
const QString kPassword = QStringLiteral("road-secret");
const QString kReceiver = QStringLiteral("0x8ba1f109551bD432803012645Ac136ddd64DBA72");

// The locked screen comes back after an unplug, however far the unlocked screen's making has got:
// the removal's notice and the halves' 750 ms slide back, about a second (each row prints its
// time; bench_unplug_lock measures it). The bound only catches a window that never gets there: on
// two processors busy with other work under the sanitizers the same second has taken 1.5 s.
constexpr int kLockedWithinMs = 10000;
// Never black on the way: no grab of the window while it closes is mostly black (a window that
// lost its screens' drawing), by far more than the dark theme's darkest screen.
constexpr int kBlackestShare = 50;

// A colour of the locked screen's device line: the red of "No device detected", the green of
// "Device ... connected".
bool lineRed(QRgb p)
{
    return qRed(p) > 170 && qGreen(p) < 110 && qBlue(p) < 110;
}
bool lineGreen(QRgb p)
{
    return qGreen(p) > 150 && qRed(p) < 140 && qBlue(p) < 170 && qGreen(p) - qRed(p) > 50;
}

} // namespace

class UnplugRoadTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    std::unique_ptr<ktest::HttpsFixture> server_;
    std::unique_ptr<ktest::EmulatorProcess> emulator_;
    std::unique_ptr<ktest::EmulatorProcess> second_;
    std::unique_ptr<ktest::RoadProgram> road_;
    std::unique_ptr<ktest::SendRoad> send_;
    bool lightStarted_ = false;

    QString control(const QString& line) const { return emulator_->run(line); }

    // The pixels of the device line's colour in the locked screen's left half, under the password
    // field (where "No device detected" or "Device ... connected" stands).
    int lineInk(const QImage& image, bool (*colour)(QRgb)) const
    {
        int count = 0;
        for (int row = road_->y(540); row < road_->y(640); ++row)
            for (int column = road_->x(250); column < road_->x(900); ++column)
                count += colour(image.pixel(column, row));
        return count;
    }

    // How much of the window is black (a sample of every 16th pixel both ways), in per cent.
    static int blackShare(const QImage& image)
    {
        int black = 0, all = 0;
        for (int row = 0; row < image.height(); row += 16)
            for (int column = 0; column < image.width(); column += 16) {
                const QRgb p = image.pixel(column, row);
                black += qMax(qRed(p), qMax(qGreen(p), qBlue(p))) < 12;
                ++all;
            }
        return all ? black * 100 / all : 100;
    }

    // Whether a popup card is up over the locked screen: read down a column of its blue half clear
    // of the picture and the quote.
    bool alertUp(const QImage& image) const { return ktest::cardRowsAt(image, road_->x(1075)).first >= 0; }
    // The same on the window now, steady over two grabs 300 ms apart: a card stays where it is,
    // while the slides (which move on every 5 s) cross that column on their way.
    bool alertStaysUp(QImage* seen) const
    {
        const QImage first = road_->grab();
        if (!alertUp(first))
            return false;
        QTest::qWait(300);
        *seen = road_->grab();
        return ktest::cardRowsAt(first, road_->x(1075)) == ktest::cardRowsAt(*seen, road_->x(1075));
    }

    // The locked screen closed over the interface, saying no device is there.
    bool lockedWithoutDevice(const QImage& image) const
    {
        return blackShare(image) < 20 && ktest::lockedHalvesClosed(image) && lineInk(image, lineRed) > 200
            && lineInk(image, lineGreen) < 20;
    }
    // The locked screen closed, listing a device.
    bool lockedWithDevice(const QImage& image) const
    {
        return blackShare(image) < 20 && ktest::lockedHalvesClosed(image) && lineInk(image, lineGreen) > 200
            && lineInk(image, lineRed) < 20;
    }

    // The PIN typed on the locked screen and Return, once it lists the device; true once the device
    // says it is unlocked (its control answers at once, whatever the latency of its replies).
    bool typePinUntilUnlocked(const ktest::EmulatorProcess& device, const QString& shot)
    {
        if (!road_->showsSteady(
                shot + QStringLiteral("-listed"), [this](const QImage& i) { return lockedWithDevice(i); }))
            return false;
        road_->typePassword(kPin);
        road_->key(QStringLiteral("Return"));
        QElapsedTimer clock;
        clock.start();
        while (device.run(QStringLiteral("locked")) != QLatin1String("no") && clock.elapsed() < 30000)
            QTest::qWait(10);
        return device.run(QStringLiteral("locked")) == QLatin1String("no");
    }

    // Waits until the window shows the locked screen without a device; the time it took from now
    // in ms, -1 when it did not within ms. The screen is saved as shot; the largest share of black
    // seen on the way (per cent) is kept in blackest_, and the grab that showed it saved as
    // shot-blackest when that is kBlackestShare or more.
    int msUntilLockedWithoutDevice(const QString& shot, int ms = kLockedWithinMs)
    {
        QElapsedTimer clock;
        clock.start();
        blackest_ = 0;
        while (clock.elapsed() < ms) {
            const QImage image = road_->grab();
            const int black = blackShare(image);
            if (black > blackest_) {
                blackest_ = black;
                if (black >= kBlackestShare)
                    ktest::saveScreenshot(image, shot + QStringLiteral("-blackest"));
            }
            if (lockedWithoutDevice(image)) {
                const int took = int(clock.elapsed());
                ktest::saveScreenshot(image, shot);
                return took;
            }
            QTest::qWait(20);
        }
        road_->shot(shot);
        return -1;
    }
    int blackest_ = 0;

    // The device plugged in again (at once) and listed by the locked screen.
    void replugAndListed(const QString& shot)
    {
        QCOMPARE(control(QStringLiteral("latency 0")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("replug")), QStringLiteral("ok"));
        QVERIFY(road_->showsSteady(shot, [this](const QImage& i) { return lockedWithDevice(i); }));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        ktest::RoadProgram::useHome(home_.path());
        server_ = std::make_unique<ktest::HttpsFixture>(ktest::kFixtureSourceDir, "emulator-run.json");
        emulator_ = std::make_unique<ktest::EmulatorProcess>(
            home_.path(), QStringLiteral("device"), QStringList{ QStringLiteral("--pin"), kPin });
        QVERIFY(emulator_->running());
        QCOMPARE(control(QStringLiteral("name Road Kettara")), QStringLiteral("ok"));
        // Firmware 3 shares the bus with the second device of the swap.
        QCOMPARE(control(QStringLiteral("version 3.3.0")), QStringLiteral("ok"));
        // An Ethereum wallet with the road's password, signing as the chain wants, its balance and
        // nonce from the backend, which takes a broadcast after a moment.
        QCOMPARE(control(QStringLiteral("types Ethereum")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("savedtypes Ethereum")), QStringLiteral("ok"));
        const QString address
            = control(QStringLiteral("wallet Ethereum %1 %2").arg(QString(64, QLatin1Char('7')), kPassword));
        QVERIFY2(address.size() == 40, qPrintable(address));
        QCOMPARE(control(QStringLiteral("signer evm")), QStringLiteral("ok"));
        road_ = std::make_unique<ktest::RoadProgram>(home_.path(), *emulator_, *server_);
        send_ = std::make_unique<ktest::SendRoad>(*road_, *emulator_, *server_);
        const QString balance = QStringLiteral("5000000000000000000");
        send_->route(QStringLiteral("/api-live/blockChain/ETH/getBalances"),
            QJsonArray{ QJsonObject{ { "address", address.toUpper() }, { "totalBalance", balance },
                { "availableBalance", balance } } });
        send_->route(QStringLiteral("/api-live/blockChain/ETH/getNonce"),
            QJsonArray{ QJsonObject{ { "from", QStringLiteral("0x") + address }, { "nonce", "0" } } });
        send_->route(QStringLiteral("/api-live/blockChain/ETH/sendTransaction"), QStringLiteral("ok"), 2000);
        // The device of the swap: another emulated device, unplugged until then.
        second_ = std::make_unique<ktest::EmulatorProcess>(
            home_.path(), QStringLiteral("second"), QStringList{ QStringLiteral("--pin"), kPin });
        QVERIFY(second_->running());
        QCOMPARE(second_->run(QStringLiteral("version 3.3.1")), QStringLiteral("ok"));
        QCOMPARE(second_->run(QStringLiteral("unplug")), QStringLiteral("ok"));
        road_->addDevice(*second_);
        QVERIFY(ktest::RoadProgram::useTheme(QStringLiteral("dark")));
        QVERIFY(road_->start(QSize(1920, 1080)));
    }

    void cleanupTestCase()
    {
        send_.reset();
        road_.reset();
        second_.reset();
        emulator_.reset();
        server_.reset();
    }

    // Unplugged that long after the device said it is unlocked, the device answering with that
    // latency: within a second the locked screen is closed over the interface and says no device;
    // plugged in again, the device is listed. Its PIN unlocks in the next row.
    void unplugAfterUnlock_data()
    {
        QTest::addColumn<int>("afterMs");
        QTest::addColumn<int>("latencyMs");
        // The program's first unlock: the device's yes comes while the unlocked screen is still
        // being made in the background (on a loaded machine), and the unplug comes before it is.
        QTest::addRow("500 ms after the first yes, latency 0") << 500 << 0;
        for (const int latency : { 0, 100, 300 })
            for (const int after : { 100, 300, 600, 1000, 2500 })
                QTest::addRow("%d ms after, latency %d", after, latency) << after << latency;
    }
    void unplugAfterUnlock()
    {
        QFETCH(int, afterMs);
        QFETCH(int, latencyMs);
        const QString shot = QStringLiteral("after-%1-latency-%2").arg(afterMs).arg(latencyMs);
        QCOMPARE(control(QStringLiteral("latency %1").arg(latencyMs)), QStringLiteral("ok"));
        QVERIFY(typePinUntilUnlocked(*emulator_, shot));
        QTest::qWait(afterMs);
        QCOMPARE(control(QStringLiteral("unplug")), QStringLiteral("ok"));
        const int took = msUntilLockedWithoutDevice(shot + QStringLiteral("-unplugged"));
        const int blackest = blackest_;
        qInfo().noquote() << shot << "locked without a device after" << took << "ms";
        // It stays so: no later frame turns black or opens the halves.
        QTest::qWait(1500);
        const QImage later = road_->shot(shot + QStringLiteral("-later"));
        const bool stays = lockedWithoutDevice(later);
        replugAndListed(shot + QStringLiteral("-replugged"));
        QVERIFY2(took >= 0, "the locked screen did not come back saying no device");
        QVERIFY2(blackest < kBlackestShare,
            qPrintable(QStringLiteral("the window was %1 % black on the way").arg(blackest)));
        QVERIFY2(stays, "the locked screen did not stay");
    }

    // After the table the PIN still unlocks: the halves part.
    void unlocksAfterTheTable()
    {
        QVERIFY(typePinUntilUnlocked(*emulator_, QStringLiteral("after-table")));
        QVERIFY(road_->waitForScreen(
            QStringLiteral("after-table-unlocked"), ktest::lockedHalvesParted, 30000, 1000));
        QCOMPARE(control(QStringLiteral("unplug")), QStringLiteral("ok"));
        QVERIFY(msUntilLockedWithoutDevice(QStringLiteral("after-table-locked")) >= 0);
        replugAndListed(QStringLiteral("after-table-replugged"));
    }

    // Unplugged while the device waits for the user to confirm the signing of a send: the locked
    // screen closes over the interface within a second and stays, saying no device; nothing is
    // broadcast. After the next unlock the wallet lists no send, and a send goes through.
    void unplugWhileSigning()
    {
        QVERIFY(typePinUntilUnlocked(*emulator_, QStringLiteral("signing")));
        QVERIFY(
            road_->waitForScreen(QStringLiteral("signing-unlocked"), ktest::lockedHalvesParted, 30000, 1000));
        QVERIFY(road_->selectCurrency(QStringLiteral("signing-header"), ktest::etherBlue));
        send_->fillForm(
            ktest::kEtherForm, ktest::etherBlue, kReceiver, QStringLiteral("0.5"), QStringLiteral("signing"));
        if (QTest::currentTestFailed())
            return;
        send_->confirmWithPassword(ktest::kEtherForm, kPassword, QStringLiteral("signing"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(control(QStringLiteral("pending")), QStringLiteral("1"));
        QCOMPARE(control(QStringLiteral("unplug")), QStringLiteral("ok"));
        const int took = msUntilLockedWithoutDevice(QStringLiteral("signing-unplugged"));
        const int blackest = blackest_;
        qInfo() << "locked without a device after" << took << "ms";
        // It stays locked, with no alert of the ended session over it, and nothing goes out.
        QTest::qWait(3000);
        const QImage later = road_->shot(QStringLiteral("signing-later"));
        replugAndListed(QStringLiteral("signing-replugged"));
        QVERIFY2(took >= 0, "the locked screen did not come back saying no device");
        QVERIFY2(blackest < kBlackestShare, qPrintable(QString::number(blackest)));
        QVERIFY(lockedWithoutDevice(later));
        QVERIFY(!alertUp(later));
        QCOMPARE(send_->broadcasts(QStringLiteral("ETH")).size(), 0);
        QVERIFY(typePinUntilUnlocked(*emulator_, QStringLiteral("signing-again")));
        QVERIFY(road_->waitForScreen(
            QStringLiteral("signing-again-unlocked"), ktest::lockedHalvesParted, 30000, 1000));
        QVERIFY(road_->selectCurrency(QStringLiteral("signing-again-header"), ktest::etherBlue));
        QCOMPARE(send_->sentRows(road_->grab()), 0);
        QString sent;
        send_->sendConfirmed(ktest::kEtherForm, ktest::etherBlue, kReceiver, QStringLiteral("0.5"), kPassword,
            QStringLiteral("ETH"), QStringLiteral("signing-again"), &sent);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(send_->broadcasts(QStringLiteral("ETH")).size(), 1);
        road_->key(QStringLiteral("Return"));
        QCOMPARE(control(QStringLiteral("unplug")), QStringLiteral("ok"));
        QVERIFY(msUntilLockedWithoutDevice(QStringLiteral("signing-sent-locked")) >= 0);
        replugAndListed(QStringLiteral("signing-sent-replugged"));
    }

    // The program started again in the light theme: unplugged that long after Enter while the
    // device takes 1.5 s to answer the PIN, the locked screen says no device, shows no "Incorrect
    // password or PIN" (nor any alert), and the device plugged in again unlocks with the PIN.
    void unplugDuringSlowUnlock_data()
    {
        QTest::addColumn<int>("afterMs");
        for (const int after : { 100, 500, 900 })
            QTest::addRow("%d ms after Enter", after) << after;
    }
    void unplugDuringSlowUnlock()
    {
        QFETCH(int, afterMs);
        const QString shot = QStringLiteral("slow-%1").arg(afterMs);
        if (!lightStarted_) {
            road_->stop();
            QVERIFY(ktest::RoadProgram::useTheme(QStringLiteral("light")));
            QVERIFY(road_->start(QSize(1920, 1080)));
            lightStarted_ = true;
        }
        QVERIFY(road_->showsSteady(
            shot + QStringLiteral("-listed"), [this](const QImage& i) { return lockedWithDevice(i); }));
        QCOMPARE(control(QStringLiteral("latency 1500")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("requests clear")), QStringLiteral("ok"));
        road_->typePassword(kPin);
        road_->key(QStringLiteral("Return"));
        QTRY_VERIFY_WITH_TIMEOUT(control(QStringLiteral("requests 51")).toInt() > 0, 20000);
        QTest::qWait(afterMs);
        QCOMPARE(control(QStringLiteral("unplug")), QStringLiteral("ok"));
        QVERIFY(msUntilLockedWithoutDevice(shot + QStringLiteral("-unplugged")) >= 0);
        // Past the time the device's answer would have come: still no alert.
        QElapsedTimer clock;
        clock.start();
        bool alert = false;
        while (clock.elapsed() < 4000 && !alert) {
            QImage image;
            if (alertStaysUp(&image)) {
                alert = true;
                ktest::saveScreenshot(image, shot + QStringLiteral("-alert"));
            }
            QTest::qWait(100);
        }
        const QImage later = road_->shot(shot + QStringLiteral("-later"));
        replugAndListed(shot + QStringLiteral("-replugged"));
        QVERIFY2(!alert, "an alert showed after the device went");
        QVERIFY(lockedWithoutDevice(later));
        QVERIFY(typePinUntilUnlocked(*emulator_, shot + QStringLiteral("-again")));
        QVERIFY(
            road_->waitForScreen(shot + QStringLiteral("-unlocked"), ktest::lockedHalvesParted, 30000, 1000));
        QCOMPARE(control(QStringLiteral("unplug")), QStringLiteral("ok"));
        QVERIFY(msUntilLockedWithoutDevice(shot + QStringLiteral("-locked")) >= 0);
        replugAndListed(shot + QStringLiteral("-locked-replugged"));
    }

    // One device unplugged and another plugged in at the same moment: the locked screen lists the
    // second one within 2 s (its own number and firmware), and its PIN unlocks it.
    void swap()
    {
        QVERIFY(road_->showsSteady(
            QStringLiteral("swap-first"), [this](const QImage& i) { return lockedWithDevice(i); }));
        const QImage first = road_->grab();
        QCOMPARE(control(QStringLiteral("unplug")), QStringLiteral("ok"));
        QCOMPARE(second_->run(QStringLiteral("replug")), QStringLiteral("ok"));
        QElapsedTimer clock;
        clock.start();
        const auto secondListed = [&](const QImage& i) {
            return lockedWithDevice(i) && road_->changed(i, first, 250, 540, 900, 640) > 30;
        };
        int took = -1;
        while (clock.elapsed() < 10000 && took < 0) {
            if (secondListed(road_->grab()))
                took = int(clock.elapsed());
            else
                QTest::qWait(50);
        }
        qInfo() << "the second device listed after" << took << "ms";
        QVERIFY(road_->showsSteady(QStringLiteral("swap-second"), secondListed));
        QVERIFY2(took >= 0 && took <= 2000, qPrintable(QString::number(took)));
        QVERIFY(typePinUntilUnlocked(*second_, QStringLiteral("swap-second-pin")));
        QVERIFY(road_->waitForScreen(
            QStringLiteral("swap-second-unlocked"), ktest::lockedHalvesParted, 30000, 1000));
    }
};

QTEST_MAIN(UnplugRoadTest)
#include "unplug.moc"
