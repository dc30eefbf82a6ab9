// Fiat values of coin amounts beside the bare 256-bit multiply and divide of the same numbers:
// 100,000 conversions per iteration over a table of random amounts, one price and one multiplier
// (10^18 base units per coin). The lock, the two lookups and the amount's state are our overhead.
//   OursFiatValue / ReferenceFiatValue

#include "Ratio.h"

#include "bridge/KtLib.h"
#include "models/KtCurrencies.h"
#include "models/KtFiatCurrencies.h"


#include <random>
#include <vector>

namespace {

constexpr int kCalls = 100000;
const auto kCoin = KtInfo::WalletTypeE(0x1000000);

class Currencies : public KtCurrencies {
public:
    Currencies()
        : KtCurrencies(nullptr, nullptr, nullptr)
    {
    }
    bool currencyMultiplier(KtInfo::WalletTypeE type, uint256_t *multiplier) const override
    {
        if (type != kCoin)
            return false;
        *multiplier = uint256_t(1000000000000000000ull);
        return true;
    }
};

struct Table {
    Table()
    {
        std::mt19937_64 rng(20261217);
        for (int i = 0; i < 1024; ++i)
            amounts.push_back(KtAmount(uint256_t(0, 0, rng() >> (rng() % 64), rng())));
    }
    std::vector<KtAmount> amounts;
    const uint256_t price = uint256_t(2345678901234ull);
    const uint256_t multiplier = uint256_t(1000000000000000000ull);
};

const Table &table()
{
    static const Table t;
    return t;
}

void OursFiatValue(benchmark::State &state)
{
    KtLib lib;
    Currencies currencies;
    KtFiatCurrencies model(&lib, nullptr, &currencies);
    emit lib.exchangeFiatValueFilled(KtInfo::EC_NO_ERROR,
        {qMakePair(qMakePair(kCoin, KtInfo::FT_USDollar), KtInfo::CurrencyValuesS{table().price, {}, {}})});
    const auto &amounts = table().amounts;
    for (auto _ : state) {
        for (int i = 0; i < kCalls; ++i) {
            KtAmount value = model.fiatValue(kCoin, amounts[size_t(i) & 1023]);
            benchmark::DoNotOptimize(value);
        }
    }
}

void ReferenceFiatValue(benchmark::State &state)
{
    const Table &t = table();
    for (auto _ : state) {
        for (int i = 0; i < kCalls; ++i) {
            uint256_t value = t.amounts[size_t(i) & 1023].value * t.price / t.multiplier;
            benchmark::DoNotOptimize(value);
        }
    }
}

} // namespace

BENCHMARK(OursFiatValue)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceFiatValue)->Unit(benchmark::kMillisecond);

KETTARA_BENCH_MAIN();
