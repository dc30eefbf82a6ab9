// Our digests beside OpenSSL's EVP of the same digest (and BLAKE2b beside libsodium's
// crypto_generichash), one-shot over 64 bytes and 1 MiB. Keccak-256 has no EVP form in
// OpenSSL 3.0; it is the same sponge as SHA3-256 and timed beside it. SHA-256 and SHA-512 are
// timed once more held to their portable code (*PortableCode).

#include "Ratio.h"

#include "codec/HashByAlgorithm.h"
#include "codec/InstructionSets.h"

#include <openssl/evp.h>
#include <sodium.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

// Fills n bytes with a fixed pattern, so both sides of a pair hash the same input on each run. The
// cast keeps the low 8 bits: i = 0, 1, 2 give 7, 138, 13 (269 - 256).
std::vector<std::uint8_t> Message(std::size_t n)
{
    std::vector<std::uint8_t> m(n);
    for (std::size_t i = 0; i < n; ++i)
        m[i] = std::uint8_t(i * 131 + 7);
    return m;
}

// Times one-shot hashing of state.range(0) bytes; outSize must not exceed the 64 bytes of out.
void Ours(benchmark::State& state, std::uint8_t id, std::size_t outSize, bool portable = false)
{
    // The choice of code is a setting outside the call, so it is made before the loop and stays
    // untimed.
    tamber::instructionsets::SetPortableOnly(portable);
    const auto message = Message(std::size_t(state.range(0)));
    std::uint8_t out[64];
    for (auto _ : state) {
        tamber::HashByAlgorithm(id, message.data(), message.size(), out, outSize);
        benchmark::DoNotOptimize(out);
    }
    // Put back so that benchmarks running after a portable one are not held to the portable code
    // too.
    tamber::instructionsets::SetPortableOnly(false);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * state.range(0));
}

void Evp(benchmark::State& state, const char* name)
{
    const auto message = Message(std::size_t(state.range(0)));
    // Fetched once ahead of the loop, so the lookup by name is not timed with each digest. Null
    // means that no loaded provider offers the name; the benchmark is then skipped with an error.
    EVP_MD* md = EVP_MD_fetch(nullptr, name, nullptr);
    if (md == nullptr) {
        state.SkipWithError("digest not offered by OpenSSL");
        return;
    }
    std::uint8_t out[64];
    unsigned int outLength = 0;
    for (auto _ : state) {
        EVP_Digest(message.data(), message.size(), out, &outLength, md, nullptr);
        benchmark::DoNotOptimize(out);
    }
    // A fetched EVP_MD is owned by the caller and must be released.
    EVP_MD_free(md);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * state.range(0));
}

void OursSha256(benchmark::State& s)
{
    Ours(s, tamber::HASH_SHA2_256, 32);
}
void ReferenceSha256(benchmark::State& s)
{
    Evp(s, "SHA256");
}
void OursSha512(benchmark::State& s)
{
    Ours(s, tamber::HASH_SHA2_512, 64);
}
void ReferenceSha512(benchmark::State& s)
{
    Evp(s, "SHA512");
}
// Ours held to the portable code (no SHA or AVX2 instructions).
void OursSha256PortableCode(benchmark::State& s)
{
    Ours(s, tamber::HASH_SHA2_256, 32, true);
}
// The portable setting does not reach OpenSSL, which still picks its own code for the processor.
void ReferenceSha256PortableCode(benchmark::State& s)
{
    Evp(s, "SHA256");
}
void OursSha512PortableCode(benchmark::State& s)
{
    Ours(s, tamber::HASH_SHA2_512, 64, true);
}
void ReferenceSha512PortableCode(benchmark::State& s)
{
    Evp(s, "SHA512");
}
void OursSha3_256(benchmark::State& s)
{
    Ours(s, tamber::HASH_SHA3_256, 32);
}
void ReferenceSha3_256(benchmark::State& s)
{
    Evp(s, "SHA3-256");
}
void OursKeccak256AsSha3_256(benchmark::State& s)
{
    Ours(s, tamber::HASH_KECCAK256, 32);
}
// The two differ in padding, so the outputs differ but the work matches: both absorb 136-byte
// blocks, making 1 permutation for 64 bytes and 7711 for 1 MiB.
void ReferenceKeccak256AsSha3_256(benchmark::State& s)
{
    Evp(s, "SHA3-256");
}
void OursRipemd160(benchmark::State& s)
{
    Ours(s, tamber::HASH_RIPEMD160, 20);
}
void ReferenceRipemd160(benchmark::State& s)
{
    Evp(s, "RIPEMD160");
}
void OursBlake2b512(benchmark::State& s)
{
    Ours(s, tamber::HASH_BLAKE2B, 64);
}
void ReferenceBlake2b512(benchmark::State& s)
{
    Evp(s, "BLAKE2B-512");
}

void OursBlake2b512Sodium(benchmark::State& s)
{
    Ours(s, tamber::HASH_BLAKE2B, 64);
}
void ReferenceBlake2b512Sodium(benchmark::State& state)
{
    // Returns 1 when already initialised, as on repeated runs, so only a negative result is a
    // failure.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium did not start");
    const auto message = Message(std::size_t(state.range(0)));
    std::uint8_t out[64];
    for (auto _ : state) {
        // No key and a 64-byte output, matching the digest size on our side.
        crypto_generichash(out, sizeof out, message.data(), message.size(), nullptr, 0);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * state.range(0));
}

} // namespace

// Pastes the name onto both prefixes, so each pair needs an Ours and a Reference function with the
// same ending. The caller supplies the last semicolon.
#define DIGEST_PAIR(name)                                                                                    \
    BENCHMARK(Ours##name)->Arg(64)->Arg(1 << 20);                                                            \
    BENCHMARK(Reference##name)->Arg(64)->Arg(1 << 20)

DIGEST_PAIR(Sha256);
DIGEST_PAIR(Sha512);
DIGEST_PAIR(Sha256PortableCode);
DIGEST_PAIR(Sha512PortableCode);
DIGEST_PAIR(Sha3_256);
DIGEST_PAIR(Keccak256AsSha3_256);
DIGEST_PAIR(Ripemd160);
DIGEST_PAIR(Blake2b512);
DIGEST_PAIR(Blake2b512Sodium);

KETTARA_BENCH_MAIN();
