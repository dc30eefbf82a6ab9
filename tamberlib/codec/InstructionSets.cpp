#include "codec/InstructionSets.h"

#include <atomic>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>
#define TAMBER_X86_CPUID 1
#endif

namespace tamber::instructionsets {

namespace {

std::atomic<bool> gPortableOnly{ false };

#ifdef TAMBER_X86_CPUID
struct Features {
    bool aesNi = false;
    bool sha = false;
    bool avx2 = false;
};

Features Probe()
{
    Features f;
    unsigned a, b, c, d;
    if (!__get_cpuid(1, &a, &b, &c, &d))
        return f;
    const bool sse41 = c & bit_SSE4_1, ssse3 = c & bit_SSSE3;
    f.aesNi = sse41 && (c & bit_AES);
    // The system must save the YMM registers (XCR0 bits 1 and 2) for AVX code to run.
    bool ymmSaved = false;
    if ((c & bit_OSXSAVE) && (c & bit_AVX)) {
        unsigned lo, hi;
        __asm__("xgetbv" : "=a"(lo), "=d"(hi) : "c"(0));
        ymmSaved = (lo & 6) == 6;
    }
    if (!__get_cpuid_count(7, 0, &a, &b, &c, &d))
        return f;
    f.sha = sse41 && ssse3 && (b & bit_SHA);
    f.avx2 = ymmSaved && (b & bit_AVX2) && (b & bit_BMI) && (b & bit_BMI2);
    return f;
}

const Features& Cpu()
{
    static const Features features = Probe();
    return features;
}
#endif

} // namespace

#ifdef TAMBER_X86_CPUID
bool HaveAesNi()
{
    return Cpu().aesNi;
}
bool HaveShaExtensions()
{
    return Cpu().sha;
}
bool HaveAvx2()
{
    return Cpu().avx2;
}
#else
bool HaveAesNi()
{
    return false;
}
bool HaveShaExtensions()
{
    return false;
}
bool HaveAvx2()
{
    return false;
}
#endif

void SetPortableOnly(bool on)
{
    gPortableOnly.store(on, std::memory_order_relaxed);
}

bool PortableOnly()
{
    return gPortableOnly.load(std::memory_order_relaxed);
}

} // namespace tamber::instructionsets
