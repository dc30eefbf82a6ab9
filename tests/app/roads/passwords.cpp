// The first-use road of a new device in the real program (support in RoadProgram.h): `kettara`
// against a fresh device emulator (named, no global PIN yet; setting the PIN and unlocking wait for
// the user) and the fixture backend, typed into with xdotool. The road: the locked screen offers
// the new device its tutorial -> "WELCOME" -> "SECURITY" -> "Set global password and PIN" with the
// password typed twice -> Confirm -> "Setting global PIN/Password" until the PIN is entered on the
// device -> "Success" -> the device is locked by its new PIN; another password is refused, the new
// one is taken, the device asks for the PIN, and once it is entered there the screen unlocks.

#include "RoadProgram.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

class PasswordsRoadTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    std::unique_ptr<ktest::HttpsFixture> server_;
    std::unique_ptr<ktest::EmulatorProcess> emulator_;
    std::unique_ptr<ktest::RoadProgram> program_;
    std::pair<int, int> card_{ -1, -1 };

    QString control(const QString& line) const { return emulator_->run(line); }
    int x(int at1920) const { return at1920 * program_->size().width() / 1920; }
    int y(int at1080) const { return at1080 * program_->size().height() / 1080; }

    // How far apart the colours of the locked screen's halves are near the top: far while it is
    // closed (dark and blue), near once it has parted.
    int halvesApart(const QImage& image) const
    {
        return ktest::colourDistance(image.pixel(x(480), y(54)), image.pixel(x(1440), y(54)));
    }

    // The popup cards over the locked screen, read down the blue half clear of its picture.
    std::pair<int, int> cardRows(const QImage& image) const { return ktest::cardRowsAt(image, x(1100)); }

    // The locked screen's password field takes text; Return sends it.
    void typePassword(const QString& text) const
    {
        program_->focus();
        program_->clickAt(x(435), y(510));
        QTest::qWait(300);
        program_->key(QStringLiteral("ctrl+a"));
        program_->key(QStringLiteral("BackSpace"));
        program_->type(text);
        program_->key(QStringLiteral("Return"));
    }

    // Waits for a card of another size than the one up now (the next popup of the road), saved as
    // name; it is then the card up now.
    bool nextCard(const QString& name, int timeoutMs = 30000)
    {
        const auto now = card_;
        const bool shown = program_->waitForScreen(
            name,
            [this, now](const QImage& i) {
                const auto rows = cardRows(i);
                return rows.first > 0 && rows.second - rows.first > 100 && rows != now;
            },
            timeoutMs);
        card_ = cardRows(program_->grab());
        return shown;
    }

    // Clicks a button of the shown card (at x, at a height above the card's bottom edge) until the
    // next card comes, saved under name. As in closeCard, a popup takes clicks only once its opening
    // has ended: the click is made again while the same card still stands as it was, at most three
    // times; once the screen has changed, the click was taken and only the wait goes on, for a card
    // other than the clicked one (what the screen showed in between may already be the next card).
    bool clickForNextCard(int atX, int aboveBottom, const QString& name)
    {
        const auto before = card_;
        for (int click = 0; click < 3; ++click) {
            program_->clickAt(x(atX), before.second - y(aboveBottom));
            if (nextCard(name, 4000))
                return true;
            if (card_ != before)
                break;
        }
        card_ = before;
        return nextCard(name);
    }

    // Clicks the shown card's one button until the card goes, saving the screen without it under
    // name: a popup takes clicks only once its opening has ended, which a loaded machine can hold
    // back past the picture that shows it in place, and a click it did not take changed nothing.
    // False when the card is still there after three clicks.
    bool closeCard(const QString& name)
    {
        for (int click = 0; click < 3; ++click) {
            program_->clickAt(x(960), card_.second - y(38));
            if (program_->waitForScreen(name, [this](const QImage& i) { return cardRows(i).first < 0; }, 4000))
                return true;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        ktest::RoadProgram::useHome(home_.path());
        server_ = std::make_unique<ktest::HttpsFixture>();
        // A device as it comes out of its box: no global PIN, so nothing locks it yet.
        emulator_ = std::make_unique<ktest::EmulatorProcess>(home_.path(), QStringLiteral("device"));
        QVERIFY(emulator_->running());
        QCOMPARE(control(QStringLiteral("name Road Kettara")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("version 3.3.0")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("locked")), QStringLiteral("no"));
        QCOMPARE(control(QStringLiteral("ask 0a on")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("ask 51 on")), QStringLiteral("ok"));
        program_ = std::make_unique<ktest::RoadProgram>(home_.path(), *emulator_, *server_);
        QVERIFY(program_->start(QSize(1920, 1080)));
    }

    void cleanupTestCase()
    {
        program_.reset();
        emulator_.reset();
        server_.reset();
    }

    void welcome()
    {
        // Until its first frame the start-up picture covers the window: the locked screen first.
        QVERIFY(program_->waitForScreen(
            QStringLiteral("locked"), [this](const QImage& i) { return halvesApart(i) > 40; }, 60000));
        QVERIFY(nextCard(QStringLiteral("welcome")));
    }

    // Its one button, "Next" (the alert cannot be closed otherwise), opens "SECURITY".
    void security()
    {
        QVERIFY(clickForNextCard(960, 38, QStringLiteral("security")));
    }

    // Its "Next" (beside "Back") opens the popup that sets the global password and PIN: no old
    // password, the new one and its confirmation.
    void firstSetting()
    {
        QVERIFY(clickForNextCard(903, 38, QStringLiteral("new-global-pin")));
        program_->focus();
        program_->clickAt(x(1042), y(547));
        QTest::qWait(300);
        program_->type(QStringLiteral("road pass 1"));
        program_->clickAt(x(1042), y(585));
        QTest::qWait(300);
        program_->type(QStringLiteral("road pass 1"));
        QTest::qWait(500);
        program_->shot(QStringLiteral("new-global-pin-filled"));
    }

    // Confirm sends the new password to the device, which asks for the PIN: the device-action
    // alert stays until the PIN is entered there; then "Success", and the device is locked by it.
    void pinOnTheDevice()
    {
        QCOMPARE(control(QStringLiteral("requests clear")), QStringLiteral("ok"));
        program_->clickAt(x(895), y(663));
        QCOMPARE(control(QStringLiteral("wait 1 20000")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("requests 0a")), QStringLiteral("1"));
        QVERIFY(nextCard(QStringLiteral("setting-pin")));
        QCOMPARE(control(QStringLiteral("locked")), QStringLiteral("no"));
        QCOMPARE(control(QStringLiteral("confirm")), QStringLiteral("ok"));
        QVERIFY(nextCard(QStringLiteral("success")));
        QCOMPARE(control(QStringLiteral("locked")), QStringLiteral("yes"));
        QCOMPARE(control(QStringLiteral("pending")), QStringLiteral("0"));
        QVERIFY(closeCard(QStringLiteral("success-closed")));
    }

    // Another password does not open the device: the device refuses it before it asks for the
    // PIN, "Incorrect password or PIN", and the screen stays locked.
    void otherPasswordRefused()
    {
        QCOMPARE(control(QStringLiteral("requests clear")), QStringLiteral("ok"));
        typePassword(QStringLiteral("road pass 2"));
        QVERIFY(nextCard(QStringLiteral("unlock-refused")));
        QCOMPARE(control(QStringLiteral("requests 51")), QStringLiteral("1"));
        QCOMPARE(control(QStringLiteral("pending")), QStringLiteral("0"));
        QCOMPARE(control(QStringLiteral("locked")), QStringLiteral("yes"));
        QVERIFY(closeCard(QStringLiteral("unlock-refused-closed")));
        card_ = { -1, -1 };
    }

    // The new password, and the PIN entered on the device: the halves of the locked screen part.
    void newPasswordUnlocks()
    {
        QCOMPARE(control(QStringLiteral("requests clear")), QStringLiteral("ok"));
        typePassword(QStringLiteral("road pass 1"));
        QCOMPARE(control(QStringLiteral("wait 1 20000")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("requests 51")), QStringLiteral("1"));
        QVERIFY(nextCard(QStringLiteral("unlock-device-action")));
        QCOMPARE(control(QStringLiteral("confirm")), QStringLiteral("ok"));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("unlocked"), [this](const QImage& i) { return halvesApart(i) < 8; }, 20000));
        QCOMPARE(control(QStringLiteral("locked")), QStringLiteral("no"));
        QCOMPARE(control(QStringLiteral("pending")), QStringLiteral("0"));
    }
};

QTEST_MAIN(PasswordsRoadTest)
#include "passwords.moc"
