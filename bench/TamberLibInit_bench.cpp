// The library start (tl_Init, then tl_Finish outside the timing) with 0, 1 and 3 emulated devices,
// in process (no USB time in it), beside the floor of the work a start cannot skip: one TLS
// context with the system's trust store for the HTTP client, and per device the channel set-up
// with its key handshake and the firmware-version command. What the start adds on top is the
// core's own: the instance table, the notifier thread, the HTTP event loop, the device objects
// (clock command, table) and the enumeration.

#include "Ratio.h"

#if __has_include("emulator/Emulator.h")
#define KETTARA_HAVE_EMULATOR 1
#include "core/LibraryInstance.h"
#include "device/CommandSender.h"
#include "emulator/DeviceCommands.h"
#include "emulator/Emulator.h"
#include "fakehid/FakeHid.h"

#include <tamberlib/TamberLib.h>

#include <openssl/ssl.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <memory>
#include <string>
#include <vector>

#ifdef KETTARA_HAVE_EMULATOR
namespace {

struct Devices {
    explicit Devices(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto device = std::make_unique<Device>();
            device->emulator->SetStrict(false);
            device->emulator->SetRecording(false);
            device->commands.State()->major = 3;
            paths.push_back("bench:" + std::to_string(i));
            fakehid::AddDevice(paths.back(), device->emulator);
            devices.push_back(std::move(device));
        }
    }
    ~Devices()
    {
        for (const auto& path : paths)
            fakehid::RemoveDevice(path);
    }
    struct Device {
        std::shared_ptr<emu::Emulator> emulator = std::make_shared<emu::Emulator>();
        emu::DeviceCommands commands{ *emulator };
    };
    std::vector<std::unique_ptr<Device>> devices;
    std::vector<std::string> paths;
};

void OursInit(benchmark::State& state)
{
    Devices devices(int(state.range(0)));
    const std::string table = "/kettara-bench-" + std::to_string(::getpid());
    for (auto _ : state) {
        state.PauseTiming();
        tamber::AttachOptions options;
        options.tableName = table;
        tamber::LibraryAttach(std::move(options));
        state.ResumeTiming();
        if (tl_Init(nullptr, nullptr, 1, 0, 0) != 0)
            state.SkipWithError("tl_Init failed");
        uint8_t count = 0;
        tl_Devices(nullptr, &count);
        if (count != devices.paths.size())
            state.SkipWithError("devices missing");
        state.PauseTiming();
        tl_Finish();
        tamber::LibraryDetach();
        state.ResumeTiming();
    }
    ::shm_unlink(table.c_str());
}

void ReferenceInit(benchmark::State& state)
{
    Devices devices(int(state.range(0)));
    for (auto _ : state) {
        SSL_CTX* context = SSL_CTX_new(TLS_method());
        SSL_CTX_set_default_verify_paths(context);
        std::vector<std::unique_ptr<tamber::DevChannel>> channels;
        tamber::CommandSender sender;
        for (const auto& path : devices.paths) {
            channels.push_back(std::make_unique<tamber::DevChannel>(nullptr, nullptr));
            if (!sender.Connect(*channels.back(), path, 1, nullptr))
                state.SkipWithError("no channel");
            sender.SendCommand(channels.back().get(), 0x00, {}, {}, true, true);
        }
        state.PauseTiming();
        for (auto& channel : channels)
            channel->Close();
        channels.clear();
        SSL_CTX_free(context);
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(OursInit)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceInit)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);
#else
static void OursInit(benchmark::State& state)
{
    state.SkipWithError("built without the emulator (KETTARA_BUILD_TESTS=OFF)");
    for (auto _ : state) { }
}
BENCHMARK(OursInit);
#endif

KETTARA_BENCH_MAIN();
