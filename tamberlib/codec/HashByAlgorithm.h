#pragma once
// The library's one-shot entry to its digests, by the hashing-algorithm id under which the
// device names its algorithms.

#include <cstddef>
#include <cstdint>

namespace tamber {

enum hashingAlgorithmE : std::uint8_t {
    HASH_SHA2_256 = 0,
    HASH_RIPEMD160 = 1,
    HASH_RIPEMD256 = 2,
    HASH_KECCAK256 = 3, // the Keccak submission's padding (Ethereum)
    HASH_STREEBOG256 = 4, // GOST R 34.11-2012, 256-bit digest, most significant byte first
    HASH_SHA3_256 = 5,
    HASH_SHA2_512 = 6,
    HASH_GROESTL512 = 7,
    HASH_BLAKE2B = 8, // digest length = the output capacity, 1 to 64
};

// One record of the device's algorithm names: the id, eight ASCII characters and a NUL.
struct HashingAlgorithmName {
    std::uint8_t id;
    char name[9];
};
static_assert(sizeof(HashingAlgorithmName) == 10);

inline constexpr HashingAlgorithmName HashingAlgorithmNames[9] = {
    { HASH_SHA2_256, "SHA2_256" },
    { HASH_SHA2_512, "SHA2_512" },
    { HASH_RIPEMD160, "RIPEM160" },
    { HASH_RIPEMD256, "RIPEM256" },
    { HASH_KECCAK256, "KECCA256" },
    { HASH_STREEBOG256, "STRIB256" },
    { HASH_SHA3_256, "SHA3_256" },
    { HASH_GROESTL512, "GROES512" },
    { HASH_BLAKE2B, "BLAKE2B_" },
};

// Writes the digest of the length bytes at data (null allowed when length is 0) to out and
// returns true. outCapacity only gates the call: it must reach the digest's size (20, 32 or 64
// bytes); for BLAKE2b it is the digest length and must lie in 1 to 64. An unknown id or a capacity
// that does not fit gives false and leaves out untouched. out may be data: the whole input is
// absorbed before anything is written.
bool HashByAlgorithm(std::uint8_t algorithm, const std::uint8_t* data, std::size_t length, std::uint8_t* out,
    std::size_t outCapacity);

} // namespace tamber
