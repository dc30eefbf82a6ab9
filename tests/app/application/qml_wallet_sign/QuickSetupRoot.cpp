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

#include <memory>

namespace {

// The backend first: the stand-ins start the test again with the environment it leaves.
const ktest::LoopbackBackend loopbackBackend;
const ktest::PreloadedStandIns preloaded;

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    const auto process = ktest::runSharedEmulator(QStringLiteral("sign"), QStringLiteral("signer evm"));
    ktest::installQuickRoot(engine);
    ktest::installQuickEmulator(engine, process);
}
