// AES-256-CBC: our cipher beside OpenSSL's EVP, both on the processor's AES instructions where it
// has them. The *PortableCode cases hold ours to its portable (constant-time) code; beside them,
// OPENSSL_ia32cap="~0x200000200000000" turns OpenSSL's AES instructions off for a second run.
#include "Ratio.h"
#include "codec/Aes256.h"
#include "codec/InstructionSets.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

const uint8_t kKey[32]
    = { 0x60, 0x3d, 0xeb, 0x10, 0x15, 0xca, 0x71, 0xbe, 0x2b, 0x73, 0xae, 0xf0, 0x85, 0x7d, 0x77, 0x81, 0x1f,
          0x35, 0x2c, 0x07, 0x3b, 0x61, 0x08, 0xd7, 0x2d, 0x98, 0x10, 0xa3, 0x09, 0x14, 0xdf, 0xf4 };
const uint8_t kIv[16] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 };

template <bool Encrypt, bool Portable = false> void Ours(benchmark::State& state)
{
    tamber::instructionsets::SetPortableOnly(Portable);
    std::vector<uint8_t> buf(static_cast<size_t>(state.range(0)), 0x20);
    tamber::Aes256Context ctx;
    tamber::Aes256ExpandKey(ctx, kKey);
    std::copy(kIv, kIv + 16, ctx.iv);
    for (auto _ : state) {
        if (Encrypt)
            tamber::Aes256CbcEncrypt(ctx, buf.data(), static_cast<uint32_t>(buf.size()));
        else
            tamber::Aes256CbcDecrypt(ctx, buf.data(), static_cast<uint32_t>(buf.size()));
        benchmark::DoNotOptimize(buf.data());
    }
    tamber::instructionsets::SetPortableOnly(false);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

template <bool Encrypt> void Reference(benchmark::State& state)
{
    std::vector<uint8_t> buf(static_cast<size_t>(state.range(0)), 0x20);
    EVP_CIPHER_CTX* evp = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(evp, EVP_aes_256_cbc(), nullptr, kKey, kIv, Encrypt ? 1 : 0);
    EVP_CIPHER_CTX_set_padding(evp, 0);
    int n = 0;
    for (auto _ : state) {
        EVP_CipherUpdate(evp, buf.data(), &n, buf.data(), static_cast<int>(buf.size()));
        benchmark::DoNotOptimize(buf.data());
    }
    EVP_CIPHER_CTX_free(evp);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

void OursAes256CbcEncrypt(benchmark::State& state)
{
    Ours<true>(state);
}
void ReferenceAes256CbcEncrypt(benchmark::State& state)
{
    Reference<true>(state);
}
void OursAes256CbcDecrypt(benchmark::State& state)
{
    Ours<false>(state);
}
void ReferenceAes256CbcDecrypt(benchmark::State& state)
{
    Reference<false>(state);
}

void OursAes256CbcEncryptPortableCode(benchmark::State& state)
{
    Ours<true, true>(state);
}
void ReferenceAes256CbcEncryptPortableCode(benchmark::State& state)
{
    Reference<true>(state);
}
void OursAes256CbcDecryptPortableCode(benchmark::State& state)
{
    Ours<false, true>(state);
}
void ReferenceAes256CbcDecryptPortableCode(benchmark::State& state)
{
    Reference<false>(state);
}

} // namespace

BENCHMARK(OursAes256CbcEncrypt)->Arg(1024)->Arg(64 * 1024);
BENCHMARK(ReferenceAes256CbcEncrypt)->Arg(1024)->Arg(64 * 1024);
BENCHMARK(OursAes256CbcDecrypt)->Arg(1024)->Arg(64 * 1024);
BENCHMARK(ReferenceAes256CbcDecrypt)->Arg(1024)->Arg(64 * 1024);
BENCHMARK(OursAes256CbcEncryptPortableCode)->Arg(1024);
BENCHMARK(ReferenceAes256CbcEncryptPortableCode)->Arg(1024);
BENCHMARK(OursAes256CbcDecryptPortableCode)->Arg(1024);
BENCHMARK(ReferenceAes256CbcDecryptPortableCode)->Arg(1024);

KETTARA_BENCH_MAIN();
