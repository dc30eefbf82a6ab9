// The show and hide currencies page's tests: the composition root over the scripted device
// (application/UnlockedTesting.h, with the wallets of the send flow), whose currency list is the
// real one of its wallet types.

#include "application/UnlockedTesting.h"
#include "support/QuickRoot.h"

#include <QQmlEngine>

namespace {

const ktest::LoopbackBackend loopbackBackend;

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    ktest::interfacelibrary::sendFlowWallets() = true;
    ktest::installUnlockedRoot(engine, ktest::unlockedApi());
}
