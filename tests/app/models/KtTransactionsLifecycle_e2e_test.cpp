// The transaction list over the real wallet list: a device emulator holding two Bitcoin wallets and
// an Ethereum wallet as the current device, the real libtamberlib.so with the HTTPS fixture server as
// the maker's backend, and the wallet list behind the filter the address-list screen uses. Selecting
// one currency's wallets asks for their history in one request; switching the filter to another
// currency takes the first one's wallets out and asks for the new one's. Testers watch both lists.

#include "models/KtTransactions.h"

#include "HistoryRequests.h"
#include "TestDevices.h"
#include "bridge/BridgeTesting.h"
#include "bridge/KtLib.h"
#include "fixtures/HttpsFixture.h"
#include "models/KtCurrencies.h"
#include "models/KtSortMultiFilterProxyModel.h"
#include "models/KtWallets.h"
#include "services/KtSettings.h"
#include "services/ScriptedDeviceSource.h"
#include "services/SettingsTesting.h"
#include "support/EmulatorProcess.h"

#include <tamberlib/TamberLib.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <mutex>

namespace {

[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();
const ktest::PreloadedStandIns preloaded;

void hear(void *, uint32_t kind, void *data)
{
    if (kind == CBM_DeviceAdded)
        ktest::DeviceArrivals::noteArrival(data);
}

} // namespace

class KtTransactionsLifecycleE2eTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    std::unique_ptr<ktest::HttpsFixture> server;
    std::unique_ptr<ktest::EmulatorProcess> emulator;
    std::unique_ptr<settingstest::ConfigFolder> config;
    KtLib *lib = nullptr;
    uchar device = 0xFF;
    QString btcA, btcB, eth;

    QStringList addressesAskedAt(const QString &path) { return txtest::addressesAskedAt(*server, path); }

private slots:
    void initTestCase()
    {
        QVERIFY(qEnvironmentVariableIsSet("KETTARA_BRIDGE_PRELOADED"));
        server = ktest::HttpsFixture::Adopt();
        QVERIFY2(server, "no fixture server was handed over");
        QVERIFY(folder.isValid());
        config = std::make_unique<settingstest::ConfigFolder>();
        emulator = std::make_unique<ktest::EmulatorProcess>(folder.path(), "a");
        QVERIFY(emulator->running());
        QCOMPARE(emulator->run("savedtypes"), QString("ok"));
        btcA = emulator->run("addwallet BitCoin1 6 savings");
        btcB = emulator->run("addwallet BitCoin1 6 daily");
        eth = emulator->run("addwallet Ethereum 6");
        for (const QString &a : {btcA, btcB, eth})
            QVERIFY2(!a.startsWith("error") && !a.isEmpty(), qPrintable(a));
        ktest::plugEmulator(*emulator, "/dev/hidraw62", false);
        QCOMPARE(tl_Init(hear, nullptr, 1, 0, 0), 0);
        lib = new KtLib;
        const QList<int> devices = lib->Devices();
        QCOMPARE(devices.size(), 1);
        device = uchar(devices[0]);
    }

    void cleanupTestCase()
    {
        if (lib) {
            lib->shutdown();
            delete lib;
        }
        emulator.reset();
        server.reset();
    }

    void historyOfTheFilteredWallets()
    {
        settingstest::setProgramNames();
        ScriptedDeviceSource source;
        source.setId(device, QByteArray::fromHex("01020304"));
        KtSettings settings(&source);
        TestDevices devices;
        KtCurrencies currencies(lib, &settings, &devices);
        KtWallets wallets(lib, nullptr, &currencies, nullptr, &settings);
        currencies.setWallets(&wallets);
        QAbstractItemModelTester walletTester(&wallets, QAbstractItemModelTester::FailureReportingMode::Fatal);
        KtTransactions transactions(lib, &settings, nullptr, &wallets, &currencies, nullptr, nullptr, nullptr);
        QAbstractItemModelTester tester(&transactions, QAbstractItemModelTester::FailureReportingMode::Fatal);

        // The device becomes current and its wallets are loaded.
        source.select(device);
        {
            std::lock_guard l(devices.lock);
            devices.id = device;
            devices.walletTypes.clear();
            for (KtInfo::WalletTypeE type : lib->SavedWalletTypes(device))
                devices.walletTypes.append(int(type));
            for (KtInfo::WalletTypeE key : {KtInfo::WT_bitCoin, KtInfo::WT_ethereum})
                devices.cache.insert(key, lib->WalletAddressTypes(device, key));
        }
        if (lib->currentDevice() != device) {
            lib->setCurrentDevice(device);
            QTest::qWait(50);
        }
        QCOMPARE(lib->currentDevice(), device);
        currencies.onRefresh();
        QSignalSpy added(&wallets, &KtWallets::walletsAdded);
        wallets.refresh();
        QVERIFY(added.wait(20000));
        QTRY_VERIFY_WITH_TIMEOUT(!wallets.fetchingWallets(), 20000);
        QVERIFY(wallets.findAddress(KtInfo::WT_bitCoin, btcA) >= 0);
        QVERIFY(wallets.findAddress(KtInfo::WT_ethereum, eth) >= 0);

        server->Clear();
        server->Route("\"method\":\"POST\",\"path\":\"/api-live/blockChain/BTC/getTransactions\",\"reply\":{\"status\":200,\"body\":\"{\\\"errorCode\\\":null,\\\"responseBody\\\":[]}\"}");
        server->Route("\"method\":\"POST\",\"path\":\"/api-live/blockChain/ETH/getTransactions\",\"reply\":{\"status\":200,\"body\":\"{\\\"errorCode\\\":null,\\\"responseBody\\\":[]}\"}");

        // The screen's filter: the wallets of one currency.
        KtSortMultiFilterProxyModel filter;
        filter.setSourceModel(&wallets);
        filter.setMultiFilter({{"walletType", QString::number(int(KtInfo::WT_bitCoin))}});
        QCOMPARE(filter.rowCount(), 2);
        transactions.selectWallets(&filter);
        QVERIFY(transactions.refreshingTransactions());
        QTRY_VERIFY_WITH_TIMEOUT(!transactions.refreshingTransactions(), 30000);
        const QStringList asked = addressesAskedAt("/api-live/blockChain/BTC/getTransactions");
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked[0].contains(btcA) && asked[0].contains(btcB), qPrintable(asked[0]));
        QCOMPARE(transactions.selection().size(), 2);

        // Another currency: the Bitcoin wallets leave, the Ethereum wallet comes, asked in lower case.
        filter.setMultiFilter({{"walletType", QString::number(int(KtInfo::WT_ethereum))}});
        QTRY_VERIFY_WITH_TIMEOUT(!addressesAskedAt("/api-live/blockChain/ETH/getTransactions").isEmpty(), 30000);
        QVERIFY(addressesAskedAt("/api-live/blockChain/ETH/getTransactions").at(0).contains(eth.toLower()));
        QVERIFY(!transactions.isSelectedWalletAddress(KtInfo::WT_bitCoin, btcA));
        QVERIFY(transactions.isSelectedWalletAddress(KtInfo::WT_ethereum, eth.toLower()));
        QTRY_VERIFY_WITH_TIMEOUT(!transactions.refreshingTransactions(), 30000);
        transactions.selectWallets(nullptr);
    }
};

QTEST_GUILESS_MAIN(KtTransactionsLifecycleE2eTest)
#include "KtTransactionsLifecycle_e2e_test.moc"
