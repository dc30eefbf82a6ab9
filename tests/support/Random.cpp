#include "support/Random.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace ktest {

std::mt19937_64& Rng()
{
    static std::mt19937_64 rng = [] {
        uint64_t seed;
        if (const char* s = std::getenv("KETTARA_TEST_SEED"))
            seed = std::strtoull(s, nullptr, 10);
        else
            seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        std::fprintf(stderr, "random seed %llu (set KETTARA_TEST_SEED to repeat)\n",
                     static_cast<unsigned long long>(seed));
        return std::mt19937_64(seed);
    }();
    return rng;
}

std::vector<unsigned char> RandomBytes(std::size_t n)
{
    std::vector<unsigned char> v(n);
    for (auto& b : v)
        b = static_cast<unsigned char>(Rng()());
    return v;
}

std::size_t RandomLength(std::size_t max)
{
    switch (Rng()() % 8) {
    case 0: return 0;
    case 1: return max;
    case 2: return std::min<std::size_t>(max, Rng()() % 4);
    default: return Rng()() % (max + 1);
    }
}

std::vector<unsigned char> RandomBytesWithLeadingZeros(std::size_t maxLen)
{
    std::vector<unsigned char> v = RandomBytes(RandomLength(maxLen));
    std::size_t zeros = v.empty() ? 0 : Rng()() % (std::min<std::size_t>(v.size(), 5) + 1);
    for (std::size_t i = 0; i < zeros; ++i)
        v[i] = 0;
    return v;
}

}  // namespace ktest
