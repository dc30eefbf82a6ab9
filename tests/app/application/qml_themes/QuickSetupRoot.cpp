// Each test file runs over the composition root's real singletons, in a profile of its own.

#include "support/QuickRoot.h"

void kettaraQuickSetup(QQmlEngine *engine)
{
    ktest::installQuickRoot(engine);
}
