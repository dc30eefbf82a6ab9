// The custom network road of the real program (support in RoadProgram.h): `kettara` in advanced
// mode against the device emulator, the fixture backend (its EVM chain list offers the local
// chain 1337 with a ganache node as its RPC endpoint and an explorer on the fixture server that
// answers nothing useful, so the network is stored with the explorer warning) and that node. The
// road: unlock; Settings -> "Add/Modify custom networks" -> "Add new custom network" -> the chain
// picker, the local chain found by its id -> the form filled from it, its endpoint green in the
// RPC menu -> Save: the endpoint is checked against the node -> "SUCCESS"; the network is in the
// program's settings, and after a restart (light theme) still there and in the network list; a
// chain id without a name is marked.

#include "CustomNetworkRoad.h"
#include "fixtures/GanacheNode.h"

#include <QColor>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

class CustomNetworkRoadTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    std::unique_ptr<ktest::HttpsFixture> server_;
    std::unique_ptr<ktest::EmulatorProcess> emulator_;
    std::unique_ptr<ktest::GanacheNode> node_;
    std::unique_ptr<ktest::RoadProgram> program_;
    std::unique_ptr<ktest::CustomNetworkRoad> road_;

    QString control(const QString& line) const { return emulator_->run(line); }
    int x(int at1920) const { return at1920 * program_->size().width() / 1920; }
    int y(int at1080) const { return at1080 * program_->size().height() / 1080; }

    void page(const QString& name) { road_->page(name); }
    QImage openCombo(const QString& name) { return road_->openCombo(name); }
    bool entryAt(const QImage& image, int rowAt1080) const { return road_->entryAt(image, rowAt1080); }
    bool saveEnabled(const QImage& image) const { return road_->saveEnabled(image); }
    static QStringList storedNetworks() { return ktest::CustomNetworkRoad::storedNetworks(); }
    bool clickChanges(int cx, int cy, const QString& name, int px, int py, int ms = 10000) const
    {
        return road_->clickChanges(cx, cy, name, px, py, ms);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        ktest::RoadProgram::useHome(home_.path());
        server_ = std::make_unique<ktest::HttpsFixture>();
        node_ = std::make_unique<ktest::GanacheNode>();
        QCOMPARE(node_->ChainId(), 1337u);
        ktest::CustomNetworkRoad::routeChainList(*server_, QStringLiteral("Road Local Chain"),
            QStringLiteral("RLC"), 1337, QString::fromStdString(node_->Url()),
            QString::fromStdString(server_->Url("good", "/explorer", "127.0.0.1")));
        emulator_ = std::make_unique<ktest::EmulatorProcess>(home_.path(), QStringLiteral("device"),
            QStringList{ QStringLiteral("--pin"), QStringLiteral("road pin") });
        QVERIFY(emulator_->running());
        QCOMPARE(control(QStringLiteral("name Road Kettara")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("version 3.3.0")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("savedtypes BitCoin1 Ethereum")), QStringLiteral("ok"));
        QVERIFY(KtSettings().writeSetting(QStringLiteral("AppSettings.AdvancedMode"), true));
        program_ = std::make_unique<ktest::RoadProgram>(home_.path(), *emulator_, *server_);
        road_ = std::make_unique<ktest::CustomNetworkRoad>(*program_);
        QVERIFY(program_->start(QSize(1920, 1080)));
    }

    void cleanupTestCase()
    {
        road_.reset();
        program_.reset();
        node_.reset();
        emulator_.reset();
        server_.reset();
    }

    void unlock() { QVERIFY(program_->unlock(QStringLiteral("road pin"))); }

    void firstPage() { page(QStringLiteral("networks-page")); }

    // "Add new custom network" opens the empty form; the chain picker next to the chain ID lists
    // the backend's chains; the local chain, found by its id, fills the form with its one endpoint.
    void pickChain() { road_->pickChain(QStringLiteral("1337")); }

    // Save checks the endpoint against the node (its chain id is the one typed) and stores the
    // network: "SUCCESS"; its OK (Return) leaves the page as it was at first.
    void save()
    {
        road_->save();
        if (QTest::currentTestFailed())
            return;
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
            return road_->anyIn(
                i, 819, 505, 1050, 518, [](const QColor& c) { return c.red() > c.green() + 100; });
        }));
    }
};

QTEST_MAIN(CustomNetworkRoadTest)
#include "custom_network.moc"
