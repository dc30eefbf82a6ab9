#pragma once
// Program tests against the real libtamberlib.so and device emulators (kettara_emulatord) in
// processes of their own: the hidapi and libudev stand-ins preloaded, the emulators started and
// played through their control sockets, and emulators plugged in as hidraw devices.
//
// A test defines one ktest::PreloadedStandIns at namespace scope: before main it starts the test
// program again with the stand-ins preloaded (KETTARA_BRIDGE_PRELOADED set) and XDG_DATA_HOME in
// a new folder under TMPDIR (or /tmp), which goes when the test program ends.

#include <QByteArray>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>

#include <dlfcn.h>
#include <ftw.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

extern char** environ;

namespace ktest {

struct PreloadedStandIns {
    PreloadedStandIns()
    {
        if (std::getenv("KETTARA_BRIDGE_PRELOADED"))
            return;
        std::ifstream cmdline("/proc/self/cmdline", std::ios::binary);
        std::vector<std::string> args;
        for (std::string arg; std::getline(cmdline, arg, '\0');)
            args.push_back(arg);
        std::vector<std::string> env;
        std::string asan;
        for (char** e = environ; *e; ++e) {
            std::string entry = *e;
            if (entry.rfind("ASAN_OPTIONS=", 0) == 0)
                asan = entry.substr(13);
            else if (entry.rfind("LD_PRELOAD=", 0) != 0 && entry.rfind("XDG_DATA_HOME=", 0) != 0)
                env.push_back(entry);
        }
        // Each entry is built in its place: GCC 12 takes the move of a just-made text into the
        // vector for a copy past the end of its short buffer (-Warray-bounds).
        std::string& sanitizer = env.emplace_back("ASAN_OPTIONS=");
        if (!asan.empty())
            sanitizer.append(asan).append(":");
        sanitizer.append("verify_asan_link_order=0");
        env.emplace_back("LD_PRELOAD=")
            .append(KETTARA_BINARY_DIR)
            .append("/tests/fakehid/libkettara_fakehid_preload.so");
        env.emplace_back("KETTARA_BRIDGE_PRELOADED=1");
        // View-only devices of this run only.
        const char* temporary = std::getenv("TMPDIR");
        std::string folder = std::string(temporary && *temporary ? temporary : "/tmp") + "/kettara-bridge-XXXXXX";
        char* home = folder.data();
        const bool made = ::mkdtemp(home) != nullptr;
        if (made)
            env.push_back(std::string("XDG_DATA_HOME=") + home);
        std::vector<char*> argv, envp;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        // The program runs again in a child; this process waits for it, passing on the signals
        // that would end it, removes the folder and ends as the child did.
        const pid_t child = made ? ::fork() : 0;
        if (child == 0) {
            if (made)
                ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::execve("/proc/self/exe", argv.data(), envp.data());
            std::perror("execve");
            std::_Exit(127);
        }
        if (child < 0) {
            removeFolder(home);
            std::perror("fork");
            std::_Exit(127);
        }
        forwardedTo() = child;
        for (int signal : { SIGINT, SIGTERM, SIGHUP, SIGQUIT })
            std::signal(signal, [](int received) { ::kill(forwardedTo(), received); });
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        removeFolder(home);
        if (WIFSIGNALED(status)) {
            std::signal(WTERMSIG(status), SIG_DFL);
            ::raise(WTERMSIG(status));
        }
        std::_Exit(WIFEXITED(status) ? WEXITSTATUS(status) : 127);
    }

private:
    static pid_t& forwardedTo()
    {
        static pid_t child = 0;
        return child;
    }

