// How long the GUI thread of the real program's composition root stalls while the device keeps
// its user waiting: the device emulator holds each answer of a wallet command for 300 ms ("ask ...
// on", confirmed 300 ms after the command came), and a 1 ms timer on the GUI thread records the
// longest gap between its beats from the start of an operation until its outcome arrived:
//   HideShow   a wallet hidden and shown again
//   Rename     a wallet's name written
//   Load       the current device's wallets loaded again
//   LogUpload  a 100 MB debug log read, compressed and sent (to a closed local port)
//   Leave      the device's cable pulled, until its row is gone
//   Arrive     the device plugged in again, until its row and wallet types are in
//   ArriveTypes the device plugged in again and made current as soon as its row is in, until its
//              wallets are loaded and the Bitcoin wallet has every address form of the device's
//              Bitcoin address types (each network's types held too)
//   Approve    a WalletConnect session proposed by a dApp (the tests' sign-client on the local
//              relay) approved with the device's Ethereum wallet, until the dApp has the session
//   DeviceID   the device list read again (the library's list-changed signal) with the device's
//              answer to its identifier held too, deviceID asked on every turn of the event loop
//              until the rows are in
//   ArriveHeldID the device plugged in again, its identifier answered 2 s after each request
//              ("hold 52 2000"), made current as soon as its row is in, until the settings have its
//              key and the currency rows are made
//   WebLoopHeld a balance asked on the GUI thread while the web engine's loop thread is kept in
//              the reply handler of an earlier one (let go after 1 s), until both are answered
// Reference<Case>: the same timer for 300 ms with nothing running. After the table every operation
// gets a line of its own: its longest gap, the reference's, and whether it kept within 50 ms.
// The real libtamberlib.so with the hidapi stand-in preloaded (the benchmark starts itself again
// with it) and kettara_emulatord; nothing leaves the machine. The one change to the library's
// functions: a balance's completion, which runs on the web engine's loop thread, waits there while
// WebLoopHeld holds the loop. Run it built for Release, under
// tests/app/support/xvfb-launch.

#include "GuiStall.h"
#include "Ratio.h"

#include "application/KtApplication.h"
#include "application/TamberLibData.h"
#include "bridge/KtLib.h"
#include "bridge/TlApi.h"
#include "models/KtCurrencies.h"
#include "fixtures/WalletConnectRelay.h"
#include "models/KtDevices.h"
#include "models/KtWallets.h"
#include "services/KtSettings.h"
#include "support/EmulatorProcess.h"
#include "support/TemporaryProfile.h"
#include "walletconnect/KtWalletConnect.h"
#include "walletconnect/WcDappTesting.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kHoldMs = 300;
constexpr double kTargetMs = 50;
const char kPath[] = "/dev/hidraw92";

// The maker's backend at a loopback port nobody listens on (read when the library loads, so before
// the stand-ins start the benchmark again): the upload fails at once, after its payload was made.
[[maybe_unused]] const bool closedBackend = [] {
    if (std::getenv("KETTARA_BRIDGE_PRELOADED"))
        return true;
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 1;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (fd >= 0)
        ::close(fd);
    const std::string host = "127.0.0.1:" + std::to_string(port);
    setenv("KETTARA_BACKEND_HOST", host.c_str(), 1);
    setenv("KETTARA_UPDATE_HOST", host.c_str(), 1);
    return true;
}();
const ktest::PreloadedStandIns preloaded;

// While set, every balance's completion keeps the web engine's loop thread (webLoopHeld tells).
std::atomic<bool> holdWebLoop{false};
std::atomic<bool> webLoopHeld{false};

