// The wallet row's tests run the data view over the root window's composition root and the
// scripted device (application/DataViewTesting.h), with the clipboard read by another program
// (support/DesktopPeers.h).

#include "application/DataViewTesting.h"
#include "support/DesktopPeers.h"
#include "support/QuickRoot.h"

namespace {

const ktest::LoopbackBackend loopbackBackend;

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    ktest::installDataView(engine, false);
    ktest::installDesktopPeers(engine);
}