    // Removes the folder and everything below it, links not followed.
    static void removeFolder(const char* folder)
    {
        ::nftw(
            folder, [](const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }, 16,
            FTW_DEPTH | FTW_PHYS);
    }
};

// One kettara_emulatord with its device and control sockets; options go before the sockets
// ("--wallets", "BitCoin1,Ethereum", "--seed", ...).
class EmulatorProcess {
public:
    EmulatorProcess(const QString& folder, const QString& name, const QStringList& options = {})
        : device(folder + "/" + name + ".sock")
        , control(folder + "/" + name + ".ctl")
    {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The emulator ends with the test, however the test ends.
        process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        process.start(QStringLiteral(KETTARA_BINARY_DIR) + "/tests/emulator/kettara_emulatord",
            QStringList(options) << device << control);
        process.waitForStarted(20000);
        for (int i = 0; i < 1000 && !QFileInfo::exists(control); ++i)
            QThread::msleep(20);
        // The socket's file comes with bind(), a moment before the emulator listens: until then a
        // command would be refused.
        for (int i = 0; i < 1000 && QFileInfo::exists(control) && !listening(); ++i)
            QThread::msleep(20);
    }
    ~EmulatorProcess()
    {
        process.terminate();
        process.waitForFinished(5000);
    }
    // One command of the control socket and its answer.
    QString run(const QString& line) const
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = control.toUtf8();
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            return QStringLiteral("error no control socket");
        }
        const QByteArray out = line.toUtf8() + "\n";
        QString answer;
        if (::write(fd, out.constData(), size_t(out.size())) == out.size()) {
            char c;
            pollfd p{ fd, POLLIN, 0 };
            while (::poll(&p, 1, 20000) > 0 && ::read(fd, &c, 1) == 1 && c != '\n')
                answer += QLatin1Char(c);
        }
        ::close(fd);
        return answer;
    }
    bool running() const { return process.state() == QProcess::Running && QFileInfo::exists(control); }

    const QString device, control;

private:
    // Whether the control socket takes a connection.
    bool listening() const
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = control.toUtf8();
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return connected;
    }

    QProcess process;
};

// The devices the library's callback announced as added; the test's callback hands each
// CBM_DeviceAdded on with noteArrival.
class DeviceArrivals {
public:
    static void noteArrival(const void* data)
    {
        std::lock_guard l(lock());
        list().push_back(*static_cast<const uint8_t*>(data));
    }
    static size_t count()
    {
        std::lock_guard l(lock());
        return list().size();
    }
    static uint8_t last()
    {
        std::lock_guard l(lock());
        return list().empty() ? 0xFF : list().back();
    }

private:
    static std::mutex& lock()
    {
        static std::mutex m;
        return m;
    }
    static std::vector<uint8_t>& list()
    {
        static std::vector<uint8_t> l;
        return l;
    }
};

// Connects the emulator as the hidraw device path. Announced, it returns the library's id of the
// device once the callback told its arrival (0xFF when it never did); unannounced (before tl_Init,
// which finds it), 0xFF.
inline uint8_t plugEmulator(const EmulatorProcess& emulator, const char* path, bool announce)
{
    using AddF = void (*)(const char*, const char*, const char*);
    using PostF = void (*)(const char*, const char*);
    auto add = reinterpret_cast<AddF>(::dlsym(RTLD_DEFAULT, "kettara_fakehid_add_socket_device"));
    auto post = reinterpret_cast<PostF>(::dlsym(RTLD_DEFAULT, "kettara_fakeudev_post"));
    if (!add || !post)
        return 0xFF;
    const size_t before = DeviceArrivals::count();
    add(path, emulator.device.toUtf8().constData(), "Halvern");
    if (!announce)
        return 0xFF;
    // The library's notifier may not be listening yet: the arrival is told again until heard.
    for (int attempt = 0; attempt < 40; ++attempt) {
        post("add", path);
        for (int i = 0; i < 50; ++i) {
            if (DeviceArrivals::count() > before)
                return DeviceArrivals::last();
            QThread::msleep(10);
        }
    }
    return 0xFF;
}

// Tells the library's notifier that the device at path arrived, once, without waiting for a
// callback: for a composition root, whose callback is its own and which tells the arrival through
// its device list. A notifier that was not listening, or still closing the device's last
// connection, misses it: tell it again until the list has the device.
inline void tellArrival(const char* path)
{
    using PostF = void (*)(const char*, const char*);
    if (auto post = reinterpret_cast<PostF>(::dlsym(RTLD_DEFAULT, "kettara_fakeudev_post")))
        post("add", path);
}

// Takes the emulator at path away as if its cable were pulled: gone from the hidraw list, and the
// removal told to the library's notifier.
inline void unplugEmulator(const char* path)
{
    using RemoveF = void (*)(const char*);
    using PostF = void (*)(const char*, const char*);
    auto remove = reinterpret_cast<RemoveF>(::dlsym(RTLD_DEFAULT, "kettara_fakehid_remove_device"));
    auto post = reinterpret_cast<PostF>(::dlsym(RTLD_DEFAULT, "kettara_fakeudev_post"));
    if (!remove || !post)
        return;
    remove(path);
    post("remove", path);
}

} // namespace ktest
