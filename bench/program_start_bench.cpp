// Start to first frame: the program (with one emulated device on its hidapi stand-in) beside an
// empty Qt Quick window of the same size, each started as a fresh process in the same way and
// timed from the spawn to its first OpenGL buffer swap (a preloaded hook reports it over a pipe).
// Run under xvfb-run -a; both sides share one temporary profile (XDG folders), so the program's
// QML disk cache is warm after the first start, as it is for a user.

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

    Profile()
    {
        char pattern[] = "/tmp/kettara-startbench-XXXXXX";
        dir = mkdtemp(pattern);
        for (const char *sub : { "config", "data", "cache" })
            std::filesystem::create_directory(dir + "/" + sub);
        mkdir((dir + "/runtime").c_str(), 0700);
        // One device with one wallet, as a user's.
        const std::string socket = dir + "/device.sock";
        std::vector<std::string> args = { KETTARA_EMULATORD, "--wallets", "BitCoin1", "--seed", "bench", socket };
        std::vector<char *> argv;
        for (auto &a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&emulator, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            emulator = -1;
        posix_spawn_file_actions_destroy(&actions);
        for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ~Profile()
    {
        if (emulator > 0) {
            kill(emulator, SIGTERM);
            waitpid(emulator, nullptr, 0);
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
        if (entry.rfind("LD_PRELOAD=", 0) != 0 && entry.rfind("XDG_", 0) != 0)
            env.push_back(entry);
    }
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
