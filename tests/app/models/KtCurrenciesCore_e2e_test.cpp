// The currency list against the real libtamberlib.so: a device emulator (kettara_emulatord, set up
// and watched through its control socket) as the current device, the HTTPS fixture server as the
// maker's backend and as the user's own endpoints, and the settings in a folder of the test's own.

#include "models/KtCurrencies.h"
#include "models/KtCurrencyDetails.h"
#include "models/KtDevices.h"

#include "EmulatedDeviceSetup.h"
#include "TestDevices.h"
#include "bridge/BridgeTesting.h"
#include "bridge/KtLib.h"
#include "fixtures/HttpsFixture.h"
#include "services/KtSettings.h"
#include "services/ScriptedDeviceSource.h"
#include "services/SettingsTesting.h"
#include "support/EmulatorProcess.h"
#include "types/FullTypeText.h"
#include "types/SettingsKeyParts.h"
#include "types/WalletTypeTable.h"

#include <tamberlib/TamberLib.h>

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// The library reads the backend's host when it loads, and the stand-ins of hidapi and libudev must
// be loaded before it: the test starts itself again for each, before main, in this order.
[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();
const ktest::PreloadedStandIns preloaded;

using Type = KtInfo::WalletTypeE;

// The device list as it stands once a device was read: its saved wallet types and, when asked
// for, the address types of its networks, asked of the library before the currency list is
// refreshed.
void readDevice(TestDevices &devices, KtLib &lib, uchar device, bool cacheAddressTypes)
{
    std::lock_guard l(devices.lock);
    devices.id = device;
    devices.walletTypes.clear();
    devices.cache.clear();
    for (Type type : lib.SavedWalletTypes(device))
        devices.walletTypes.append(int(type));
    if (!cacheAddressTypes)
        return;
    for (int type : std::as_const(devices.walletTypes)) {
        // User-added networks share Ethereum's address types.
        const Type key = (quint32(type) & 0x1FE0000) == 0x1020000 ? KtInfo::WT_ethereum : parentType(quint32(type));
        devices.cache.insert(key, lib.WalletAddressTypes(device, key));
    }
}

QList<Type> rowTypes(const KtCurrencies &model)
{
    QList<Type> list;
    for (int row = 0; row < model.rowCount(); ++row)
        list.append(Type(model.data(model.index(row, 0), KtCurrencies::TypeRole).toUInt()));
    return list;
}

} // namespace

class KtCurrenciesCoreE2eTest : public QObject, ktest::EmulatedDeviceSetup {
    Q_OBJECT


    // The paths of the requests the fixture received, in order, with the kind of server.
    QStringList requestPaths(const std::string &kind = "good")
    {
        QStringList paths;
        const rapidjson::Document log = server->Log();
        for (const auto &entry : log.GetArray()) {
            if (entry.HasMember("url") && entry.HasMember("kind") && kind == entry["kind"].GetString())
                paths.append(QString::fromUtf8(entry["url"].GetString()));
        }
        return paths;
    }

    // The currencies each request to the backend's path named (its "crypto" member).
    QStringList currenciesAskedAt(const QString &path) { return ktest::currenciesAskedAt(*server, path); }

    struct Program {
        explicit Program(KtLib *bridge)
            : lib(bridge)
        {
            settingstest::setProgramNames();
            source.setId(7, QByteArray::fromHex("01020304"));
            settings = std::make_unique<KtSettings>(&source);
            model = std::make_unique<KtCurrencies>(lib, settings.get(), &devices);
            tester = std::make_unique<QAbstractItemModelTester>(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        }
        // The device becomes current (the settings store's too) and its rows are made.
        bool select(uchar id)
        {
            source.setId(id, QByteArray::fromHex("01020304"));
            source.select(id);
            QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
            if (lib->currentDevice() == id)
                model->onRefresh();
            else
                lib->setCurrentDevice(id);
            const bool made = !inserted.isEmpty() || inserted.wait(10000);
            return made && model->isFilled();
        }
        KtLib *lib;
        ScriptedDeviceSource source;
        TestDevices devices;
        std::unique_ptr<KtSettings> settings;
        std::unique_ptr<KtCurrencies> model;
        std::unique_ptr<QAbstractItemModelTester> tester;
    };

    void deselect()
    {
        lib->setCurrentDevice(0xFF);
        QTRY_COMPARE(lib->currentDevice(), uchar(0xFF));
        QTest::qWait(50); // the change's own signal
    }

private slots:
    void initTestCase()
    {
        const QString started = startEmulator("a");
        QVERIFY2(started.isEmpty(), qPrintable(started));
        QCOMPARE(emulator->run("savedtypes BitCoin1 Ethereum Cardano1 EthCusto Ton____1"), QString("ok"));
        const QString ready = startLibrary("/dev/hidraw62");
        QVERIFY2(ready.isEmpty(), qPrintable(ready));
    }

