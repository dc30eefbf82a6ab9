// Solana address rules per call: the address type of a base58 text (decoding and the Ed25519
// curve test) and the associated token account of a wallet and a mint (the program-derived
// address search), beside @solana/web3.js and @solana/spl-token on the same inputs (run once
// under node; their time per call enters as the manual time of each iteration).
#include "Ratio.h"

#include "codec/Ed25519.h"
#include "codec/TextCodecs.h"
#include "currency/CurrencySolana.h"

#include <tamberlib/AddressTypes.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string RandomKeyText(std::mt19937_64& rng, int onCurve)
{
    for (;;) {
        uint8_t key[32];
        for (auto& b : key)
            b = static_cast<uint8_t>(rng());
        if (onCurve < 0 || tamber::Ed25519IsOnCurve(key) == onCurve)
            return tamber::Base58Encode(key, sizeof key, 0);
    }
}

// Wallets and token accounts alike, as a receiver field gets them.
const std::vector<std::string>& Addresses()
{
    static const std::vector<std::string> list = [] {
        std::mt19937_64 rng(11);
        std::vector<std::string> out;
        for (int i = 0; i < 256; ++i)
            out.push_back(RandomKeyText(rng, -1));
        return out;
    }();
    return list;
}

const std::vector<std::pair<std::string, std::string>>& WalletsAndMints()
{
    static const std::vector<std::pair<std::string, std::string>> list = [] {
        std::mt19937_64 rng(12);
        std::vector<std::pair<std::string, std::string>> out;
        for (int i = 0; i < 64; ++i)
            out.emplace_back(RandomKeyText(rng, 1), RandomKeyText(rng, -1));
        return out;
    }();
    return list;
}

// The reference's nanoseconds per call on the given input lines, or 0 when node did not run.
double ReferenceNanoseconds(const std::string& mode, const std::vector<std::string>& lines)
{
    std::string dir = __FILE__;
    dir = dir.substr(0, dir.rfind('/')) + "/../tests/oracles";
    char name[] = "/tmp/kettara-bench-XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0)
        return 0;
    FILE* f = fdopen(fd, "w");
    std::fprintf(f, "%s\n", mode.c_str());
    for (const auto& l : lines)
        std::fprintf(f, "%s\n", l.c_str());
    std::fclose(f);
    const std::string cmd = "cd '" + dir + "' && node solana_timing.js < " + name;
    FILE* p = popen(cmd.c_str(), "r");
    double ns = 0;
    if (p == nullptr || std::fscanf(p, "%lf", &ns) != 1)
        ns = 0;
    if (p != nullptr)
        pclose(p);
    std::remove(name);
    return ns;
}

void Reference(benchmark::State& state, double nanoseconds)
{
    if (nanoseconds <= 0) {
        state.SkipWithError("node with @solana/web3.js did not run");
        return;
    }
    for (auto _ : state)
        state.SetIterationTime(nanoseconds * 1e-9);
}

void OursAddressType(benchmark::State& state)
{
    tamber::CurrencySolana sol;
    const auto& addresses = Addresses();
    size_t i = 0;
    for (auto _ : state) {
        // Manual time on both sides, so that the two runs pair up in the ratio table.
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(sol.AddressType(addresses[i++ % addresses.size()].c_str()));
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

void ReferenceAddressType(benchmark::State& state)
{
    static const double ns = ReferenceNanoseconds("address", Addresses());
    Reference(state, ns);
}

void OursAssociatedAccount(benchmark::State& state)
{
    tamber::CurrencySolana sol;
    const auto& pairs = WalletsAndMints();
    size_t i = 0;
    for (auto _ : state) {
        const auto& [wallet, mint] = pairs[i++ % pairs.size()];
        const auto start = std::chrono::steady_clock::now();
        const std::string account = sol.AddressForType(wallet, AT_SolanaToken, mint.c_str());
        benchmark::DoNotOptimize(account.data());
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (account.empty())
            state.SkipWithError("no account derived");
    }
}

void ReferenceAssociatedAccount(benchmark::State& state)
{
    static const double ns = [] {
        std::vector<std::string> lines;
        for (const auto& [wallet, mint] : WalletsAndMints())
            lines.push_back(wallet + " " + mint);
        return ReferenceNanoseconds("account", lines);
    }();
    Reference(state, ns);
}

} // namespace

BENCHMARK(OursAddressType)->Arg(256)->UseManualTime();
BENCHMARK(ReferenceAddressType)->Arg(256)->UseManualTime();
BENCHMARK(OursAssociatedAccount)->Arg(64)->UseManualTime();
BENCHMARK(ReferenceAssociatedAccount)->Arg(64)->UseManualTime();

KETTARA_BENCH_MAIN()
