// The custom network road of the real program (support in RoadProgram.h): `kettara` in advanced
// mode against the device emulator, the fixture backend (its EVM chain list offers the local
// chain 1337 with a ganache node as its RPC endpoint and an explorer on the fixture server that
// answers nothing useful, so the network is stored with the explorer warning) and that node. The
// road: unlock; Settings -> "Add/Modify custom networks" -> "Add new custom network" -> the chain
// picker, the local chain found by its id -> the form filled from it, its endpoint green in the
// RPC menu -> Save: the endpoint is checked against the node -> "SUCCESS"; the network is in the
// program's settings, and after a restart (light theme) still there and in the network list; a
// chain id without a name is marked.

#include "RoadProgram.h"
#include "bridge/SignedListTesting.h"
#include "fixtures/GanacheNode.h"

#include <QColor>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class CustomNetworkRoadTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    std::unique_ptr<ktest::HttpsFixture> server_;
    std::unique_ptr<ktest::EmulatorProcess> emulator_;
    std::unique_ptr<ktest::GanacheNode> node_;
    std::unique_ptr<ktest::RoadProgram> program_;

    QString control(const QString& line) const { return emulator_->run(line); }
    int x(int at1920) const { return at1920 * program_->size().width() / 1920; }
    int y(int at1080) const { return at1080 * program_->size().height() / 1080; }

    // A popup over the page: its rows that differ from the dimmed page, read down the column
    // between the settings menu and the form (clear of the form's lines); -1 and -1 when none.
    std::pair<int, int> card(const QImage& image) const
    {
        const auto rows = ktest::cardRowsAt(image, x(760));
        return rows.second - rows.first > 100 ? rows : std::pair<int, int>{ -1, -1 };
    }

    // Settings in the left menu opens "Application settings"; its "Add/Modify custom networks"
    // shows the page.
    void page(const QString& name)
    {
        QVERIFY(clickChanges(x(106), y(911), QStringLiteral("settings-") + name, x(200), y(911)));
        QVERIFY(clickChanges(x(520), y(525), name, x(473), y(525)));
    }

    // Whether a pixel of the area (at 1920 x 1080) passes check.
    bool anyIn(const QImage& image, int left, int top, int right, int bottom,
        const std::function<bool(const QColor&)>& check) const
    {
        for (int px = x(left); px < x(right); ++px)
            for (int py = y(top); py < y(bottom); ++py)
                if (check(QColor::fromRgb(image.pixel(px, py))))
                    return true;
        return false;
    }

    // Whether the combo box's list shows an entry's text at row y (at 1080): pixels far from the
    // colour at the row's left edge, where the names begin, in either theme.
    bool entryAt(const QImage& image, int rowAt1080) const
    {
        const QColor edge = QColor::fromRgb(image.pixel(x(1140), y(rowAt1080)));
        return anyIn(image, 1150, rowAt1080 - 8, 1280, rowAt1080 + 8,
            [&](const QColor& c) { return ktest::colourDistance(c.rgb(), edge.rgb()) > 100; });
    }

    // The network combo box opens under it, "Add new custom network" first, then the predefined
    // Ethereum and Ripple; the fourth entry, when there is one, at row 467.
    QImage openCombo(const QString& name)
    {
        program_->clickAt(x(1450), y(335));
        if (!program_->waitForScreen(name, [this](const QImage& i) { return entryAt(i, 434); }))
            return {};
        return program_->grab();
    }

    // Save is in the accent blue while it can be pressed.
    bool saveEnabled(const QImage& image) const
    {
        const QColor c = QColor::fromRgb(image.pixel(x(831), y(935)));
        return c.blue() > c.red() + 80;
    }

    // The chain ids of the custom networks in the program's settings.
    static QStringList storedNetworks()
    {
        const QString root = QStringLiteral("programSettings.customNetworks");
        QStringList ids;
        KtSettings settings;
        for (const QString& type : settings.enumerateKeys(root, true))
            ids += settings.enumerateKeys(root + QLatin1Char('.') + type);
        return ids;
    }

    // Clicks at (cx, cy) and waits until the pixel at (px, py) changes colour; the screen is saved
    // as name.
    bool clickChanges(int cx, int cy, const QString& name, int px, int py, int ms = 10000) const
    {
        const QRgb before = program_->grab().pixel(px, py);
        program_->clickAt(cx, cy);
        return program_->waitForScreen(
            name, [&](const QImage& i) { return ktest::colourDistance(i.pixel(px, py), before) > 40; }, ms);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        ktest::RoadProgram::useHome(home_.path());
        server_ = std::make_unique<ktest::HttpsFixture>();
        node_ = std::make_unique<ktest::GanacheNode>();
        QCOMPARE(node_->ChainId(), 1337u);
        const QString chains
            = QStringLiteral(
                "{\"errorCode\":null,\"responseBody\":[{\"name\":\"Road Local Chain\",\"shortName\":\"RLC\","
                "\"chainId\":1337,\"decimals\":18,\"testnet\":false,\"status\":0,\"rpc\":[\"%1\"],"
                "\"explorer\":[{\"name\":\"Road explorer\",\"url\":\"%2\"}]}]}")
                  .arg(QString::fromStdString(node_->Url()),
                      QString::fromStdString(server_->Url("good", "/explorer", "127.0.0.1")));
        server_->Route("\"method\":\"POST\",\"path\":\"/api-live/blockChain/crypto/evmChainList\","
                       "\"reply\":{\"status\":200,\"body\":"
            + ktest::quote(chains) + "}");
        emulator_ = std::make_unique<ktest::EmulatorProcess>(home_.path(), QStringLiteral("device"),
            QStringList{ QStringLiteral("--pin"), QStringLiteral("road pin") });
        QVERIFY(emulator_->running());
        QCOMPARE(control(QStringLiteral("name Road Kettara")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("version 3.3.0")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("savedtypes BitCoin1 Ethereum")), QStringLiteral("ok"));
        QVERIFY(KtSettings().writeSetting(QStringLiteral("AppSettings.AdvancedMode"), true));
        program_ = std::make_unique<ktest::RoadProgram>(home_.path(), *emulator_, *server_);
        QVERIFY(program_->start(QSize(1920, 1080)));
    }

    void cleanupTestCase()
    {
        program_.reset();
        node_.reset();
        emulator_.reset();
        server_.reset();
    }

    void unlock() { QVERIFY(program_->unlock(QStringLiteral("road pin"))); }

    void firstPage() { page(QStringLiteral("networks-page")); }

    // "Add new custom network" opens the empty form; the chain picker next to the chain ID lists
    // the backend's chains; the local chain, found by its id, fills the form with its one endpoint.
    void pickChain()
    {
        const QImage open = openCombo(QStringLiteral("combo-open"));
        QVERIFY(!open.isNull());
        QVERIFY(!entryAt(open, 467));
        QVERIFY(clickChanges(x(1253), y(368), QStringLiteral("form"), x(1200), y(435)));
        QVERIFY(clickChanges(x(1755), y(435), QStringLiteral("picker"), x(1387), y(553)));
        program_->clickAt(x(1556), y(520));
        QTest::qWait(300);
        program_->type(QStringLiteral("1337"));
        QTest::qWait(1000);
        program_->shot(QStringLiteral("picker-search"));
        program_->clickAt(x(1517), y(587));
        // Save turns the accent blue once the form is complete.
        QVERIFY(program_->waitForScreen(
            QStringLiteral("form-filled"), [this](const QImage& i) { return saveEnabled(i); }));
        // The RPC menu beside the URL: the chain's endpoint with its probe's green mark.
        program_->clickAt(x(1755), y(563));
        QVERIFY(program_->waitForScreen(QStringLiteral("rpc-menu"), [this](const QImage& i) {
            return anyIn(i, 1133, 630, 1145, 642, [](const QColor& c) { return c.green() > c.red() + 60; });
        }));
        // Picking it there puts its URL into the field again and closes the menu.
        program_->clickAt(x(1222), y(636));
        QVERIFY(program_->waitForScreen(QStringLiteral("rpc-picked"), [this](const QImage& i) {
            return saveEnabled(i)
                && !anyIn(i, 1133, 630, 1145, 642, [](const QColor& c) { return c.green() > c.red() + 60; });
        }));
    }

    // Save checks the endpoint against the node (its chain id is the one typed) and stores the
    // network: "SUCCESS"; its OK (Return) leaves the page as it was at first.
    void save()
    {
        program_->clickAt(x(909), y(935));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("success"), [this](const QImage& i) { return card(i).first > 0; }, 30000));
        program_->focus();
        program_->key(QStringLiteral("Return"));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("success-closed"), [this](const QImage& i) { return card(i).first < 0; }));
        QCOMPARE(storedNetworks(), QStringList{ QStringLiteral("1337") });
    }

    // After a restart the network is still in the settings, and in the page's combo box: a fourth
    // entry under "Add new custom network" and the two predefined networks.
    void afterRestart()
    {
        program_->stop();
        // Unplugged in between, the device forgets its entered PIN: the next start finds it locked.
        QCOMPARE(control(QStringLiteral("unplug")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("replug")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("locked")), QStringLiteral("yes"));
        // The light theme this time.
        QVERIFY(KtSettings().writeSetting(QStringLiteral("AppSettings.theme"), QStringLiteral("light")));
        QVERIFY(program_->start(QSize(1920, 1080)));
        QVERIFY(program_->unlock(QStringLiteral("road pin"), QStringLiteral("unlocked-again")));
        QCOMPARE(storedNetworks(), QStringList{ QStringLiteral("1337") });
        page(QStringLiteral("networks-page-again"));
        const QImage open = openCombo(QStringLiteral("combo-after-restart"));
        QVERIFY(!open.isNull());
        QVERIFY(entryAt(open, 467));
        QVERIFY(!entryAt(open, 500));
    }

    // A new network with a chain id but no name: Save marks the name field.
    void emptyNameMarked()
    {
        QVERIFY(clickChanges(x(1253), y(368), QStringLiteral("form-again"), x(1200), y(435)));
        program_->clickAt(x(1400), y(435));
        QTest::qWait(300);
        program_->type(QStringLiteral("1337"));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("chain-id-typed"), [this](const QImage& i) { return saveEnabled(i); }));
        program_->clickAt(x(909), y(935));
        QVERIFY(program_->waitForScreen(QStringLiteral("empty-name-marked"), [this](const QImage& i) {
            return anyIn(i, 819, 505, 1050, 518, [](const QColor& c) { return c.red() > c.green() + 100; });
        }));
    }
};

QTEST_MAIN(CustomNetworkRoadTest)
#include "custom_network.moc"
