// Start to first frame: the program (with one emulated device on its hidapi stand-in) beside an
// empty Qt Quick window of the same size, each started as a fresh process in the same way and
// timed from the spawn to its first OpenGL buffer swap (a preloaded hook reports it over a pipe).
// Run under xvfb-run -a; both sides share one temporary profile (XDG folders). "StartToFirstFrame"
// is a later start: each side is started once untimed first, so the caches (fonts, QML, shaders)
// are warm, as they are for a returning user. "FirstStart" is a profile's first start: the cache
// folder is emptied before each start. The environment is a desktop session's: a session bus of
// its own, no certificate bundle named in it.

#include "Ratio.h"
#include "startup/ProgramProfile.h"

#include <poll.h>

namespace {

constexpr int kFrameFd = 100;

kbench::ProgramProfile &SharedProfile()
{
    // One device with one wallet, as a user's.
    static kbench::ProgramProfile profile({ "--wallets", "BitCoin1", "--seed", "bench" });
    return profile;
}

// Seconds from the spawn of the program to its first frame, or a negative number when it showed
// none within a minute. The process is ended (by its pid) before returning.
double StartToFirstFrame(const std::string &program, const std::string &preload)
{
    kbench::ProgramProfile &profile = SharedProfile();
    int frame[2];
    if (pipe2(frame, O_CLOEXEC) != 0)
        return -1;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = kbench::ProgramProfile::spawn(program,
        profile.environment(preload, { "KETTARA_FIRST_FRAME_FD=" + std::to_string(kFrameFd) }), frame[1], kFrameFd);
    close(frame[1]);
    double seconds = -1;
    if (pid > 0) {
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

// Each start with the cache folder emptied first, as a profile's first start finds it.
void RunFirst(benchmark::State& state, const std::string& program, const std::string& preload)
{
    kbench::ProgramProfile& profile = SharedProfile();
    for (auto _ : state) {
        profile.clearCaches();
        const double seconds = StartToFirstFrame(program, preload);
        if (seconds < 0) {
            state.SkipWithError("no first frame within a minute (is DISPLAY set? run under xvfb-run -a)");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void OursFirstStart(benchmark::State& state)
{
    RunFirst(state, KETTARA_PROGRAM, std::string(KETTARA_FRAME_HOOK) + ":" + KETTARA_FAKEHID_PRELOAD);
}

void ReferenceFirstStart(benchmark::State& state)
{
    RunFirst(state, KETTARA_EMPTY_WINDOW, KETTARA_FRAME_HOOK);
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
BENCHMARK(OursFirstStart)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceFirstStart)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

KETTARA_BENCH_MAIN()