    void cleanupTestCase() { stop(); }

    void init() { server->Clear(); }

    void refreshSendsNoDeviceCommand()
    {
        Program p(lib);
        readDevice(p.devices, *lib, device, true);
        QCOMPARE(p.devices.walletTypes, QList<int>({0, 0x1000000, 0xE0000, 0x1020000, 0x160000}));
        QSignalSpy log(lib, &KtLib::logIt);
        QCOMPARE(emulator->run("log clear"), QString("ok"));
        QVERIFY(p.select(device));

        QList<Type> expected = {KtInfo::WT_bitCoin, KtInfo::WT_ethereum, KtInfo::WT_cardano};
        for (quint32 t = 0x23000000; t <= 0x23000008; ++t)
            expected.append(Type(t));
        QCOMPARE(rowTypes(*p.model), expected);
        QStringList lines;
        for (const QList<QVariant> &args : log)
            lines.append(args.at(1).toString());
        QVERIFY(lines.contains("Unknown currency 160000"));
        // Every address type came from the device list: the device heard nothing.
        QCOMPARE(emulator->run("log"), QString());
        const QModelIndex btc = p.model->index(0, 0);
        QCOMPARE(p.model->data(btc, KtCurrencies::AddressTypesRole).value<QList<KtInfo::AddressTypeE>>().size(), 3);
        QCOMPARE(p.model->data(p.model->index(1, 0), KtCurrencies::AddressTypesRole).value<QList<KtInfo::AddressTypeE>>().size(), 1);
        // Fees and extra information were asked of the backend.
        QTRY_VERIFY_WITH_TIMEOUT(currenciesAskedAt("/api-live/rates/CryptoInfoBatch").contains("BTC,ETH,ADA"), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(currenciesAskedAt("/api-live/rates/feeRecommendation").contains("BTC,ETH,ADA"), 20000);
        deselect();
        QCOMPARE(p.model->rowCount(), 0);
    }

    void missingAddressTypesAreAskedOnce()
    {
        QCOMPARE(emulator->run("savedtypes LiteCoi1 Dash0001"), QString("ok"));
        QCOMPARE(emulator->run("addresstypes LiteCoi1 PubKeyHa ScriptHa"), QString("ok"));
        QCOMPARE(emulator->run("addresstypes Dash0001 PubKeyHa"), QString("ok"));
        Program p(lib);
        readDevice(p.devices, *lib, device, false);
        QCOMPARE(emulator->run("log clear"), QString("ok"));
        QVERIFY(p.select(device));
        QCOMPARE(rowTypes(*p.model), QList<Type>({KtInfo::WT_liteCoin, KtInfo::WT_dash}));
        // One question per network the device list did not know, asked on the bridge's worker,
        // the answers kept there and given to the rows.
        QTRY_COMPARE_WITH_TIMEOUT(emulator->run("log"), QString("12,12"), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(p.devices.cache.value(KtInfo::WT_dash), QList<KtInfo::AddressTypeE>({KtInfo::AT_PKH}), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(p.devices.cache.value(KtInfo::WT_liteCoin),
            QList<KtInfo::AddressTypeE>({KtInfo::AT_PKH, KtInfo::AT_PSH}), 20000);
        QCOMPARE(p.model->data(p.model->index(0, 0), KtCurrencies::AddressTypesRole).value<QList<KtInfo::AddressTypeE>>(),
            QList<KtInfo::AddressTypeE>({KtInfo::AT_PKH, KtInfo::AT_PSH}));
        QCOMPARE(p.model->data(p.model->index(1, 0), KtCurrencies::AddressTypesRole).value<QList<KtInfo::AddressTypeE>>(),
            QList<KtInfo::AddressTypeE>({KtInfo::AT_PKH}));
        QCOMPARE(emulator->run("log clear"), QString("ok"));
        p.model->onRefresh();
        QCOMPARE(p.model->rowCount(), 2);
        QCOMPARE(emulator->run("log"), QString());
        deselect();
        QCOMPARE(emulator->run("savedtypes BitCoin1 Ethereum Cardano1 EthCusto Ton____1"), QString("ok"));
    }

    void backendRequestsOfBnbAndCryptoOrg()
    {
        QCOMPARE(emulator->run("savedtypes Bnb____1 CrypOrg1"), QString("ok"));
        Program p(lib);
        readDevice(p.devices, *lib, device, true);
        QCOMPARE(p.devices.walletTypes, QList<int>({int(KtInfo::WT_bnb), int(KtInfo::WT_cryptoOrg)}));
        QVERIFY(p.select(device));
        QCOMPARE(rowTypes(*p.model), QList<Type>({KtInfo::WT_bnb, KtInfo::WT_cryptoOrg}));
        // Fees; neither needs the chain's extra information.
        QTRY_VERIFY_WITH_TIMEOUT(currenciesAskedAt("/api-live/rates/feeRecommendation").contains("BNB,CRORG"), 20000);
        QTest::qWait(500);
        for (const QString &asked : currenciesAskedAt("/api-live/rates/CryptoInfoBatch"))
            QVERIFY2(!asked.contains("BNB") && !asked.contains("CRORG"), qPrintable(asked));
        deselect();
        QCOMPARE(emulator->run("savedtypes BitCoin1 Ethereum Cardano1 EthCusto Ton____1"), QString("ok"));
    }

    void addressesCompareInTheFirstOnesForm()
    {
        Program p(lib);
        readDevice(p.devices, *lib, device, true);
        QVERIFY(p.select(device));
        const QString a = "1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2", b = "1A1zP1eP5QGefi2DMPTfTL5SLmv7DivfNa";
        QVERIFY(p.model->compareAddresses(KtInfo::WT_bitCoin, a, a));
        QVERIFY(!p.model->compareAddresses(KtInfo::WT_bitCoin, a, b));
        QVERIFY(!p.model->compareAddresses(KtInfo::WT_bitCoin, "not an address", "not an address"));
        const QString eth = "0x52908400098527886E0F7030069857D2E4169EE7";
        QCOMPARE(p.model->compareAddresses(KtInfo::WT_ethereum, eth, eth), true);
        deselect();
        // Without a current device there is no address.
        QVERIFY(!p.model->compareAddresses(KtInfo::WT_bitCoin, a, a));
    }

    void customEndpointsReachTheirHost_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("path");
        QTest::newRow("https") << "good" << "/own-node/";
        QTest::newRow("http to this machine") << "plain" << "/own-plain-node/";
    }

    void customEndpointsReachTheirHost()
    {
        QFETCH(QString, kind);
        QFETCH(QString, path);
        Program p(lib);
        readDevice(p.devices, *lib, device, true);
        // The backend does not take endpoints: the explorer service does.
        QCOMPARE(lib->SelectWebService(KtInfo::WT_ethereum, KtInfo::WS_EtherScan), KtInfo::EC_NO_ERROR);
        const QString node = QString::fromStdString(server->Url(kind.toStdString(), path.toStdString(), "127.0.0.1"));
        const QString key = "programSettings.customEndpoints." + fullTypeString(KtInfo::walletTypeWithAddressS(KtInfo::WT_ethereum));
        QVERIFY(p.settings->writeSetting(key, "9;;;;;;;;" + escapeKeyPart(node) + ";;;;"));
        QVERIFY(p.select(device));
        const QString address = "0x52908400098527886E0F7030069857D2E4169EE7";
        QueuedSignalSpy balances(lib, &KtLib::walletBalanceFinished);
        lib->WalletBalance(KtInfo::walletTypeWithAddressS(KtInfo::WT_ethereum), {address});
        QTRY_VERIFY_WITH_TIMEOUT(balances.count() == 1, 20000);
        QVERIFY2(requestPaths(kind.toStdString()).contains(path), qPrintable(requestPaths(kind.toStdString()).join(' ')));
        deselect();

        // A value that may not reach the library leaves the endpoint as it was, and says so.
        server->Clear();
        QVERIFY(p.settings->writeSetting(key, "9;;;;;;;;javascript:alert(1);;;;"));
        QSignalSpy log(lib, &KtLib::logIt);
        QVERIFY(p.select(device));
        QStringList lines;
        for (const QList<QVariant> &args : log)
            lines.append(args.at(1).toString());
        QCOMPARE(lines.filter(key).size(), 1);
        QVERIFY(!lines.join(' ').contains("javascript"));
        lib->WalletBalance(KtInfo::walletTypeWithAddressS(KtInfo::WT_ethereum), {address});
        QTRY_VERIFY_WITH_TIMEOUT(balances.count() == 2, 20000);
        QVERIFY(requestPaths(kind.toStdString()).contains(path));
        deselect();
        QCOMPARE(lib->SetDefaultWebService(KtInfo::WT_ethereum), KtInfo::EC_NO_ERROR);
    }

    // The rows are made while the settings store still reads the device's identifier: the refresh
    // does not wait for it, and the rows take their last-used times once the key is in place.
    void lastUsedTimesComeWithTheKey()
    {
        Program p(lib);
        readDevice(p.devices, *lib, device, true);
        QVERIFY(p.select(device));
        const QString key = QStringLiteral("curDevice.currencies.") + QString::number(quint32(KtInfo::WT_bitCoin));
        QVERIFY(p.settings->writeSetting(key, QStringLiteral("2026-05-01 10:00:00")));

        p.source.holdNext = true;
        std::thread change([&p, this] { p.source.select(device); });
        p.source.entered.acquire();
        QElapsedTimer clock;
        clock.start();
        p.model->onRefresh();
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        const int row = p.model->indexOfType(KtInfo::WT_bitCoin);
        QVERIFY(row >= 0);
        QVERIFY(!p.model->data(p.model->index(row, 0), KtCurrencies::LastUsedRole).toDateTime().isValid());
        p.source.release.release();
        change.join();
        const QDateTime expected = QDateTime::fromString(QStringLiteral("2026-05-01 10:00:00"), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QTRY_COMPARE_WITH_TIMEOUT(p.model->data(p.model->index(row, 0), KtCurrencies::LastUsedRole).toDateTime(), expected, 20000);
        deselect();
    }

    void theRefreshHoldsNoDeviceListLockAcrossADeviceCall()
    {
        // The real device list, whose bridge learns no address types (so its cache stays empty
        // and the library has not asked the device for Ripple's), and a device whose every reply
        // is 300 ms late.
        settingstest::setProgramNames();
        ScriptedDeviceSource source;
        source.setId(device, QByteArray::fromHex("01020304"));
        source.select(device);
        KtSettings settings(&source);
        TlApi api;
        api.WalletAddressTypes = [](uint8_t, uint32_t, uint8_t *, uint16_t *) -> uint16_t { return KtInfo::EC_UNKNOWN; };
        api.Finish = [] {}; // the library goes on for the other tests when this bridge ends
        KtLib listBridge(api);
        KtDevices devices(&listBridge);
        QTRY_VERIFY_WITH_TIMEOUT(devices.deviceWalletTypes(device).contains(int(KtInfo::WT_ripple)), 20000);
        QList<KtInfo::AddressTypeE> types;
        QVERIFY(!devices.cachedAddressTypes(device, KtInfo::WT_ripple, &types));
        KtCurrencies model(lib, &settings, &devices);
        std::atomic<bool> inserted{ false };
        QList<KtInfo::AddressTypeE> typesAtInsertion{ KtInfo::AT_All };
        connect(&model, &QAbstractItemModel::rowsInserted, this, [&] {
            typesAtInsertion = model.data(model.index(model.indexOfType(KtInfo::WT_ripple), 0), KtCurrencies::AddressTypesRole)
                                   .value<QList<KtInfo::AddressTypeE>>();
            inserted = true;
        }, Qt::DirectConnection);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QCOMPARE(emulator->run("log clear"), QString("ok"));
        QCOMPARE(emulator->run("latency 300"), QString("ok"));

        // Once the device has the address-type question, another thread takes the list's lock: at
        // once, while the question is still unanswered.
        std::atomic<qint64> lockMs{ -1 };
        QString seen;
        std::thread other([&] {
            QElapsedTimer waited;
            waited.start();
            while (!(seen = emulator->run("log")).split(u',').contains("12") && waited.elapsed() < 20000)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            QElapsedTimer clock;
            clock.start();
            devices.rowOfDevice(device);
            lockMs = clock.elapsed();
        });
        lib->setCurrentDevice(device);
        QTRY_VERIFY_WITH_TIMEOUT(inserted.load(), 20000);
        other.join();
        // The rows came without waiting for the device: Ripple's had no address types yet.
        QVERIFY(typesAtInsertion.isEmpty());
        QVERIFY2(seen.split(u',').contains("12"), qPrintable(seen));
        QVERIFY2(lockMs.load() >= 0 && lockMs.load() < 150, qPrintable(QString::number(lockMs.load())));
        // The answer went into the list and into the row, announced as a change of its types.
        QTRY_VERIFY_WITH_TIMEOUT(devices.cachedAddressTypes(device, KtInfo::WT_ripple, &types), 20000);
        QCOMPARE(emulator->run("latency 0"), QString("ok"));
        QCOMPARE(types, lib->WalletAddressTypes(device, KtInfo::WT_ripple));
        const QModelIndex ripple = model.index(model.indexOfType(KtInfo::WT_ripple), 0);
        QTRY_COMPARE(model.data(ripple, KtCurrencies::AddressTypesRole).value<QList<KtInfo::AddressTypeE>>(), types);
        bool announced = false;
        for (const QList<QVariant> &args : std::as_const(changed))
            announced = announced
                || (args.at(0).toModelIndex() == ripple && args.at(2).value<QList<int>>().contains(KtCurrencies::AddressTypesRole));
        QVERIFY(announced);
        deselect();
        QCOMPARE(listBridge.shutdown(), 0);
    }
};

QTEST_MAIN(KtCurrenciesCoreE2eTest)
#include "KtCurrenciesCore_e2e_test.moc"
