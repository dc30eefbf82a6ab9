// The address list's tests: the root window over the scripted device (application/UnlockedTesting.h),
// whose every Bitcoin address holds 0.001 BTC.

#include "application/UnlockedTesting.h"
#include "support/QuickRoot.h"

namespace {

const ktest::LoopbackBackend loopbackBackend;

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    TlApi api = ktest::unlockedApi();
    api.WalletBalance = ktest::fundedBitcoinBalance;
    ktest::installUnlockedRoot(engine, api);
}
