// The password change and copy popups' tests: the composition root's real singletons over the real
// library in a profile of its own, with one device emulator for the whole run (the hidapi and libudev
// stand-ins preloaded, the emulator's socket in KETTARA_FAKEHID_SOCKET, more EVM and Bitcoin-family
// networks than it starts with), the password store on a Secret Service of the test's own (a private
// session bus with gnome-keyring-daemon, stopped with the file's engine), and the backend on a closed
// loopback port. QML reaches the emulator as the context property `emulator`
// (support/QuickEmulator.h).

#include "application/InterfaceLibrary.h"
#include "support/EmulatorProcess.h"
#include "support/PrivateKeyring.h"
#include "support/QuickEmulator.h"
#include "support/QuickRoot.h"

#include <QQmlEngine>
#include <QTemporaryDir>

#include <memory>

namespace {

// The backend first, then the bus and then the stand-ins: each starts the test again with the
// environment the one before left.
const ktest::LoopbackBackend loopbackBackend;
const ktest::PrivateKeyringSession keyringSession;
const ktest::PreloadedStandIns preloaded;

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    if (!qEnvironmentVariableIsSet("KETTARA_BRIDGE_PRELOADED"))
        qFatal("the device stand-ins are not preloaded");
    auto daemon = std::make_shared<ktest::KeyringDaemon>("keyring-wallet-passwords");
    if (!daemon->ready)
        qFatal("gnome-keyring-daemon did not start");
    static QTemporaryDir folder;
    static std::shared_ptr<ktest::EmulatorProcess> process;
    if (!process) {
        process = std::make_shared<ktest::EmulatorProcess>(folder.path(), QStringLiteral("passwords"));
        if (!process->running())
            qFatal("the emulator did not start");
        // Networks of the same key families to copy wallets to.
        if (process->run(
                QStringLiteral("types BitCoin1 Ethereum Ripple01 Stellar1 LiteCoi1 DogeCoi1 BnbBsc_1 "
                               "Polygon1 Fantom_1 Avalan_1"))
            != QLatin1String("ok"))
            qFatal("the emulator took no wallet types");
        // Listed while its socket exists; the library finds it when it starts.
        qputenv("KETTARA_FAKEHID_SOCKET", process->device.toUtf8());
    }
    ktest::installQuickRoot(engine);
    ktest::installQuickEmulator(engine, process);
    // After the composition root, which goes first.
    QObject::connect(engine, &QObject::destroyed, [daemon]() mutable { daemon.reset(); });
}
