// The transaction party panel in the root window over the composition root's real singletons and
// the real library in a profile of its own: the scripted device of application/UnlockedTesting.h
// (its Bitcoin and Ethereum wallets are the user's own), the HTTPS fixture server as the maker's
// backend whose naming routes the tests set (support/QuickBackend.h: the context property
// `backend`), and the system clipboard read by another program (support/DesktopPeers.h: the context
// property `desktopPeers`).

#include "application/UnlockedTesting.h"
#include "bridge/BridgeTesting.h"
#include "support/DesktopPeers.h"
#include "support/QuickBackend.h"
#include "support/QuickRoot.h"

namespace {

[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    ktest::installQuickBackend(engine);
    ktest::installUnlockedRoot(engine);
    ktest::installDesktopPeers(engine);
}
