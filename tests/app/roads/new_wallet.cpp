// The new wallet road of the real program (support in RoadProgram.h): `kettara` against the device
// emulator (Litecoin among its wallet types; creation and the password check wait for the user)
// and the fixture backend, typed into with xdotool. The road: unlock; "Add wallet" in the left menu
// -> Litecoin in the currency list -> the form, a description -> Create -> the PIN entered on the
// device -> SUCCESS -> "Verify wallet" -> the (empty) password -> the PIN again on the device ->
// "Both the wallet PIN and wallet password are correct." -> the wallets view of Litecoin with the new
// wallet the device made.

#include "RoadProgram.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

class NewWalletRoadTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    std::unique_ptr<ktest::HttpsFixture> server_;
    std::unique_ptr<ktest::EmulatorProcess> emulator_;
    std::unique_ptr<ktest::RoadProgram> program_;
    QString address_;
    std::pair<int, int> device_{ -1, -1 };

    QString control(const QString& line) const { return emulator_->run(line); }
    int x(int at1920) const { return at1920 * program_->size().width() / 1920; }
    int y(int at1080) const { return at1080 * program_->size().height() / 1080; }

    // Waits for a card of another size than the one up now (the next popup of the road), saved as name.
    bool nextCard(const QString& name, const std::pair<int, int>& now) const
    {
        return program_->waitForScreen(
            name,
            [now](const QImage& i) {
                const auto rows = ktest::cardRows(i);
                return rows.first >= 0 && rows != now;
            },
            20000);
    }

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
        QCOMPARE(control(QStringLiteral("types BitCoin1 Ethereum LiteCoi1 Ripple01 Stellar1")),
            QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("savedtypes BitCoin1")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("ask 08 on")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("ask 35 on")), QStringLiteral("ok"));
        program_ = std::make_unique<ktest::RoadProgram>(home_.path(), *emulator_, *server_);
        QVERIFY(program_->start(QSize(1920, 1080)));
    }

    void cleanupTestCase()
    {
        program_.reset();
        emulator_.reset();
        server_.reset();
    }

    // The global PIN typed on the locked screen; the device takes it.
    void unlock() { QVERIFY(program_->unlock(QStringLiteral("road pin"))); }

    // "Add wallet" in the left menu opens the currency list; Litecoin, found by its name, opens the
    // form for a Litecoin wallet.
    void addWallet()
    {
        program_->clickAt(x(116), y(473));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("currencies"), [](const QImage& i) { return ktest::hasCard(i); }));
        program_->clickAt(x(959), y(556));
        QTest::qWait(1000);
        program_->type(QStringLiteral("Lite"));
        QTest::qWait(1500);
        program_->shot(QStringLiteral("currencies-search"));
        const auto before = ktest::cardRows(program_->grab());
        program_->clickAt(x(761), y(588));
        // The form is the taller card.
        QVERIFY(program_->waitForScreen(QStringLiteral("form"), [before](const QImage& i) {
            const auto rows = ktest::cardRows(i);
            return rows.first >= 0 && rows.second - rows.first > before.second - before.first + 100;
        }));
    }

    // A description and a password typed twice; Create; the device asks for the new wallet's PIN.
    void create()
    {
        program_->type(QStringLiteral("Road wallet"));
        program_->clickAt(x(1055), y(541));
        QTest::qWait(300);
        program_->type(QStringLiteral("road pass"));
        program_->clickAt(x(1055), y(589));
        QTest::qWait(300);
        program_->type(QStringLiteral("road pass"));
        QTest::qWait(500);
        program_->shot(QStringLiteral("form-filled"));
        QCOMPARE(control(QStringLiteral("requests clear")), QStringLiteral("ok"));
        const auto form = ktest::cardRows(program_->grab());
        program_->clickAt(x(895), y(709));
        QCOMPARE(control(QStringLiteral("wait 1 20000")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("requests 08")), QStringLiteral("1"));
        QVERIFY(nextCard(QStringLiteral("device-action"), form));
        device_ = ktest::cardRows(program_->grab());
        QCOMPARE(control(QStringLiteral("addresses LiteCoi1")), QString());
        QCOMPARE(control(QStringLiteral("confirm")), QStringLiteral("ok"));
        QTRY_VERIFY_WITH_TIMEOUT(!control(QStringLiteral("addresses LiteCoi1")).isEmpty(), 20000);
        address_ = control(QStringLiteral("addresses LiteCoi1"));
        QVERIFY(!address_.contains(QLatin1Char(',')));
        qInfo("the device made %s", qPrintable(address_));
    }

    // SUCCESS; Return is "Verify wallet"; the prompt takes the password and the device checks it
    // with the PIN; the check's success ends the road in the wallets view.
    void verify()
    {
        QVERIFY(nextCard(QStringLiteral("success"), device_));
        const auto created = ktest::cardRows(program_->grab());
        program_->key(QStringLiteral("Return"));
        QVERIFY(nextCard(QStringLiteral("verify-prompt"), created));
        const auto prompt = ktest::cardRows(program_->grab());
        program_->type(QStringLiteral("road pass"));
        program_->key(QStringLiteral("Return"));
        QCOMPARE(control(QStringLiteral("wait 1 20000")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("requests 35")), QStringLiteral("1"));
        QVERIFY(nextCard(QStringLiteral("verify-device-action"), prompt));
        const auto checking = ktest::cardRows(program_->grab());
        QCOMPARE(control(QStringLiteral("confirm")), QStringLiteral("ok"));
        // "Both the wallet PIN and wallet password are correct." (a one-line alert); a refused check
        // would have shown the error's longer card and asked the device again.
        QVERIFY(nextCard(QStringLiteral("verified"), checking));
        program_->key(QStringLiteral("Return"));
        // Litecoin's wallets view, where the new wallet's entry goes.
        QVERIFY(program_->waitForScreen(
            QStringLiteral("wallets"), [](const QImage& i) { return !ktest::hasCard(i); }));
        QCOMPARE(control(QStringLiteral("requests 35")), QStringLiteral("1"));
        QCOMPARE(control(QStringLiteral("pending")), QStringLiteral("0"));
        QCOMPARE(control(QStringLiteral("addresses LiteCoi1")), address_);
    }
};

QTEST_MAIN(NewWalletRoadTest)
#include "new_wallet.moc"
