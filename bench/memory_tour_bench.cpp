// Resident memory of the program beside an empty Qt Quick window of the same size, each a whole
// process (VmRSS): at the first frame, on the locked screen once it has settled (12 s), unlocked
// with three wallets on the emulated device, and over rounds of opening and closing every popup id
// and showing every view of the left menu (a preloaded hook, startup/TourHook.cpp, drives the
// interface from inside). The time column is the resident memory, 1 ms for 1 MB, so that the ratio
// table gives ours / empty window; "growth_pct" is the growth from the end of the first round to
// the end of the last (KETTARA_TOUR_ROUNDS, 50 unless set; KETTARA_TOUR=popups or views for half a
// round). Each side is started once unmeasured first, so the profile's caches are filled as a
// returning user's are. The profile has the default settings: the update check at start is on, and
// the local update host (the HTTPS fixture server) answers it with no newer release and no alerts;
// "LockedUpdateFailing" is the locked screen of one more start whose update check fails (a closed
// port); "LockedFirstStart" the locked screen of one more start with the cache folder emptied
// first, as a profile's first start finds it (each side). Run under
// xvfb-run -a -s "-screen 0 1920x1080x24".

#include "Ratio.h"
#include "fixtures/HttpsFixture.h"
#include "startup/ProgramDriving.h"

#include <memory>

namespace {

using kbench::DrawingProcess;
constexpr int kCommandFd = 110;

// The update host: no release newer than the one running, no alerts.
ktest::HttpsFixture& UpdateHost()
{
    static ktest::HttpsFixture server;
    static const bool routed = [] {
        server.Route(R"("method":"POST","path":"/","reply":{"status":200,"body":"[]"})");
        server.Route(R"("method":"POST","path":"/alerts","reply":{"status":200,"body":"[]"})");
        return true;
    }();
    (void)routed;
    return server;
}

// The update host every program of the profile asks; a closed port when failing.
void UseUpdateHost(kbench::ProgramProfile& profile, bool failing)
{
    ktest::HttpsFixture& server = UpdateHost();
    profile.variables = { "SSL_CERT_FILE=" + server.CaFile(),
        "KETTARA_UPDATE_HOST=127.0.0.1:"
            + (failing ? std::string("9") : std::to_string(server.Port("good"))) };
}

kbench::ProgramProfile& SharedProfile()
{
    kbench::ProgramProfile& profile = kbench::DefaultSettingsProfile();
    static const bool served = [&profile] {
        UseUpdateHost(profile, false);
        return true;
    }();
    (void)served;
    return profile;
}

// What a round does: "tour" unless KETTARA_TOUR names its half, "popups" or "views".
std::string RoundCommand()
{
    const char* command = getenv("KETTARA_TOUR");
    return command && *command ? command : "tour";
}

int Rounds()
{
    const char* rounds = getenv("KETTARA_TOUR_ROUNDS");
    return rounds && atoi(rounds) > 0 ? atoi(rounds) : 50;
}

void ReportMegabytes(benchmark::State& state, long long bytes)
{
    state.SetIterationTime(double(bytes) / 1e9);
    state.counters["rss_mb"] = double(bytes) / 1e6;
}

std::unique_ptr<DrawingProcess> program;
std::unique_ptr<DrawingProcess> reference;

// A returning user's profile has its caches filled (the shaders the effects build at their first
// use, the compiled pipelines): each side starts once to its first frame and a moment after it
// before it is measured, as the start benchmark does, so neither side pays the empty profile.
void StartOnceUnmeasured(const std::string& program, const std::string& preload)
{
    DrawingProcess once(SharedProfile(), program, preload);
    if (once.settle(0, 60000))
        std::this_thread::sleep_for(std::chrono::seconds(3));
}

void OursFirstFrame(benchmark::State& state)
{
    const std::string preload = std::string(KETTARA_FRAME_HOOK) + ":" + KETTARA_FAKEHID_PRELOAD;
    StartOnceUnmeasured(KETTARA_PROGRAM, preload);
    program = std::make_unique<DrawingProcess>(SharedProfile(), KETTARA_PROGRAM,
        preload + ":" + KETTARA_TOUR_HOOK, kCommandFd);
    if (!program->settle(0, 60000)) {
        state.SkipWithError("no first frame within a minute (run under xvfb-run -a)");
        return;
    }
    for (auto _ : state)
        ReportMegabytes(state, kbench::ResidentBytes(program->pid()));
}

// How many update checks (not alert checks) the update host answered.
int UpdateChecks()
{
    int checks = 0;
    const rapidjson::Document log = UpdateHost().Log();
    for (const auto& entry : log.GetArray())
        checks += entry.HasMember("url") && entry["url"].IsString()
            && std::string(entry["url"].GetString()) == "/";
    return checks;
}

void OursLocked(benchmark::State& state)
{
    std::this_thread::sleep_for(std::chrono::seconds(12));
    // The defaults' update check at start has been answered (by each start of the profile).
    if (UpdateChecks() < 2) {
        state.SkipWithError("the update check at start did not reach the update host");
        return;
    }
    for (auto _ : state)
        ReportMegabytes(state, program ? kbench::ResidentBytes(program->pid()) : 0);
    state.counters["update_checks"] = UpdateChecks();
}

void OursUnlocked(benchmark::State& state)
{
    if (!kbench::UnlockAndSettle(program.get())) {
        state.SkipWithError("the locked screen did not come");
        return;
    }
    for (auto _ : state)
        ReportMegabytes(state, kbench::ResidentBytes(program->pid()));
}

void OursTour(benchmark::State& state)
{
    if (!program) {
        state.SkipWithError("the program did not start");
        return;
    }
    const int rounds = Rounds();
    long long afterFirst = 0;
    long long last = 0;
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            if (!program->writeCommand(RoundCommand()) || program->readReply(300000) != 'y') {
                state.SkipWithError("the tour did not run (is the popup registry there?)");
                program.reset();
                return;
            }
            last = kbench::ResidentBytes(program->pid());
            if (round == 0)
                afterFirst = last;
        }
        ReportMegabytes(state, last);
    }
    state.counters["first_round_mb"] = double(afterFirst) / 1e6;
    state.counters["growth_pct"]
        = afterFirst > 0 ? 100.0 * double(last - afterFirst) / double(afterFirst) : 0;
    program.reset();
}

