// Each test file runs over the composition root's real singletons in a profile of its own, en_US,
// with the desktop's link handler recording instead of opening.

#include "application/CommonControlsTesting.h"
#include "support/QuickRoot.h"

void kettaraQuickSetup(QQmlEngine *engine)
{
    ktest::installCommonControls(engine);
}
