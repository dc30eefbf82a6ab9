// Ed25519 signature checks of arbitrary input: 64 signature bytes, 32 key bytes, then the
// message. A signature only ever verifies under a key that decodes and with S below 2^253.
#include "codec/Ed25519.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    uint8_t head[96] = {};
    if (size > 0)
        std::memcpy(head, data, size < 96 ? size : 96);
    const uint8_t* message = size > 96 ? data + 96 : nullptr;
    const size_t length = size > 96 ? size - 96 : 0;
    const int ok = tamber::Ed25519Verify(head, message, length, head + 64);
    if (ok != 0 && ok != 1)
        std::abort();
    if (ok == 1 && (tamber::Ed25519IsOnCurve(head + 64) != 1 || (head[63] & 0xE0) != 0))
        std::abort();
    return 0;
}
