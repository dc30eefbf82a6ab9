// The debug-log upload popup in the root window over the composition root's real singletons, the
// real library and the scripted device of application/UnlockedTesting.h, with the HTTPS fixture
// server as the maker's backend (support/QuickBackend.h: the context property `backend`) and the
// desktop's link handler caught (linkCatcher). A test file whose name holds "nolog" runs with the
// log switched off (nothing is ever written to it), every other one at the most detailed level.

#include "application/UnlockedTesting.h"
#include "bridge/BridgeTesting.h"
#include "support/QuickBackend.h"
#include "support/QuickRoot.h"

namespace {

[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    const bool noLog = ktest::nextQuickTestFile().contains(QLatin1String("nolog"));
    ktest::installQuickBackend(engine);
    ktest::installUnlockedRoot(engine, ktest::unlockedApi(), noLog ? KtInfo::DL_None : KtInfo::DL_Extended);
}
