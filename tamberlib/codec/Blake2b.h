#pragma once
// BLAKE2b (RFC 7693), unkeyed, with a digest length of 1 to 64 bytes set in the parameter block.
// The int results are 0 on success and -1 on failure.

#include <cstddef>
#include <cstdint>

namespace tamber {

struct Blake2bContext {
    std::uint64_t h[8];
    std::uint64_t t[2]; // bytes compressed so far, low and high word
    std::uint64_t f[2]; // finalisation flags
    alignas(8) std::uint8_t block[128];
    std::size_t blockLength;
    std::size_t digestLength;
    std::uint8_t lastNode;
};

// Sets up a digest of digestLength bytes (1 to 64, else -1): no key, fanout 1, depth 1.
int Blake2bInit(Blake2bContext* ctx, std::size_t digestLength);
// Clears the context and starts from the 64-byte parameter block (its first byte is the digest
// length, 1 to 64, else -1).
int Blake2bInitParams(Blake2bContext* ctx, const std::uint8_t params[64]);
int Blake2bUpdate(Blake2bContext* ctx, const std::uint8_t* data, std::size_t length);
// Writes the configured number of bytes. -1 for a null out, an outLength below the digest
// length, or a context that was already finalised.
int Blake2bFinal(Blake2bContext* ctx, std::uint8_t* out, std::size_t outLength);
// One compression of the 128-byte block with the context's counter and flags.
void Blake2bCompress(Blake2bContext* ctx, const std::uint8_t* block);

} // namespace tamber
