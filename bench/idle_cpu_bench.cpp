// Processor time while nothing changes: the program (three wallets on one emulated device) on its
// locked screen and, unlocked by typing the global password (xdotool), on its main screen, each
// over 10 s, beside an empty Qt Quick window of the same size over the same 10 s. Each side is a
// whole process; its time on a processor is the sum of its threads' (from /proc/<pid>/task/*/
// schedstat), shown as per cent of one core ("core_pct"). A preloaded hook reports every frame
// the process draws, so the time spent away from any frame (300 ms either side of one) is shown
// apart ("idle_pct": the locked screen's slide show between its transitions), with the frames
// drawn per second ("frames_per_s"). Run under xvfb-run -a -s "-screen 0 1920x1080x24".

#include "Ratio.h"
#include "startup/ProgramDriving.h"

#include <memory>

namespace {

using kbench::DrawingProcess;
constexpr double kSeconds = 10;

kbench::ProgramProfile& SharedProfile()
{
    return kbench::ReturningUserProfile();
}

void Report(benchmark::State& state, const DrawingProcess::Figures& figures)
{
    state.SetIterationTime(figures.processorSeconds);
    state.counters["core_pct"] = figures.corePct;
    state.counters["idle_pct"] = figures.idlePct;
    state.counters["frames_per_s"] = figures.framesPerSecond;
}

// The program, started once for both of its cases.
std::unique_ptr<DrawingProcess> program;
// The reference, started once for both of its cases.
std::unique_ptr<DrawingProcess> reference;

void OursLockedScreen(benchmark::State& state)
{
    program = std::make_unique<DrawingProcess>(
        SharedProfile(), KETTARA_PROGRAM, std::string(KETTARA_FRAME_HOOK) + ":" + KETTARA_FAKEHID_PRELOAD);
    // Started, the alerts asked for (the backend is a closed port) and the device listed.
    if (!program->settle(2000, 60000) || kbench::MainWindow(20000).empty()) {
        state.SkipWithError("no main window within a minute (run under xvfb-run -a)");
        return;
    }
    // Past the password field's cursor blink (10 s after it took the focus), as a screen left alone.
    std::this_thread::sleep_for(std::chrono::seconds(12));
    for (auto _ : state)
        Report(state, program->measure(kSeconds));
}

void OursUnlockedScreen(benchmark::State& state)
{
    if (!kbench::UnlockAndSettle(program.get())) {
        state.SkipWithError("the locked screen did not come");
        return;
    }
    for (auto _ : state)
        Report(state, program->measure(kSeconds));
    program.reset();
}

void ReferenceLockedScreen(benchmark::State& state)
{
    reference = std::make_unique<DrawingProcess>(SharedProfile(), KETTARA_EMPTY_WINDOW, KETTARA_FRAME_HOOK);
    if (!reference->settle(2000, 60000)) {
        state.SkipWithError("no first frame within a minute (run under xvfb-run -a)");
        return;
    }
    for (auto _ : state)
        Report(state, reference->measure(kSeconds));
}

void ReferenceUnlockedScreen(benchmark::State& state)
{
    for (auto _ : state)
        Report(state, reference ? reference->measure(kSeconds) : DrawingProcess::Figures());
    reference.reset();
}

BENCHMARK(OursLockedScreen)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(OursUnlockedScreen)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceLockedScreen)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceUnlockedScreen)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

KETTARA_BENCH_MAIN()
