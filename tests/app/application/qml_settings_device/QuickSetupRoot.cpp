// The settings screen's device operations in the root window over the composition root's real
// singletons and the real library in a profile of its own, with one device emulator for the whole
// run (the hidapi and libudev stand-ins preloaded, its socket in KETTARA_FAKEHID_SOCKET) at firmware
// 3.3.0, and the backend on a closed loopback port. QML reaches the emulator as `emulator`
// (support/QuickEmulator.h) and the released firmware image's file URL as `firmwareImage`.

#include "application/InterfaceLibrary.h"
#include "support/EmulatorProcess.h"
#include "support/QuickEmulator.h"
#include "support/QuickRoot.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>

namespace {

const ktest::LoopbackBackend loopbackBackend;
const ktest::PreloadedStandIns preloaded;

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    ktest::installQuickRootOverEmulator(
        engine, QStringLiteral("settings-device"), QStringLiteral("version 3.3.0"));
    engine->rootContext()->setContextProperty(QStringLiteral("firmwareImage"),
        QUrl::fromLocalFile(QStringLiteral(KETTARA_SOURCE_DIR "/tests/fixtures/replies/firmware-3.9.1.bin"))
            .toString());
}
