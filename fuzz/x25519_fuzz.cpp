// X25519 of an arbitrary scalar (clamped here, as callers do) and u-coordinate, the first 64
// input bytes, against OpenSSL: the same result, or both refusing an all-zero one.
#include "codec/X25519.h"

#include <openssl/evp.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    uint8_t scalar[32] = {}, u[32] = {};
    if (size > 0)
        std::memcpy(scalar, data, size < 32 ? size : 32);
    if (size > 32)
        std::memcpy(u, data + 32, size - 32 < 32 ? size - 32 : 32);
    scalar[0] &= 0xF8;
    scalar[31] = static_cast<uint8_t>((scalar[31] & 0x7F) | 0x40);

    uint8_t ours[32], theirs[32];
    const int r = tamber::X25519(ours, scalar, u);

    EVP_PKEY* priv = EVP_PKEY_new_raw_private_key(EVP_PKEY_X25519, nullptr, scalar, 32);
    EVP_PKEY* peer = EVP_PKEY_new_raw_public_key(EVP_PKEY_X25519, nullptr, u, 32);
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(priv, nullptr);
    size_t n = sizeof theirs;
    const bool ok = ctx != nullptr && EVP_PKEY_derive_init(ctx) == 1 && EVP_PKEY_derive_set_peer(ctx, peer) == 1
        && EVP_PKEY_derive(ctx, theirs, &n) == 1;
    EVP_PKEY_CTX_free(ctx);
    EVP_PKEY_free(peer);
    EVP_PKEY_free(priv);

    if ((r == 0) != ok || (r != 0 && r != -1))
        std::abort();
    if (ok && std::memcmp(ours, theirs, 32) != 0)
        std::abort();
    if (!ok)
        for (uint8_t b : ours)
            if (b != 0)
                std::abort();
    return 0;
}
