#pragma once
// Program tests against a Secret Service of their own: a private session bus (dbus-run-session)
// whose configuration lists no service folders, so nothing is started on demand (neither a keyring
// nor the keyring's graphical prompter, whose prompts therefore fail at once), and
// gnome-keyring-daemon started and stopped by the test, with HOME, XDG_DATA_HOME and
// XDG_RUNTIME_DIR in a temporary folder.
//
// A test defines one ktest::PrivateKeyringSession at namespace scope, before any
// ktest::PreloadedStandIns: before main it starts the test program again inside the bus (without
// the preloaded stand-ins, which the bus daemon must not load).

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariantList>

#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace ktest {

struct PrivateKeyringSession {
    PrivateKeyringSession()
    {
        if (const char* folder = std::getenv("KETTARA_KEYRING_SESSION")) {
            root = folder;
            return;
        }
        char made[] = "/tmp/kettara-keyring-XXXXXX";
        if (!::mkdtemp(made)) {
            std::perror("mkdtemp");
            std::_Exit(127);
        }
        const std::string folder = made;
        for (const char* sub : { "/home", "/data", "/run", "/bus" })
            ::mkdir((folder + sub).c_str(), 0700);
        std::ofstream(folder + "/bus.conf")
            << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
               " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig>\n  <type>session</type>\n  <keep_umask/>\n"
               "  <listen>unix:dir="
            << folder
            << "/bus</listen>\n  <auth>EXTERNAL</auth>\n"
               "  <policy context=\"default\">\n    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
               "    <allow eavesdrop=\"true\"/>\n    <allow own=\"*\"/>\n  </policy>\n</busconfig>\n";

        std::ifstream cmdline("/proc/self/cmdline", std::ios::binary);
        std::vector<std::string> args{ "dbus-run-session", "--config-file=" + folder + "/bus.conf", "--" };
        char self[4096];
        const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
        if (length <= 0)
            std::_Exit(127);
        self[length] = '\0';
        bool first = true;
        for (std::string arg; std::getline(cmdline, arg, '\0');) {
            args.push_back(first ? std::string(self) : arg);
            first = false;
        }
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            for (const char* dropped : { "HOME=", "XDG_DATA_HOME=", "XDG_RUNTIME_DIR=", "XDG_CONFIG_HOME=",
                     "XDG_CACHE_HOME=", "DBUS_SESSION_BUS_ADDRESS=", "LD_PRELOAD=" })
                if (entry.rfind(dropped, 0) == 0)
                    goto next;
            env.push_back(entry);
        next:;
        }
        env.push_back("HOME=" + folder + "/home");
        env.push_back("XDG_DATA_HOME=" + folder + "/data");
        env.push_back("XDG_RUNTIME_DIR=" + folder + "/run");
        env.push_back("XDG_CONFIG_HOME=" + folder + "/home/.config");
        env.push_back("XDG_CACHE_HOME=" + folder + "/home/.cache");
        env.push_back("KETTARA_KEYRING_SESSION=" + folder);
        std::vector<char*> argv, envp;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        ::execve("/usr/bin/dbus-run-session", argv.data(), envp.data());
        std::perror("execve dbus-run-session");
        std::_Exit(127);
    }
    ~PrivateKeyringSession()
    {
        // Only the last program of the chain ends normally (the others were replaced by execve):
        // it removes the folder.
        if (!root.empty())
            QDir(QString::fromStdString(root)).removeRecursively();
    }

    std::string root;
};

// The folder of the session (data, run and home below it).
inline QString keyringFolder()
{
    return qEnvironmentVariable("KETTARA_KEYRING_SESSION");
}

// The environment of the tools a test runs against the keyring: the session's, without the
// stand-ins and the sanitizer options of the test itself.
inline QProcessEnvironment toolEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LD_PRELOAD"));
    return env;
}

// One gnome-keyring-daemon of the session, its login keyring unlocked with the password it was
// given; stopped by its pid when it goes.
class KeyringDaemon {
public:
    explicit KeyringDaemon(const QByteArray& password, bool replace = false)
    {
        process.setProcessEnvironment(toolEnvironment());
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.setStandardErrorFile(keyringFolder() + QStringLiteral("/keyring-daemon.log"), QIODevice::Append);
        process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        QStringList args{ QStringLiteral("--foreground"), QStringLiteral("--unlock"),
            QStringLiteral("--components=secrets") };
        if (replace)
            args << QStringLiteral("--replace");
        process.start(QStringLiteral("gnome-keyring-daemon"), args);
        if (!process.waitForStarted(10000))
            return;
        process.write(password);
        process.waitForBytesWritten(10000);
        process.closeWriteChannel();
        // Ready once it owns the service's name (a replacing daemon: once the name has moved to it).
        const QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired()) {
            if (process.state() != QProcess::Running)
                return;
            const QDBusReply<QString> owner = QDBusConnection::sessionBus().interface()->serviceOwner(
                QStringLiteral("org.freedesktop.secrets"));
            if (owner.isValid() && ownerPid(owner.value()) == qint64(process.processId())) {
                ready = true;
                return;
            }
            QThread::msleep(20);
        }
    }
    ~KeyringDaemon() { stop(); }

    void stop()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    qint64 pid() const { return process.processId(); }
    bool running() const { return process.state() == QProcess::Running; }

    bool ready = false;

private:
    static qint64 ownerPid(const QString& uniqueName)
    {
        const QDBusReply<uint> pid = QDBusConnection::sessionBus().interface()->servicePid(uniqueName);
        return pid.isValid() ? qint64(pid.value()) : -1;
    }

    QProcess process;
};

// Runs a program of the system with the tool environment; its standard output, or nothing when it
// did not end with 0 within 20 s.
inline std::optional<QByteArray> runTool(const QString& program, const QStringList& args, const QByteArray& input = {})
{
    QProcess tool;
    tool.setProcessEnvironment(toolEnvironment());
    tool.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    tool.start(program, args);
    if (!tool.waitForStarted(10000))
        return std::nullopt;
    tool.write(input);
    tool.waitForBytesWritten(10000);
    tool.closeWriteChannel();
    if (!tool.waitForFinished(20000)) {
        tool.kill();
        tool.waitForFinished(5000);
        return std::nullopt;
    }
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return std::nullopt;
    return tool.readAllStandardOutput();
}

// Calls a method of the Secret Service's own object on the session bus.
inline QDBusMessage callSecretService(const QString& method, const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.secrets"),
        QStringLiteral("/org/freedesktop/secrets"), QStringLiteral("org.freedesktop.Secret.Service"), method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call, QDBus::Block, 20000);
}

// Locks the default collection; false when the service refused.
inline bool lockDefaultCollection()
{
    const QDBusMessage alias = callSecretService(QStringLiteral("ReadAlias"), { QStringLiteral("default") });
    if (alias.type() != QDBusMessage::ReplyMessage || alias.arguments().isEmpty())
        return false;
    const QDBusObjectPath collection = qvariant_cast<QDBusObjectPath>(alias.arguments().at(0));
    if (collection.path() == QLatin1String("/"))
        return false;
    const QDBusMessage locked = callSecretService(
        QStringLiteral("Lock"), { QVariant::fromValue(QList<QDBusObjectPath>{ collection }) });
    return locked.type() == QDBusMessage::ReplyMessage;
}

} // namespace ktest
