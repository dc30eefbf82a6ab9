// Start to first frame: the program (with one emulated device on its hidapi stand-in) beside an
// empty Qt Quick window of the same size, each started as a fresh process in the same way and
// timed from the spawn to its first OpenGL buffer swap (a preloaded hook reports it over a pipe).
// Run under xvfb-run -a; both sides share one temporary profile (XDG folders), and each is started
// once untimed first, so the caches (fonts, QML, shaders) are warm, as they are for a user. The
// environment is a desktop session's: a session bus of its own, no certificate bundle named in it.

#include "Ratio.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

extern char **environ;

namespace {

constexpr int kFrameFd = 100;

struct Profile {
    std::string dir;
    pid_t emulator = -1;
    pid_t bus = -1;
    std::string busAddress;

    Profile()
    {
        char pattern[] = "/tmp/kettara-startbench-XXXXXX";
        dir = mkdtemp(pattern);
        for (const char *sub : { "config", "data", "cache" })
            std::filesystem::create_directory(dir + "/" + sub);
        mkdir((dir + "/runtime").c_str(), 0700);
        // One device with one wallet, as a user's.
        const std::string socket = dir + "/device.sock";
        emulator = spawnQuiet({ KETTARA_EMULATORD, "--wallets", "BitCoin1", "--seed", "bench", socket }, false);
        for (int i = 0; emulator > 0 && i < 100 && !std::filesystem::exists(socket); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        startSessionBus();
    }

    // A desktop session has its message bus running: without one the program would have the D-Bus
    // library launch a bus for it (a fork and two programs) on every start. The bus is ours and is
    // ended with the profile.
    void startSessionBus()
    {
        const std::string address = "unix:path=" + dir + "/bus";
        bus = spawnQuiet({ "dbus-daemon", "--session", "--nofork", "--address=" + address }, true);
        for (int i = 0; bus > 0 && i < 100 && !std::filesystem::exists(dir + "/bus"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (bus > 0)
            busAddress = address;
    }
    // Starts a helper program (looked up on the PATH) with its output (and its errors when asked)
    // thrown away; its pid, or -1.
    static pid_t spawnQuiet(std::vector<std::string> args, bool quietErrors)
    {
        std::vector<char *> argv;
        for (auto &a : args)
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

    ~Profile()
    {
        for (pid_t child : { emulator, bus }) {
            if (child > 0) {
                kill(child, SIGTERM);
                waitpid(child, nullptr, 0);
            }
        }
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};

Profile &SharedProfile()
{
    static Profile profile;
    return profile;
}

// Seconds from the spawn of the program to its first frame, or a negative number when it showed
// none within a minute. The process is ended (by its pid) before returning.
double StartToFirstFrame(const std::string &program, const std::string &preload)
{
    Profile &profile = SharedProfile();
    int frame[2];
    if (pipe2(frame, O_CLOEXEC) != 0)
        return -1;
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e) {
        const std::string entry(*e);
        // What a user's desktop session sets differently from a build machine: no preloads, no
        // certificate bundle named in the environment (the system's own anchors), its own folders
        // and bus (below).
        const bool dropped = entry.rfind("LD_PRELOAD=", 0) == 0 || entry.rfind("XDG_", 0) == 0 ||
            entry.rfind("SSL_CERT_FILE=", 0) == 0 || entry.rfind("SSL_CERT_DIR=", 0) == 0 ||
            entry.rfind("DBUS_SESSION_BUS_ADDRESS=", 0) == 0;
        if (!dropped)
            env.push_back(entry);
    }
    if (!profile.busAddress.empty())
        env.push_back("DBUS_SESSION_BUS_ADDRESS=" + profile.busAddress);
    env.push_back("LD_PRELOAD=" + preload);
    env.push_back("KETTARA_FIRST_FRAME_FD=" + std::to_string(kFrameFd));
    env.push_back("KETTARA_FAKEHID_SOCKET=" + profile.dir + "/device.sock");
    // No outside network: the backend is a closed loopback port.
    env.push_back("KETTARA_BACKEND_HOST=127.0.0.1:9");
    env.push_back("XDG_CONFIG_HOME=" + profile.dir + "/config");
    env.push_back("XDG_DATA_HOME=" + profile.dir + "/data");
    env.push_back("XDG_CACHE_HOME=" + profile.dir + "/cache");
    env.push_back("XDG_RUNTIME_DIR=" + profile.dir + "/runtime");
    std::vector<char *> envp;
    for (auto &e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string path = program;
    char *argv[] = { path.data(), nullptr };

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, frame[1], kFrameFd);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(frame[1]);
    double seconds = -1;
    if (spawned == 0) {
        pollfd p { frame[0], POLLIN, 0 };
        char byte = 0;
        if (poll(&p, 1, 60000) == 1 && read(frame[0], &byte, 1) == 1)
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    close(frame[0]);
    return seconds;
}

void Run(benchmark::State &state, const std::string &program, const std::string &preload)
{
    SharedProfile();
    // A user's profile has seen the program start before (its caches of fonts, compiled QML and
    // shaders are filled): one untimed start first, so neither side pays the empty profile.
    if (StartToFirstFrame(program, preload) < 0) {
        state.SkipWithError("no first frame within a minute (is DISPLAY set? run under xvfb-run -a)");
        return;
    }
    for (auto _ : state) {
        const double seconds = StartToFirstFrame(program, preload);
        if (seconds < 0) {
            state.SkipWithError("no first frame within a minute (is DISPLAY set? run under xvfb-run -a)");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void OursStartToFirstFrame(benchmark::State &state)
{
    Run(state, KETTARA_PROGRAM, std::string(KETTARA_FRAME_HOOK) + ":" + KETTARA_FAKEHID_PRELOAD);
}

void ReferenceStartToFirstFrame(benchmark::State &state)
{
    Run(state, KETTARA_EMPTY_WINDOW, KETTARA_FRAME_HOOK);
}

BENCHMARK(OursStartToFirstFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceStartToFirstFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

KETTARA_BENCH_MAIN()