uint16_t balanceHoldingTheLoop(uint32_t walletType, const std::vector<std::string> &addresses, const std::string &contract,
    tlBalanceDoneF done)
{
    return ::tl_WalletBalance(walletType, addresses, contract,
        [done = std::move(done)](uint16_t status, const std::unordered_map<std::string, balanceReply> &balances) {
            while (holdWebLoop) {
                webLoopHeld = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            webLoopHeld = false;
            done(status, balances);
        });
}

TlApi holdingApi()
{
    TlApi api;
    api.WalletBalance = &balanceHoldingTheLoop;
    return api;
}

// The wallet commands the device asks its user about: listing, reading and writing wallets.
const char *const kAskedCommands[] = {"05", "06", "07", "0c", "0d", "0e", "0f", "12"};

// Confirms every command the emulator holds, kHoldMs after it began to wait.
class Holder {
public:
    explicit Holder(const ktest::EmulatorProcess &emulator)
        : thread_([this, &emulator] {
            while (!stop_) {
                if (emulator.run("wait 1 100") != QLatin1String("ok"))
                    continue;
                std::this_thread::sleep_for(std::chrono::milliseconds(kHoldMs));
                emulator.run("confirm");
            }
        })
    {
    }
    ~Holder()
    {
        stop_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

constexpr int kLimitMs = 120000;

void waitFor(const std::function<bool()> &done)
{
    kbench::waitFor(done, kLimitMs);
}

double longestStall(const std::function<void()> &start, const std::function<bool()> &done)
{
    return kbench::longestStall(start, done, kLimitMs);
}

struct Setup {
    bool start(QApplication &application)
    {
        ktest::useProfileFolder(home.path());
        {
            // The debug log goes into the profile.
            KtSettings settings;
            settings.writeSetting(QStringLiteral("programSettings.writableLocation"), home.path());
            // WalletConnect on the local relay, its verify service the closed port.
            try {
                relay = std::make_unique<ktest::WalletConnectRelay>();
                settings.writeSetting(QStringLiteral("programSettings.walletConnect.relayUrl"),
                    QString::fromStdString(relay->Url()));
                settings.writeSetting(QStringLiteral("programSettings.walletConnect.verifyUrl"),
                    QStringLiteral("https://%1").arg(qEnvironmentVariable("KETTARA_BACKEND_HOST")));
            } catch (const std::exception &e) {
                std::fprintf(stderr, "no WalletConnect relay: %s\n", e.what());
            }
        }
        device = std::make_unique<ktest::EmulatorProcess>(
            folder.path(), "device", QStringList({"--wallets", "BitCoin1,Ethereum,Cardano1,Ripple01,Stellar1"}));
        if (!device->running()) {
            std::fprintf(stderr, "the emulator did not start\n");
            return false;
        }
        ktest::plugEmulator(*device, kPath, false);
        engine = std::make_unique<QQmlEngine>();
        root = std::make_unique<TamberLibData>(&application, engine.get(), KtInfo::DL_Error, nullptr, holdingApi());
        if (root->initResult() != 0) {
            std::fprintf(stderr, "the library did not start\n");
            return false;
        }
        KtDevices *devices = root->devices();
        waitFor([&] { return devices->rowCount() == 1; });
        if (devices->rowCount() != 1) {
            std::fprintf(stderr, "the device did not arrive\n");
            return false;
        }
        id = uchar(devices->dataFromRow(0, "id").toInt());
        waitFor([&] { return !devices->deviceWalletTypes(id).isEmpty(); });
        root->lib()->setCurrentDevice(id);
        load();
        if (root->wallets()->rowCount() == 0) {
            std::fprintf(stderr, "no wallet rows\n");
            return false;
        }
        for (const char *command : kAskedCommands)
            device->run(QStringLiteral("ask %1 on").arg(QLatin1String(command)));
        holder = std::make_unique<Holder>(*device);
        return true;
    }
    void stop()
    {
        holder.reset();
        engine.reset();
        root.reset();
    }
    // The device's row is in with its wallet types.
    bool arrived() const
    {
        KtDevices *devices = root->devices();
        return devices->rowCount() == 1
            && !devices->deviceWalletTypes(uchar(devices->dataFromRow(0, "id").toInt())).isEmpty();
    }
    void leave()
    {
        ktest::unplugEmulator(kPath);
        waitFor([this] { return root->devices()->rowCount() == 0; });
    }
    // Plugged in again: the current device, its wallets loaded.
    void arrive()
    {
        plug();
        waitFor([this] { return arrivedOrTellAgain(); });
        useDevice();
    }
    // Connected and its arrival told; arrivedOrTellAgain tells it again every 500 ms until heard.
    void plug()
    {
        ktest::plugEmulator(*device, kPath, false);
        ktest::tellArrival(kPath);
        told.start();
    }
    bool arrivedOrTellAgain()
    {
        if (arrived())
            return true;
        if (told.elapsed() >= 500) {
            ktest::tellArrival(kPath);
            told.start();
            ++tellings;
        }
        return false;
    }
    // Once the device's row is in (its arrival told again meanwhile): made current, true.
    bool selectOnceListed()
    {
        if (root->devices()->rowCount() != 1) {
            arrivedOrTellAgain();
            return false;
        }
        id = uchar(root->devices()->dataFromRow(0, "id").toInt());
        root->lib()->setCurrentDevice(id);
        return true;
    }
    // The device's Ethereum address, without "0x".
    QString ethereumAddress() const
    {
        KtWallets *wallets = root->wallets();
        for (int row = 0; row < wallets->rowCount(); ++row) {
            const QModelIndex at = wallets->index(row, 0);
            if (wallets->data(at, KtWallets::WalletTypeRole).toUInt() == uint(KtInfo::WT_ethereum)) {
                const QString address = wallets->data(at, KtWallets::PublicAddressRole).toString();
                return address.startsWith(QLatin1String("0x")) ? address.mid(2) : address;
            }
        }
        return {};
    }
    void useDevice()
    {
        id = uchar(root->devices()->dataFromRow(0, "id").toInt());
        root->lib()->setCurrentDevice(id);
        load();
    }
    void load()
    {
        bool added = false;
        const auto c = QObject::connect(root->wallets(), &KtWallets::walletsAdded, [&added] { added = true; });
        root->wallets()->refresh();
        // The device change's own refresh may come after this one and start the rows again.
        waitFor([&] { return added && !root->wallets()->fetchingWallets() && root->wallets()->rowCount() > 0; });
        QObject::disconnect(c);
    }

    QTemporaryDir home, folder;
    std::unique_ptr<ktest::EmulatorProcess> device;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<TamberLibData> root;
    std::unique_ptr<Holder> holder;
    std::unique_ptr<ktest::WalletConnectRelay> relay;
    uchar id = 0xFF;
    QElapsedTimer told;
    int tellings = 0; // arrivals told again
};

Setup *setup = nullptr;
std::map<std::string, double> longestMs; // by benchmark ("OursLoad", "ReferenceLoad" ...)

void report(benchmark::State &state, double stall, const std::string &name)
{
    state.SetIterationTime(stall);
    double &longest = longestMs[name];
    longest = std::max(longest, stall * 1000);
    state.counters["longest_ms"] = longest;
}

void reference(benchmark::State &state, const char *operation)
{
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        report(state, longestStall([] {}, [&clock] { return clock.elapsed() >= kHoldMs; }),
            std::string("Reference") + operation);
    }
}

void OursHideShow(benchmark::State &state)
{
    KtWallets *wallets = setup->root->wallets();
    const QModelIndex at = wallets->index(0, 0);
    for (auto _ : state) {
        int answers = 0;
        const auto ok = QObject::connect(wallets, &QAbstractItemModel::dataChanged,
            [&](const QModelIndex &from, const QModelIndex &, const QList<int> &roles) {
                if (from.row() == 0 && roles.contains(KtWallets::HiddenRole))
                    ++answers;
            });
        const auto failed = QObject::connect(wallets, &KtWallets::walletStatusFailed, [&answers] { ++answers; });
        const double stall = longestStall(
            [&] { wallets->setData(at, true, KtWallets::HiddenRole); },
            [&] {
                if (answers == 1 && wallets->data(at, KtWallets::HiddenRole).toBool()) {
                    answers = 2;
                    wallets->setData(at, false, KtWallets::HiddenRole);
                }
                return answers >= 3;
            });
        QObject::disconnect(ok);
        QObject::disconnect(failed);
        report(state, stall, "OursHideShow");
    }
}

void OursRename(benchmark::State &state)
{
    KtWallets *wallets = setup->root->wallets();
    const QModelIndex at = wallets->index(0, 0);
    int n = 0;
    for (auto _ : state) {
        bool told = false;
        const auto c = QObject::connect(wallets, &KtWallets::walletUserDataSet, [&told] { told = true; });
        const double stall = longestStall(
            [&] { wallets->setData(at, QStringLiteral("bench %1").arg(++n), KtWallets::UserDataRole); },
            [&] { return told; });
        QObject::disconnect(c);
        report(state, stall, "OursRename");
    }
}

void OursLoad(benchmark::State &state)
{
    for (auto _ : state) {
        bool added = false;
        const auto c = QObject::connect(setup->root->wallets(), &KtWallets::walletsAdded, [&added] { added = true; });
        const double stall = longestStall(
            [] { setup->root->wallets()->refresh(); },
            [&] { return added && !setup->root->wallets()->fetchingWallets(); });
        QObject::disconnect(c);
        report(state, stall, "OursLoad");
    }
}

void OursLogUpload(benchmark::State &state)
{
    // 100 MB of log lines, written once.
    static const bool written = [] {
        QString lines;
        for (int i = 0; lines.size() < (1 << 20); ++i)
            lines += QStringLiteral("wallet model refreshed balance %1 of row %2; ").arg(i * 7919).arg(i % 97);
        for (int k = 0; k < 100; ++k)
            setup->root->onLogData(KtInfo::DL_Error, lines);
        return true;
    }();
    (void)written;
    KtApplication *application = setup->root->application();
    for (auto _ : state) {
        bool told = false;
        const auto c = QObject::connect(application, &KtApplication::debugLogSubmitted, [&told] { told = true; });
        const double stall = longestStall(
            [&] { application->submitDebugLog(QStringLiteral("T-100"), QStringLiteral("bench"), false); },
            [&] { return told; });
        QObject::disconnect(c);
        report(state, stall, "OursLogUpload");
    }
}

void OursLeave(benchmark::State &state)
{
    KtDevices *devices = setup->root->devices();
    for (auto _ : state) {
        const double stall
            = longestStall([] { ktest::unplugEmulator(kPath); }, [devices] { return devices->rowCount() == 0; });
        report(state, stall, "OursLeave");
        setup->arrive();
        if (!setup->arrived())
            state.SkipWithError("the device did not arrive again");
    }
}

void OursArrive(benchmark::State &state)
{
    for (auto _ : state) {
        setup->leave();
        const double stall = longestStall([] { setup->plug(); }, [] { return setup->arrivedOrTellAgain(); });
        report(state, stall, "OursArrive");
        if (!setup->arrived()) {
            state.SkipWithError("the device did not arrive");
            continue;
        }
        setup->useDevice();
    }
}

// The Bitcoin wallet's address forms and the Bitcoin row's address types (-1 without either row).
std::pair<int, int> bitcoinForms()
{
    KtWallets *wallets = setup->root->wallets();
    KtCurrencies *currencies = setup->root->currencies();
    int forms = -1;
    for (int row = 0; row < wallets->rowCount() && forms < 0; ++row) {
        const QModelIndex at = wallets->index(row, 0);
        if (wallets->data(at, KtWallets::WalletTypeRole).toUInt() == uint(KtInfo::WT_bitCoin))
            forms = int(wallets->data(at, KtWallets::AllAddressesRole).toList().size());
    }
    const int currency = currencies->indexOfType(KtInfo::WT_bitCoin);
    const int types = currency < 0 ? -1
                                   : int(currencies->data(currencies->index(currency, 0), KtCurrencies::AddressTypesRole)
                                             .value<QList<KtInfo::AddressTypeE>>()
                                             .size());
    return {forms, types};
}

void OursArriveTypes(benchmark::State &state)
{
    KtWallets *wallets = setup->root->wallets();
    for (auto _ : state) {
        setup->leave();
        bool selected = false;
        const double stall = longestStall([] { setup->plug(); },
            [&] {
                // Made current as soon as its row is in, before it told its wallet types: the
                // currency rows and the wallets are made for it once it has.
                if (!selected) {
                    selected = setup->selectOnceListed();
                    return false;
                }
                const auto [forms, types] = bitcoinForms();
                return types > 0 && forms == types && !wallets->fetchingWallets();
            });
        report(state, stall, "OursArriveTypes");
        const auto [forms, types] = bitcoinForms();
        if (!selected || types <= 1 || forms != types) {
            state.SkipWithError("the Bitcoin wallet did not get its address forms");
            break;
        }
    }
}

void OursApprove(benchmark::State &state)
{
    KtWalletConnect *facade = setup->root->walletConnect();
    const QString address = setup->ethereumAddress();
    if (!setup->relay || !facade || address.isEmpty()) {
        state.SkipWithError("no relay, no WalletConnect or no Ethereum wallet");
        return;
    }
    for (auto _ : state) {
        // The dApp starts and proposes before the timing starts.
        ktest::SignClientDapp dapp(QString::fromStdString(setup->relay->Url()));
        QVariantList proposal;
        const auto c = QObject::connect(facade, &KtWalletConnect::sessionProposeRequest,
            [&proposal](QVariant id, QString topic, QString, QString, QStringList, QVariantMap, QVariantMap optional) {
                proposal = {id, topic, optional};
            });
        const QJsonObject chains{{"chains", QJsonArray{"eip155:1"}}, {"methods", QJsonArray{"personal_sign"}},
            {"events", QJsonArray()}};
        const QString uri
            = dapp.call({{"cmd", "connect"}, {"optionalNamespaces", QJsonObject{{"eip155", chains}}}}).value("uri").toString();
        if (dapp.started && !uri.isEmpty() && facade->connectTo(uri))
            waitFor([&proposal] { return !proposal.isEmpty(); });
        QObject::disconnect(c);
        if (proposal.isEmpty()) {
            state.SkipWithError("no session proposal came");
            break;
        }
        QVariantMap granted = proposal.at(2).toMap();
        QVariantMap eip155 = granted.value("eip155").toMap();
        eip155.insert("wallets",
            QVariantList{QVariantMap{{"currency", uint(KtInfo::WT_ethereum)}, {"wallets", QStringList{address}}}});
        granted.insert("eip155", eip155);
        const double stall = longestStall(
            [&] { facade->sessionProposeReply(proposal.at(0), proposal.at(1).toString(), true, {}, granted); },
            [&dapp] { return dapp.hasEvent("approved"); });
        report(state, stall, "OursApprove");
        const bool approved = dapp.hasEvent("approved");
        facade->endSession();
        waitFor([facade] { return facade->connectionState() == KtInfo::WC_Disconnected; });
        if (!approved) {
            state.SkipWithError("the dApp was not told of the session");
            break;
        }
    }
}

void OursDeviceID(benchmark::State &state)
{
    KtDevices *devices = setup->root->devices();
    KtWallets *wallets = setup->root->wallets();
    setup->device->run(QStringLiteral("ask 52 on"));
    for (auto _ : state) {
        bool read = false;
        const auto c = QObject::connect(devices, &QAbstractItemModel::dataChanged, [&read] { read = true; });
        int known = 0;
        const double stall = longestStall(
            [devices] { devices->onDeviceSignal(CBM_DeviceListChanged, QByteArray()); },
            [&] {
                known += devices->deviceID(setup->id) != -1 ? 1 : 0;
                return read;
            });
        QObject::disconnect(c);
        report(state, stall, "OursDeviceID");
        // The list's change has the wallets loaded again: they are in before the next read.
        waitFor([wallets] { return !wallets->fetchingWallets(); });
        if (known == 0 || devices->deviceID(setup->id) == -1)
            state.SkipWithError("the device's identifier was not read");
    }
    setup->device->run(QStringLiteral("ask 52 off"));
}

void OursArriveHeldID(benchmark::State &state)
{
    KtSettings *settings = setup->root->settings();
    KtCurrencies *currencies = setup->root->currencies();
    for (auto _ : state) {
        setup->leave();
        setup->device->run(QStringLiteral("hold 52 2000"));
        bool selected = false;
        std::atomic<bool> keyed{false};
        const auto c = QObject::connect(settings, &KtSettings::deviceKeyReady, [&keyed](quint8) { keyed = true; });
        const double stall = longestStall([] { setup->plug(); },
            [&] {
                if (!selected) {
                    selected = setup->selectOnceListed();
                    return false;
                }
                return keyed && currencies->rowCount() > 0;
            });
        QObject::disconnect(c);
        setup->device->run(QStringLiteral("hold 52 0"));
        report(state, stall, "OursArriveHeldID");
        if (!keyed || currencies->rowCount() == 0) {
            state.SkipWithError("the device's key or its currencies did not come");
            break;
        }
        setup->load();
    }
}

// The first wallet of a type: its address (empty without one).
QString firstAddress(KtInfo::WalletTypeE type)
{
    KtWallets *wallets = setup->root->wallets();
    for (int row = 0; row < wallets->rowCount(); ++row) {
        const QModelIndex at = wallets->index(row, 0);
        if (wallets->data(at, KtWallets::WalletTypeRole).toUInt() == uint(type))
            return wallets->data(at, KtWallets::PublicAddressRole).toString();
    }
    return {};
}

void OursWebLoopHeld(benchmark::State &state)
{
    KtWallets *wallets = setup->root->wallets();
    const QString bitcoin = firstAddress(KtInfo::WT_bitCoin);
    const QString ether = firstAddress(KtInfo::WT_ethereum);
    if (bitcoin.isEmpty() || ether.isEmpty()) {
        state.SkipWithError("no Bitcoin or no Ethereum wallet");
        return;
    }
    for (auto _ : state) {
        std::atomic<int> answers{0};
        const auto c = QObject::connect(setup->root->lib(), &KtLib::walletBalanceFinished, [&answers] { ++answers; });
        // The loop thread is kept in the handler of the Bitcoin balance's answer.
        holdWebLoop = true;
        wallets->updateBalance(KtInfo::WT_bitCoin, {bitcoin});
        waitFor([] { return webLoopHeld.load(); });
        if (!webLoopHeld) {
            holdWebLoop = false;
            QObject::disconnect(c);
            state.SkipWithError("the web engine's loop was not held");
            break;
        }
        answers = 0;
        std::thread releaser;
        const double stall = longestStall(
            [&] {
                releaser = std::thread([] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
                    holdWebLoop = false;
                });
                wallets->updateBalance(KtInfo::WT_ethereum, {ether});
            },
            [&] { return answers >= 2; });
        releaser.join();
        QObject::disconnect(c);
        report(state, stall, "OursWebLoopHeld");
    }
}

void ReferenceHideShow(benchmark::State &state) { reference(state, "HideShow"); }
void ReferenceRename(benchmark::State &state) { reference(state, "Rename"); }
void ReferenceLoad(benchmark::State &state) { reference(state, "Load"); }
void ReferenceLogUpload(benchmark::State &state) { reference(state, "LogUpload"); }
void ReferenceLeave(benchmark::State &state) { reference(state, "Leave"); }
void ReferenceArrive(benchmark::State &state) { reference(state, "Arrive"); }
void ReferenceArriveTypes(benchmark::State &state) { reference(state, "ArriveTypes"); }
void ReferenceApprove(benchmark::State &state) { reference(state, "Approve"); }
void ReferenceDeviceID(benchmark::State &state) { reference(state, "DeviceID"); }
void ReferenceArriveHeldID(benchmark::State &state) { reference(state, "ArriveHeldID"); }
void ReferenceWebLoopHeld(benchmark::State &state) { reference(state, "WebLoopHeld"); }

BENCHMARK(OursHideShow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ReferenceHideShow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(OursRename)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ReferenceRename)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(OursLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ReferenceLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(OursLogUpload)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ReferenceLogUpload)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(OursLeave)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ReferenceLeave)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(OursArrive)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ReferenceArrive)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(OursArriveTypes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ReferenceArriveTypes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(OursApprove)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ReferenceApprove)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(OursDeviceID)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ReferenceDeviceID)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(OursArriveHeldID)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ReferenceArriveHeldID)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(OursWebLoopHeld)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ReferenceWebLoopHeld)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    auto owned = std::make_unique<Setup>();
    setup = owned.get();
    if (!owned->start(application))
        return 1;
    benchmark::Initialize(&argc, argv);
    kbench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("\n%-14s %14s %14s %8s\n", "operation", "longest gap", "reference", "<=50 ms");
    for (const char *operation : {"HideShow", "Rename", "Load", "LogUpload", "Leave", "Arrive", "ArriveTypes", "Approve", "DeviceID",
             "ArriveHeldID", "WebLoopHeld"}) {
        const auto ours = longestMs.find(std::string("Ours") + operation);
        const auto reference = longestMs.find(std::string("Reference") + operation);
        if (ours == longestMs.end())
            continue;
        const double oursMs = ours->second;
        const double referenceMs = reference == longestMs.end() ? -1 : reference->second;
        std::printf("%-14s %11.1f ms %11.1f ms %8s\n", operation, oursMs, referenceMs, oursMs <= kTargetMs ? "yes" : "NO");
    }
    if (owned->tellings > 0)
        std::printf("(the device's arrival was told again %d times before the library heard it)\n", owned->tellings);
    setup = nullptr;
    owned->stop();
    return 0;
}
