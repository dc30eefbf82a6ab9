// The wallet popups' tests: the composition root over the scripted device
// (application/UnlockedTesting.h), with a funded Bitcoin wallet (every Bitcoin address holds
// 0.001 BTC, confirmed; every other wallet is empty), and the password store on a Secret Service of
// the test's own: a private session bus with gnome-keyring-daemon for each test file, stopped with
// the file's engine.
//
// The files named tst_emulated_*.qml get the composition root's real singletons over the real library
// instead, with one device emulator for the whole run (the hidapi and libudev stand-ins preloaded, its
// socket in KETTARA_FAKEHID_SOCKET while such a file runs) that QML plays as the context property
// `emulator` (support/QuickEmulator.h).

#include "application/UnlockedTesting.h"
#include "support/EmulatorProcess.h"
#include "support/PrivateKeyring.h"
#include "support/QuickEmulator.h"
#include "support/QuickRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace {

// The backend first: the bus starts the test again with the environment it leaves.
const ktest::LoopbackBackend loopbackBackend;
const ktest::PrivateKeyringSession keyringSession;
const ktest::PreloadedStandIns preloaded;

constexpr uint64_t kBitcoinSatoshis = 100000;

// Answers later, on a thread of its own, as the library's web client does.
uint16_t walletBalance(uint32_t walletType, const std::vector<std::string>& addresses,
    const std::string& contract, tlBalanceDoneF done)
{
    if (!done)
        return KtInfo::EC_WRONG_PARAMETER_VALUE;
    std::unordered_map<std::string, balanceReply> balances;
    for (const std::string& address : addresses) {
        balanceReply reply{};
        if (walletType == KtInfo::WT_bitCoin && contract.empty()) {
            reply.simple.balance = kBitcoinSatoshis;
            reply.simple.available = kBitcoinSatoshis;
        }
        balances.emplace(address, reply);
    }
    std::thread([done = std::move(done), balances = std::move(balances)] {
        done(KtInfo::EC_NO_ERROR, balances);
    }).detach();
    return KtInfo::EC_NO_ERROR;
}

// The test file the next engine is made for. The runner makes one engine per file, in the order of
// its list: the file given with -input, or the tst_*.qml files of the folder given, by name.
QString nextTestFile()
{
    static const QStringList files = [] {
        const QStringList arguments = QCoreApplication::arguments();
        const qsizetype at = arguments.indexOf(QStringLiteral("-input"));
        const QFileInfo input(
            at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QDir::currentPath());
        if (!input.isDir())
            return QStringList{ input.fileName() };
        return QDir(input.filePath()).entryList({ QStringLiteral("tst_*.qml") }, QDir::Files, QDir::Name);
    }();
    static qsizetype next = 0;
    return next < files.size() ? files.at(next++) : QString();
}

// The emulator of the run, started for the first file that plays it.
std::shared_ptr<ktest::EmulatorProcess> runEmulator()
{
    static QTemporaryDir folder;
    static std::shared_ptr<ktest::EmulatorProcess> process;
    if (!process) {
        process = std::make_shared<ktest::EmulatorProcess>(folder.path(), QStringLiteral("create"));
        if (!process->running())
            qFatal("the emulator did not start");
    }
    return process;
}

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    // The store of one test file: it stops, by its pid, when the file's engine goes.
    auto daemon = std::make_shared<ktest::KeyringDaemon>("keyring-wallet-popups");
    if (!daemon->ready)
        qFatal("gnome-keyring-daemon did not start");
    if (!qEnvironmentVariableIsSet("KETTARA_BRIDGE_PRELOADED"))
        qFatal("the device stand-ins are not preloaded");
    if (nextTestFile().startsWith(QLatin1String("tst_emulated_"))) {
        const std::shared_ptr<ktest::EmulatorProcess> emulator = runEmulator();
        // Listed while its socket exists; the library finds it when it starts.
        qputenv("KETTARA_FAKEHID_SOCKET", emulator->device.toUtf8());
        ktest::installQuickRoot(engine);
        ktest::installQuickEmulator(engine, emulator);
    } else {
        qunsetenv("KETTARA_FAKEHID_SOCKET");
        TlApi api = ktest::unlockedApi();
        api.WalletBalance = walletBalance;
        ktest::installUnlockedRoot(engine, api);
    }
    // After the composition root, which goes first.
    QObject::connect(engine, &QObject::destroyed, [daemon]() mutable { daemon.reset(); });
}
