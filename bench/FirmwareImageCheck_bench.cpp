// The structure and checksum check of a firmware image before it goes to the device, beside the
// same double SHA-256 and comparison done with OpenSSL.

#include "Ratio.h"

#include "core/FirmwareImageCheck.h"

#include <openssl/sha.h>

#include <cstring>
#include <vector>

namespace {

void Le32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(value >> (8 * i)));
}

// Length block, one code block of code bytes, checksum block.
std::vector<uint8_t> Image(size_t code)
{
    std::vector<uint8_t> image;
    Le32(image, 0);
    Le32(image, 4);
    Le32(image, uint32_t(12 + 8 + code + 12));
    Le32(image, 2);
    Le32(image, uint32_t(code));
    for (size_t i = 0; i < code; ++i)
        image.push_back(uint8_t(i * 131));
    uint8_t digest[32];
    SHA256(image.data(), image.size(), digest);
    SHA256(digest, sizeof digest, digest);
    Le32(image, 0xF001);
    Le32(image, 4);
    image.insert(image.end(), digest, digest + 4);
    return image;
}

void OursFirmwareImageCheck(benchmark::State& state)
{
    const std::vector<uint8_t> image = Image(size_t(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(tamber::CheckFirmwareImage(image.data(), uint32_t(image.size())));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(image.size()));
}

void ReferenceFirmwareImageCheck(benchmark::State& state)
{
    const std::vector<uint8_t> image = Image(size_t(state.range(0)));
    const size_t checksumAt = image.size() - 12;
    for (auto _ : state) {
        uint8_t digest[32];
        SHA256(image.data(), checksumAt, digest);
        SHA256(digest, sizeof digest, digest);
        benchmark::DoNotOptimize(std::memcmp(digest, image.data() + checksumAt + 8, 4));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(image.size()));
}

BENCHMARK(OursFirmwareImageCheck)->Arg(64 << 10)->Arg(1 << 20);
BENCHMARK(ReferenceFirmwareImageCheck)->Arg(64 << 10)->Arg(1 << 20);

} // namespace

KETTARA_BENCH_MAIN()
