// The first-use tutorial in the root window over the composition root's real singletons and the
// real library in a profile of its own: one device emulator for the whole run (the hidapi and
// libudev stand-ins preloaded) without a global PIN, whose identifier therefore reads, at firmware
// 1.2.0, named; and a second device of it, unplugged at the start, that QML plugs in with
// `on 2 replug` once the first one runs firmware 3 or later: firmware 3.3.0, the global PIN "4321",
// and its name "Second Kettara" given while it waits for its PIN, so that it is listed by name and
// offered no tutorial. The backend is on a closed loopback port. QML reaches the emulator as the
// context property `emulator` (support/QuickEmulator.h).

#include "application/InterfaceLibrary.h"
#include "support/EmulatorProcess.h"
#include "support/QuickEmulator.h"
#include "support/QuickRoot.h"

#include <QQmlEngine>
#include <QStringList>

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
    ktest::addSecondDevice(*process,
        { QStringLiteral("on 2 version 3.3.0"), QStringLiteral("on 2 name Second Kettara"),
            QStringLiteral("on 2 namelocked on"), QStringLiteral("on 2 pin 4321") });
    ktest::installQuickRoot(engine);
    ktest::installQuickEmulator(engine, process);
}
