// A 1 MiB firmware image streamed to the emulator in process through the device object, the
// secure channel and the HID transport (so no USB time is in it), beside the floor that full-speed
// USB HID sets: one 64-byte report per millisecond each way.

#include "Ratio.h"

// The emulator and the hidapi stand-in belong to the test tree: without it (KETTARA_BUILD_TESTS=OFF)
// this program only says so.
#if __has_include("emulator/ImageCommands.h")
#define KETTARA_HAVE_EMULATOR 1
#include "device/DeviceModuleHW.h"
#include "emulator/DeviceCommands.h"
#include "emulator/Emulator.h"
#include "emulator/ImageCommands.h"
#include "fakehid/FakeHid.h"
#endif

#include <chrono>
#include <memory>

#ifdef KETTARA_HAVE_EMULATOR
namespace {

constexpr size_t kBlock = 7424;

struct Device {
    Device()
    {
        emulator->SetStrict(false);
        emulator->SetRecording(false);
        {
            auto state = images.State();
            state->restartMs = -1; // stays on the bus, so that every round sends the image again
            state->askUser.erase(emu::ImageCommands::kUpdateFirmware);
        }
        fakehid::AddDevice("bench", emulator);
        device = std::make_unique<tamber::DeviceModuleHW>(nullptr, nullptr, nullptr, "bench", 1);
    }
    ~Device()
    {
        device.reset();
        fakehid::RemoveDevice("bench");
    }
    std::shared_ptr<emu::Emulator> emulator = std::make_shared<emu::Emulator>();
    emu::DeviceCommands commands{ *emulator };
    emu::ImageCommands images{ *emulator, commands };
    std::unique_ptr<tamber::DeviceModuleHW> device;
};

// Reports of a message of n bytes (the prefix byte included).
int64_t Reports(int64_t n)
{
    return n <= 57 ? 1 : 1 + (n - 57 + 58) / 59;
}

size_t CodeLength(int64_t imageBytes)
{
    return size_t(imageBytes) - 44;
}

void OursFirmwareTransfer(benchmark::State& state)
{
    Device d;
    if (!d.device->Ready()) {
        state.SkipWithError("no device");
        return;
    }
    const std::vector<uint8_t> image = emu::FirmwareImage(2, 0, 0, CodeLength(state.range(0)));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const uint16_t status = d.device->UpdateFirmware(image.data(), uint32_t(image.size()));
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (status != 0x9000) {
            state.SkipWithError("transfer failed");
            return;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}

void ReferenceFirmwareTransfer(benchmark::State& state)
{
    // The start message and its answer, then each block (header, data padded to 16 bytes) and its
    // answer (the status word), one report per millisecond.
    const int64_t length = state.range(0);
    int64_t reports = Reports(1 + 6 + 16) + Reports(2);
    for (int64_t offset = 0; offset < length; offset += int64_t(kBlock)) {
        const int64_t block = std::min<int64_t>(int64_t(kBlock), length - offset);
        reports += Reports(1 + 6 + (block + 15) / 16 * 16) + Reports(2);
    }
    const double seconds = double(reports) / 1000.0;
    for (auto _ : state)
        state.SetIterationTime(seconds);
    state.SetBytesProcessed(int64_t(state.iterations()) * length);
}

} // namespace

BENCHMARK(OursFirmwareTransfer)->Arg(1 << 20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceFirmwareTransfer)->Arg(1 << 20)->UseManualTime()->Unit(benchmark::kMillisecond);

KETTARA_BENCH_MAIN();
#else
#include <cstdio>
int main()
{
    std::puts("bench_FirmwareTransfer needs the emulator: configure with KETTARA_BUILD_TESTS=ON");
    return 0;
}
#endif
