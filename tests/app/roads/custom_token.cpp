// The custom token road of the real program (support in RoadProgram.h): `kettara` in advanced mode
// against the device emulator (an Ethereum wallet) and the fixture backend, whose token search
// knows one ERC-20 contract (a record signed with the development token key). The road: unlock;
// Settings -> "Add/Modify custom tokens" -> Ethereum -> "Add new custom ERC20 token" -> the contract
// typed, the form filled from the backend's record -> "Save Token" -> "Success", and the header
// lists the token beside Ethereum; "Show/Hide currencies", searched for the token, switched off:
// the header lists Ethereum alone again.

#include "CustomTokenRoad.h"
#include "support/TokenSearchRoutes.h"

#include <QTemporaryDir>

#include <memory>

class CustomTokenRoadTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    std::unique_ptr<ktest::HttpsFixture> server_;
    std::unique_ptr<ktest::EmulatorProcess> emulator_;
    std::unique_ptr<ktest::RoadProgram> program_;
    std::unique_ptr<ktest::CustomTokenRoad> token_;
    const QString contract_ = QStringLiteral("0x") + QString(40, QLatin1Char('7'));

    QString control(const QString& line) const { return emulator_->run(line); }
    int x(int at1920) const { return token_->x(at1920); }
    int y(int at1080) const { return token_->y(at1080); }
    void click(int at1920, int at1080, int settleMs = 1500) const { token_->click(at1920, at1080, settleMs); }

    // Whether the first row's switch of the show/hide list (at row rowY of 1080) is on: orange.
    bool switchOn(const QImage& image, int rowY) const
    {
        int orange = 0;
        for (int row = y(rowY - 6); row < y(rowY + 6); ++row)
            for (int column = x(816); column < x(848); ++column) {
                const QRgb p = image.pixel(column, row);
                orange += qRed(p) > 190 && qGreen(p) > 80 && qGreen(p) < 150 && qBlue(p) < 60;
            }
        return orange > 20;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        ktest::RoadProgram::useHome(home_.path());
        server_ = std::make_unique<ktest::HttpsFixture>();
        const QString record = wctest::signedTokenRecord(contract_, QStringLiteral("ROAD"), 6, 1);
        QVERIFY(record.contains(QStringLiteral("signedBlob\":\"a2")));
        wctest::routeTokenSearch(*server_, contract_, 200, record);
        emulator_ = std::make_unique<ktest::EmulatorProcess>(home_.path(), QStringLiteral("device"),
            QStringList{ QStringLiteral("--wallets"), QStringLiteral("Ethereum"), QStringLiteral("--seed"),
                QStringLiteral("kettara-run"), QStringLiteral("--pin"), QStringLiteral("road pin") });
        QVERIFY(emulator_->running());
        QCOMPARE(control(QStringLiteral("name Road Kettara")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("version 3.3.0")), QStringLiteral("ok"));
        QVERIFY(KtSettings().writeSetting(QStringLiteral("AppSettings.AdvancedMode"), true));
        program_ = std::make_unique<ktest::RoadProgram>(home_.path(), *emulator_, *server_);
        QVERIFY(program_->start(QSize(1920, 1080)));
        token_ = std::make_unique<ktest::CustomTokenRoad>(*program_);
    }

    void cleanupTestCase()
    {
        token_.reset();
        program_.reset();
        emulator_.reset();
        server_.reset();
    }

    // Unlocked: the header lists the Ethereum wallet's currency alone.
    void unlock()
    {
        QVERIFY(program_->unlock(QStringLiteral("road pin")));
        QTRY_COMPARE_WITH_TIMEOUT(token_->headerLabels(program_->grab()), 1, 20000);
    }

    // Settings -> "Add/Modify custom tokens" -> Ethereum -> "Add new custom ERC20 token" -> the
    // contract typed: the backend's record fills the form (decimals, name, ticker), found by a
    // search of that contract.
    void tokenLookedUp()
    {
        token_->lookUp(contract_);
        if (QTest::currentTestFailed())
            return;
        const QStringList searches = wctest::tokenSearchBodies(*server_);
        QVERIFY(!searches.isEmpty());
        QVERIFY2(searches.last().contains(contract_, Qt::CaseInsensitive), qPrintable(searches.last()));
    }

    // "Save Token": "Success", and the header lists the token beside Ethereum.
    void tokenSaved() { token_->save(1); }

    // "Show/Hide currencies", searched for the token: its switch is on; switched off, the header
    // lists Ethereum alone again.
    void tokenHidden()
    {
        click(473, 393, 2500);
        program_->focus();
        click(1290, 317, 500);
        program_->type(QStringLiteral("ROAD"));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("showhide-found"), [this](const QImage& i) { return switchOn(i, 417); }, 10000));
        click(831, 417, 500);
        QVERIFY(program_->waitForScreen(
            QStringLiteral("showhide-hidden"),
            [this](const QImage& i) { return !switchOn(i, 417) && token_->headerLabels(i) == 1; }, 20000));
    }
};

QTEST_MAIN(CustomTokenRoadTest)
#include "custom_token.moc"
