// Each test file runs the root window over the scripted device (application/UnlockedTesting.h), in
// a profile of its own, with history records fed through support/TransactionFeeder.h.

#include "application/UnlockedTesting.h"
#include "support/QuickRoot.h"
#include "support/TransactionFeeder.h"

namespace {

const ktest::LoopbackBackend loopbackBackend;

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    ktest::installUnlockedRoot(engine);
    ktest::installTransactionFeeder(engine);
}
