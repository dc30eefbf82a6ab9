// The WalletConnect liability notice over the composition root's real singletons, in a profile of
// its own, with the backend on a closed loopback port.

#include "application/InterfaceLibrary.h"
#include "support/QuickRoot.h"

namespace {

const ktest::LoopbackBackend loopbackBackend;

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    ktest::installQuickRoot(engine, ktest::interfacelibrary::api());
}
