#pragma once
// Random inputs for tests. The seed is new on every run and printed once, so a failure can be
// repeated with KETTARA_TEST_SEED=<seed>.

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace ktest {

std::mt19937_64& Rng();

std::vector<unsigned char> RandomBytes(std::size_t n);

// A length in [0, max], with short lengths and the boundaries favoured.
std::size_t RandomLength(std::size_t max);

// Random bytes that start with a random number of zero bytes (leading zeros are where
// positional codecs go wrong).
std::vector<unsigned char> RandomBytesWithLeadingZeros(std::size_t maxLen);

}  // namespace ktest
