// The wallets road of the real program (support in RoadProgram.h): `kettara` against the device
// emulator, which holds two Bitcoin wallets, and the HTTPS fixture server as the maker's backend.
// The road: unlock; Bitcoin from the header shows two wallet cards; the second card's menu hides
// its wallet (confirmed), one card is left; the program started again shows one card, the device
// having kept the hidden bit.

#include "RoadProgram.h"

#include <QColor>
#include <QTemporaryDir>

#include <memory>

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
        emulator_ = std::make_unique<ktest::EmulatorProcess>(home_.path(), QStringLiteral("device"),
            QStringList{ QStringLiteral("--pin"), QStringLiteral("road pin") });
        QVERIFY(emulator_->running());
        QCOMPARE(control(QStringLiteral("version 3.3.0")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("savedtypes BitCoin1")), QStringLiteral("ok"));
        const QString first = control(QStringLiteral(
            "wallet BitCoin1 6666666666666666666666666666666666666666666666666666666666666666"));
        const QString second = control(QStringLiteral(
            "wallet BitCoin1 7777777777777777777777777777777777777777777777777777777777777777"));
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
};

QTEST_MAIN(WalletsRoadTest)
#include "wallets.moc"
