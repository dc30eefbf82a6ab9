// One command's round trip through the HID transport, the device channel and its encryption,
// against the emulator in process (so no USB time is in it), beside the floor that full-speed USB
// HID sets: one 64-byte report per millisecond each way.

#include "Ratio.h"

// The emulator and the hidapi stand-in belong to the test tree: without it (KETTARA_BUILD_TESTS=OFF)
// this program only says so.
#if __has_include("emulator/Emulator.h")
#define KETTARA_HAVE_EMULATOR 1
#include "device/CommandSender.h"
#include "emulator/Emulator.h"
#include "fakehid/FakeHid.h"
#endif

#include <chrono>
#include <memory>
#include <string>

#ifdef KETTARA_HAVE_EMULATOR
namespace {

constexpr uint8_t kCommand = 0x05;

struct Connection {
    Connection()
    {
        emulator->SetStrict(false);
        emulator->SetRecording(false);
        emulator->SetHandler(kCommand, [](const emu::Request&) { return emu::Reply{ 0x9000, {} }; });
        fakehid::AddDevice("bench", emulator);
        ok = sender.Connect(channel, "bench", 1, nullptr);
    }
    ~Connection()
    {
        channel.Close();
        fakehid::RemoveDevice("bench");
    }
    std::shared_ptr<emu::Emulator> emulator = std::make_shared<emu::Emulator>();
    tamber::CommandSender sender;
    tamber::DevChannel channel{ nullptr, nullptr };
    bool ok = false;
};

// Reports of a message of n bytes (the prefix byte included).
int64_t Reports(int64_t n)
{
    return n <= 57 ? 1 : 1 + (n - 57 + 58) / 59;
}

void OursRoundTrip(benchmark::State& state)
{
    Connection c;
    if (!c.ok) {
        state.SkipWithError("no channel");
        return;
    }
    const std::string json(size_t(state.range(0)), 'x');
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto result = c.sender.SendCommand(&c.channel, kCommand, json, {}, true, false);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (result.status != 0x9000) {
            state.SkipWithError("command failed");
            return;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}

void ReferenceRoundTrip(benchmark::State& state)
{
    // Out: the prefix, the 6-byte header (8 with data and marker) and the data; back: the status word.
    const int64_t length = state.range(0);
    const int64_t out = 1 + (length ? 8 + (length + 15) / 16 * 16 : 6);
    const double seconds = double(Reports(out) + Reports(2)) / 1000.0;
    for (auto _ : state)
        state.SetIterationTime(seconds);
    state.SetBytesProcessed(int64_t(state.iterations()) * length);
}

} // namespace

BENCHMARK(OursRoundTrip)->Arg(0)->Arg(7424)->UseManualTime();
BENCHMARK(ReferenceRoundTrip)->Arg(0)->Arg(7424)->UseManualTime();

KETTARA_BENCH_MAIN();
#else
#include <cstdio>
int main()
{
    std::puts("bench_DeviceChannel needs the emulator: configure with KETTARA_BUILD_TESTS=ON");
    return 0;
}
#endif
