#pragma once
// A user's profile for the benchmarks that run the whole program: temporary XDG folders, one
// emulated device (kettara_emulatord) on a socket the program's preloaded hidapi stand-in reaches
// and with its control socket (control()), and a session bus of its own. Everything it starts is ended, by pid, with it. The runtime folder
// is in memory (/dev/shm) where there is one, as a desktop session's is (/run/user/<uid>): the
// program's lock file there is synced to its file system as it starts, which on a disk waits for
// the disk.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace kbench {

class ProgramProfile {
public:
    std::string dir;
    // XDG_RUNTIME_DIR (mode 0700).
    std::string runtime;
    // Variables every program started in the profile gets besides (NAME=VALUE): the update host a
    // benchmark serves, and the authority its certificate has.
    std::vector<std::string> variables;

    // The emulator's options (its socket is added), such as { "--wallets", "BitCoin1" }.
    explicit ProgramProfile(std::vector<std::string> emulatorOptions)
    {
        char pattern[] = "/tmp/kettara-programbench-XXXXXX";
        dir = mkdtemp(pattern);
        for (const char* sub : { "config", "data", "cache" })
            std::filesystem::create_directory(dir + "/" + sub);
        char runtimePattern[] = "/dev/shm/kettara-programbench-runtime-XXXXXX";
        if (const char* inMemory = mkdtemp(runtimePattern)) {
            runtime = inMemory;
        } else {
            runtime = dir + "/runtime";
            mkdir(runtime.c_str(), 0700);
        }
        const std::string socket = dir + "/device.sock";
        std::vector<std::string> args{ KETTARA_EMULATORD };
        args.insert(args.end(), emulatorOptions.begin(), emulatorOptions.end());
        args.push_back(socket);
        args.push_back(controlSocket());
        emulator_ = spawnQuiet(args, false);
        for (int i = 0; emulator_ > 0 && i < 100
             && !(std::filesystem::exists(socket) && std::filesystem::exists(controlSocket()));
             ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        startSessionBus();
    }

    ~ProgramProfile()
    {
        for (pid_t child : { emulator_, bus_ }) {
            if (child > 0) {
                kill(child, SIGTERM);
                waitpid(child, nullptr, 0);
            }
        }
        std::error_code ignored;
        std::filesystem::remove_all(runtime, ignored);
        std::filesystem::remove_all(dir, ignored);
    }

    ProgramProfile(const ProgramProfile&) = delete;
    ProgramProfile& operator=(const ProgramProfile&) = delete;

    // One command to the emulator's control socket (EmulatorControl.h: "unplug", "locked", ...) and
    // its answer without the line end; "" when it did not answer within 10 s.
    std::string control(const std::string& line) const
    {
        const std::string path = controlSocket();
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.size() >= sizeof address.sun_path)
            return "";
        path.copy(address.sun_path, path.size());
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return "";
        std::string answer;
        const std::string text = line + "\n";
        if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
            && write(fd, text.data(), text.size()) == ssize_t(text.size())) {
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            char c = 0;
            while (std::chrono::steady_clock::now() < end) {
                pollfd p{ fd, POLLIN, 0 };
                if (poll(&p, 1, 100) != 1)
                    continue;
                if (read(fd, &c, 1) != 1 || c == '\n')
                    break;
                answer += c;
            }
        }
        close(fd);
        return answer;
    }

    // Empties the cache folder (XDG_CACHE_HOME: Mesa's and Qt's compiled shaders, the effects'
    // shaders, the QML cache), as a profile's first start finds it.
    void clearCaches() const
    {
        std::error_code ignored;
        std::filesystem::remove_all(dir + "/cache", ignored);
        std::filesystem::create_directory(dir + "/cache", ignored);
    }

    // The environment of a program started from a user's desktop session in this profile, with
    // the libraries to preload (':'-separated) and the variables given.
    std::vector<std::string> environment(
        const std::string& preload, const std::vector<std::string>& extra) const
    {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry(*e);
            // What a user's desktop session sets differently from a build machine: no preloads, no
            // certificate bundle named in the environment (the system's own anchors), its own
            // folders and bus (below), and Mesa's compiled shaders in its cache folder
            // (XDG_CACHE_HOME/mesa_shader_cache) rather than the test launcher's shared one.
            const bool dropped = entry.rfind("LD_PRELOAD=", 0) == 0 || entry.rfind("XDG_", 0) == 0
                || entry.rfind("SSL_CERT_FILE=", 0) == 0 || entry.rfind("SSL_CERT_DIR=", 0) == 0
                || entry.rfind("DBUS_SESSION_BUS_ADDRESS=", 0) == 0
                || entry.rfind("MESA_SHADER_CACHE_DIR=", 0) == 0;
            if (!dropped)
                env.push_back(entry);
        }
        if (!busAddress_.empty())
            env.push_back("DBUS_SESSION_BUS_ADDRESS=" + busAddress_);
        env.push_back("LD_PRELOAD=" + preload);
        env.push_back("KETTARA_FAKEHID_SOCKET=" + dir + "/device.sock");
        // No outside network: the backend is a closed loopback port.
        env.push_back("KETTARA_BACKEND_HOST=127.0.0.1:9");
        env.push_back("XDG_CONFIG_HOME=" + dir + "/config");
        env.push_back("XDG_DATA_HOME=" + dir + "/data");
        env.push_back("XDG_CACHE_HOME=" + dir + "/cache");
        env.push_back("XDG_RUNTIME_DIR=" + runtime);
        env.insert(env.end(), variables.begin(), variables.end());
        env.insert(env.end(), extra.begin(), extra.end());
        return env;
    }

    // Starts program in the environment, its output thrown away and the descriptor fd handed to
    // it as target (when fd >= 0); its pid, or -1.
    static pid_t spawn(const std::string& program, std::vector<std::string> env, int fd, int target)
    {
        std::vector<std::pair<int, int>> handed;
        if (fd >= 0)
            handed.push_back({ fd, target });
        return spawn(program, std::move(env), handed);
    }

    // The same with descriptors handed over as (descriptor, its number in the program).
    static pid_t spawn(
        const std::string& program, std::vector<std::string> env, const std::vector<std::pair<int, int>>& handed)
    {
        std::vector<char*> envp;
        for (auto& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string path = program;
        char* argv[] = { path.data(), nullptr };
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        for (const auto& [fd, target] : handed)
            posix_spawn_file_actions_adddup2(&actions, fd, target);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = -1;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv, envp.data()) != 0)
            pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }

private:
    std::string controlSocket() const { return dir + "/control.sock"; }

    pid_t emulator_ = -1;
    pid_t bus_ = -1;
    std::string busAddress_;

    // A desktop session has its message bus running: without one the program would have the D-Bus
    // library launch a bus for it (a fork and two programs) on every start. The bus is ours and is
    // ended with the profile.
    void startSessionBus()
    {
        const std::string address = "unix:path=" + dir + "/bus";
        bus_ = spawnQuiet({ "dbus-daemon", "--session", "--nofork", "--address=" + address }, true);
        for (int i = 0; bus_ > 0 && i < 100 && !std::filesystem::exists(dir + "/bus"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (bus_ > 0)
            busAddress_ = address;
    }

    // Starts a helper program (looked up on the PATH) with its output (and its errors when asked)
    // thrown away; its pid, or -1.
    static pid_t spawnQuiet(std::vector<std::string> args, bool quietErrors)
    {
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        if (quietErrors)
            posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = -1;
        if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }
};

} // namespace kbench
