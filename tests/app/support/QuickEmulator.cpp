/*
 * Runs one device emulator per test program and passes commands from QML to it. runSharedEmulator
 * starts the process and publishes its socket in an environment variable, addSecondDevice rewrites
 * that variable to list two sockets, and installQuickEmulator wraps the process in an object owned
 * by the engine. The variable has to be complete before the library starts, so these two steps
 * come before installQuickRoot.
 */
#include "support/QuickEmulator.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QStringList>
#include <QThread>

#include "support/EmulatorProcess.h"
#include "support/QuickRoot.h"

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QString>
#include <QTemporaryDir>

namespace {

class QuickEmulator : public QObject {
    Q_OBJECT

public:
    QuickEmulator(std::shared_ptr<const ktest::EmulatorProcess> emulator, QObject* parent)
        : QObject(parent)
        , emulator_(std::move(emulator))
    {
    }

    Q_INVOKABLE QString run(const QString& line) const { return emulator_->run(line); }

private:
    std::shared_ptr<const ktest::EmulatorProcess> emulator_;
};

} // namespace

namespace ktest {

void installQuickEmulator(QQmlEngine* engine, std::shared_ptr<const EmulatorProcess> emulator)
{
    engine->rootContext()->setContextProperty(
        QStringLiteral("emulator"), new QuickEmulator(std::move(emulator), engine));
}

std::shared_ptr<EmulatorProcess> runSharedEmulator(const QString& name, const QString& setUp)
{
    if (!qEnvironmentVariableIsSet("KETTARA_BRIDGE_PRELOADED"))
        qFatal("the device stand-ins are not preloaded");
    // Local statics are destroyed in reverse order, so the folder goes only after this function
    // has let go of the process. name and setUp count at the first call only; later calls return
    // the same process.
    static QTemporaryDir folder;
    static std::shared_ptr<EmulatorProcess> process;
    if (!process) {
        process = std::make_shared<EmulatorProcess>(folder.path(), name);
        if (!process->running())
            qFatal("the emulator did not start");
        // A loaded machine may keep the fresh emulator from answering at once: it is asked again
        // while it gives no answer, for up to a minute.
        QString answer;
        QDeadlineTimer deadline(60000);
        do {
            answer = process->run(setUp);
            // Only silence and a missing control socket are retried, 200 ms apart. Any other
            // answer ends the loop, so a refusal stops the program at once instead of after a
            // minute.
            if (answer.isEmpty() || answer == QLatin1String("error no control socket"))
                QThread::msleep(200);
            else
                break;
        } while (!deadline.hasExpired());
        if (answer != QLatin1String("ok"))
            qFatal("the emulator refused %s: %s", qPrintable(setUp), qPrintable(answer));
        // Listed while its socket exists; the library finds it when it starts.
        qputenv("KETTARA_FAKEHID_SOCKET", process->device.toUtf8());
    }
    return process;
}

void addSecondDevice(const EmulatorProcess& emulator, const QStringList& setUp)
{
    static bool added = false;
    if (added)
        return;
    added = true;
    // A first socket at /tmp/run/a.sock puts the second at /tmp/run/second.sock.
    const QString socket = QFileInfo(emulator.device).absolutePath() + QStringLiteral("/second.sock");
    // The order matters: the device must exist before setUp can address it as 2, and it is
    // unplugged once it is set up.
    const QStringList commands = QStringList{ QStringLiteral("adddevice ") + socket } + setUp
        + QStringList{ QStringLiteral("on 2 unplug") };
    for (const QString& command : commands) {
        const QString answer = emulator.run(command);
        // An answer of 2 passes as well as ok, whichever command gave it.
        if (answer != QLatin1String("ok") && answer != QLatin1String("2"))
            qFatal("the emulator refused %s: %s", qPrintable(command), qPrintable(answer));
    }
    // Both sockets listed: the stand-in tells the second one's arrival when its socket comes.
    qputenv("KETTARA_FAKEHID_SOCKET", (emulator.device + QLatin1Char(':') + socket).toUtf8());
}

void installQuickRootOverEmulator(QQmlEngine* engine, const QString& name, const QString& setUp)
{
    auto process = runSharedEmulator(name, setUp);
    installQuickRoot(engine);
    installQuickEmulator(engine, process);
}

} // namespace ktest

#include "QuickEmulator.moc"
