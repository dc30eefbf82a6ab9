// The transaction details popup in the root window over the composition root's real singletons and
// the real library in a profile of each test file's own, with the HTTPS fixture server as the
// maker's backend (support/QuickBackend.h: `backend`, which logs the token searches) and the system
// clipboard as another program reads it (support/DesktopPeers.h: `desktopPeers`).
//
// The files named tst_emulated_*.qml play one device emulator for the whole run (the hidapi and
// libudev stand-ins preloaded, its socket in KETTARA_FAKEHID_SOCKET; QML reaches it as `emulator`)
// that knows Bitcoin; the tests give it its wallets, and the backend's recorded history of their
// addresses, which the real library reads and turns into the history's records.
//
// The other files get the scripted device of application/UnlockedTesting.h (its Bitcoin and
// Ethereum wallets are the user's own; every Bitcoin address holds 0.001 BTC and every Ethereum
// address 0.0005 ETH, the other wallets nothing) and history records fed through
// support/TransactionFeeder.h (`txFeeder`).

#include "application/UnlockedTesting.h"
#include "bridge/BridgeTesting.h"
#include "support/DesktopPeers.h"
#include "support/EmulatorProcess.h"
#include "support/QuickBackend.h"
#include "support/QuickEmulator.h"
#include "support/QuickRoot.h"
#include "support/TransactionFeeder.h"

namespace {

// The server starts before the stand-ins are preloaded, so it runs without them.
[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();
const ktest::PreloadedStandIns preloaded;

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    ktest::installQuickBackend(engine);
    ktest::installDesktopPeers(engine);
    if (ktest::nextQuickTestFile().startsWith(QLatin1String("tst_emulated_"))) {
        const auto emulator
            = ktest::runSharedEmulator(QStringLiteral("txdetails"), QStringLiteral("types BitCoin1"));
        ktest::installQuickRoot(engine);
        ktest::installQuickEmulator(engine, emulator);
        return;
    }
    qunsetenv("KETTARA_FAKEHID_SOCKET");
    TlApi api = ktest::unlockedApi();
    api.WalletBalance = ktest::fundedEtherBalance;
    ktest::installUnlockedRoot(engine, api);
    ktest::installTransactionFeeder(engine);
}
