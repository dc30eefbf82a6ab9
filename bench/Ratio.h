#pragma once
// Benchmarks come in pairs named Ours<Case> and Reference<Case> (say OursSha256 and
// ReferenceSha256), registered with the same arguments.
// RatioReporter prints the usual table and then, for every pair of one run, ours / reference
// (above 1 means we are slower). Use KETTARA_BENCH_MAIN() instead of BENCHMARK_MAIN().
// On a busy machine, --benchmark_repetitions=N --benchmark_enable_random_interleaving=true
// steadies the figures: each side's time is then the median of its repetitions.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace kbench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.iterations == 0)
                continue;
            std::string name = r.benchmark_name();
            // A benchmark timed by hand or by the wall clock pairs with its plain reference.
            for (const char* suffix : {"/manual_time", "/real_time"}) {
                const std::string tail(suffix);
                if (name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0)
                    name.resize(name.size() - tail.size());
            }
            double t = r.GetAdjustedRealTime();
            auto slash = name.find('/');
            if (slash == std::string::npos)
                continue;
            std::string side = name.substr(0, slash), rest = name.substr(slash + 1);
            if (side.rfind("Ours", 0) == 0)
                ours_[side.substr(4) + "/" + rest].push_back(t);
            else if (side.rfind("Reference", 0) == 0)
                refs_[side.substr(9) + "/" + rest].push_back(t);
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-60s %12s\n", "case", "ours/ref");
        for (auto& [key, times] : ours_) {
            auto it = refs_.find(key);
            if (it == refs_.end())
                continue;
            const double reference = Median(it->second);
            if (reference > 0)
                std::printf("%-60s %12.3f\n", key.c_str(), Median(times) / reference);
        }
    }

private:
    static double Median(std::vector<double>& times)
    {
        std::sort(times.begin(), times.end());
        const std::size_t n = times.size();
        return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    }

    std::map<std::string, std::vector<double>> ours_, refs_;
};

}  // namespace kbench

#define KETTARA_BENCH_MAIN()                                           \
    int main(int argc, char** argv)                                    \
    {                                                                  \
        benchmark::Initialize(&argc, argv);                            \
        kbench::RatioReporter reporter;                                \
        benchmark::RunSpecifiedBenchmarks(&reporter);                  \
        benchmark::Shutdown();                                         \
        return 0;                                                      \
    }
