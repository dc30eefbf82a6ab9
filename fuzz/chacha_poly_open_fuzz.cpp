// ChaCha20-Poly1305 opening of arbitrary input: 32 key bytes, 12 nonce bytes, one byte giving the
// length of the associated data, that many bytes, then the sealed message. A refused input leaves
// the output untouched; an accepted one seals back to the same bytes. The rest of the input is
// also sealed and must open again.
#include "codec/ChaCha20Poly1305.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const uint8_t kNothing = 0;
    if (size == 0)
        data = &kNothing;
    uint8_t head[45] = {};
    std::memcpy(head, data, size < 45 ? size : 45);
    const uint8_t *key = head, *nonce = head + 32;
    size_t at = size < 45 ? size : 45;
    const size_t aadLength = head[44] % 64 < size - at ? head[44] % 64 : size - at;
    const std::vector<uint8_t> aad(data + at, data + at + aadLength);
    at += aadLength;
    const std::vector<uint8_t> input(data + at, data + size);

    std::vector<uint8_t> out(input.size() + 1, 0xA5);
    const bool opened = tamber::ChaCha20Poly1305Open(
        out.data(), key, nonce, aad.data(), aad.size(), input.data(), input.size());
    if (!opened) {
        for (uint8_t b : out)
            if (b != 0xA5)
                std::abort();
    } else {
        if (input.size() < 16 || out[input.size() - 16] != 0xA5)
            std::abort();
        std::vector<uint8_t> again(input.size());
        if (!tamber::ChaCha20Poly1305Seal(
                again.data(), key, nonce, aad.data(), aad.size(), out.data(), input.size() - 16)
            || again != input)
            std::abort();
    }

    std::vector<uint8_t> sealed(input.size() + 16), back(input.size());
    if (!tamber::ChaCha20Poly1305Seal(sealed.data(), key, nonce, aad.data(), aad.size(), input.data(), input.size())
        || !tamber::ChaCha20Poly1305Open(
            back.data(), key, nonce, aad.data(), aad.size(), sealed.data(), sealed.size())
        || back != input)
        std::abort();
    return 0;
}
