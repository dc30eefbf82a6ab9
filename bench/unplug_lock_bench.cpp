// The locked screen after the device is pulled out: the program (one emulated device behind its
// global password kbench::kPassword) unlocked on its main screen, the device unplugged over the
// emulator's control socket, timed from the unplug to the last frame of the locked screen closing
// over the interface (the halves' slide, the line "No device detected"): the last frame that no
// other follows within 300 ms (the slide draws a frame every few milliseconds; the password
// field's cursor, when it has the keyboard, blinks every 500 ms). The reference is the program's own lock from its menu ("Log out",
// clicked with xdotool), timed the same way from the click: the same slide, without the removal's
// way through the hidapi stand-in, the library's notice and the device list. Each side is unlocked
// again (the device plugged in again) before its next repetition. The road app.e2e_unplug shows
// the same locked screen as a user sees it. Run under tests/app/support/xvfb-launch (the window
// 1920 x 1080).

#include "Ratio.h"
#include "startup/ProgramDriving.h"

#include <memory>

namespace {

using kbench::Clock;
using kbench::DrawingProcess;

constexpr int kQuietMs = 300;

kbench::ProgramProfile& Profile()
{
    // The firmware of the program's release: no alert of an unsupported configuration over the
    // unlocked screen (where the menu's click would land on it).
    static kbench::ProgramProfile profile(
        { "--wallets", "BitCoin1", "--seed", "bench", "--pin", kbench::kPassword, "--firmware", "3.3.0" });
    static const bool stored = kbench::StoreSettings(profile.dir, false, true);
    (void)stored;
    return profile;
}

// The program, started once for both sides, and its main window.
std::unique_ptr<DrawingProcess> program;
std::string window;

// Waits until the emulated device answers "locked" with answer; false after ms.
bool DeviceLocked(const std::string& answer, int ms)
{
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    while (Profile().control("locked") != answer) {
        if (Clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

// The program on its main screen, unlocked and drawing nothing (started first, the first time).
bool Unlocked(benchmark::State& state)
{
    if (!program) {
        program = std::make_unique<DrawingProcess>(
            Profile(), KETTARA_PROGRAM, std::string(KETTARA_FRAME_HOOK) + ":" + KETTARA_FAKEHID_PRELOAD);
        if (!program->settle(2000, 60000) || (window = kbench::MainWindow(20000)).empty()) {
            state.SkipWithError("no main window within a minute (run under xvfb-launch)");
            return false;
        }
    }
    // The locked screen lists the device (a moment after it is plugged in).
    std::this_thread::sleep_for(std::chrono::seconds(2));
    kbench::TypeGlobalPassword(window, kbench::kPassword);
    if (!DeviceLocked("no", 30000)) {
        state.SkipWithError("the device was not unlocked");
        return false;
    }
    // The pointer out of the way (no hover draws), the halves parted and the wallets read.
    kbench::Xdotool("mousemove --window " + window + " 40 40");
    std::this_thread::sleep_for(std::chrono::seconds(3));
    program->settle(1500, 60000);
    return true;
}

// Seconds from since to the locked screen's last frame; an error (and a negative time) when it
// did not come to rest within 30 s.
double Locked(benchmark::State& state, Clock::time_point since)
{
    const double seconds = program->untilStill(since, kQuietMs, 30000);
    if (seconds < 0)
        state.SkipWithError("no frame after the lock");
    return seconds;
}

void OursLockedScreen(benchmark::State& state)
{
    for (auto _ : state) {
        if (!Unlocked(state))
            break;
        const Clock::time_point since = Clock::now();
        if (Profile().control("unplug") != "ok") {
            state.SkipWithError("the emulator was not unplugged");
            break;
        }
        const double seconds = Locked(state, since);
        Profile().control("replug");
        if (seconds < 0 || !DeviceLocked("yes", 10000))
            break;
        state.SetIterationTime(seconds);
    }
}

void ReferenceLockedScreen(benchmark::State& state)
{
    for (auto _ : state) {
        if (!Unlocked(state))
            break;
        const Clock::time_point since = Clock::now();
        // "Log out", at the foot of the left menu.
        kbench::Xdotool("mousemove --window " + window + " 104 1014 click 1");
        const double seconds = Locked(state, since);
        kbench::Xdotool("mousemove --window " + window + " 40 40");
        if (seconds < 0 || !DeviceLocked("yes", 10000)) {
            state.SkipWithError("the device was not locked again");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

BENCHMARK(OursLockedScreen)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceLockedScreen)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

KETTARA_BENCH_MAIN()
