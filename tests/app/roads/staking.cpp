// The staking road of the real program (support in RoadProgram.h and StakingRoad.h): `kettara` against the
// device emulator, whose Cardano wallet (a fixed key, the road's password) signs as the hardware does, and
// the fixture backend of emulator-run.json with the wallet's one unspent output, its stake address
// not yet registered, stake pools and DReps; each broadcast is recorded and answered after a moment.
// The road: unlock; Cardano from the header; the wallets page's stake pools for no wallet chosen: a
// pool's Delegate asks for the wallet ("walletSelect"), whose pick opens the send dialog for that
// pool, cancelled. Then the wallet card's menu, "Staking", "Delegate"; the pool
// list searched, a pool clicked, its popup's "Delegate"; the send dialog in its delegation form,
// its Confirm, the password, the device's confirmation; "Success". The broadcast, read by the
// reference library, registers the wallet's stake key and delegates it to the clicked pool, every
// witness verifying. Then the DRep leg: the menu's "Delegate to DRep", a DRep's popup, "Delegate",
// the same send; the broadcast delegates the wallet's vote to that DRep's key.

#include "StakingRoad.h"

#include <QJsonArray>
#include <QTemporaryDir>

#include <memory>

class StakingRoadTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    std::unique_ptr<ktest::HttpsFixture> server_;
    std::unique_ptr<ktest::EmulatorProcess> emulator_;
    std::unique_ptr<ktest::RoadProgram> program_;
    std::unique_ptr<ktest::StakingRoad> road_;

    QString control(const QString& line) const { return emulator_->run(line); }
    int x(int at1920) const { return at1920 * program_->size().width() / 1920; }
    int y(int at1080) const { return at1080 * program_->size().height() / 1080; }

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        ktest::RoadProgram::useHome(home_.path());
        server_ = std::make_unique<ktest::HttpsFixture>(ktest::kFixtureSourceDir, "emulator-run.json");
        emulator_ = std::make_unique<ktest::EmulatorProcess>(home_.path(), QStringLiteral("device"),
            QStringList{ QStringLiteral("--pin"), QStringLiteral("road pin") });
        QVERIFY(emulator_->running());
        QCOMPARE(control(QStringLiteral("version 3.3.0")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("savedtypes Cardano1")), QStringLiteral("ok"));
        program_ = std::make_unique<ktest::RoadProgram>(home_.path(), *emulator_, *server_);
        road_ = std::make_unique<ktest::StakingRoad>(*program_, *emulator_, *server_);
        road_->setUp({ QStringLiteral("Cardano1") });
        if (QTest::currentTestFailed())
            return;
        QVERIFY(ktest::RoadProgram::useTheme(QStringLiteral("dark")));
        QVERIFY(program_->start(QSize(1920, 1080)));
    }

    void cleanupTestCase()
    {
        road_.reset();
        program_.reset();
        emulator_.reset();
        server_.reset();
    }

    void unlock()
    {
        QVERIFY(program_->unlock(QStringLiteral("road pin"), QStringLiteral("staking-unlocked")));
        // The wallet's card with its balance.
        QVERIFY(road_->walletShown(QStringLiteral("staking")));
    }

    // The stake pools from the wallets page's header, for no wallet chosen: a pool's Delegate asks
    // for the wallet ("walletSelect"), whose pick goes on to the send dialog; cancelled there.
    void walletPicked()
    {
        program_->clickAt(x(423), y(301));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("staking-list-pools"), [this](const QImage& i) { return road_->listRows(i) == 4; },
            20000, 300));
        road_->poolDelegate(QStringLiteral("staking-list-popup"), 369);
        if (QTest::currentTestFailed())
            return;
        // "Select wallet", its Continue grey while no wallet is picked.
        QVERIFY(program_->waitForScreen(
            QStringLiteral("staking-list-select"),
            [this](const QImage& i) {
                const QList<ktest::BlueBand> bands = ktest::blueBands(i);
                return bands.size() == 1 && qAbs(bands.first().centre().y() - y(453)) < y(12);
            },
            20000, 300));
        program_->clickAt(x(959), y(551));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("staking-list-select-open"),
            [this](const QImage& i) { return road_->brightPixels(i, 735, 575, 1130, 592) > 100; }, 10000,
            300));
        program_->clickAt(x(934), y(583));
        // The pick goes on to the send dialog for the clicked pool.
        QVERIFY(program_->waitForScreen(
            QStringLiteral("staking-list-send"),
            [this](const QImage& i) { return road_->sendDialog(i, 307, 508); }, 20000, 600));
        // Cancel: the list again (no popup over its rows); Cardano from the header shows the
        // wallet's card.
        program_->clickAt(x(1027), y(779));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("staking-list-cancelled"),
            [this](const QImage& i) { return road_->listRows(i) == 4; }, 20000, 300));
        QVERIFY(road_->walletShown(QStringLiteral("staking-list")));
    }

    // Staking, Delegate: the pool list searched, a pool's popup, its Delegate; the broadcast
    // registers the stake key and delegates it to the clicked pool.
    void poolDelegation() { road_->delegateToPool(QStringLiteral("staking")); }

    void drepDelegation()
    {
        // The chain now knows the stake key, delegated to the pool, abstaining.
        road_->routeStaking(true, ktest::StakingRoad::kClickedPool.hash, 2);
        // The program has heard that the pool's delegation is in a block, which frees the wallet's
        // Staking in its menu.
        QVERIFY(road_->statusAnsweredSinceTheChainTookIt(120000));
        road_->menuEntry(QStringLiteral("staking-drep"), true, 538);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(program_->waitForScreen(
            QStringLiteral("staking-dreps"), [this](const QImage& i) { return road_->listRows(i) == 2; },
            20000, 300));
        // The second DRep.
        program_->clickAt(x(1000), y(419));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("staking-drep-popup"),
            [this](const QImage& i) { return road_->popupAt(i, 257, 829); }, 20000, 300));
        program_->clickAt(x(901), y(829));
        // No deposit this time: the fee's label follows the DRep's name.
        const QStringList sent = road_->delegated(QStringLiteral("staking-drep"), 349, 545, 737);
        QCOMPARE(sent.size(), 2);
        const QStringList read = road_->readBroadcast(sent.last());
        QVERIFY(!read.isEmpty());
        QCOMPARE(read[3],
            QStringLiteral("vote:%1:0:%2")
                .arg(road_->stakeHash(), QLatin1String(ktest::StakingRoad::kDreps[1].hash)));
        program_->key(QStringLiteral("Return"));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("staking-drep-closed"),
            [](const QImage& i) { return ktest::blueBands(i).isEmpty(); }, 20000, 300));
    }
};

QTEST_MAIN(StakingRoadTest)
#include "staking.moc"
