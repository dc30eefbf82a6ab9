// The wallet menu's road in the real program (support in RoadProgram.h): `kettara` against the
// device emulator, which holds one Ethereum wallet of a fixed key and signs data as an EVM wallet
// does, and the HTTPS fixture server as the maker's backend, whose token search finds two tokens
// for that wallet. The road goes through the menu of the wallet's card:
// unlock; Ethereum from the header; Change password, the new one typed twice and confirmed on the
// device; Verify wallet refuses another password and passes with the new one; Copy to network
// makes the same wallet on BNB Smart Chain; Sign message signs a typed text on the device, and the
// signature copied from its result is recovered to the wallet by ethers.

#include "RoadProgram.h"
#include "support/TokenSearchRoutes.h"

#include "support/DesktopPeers.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

namespace {

// The Ethereum wallet of the test key 4c0883a6...
const QString kEtherKey = QStringLiteral("4c0883a69102937d6231471b5dbb6204fe5129617082792ae468d01a3f362318");
const QString kHolder = QStringLiteral("2c7536e3605d9c16a7a3d7b1898e529396a65c23");
const QString kNewPassword = QStringLiteral("Menu-road-4417");
const QString kMessage = QStringLiteral("Signed on the road");

} // namespace

class WalletMenuRoadTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    std::unique_ptr<ktest::HttpsFixture> server_;
    std::unique_ptr<ktest::EmulatorProcess> emulator_;
    std::unique_ptr<ktest::RoadProgram> program_;
    // The wallets' screen with the wallet's card and no popup.
    QImage plain_;

    QString control(const QString& line) const { return emulator_->run(line); }
    int x(int at1920) const { return at1920 * program_->size().width() / 1920; }
    int y(int at1080) const { return at1080 * program_->size().height() / 1080; }

    // The entries of the Ethereum card's menu in advanced mode, from the top.
    enum Entry {
        CopyToNetwork = 0,
        ChangePassword = 2,
        SignMessage = 7,
        VerifyWallet = 9,
        DetectTokens = 10
    };

    // Waits until the screen shows what check wants on two grabs 300 ms apart (animations are off),
    // saved as name; false when it does not within ms.
    bool shows(const QString& name, const std::function<bool(const QImage&)>& check, int ms = 20000) const
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            if (check(program_->grab())) {
                QTest::qWait(300);
                const QImage image = program_->grab();
                if (check(image)) {
                    ktest::saveScreenshot(image, name);
                    return true;
                }
            }
            QTest::qWait(200);
        }
        program_->shot(name);
        return false;
    }

    // The coin of BNB Smart Chain in the header.
    static bool bnbCoin(QRgb p)
    {
        return qRed(p) > 220 && qGreen(p) > 130 && qGreen(p) < 165 && qBlue(p) > 60 && qBlue(p) < 100;
    }

    using Band = ktest::BlueBand;
    static QList<Band> blueBands(const QImage& image) { return ktest::blueBands(image); }
    static int titleWidth(const QImage& image) { return ktest::titleWidth(image); }

    // No popup is up: the side menu's entries are drawn as sharp as on the wallets' screen, not
    // blurred behind a popup.
    bool sharp(const QImage& image) const
    {
        for (int row = y(150); row < y(185); ++row)
            for (int column = x(60); column < x(220); ++column)
                if (ktest::colourDistance(image.pixel(column, row), plain_.pixel(column, row)) > 40)
                    return false;
        return true;
    }

    // Waits for a popup card whose title is wider than min (and narrower than max) pixels at
    // 1920 x 1080, saved as name.
    bool titledCard(const QString& name, int min, int max = 2000)
    {
        return shows(
            name,
            [&](const QImage& i) {
                const int width = titleWidth(i);
                return width > x(min) && width < x(max);
            },
            30000);
    }

    // Waits for the next popup: blue bands (its title, its buttons) placed otherwise than those of
    // the popup that was up when the action began (before), saved as name.
    bool nextPopup(const QString& name, const QList<Band>& before)
    {
        const auto placed = [](const QList<Band>& bands) {
            return bands.isEmpty() ? QPoint() : QPoint(bands.first().top, bands.last().top);
        };
        return shows(
            name,
            [&](const QImage& i) {
                const QList<Band> bands = blueBands(i);
                return bands.size() >= 2 && placed(bands) != placed(before);
            },
            30000);
    }

    // The card's menu, then one of its entries. bands, when given, gets the blue bands on screen
    // just before the entry's click: what the popup the entry opens is told apart from.
    void choose(Entry entry, QList<Band>* bands = nullptr)
    {
        const QImage before = program_->grab();
        const auto menuShown = [&](const QImage& i) {
            return ktest::colourDistance(i.pixel(x(600), y(400)), before.pixel(x(600), y(400))) > 6;
        };
        // A click in the moment after a popup's hide, before its end has run on a loaded machine,
        // is taken by nobody: the card's button is clicked again while its menu has not shown.
        bool shown = false;
        for (int attempt = 0; attempt < 4 && !shown; ++attempt) {
            program_->clickAt(x(576), y(357));
            shown = shows(QStringLiteral("walletmenu-menu"), menuShown, 5000);
        }
        QVERIFY(shown);
        if (bands != nullptr)
            *bands = blueBands(program_->grab());
        program_->clickAt(x(640), y(386 + 25 * int(entry)));
    }

    // The OK of the alert up now (its lowest blue band) closes it.
    void closeAlert(const QString& name)
    {
        const QList<Band> bands = blueBands(program_->grab());
        QVERIFY(bands.size() >= 2);
        program_->clickAt(bands.last().centre().x(), bands.last().centre().y());
        QVERIFY(shows(name, [this](const QImage& i) { return sharp(i); }));
    }

    // The wallet password prompt, told apart from the bands on screen before the click that opens
    // it (a picture taken after the click may already hold the prompt): the text typed, Return
    // sends it.
    void typePassword(const QString& name, const QList<Band>& before, const QString& text)
    {
        QVERIFY(nextPopup(name, before));
        program_->focus();
        QTest::qWait(300);
        program_->type(text);
        program_->key(QStringLiteral("Return"));
    }

    // Verify wallet with a password: its result alert titled "SUCCESS" (wide) or "ERROR".
    void verifyWith(const QString& password, bool right)
    {
        QCOMPARE(control(QStringLiteral("requests clear")), QStringLiteral("ok"));
        QList<Band> before;
        choose(VerifyWallet, &before);
        if (QTest::currentTestFailed())
            return;
        typePassword(QStringLiteral("walletmenu-verify-prompt"), before, password);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(titledCard(QStringLiteral("walletmenu-verify-") + (right ? "success" : "error"),
            right ? 150 : 60, right ? 200 : 140));
        // The device checked it.
        QCOMPARE(control(QStringLiteral("requests 35")), QStringLiteral("1"));
        closeAlert(QStringLiteral("walletmenu-verify-closed"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        ktest::RoadProgram::useHome(home_.path());
        server_ = std::make_unique<ktest::HttpsFixture>();
        const QStringList records{
            wctest::signedTokenRecord(
                QStringLiteral("0xd4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4"), QStringLiteral("DELTA"), 18, 1),
            wctest::signedTokenRecord(
                QStringLiteral("0xe5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e5"), QStringLiteral("EPS"), 6, 99),
        };
        for (const QString& holder : { kHolder, kHolder.toUpper() })
            wctest::routeTokenSearch(*server_, holder, 200, records.join(QLatin1Char(',')));
        emulator_ = std::make_unique<ktest::EmulatorProcess>(home_.path(), QStringLiteral("device"),
            QStringList{ QStringLiteral("--pin"), QStringLiteral("road pin") });
        QVERIFY(emulator_->running());
        QCOMPARE(control(QStringLiteral("version 3.3.0")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("signer evm")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("types BitCoin1 Ethereum Ripple01 Stellar1 BnbBsc_1")),
            QStringLiteral("ok"));
        const QString ether = control(QStringLiteral("wallet Ethereum ") + kEtherKey);
        QVERIFY2(ether.toLower().endsWith(kHolder), qPrintable(ether));
        {
            KtSettings settings;
            QVERIFY(settings.writeSetting(QStringLiteral("AppSettings.AdvancedMode"), true));
            QVERIFY(settings.writeSetting(QStringLiteral("AppSettings.Animations"), 0));
        }
        program_ = std::make_unique<ktest::RoadProgram>(home_.path(), *emulator_, *server_);
        QVERIFY(program_->start(QSize(1920, 1080)));
    }

    void cleanupTestCase()
    {
        program_.reset();
        emulator_.reset();
        server_.reset();
    }

    void unlockAndShowEthereum()
    {
        QVERIFY(program_->unlock(QStringLiteral("road pin"), QStringLiteral("walletmenu-unlocked")));
        QVERIFY(program_->selectCurrency(QStringLiteral("walletmenu-header"), ktest::etherBlue));
        // The wallet's card: its menu button's dots on the card's face.
        QVERIFY(shows(QStringLiteral("walletmenu-card"), [this](const QImage& i) {
            return ktest::colourDistance(i.pixel(x(400), y(420)), i.pixel(x(400), y(520))) > 6;
        }));
        plain_ = program_->grab();
    }

    // Change password: the new one typed twice, the device asks for the old and new PIN, and once
    // confirmed there the wallet takes only the new password.
    void changePassword()
    {
        QCOMPARE(control(QStringLiteral("ask 0a on")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("requests clear")), QStringLiteral("ok"));
        choose(ChangePassword);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(titledCard(QStringLiteral("walletmenu-password-change"), 200));
        program_->focus();
        program_->clickAt(x(1042), y(603));
        QTest::qWait(300);
        program_->type(kNewPassword);
        program_->clickAt(x(1042), y(651));
        QTest::qWait(300);
        program_->type(kNewPassword);
        program_->shot(QStringLiteral("walletmenu-password-filled"));
        program_->clickAt(x(895), y(729));
        QCOMPARE(control(QStringLiteral("wait 1 20000")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("requests 0a")), QStringLiteral("1"));
        // "Device action required" until the PIN is entered on the device.
        QVERIFY(titledCard(QStringLiteral("walletmenu-password-device"), 340));
        QCOMPARE(control(QStringLiteral("confirm")), QStringLiteral("ok"));
        QVERIFY(titledCard(QStringLiteral("walletmenu-password-changed"), 150, 200));
        closeAlert(QStringLiteral("walletmenu-password-closed"));
        QCOMPARE(control(QStringLiteral("pending")), QStringLiteral("0"));
    }

    // Verify: another password is refused, the new one passes.
    void verifyNewPassword()
    {
        verifyWith(QStringLiteral("not the password"), false);
        if (QTest::currentTestFailed())
            return;
        verifyWith(kNewPassword, true);
    }

    // Copy to network: BNB Smart Chain chosen, the wallet's password typed and the copy confirmed
    // on the device; the device holds a BNB Smart Chain wallet of the same address, and the header
    // shows its network.
    void copyToNetwork()
    {
        QCOMPARE(control(QStringLiteral("ask 31 on")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("addresses BnbBsc_1")), QString());
        QCOMPARE(ktest::headerCoin(program_->grab(), bnbCoin), -1);
        choose(CopyToNetwork);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(titledCard(QStringLiteral("walletmenu-copy"), 240, 360));
        program_->clickAt(x(1100), y(560));
        QTest::qWait(800);
        program_->shot(QStringLiteral("walletmenu-copy-networks"));
        // The list's one network; its password field then takes the keyboard.
        program_->clickAt(x(814), y(591));
        QVERIFY(shows(QStringLiteral("walletmenu-copy-chosen"),
            [](const QImage& i) { return blueBands(i).size() >= 2; }));
        program_->focus();
        program_->type(kNewPassword);
        QTest::qWait(300);
        const QList<Band> bands = blueBands(program_->shot(QStringLiteral("walletmenu-copy-filled")));
        QVERIFY(bands.size() >= 2);
        program_->clickAt(bands.last().centre().x(), bands.last().centre().y());
        QCOMPARE(control(QStringLiteral("wait 1 20000")), QStringLiteral("ok"));
        QVERIFY(titledCard(QStringLiteral("walletmenu-copy-device"), 340));
        QCOMPARE(control(QStringLiteral("confirm")), QStringLiteral("ok"));
        QVERIFY(titledCard(QStringLiteral("walletmenu-copy-done"), 150, 200));
        closeAlert(QStringLiteral("walletmenu-copy-closed"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(control(QStringLiteral("addresses BnbBsc_1")).toLower(),
            control(QStringLiteral("addresses Ethereum")).toLower());
        QVERIFY(shows(
            QStringLiteral("walletmenu-copy-header"),
            [](const QImage& i) { return ktest::headerCoin(i, bnbCoin) >= 0; }, 30000));
    }

    // Sign message: a text typed, the wallet's password, confirmed on the device; the signature
    // copied from the result is the wallet's over that text, as ethers recovers it.
    void signMessage()
    {
        QCOMPARE(control(QStringLiteral("ask 11 on")), QStringLiteral("ok"));
        choose(SignMessage);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(titledCard(QStringLiteral("walletmenu-sign"), 200, 300));
        program_->focus();
        program_->clickAt(x(959), y(588));
        QTest::qWait(300);
        program_->type(kMessage);
        QTest::qWait(300);
        const QList<Band> sign = blueBands(program_->shot(QStringLiteral("walletmenu-sign-typed")));
        program_->clickAt(sign.last().centre().x(), sign.last().centre().y());
        typePassword(QStringLiteral("walletmenu-sign-password"), sign, kNewPassword);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(control(QStringLiteral("wait 1 20000")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("lastsigning")),
            QStringLiteral("SDTDefau ") + QString::fromLatin1(kMessage.toUtf8().toHex()));
        // "Device action required" until the signing is confirmed on the device.
        QVERIFY(titledCard(QStringLiteral("walletmenu-sign-device"), 340));
        QCOMPARE(control(QStringLiteral("confirm")), QStringLiteral("ok"));
        // "Message signature".
        QVERIFY(titledCard(QStringLiteral("walletmenu-sign-result"), 310, 360));
        // The copy icon above the signature's field.
        ktest::DesktopPeers desktop;
        const QRegularExpression hex(QStringLiteral("^[0-9a-f]{130}$"));
        QVERIFY(!hex.match(desktop.readClipboard()).hasMatch());
        program_->clickAt(x(1265), y(455));
        QTest::qWait(500);
        program_->shot(QStringLiteral("walletmenu-sign-copied"));
        QString signature;
        QTRY_VERIFY2_WITH_TIMEOUT(
            hex.match(signature = desktop.readClipboard()).hasMatch(), qPrintable(signature), 20000);
        const auto recovered = ktest::runOracle(QStringLiteral("evm.js"),
            { QStringLiteral("verify ") + QString::fromLatin1(kMessage.toUtf8().toHex()) + QLatin1Char(' ')
                + signature });
        QVERIFY(recovered && recovered->size() == 1);
        QCOMPARE(recovered->first().toLower(), kHolder);
        closeAlert(QStringLiteral("walletmenu-sign-closed"));
    }

    // The custom token definitions in the program's settings: the keys under their root.
    static QStringList customTokens()
    {
        KtSettings settings;
        const QString root = QStringLiteral("programSettings.customCurrencies");
        QStringList keys;
        for (const QString& group : settings.enumerateKeys(root, true))
            for (const QString& key : settings.enumerateKeys(root + QLatin1Char('.') + group))
                keys.append(group + QLatin1Char('.') + key);
        return keys;
    }

    // Detect tokens: the backend's search for the wallet finds DELTA and EPS, both ticked; with
    // EPS switched off "Add selected" adds DELTA as a custom token, and only it.
    void detectTokens()
    {
        QVERIFY(customTokens().isEmpty());
        const int searched = wctest::tokenSearchBodies(*server_).size();
        choose(DetectTokens);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(titledCard(QStringLiteral("walletmenu-tokens"), 200));
        const QStringList bodies = wctest::tokenSearchBodies(*server_);
        QVERIFY(bodies.size() > searched);
        QVERIFY2(bodies.last().contains(kHolder, Qt::CaseInsensitive), qPrintable(bodies.last()));
        // EPS's switch, the second: its orange goes.
        const auto ticked = [this](const QImage& i) {
            const QRgb p = i.pixel(x(689), y(588));
            return qRed(p) > 180 && qGreen(p) > 80 && qGreen(p) < 140 && qBlue(p) < 60;
        };
        QVERIFY(ticked(program_->grab()));
        program_->clickAt(x(695), y(588));
        QVERIFY(
            shows(QStringLiteral("walletmenu-tokens-ticked"), [&](const QImage& i) { return !ticked(i); }));
        const QList<Band> found = blueBands(program_->grab());
        program_->clickAt(found.last().centre().x(), found.last().centre().y());
        QVERIFY(nextPopup(QStringLiteral("walletmenu-tokens-added"), found));
        closeAlert(QStringLiteral("walletmenu-tokens-closed"));
        QStringList tokens;
        QTRY_VERIFY_WITH_TIMEOUT(!(tokens = customTokens()).isEmpty(), 20000);
        QVERIFY2(tokens.size() == 1, qPrintable(tokens.join(QLatin1Char(' '))));
        QVERIFY2(tokens.first().contains(QStringLiteral("DELTA")), qPrintable(tokens.first()));
    }
};

QTEST_MAIN(WalletMenuRoadTest)
#include "walletmenu.moc"
