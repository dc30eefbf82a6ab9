// Generation of one unsigned transaction per family through tl_GenerateUnsignedTransaction with
// every field given (nothing fetched: the entry checks, the family's preparation and the chain's
// build), beside the chain's reference library building the same transaction under node (its time
// per transaction enters as the manual time of each iteration).

#include "Ratio.h"

#if __has_include("emulator/Emulator.h")
#define KETTARA_HAVE_EMULATOR 1
#include "core/LibraryInstance.h"
#include "emulator/DeviceCommands.h"
#include "emulator/Emulator.h"
#include "fakehid/FakeHid.h"

#include <tamberlib/TamberLib.h>

#include <sys/mman.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

enum Family { kEvm = 0, kXrp = 1, kStellar = 2, kSolana = 3 };
const char* const kFamilyNames[] = { "evm", "xrp", "stellar", "solana" };

// The reference's nanoseconds per transaction, or 0 when node did not run.
double ReferenceNanoseconds(const char* family)
{
    std::string dir = __FILE__;
    dir = dir.substr(0, dir.rfind('/')) + "/../tests/oracles";
    const std::string cmd = "cd '" + dir + "' && echo " + family + " | node generation_timing.js";
    FILE* p = popen(cmd.c_str(), "r");
    double ns = 0;
    if (p == nullptr || std::fscanf(p, "%lf", &ns) != 1)
        ns = 0;
    if (p != nullptr)
        pclose(p);
    return ns;
}

void ReferenceGenerate(benchmark::State& state)
{
    static std::map<int64_t, double> measured;
    if (!measured.count(state.range(0)))
        measured[state.range(0)] = ReferenceNanoseconds(kFamilyNames[state.range(0)]);
    const double ns = measured[state.range(0)];
    if (ns <= 0) {
        state.SkipWithError("node or the reference library did not run");
        return;
    }
    for (auto _ : state)
        state.SetIterationTime(ns * 1e-9);
}

#ifdef KETTARA_HAVE_EMULATOR
template <typename Arm> Arm Zero()
{
    Arm arm;
    std::memset(&arm, 0, sizeof arm);
    return arm;
}

void OursGenerate(benchmark::State& state)
{
    auto emulator = std::make_shared<emu::Emulator>();
    emu::DeviceCommands commands{ *emulator };
    emulator->SetStrict(false);
    emulator->SetRecording(false);
    commands.State()->major = 3;
    fakehid::AddDevice("bench:generate", emulator);
    const std::string table = "/kettara-bench-generate-" + std::to_string(::getpid());
    tamber::AttachOptions options;
    options.tableName = table;
    tamber::LibraryAttach(std::move(options));
    if (tl_Init(nullptr, nullptr, 1, 0, 0) != 0)
        state.SkipWithError("tl_Init failed");

    auto evm = Zero<evmTransactionParametersS>();
    std::snprintf(evm.destination, sizeof evm.destination, "%s", std::string(40, '1').c_str());
    evm.amount[0] = 1000000007;
    evm.gasLimit = 21000;
    evm.gasPrice = 20000000000ull;
    evm.priorityFee = -1;
    evm.chainId = 1337;
    std::snprintf(evm.currencyTicker, sizeof evm.currencyTicker, "ETH");
    auto xrp = Zero<rippleTransactionParametersS>();
    std::snprintf(xrp.destination, sizeof xrp.destination, "rPT1Sjq2YGrBMTttX4GZHjKu9dyfzbpAYe");
    xrp.amount[0] = 1234567;
    xrp.fee = 12;
    xrp.destinationTag = "4242";
    auto xlm = Zero<stellarTransactionParametersS>();
    std::snprintf(
        xlm.destination, sizeof xlm.destination, "GCEZWKCA5VLDNRLN3RPRJMRZOX3Z6G5CHCGSNFHEYVXM3XOJMDS674JZ");
    xlm.amount[0] = 25000000;
    xlm.fee = 100;
    xlm.memo = "mhello";
    auto sol = Zero<solanaTransactionParametersS>();
    std::snprintf(sol.destination, sizeof sol.destination, "9xQeWvG816bUx9EPjHmaT23yvVM2ZWbrrpZb9PusVFin");
    sol.amount[0] = 1000;
    std::memset(sol.refBlockHash, 0x5A, sizeof sol.refBlockHash);

    struct Case {
        uint32_t type;
        const char* from;
        void* arm;
    } const cases[] = {
        { WT_ethereum, "1111111111111111111111111111111111111112", &evm },
        { WT_ripple, "rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh", &xrp },
        { WT_stellar, "GBRPYHIL2CI3FNQ4BXLFMNDLFJUNPU2HY3ZMFSHONUCEOASW7QC7OX2H", &xlm },
        { WT_solana, "4Nd1mBQtrMJVYVfKf2PJy9NZUZdTAsp7D4xWLs4gDB4T", &sol },
    };
    const Case& c = cases[state.range(0)];
    std::vector<uint8_t> transaction;
    uint64_t i = 0;
    for (auto _ : state) {
        ++i;
        evm.nonce = int64_t(i);
        xrp.nonce = 77 + i;
        xlm.nonce = 100 + i;
        const auto start = std::chrono::steady_clock::now();
        const uint16_t status = tl_GenerateUnsignedTransaction(
            1, c.type, &transaction, c.from, static_cast<generateTransactionParameters*>(c.arm));
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (status != EC_NO_ERROR) {
            state.SkipWithError("generation failed");
            break;
        }
        benchmark::DoNotOptimize(transaction.data());
    }
    tl_Finish();
    tamber::LibraryDetach();
    fakehid::RemoveDevice("bench:generate");
    ::shm_unlink(table.c_str());
}
#else
void OursGenerate(benchmark::State& state)
{
    state.SkipWithError("built without the emulator (KETTARA_BUILD_TESTS=OFF)");
    for (auto _ : state) { }
}
#endif

} // namespace

BENCHMARK(OursGenerate)->DenseRange(kEvm, kSolana)->UseManualTime();
BENCHMARK(ReferenceGenerate)->DenseRange(kEvm, kSolana)->UseManualTime();

KETTARA_BENCH_MAIN();
