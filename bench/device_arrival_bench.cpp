// How long the GUI thread stalls while a device arrives and while a view-only copy is made, with
// the device emulator answering every reply 30 ms late (a slow device): the longest gap between
// the beats of a 1 ms heartbeat timer, from the plug until the device's row and wallet types are
// in, and from the start of a copy of a 20-wallet device until its outcome is told. Beside it the
// five row queries of an arrival run back to back on the GUI thread, which is what the thread
// would stall for if it asked them itself.
//   OursPlug / ReferencePlug, OursViewOnly / ReferenceViewOnly (the same reference)
// The real libtamberlib.so with the hidapi stand-in preloaded (the benchmark starts itself again
// with it) and kettara_emulatord; the copies are files in a temporary XDG_DATA_HOME.

#include "GuiStall.h"
#include "Ratio.h"

#include "bridge/KtLib.h"
#include "models/KtDevices.h"
#include "models/KtWallets.h"
#include "models/DeviceListTesting.h"
#include "support/EmulatorProcess.h"

#include <tamberlib/TamberLib.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace {

const ktest::PreloadedStandIns preloaded;

constexpr int kLatencyMs = 30;
const char kPath[] = "/dev/hidraw90";
const char kSourcePath[] = "/dev/hidraw91";

// The library, the bridge and the device list, made once.
struct Setup {
    Setup()
    {
        qRegisterMetaType<callbackMsgE>("callbackMsgE");
        device = std::make_unique<ktest::EmulatorProcess>(folder.path(), "device");
        QStringList twenty;
        for (const char *type : {"BitCoin1", "Ethereum", "Cardano1", "Ripple01", "Stellar1"})
            for (int k = 0; k < 4; ++k)
                twenty << type;
        source = std::make_unique<ktest::EmulatorProcess>(
            folder.path(), "source", QStringList({"--wallets", twenty.join(QLatin1Char(','))}));
        for (auto *emulator : {device.get(), source.get()}) {
            emulator->run("version 3.1.7");
            emulator->run(QStringLiteral("latency %1").arg(kLatencyMs));
        }
        source->run("deviceid 0badc0de0badc0de");
        ktest::plugEmulator(*source, kSourcePath, false);
        tl_Init(ktest::relayDeviceCallback, nullptr, 1, 0, 0);
        lib = std::make_unique<KtLib>();
        devices = std::make_unique<KtDevices>(lib.get());
        wallets = std::make_unique<KtWallets>(lib.get(), nullptr, nullptr, nullptr, nullptr);
        devices->setWallets(wallets.get());
        ktest::callbackTarget().store(devices.get());
        waitFor([&] { return devices->rowCount() == 1 && !devices->deviceWalletTypes(sourceId()).isEmpty(); });
        lib->setCurrentDevice(sourceId());
    }
    ~Setup()
    {
        ktest::callbackTarget().store(nullptr);
        lib->shutdown();
        devices.reset();
    }
    uchar sourceId() const { return uchar(devices->dataFromRow(0, "id").toInt()); }

    static void waitFor(const std::function<bool()> &done) { kbench::waitFor(done); }
    static double longestStall(const std::function<void()> &start, const std::function<bool()> &done)
    {
        return kbench::longestStall(start, done);
    }

    QTemporaryDir folder;
    std::unique_ptr<ktest::EmulatorProcess> device, source;
    std::unique_ptr<KtLib> lib;
    std::unique_ptr<KtDevices> devices;
    std::unique_ptr<KtWallets> wallets;
};

Setup &setup()
{
    static int argc = 1;
    static char name[] = "bench_device_arrival";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static Setup s;
    return s;
}

// Each iteration's stall is its time; the longest of them is the counter longest_ms.
void report(benchmark::State &state, double stall, double &longest)
{
    state.SetIterationTime(stall);
    longest = std::max(longest, stall);
    state.counters["longest_ms"] = longest * 1000;
}

void OursPlug(benchmark::State &state)
{
    Setup &s = setup();
    double longest = 0;
    for (auto _ : state) {
        const int rows = s.devices->rowCount();
        std::atomic<int> plugged{0xFF};
        std::thread plug;
        const double stall = s.longestStall(
            [&] { plug = std::thread([&] { plugged = ktest::plugEmulator(*s.device, kPath, true); }); },
            [&] {
                const int id = plugged.load();
                return id != 0xFF && s.devices->rowOfDevice(uchar(id)) >= 0
                    && !s.devices->deviceWalletTypes(uchar(id)).isEmpty();
            });
        plug.join();
        report(state, stall, longest);
        ktest::unplugEmulator(kPath);
        Setup::waitFor([&] { return s.devices->rowCount() == rows; });
    }
}

void OursViewOnly(benchmark::State &state)
{
    Setup &s = setup();
    double longest = 0;
    for (auto _ : state) {
        bool told = false;
        KtInfo::ErrorCodeE outcome = KtInfo::EC_UNKNOWN;
        const QMetaObject::Connection connection = QObject::connect(s.devices.get(), &KtDevices::viewOnlyDeviceCreated,
            [&](KtInfo::ErrorCodeE err, QString, int) {
                outcome = err;
                told = true;
            });
        const double stall = s.longestStall(
            [&] { s.devices->createViewOnly("benchCopy", "bench password"); }, [&] { return told; });
        QObject::disconnect(connection);
        report(state, stall, longest);
        if (outcome != KtInfo::EC_NO_ERROR)
            state.SkipWithError("the copy failed");
    }
}

// The five queries of a row, back to back on this thread.
void fiveQueries(benchmark::State &state)
{
    Setup &s = setup();
    const uchar device = s.sourceId();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        benchmark::DoNotOptimize(s.lib->FirmwareVersion(device));
        benchmark::DoNotOptimize(s.lib->AvailableSpace(device));
        QByteArray identifier, name;
        s.lib->DeviceID(device, &identifier);
        s.lib->WalletUserData(device, KtInfo::WT_err_walletType, QString(), &name);
        benchmark::DoNotOptimize(s.lib->ExchangeSignatureTypes(device));
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
}

void ReferencePlug(benchmark::State &state)
{
    fiveQueries(state);
}

void ReferenceViewOnly(benchmark::State &state)
{
    fiveQueries(state);
}

BENCHMARK(OursPlug)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ReferencePlug)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(OursViewOnly)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ReferenceViewOnly)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

KETTARA_BENCH_MAIN()
