// The font walk runs the root window over the scripted device (application/UnlockedTesting.h), in a
// profile of its own.

#include "application/UnlockedTesting.h"
#include "support/QuickRoot.h"

namespace {

const ktest::LoopbackBackend loopbackBackend;

} // namespace

void kettaraQuickSetup(QQmlEngine *engine)
{
    ktest::installUnlockedRoot(engine);
}
