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

#include <QFileInfo>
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

// The emulator's second device, set up before the library starts, so that the library first meets
// it when QML plugs it in.
bool setUpSecondDevice(const ktest::EmulatorProcess& process, const QString& socket)
{
    for (const QString& command :
        { QStringLiteral("adddevice ") + socket, QStringLiteral("on 2 version 3.3.0"),
            QStringLiteral("on 2 name Second Kettara"), QStringLiteral("on 2 namelocked on"),
            QStringLiteral("on 2 pin 4321"), QStringLiteral("on 2 unplug"), QStringLiteral("pin 1234") }) {
        const QString answer = process.run(command);
        if (answer != QLatin1String("ok") && answer != QLatin1String("2"))
            qFatal("the emulator refused %s: %s", qPrintable(command), qPrintable(answer));
    }
    return true;
}

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    static const std::shared_ptr<ktest::EmulatorProcess> process
        = ktest::runSharedEmulator(QStringLiteral("lockstates"), QStringLiteral("version 3.3.0"));
    static const QString second = QFileInfo(process->device).absolutePath() + QStringLiteral("/second.sock");
    static const bool secondReady = setUpSecondDevice(*process, second);
    Q_UNUSED(secondReady);
    // Both sockets listed: the stand-in tells the second one's arrival when its socket comes.
    qputenv("KETTARA_FAKEHID_SOCKET", (process->device + QLatin1Char(':') + second).toUtf8());
    ktest::installQuickRoot(engine);
    constexpr int minute = 5000;
    KtApplication::setMinuteLength(minute);
    engine->rootContext()->setContextProperty(QStringLiteral("inactivityMinuteMs"), minute);
    engine->rootContext()->setContextProperty(QStringLiteral("deviceWait"), new DeviceWait(engine));
    ktest::installQuickEmulator(engine, process);
}

#include "QuickSetupRoot.moc"
