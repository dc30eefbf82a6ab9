// Processor time while nothing changes: the program (three wallets on one emulated device) on its
// locked screen and, unlocked by typing the global password (xdotool), on its main screen, each
// over 10 s, beside an empty Qt Quick window of the same size over the same 10 s. Each side is a
// whole process; its time on a processor is the sum of its threads' (from /proc/<pid>/task/*/
// schedstat), shown as per cent of one core ("core_pct"). A preloaded hook reports every frame
// the process draws, so the time spent away from any frame (300 ms either side of one) is shown
// apart ("idle_pct": the locked screen's slide show between its transitions), with the frames
// drawn per second ("frames_per_s"). Run under xvfb-run -a -s "-screen 0 1920x1080x24".

#include "Ratio.h"
#include "startup/ProgramProfile.h"

#include <dirent.h>
#include <poll.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFramesFd = 101;
constexpr double kSeconds = 10;
constexpr double kSlot = 0.1;
constexpr double kAroundFrame = 0.3;

// Nanoseconds the process's threads have spent on a processor.
long long ProcessorTime(pid_t pid)
{
    long long total = 0;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir)
        return -1;
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream file(tasks + "/" + entry->d_name + "/schedstat");
        long long ns = 0;
        if (file >> ns)
            total += ns;
    }
    closedir(dir);
    return total;
}

// Runs a program; records when it draws.
class DrawingProcess {
public:
    DrawingProcess(
        const kbench::ProgramProfile& profile, const std::string& program, const std::string& preload)
    {
        int frames[2];
        if (pipe2(frames, O_CLOEXEC) != 0)
            return;
        pid_ = kbench::ProgramProfile::spawn(program,
            profile.environment(preload, { "KETTARA_EVERY_FRAME_FD=" + std::to_string(kFramesFd) }),
            frames[1], kFramesFd);
        close(frames[1]);
        reader_ = std::thread([this, fd = frames[0]] {
            char buffer[64];
            while (true) {
                const ssize_t got = read(fd, buffer, sizeof buffer);
                if (got <= 0)
                    break;
                std::lock_guard lock(mutex_);
                for (ssize_t i = 0; i < got; ++i)
                    frames_.push_back(Clock::now());
            }
            close(fd);
        });
    }
    ~DrawingProcess()
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (reader_.joinable())
            reader_.join();
    }

    pid_t pid() const { return pid_; }

    size_t frameCount()
    {
        std::lock_guard lock(mutex_);
        return frames_.size();
    }

    // Waits up to ms for the first frame, then until no frame came for quietMs (at most ms in all).
    bool settle(int quietMs, int ms)
    {
        const auto end = Clock::now() + std::chrono::milliseconds(ms);
        while (frameCount() == 0 && Clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        while (Clock::now() < end) {
            Clock::time_point last;
            {
                std::lock_guard lock(mutex_);
                last = frames_.empty() ? Clock::time_point() : frames_.back();
            }
            if (Clock::now() - last > std::chrono::milliseconds(quietMs))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return frameCount() > 0;
    }

    struct Figures {
        double corePct = 0;
        double idlePct = 0;
        double framesPerSecond = 0;
        double processorSeconds = 0;
    };

    // Samples the processor time in slots over the seconds.
    Figures measure(double seconds)
    {
        const int slots = int(seconds / kSlot);
        std::vector<long long> at(slots + 1);
        std::vector<Clock::time_point> when(slots + 1);
        at[0] = ProcessorTime(pid_);
        when[0] = Clock::now();
        for (int i = 1; i <= slots; ++i) {
            std::this_thread::sleep_until(when[0]
                + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(i * kSlot)));
            at[i] = ProcessorTime(pid_);
            when[i] = Clock::now();
        }
        std::vector<Clock::time_point> frames;
        {
            std::lock_guard lock(mutex_);
            frames = frames_;
        }
        const auto around
            = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kAroundFrame));
        double idleNs = 0;
        double idleSpan = 0;
        int drawn = 0;
        for (const auto& f : frames)
            drawn += f >= when[0] && f <= when[slots];
        for (int i = 0; i < slots; ++i) {
            bool nearFrame = false;
            for (const auto& f : frames)
                nearFrame = nearFrame || (f >= when[i] - around && f <= when[i + 1] + around);
            if (nearFrame)
                continue;
            idleNs += double(at[i + 1] - at[i]);
            idleSpan += std::chrono::duration<double>(when[i + 1] - when[i]).count();
        }
        const double span = std::chrono::duration<double>(when[slots] - when[0]).count();
        Figures figures;
        figures.processorSeconds = double(at[slots] - at[0]) / 1e9;
        figures.corePct = 100 * figures.processorSeconds / span;
        // Drawing throughout: no time away from a frame, all of it counts.
        figures.idlePct = idleSpan > 0 ? 100 * idleNs / 1e9 / idleSpan : figures.corePct;
        figures.framesPerSecond = drawn / span;
        return figures;
    }

private:
    pid_t pid_ = -1;
    std::thread reader_;
    std::mutex mutex_;
    std::vector<Clock::time_point> frames_;
};

// xdotool with arguments; its standard output.
std::string Xdotool(const std::string& arguments)
{
    std::string output;
    if (FILE* pipe = popen(("xdotool " + arguments + " 2>/dev/null").c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe))
            output += buffer;
        pclose(pipe);
    }
    return output;
}

// The program's main window (the widest visible one titled "Kettara"), or "".
std::string MainWindow(int ms)
{
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < end) {
        std::istringstream ids(Xdotool("search --onlyvisible --name '^Kettara$'"));
        std::string id;
        while (ids >> id) {
            const std::string geometry = Xdotool("getwindowgeometry --shell " + id);
            const auto at = geometry.find("WIDTH=");
            if (at != std::string::npos && std::stoi(geometry.substr(at + 6)) >= 800)
                return id;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return "";
}

constexpr const char* kPassword = "bench password";

// A returning user's settings: the licence accepted, no update check at start.
bool StoreSettings(const std::string& dir)
{
    std::filesystem::create_directories(dir + "/config/HALVERN");
    std::ofstream settings(dir + "/config/HALVERN/Kettara.json");
    settings << R"({ "AppSettings/IsEULAAccepted": { "type": "bool", "value": true },)"
             << R"( "AppSettings/UpdateCheckOnStart": { "type": "bool", "value": false } })";
    return bool(settings);
}

kbench::ProgramProfile& SharedProfile()
{
    // Three wallets behind a global password.
    static kbench::ProgramProfile profile(
        { "--wallets", "BitCoin1,Ethereum,Cardano1", "--seed", "bench", "--pin", kPassword });
    static const bool stored = StoreSettings(profile.dir);
    (void)stored;
    return profile;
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
    if (!program->settle(2000, 60000) || MainWindow(20000).empty()) {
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
    const std::string window = program ? MainWindow(5000) : "";
    if (window.empty()) {
        state.SkipWithError("the locked screen did not come");
        return;
    }
    // The window takes the keyboard (there is no window manager to give it); the password field
    // (at 435, 510 of 1920 x 1080) is clicked and the password typed; the device says yes at once.
    Xdotool("windowfocus --sync " + window);
    Xdotool("mousemove --window " + window + " 435 510 click 1");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Xdotool(std::string("type --delay 30 '") + kPassword + "'");
    Xdotool("key Return");
    // The halves part, the wallets and their balances are read (the backend is a closed port).
    std::this_thread::sleep_for(std::chrono::seconds(3));
    program->settle(3000, 60000);
    std::this_thread::sleep_for(std::chrono::seconds(2));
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
