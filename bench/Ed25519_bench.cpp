// Ed25519 signature checks: ours (ten 25/26-bit limbs, sliding-window double multiplication)
// beside OpenSSL's EVP_DigestVerify and libsodium's crypto_sign_verify_detached, on the same
// valid signature of a 64-byte and a 1 KiB message.
#include "Ratio.h"
#include "codec/Ed25519.h"

#include <openssl/evp.h>
#include <sodium.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

struct Signed {
    std::vector<uint8_t> message;
    uint8_t publicKey[32];
    uint8_t signature[64];
};

Signed MakeSigned(std::size_t length)
{
    if (sodium_init() < 0)
        std::abort();
    Signed s;
    s.message.resize(length);
    for (std::size_t i = 0; i < length; ++i)
        s.message[i] = static_cast<uint8_t>(i * 31 + 7);
    uint8_t seed[32], secret[64];
    for (int i = 0; i < 32; ++i)
        seed[i] = static_cast<uint8_t>(i + 1);
    crypto_sign_seed_keypair(s.publicKey, secret, seed);
    crypto_sign_detached(s.signature, nullptr, s.message.data(), s.message.size(), secret);
    return s;
}

void Ours(benchmark::State& state)
{
    const Signed s = MakeSigned(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        int ok = tamber::Ed25519Verify(s.signature, s.message.data(), s.message.size(), s.publicKey);
        if (ok != 1)
            state.SkipWithError("our check refused a valid signature");
        benchmark::DoNotOptimize(ok);
    }
}

void OursVerifyOpenssl(benchmark::State& state)
{
    Ours(state);
}
void OursVerifySodium(benchmark::State& state)
{
    Ours(state);
}

void ReferenceVerifyOpenssl(benchmark::State& state)
{
    const Signed s = MakeSigned(static_cast<std::size_t>(state.range(0)));
    EVP_PKEY* key = EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, s.publicKey, 32);
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    for (auto _ : state) {
        EVP_DigestVerifyInit(ctx, nullptr, nullptr, nullptr, key);
        int ok = EVP_DigestVerify(ctx, s.signature, 64, s.message.data(), s.message.size());
        if (ok != 1)
            state.SkipWithError("OpenSSL refused the signature");
        benchmark::DoNotOptimize(ok);
    }
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(key);
}

void ReferenceVerifySodium(benchmark::State& state)
{
    const Signed s = MakeSigned(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        int rc = crypto_sign_verify_detached(s.signature, s.message.data(), s.message.size(), s.publicKey);
        if (rc != 0)
            state.SkipWithError("libsodium refused the signature");
        benchmark::DoNotOptimize(rc);
    }
}

} // namespace

BENCHMARK(OursVerifyOpenssl)->Arg(64)->Arg(1024);
BENCHMARK(ReferenceVerifyOpenssl)->Arg(64)->Arg(1024);
BENCHMARK(OursVerifySodium)->Arg(64)->Arg(1024);
BENCHMARK(ReferenceVerifySodium)->Arg(64)->Arg(1024);

KETTARA_BENCH_MAIN();
