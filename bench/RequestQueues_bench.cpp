// Putting 10000 requests (each asked twice in a row) into the bridge's coalescing queues and its
// NFT queue, answered at once by a stand-in library, beside inserting the same keys into a QHash.
// The counters give the most workers running at once (peak_workers, sampled after each request),
// the most library calls at once (peak_in_library) and, for the NFT queue, the library record
// memory those calls held.
#include "bridge/KtLib.h"

#include "Ratio.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <atomic>

namespace {

constexpr int kRequests = 10000;

std::atomic<int> inside{ 0 };
std::atomic<int> peak{ 0 };

void enter()
{
    const int now = ++inside;
    int seen = peak.load();
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
}

uint16_t sDetails(uint32_t, const char*, transactionDataS*, char*)
{
    enter();
    --inside;
    return 0x9000;
}

uint16_t sUnspent(uint32_t, const char*, std::vector<unspentOutputS>*, uint8_t, char*)
{
    enter();
    --inside;
    return 0x9000;
}

uint16_t sTransactions(uint32_t, const char*, std::vector<transactionDataS>*, const char*, std::string*)
{
    enter();
    --inside;
    return 0x9000;
}

uint16_t sNft(uint32_t, const char*, nftHoldingS*, uint64_t* count)
{
    enter();
    *count = 0;
    --inside;
    return 0x9000;
}

void noFinish() {}

TlApi instantApi()
{
    TlApi api;
    api.Finish = noFinish;
    api.TransactionDetails = sDetails;
    api.UnspentTransactions = sUnspent;
    api.Transactions = sTransactions;
    api.WalletNftBalance = sNft;
    return api;
}

QStringList keys()
{
    QStringList out;
    for (int i = 0; i < kRequests; ++i)
        out.append(QStringLiteral("%1").arg(i / 2, 64, 16, QLatin1Char('0')));
    return out;
}

template <typename Put> void timeQueue(benchmark::State& state, Put put)
{
    const QStringList ids = keys();
    int mostThreads = 0;
    int mostWorkers = 0;
    for (auto _ : state) {
        state.PauseTiming();
        peak = 0;
        auto* lib = new KtLib(instantApi());
        state.ResumeTiming();
        for (const QString& id : ids) {
            put(*lib, id);
            mostWorkers = std::max(mostWorkers, lib->runningWorkerCount());
        }
        state.PauseTiming();
        lib->shutdown();
        delete lib;
        mostThreads = std::max(mostThreads, peak.load());
        state.ResumeTiming();
    }
    state.counters["peak_in_library"] = mostThreads;
    state.counters["peak_workers"] = mostWorkers;
    state.counters["items"] = kRequests;
}

void OursTransactionDetails(benchmark::State& state)
{
    timeQueue(state, [](KtLib& lib, const QString& id) { lib.TransactionDetails(KtInfo::WT_bitCoin, id, QString()); });
}

void OursUnspentTransactions(benchmark::State& state)
{
    timeQueue(state, [](KtLib& lib, const QString& id) { lib.UnspentTransactions(KtInfo::WT_bitCoin, id, false); });
}

void OursTransactions(benchmark::State& state)
{
    timeQueue(state, [](KtLib& lib, const QString& id) { lib.Transactions(KtInfo::WT_bitCoin, { id }); });
}

void OursNftBalance(benchmark::State& state)
{
    timeQueue(state, [](KtLib& lib, const QString& id) {
        lib.WalletBalance(KtInfo::WalletTypeE(int(0x2A000000u | 0x1000000u)), { id });
    });
    // Each running request worker holds 10000 records of 289 bytes.
    state.counters["peak_nft_MiB"] = state.counters["peak_in_library"] * 10000.0 * 289.0 / (1024.0 * 1024.0);
}

void referenceInsert(benchmark::State& state)
{
    const QStringList ids = keys();
    for (auto _ : state) {
        QHash<QString, int> hash;
        for (const QString& id : ids)
            hash.insert(id, 0);
        benchmark::DoNotOptimize(hash);
    }
    state.counters["items"] = kRequests;
}

void ReferenceTransactionDetails(benchmark::State& state)
{
    referenceInsert(state);
}
void ReferenceUnspentTransactions(benchmark::State& state)
{
    referenceInsert(state);
}
void ReferenceTransactions(benchmark::State& state)
{
    referenceInsert(state);
}
void ReferenceNftBalance(benchmark::State& state)
{
    referenceInsert(state);
}

} // namespace

BENCHMARK(OursTransactionDetails)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceTransactionDetails)->Unit(benchmark::kMillisecond);
BENCHMARK(OursUnspentTransactions)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceUnspentTransactions)->Unit(benchmark::kMillisecond);
BENCHMARK(OursTransactions)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceTransactions)->Unit(benchmark::kMillisecond);
BENCHMARK(OursNftBalance)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceNftBalance)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    kbench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
