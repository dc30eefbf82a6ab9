// The lock and unlock states in the root window over the composition root's real singletons and the
// real library, in a profile of its own: one device emulator for the whole run (the hidapi and
// libudev stand-ins preloaded) at firmware 3.3.0 with the global PIN "1234", and a second device of
// it, unplugged at the start, that QML plugs in with `on 2 replug`: firmware 3.3.0, the global PIN
// "4321", and its name "Second Kettara" given while it waits for its PIN (its identifier not), so
// that the locked screen chooses it by itself and offers it no tutorial. The backend is on a closed
// loopback port. QML reaches the emulator as `emulator`; the inactivity lock's minute is shortened to
// `inactivityMinuteMs`; `deviceWait.shorten(ms)` shortens the library's wait for the user's answer
// on the device for the channels opened afterwards (a device plugged in again), and
// `deviceWait.restore()` gives the default back.

#include "application/InterfaceLibrary.h"
#include "application/KtApplication.h"
#include "support/EmulatorProcess.h"
#include "support/QuickEmulator.h"
#include "support/QuickRoot.h"

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>

#include <memory>

namespace {

// The backend first, then the stand-ins: each starts the test again with the environment the one
// before left.
const ktest::LoopbackBackend loopbackBackend;
const ktest::PreloadedStandIns preloaded;

class DeviceWait : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE void shorten(int milliseconds)
    {
        qputenv("KETTARA_DEVICE_USER_WAIT_MS", QByteArray::number(milliseconds));
    }
    Q_INVOKABLE void restore() { qunsetenv("KETTARA_DEVICE_USER_WAIT_MS"); }
};

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    static const std::shared_ptr<ktest::EmulatorProcess> process
        = ktest::runSharedEmulator(QStringLiteral("lockstates"), QStringLiteral("version 3.3.0"));
    ktest::addSecondDevice(*process,
        { QStringLiteral("on 2 version 3.3.0"), QStringLiteral("on 2 name Second Kettara"),
            QStringLiteral("on 2 namelocked on"), QStringLiteral("on 2 pin 4321") });
    static const bool locked = process->run(QStringLiteral("pin 1234")) == QLatin1String("ok");
    if (!locked)
        qFatal("the emulator took no PIN");
    ktest::installQuickRoot(engine);
    constexpr int minute = 5000;
    KtApplication::setMinuteLength(minute);
    engine->rootContext()->setContextProperty(QStringLiteral("inactivityMinuteMs"), minute);
    engine->rootContext()->setContextProperty(QStringLiteral("deviceWait"), new DeviceWait(engine));
    ktest::installQuickEmulator(engine, process);
}

#include "QuickSetupRoot.moc"
