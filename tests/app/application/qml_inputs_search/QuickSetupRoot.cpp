// Each test file runs over the composition root's real singletons in a profile of its own, en_US,
// with the desktop's link handler recording, and xclip and xdotool as the other programs on the
// test's display.

#include "application/CommonControlsTesting.h"
#include "support/DesktopPeers.h"
#include "support/QuickRoot.h"

void kettaraQuickSetup(QQmlEngine *engine)
{
    ktest::installCommonControls(engine);
    ktest::installDesktopPeers(engine);
}
