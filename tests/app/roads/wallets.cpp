// The wallets road of the real program (support in RoadProgram.h): `kettara` against the device
// emulator, which holds two Bitcoin wallets and a Cardano wallet, and the HTTPS fixture server as
// the maker's backend.
// The road: unlock; Bitcoin from the header shows two wallet cards; the second card's menu hides
// its wallet (confirmed), one card is left; the program started again shows one card, the device
// having kept the hidden bit. Then Cardano: the device's Cardano wallet has funds at its Byron
// address (the fixture's balances and outputs), its card's Byron fix opens the send dialog with
// "SEND ALL" on.

#include "RoadProgram.h"

#include <QColor>
#include <QJsonArray>
#include <QTemporaryDir>

#include <memory>

namespace {

// The addresses of the device's Cardano wallet (its key 8888...), Byron and Shelley type.
const char* const kByronAddress = "Ae2tdPwUPEZFqYjnN7DYmxZWxyCfeFmhNuWACvAJoCREbf4HJKV1zntQu1H";
const char* const kShelleyAddress = "addr1qys8v4zh2rqv8wkgymgm83ts0v86uhe048wshlyp9dncqsz487400xa4q3x6mt9csfj"
                                    "0w8rfapskcmcncnl9a832a6ssnfhemp";

} // namespace

class WalletsRoadTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    std::unique_ptr<ktest::HttpsFixture> server_;
    std::unique_ptr<ktest::EmulatorProcess> emulator_;
    std::unique_ptr<ktest::RoadProgram> program_;

    QString control(const QString& line) const { return emulator_->run(line); }
    int x(int at1920) const { return at1920 * program_->size().width() / 1920; }
    int y(int at1080) const { return at1080 * program_->size().height() / 1080; }

    // The left edges of the two cards of a row, at 1920 x 1080.
    static constexpr int kCardLeft[2] = { 336, 620 };
    static constexpr int kCardWidth = 264;

    // A card stands at column `card`: its face differs from the page below the cards.
    bool cardShown(const QImage& image, int card) const
    {
        const QRgb page = image.pixel(x(kCardLeft[card] + kCardWidth / 2), y(620));
        const QRgb face = image.pixel(x(kCardLeft[card] + kCardWidth / 2), y(380));
        return ktest::colourDistance(face, page) > 6;
    }

    // The Cardano blue of its coin.
    static bool cardanoBlue(QRgb p)
    {
        return qBlue(p) > 230 && qRed(p) < 40 && qGreen(p) > 100 && qGreen(p) < 135;
    }

    // The card's Byron fix: a red warning right of the card's backup shield.
    bool byronFixShown(const QImage& image) const
    {
        int red = 0;
        for (int row = y(348); row < y(370); ++row)
            for (int column = x(368); column < x(392); ++column) {
                const QRgb p = image.pixel(column, row);
                red += qRed(p) > 200 && qGreen(p) < 100 && qBlue(p) < 110;
            }
        return red > 5;
    }

    // The send dialog's "SEND ALL" switch is on: its track orange, its knob white at the right. The
    // dialog is centred, so the switch stands higher when the fee warning takes a line (the road's
    // backend answers no fee levels): its row is looked for.
    bool sendAllOn(const QImage& image) const
    {
        for (int row = y(540); row <= y(590); ++row) {
            const QRgb track = image.pixel(x(1072), row), knob = image.pixel(x(1090), row);
            if (qRed(track) > 200 && qGreen(track) > 90 && qGreen(track) < 140 && qBlue(track) < 40
                && qRed(knob) > 240 && qGreen(knob) > 240 && qBlue(knob) > 240)
                return true;
        }
        return false;
    }

    int cards(const QImage& image) const { return int(cardShown(image, 0)) + int(cardShown(image, 1)); }

    // The header's Bitcoin icon: its orange, right of the logo; a null point when there is none.
    QPoint bitcoinIcon(const QImage& image) const
    {
        for (int cx = image.width() - 5; cx > image.width() / 2; --cx) {
            for (int cy = y(15); cy < y(45); ++cy) {
                const QColor c = QColor::fromRgb(image.pixel(cx, cy));
                if (c.red() > 200 && c.green() > 100 && c.green() < 180 && c.blue() < 80)
                    return { cx - x(8), cy + y(8) };
            }
        }
        return {};
    }

    bool startAndShowBitcoin(const QString& name)
    {
        if (!program_->start(QSize(1920, 1080))
            || !program_->unlock(QStringLiteral("road pin"), name + "-unlocked"))
            return false;
        QPoint icon;
        QElapsedTimer clock;
        clock.start();
        while (icon.isNull() && clock.elapsed() < 30000) {
            QTest::qWait(300);
            icon = bitcoinIcon(program_->grab());
        }
        if (icon.isNull())
            return false;
        program_->clickAt(icon.x(), icon.y());
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        ktest::RoadProgram::useHome(home_.path());
        server_ = std::make_unique<ktest::HttpsFixture>();
        // The Cardano wallet's Byron and Shelley addresses hold 12.5 and 3 ADA, one output each.
        const auto route = [this](const char* path, const QJsonArray& records) {
            const QJsonObject body{ { "errorCode", QJsonValue::Null }, { "responseBody", records } };
            const QJsonObject route{
                { "method", "POST" }, { "path", path },
                { "reply",
                    QJsonObject{ { "status", 200 },
                        { "body", QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact)) } } }
            };
            server_->Route(
                QJsonDocument(route).toJson(QJsonDocument::Compact).mid(1).chopped(1).toStdString());
        };
        const auto balance = [](const char* address, const char* amount) {
            return QJsonObject{ { "address", address }, { "totalBalance", amount },
                { "availableBalance", amount } };
        };
        const auto output = [](const char* address, char hash, const char* amount) {
            return QJsonObject{ { "address", address }, { "txHash", QString(64, QLatin1Char(hash)) },
                { "vOut", 0 }, { "amount", amount } };
        };
        route("/api-live/blockChain/ADA/getBalances",
            { balance(kByronAddress, "12500000"), balance(kShelleyAddress, "3000000") });
        route("/api-live/blockChain/ADA/getUnspent",
            { output(kByronAddress, 'a', "12500000"), output(kShelleyAddress, 'b', "3000000") });
        emulator_ = std::make_unique<ktest::EmulatorProcess>(home_.path(), QStringLiteral("device"),
            QStringList{ QStringLiteral("--pin"), QStringLiteral("road pin") });
        QVERIFY(emulator_->running());
        QCOMPARE(control(QStringLiteral("version 3.3.0")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("savedtypes BitCoin1 Cardano1")), QStringLiteral("ok"));
        const QString first = control(QStringLiteral(
            "wallet BitCoin1 6666666666666666666666666666666666666666666666666666666666666666"));
        const QString second = control(QStringLiteral(
            "wallet BitCoin1 7777777777777777777777777777777777777777777777777777777777777777"));
        const QString cardano = control(QStringLiteral(
            "wallet Cardano1 8888888888888888888888888888888888888888888888888888888888888888"));
        QVERIFY2(!cardano.startsWith(QLatin1String("error")), qPrintable(cardano));
        QCOMPARE(control(QStringLiteral("addresstypes Cardano1 AdaByron AdaShell")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("types BitCoin1 Ethereum Ripple01 Stellar1 Cardano1")),
            QStringLiteral("ok"));
        QVERIFY2(!first.startsWith(QLatin1String("error")), qPrintable(first));
        QVERIFY2(!second.startsWith(QLatin1String("error")), qPrintable(second));
        program_ = std::make_unique<ktest::RoadProgram>(home_.path(), *emulator_, *server_);
    }

    void cleanupTestCase()
    {
        program_.reset();
        emulator_.reset();
        server_.reset();
    }

    // Bitcoin from the header: the device's two Bitcoin wallets as two cards of one row.
    void twoCards()
    {
        QVERIFY(startAndShowBitcoin(QStringLiteral("first")));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("two-cards"), [this](const QImage& i) { return cards(i) == 2; }, 20000));
    }

    // The second card's menu: "Hide wallet", its warning confirmed with Return; one card is left.
    void hideByClicks()
    {
        const QImage before = program_->grab();
        program_->clickAt(x(kCardLeft[1] + kCardWidth - 22), y(357));
        QVERIFY(program_->waitForScreen(QStringLiteral("card-menu"), [&](const QImage& i) {
            return ktest::colourDistance(i.pixel(x(906), y(450)), before.pixel(x(906), y(450))) > 6;
        }));
        // "Hide wallet", the fourth entry.
        program_->clickAt(x(906), y(461));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("hide-warning"), [](const QImage& i) { return ktest::hasCard(i); }));
        program_->focus();
        program_->key(QStringLiteral("Return"));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("one-card"),
            [this](const QImage& i) { return !ktest::hasCard(i) && cards(i) == 1 && cardShown(i, 0); },
            20000));
    }

    // Started again: the device kept the hidden bit, one card.
    void oneCardAfterRestart()
    {
        program_->stop();
        QVERIFY(startAndShowBitcoin(QStringLiteral("second")));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("one-card-again"), [this](const QImage& i) { return cards(i) == 1; }, 20000));
        // And stays so once the wallets have settled.
        QTest::qWait(3000);
        QCOMPARE(cards(program_->shot(QStringLiteral("one-card-settled"))), 1);
    }

    // Cardano from the header; its card, whose Byron address holds funds, shows the
    // Byron fix; the fix's popup ("Fix byron balance") and its "Fix" open the send dialog set to
    // send everything to the wallet's Shelley address, "SEND ALL" switched on.
    void byronFix()
    {
        QVERIFY(program_->selectCurrency(QStringLiteral("byron-header"), cardanoBlue));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("byron-card"), [this](const QImage& i) { return byronFixShown(i); }, 30000));
        program_->clickAt(x(378), y(359));
        // "Fix byron balance" (its title and help icon the first blue band), "Fix" the last.
        QVERIFY(program_->waitForScreen(QStringLiteral("byron-fix"),
            [](const QImage& i) { return ktest::blueBands(i).size() >= 2 && ktest::titleWidth(i) > 280; }));
        const QImage asked = program_->grab();
        QVERIFY(!sendAllOn(asked));
        const QList<ktest::BlueBand> fix = ktest::blueBands(asked);
        program_->clickAt(fix.last().centre().x(), fix.last().centre().y());
        QVERIFY(program_->waitForScreen(
            QStringLiteral("byron-send-all"), [this](const QImage& i) { return sendAllOn(i); }, 30000));
    }
};

QTEST_MAIN(WalletsRoadTest)
#include "wallets.moc"
