// The balances of 100 wallets on 20 chains, asked at once by the wallet list, beside the slowest
// chain's reply alone. Every chain's balance route of the HTTPS fixture server (the maker's
// backend) answers after a delay of its own, 200 to 1000 ms; the requests of one refresh run side
// by side when the whole refresh takes about as long as the slowest of them.
//   OursAllBalances: updateAllBalances, until refreshingBalance is false again
//   ReferenceAllBalances: updateBalance of the slowest chain's wallets alone, until the same
// The real libtamberlib.so with the hidapi stand-in preloaded (the benchmark starts itself again,
// first with the fixture server as the backend, then with the stand-ins), kettara_emulatord as the
// device holding the wallets, the real currency and wallet models.

#include "Ratio.h"

#include "bridge/KtLib.h"
#include "fixtures/HttpsFixture.h"
#include "models/DeviceListTesting.h"
#include "models/KtCurrencies.h"
#include "models/KtWallets.h"
#include "models/TestDevices.h"
#include "services/KtSettings.h"
#include "services/ScriptedDeviceSource.h"
#include "services/SettingsTesting.h"
#include "support/EmulatorProcess.h"

#include <tamberlib/TamberLib.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>
#include <random>

namespace {

// The fixture server first (the library reads the backend's host when it loads), then the
// stand-ins of hidapi and libudev: each starts the benchmark again, before main.
[[maybe_unused]] const bool backendStarted = [] {
    ktest::HttpsFixture::StartAndRunAgain([](ktest::HttpsFixture &server) {
        server.TrustTestCa();
        const std::string host = "127.0.0.1:" + std::to_string(server.Port("good"));
        setenv("KETTARA_BACKEND_HOST", host.c_str(), 1);
        setenv("KETTARA_UPDATE_HOST", host.c_str(), 1);
    });
    return true;
}();
const ktest::PreloadedStandIns preloaded;

constexpr int kWalletsPerChain = 5;
const char kPath[] = "/dev/hidraw92";

struct Chain {
    KtInfo::WalletTypeE type;
    const char *id; // the device's wallet type id
    const char *ticker; // of the backend's paths
    KtInfo::WebServiceTypeE explorer = KtInfo::WS_halvern; // the backend, or an explorer
};

// Twenty chains: seventeen the backend serves, three served by explorers, whose addresses are the
// fixture's (paths below the chain's ticker).
const Chain kChains[] = {
    {KtInfo::WT_bitCoin, "BitCoin1", "BTC"},
    {KtInfo::WT_ethereum, "Ethereum", "ETH"},
    {KtInfo::WT_ripple, "Ripple01", "XRP"},
    {KtInfo::WT_eos, "Eos____1", "EOS"},
    {KtInfo::WT_bitCoinCash, "BcCash01", "BCH"},
    {KtInfo::WT_liteCoin, "LiteCoi1", "LTC"},
    {KtInfo::WT_dash, "Dash0001", "DASH"},
    {KtInfo::WT_dogeCoin, "DogeCoi1", "DOGE"},
    {KtInfo::WT_groestlCoin, "Groestl1", "GRS"},
    {KtInfo::WT_velas, "Velas__1", "VLX"},
    {KtInfo::WT_cardano, "Cardano1", "ADA"},
    {KtInfo::WT_polkadot, "Polkado1", "DOT"},
    {KtInfo::WT_kusama, "DotKusa1", "KSM"},
    {KtInfo::WT_cronos, "Cronos_1", "CRO"},
    {KtInfo::WT_solana, "Solana_1", "SOL"},
    {KtInfo::WT_velasNative, "VelasNa1", "VLS"},
    {KtInfo::WT_cryptoOrg, "CrypOrg1", "CRORG"},
    {KtInfo::WalletTypeE(7), "Stellar1", "XLM", KtInfo::WS_stellarHorizon},
    {KtInfo::WT_tron, "Tron___1", "TRX", KtInfo::WS_tronGrid},
    {KtInfo::WT_polygon, "Polygon1", "MATIC", KtInfo::WS_EtherScan},
};

// Runs the event loop until done() holds (at most 120 s); false when it did not.
bool waitFor(const std::function<bool()> &done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 120000)
            return false;
        QEventLoop loop;
        QTimer::singleShot(1, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

QString quoted(const QJsonObject &object)
{
    const QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(text.mid(1, text.size() - 2));
}

// The emulator, the library, the fixture's routes and the models, made once.
struct Setup {
    Setup()
    {
        qRegisterMetaType<callbackMsgE>("callbackMsgE");
        settingstest::setProgramNames();
        server = ktest::HttpsFixture::Adopt();
        if (!server)
            fail("no fixture server was handed over");
        emulator = std::make_unique<ktest::EmulatorProcess>(folder.path(), "device");
        emulator->run("savedtypes");
        emulator->run(QStringLiteral("capacity %1").arg(int(std::size(kChains)) * kWalletsPerChain));
        for (const Chain &chain : kChains) {
            for (int k = 0; k < kWalletsPerChain; ++k) {
                QString command = QStringLiteral("addwallet %1 6").arg(QLatin1String(chain.id));
                if (chain.type == KtInfo::WT_eos)
                    command += QStringLiteral(" - {\"account\":\"benchaccoun%1\"}").arg(k + 1);
                const QString address = emulator->run(command);
                if (address.isEmpty() || address.startsWith(QLatin1String("error")))
                    fail(qPrintable(command + ": " + address));
            }
        }
        ktest::plugEmulator(*emulator, kPath, false);
        tl_Init(ktest::relayDeviceCallback, nullptr, 1, 0, 0);
        lib = std::make_unique<KtLib>();
        for (const Chain &chain : kChains) {
            if (chain.explorer == KtInfo::WS_halvern)
                continue;
            const QString url = QString::fromStdString(server->Url("good", "/" + std::string(chain.ticker) + "/", "127.0.0.1"));
            // The node too: an EVM chain asks its node when it has one.
            if (lib->SetWebServiceInfo(chain.type, chain.explorer, {url}, {url}) != KtInfo::EC_NO_ERROR)
                fail(chain.ticker);
        }
        const QList<int> ids = lib->Devices();
        if (ids.size() != 1)
            fail("the device did not arrive");
        device = uchar(ids[0]);

        // Every chain's balance route, delayed; the staking answers (Cardano) are as slow.
        std::mt19937_64 rng(20261217);
        std::uniform_int_distribution<int> delay(200, 1000);
        const QJsonObject empty{{"errorCode", QJsonValue::Null}, {"responseBody", QJsonArray()}};
        const QString body = QString::fromUtf8(QJsonDocument(empty).toJson(QJsonDocument::Compact));
        for (const Chain &chain : kChains) {
            const int ms = delay(rng);
            delays.insert(chain.type, ms);
            if (slowest == KtInfo::WT_err_walletType || ms > delays.value(slowest))
                slowest = chain.type;
            // An explorer of the EtherScan kind that answers in another form is asked again.
            const QString text = chain.explorer == KtInfo::WS_EtherScan ? QStringLiteral(R"({"status":"1","message":"OK","result":[]})") : body;
            const QJsonObject reply{{"status", 200}, {"body", text}, {"fault", "delay"}, {"delayMs", ms}};
            QStringList paths;
            if (chain.explorer != KtInfo::WS_halvern)
                paths << QStringLiteral("/%1/*").arg(QLatin1String(chain.ticker));
            else
                for (const char *method : {"getBalances", "getStakingInfo"})
                    paths << QStringLiteral("/api-live/blockChain/%1/%2").arg(QLatin1String(chain.ticker), QLatin1String(method));
            for (const QString &path : std::as_const(paths))
                server->Route(quoted(QJsonObject{{"method", "*"}, {"path", path}, {"reply", reply}}).toStdString());
        }

        source.setId(device, QByteArray::fromHex("01020304"));
        source.select(device);
        settings = std::make_unique<KtSettings>(&source);
        {
            std::lock_guard l(devices.lock);
            devices.id = device;
            for (KtInfo::WalletTypeE type : lib->SavedWalletTypes(device))
                devices.walletTypes.append(int(type));
        }
        currencies = std::make_unique<KtCurrencies>(lib.get(), settings.get(), &devices);
        wallets = std::make_unique<KtWallets>(lib.get(), nullptr, currencies.get(), nullptr, settings.get());
        currencies->setWallets(wallets.get());
        lib->setCurrentDevice(device);
        if (!waitFor([&] { return lib->currentDevice() == device; }))
            fail("the device did not become current");
        currencies->onRefresh();
        wallets->refresh();
        // The load asks for every balance itself; the benchmark starts once those are in.
        if (!waitFor([&] { return !wallets->fetchingWallets() && wallets->rowCount() > 0 && !wallets->refreshingBalance(); }))
            fail("the wallets did not load");
        std::printf("%d wallet rows on %d chains; the slowest chain (%x) answers after %d ms\n", wallets->rowCount(),
            int(std::size(kChains)), unsigned(slowest), delays.value(slowest));
        for (int row = 0; row < wallets->rowCount(); ++row) {
            if (wallets->walletAt(row)->walletType == slowest)
                slowestAddresses << wallets->walletAt(row)->publicAddress;
        }
    }
    ~Setup()
    {
        ktest::callbackTarget().store(nullptr);
        lib->shutdown();
        wallets.reset();
        currencies.reset();
    }
    [[noreturn]] static void fail(const char *what)
    {
        std::fprintf(stderr, "parallel_balances: %s\n", what);
        std::_Exit(1);
    }

    // One refresh's time in seconds, from the call until no request is counted any more.
    double timeUntilAnswered(const std::function<void()> &ask)
    {
        QElapsedTimer clock;
        clock.start();
        ask();
        if (!wallets->refreshingBalance())
            fail("no request was sent");
        if (!waitFor([&] { return !wallets->refreshingBalance(); }))
            fail("the requests were not answered");
        return double(clock.nsecsElapsed()) / 1e9;
    }

    QTemporaryDir folder;
    std::unique_ptr<ktest::HttpsFixture> server;
    std::unique_ptr<ktest::EmulatorProcess> emulator;
    settingstest::ConfigFolder config;
    std::unique_ptr<KtLib> lib;
    uchar device = 0xFF;
    QHash<KtInfo::WalletTypeE, int> delays;
    KtInfo::WalletTypeE slowest = KtInfo::WT_err_walletType;
    QStringList slowestAddresses;
    ScriptedDeviceSource source;
    TestDevices devices;
    std::unique_ptr<KtSettings> settings;
    std::unique_ptr<KtCurrencies> currencies;
    std::unique_ptr<KtWallets> wallets;
};

Setup &setup()
{
    static int argc = 1;
    static char name[] = "bench_parallel_balances";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static Setup s;
    return s;
}

void OursAllBalances(benchmark::State &state)
{
    Setup &s = setup();
    for (auto _ : state)
        state.SetIterationTime(s.timeUntilAnswered([&] { s.wallets->updateAllBalances(); }));
}

void ReferenceAllBalances(benchmark::State &state)
{
    Setup &s = setup();
    for (auto _ : state)
        state.SetIterationTime(s.timeUntilAnswered([&] { s.wallets->updateBalance(s.slowest, s.slowestAddresses); }));
}

} // namespace

BENCHMARK(OursAllBalances)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceAllBalances)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

KETTARA_BENCH_MAIN();
