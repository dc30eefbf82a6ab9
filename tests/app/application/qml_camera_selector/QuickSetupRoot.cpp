// The camera selector over the composition root's real singletons in a profile of its own, en_US.
// Xvfb has no camera: the list changes come from a stand-in list the tests hand the selector.

#include "application/CommonControlsTesting.h"
#include "support/QuickRoot.h"

void kettaraQuickSetup(QQmlEngine* engine)
{
    ktest::installCommonControls(engine);
}
