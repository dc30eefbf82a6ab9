#pragma once
// Random 256-bit integers for tests of the integers and of the amounts built on them.

#include <tamberlib/uint256_t.h>

#include <cstdint>
#include <iterator>
#include <random>

namespace ktest {

// A random word from the test's generator, often one of the extremes.
inline std::uint64_t RandomWord(std::mt19937_64& rng)
{
    static const std::uint64_t special[]
        = { 0, 1, 2, 0x7FFFFFFFFFFFFFFF, 0x8000000000000000, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF };
    if (rng() % 4 == 0)
        return special[rng() % std::size(special)];
    return rng();
}

// A random value of a random size: the top words are often zero and the words often extreme,
// which is where carries, borrows and the quotient estimate of long division go wrong.
inline uint256_t RandomValue(std::mt19937_64& rng)
{
    std::uint64_t w[4] = { RandomWord(rng), RandomWord(rng), RandomWord(rng), RandomWord(rng) };
    const unsigned zeroWords = rng() % 4;
    for (unsigned i = 0; i < zeroWords; ++i)
        w[i] = 0;
    uint256_t v(w[0], w[1], w[2], w[3]);
    if (rng() % 3 == 0)
        v = v >> uint256_t(rng() % 256);
    return v;
}

}  // namespace ktest
