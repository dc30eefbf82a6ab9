// The custom token road of the real program (support in RoadProgram.h): `kettara` in advanced mode
// against the device emulator (an Ethereum wallet) and the fixture backend, whose token search
// knows one ERC-20 contract (a record signed with the development token key). The road: unlock;
// Settings -> "Add/Modify custom tokens" -> Ethereum -> "Add new custom ERC20 token" -> the contract
// typed, the form filled from the backend's record -> "Save Token" -> "Success", and the header
// lists the token beside Ethereum; "Show/Hide currencies", searched for the token, switched off:
// the header lists Ethereum alone again.

#include "RoadProgram.h"
#include "support/TokenSearchRoutes.h"

#include <QTemporaryDir>

#include <memory>

class CustomTokenRoadTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    std::unique_ptr<ktest::HttpsFixture> server_;
    std::unique_ptr<ktest::EmulatorProcess> emulator_;
    std::unique_ptr<ktest::RoadProgram> program_;
    const QString contract_ = QStringLiteral("0x") + QString(40, QLatin1Char('7'));

    QString control(const QString& line) const { return emulator_->run(line); }
    int x(int at1920) const { return at1920 * program_->size().width() / 1920; }
    int y(int at1080) const { return at1080 * program_->size().height() / 1080; }
    void click(int at1920, int at1080, int settleMs = 1500) const
    {
        program_->clickAt(x(at1920), y(at1080));
        QTest::qWait(settleMs);
    }

    // The captions under the header's coins (light text on the dark header), counted from the left.
    int headerLabels(const QImage& image) const
    {
        int labels = 0, gap = 100;
        for (int column = x(1200); column < image.width(); ++column) {
            bool text = false;
            for (int row = y(58); row < y(70) && !text; ++row) {
                const QRgb p = image.pixel(column, row);
                text = qRed(p) > 140 && qGreen(p) > 140 && qBlue(p) > 140;
            }
            if (text) {
                labels += gap > x(14);
                gap = 0;
            } else {
                ++gap;
            }
        }
        return labels;
    }

    // Whether a form field at row rowY (of 1080) shows a text: pixels far from the field's own
    // background, read at its left padding.
    bool fieldText(const QImage& image, int rowY) const
    {
        const QRgb background = image.pixel(x(1146), y(rowY));
        int text = 0;
        for (int row = y(rowY - 10); row < y(rowY + 10); ++row)
            for (int column = x(1152); column < x(1700); ++column)
                text += ktest::colourDistance(image.pixel(column, row), background) > 35;
        return text > 20;
    }

    // "Save Token" is in the accent blue while it can be pressed.
    bool saveEnabled(const QImage& image) const
    {
        const QRgb p = image.pixel(x(845), y(935));
        return qBlue(p) > qRed(p) + 80;
    }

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
    }

    void cleanupTestCase()
    {
        program_.reset();
        emulator_.reset();
        server_.reset();
    }

    // Unlocked: the header lists the Ethereum wallet's currency alone.
    void unlock()
    {
        QVERIFY(program_->unlock(QStringLiteral("road pin")));
        QTRY_COMPARE_WITH_TIMEOUT(headerLabels(program_->grab()), 1, 20000);
    }

    // Settings -> "Add/Modify custom tokens" -> Ethereum -> "Add new custom ERC20 token" -> the
    // contract typed: the backend's record fills the form (decimals, name, ticker).
    void tokenLookedUp()
    {
        click(106, 911, 2000);
        click(520, 570, 2500);
        click(1451, 336, 1500);
        click(1451, 370, 1500);
        click(1451, 384, 1500);
        click(1451, 416, 1500);
        program_->shot(QStringLiteral("token-form"));
        QVERIFY(!saveEnabled(program_->grab()));
        program_->focus();
        click(1451, 510, 500);
        program_->type(contract_);
        QVERIFY(program_->waitForScreen(
            QStringLiteral("token-looked-up"),
            [this](const QImage& i) { return saveEnabled(i) && fieldText(i, 604) && fieldText(i, 732); },
            20000));
        const QStringList searches = wctest::tokenSearchBodies(*server_);
        QVERIFY(!searches.isEmpty());
        QVERIFY2(searches.last().contains(contract_, Qt::CaseInsensitive), qPrintable(searches.last()));
    }

    // "Save Token": "Success", and the header lists the token beside Ethereum.
    void tokenSaved()
    {
        click(899, 935, 500);
        QVERIFY(program_->waitForScreen(
            QStringLiteral("token-saved"), [](const QImage& i) { return ktest::hasCard(i); }, 20000));
        click(960, 620, 1000);
        QVERIFY(program_->waitForScreen(
            QStringLiteral("token-listed"), [this](const QImage& i) { return headerLabels(i) == 2; }, 20000));
    }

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
            [this](const QImage& i) { return !switchOn(i, 417) && headerLabels(i) == 1; }, 20000));
    }
};

QTEST_MAIN(CustomTokenRoadTest)
#include "custom_token.moc"
