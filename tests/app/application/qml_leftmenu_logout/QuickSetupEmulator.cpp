// The test file runs the root window over the real library and one kettara_emulatord plugged in
// as a hidraw device before the library starts (support/EmulatorProcess.h), named "Menu Kettara"
// and its global PIN set to "correcthorse", so the locked screen unlocks it with that password. QML plays the emulator's
// control socket through emulator.run(line) (support/QuickEmulator.h).

#include "support/EmulatorProcess.h"
#include "support/QuickEmulator.h"
#include "support/QuickRoot.h"
#include "application/InterfaceLibrary.h"

#include <QLocale>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <memory>

namespace {

const ktest::LoopbackBackend loopbackBackend;
const ktest::PreloadedStandIns preloaded;

} // namespace

void kettaraQuickSetup(QQmlEngine *engine)
{
    // One emulator for the run, plugged in before the first library start.
    static QTemporaryDir folder;
    static std::shared_ptr<ktest::EmulatorProcess> emulator;
    if (!emulator) {
        emulator = std::make_shared<ktest::EmulatorProcess>(folder.path(), QStringLiteral("menu"));
        if (!emulator->running() || emulator->run(QStringLiteral("pin")) != QLatin1String("ok")
            || emulator->run(QStringLiteral("name Menu Kettara")) != QLatin1String("ok")
            || emulator->run(QStringLiteral("version 3.3.0")) != QLatin1String("ok"))
            qFatal("the emulator did not start");
        ktest::plugEmulator(*emulator, "/dev/hidraw66", false);
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ktest::installQuickRoot(engine);
    ktest::installQuickEmulator(engine, emulator);
}
