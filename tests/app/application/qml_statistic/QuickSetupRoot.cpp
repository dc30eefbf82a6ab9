// The usage statistic in the root window over the composition root, whose tooltip overlay it
// uses: the scripted device of application/UnlockedTesting.h, the backend on a closed loopback port.

#include "application/UnlockedTesting.h"
#include "support/QuickRoot.h"

namespace {

const ktest::LoopbackBackend loopbackBackend;

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    ktest::installUnlockedRoot(engine);
}
