// ChaCha20-Poly1305 seal followed by open (empty associated data), ours beside OpenSSL's EVP
// (which has vector code for both halves), at 1 KiB and 64 KiB.
#include "Ratio.h"
#include "codec/ChaCha20Poly1305.h"

#include <openssl/evp.h>

#include <cstdint>
#include <vector>

namespace {

const uint8_t kKey[32] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
    25, 26, 27, 28, 29, 30, 31, 32 };
const uint8_t kNonce[12] = { 7, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8 };

std::vector<uint8_t> Message(std::size_t n)
{
    std::vector<uint8_t> m(n);
    for (std::size_t i = 0; i < n; ++i)
        m[i] = static_cast<uint8_t>(i * 131 + 5);
    return m;
}

void OursSealOpen(benchmark::State& state)
{
    const auto plain = Message(static_cast<std::size_t>(state.range(0)));
    std::vector<uint8_t> sealed(plain.size() + 16), back(plain.size());
    for (auto _ : state) {
        tamber::ChaCha20Poly1305Seal(sealed.data(), kKey, kNonce, nullptr, 0, plain.data(), plain.size());
        if (!tamber::ChaCha20Poly1305Open(back.data(), kKey, kNonce, nullptr, 0, sealed.data(), sealed.size()))
            state.SkipWithError("open refused our own seal");
        benchmark::DoNotOptimize(back.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

void ReferenceSealOpen(benchmark::State& state)
{
    const auto plain = Message(static_cast<std::size_t>(state.range(0)));
    std::vector<uint8_t> sealed(plain.size() + 16), back(plain.size());
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    const int n = static_cast<int>(plain.size());
    for (auto _ : state) {
        int len = 0;
        EVP_EncryptInit_ex(ctx, EVP_chacha20_poly1305(), nullptr, kKey, kNonce);
        EVP_EncryptUpdate(ctx, sealed.data(), &len, plain.data(), n);
        EVP_EncryptFinal_ex(ctx, sealed.data() + n, &len);
        EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_AEAD_GET_TAG, 16, sealed.data() + n);
        EVP_DecryptInit_ex(ctx, EVP_chacha20_poly1305(), nullptr, kKey, kNonce);
        EVP_DecryptUpdate(ctx, back.data(), &len, sealed.data(), n);
        EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_AEAD_SET_TAG, 16, sealed.data() + n);
        if (EVP_DecryptFinal_ex(ctx, back.data() + n, &len) != 1)
            state.SkipWithError("OpenSSL refused its own seal");
        benchmark::DoNotOptimize(back.data());
    }
    EVP_CIPHER_CTX_free(ctx);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

} // namespace

BENCHMARK(OursSealOpen)->Arg(1024)->Arg(65536);
BENCHMARK(ReferenceSealOpen)->Arg(1024)->Arg(65536);

KETTARA_BENCH_MAIN();
