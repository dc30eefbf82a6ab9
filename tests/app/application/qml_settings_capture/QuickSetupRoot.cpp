// The printable QR pages and the settings screen's page capture over the composition root with the
// scripted device of application/InterfaceLibrary.h; the codes come from KtApplication's "qr"
// images, and the saved pages are read back through `qrPages` (support/QRPageReader.h).

#include "application/UnlockedTesting.h"
#include "support/QRPageReader.h"
#include "support/QuickRoot.h"

namespace {

const ktest::LoopbackBackend loopbackBackend;

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    ktest::installUnlockedRoot(engine);
    ktest::installQRPageReader(engine);
}
