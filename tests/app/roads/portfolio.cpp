// The portfolio road of the real program (support in RoadProgram.h and HistoryRows.h): `kettara`
// against the device emulator (a Bitcoin, an Ethereum and an XRP wallet of fixed addresses) and
// the fixture backend of tests/fixtures/routes/emulator-run.json, whose balances and euro rates
// give the three currencies known fiat values. The road: unlock; the portfolio's pie shares the
// total between Ethereum and "OTHER" as Python's decimal divides the fiat values; a click on the
// Ethereum slice opens its address grid; the wallet menu's "Rename wallet": a name typed into the
// name popup and confirmed on the device shows on the card, another one refused on the device
// leaves it; the program started again, in the light theme, shows the confirmed name. Then the
// backend fails every balance for 20 s from the next start on, and then answers: the pie shares the
// total again within 10 s of the recovery, nobody touching the program.

#include "BackendRoutes.h"
#include "HistoryRows.h"
#include "PortfolioPie.h"
#include "RoadProgram.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

const QString kEthereumAddress = QStringLiteral("209273621981AC2d9A27D9A2E1bC12128CFeaBaf");
const QStringList kBalancePaths{ QStringLiteral("/api-live/blockChain/BTC/getBalances"),
    QStringLiteral("/api-live/blockChain/ETH/getBalances"), QStringLiteral("/api-live/blockChain/XRP/getBalances") };

} // namespace

class PortfolioRoadTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    std::unique_ptr<ktest::HttpsFixture> server_;
    std::unique_ptr<ktest::EmulatorProcess> emulator_;
    std::unique_ptr<ktest::RoadProgram> program_;
    // The card's name line without a name, and with the confirmed one.
    QImage nameless_;
    QImage named_;
    // The part of the total that "OTHER" holds, as Python's decimal divides it.
    double otherShare_ = 0;

    QString control(const QString& line) const { return emulator_->run(line); }
    // The Ethereum wallet's name as the device keeps it, in hex.
    QString storedName() const { return control(QStringLiteral("userdata Ethereum ") + kEthereumAddress); }
    int x(int at1920) const { return at1920 * program_->size().width() / 1920; }
    int y(int at1080) const { return at1080 * program_->size().height() / 1080; }

    static bool accentBlue(QRgb p) { return qBlue(p) > 200 && qRed(p) < 130 && qGreen(p) < 170; }

    // Waits for the pie and saves it as shot: the green of "OTHER" takes otherShare_ of its ring.
    void sharesShown(const QString& shot)
    {
        ktest::PieRing found;
        QVERIFY2(program_->waitForScreen(
                     shot,
                     [&](const QImage& i) {
                         found = ktest::pieRing(i);
                         return found.ether > 1000 && found.other > 50;
                     },
                     30000),
            qPrintable(QStringLiteral("%1 %2").arg(found.ether).arg(found.other)));
        found = ktest::pieRing(program_->grab());
        const double share = found.otherShare();
        QVERIFY2(qAbs(share - otherShare_) < 0.01,
            qPrintable(QStringLiteral("%1 against %2").arg(share).arg(otherShare_)));
    }

    // How many pixels of the band between x from and to and y top and bottom (at 1920 x 1080) hold
    // the accent blue: a popup's title or button.
    int blueIn(const QImage& image, int from, int to, int top, int bottom) const
    {
        int blue = 0;
        for (int row = y(top); row < y(bottom); ++row)
            for (int column = x(from); column < x(to); ++column)
                blue += accentBlue(image.pixel(column, row));
        return blue;
    }

    // The currency details' title in orange ("Ethereum") beside the address grid.
    bool detailsTitle(const QImage& image) const
    {
        int orange = 0;
        for (int row = y(190); row < y(225); ++row)
            for (int column = x(960); column < x(1170); ++column)
                orange += ktest::bitcoinOrange(image.pixel(column, row));
        return orange > 200;
    }

    // The card's name line, above its address.
    QImage nameLine(const QImage& image) const { return image.copy(x(350), y(378), x(240), y(20)); }
    // How many pixels of a picture stand out from its first one (the card's face): text.
    static int inkIn(const QImage& image)
    {
        int ink = 0;
        for (int row = 0; row < image.height(); ++row)
            for (int column = 0; column < image.width(); ++column)
                ink += ktest::colourDistance(image.pixel(column, row), image.pixel(0, 0)) > 60;
        return ink;
    }
    static int differing(const QImage& a, const QImage& b)
    {
        if (a.size() != b.size())
            return a.width() * a.height();
        int count = 0;
        for (int row = 0; row < a.height(); ++row)
            for (int column = 0; column < a.width(); ++column)
                count += ktest::colourDistance(a.pixel(column, row), b.pixel(column, row)) > 40;
        return count;
    }

    // The card's menu, its "Rename wallet" and the name popup ("Edit wallet name"), whose field
    // holds the keyboard: its text replaced by name and Return.
    void rename(const QString& name, const QString& shot)
    {
        const QImage grid = program_->grab();
        program_->clickAt(x(578), y(357));
        QVERIFY(program_->waitForScreen(
            shot + QStringLiteral("-menu"),
            [&](const QImage& i) {
                return ktest::colourDistance(i.pixel(x(632), y(545)), grid.pixel(x(632), y(545))) > 6;
            },
            10000, 300));
        program_->clickAt(x(632), y(537));
        QVERIFY(program_->waitForScreen(shot + QStringLiteral("-popup"),
            [this](const QImage& i) { return blueIn(i, 800, 1120, 420, 455) > 300; }));
        program_->focus();
        program_->clickAt(x(900), y(547));
        QTest::qWait(300);
        program_->key(QStringLiteral("ctrl+a"));
        program_->key(QStringLiteral("BackSpace"));
        program_->type(name);
        program_->key(QStringLiteral("Return"));
        QCOMPARE(control(QStringLiteral("wait 1 20000")), QStringLiteral("ok"));
    }

    // The alert after the device's answer ("SUCCESS" or an error) closed with Return; the grid
    // again.
    void closeAlert(const QString& shot)
    {
        QVERIFY(program_->waitForScreen(
            shot, [this](const QImage& i) { return blueIn(i, 900, 1020, 610, 640) > 300; }, 20000, 300));
        program_->key(QStringLiteral("Return"));
        QVERIFY(program_->waitForScreen(shot + QStringLiteral("-closed"),
            [this](const QImage& i) { return blueIn(i, 900, 1020, 610, 640) == 0 && detailsTitle(i); }));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        ktest::RoadProgram::useHome(home_.path());
        server_ = std::make_unique<ktest::HttpsFixture>(ktest::kFixtureSourceDir, "emulator-run.json");
        emulator_ = std::make_unique<ktest::EmulatorProcess>(home_.path(), QStringLiteral("device"),
            QStringList{ QStringLiteral("--wallets"), QStringLiteral("BitCoin1,Ethereum,Ripple01"),
                QStringLiteral("--seed"), QStringLiteral("kettara-run"), QStringLiteral("--pin"),
                QStringLiteral("road pin") });
        QVERIFY(emulator_->running());
        QCOMPARE(control(QStringLiteral("version 3.3.0")), QStringLiteral("ok"));
        // Setting a wallet's user data waits for the user.
        QCOMPARE(control(QStringLiteral("ask 0C on")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("addresses Ethereum")).toLower(), kEthereumAddress.toLower());
        QVERIFY(ktest::RoadProgram::useTheme(QStringLiteral("dark")));
        program_ = std::make_unique<ktest::RoadProgram>(home_.path(), *emulator_, *server_);
        QVERIFY(program_->start(QSize(1920, 1080)));
    }

    void cleanupTestCase()
    {
        program_.reset();
        emulator_.reset();
        server_.reset();
    }

    // The fixture's balances at its euro rates (in millionths), divided by Python's decimal: Bitcoin
    // and XRP are 5 % or less and share "OTHER"; the ring's pixels split as the values do.
    void pieShares()
    {
        const std::optional<QString> out
            = ktest::RoadProgram::python(QString::fromLatin1(ktest::kOtherShareByPython));
        QVERIFY(out);
        const double other = out->trimmed().toDouble();
        QVERIFY(other > 0.04 && other < 0.06);

        QVERIFY(program_->unlock(QStringLiteral("road pin"), QStringLiteral("portfolio-unlocked")));
        otherShare_ = other;
        sharesShown(QStringLiteral("portfolio-pie"));
    }

    // A click on the Ethereum slice opens the Ethereum address grid, its details beside it.
    void sliceOpensTheGrid()
    {
        program_->clickAt(x(1398), y(485));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("portfolio-ethereum-grid"),
            [this](const QImage& i) {
                const int ether = ktest::headerCoin(i, ktest::etherBlue);
                return detailsTitle(i) && ether >= 0
                    && ether < ktest::headerCoin(i, ktest::bitcoinOrange);
            },
            20000));
        nameless_ = nameLine(program_->grab());
        QCOMPARE(inkIn(nameless_), 0);
    }

    // A name confirmed on the device shows on the card.
    void renameConfirmed()
    {
        rename(QStringLiteral("Road savings"), QStringLiteral("portfolio-rename"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(storedName(), QStringLiteral("none"));
        QCOMPARE(control(QStringLiteral("confirm")), QStringLiteral("ok"));
        QTRY_COMPARE_WITH_TIMEOUT(
            storedName(), QString::fromLatin1(QByteArray("Road savings").toHex()), 10000);
        closeAlert(QStringLiteral("portfolio-renamed"));
        QTRY_VERIFY_WITH_TIMEOUT(differing(nameLine(program_->grab()), nameless_) > 30, 10000);
        named_ = nameLine(program_->shot(QStringLiteral("portfolio-named")));
        QVERIFY(inkIn(named_) > 30);
    }

    // Another name refused on the device leaves the card's name.
    void renameRefused()
    {
        rename(QStringLiteral("Never shown"), QStringLiteral("portfolio-refused"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(control(QStringLiteral("refuse")), QStringLiteral("ok"));
        closeAlert(QStringLiteral("portfolio-refused-alert"));
        QCOMPARE(storedName(), QString::fromLatin1(QByteArray("Road savings").toHex()));
        QVERIFY(differing(nameLine(program_->shot(QStringLiteral("portfolio-still-named"))), named_) < 10);
    }

    // Started again in the light theme (the device plugged in again): the portfolio's pie shares
    // the total as before, and the Ethereum grid's card has a name line (the device still holds
    // the confirmed name).
    void nameAfterRestart()
    {
        program_->stop();
        QVERIFY(ktest::RoadProgram::useTheme(QStringLiteral("light")));
        QVERIFY(program_->startAgain());
        QVERIFY(program_->unlock(QStringLiteral("road pin"), QStringLiteral("portfolio-unlocked-light")));
        sharesShown(QStringLiteral("portfolio-pie-light"));
        const int at = ktest::headerCoin(program_->grab(), ktest::etherBlue);
        QVERIFY(at >= 0);
        program_->clickAt(at, y(30));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("portfolio-named-light"),
            [this](const QImage& i) { return detailsTitle(i) && inkIn(nameLine(i)) > 30; }, 20000));
        QCOMPARE(storedName(), QString::fromLatin1(QByteArray("Road savings").toHex()));
    }

    // How many balance requests of each path the fixture has logged.
    QList<int> balanceRequests() const
    {
        QList<int> counts(kBalancePaths.size(), 0);
        const rapidjson::Document log = server_->Log();
        for (const auto& entry : log.GetArray())
            if (entry.HasMember("url"))
                if (const qsizetype at = kBalancePaths.indexOf(QString::fromUtf8(entry["url"].GetString())); at >= 0)
                    ++counts[at];
        return counts;
    }

    // The backend fails every balance (an early close) for 20 s from the start on, then answers
    // with the recorded balances again: without anybody touching the program, every balance is
    // asked again and the pie shares the total within 10 s of the recovery.
    void balancesComeBackByThemselves()
    {
        program_->stop();
        QElapsedTimer outage;
        outage.start();
        for (const QString& path : kBalancePaths)
            ktest::routeReply(*server_,
                QJsonObject{ { "method", "POST" }, { "path", path }, { "reply", QJsonObject{ { "fault", "close" } } } });
        QVERIFY(program_->startAgain());
        QVERIFY(program_->unlock(QStringLiteral("road pin"), QStringLiteral("portfolio-failing-balances")));
        QTRY_VERIFY_WITH_TIMEOUT(!balanceRequests().contains(0), 20000);
        QVERIFY2(outage.elapsed() < 19000, "the unlock took the whole outage");
        QTest::qWait(int(20000 - outage.elapsed()));
        // No balance came during the outage: the pie has no Ethereum slice.
        QVERIFY(ktest::pieRing(program_->shot(QStringLiteral("portfolio-outage"))).ether < 100);

        const QList<int> failed = balanceRequests();
        QFile routes(QStringLiteral(KETTARA_SOURCE_DIR "/tests/fixtures/routes/emulator-run.json"));
        QVERIFY(routes.open(QIODevice::ReadOnly));
        for (const QJsonValue& route : QJsonDocument::fromJson(routes.readAll()).array())
            if (kBalancePaths.contains(route[QLatin1String("path")].toString()))
                ktest::routeReply(*server_, route.toObject());
        QElapsedTimer recovery;
        recovery.start();
        QVERIFY(program_->waitForScreen(
            QStringLiteral("portfolio-recovered"),
            [this](const QImage& i) {
                const ktest::PieRing ring = ktest::pieRing(i);
                return ring.ether > 1000 && ring.other > 50 && qAbs(ring.otherShare() - otherShare_) < 0.01;
            },
            10000));
        const qint64 shown = recovery.elapsed();
        QVERIFY2(shown <= 10000, qPrintable(QString::number(shown)));
        qInfo("portfolio: every balance shown %lld ms after the backend answered again", shown);
        const QList<int> asked = balanceRequests();
        for (int i = 0; i < kBalancePaths.size(); ++i)
            QVERIFY2(asked[i] > failed[i], qPrintable(kBalancePaths[i]));
    }
};

QTEST_MAIN(PortfolioRoadTest)
#include "portfolio.moc"
