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

#include <QQmlEngine>
#include <QTemporaryDir>

#include <memory>
#include <string>

namespace {

// The backend first: the bus starts the test again with the environment it leaves.
const ktest::LoopbackBackend loopbackBackend;
const ktest::PrivateKeyringSession keyringSession;
const ktest::PreloadedStandIns preloaded;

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
    if (ktest::nextQuickTestFile().startsWith(QLatin1String("tst_emulated_"))) {
        const std::shared_ptr<ktest::EmulatorProcess> emulator = runEmulator();
        // Listed while its socket exists; the library finds it when it starts.
        qputenv("KETTARA_FAKEHID_SOCKET", emulator->device.toUtf8());
        ktest::installQuickRoot(engine);
        ktest::installQuickEmulator(engine, emulator);
    } else {
        qunsetenv("KETTARA_FAKEHID_SOCKET");
        TlApi api = ktest::unlockedApi();
        api.WalletBalance = ktest::fundedBitcoinBalance;
        ktest::installUnlockedRoot(engine, api);
    }
    // After the composition root, which goes first.
    QObject::connect(engine, &QObject::destroyed, [daemon]() mutable { daemon.reset(); });
}
