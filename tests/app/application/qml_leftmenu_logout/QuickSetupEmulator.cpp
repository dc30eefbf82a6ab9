// The test file runs the root window over the real library and one kettara_emulatord plugged in
// as a hidraw device before the library starts (support/EmulatorProcess.h), named "Menu Kettara"
// and its global PIN set to "correcthorse" before it is plugged (a device without a PIN is offered
// the first-use tutorial), so the locked screen unlocks it with that password. QML plays the emulator's
// control socket through ktEmu.run(line).

#include "support/EmulatorProcess.h"
#include "support/QuickRoot.h"
#include "application/InterfaceLibrary.h"

#include <QLocale>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <memory>

namespace {

const ktest::LoopbackBackend loopbackBackend;
const ktest::PreloadedStandIns preloaded;

class EmulatorProbe : public QObject {
    Q_OBJECT
public:
    EmulatorProbe(const ktest::EmulatorProcess *emulator, QObject *parent)
        : QObject(parent), emulator_(emulator)
    {
    }
    Q_INVOKABLE QString run(const QString &line) const { return emulator_->run(line); }

private:
    const ktest::EmulatorProcess *emulator_;
};

} // namespace

void kettaraQuickSetup(QQmlEngine *engine)
{
    // One emulator for the run, plugged in before the first library start.
    static QTemporaryDir folder;
    static std::unique_ptr<ktest::EmulatorProcess> emulator;
    if (!emulator) {
        emulator = std::make_unique<ktest::EmulatorProcess>(folder.path(), QStringLiteral("menu"));
        if (!emulator->running() || emulator->run(QStringLiteral("pin correcthorse")) != QLatin1String("ok")
            || emulator->run(QStringLiteral("name Menu Kettara")) != QLatin1String("ok")
            || emulator->run(QStringLiteral("version 3.3.0")) != QLatin1String("ok"))
            qFatal("the emulator did not start");
        ktest::plugEmulator(*emulator, "/dev/hidraw66", false);
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ktest::installQuickRoot(engine);
    engine->rootContext()->setContextProperty(QStringLiteral("ktEmu"), new EmulatorProbe(emulator.get(), engine));
}

#include "QuickSetupEmulator.moc"
