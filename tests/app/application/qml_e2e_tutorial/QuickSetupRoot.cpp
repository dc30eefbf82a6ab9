// The first-use tutorial in the root window over the composition root's real singletons and the
// real library in a profile of its own: one device emulator for the whole run (the hidapi and
// libudev stand-ins preloaded) without a global PIN, whose identifier therefore reads, at firmware
// 1.2.0, named. The backend is on a closed loopback port. QML reaches the emulator as the context
// property `emulator` (support/QuickEmulator.h).

#include "application/InterfaceLibrary.h"
#include "support/EmulatorProcess.h"
#include "support/QuickEmulator.h"
#include "support/QuickRoot.h"

#include <QQmlEngine>

#include <memory>

namespace {

// The backend first, then the stand-ins: each starts the test again with the environment the one
// before left.
const ktest::LoopbackBackend loopbackBackend;
const ktest::PreloadedStandIns preloaded;

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    static const std::shared_ptr<ktest::EmulatorProcess> process
        = ktest::runSharedEmulator(QStringLiteral("tutorial"), QStringLiteral("version 1.2.0"));
    // Named, as the locked screen lists a device it chooses by itself.
    static const bool named = process->run(QStringLiteral("name Tutorial Kettara")) == QLatin1String("ok");
    if (!named)
        qFatal("the emulator took no name");
    ktest::installQuickRoot(engine);
    ktest::installQuickEmulator(engine, process);
}
