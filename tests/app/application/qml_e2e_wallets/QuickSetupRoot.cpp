// The wallets in the root window end to end: the composition root's real singletons over the real
// library in a profile of its own, one device emulator for the whole run (the hidapi and libudev
// stand-ins preloaded, its socket in KETTARA_FAKEHID_SOCKET) and the HTTPS fixture server as the
// maker's backend. QML reaches the emulator as `emulator` (support/QuickEmulator.h) and the
// clipboard as another program reads it through `desktopPeers` (support/DesktopPeers.h).

#include "bridge/BridgeTesting.h"
#include "support/DesktopPeers.h"
#include "support/EmulatorProcess.h"
#include "support/QuickEmulator.h"
#include "support/QuickRoot.h"

#include <QQmlEngine>

#include <memory>

namespace {

// The server starts before the stand-ins are preloaded, so it runs without them.
[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();
const ktest::PreloadedStandIns preloaded;

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    static std::unique_ptr<ktest::HttpsFixture> server = ktest::HttpsFixture::Adopt();
    if (!server)
        qFatal("no fixture server was handed over");
    // A current firmware, so that no update notice comes up at the unlock.
    auto emulator = ktest::runSharedEmulator(QStringLiteral("wallets"), QStringLiteral("version 3.3.0"));
    ktest::installQuickRoot(engine);
    ktest::installQuickEmulator(engine, emulator);
    ktest::installDesktopPeers(engine);
}
