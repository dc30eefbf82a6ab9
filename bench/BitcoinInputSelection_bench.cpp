// Choosing the inputs of a Bitcoin-family transaction from 10,000 unspent outputs (ours: sort by
// the output key made once per output, accumulate until covered, lower-case the chosen ids)
// beside a plain sort-and-accumulate that compares keys built in every comparison and copies
// every candidate. Needed amounts that take 1, 100 and all outputs.
#include "Ratio.h"
#include "core/BitcoinInputSelection.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr size_t kOutputs = 10000;

const std::vector<unspentOutputS>& Candidates()
{
    static const std::vector<unspentOutputS> candidates = [] {
        std::mt19937_64 rng(7);
        std::vector<unspentOutputS> list(kOutputs);
        for (auto& o : list) {
            for (int i = 0; i < 64; ++i)
                o.txHash += "0123456789ABCDEF"[rng() % 16];
            o.index = uint32_t(rng() % 40);
            o.amount = 1000 + rng() % 1000000;
            o.addressType = 2;
        }
        return list;
    }();
    return candidates;
}

// About the value of the first n outputs in key order (the last case takes them all).
uint256_t Needed(int64_t n)
{
    return uint256_t(uint64_t(n) * 500000);
}

void OursSelect(benchmark::State& state)
{
    const uint256_t needed = Needed(state.range(0));
    for (auto _ : state) {
        tamber::BitcoinSelection selection;
        benchmark::DoNotOptimize(tamber::SelectBitcoinInputs(Candidates(), needed, &selection));
        benchmark::DoNotOptimize(selection.chosen.data());
    }
}

void ReferenceSelect(benchmark::State& state)
{
    const uint256_t needed = Needed(state.range(0));
    for (auto _ : state) {
        std::vector<unspentOutputS> sorted = Candidates();
        std::sort(sorted.begin(), sorted.end(), [](const unspentOutputS& a, const unspentOutputS& b) {
            return a.txHash + std::to_string(a.index) < b.txHash + std::to_string(b.index);
        });
        std::vector<unspentOutputS> chosen;
        uint256_t total;
        for (unspentOutputS& o : sorted) {
            if (total >= needed && !chosen.empty())
                break;
            total += o.amount;
            std::transform(o.txHash.begin(), o.txHash.end(), o.txHash.begin(),
                [](unsigned char c) { return char(std::tolower(c)); });
            chosen.push_back(o);
        }
        benchmark::DoNotOptimize(chosen.data());
    }
}

BENCHMARK(OursSelect)->Arg(1)->Arg(100)->Arg(int64_t(kOutputs) * 2)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceSelect)->Arg(1)->Arg(100)->Arg(int64_t(kOutputs) * 2)->Unit(benchmark::kMillisecond);

} // namespace

KETTARA_BENCH_MAIN()
