// One X25519 scalar multiplication (a shared secret from a peer's public key), ours (the
// Montgomery ladder on the Ed25519 field) beside OpenSSL's EVP_PKEY_derive.
#include "Ratio.h"
#include "codec/X25519.h"

#include <openssl/evp.h>

#include <cstdint>

namespace {

const uint8_t kScalar[32] = { 0x70, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
    23, 24, 25, 26, 27, 28, 29, 30, 0x5F };
// RFC 7748's first test u-coordinate.
const uint8_t kPeer[32] = { 0xe6, 0xdb, 0x68, 0x67, 0x58, 0x30, 0x30, 0xdb, 0x35, 0x94, 0xc1, 0xa4, 0x24, 0xb1, 0x5f,
    0x7c, 0x72, 0x66, 0x24, 0xec, 0x26, 0xb3, 0x35, 0x3b, 0x10, 0xa9, 0x03, 0xa6, 0xd0, 0xab, 0x1c, 0x4c };

void OursSharedSecret(benchmark::State& state)
{
    uint8_t out[32];
    for (auto _ : state) {
        if (tamber::X25519(out, kScalar, kPeer) != 0)
            state.SkipWithError("refused");
        benchmark::DoNotOptimize(out);
    }
}

void ReferenceSharedSecret(benchmark::State& state)
{
    uint8_t out[32];
    EVP_PKEY* priv = EVP_PKEY_new_raw_private_key(EVP_PKEY_X25519, nullptr, kScalar, 32);
    EVP_PKEY* peer = EVP_PKEY_new_raw_public_key(EVP_PKEY_X25519, nullptr, kPeer, 32);
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(priv, nullptr);
    EVP_PKEY_derive_init(ctx);
    EVP_PKEY_derive_set_peer(ctx, peer);
    for (auto _ : state) {
        std::size_t n = sizeof out;
        if (EVP_PKEY_derive(ctx, out, &n) != 1)
            state.SkipWithError("OpenSSL refused");
        benchmark::DoNotOptimize(out);
    }
    EVP_PKEY_CTX_free(ctx);
    EVP_PKEY_free(peer);
    EVP_PKEY_free(priv);
}

} // namespace

BENCHMARK(OursSharedSecret);
BENCHMARK(ReferenceSharedSecret);

KETTARA_BENCH_MAIN();
