// The message-signing popups' tests: the composition root's real singletons over the real library in
// a profile of its own, with one device emulator for the whole run (the hidapi and libudev stand-ins
// preloaded, the emulator's socket in KETTARA_FAKEHID_SOCKET) whose data signatures are those of an
// EVM wallet ("signer evm"), and the backend on a closed loopback port. QML reaches the emulator as
// the context property `emulator` (support/QuickEmulator.h).

#include "application/InterfaceLibrary.h"
#include "support/EmulatorProcess.h"
#include "support/QuickEmulator.h"
#include "support/QuickRoot.h"

#include <QQmlEngine>
#include <QTemporaryDir>

#include <memory>

namespace {

// The backend first: the stand-ins start the test again with the environment it leaves.
const ktest::LoopbackBackend loopbackBackend;
const ktest::PreloadedStandIns preloaded;

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    if (!qEnvironmentVariableIsSet("KETTARA_BRIDGE_PRELOADED"))
        qFatal("the device stand-ins are not preloaded");
    static QTemporaryDir folder;
    static std::shared_ptr<ktest::EmulatorProcess> process;
    if (!process) {
        process = std::make_shared<ktest::EmulatorProcess>(folder.path(), QStringLiteral("sign"));
        if (!process->running())
            qFatal("the emulator did not start");
        if (process->run(QStringLiteral("signer evm")) != QLatin1String("ok"))
            qFatal("the emulator took no signer");
        // Listed while its socket exists; the library finds it when it starts.
        qputenv("KETTARA_FAKEHID_SOCKET", process->device.toUtf8());
    }
    ktest::installQuickRoot(engine);
    ktest::installQuickEmulator(engine, process);
}
