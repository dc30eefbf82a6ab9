// The Trade popup over the composition root's real singletons and the real library, in a profile of
// each test file's own: one device emulator for the whole run (the hidapi and libudev stand-ins
// preloaded) that accepts the signatures of the partners CHANGE01, CHGNOW01, CHGHER01 and URL_REF1,
// and the HTTPS fixture server as the maker's backend, whose
// exchange routes the tests set (support/QuickBackend.h: `backend`). QML reaches the emulator as
// `emulator` (support/QuickEmulator.h); the links handed to the desktop are recorded (`linkCatcher`).

#include "bridge/BridgeTesting.h"
#include "support/EmulatorProcess.h"
#include "support/LinkCatcher.h"
#include "support/QuickBackend.h"
#include "support/QuickEmulator.h"
#include "support/QuickRoot.h"

#include <QLocale>
#include <QQmlEngine>

namespace {

// The server starts before the stand-ins are preloaded, so it runs without them.
[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();
const ktest::PreloadedStandIns preloaded;

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // A current firmware, so that no update notice comes up at the unlock.
    auto emulator = ktest::runSharedEmulator(QStringLiteral("exchange"), QStringLiteral("version 3.3.0"));
    // Read by the device list when the device arrives, that is when the library starts.
    const QString accepted
        = emulator->run(QStringLiteral("exchangesigs CHANGE01 CHGNOW01 CHGHER01 URL_REF1"));
    if (accepted != QLatin1String("ok"))
        qFatal("the emulator refused the partners' signatures: %s", qPrintable(accepted));
    ktest::installQuickBackend(engine);
    ktest::installQuickRoot(engine);
    ktest::installQuickEmulator(engine, emulator);
    ktest::installLinkCatcher(engine);
}
