// Each test file runs the root window over the composition root's real singletons, in a profile of
// its own, en_US.

#include "application/CommonControlsTesting.h"
#include "support/QuickRoot.h"

void kettaraQuickSetup(QQmlEngine *engine)
{
    ktest::installCommonControls(engine);
}
