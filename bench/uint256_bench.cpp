// uint256_t multiply, divide and decimal text beside boost::multiprecision::uint256_t and GMP's mpz.
// Each case runs over the same table of random operands on every side. The argument is the
// size in bits of the operands (multiply, text) or of the divisor (divide, the dividend has 256).
//   Ours<Op>Boost / Reference<Op>Boost   against boost::multiprecision
//   Ours<Op>Gmp   / Reference<Op>Gmp     against mpz (products reduced modulo 2^256 like ours)
// boost::multiprecision text output trips a false -Wrestrict of GCC 12 inside its own header.
#pragma GCC diagnostic ignored "-Wrestrict"

#include "Ratio.h"

#include <tamberlib/uint256_t.h>

#include <boost/multiprecision/cpp_int.hpp>
#include <gmp.h>

#include <array>
#include <random>
#include <string>
#include <vector>

namespace {

using Boost256 = boost::multiprecision::uint256_t;

constexpr size_t kOperands = 256;

// Random values of the given size in bits, as hexadecimal texts (the one form all three read).
std::vector<std::string> RandomHex(unsigned bits, unsigned seed)
{
    std::mt19937_64 rng(seed);
    std::vector<std::string> out;
    for (size_t i = 0; i < kOperands; ++i) {
        std::string hex;
        for (unsigned b = 0; b < bits; b += 4) {
            unsigned nibble = rng() % 16;
            if (b == 0)
                nibble |= 8; // exactly `bits` bits
            hex += "0123456789abcdef"[nibble];
        }
        out.push_back(hex);
    }
    return out;
}

std::vector<uint256_t> Ours(const std::vector<std::string>& hex)
{
    std::vector<uint256_t> v;
    for (const auto& h : hex)
        v.emplace_back("0x" + h);
    return v;
}

std::vector<Boost256> Boost(const std::vector<std::string>& hex)
{
    std::vector<Boost256> v;
    for (const auto& h : hex)
        v.emplace_back("0x" + h);
    return v;
}

class Mpz {
public:
    explicit Mpz(const std::string& hex = "0") { mpz_init_set_str(v_, hex.c_str(), 16); }
    Mpz(const Mpz& o) { mpz_init_set(v_, o.v_); }
    Mpz& operator=(const Mpz&) = delete;
    ~Mpz() { mpz_clear(v_); }
    mpz_ptr get() { return v_; }
    mpz_srcptr get() const { return v_; }

private:
    mpz_t v_;
};

std::vector<Mpz> Gmp(const std::vector<std::string>& hex)
{
    std::vector<Mpz> v;
    v.reserve(hex.size());
    for (const auto& h : hex)
        v.emplace_back(h);
    return v;
}

unsigned Bits(const benchmark::State& state)
{
    return unsigned(state.range(0));
}

// ---- multiply ----

template <typename T> void Multiply(benchmark::State& state, const std::vector<T>& a, const std::vector<T>& b)
{
    size_t i = 0;
    for (auto _ : state) {
        T r = a[i] * b[i];
        benchmark::DoNotOptimize(r);
        i = (i + 1) % kOperands;
    }
}

void OursMultiply(benchmark::State& state)
{
    Multiply(state, Ours(RandomHex(Bits(state), 1)), Ours(RandomHex(Bits(state), 2)));
}

void ReferenceMultiplyBoost(benchmark::State& state)
{
    Multiply(state, Boost(RandomHex(Bits(state), 1)), Boost(RandomHex(Bits(state), 2)));
}

void ReferenceMultiplyGmp(benchmark::State& state)
{
    const auto a = Gmp(RandomHex(Bits(state), 1)), b = Gmp(RandomHex(Bits(state), 2));
    Mpz r;
    size_t i = 0;
    for (auto _ : state) {
        mpz_mul(r.get(), a[i].get(), b[i].get());
        mpz_tdiv_r_2exp(r.get(), r.get(), 256);
        benchmark::DoNotOptimize(r.get());
        i = (i + 1) % kOperands;
    }
}

// ---- divide (quotient and remainder of a 256-bit dividend) ----

template <typename T, typename Div>
void Divide(benchmark::State& state, const std::vector<T>& a, const std::vector<T>& b, Div div)
{
    size_t i = 0;
    for (auto _ : state) {
        div(a[i], b[i]);
        i = (i + 1) % kOperands;
    }
}

void OursDivide(benchmark::State& state)
{
    Divide(state, Ours(RandomHex(256, 3)), Ours(RandomHex(Bits(state), 4)), [](const auto& a, const auto& b) {
        auto qr = divmod(a, b);
        benchmark::DoNotOptimize(qr);
    });
}

void ReferenceDivideBoost(benchmark::State& state)
{
    Divide(
        state, Boost(RandomHex(256, 3)), Boost(RandomHex(Bits(state), 4)), [](const auto& a, const auto& b) {
            Boost256 q, r;
            boost::multiprecision::divide_qr(a, b, q, r);
            benchmark::DoNotOptimize(q);
            benchmark::DoNotOptimize(r);
        });
}

void ReferenceDivideGmp(benchmark::State& state)
{
    const auto a = Gmp(RandomHex(256, 3)), b = Gmp(RandomHex(Bits(state), 4));
    Mpz q, r;
    size_t i = 0;
    for (auto _ : state) {
        mpz_tdiv_qr(q.get(), r.get(), a[i].get(), b[i].get());
        benchmark::DoNotOptimize(q.get());
        benchmark::DoNotOptimize(r.get());
        i = (i + 1) % kOperands;
    }
}

// ---- decimal text ----

template <typename T> void ToDecimal(benchmark::State& state, const std::vector<T>& a)
{
    size_t i = 0;
    for (auto _ : state) {
        std::string s = a[i].str();
        benchmark::DoNotOptimize(s);
        i = (i + 1) % kOperands;
    }
}

void OursToDecimal(benchmark::State& state)
{
    ToDecimal(state, Ours(RandomHex(Bits(state), 5)));
}

void ReferenceToDecimalBoost(benchmark::State& state)
{
    ToDecimal(state, Boost(RandomHex(Bits(state), 5)));
}

void ReferenceToDecimalGmp(benchmark::State& state)
{
    const auto a = Gmp(RandomHex(Bits(state), 5));
    size_t i = 0;
    for (auto _ : state) {
        // Into a std::string like the others, sized by GMP's own bound.
        std::string s(mpz_sizeinbase(a[i].get(), 10) + 2, '\0');
        mpz_get_str(s.data(), 10, a[i].get());
        s.resize(std::char_traits<char>::length(s.c_str()));
        benchmark::DoNotOptimize(s);
        i = (i + 1) % kOperands;
    }
}

// Ours is registered once per reference so that each pair shows its own ratio.
void OursMultiplyBoost(benchmark::State& s)
{
    OursMultiply(s);
}
void OursMultiplyGmp(benchmark::State& s)
{
    OursMultiply(s);
}
void OursDivideBoost(benchmark::State& s)
{
    OursDivide(s);
}
void OursDivideGmp(benchmark::State& s)
{
    OursDivide(s);
}
void OursToDecimalBoost(benchmark::State& s)
{
    OursToDecimal(s);
}
void OursToDecimalGmp(benchmark::State& s)
{
    OursToDecimal(s);
}

} // namespace

BENCHMARK(OursMultiplyBoost)->Arg(128)->Arg(256);
BENCHMARK(ReferenceMultiplyBoost)->Arg(128)->Arg(256);
BENCHMARK(OursMultiplyGmp)->Arg(128)->Arg(256);
BENCHMARK(ReferenceMultiplyGmp)->Arg(128)->Arg(256);
BENCHMARK(OursDivideBoost)->Arg(64)->Arg(128)->Arg(200);
BENCHMARK(ReferenceDivideBoost)->Arg(64)->Arg(128)->Arg(200);
BENCHMARK(OursDivideGmp)->Arg(64)->Arg(128)->Arg(200);
BENCHMARK(ReferenceDivideGmp)->Arg(64)->Arg(128)->Arg(200);
BENCHMARK(OursToDecimalBoost)->Arg(64)->Arg(256);
BENCHMARK(ReferenceToDecimalBoost)->Arg(64)->Arg(256);
BENCHMARK(OursToDecimalGmp)->Arg(64)->Arg(256);
BENCHMARK(ReferenceToDecimalGmp)->Arg(64)->Arg(256);

KETTARA_BENCH_MAIN();
