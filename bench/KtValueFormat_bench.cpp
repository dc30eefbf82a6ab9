// KtValue::multipliedToString of random amounts at a multiplier of 10^18 (all places, and cut to
// two places; group separators on) beside boost::multiprecision's decimal text of the same
// amounts with the decimal point put in (and the fraction cut likewise).
//   OursFormat/<decimals> / ReferenceFormat/<decimals>
// boost::multiprecision text output trips a false -Wrestrict of GCC 12 inside its own header.
#pragma GCC diagnostic ignored "-Wrestrict"

#include "Ratio.h"

#include <QString>

#include "types/KtValue.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <random>
#include <string>
#include <vector>

namespace {

using Boost256 = boost::multiprecision::uint256_t;

constexpr size_t kAmounts = 10000;
constexpr size_t kPlaces = 18;

// Amounts of random sizes up to 256 bits, as hexadecimal texts (read by both sides).
std::vector<std::string> RandomHex()
{
    std::mt19937_64 rng(20261217);
    std::vector<std::string> out;
    for (size_t i = 0; i < kAmounts; ++i) {
        const unsigned bits = 1 + rng() % 256;
        std::string hex;
        for (unsigned b = 0; b < bits; b += 4)
            hex += "0123456789abcdef"[b == 0 ? 1 + rng() % 15 : rng() % 16];
        out.push_back(hex);
    }
    return out;
}

void OursFormat(benchmark::State& state)
{
    const int decimals = int(state.range(0));
    std::vector<KtAmount> amounts;
    for (const std::string& h : RandomHex())
        amounts.emplace_back(uint256_t("0x" + h));
    KtValue value;
    value.setMultiplier(KtAmount(uint256_t(1000000000000000000ull)));
    value.setSeparator(QStringLiteral("."));
    value.setGroupSeparator(QStringLiteral(","));
    value.setShowGroupSeparator(true);
    value.setDecimals(decimals);
    size_t i = 0;
    for (auto _ : state) {
        QString text = value.multipliedToString(amounts[i]);
        benchmark::DoNotOptimize(text);
        i = (i + 1) % amounts.size();
    }
    state.SetItemsProcessed(state.iterations());
}

void ReferenceFormat(benchmark::State& state)
{
    const int decimals = int(state.range(0));
    std::vector<Boost256> amounts;
    for (const std::string& h : RandomHex())
        amounts.emplace_back("0x" + h);
    size_t i = 0;
    for (auto _ : state) {
        std::string text = amounts[i].str();
        if (text.size() <= kPlaces)
            text.insert(0, kPlaces + 1 - text.size(), '0');
        text.insert(text.size() - kPlaces, 1, '.');
        if (decimals >= 0)
            text.resize(text.size() - kPlaces + size_t(decimals));
        benchmark::DoNotOptimize(text);
        i = (i + 1) % amounts.size();
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(OursFormat)->Arg(-1)->Arg(2);
BENCHMARK(ReferenceFormat)->Arg(-1)->Arg(2);

KETTARA_BENCH_MAIN();
