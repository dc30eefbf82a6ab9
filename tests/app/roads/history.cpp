// The history road of the real program (support in RoadProgram.h): `kettara` against the device
// emulator (a Bitcoin, an Ethereum and an XRP wallet of fixed addresses) and the fixture backend
// answering from tests/fixtures/routes/emulator-run.json, whose recorded histories hold two
// Bitcoin and two Ethereum transactions of those addresses. A pending Ethereum transfer of the
// device's wallet waits in the device's transaction cache of the settings store. The road, in the
// dark theme and again in the light one: unlock; Bitcoin in the header: its history is asked for
// and the panel lists the recorded send above the recorded receipt, with the provider line; a
// click expands the send and another collapses it; Ethereum: the pending transfer (status glyph
// and rocket) above the recorded send and receipt; the rocket opens the speed-up dialog (the send
// dialog's stand-in, titled "Speed up ETH transaction") and leaves its row collapsed; in the dark
// theme the panel's header then opens the transactions screen, where a typed search narrows them.

#include "HistoryRows.h"
#include "RoadProgram.h"
#include "services/ScriptedDeviceSource.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <memory>

namespace {

// The emulated device's identifier: the settings store's device group follows from it.
const QByteArray kDeviceId = QByteArray::fromHex("4b6574746172612d726f6164");
const QString kEthereumAddress = QStringLiteral("0x209273621981AC2d9A27D9A2E1bC12128CFeaBaf");
const QString kPendingHash
    = QStringLiteral("0x9d8c7b6a5f4e3d2c1b0a9f8e7d6c5b4a39281706f5e4d3c2b1a0998877665544");

} // namespace

class HistoryRoadTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    std::unique_ptr<ktest::HttpsFixture> server_;
    std::unique_ptr<ktest::EmulatorProcess> emulator_;
    std::unique_ptr<ktest::RoadProgram> program_;

    QString control(const QString& line) const { return emulator_->run(line); }
    int x(int at1920) const { return at1920 * program_->size().width() / 1920; }
    int y(int at1080) const { return at1080 * program_->size().height() / 1080; }

    // How many requests the fixture server received at path.
    int requestsAt(const std::string& path) const
    {
        int count = 0;
        const rapidjson::Document log = server_->Log();
        for (const auto& entry : log.GetArray())
            count += entry.HasMember("url") && entry["url"].IsString() && entry["url"].GetString() == path;
        return count;
    }

    // Writes the pending Ethereum transfer into the device's transaction cache, as the program
    // keeps what it broadcast: sent two minutes ago, 0.1 ETH, nonce 1, waiting for its block.
    static bool seedPendingTransfer()
    {
        ScriptedDeviceSource source;
        source.setId(0, kDeviceId);
        KtSettings settings(&source);
        source.select(0);
        const QString sent
            = QDateTime::currentDateTime().addSecs(-120).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const QString value
            = QStringLiteral("Ethereum;;~~;;%1;;%2;;0xffcf8fdee72ac11b5c542428b35eef5769c409f0;;"
                             "100000000000000000;;21000;;3000000000;;;;0_1;;1_1_0_")
                  .arg(sent, kEthereumAddress);
        return settings.writeSetting(QStringLiteral("curDevice.transactions.") + kPendingHash, value)
            && settings.flush()
            && settings.readSetting(QStringLiteral("curDevice.transactions.") + kPendingHash).toString()
            == value;
    }

    using PanelRow = ktest::HistoryRow;
    QList<PanelRow> panelRows(const QImage& image) const { return ktest::panelRows(image, program_->size()); }
    QList<PanelRow> tableRows(const QImage& image) const { return ktest::tableRows(image, program_->size()); }
    static QString kinds(const QList<PanelRow>& rows) { return ktest::rowKinds(rows); }

    bool rocketInFirstRow(const QImage& image) const
    {
        return ktest::rocketInFirstPanelRow(image, program_->size());
    }

    // The provider line under the panel's rows ("Transactions list provided by ..."): text drawn
    // on the panel's background at its foot.
    bool providerLineShown(const QImage& image) const
    {
        const QRgb background = image.pixel(x(1635), y(1038));
        int text = 0;
        for (int row = y(1028); row < y(1048); ++row)
            for (int column = x(1650); column < x(1900); ++column)
                text += ktest::colourDistance(image.pixel(column, row), background) > 20;
        return text > 30;
    }

    // The speed-up dialog is up: its "Speed up" button, a pill in the accent blue, at the foot of the
    // dialog (where the currency details are drawn without it).
    bool dialogButtonShown(const QImage& image) const
    {
        int blue = 0;
        for (int column = x(840); column < x(955); ++column) {
            const QRgb p = image.pixel(column, y(841));
            blue += qBlue(p) > 200 && qRed(p) < 130 && qGreen(p) < 170;
        }
        return blue > x(60);
    }


    // The global PIN typed on the locked screen of the locked device; the device takes it.
    void unlock(const QString& theme)
    {
        QTRY_COMPARE_WITH_TIMEOUT(control(QStringLiteral("locked")), QStringLiteral("yes"), 10000);
        QVERIFY(program_->unlock(QStringLiteral("road pin"), QStringLiteral("history-unlocked-") + theme));
    }

    // The road in the theme the program started with; theme names the screenshots.
    void road(const QString& theme)
    {
        const int btcAsked = requestsAt("/api-live/blockChain/BTC/getTransactions");
        const int ethAsked = requestsAt("/api-live/blockChain/ETH/getTransactions");
        unlock(theme);
        if (QTest::currentTestFailed())
            return;

        // Bitcoin: the send of 15 Dec above the receipt of 11 Dec.
        QVERIFY(program_->selectCurrency(QStringLiteral("history-header-") + theme, ktest::bitcoinOrange));
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(requestsAt("/api-live/blockChain/BTC/getTransactions") > btcAsked, 30000);
        QVERIFY2(program_->waitForScreen(
                     QStringLiteral("history-bitcoin-") + theme,
                     [this](const QImage& i) { return kinds(panelRows(i)) == QLatin1String("SR"); }, 20000),
            qPrintable(kinds(panelRows(program_->grab()))));
        const QList<PanelRow> collapsed = panelRows(program_->grab());
        QVERIFY(providerLineShown(program_->grab()));
        QVERIFY(!rocketInFirstRow(program_->grab()));

        // A click on the send expands it: the receipt moves down by the expanded row's height.
        program_->clickAt(x(1700), collapsed.at(0).top + y(8));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("history-bitcoin-expanded-") + theme, [&](const QImage& i) {
                const QList<PanelRow> rows = panelRows(i);
                return rows.size() >= 2 && rows.last().kind == 'R'
                    && rows.last().top >= collapsed.at(1).top + y(85);
            }));
        // Another click on it collapses it again.
        program_->clickAt(x(1700), collapsed.at(0).top + y(8));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("history-bitcoin-collapsed-") + theme, [&](const QImage& i) {
                const QList<PanelRow> rows = panelRows(i);
                return kinds(rows) == QLatin1String("SR") && qAbs(rows.last().top - collapsed.at(1).top) <= 2;
            }));

        // Ethereum: the pending transfer, with its rocket, above the recorded send and receipt.
        QVERIFY(program_->selectCurrency(QStringLiteral("history-header-ethereum-") + theme, ktest::etherBlue));
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(requestsAt("/api-live/blockChain/ETH/getTransactions") > ethAsked, 30000);
        QVERIFY2(program_->waitForScreen(
                     QStringLiteral("history-ethereum-") + theme,
                     [this](const QImage& i) {
                         return kinds(panelRows(i)) == QLatin1String("SSR") && rocketInFirstRow(i);
                     },
                     20000),
            qPrintable(kinds(panelRows(program_->grab()))));
        const QList<PanelRow> ether = panelRows(program_->grab());

        // The rocket opens the speed-up dialog and leaves the row collapsed.
        QVERIFY(!dialogButtonShown(program_->grab()));
        program_->clickAt(x(1799), ether.at(0).top + y(8));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("history-speedup-") + theme,
            [this](const QImage& i) { return dialogButtonShown(i); }, 20000));
        // Cancel, beside the dialog's "Speed up".
        program_->clickAt(x(1034), y(841));
        QVERIFY(
            program_->waitForScreen(QStringLiteral("history-speedup-closed-") + theme, [&](const QImage& i) {
                const QList<PanelRow> rows = panelRows(i);
                return !dialogButtonShown(i) && kinds(rows) == QLatin1String("SSR")
                    && qAbs(rows.at(1).top - ether.at(1).top) <= 2;
            }));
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
        QCOMPARE(control(QStringLiteral("name Road Kettara")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("version 3.3.0")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("deviceid ") + QString::fromLatin1(kDeviceId.toHex())),
            QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("addresses Ethereum")).toLower(), kEthereumAddress.mid(2).toLower());
        QVERIFY(seedPendingTransfer());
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

    void dark() { road(QStringLiteral("dark")); }

    // The panel's header opens the transactions screen, which lists the same three records; a
    // search typed there narrows them to the two sends to 0xffcf8f….
    void transactionsScreen()
    {
        program_->clickAt(x(1765), y(137));
        QVERIFY(program_->waitForScreen(QStringLiteral("history-transactions-screen-dark"),
            [this](const QImage& i) { return kinds(tableRows(i)) == QLatin1String("SSR"); }));
        program_->clickAt(x(923), y(268));
        QTest::qWait(300);
        program_->type(QStringLiteral("ffcf8fdee"));
        QVERIFY(program_->waitForScreen(QStringLiteral("history-transactions-search-dark"),
            [this](const QImage& i) { return kinds(tableRows(i)) == QLatin1String("SS"); }));
    }

    // The next start in the light theme, the device plugged in again (and so locked).
    void light()
    {
        program_->stop();
        QVERIFY(ktest::RoadProgram::useTheme(QStringLiteral("light")));
        QVERIFY(program_->startAgain());
        road(QStringLiteral("light"));
    }
};

QTEST_MAIN(HistoryRoadTest)
#include "history.moc"
