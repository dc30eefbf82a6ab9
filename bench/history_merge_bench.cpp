// The transaction list's merge of history answers: 10000 records (half Bitcoin, half EVM, one
// record in twenty a repeat of the one before), 200 of them deposits of exchange records, over 20
// wallets of each type, read as rows, expanded, cached per address, merged through the index of
// the shown rows and linked to the exchange records:
//   OursMergeEmpty/N / ReferenceMergeEmpty/N: N records into an empty list, beside std::sort and
//     std::unique of the same records' merge keys (type, direction, type's low bits, hash);
//   OursMergeRefresh/N / ReferenceMergeRefresh/N: the same answers again into the list that holds
//     their rows (every row matched, nothing added);
//   OursHeap/ReferenceHeap: the heap the list's rows and cache take after the 10000-record merge
//     (mallinfo2), beside the heap of the 10000 library records themselves; reported as manual
//     times of one second per GiB, so that the ratio line reads as the ratio of the two heaps.
// After the table: the 1000-record merge's time as a share of the 10000-record one's.

#include "Ratio.h"

#include "../tests/app/models/HistoryTesting.h"
#include "models/HistoryMerge.h"
#include "models/KtTransactions.h"

#include <QCoreApplication>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <tuple>

namespace {

constexpr int kWalletsPerType = 20;
constexpr int kExchangeRecords = 200;

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_history_merge";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

QString own(quint32 type, int i)
{
    return type == 0 ? QStringLiteral("1Own%1").arg(i, 30, 10, QLatin1Char('0')) : QStringLiteral("0x%1").arg(i, 40, 16, QLatin1Char('0'));
}

QString hashOf(quint32 type, int i)
{
    return QStringLiteral("%1%2").arg(type ? "e" : "b").arg(i, 63, 16, QLatin1Char('0')).toUpper();
}

// count records of the type: received from outside or sent with change, every twentieth a repeat.
std::vector<transactionDataS> records(quint32 type, int count)
{
    std::vector<transactionDataS> out;
    out.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        if (i % 20 == 19) {
            out.push_back(out.back());
            continue;
        }
        const std::string mine = own(type, i % kWalletsPerType).toStdString();
        const std::string other = type == 0 ? "1OtherOtherOtherOtherOtherOther" + std::to_string(i) : "0xffffffffffffffffffffffffffffffff" + std::to_string(10000000 + i);
        transactionDataS r;
        r.hash = hashOf(type, i).toStdString();
        const bool sent = i % 3 == 0;
        r.inputs.push_back(histtest::io(sent ? mine.c_str() : other.c_str(), 50000 + i, "prevhash"));
        r.outputs.push_back(histtest::io(sent ? other.c_str() : mine.c_str(), 40000 + i));
        if (sent)
            r.outputs.push_back(histtest::io(mine.c_str(), 9000));
        r.confirmations = 10;
        r.status = 1;
        r.time = 1600000000 + quint64(i);
        r.feeUnits = 21000;
        r.feeUnitPrice = 30;
        out.push_back(r);
    }
    return out;
}

struct Answer {
    quint32 type;
    QStringList addresses;
    QList<transactionDataS> entries;
};

QList<Answer> answers(int total)
{
    QList<Answer> list;
    for (quint32 type : {0u, 0x1000000u}) {
        Answer a{type, {}, {}};
        for (int w = 0; w < kWalletsPerType; ++w)
            a.addresses.append(own(type, w));
        const std::vector<transactionDataS> r = records(type, total / 2);
        a.entries = QList<transactionDataS>(r.begin(), r.end());
        list.append(a);
    }
    return list;
}

// The list over the wallets of both types, their exchange records stored, nothing shown yet.
struct Program {
    histtest::StandInWallets wallets;
    txtest::Selection selection;
    std::unique_ptr<KtTransactions> model;

