// The view-only device page in the root window over the composition
// root's real singletons and the real library in a profile of its own, with one device emulator for
// the whole run (the hidapi and libudev stand-ins preloaded, its socket in KETTARA_FAKEHID_SOCKET),
// and the backend on a closed loopback port. QML reaches the emulator as `emulator`
// (support/QuickEmulator.h).

#include "application/InterfaceLibrary.h"
#include "support/EmulatorProcess.h"
#include "support/QuickEmulator.h"
#include "support/QuickRoot.h"

namespace {

const ktest::LoopbackBackend loopbackBackend;
const ktest::PreloadedStandIns preloaded;

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    ktest::installQuickRootOverEmulator(
        engine, QStringLiteral("settings-viewonly"), QStringLiteral("version 3.3.0"));
}
