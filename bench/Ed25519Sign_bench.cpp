// Ed25519 signing of a 64-byte message, ours (fixed-window base multiplication in constant time)
// beside OpenSSL's EVP_DigestSign, each from the same seed.
#include "Ratio.h"
#include "codec/Ed25519Sign.h"

#include <openssl/evp.h>

#include <cstdint>

namespace {

const uint8_t kSeed[32] = { 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
    25, 26, 27, 28, 29, 30, 31, 32 };

void OursSign(benchmark::State& state)
{
    uint8_t publicKey[32], expanded[64], message[64] = {}, signature[64];
    tamber::Ed25519CreateKeyPair(publicKey, expanded, kSeed);
    for (auto _ : state) {
        tamber::Ed25519Sign(signature, message, static_cast<std::size_t>(state.range(0)), publicKey, expanded);
        benchmark::DoNotOptimize(signature);
    }
}

void ReferenceSign(benchmark::State& state)
{
    uint8_t message[64] = {}, signature[64];
    EVP_PKEY* key = EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, kSeed, 32);
    EVP_MD_CTX* md = EVP_MD_CTX_new();
    for (auto _ : state) {
        std::size_t n = sizeof signature;
        EVP_DigestSignInit(md, nullptr, nullptr, nullptr, key);
        if (EVP_DigestSign(md, signature, &n, message, static_cast<std::size_t>(state.range(0))) != 1)
            state.SkipWithError("OpenSSL did not sign");
        benchmark::DoNotOptimize(signature);
    }
    EVP_MD_CTX_free(md);
    EVP_PKEY_free(key);
}

} // namespace

BENCHMARK(OursSign)->Arg(64);
BENCHMARK(ReferenceSign)->Arg(64);

KETTARA_BENCH_MAIN();