    Program()
    {
        for (quint32 type : {0u, 0x1000000u}) {
            for (int w = 0; w < kWalletsPerType; ++w) {
                wallets.add({KtInfo::WalletTypeE(type), own(type, w), {}});
                selection.add({KtInfo::WalletTypeE(type), own(type, w), {}});
            }
        }
        model = std::make_unique<KtTransactions>(nullptr, nullptr, nullptr, &wallets, nullptr, nullptr, nullptr, nullptr);
        model->setRefreshHandler([](int, KtInfo::WalletTypeE, const QStringList &, bool) {});
        model->selectWallets(&selection.proxy);
        for (int k = 0; k < kExchangeRecords; ++k) {
            const quint32 type = k % 2 ? 0x1000000u : 0u;
            ExchangeRecord r;
            r.walletType = KtInfo::WalletTypeE(type);
            r.txHash = hashOf(type, k * 20 + 1);
            r.exchangeTxId = QString::number(k);
            r.status = KtInfo::ETS_Finished;
            model->upsertExchangeRecord(r, own(type, (k * 20 + 1) % kWalletsPerType));
        }
    }
    void merge(const QList<Answer> &list)
    {
        for (const Answer &a : list) {
            QMetaObject::invokeMethod(model.get(), "onTransactionsFilled", Qt::DirectConnection, Q_ARG(KtInfo::ErrorCodeE, KtInfo::EC_NO_ERROR),
                                      Q_ARG(KtInfo::walletTypeWithAddressS, KtInfo::walletTypeWithAddressS(KtInfo::WalletTypeE(a.type))),
                                      Q_ARG(QStringList, a.addresses), Q_ARG(QList<transactionDataS>, a.entries), Q_ARG(QString, QStringLiteral("bench")));
        }
    }
};

std::map<int, double> fastestEmpty; // records -> seconds

void OursMergeEmpty(benchmark::State &state)
{
    ensureApplication();
    const QList<Answer> list = answers(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<Program>();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        program->merge(list);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        auto &best = fastestEmpty[int(state.range(0))];
        best = best == 0 ? seconds : std::min(best, seconds);
        if (program->model->rowCount() == 0)
            state.SkipWithError("no rows");
        program.reset();
        state.ResumeTiming();
    }
}

void OursMergeRefresh(benchmark::State &state)
{
    ensureApplication();
    const QList<Answer> list = answers(int(state.range(0)));
    Program program;
    program.merge(list);
    const int rows = program.model->rowCount();
    for (auto _ : state)
        program.merge(list);
    if (program.model->rowCount() != rows)
        state.SkipWithError("rows changed in number");
}

// The merge keys of the same records, sorted and made unique.
void sortUniqueKeys(benchmark::State &state)
{
    const QList<Answer> list = answers(int(state.range(0)));
    for (auto _ : state) {
        std::vector<std::tuple<quint32, quint8, quint8, QString>> keys;
        for (const Answer &a : list) {
            for (const transactionDataS &r : a.entries)
                keys.emplace_back(a.type, quint8(r.outputs.size() > 1 ? 1 : 2), quint8(0), QString::fromStdString(r.hash));
        }
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        benchmark::DoNotOptimize(keys.data());
    }
}

void ReferenceMergeEmpty(benchmark::State &state) { sortUniqueKeys(state); }
void ReferenceMergeRefresh(benchmark::State &state) { sortUniqueKeys(state); }

double gib(std::size_t bytes)
{
    return double(bytes) / double(1ull << 30);
}

void OursHeap(benchmark::State &state)
{
    ensureApplication();
    const QList<Answer> list = answers(10000);
    for (auto _ : state) {
        auto program = std::make_unique<Program>();
        malloc_trim(0);
        const std::size_t before = mallinfo2().uordblks;
        program->merge(list);
        const std::size_t after = mallinfo2().uordblks;
        state.SetIterationTime(gib(after > before ? after - before : 0));
        state.counters["bytes"] = double(after - before);
        program.reset();
    }
}

void ReferenceHeap(benchmark::State &state)
{
    for (auto _ : state) {
        malloc_trim(0);
        const std::size_t before = mallinfo2().uordblks;
        auto held = std::make_unique<QList<Answer>>(answers(10000));
        const std::size_t after = mallinfo2().uordblks;
        state.SetIterationTime(gib(after > before ? after - before : 0));
        state.counters["bytes"] = double(after - before);
        held.reset();
    }
}

BENCHMARK(OursMergeEmpty)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceMergeEmpty)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(OursMergeRefresh)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceMergeRefresh)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(OursHeap)->UseManualTime()->Iterations(3);
BENCHMARK(ReferenceHeap)->UseManualTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    kbench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (fastestEmpty[10000] > 0)
        std::printf("\n%-60s %12.3f\n", "MergeEmpty 1000 / 10000 records (fastest runs)", fastestEmpty[1000] / fastestEmpty[10000]);
    return 0;
}
