// The network line of the root window end to end: the composition root's real singletons over the
// real library in a profile of its own, one device emulator for the whole run (the hidapi and
// libudev stand-ins preloaded) and the HTTPS fixture server as the maker's backend, reached as
// `backend` (support/QuickBackend.h). QML reaches the emulator as `emulator`.

#include "bridge/BridgeTesting.h"
#include "support/EmulatorProcess.h"
#include "support/QuickBackend.h"
#include "support/QuickEmulator.h"
#include "support/QuickRoot.h"

#include <QQmlEngine>

namespace {

// The server starts before the stand-ins are preloaded, so it runs without them.
[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();
const ktest::PreloadedStandIns preloaded;

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    // A current firmware, so that no update notice comes up at the unlock.
    auto emulator = ktest::runSharedEmulator(QStringLiteral("network"), QStringLiteral("version 3.3.0"));
    ktest::installQuickRoot(engine);
    ktest::installQuickEmulator(engine, emulator);
    ktest::installQuickBackend(engine);
}
