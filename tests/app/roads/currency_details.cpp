// The currency details road of the real program (support in RoadProgram.h): `kettara` against the
// device emulator (a Bitcoin and an Ethereum wallet) and the fixture backend, which answers the
// rates batch with a year of hourly euro prices of both. The road, in the dark theme: unlock;
// Bitcoin in the header: its chart card shows a curve under "24h"; "Year" clicked with xdotool is
// drawn as the selected duration; Ethereum in the header keeps "Year"; Bitcoin's info icon hands
// the market page's address to xdg-open (a stand-in on PATH that notes it). The next start, in the
// light theme: Bitcoin's chart comes up on "Year" again.

#include "PriceChart.h"
#include "RoadProgram.h"
#include "support/MarketHistory.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

class CurrencyDetailsRoadTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    std::unique_ptr<ktest::HttpsFixture> server_;
    std::unique_ptr<ktest::EmulatorProcess> emulator_;
    std::unique_ptr<ktest::RoadProgram> program_;
    QString marker_;

    QString control(const QString& line) const { return emulator_->run(line); }
    int x(int at1920) const { return at1920 * program_->size().width() / 1920; }
    int y(int at1080) const { return at1080 * program_->size().height() / 1080; }
    ktest::PriceChart chart() const { return ktest::PriceChart(*program_); }
    bool yearShown(const QImage& image) const
    {
        return chart().curveShown(image) && chart().selected(image, ktest::PriceChart::Year);
    }

    // The selected wallet's coin, left of its name above the balance, drawn in the colour: the screen
    // shows that currency (after a click in the header, the last currency's chart stays up until the
    // screen has taken the new one).
    bool coinShown(const QImage& image, bool (*colour)(QRgb)) const
    {
        int seen = 0;
        for (int row = y(143); row < y(173); ++row)
            for (int column = x(334); column < x(364); ++column)
                seen += colour(image.pixel(column, row));
        return seen > 100;
    }

    void unlock(const QString& theme)
    {
        QTRY_COMPARE_WITH_TIMEOUT(control(QStringLiteral("locked")), QStringLiteral("yes"), 10000);
        QVERIFY(program_->unlock(QStringLiteral("road pin"), QStringLiteral("details-unlocked-") + theme));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        ktest::RoadProgram::useHome(home_.path());
        server_ = std::make_unique<ktest::HttpsFixture>(ktest::kFixtureSourceDir, "emulator-run.json");
        // The rates batch with the market data of both currencies, ending at the last full hour.
        const qint64 end = QDateTime::currentSecsSinceEpoch() / 3600 * 3600;
        const QJsonArray batch{
            ktest::marketRecord("BTC", 7, 40000, end, QJsonObject{ { "milPercent24h", 2360000 } },
                QJsonObject{ { "milTradingVol24h", 30000000000000.0 }, { "totalSupply", 21000000 },
                    { "circulatingSupply", 19500000 }, { "milBtcValue", 1000000 } }),
            ktest::marketRecord("ETH", 11, 2000, end, QJsonObject{ { "milPercent24h", -3140000 } },
                QJsonObject{ { "milTradingVol24h", 9000000000000.0 }, { "circulatingSupply", 120000000 },
                    { "milBtcValue", 50000 } }),
        };
        const QJsonObject route{ { "method", "POST" }, { "path", "/api-live/rates/CryptoFiatValueBatch" },
            { "reply",
                QJsonObject{ { "status", 200 },
                    { "body", QString::fromUtf8(QJsonDocument(batch).toJson(QJsonDocument::Compact)) } } } };
        const QByteArray members = QJsonDocument(route).toJson(QJsonDocument::Compact);
        server_->Route(members.mid(1, members.size() - 2).toStdString());

        emulator_ = std::make_unique<ktest::EmulatorProcess>(home_.path(), QStringLiteral("device"),
            QStringList{ QStringLiteral("--wallets"), QStringLiteral("BitCoin1,Ethereum"),
                QStringLiteral("--seed"), QStringLiteral("kettara-run"), QStringLiteral("--pin"),
                QStringLiteral("road pin") });
        QVERIFY(emulator_->running());
        QCOMPARE(control(QStringLiteral("name Road Kettara")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("version 3.3.0")), QStringLiteral("ok"));
        marker_ = ktest::RoadProgram::useOpenerStandIn(home_.path());
        QVERIFY(!marker_.isEmpty());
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

    // Bitcoin's chart starts on "24h"; "Year" clicked is then the selected duration, with its curve.
    void bitcoinYear()
    {
        unlock(QStringLiteral("dark"));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(program_->selectCurrency(QStringLiteral("details-header-dark"), ktest::bitcoinOrange));
        chart().pointerAside();
        QVERIFY(program_->waitForScreen(
            QStringLiteral("details-bitcoin-day-dark"),
            [this](const QImage& i) {
                return chart().curveShown(i) && chart().selected(i, ktest::PriceChart::Day);
            },
            30000));
        chart().choose(ktest::PriceChart::Year);
        QVERIFY(program_->waitForScreen(
            QStringLiteral("details-bitcoin-year-dark"), [this](const QImage& i) { return yearShown(i); },
            10000, 1500));
    }

    // Ether keeps the duration chosen on Bitcoin.
    void etherKeepsYear()
    {
        QVERIFY(program_->selectCurrency(QStringLiteral("details-header-ether-dark"), ktest::etherBlue));
        chart().pointerAside();
        QVERIFY(program_->waitForScreen(
            QStringLiteral("details-ether-year-dark"),
            [this](const QImage& i) { return coinShown(i, ktest::etherBlue) && yearShown(i); }, 20000, 1500));
    }

    // Bitcoin's info icon, right of its name, hands the market page of BTC to the desktop.
    void marketPage()
    {
        QVERIFY(program_->selectCurrency(
            QStringLiteral("details-header-bitcoin-again-dark"), ktest::bitcoinOrange));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("details-bitcoin-again-dark"),
            [this](const QImage& i) { return coinShown(i, ktest::bitcoinOrange) && yearShown(i); }, 20000,
            1500));
        QVERIFY(ktest::RoadProgram::markerLines(marker_).isEmpty());
        program_->clickAt(x(1112), y(194));
        QTRY_VERIFY_WITH_TIMEOUT(!ktest::RoadProgram::markerLines(marker_).isEmpty(), 20000);
        const QStringList note = ktest::RoadProgram::markerLines(marker_);
        QCOMPARE(note.size(), 2);
        QCOMPARE(note[0], QStringLiteral("xdg-open"));
        const QUrl page(note[1]);
        QCOMPARE(page.scheme(), QStringLiteral("https"));
        QCOMPARE(page.host(), QStringLiteral("127.0.0.1"));
        QCOMPARE(page.port(), server_->Port("good"));
        QCOMPARE(page.path(), QStringLiteral("/thirdParty/itbvalues"));
        const QUrlQuery query(page);
        QCOMPARE(query.queryItemValue(QStringLiteral("currency")), QStringLiteral("BTC"));
        QCOMPARE(query.queryItemValue(QStringLiteral("theme")), QStringLiteral("dark"));
    }

    // The next start, in the light theme, the device plugged in again: "Year" is still chosen.
    void restartKeepsYear()
    {
        program_->stop();
        QCOMPARE(KtSettings().readSetting(QStringLiteral("AppSettings.graphDuration")).toString(),
            QStringLiteral("4"));
        QVERIFY(ktest::RoadProgram::useTheme(QStringLiteral("light")));
        QVERIFY(program_->startAgain());
        unlock(QStringLiteral("light"));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(program_->selectCurrency(QStringLiteral("details-header-light"), ktest::bitcoinOrange));
        chart().pointerAside();
        QVERIFY(program_->waitForScreen(
            QStringLiteral("details-bitcoin-year-light"), [this](const QImage& i) { return yearShown(i); },
            30000, 1500));
    }
};

QTEST_MAIN(CurrencyDetailsRoadTest)
#include "currency_details.moc"
