// The transaction details popup in the root window over the composition root's real singletons and
// the real library in a profile of each test file's own: the scripted device of
// application/UnlockedTesting.h (its Bitcoin and Ethereum wallets are the user's own; every Bitcoin
// address holds 0.001 BTC and every Ethereum address 0.0005 ETH, the other wallets nothing), history
// records fed through support/TransactionFeeder.h (`txFeeder`), the HTTPS fixture server as the
// maker's backend (support/QuickBackend.h: `backend`, which logs the token searches) and the system
// clipboard as another program reads it (support/DesktopPeers.h: `desktopPeers`).

#include "application/UnlockedTesting.h"
#include "bridge/BridgeTesting.h"
#include "support/DesktopPeers.h"
#include "support/QuickBackend.h"
#include "support/QuickRoot.h"
#include "support/TransactionFeeder.h"

namespace {

[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    ktest::installQuickBackend(engine);
    TlApi api = ktest::unlockedApi();
    api.WalletBalance = ktest::fundedEtherBalance;
    ktest::installUnlockedRoot(engine, api);
    ktest::installDesktopPeers(engine);
    ktest::installTransactionFeeder(engine);
}