// One more start in the profile whose update check fails: its locked screen once settled.
void OursLockedUpdateFailing(benchmark::State& state)
{
    kbench::ProgramProfile& profile = SharedProfile();
    UseUpdateHost(profile, true);
    const std::string preload = std::string(KETTARA_FRAME_HOOK) + ":" + KETTARA_FAKEHID_PRELOAD;
    auto failing = std::make_unique<DrawingProcess>(profile, KETTARA_PROGRAM, preload);
    const bool shown = failing->settle(0, 60000);
    UseUpdateHost(profile, false);
    if (!shown) {
        state.SkipWithError("no first frame within a minute (run under xvfb-run -a)");
        return;
    }
    std::this_thread::sleep_for(std::chrono::seconds(12));
    for (auto _ : state)
        ReportMegabytes(state, kbench::ResidentBytes(failing->pid()));
}

// One more start with the cache folder emptied first: the locked screen once settled.
void LockedFirstStart(benchmark::State& state, const std::string& program, const std::string& preload)
{
    kbench::ProgramProfile& profile = SharedProfile();
    profile.clearCaches();
    auto first = std::make_unique<DrawingProcess>(profile, program, preload);
    if (!first->settle(0, 60000)) {
        state.SkipWithError("no first frame within a minute (run under xvfb-run -a)");
        return;
    }
    std::this_thread::sleep_for(std::chrono::seconds(12));
    for (auto _ : state)
        ReportMegabytes(state, kbench::ResidentBytes(first->pid()));
}

void OursLockedFirstStart(benchmark::State& state)
{
    LockedFirstStart(state, KETTARA_PROGRAM, std::string(KETTARA_FRAME_HOOK) + ":" + KETTARA_FAKEHID_PRELOAD);
}

void ReferenceLockedFirstStart(benchmark::State& state)
{
    LockedFirstStart(state, KETTARA_EMPTY_WINDOW, KETTARA_FRAME_HOOK);
}

void ReferenceFirstFrame(benchmark::State& state)
{
    StartOnceUnmeasured(KETTARA_EMPTY_WINDOW, KETTARA_FRAME_HOOK);
    reference = std::make_unique<DrawingProcess>(SharedProfile(), KETTARA_EMPTY_WINDOW, KETTARA_FRAME_HOOK);
    if (!reference->settle(0, 60000)) {
        state.SkipWithError("no first frame within a minute (run under xvfb-run -a)");
        return;
    }
    for (auto _ : state)
        ReportMegabytes(state, kbench::ResidentBytes(reference->pid()));
}

void ReferenceLocked(benchmark::State& state)
{
    std::this_thread::sleep_for(std::chrono::seconds(12));
    for (auto _ : state)
        ReportMegabytes(state, reference ? kbench::ResidentBytes(reference->pid()) : 0);
}

// The empty window stands beside each of the program's later figures.
void ReferenceUnlocked(benchmark::State& state)
{
    for (auto _ : state)
        ReportMegabytes(state, reference ? kbench::ResidentBytes(reference->pid()) : 0);
}

void ReferenceTour(benchmark::State& state)
{
    for (auto _ : state)
        ReportMegabytes(state, reference ? kbench::ResidentBytes(reference->pid()) : 0);
}

void ReferenceLockedUpdateFailing(benchmark::State& state)
{
    for (auto _ : state)
        ReportMegabytes(state, reference ? kbench::ResidentBytes(reference->pid()) : 0);
    reference.reset();
}

BENCHMARK(OursFirstFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(OursLocked)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(OursUnlocked)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(OursTour)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(OursLockedUpdateFailing)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(OursLockedFirstStart)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceFirstFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceLocked)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceUnlocked)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceTour)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceLockedUpdateFailing)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceLockedFirstStart)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

KETTARA_BENCH_MAIN()
