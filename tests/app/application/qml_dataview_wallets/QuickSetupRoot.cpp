// The data view's wallet entries run over the root window's composition root and the scripted
// device (application/DataViewTesting.h).

#include "application/DataViewTesting.h"
#include "support/QuickRoot.h"

namespace {

const ktest::LoopbackBackend loopbackBackend;

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    ktest::installDataView(engine, false);
}
