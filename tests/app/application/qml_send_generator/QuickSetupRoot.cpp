// Each test file runs over the composition root's real singletons, in a profile of its own, with
// the device's answers of the library scripted (application/InterfaceLibrary.h).

#include "application/InterfaceLibrary.h"
#include "support/QuickRoot.h"

namespace {

const ktest::LoopbackBackend loopbackBackend;

} // namespace

void kettaraQuickSetup(QQmlEngine *engine)
{
    ktest::installQuickRoot(engine, ktest::interfacelibrary::api());
}
