// The settings export, import and view-only pages and the two export QR popups (the suites
// qml_settings_export, qml_settings_import and qml_settings_viewonly) in the root window over the
// composition root's real singletons and the real library in a profile of its own, with one device
// emulator for the whole run (the hidapi and libudev stand-ins preloaded, its socket in
// KETTARA_FAKEHID_SOCKET), and the backend on a closed loopback port. QML reaches the emulator as
// `emulator` (support/QuickEmulator.h) and reads the shown codes and printed pages through
// `qrPages` (support/QRPageReader.h).

#include "application/InterfaceLibrary.h"
#include "support/EmulatorProcess.h"
#include "support/QRPageReader.h"
#include "support/QuickEmulator.h"
#include "support/QuickRoot.h"

namespace {

const ktest::LoopbackBackend loopbackBackend;
const ktest::PreloadedStandIns preloaded;

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    ktest::installQuickRootOverEmulator(
        engine, QStringLiteral("settings-export"), QStringLiteral("version 3.3.0"));
    ktest::installQRPageReader(engine);
}
