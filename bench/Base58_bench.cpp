// Base58 encoding and decoding of 32 B, 1 KiB and 100 KiB beside a plain OpenSSL BIGNUM version
// (repeated division and multiplication by 58^10, ten digits per step). Both are quadratic in the
// length: the time of the largest case over the middle one shows it.
#include "Ratio.h"
#include "codec/TextCodecs.h"

#include <openssl/bn.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr BN_ULONG kPow58_10 = 430804206899405824ull; // 58^10
constexpr int kDigitsPerStep = 10;

std::vector<uint8_t> Input(size_t n)
{
    std::mt19937_64 rng(n);
    std::vector<uint8_t> v(n);
    for (auto& b : v)
        b = static_cast<uint8_t>(rng());
    v[0] = 0; // one leading zero byte
    if (n > 1 && v[1] == 0)
        v[1] = 1;
    return v;
}

std::string BignumEncode(const uint8_t* data, size_t n)
{
    const char* alphabet = tamber::Base58Alphabets[0];
    size_t zeros = 0;
    while (zeros < n && data[zeros] == 0)
        ++zeros;
    BIGNUM* bn = BN_bin2bn(data + zeros, static_cast<int>(n - zeros), nullptr);
    std::string text;
    while (!BN_is_zero(bn)) {
        BN_ULONG r = BN_div_word(bn, kPow58_10);
        const bool last = BN_is_zero(bn);
        for (int k = 0; k < kDigitsPerStep && (!last || r != 0); ++k) {
            text += alphabet[r % 58];
            r /= 58;
        }
    }
    BN_free(bn);
    text.append(zeros, alphabet[0]);
    std::reverse(text.begin(), text.end());
    return text;
}

bool BignumDecode(const std::string& text, std::vector<uint8_t>& out)
{
    const char* alphabet = tamber::Base58Alphabets[0];
    size_t zeros = 0;
    while (zeros < text.size() && text[zeros] == alphabet[0])
        ++zeros;
    BIGNUM* bn = BN_new();
    BN_zero(bn);
    for (size_t i = zeros; i < text.size(); i += kDigitsPerStep) {
        BN_ULONG chunk = 0, factor = 1;
        for (size_t k = i; k < std::min(text.size(), i + kDigitsPerStep); ++k) {
            const char* p = std::strchr(alphabet, text[k]);
            if (p == nullptr || *p == '\0') {
                BN_free(bn);
                return false;
            }
            chunk = chunk * 58 + static_cast<BN_ULONG>(p - alphabet);
            factor *= 58;
        }
        BN_mul_word(bn, factor);
        BN_add_word(bn, chunk);
    }
    out.assign(zeros + static_cast<size_t>(BN_num_bytes(bn)), 0);
    BN_bn2bin(bn, out.data() + zeros);
    BN_free(bn);
    return true;
}

void OursBase58Encode(benchmark::State& state)
{
    const auto in = Input(static_cast<size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(tamber::Base58Encode(in.data(), in.size(), 0));
}

void ReferenceBase58Encode(benchmark::State& state)
{
    const auto in = Input(static_cast<size_t>(state.range(0)));
    if (BignumEncode(in.data(), in.size()) != tamber::Base58Encode(in.data(), in.size(), 0))
        state.SkipWithError("the reference disagrees with ours");
    for (auto _ : state)
        benchmark::DoNotOptimize(BignumEncode(in.data(), in.size()));
}

void OursBase58Decode(benchmark::State& state)
{
    const auto in = Input(static_cast<size_t>(state.range(0)));
    const std::string text = tamber::Base58Encode(in.data(), in.size(), 0);
    std::vector<uint8_t> out;
    for (auto _ : state) {
        tamber::Base58Decode(text, out, 0);
        benchmark::DoNotOptimize(out.data());
    }
}

void ReferenceBase58Decode(benchmark::State& state)
{
    const auto in = Input(static_cast<size_t>(state.range(0)));
    const std::string text = tamber::Base58Encode(in.data(), in.size(), 0);
    std::vector<uint8_t> out;
    if (!BignumDecode(text, out) || out != in)
        state.SkipWithError("the reference disagrees with ours");
    for (auto _ : state) {
        BignumDecode(text, out);
        benchmark::DoNotOptimize(out.data());
    }
}

} // namespace

BENCHMARK(OursBase58Encode)->Arg(32)->Arg(1024)->Arg(100 * 1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReferenceBase58Encode)->Arg(32)->Arg(1024)->Arg(100 * 1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(OursBase58Decode)->Arg(32)->Arg(1024)->Arg(100 * 1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReferenceBase58Decode)->Arg(32)->Arg(1024)->Arg(100 * 1024)->Unit(benchmark::kMicrosecond);

KETTARA_BENCH_MAIN();
