// One network event taken by the status book while a backend is down: 500 wallet types failing,
// an event every 10 ms, so the minute's window holds 6,000 events. Beside it the least any such
// book must do: the event appended to its type's list in a map and the oldest taken off a queue.
#include "application/NetworkStatusBook.h"

#include "Ratio.h"

#include <QMap>
#include <QQueue>

namespace {

constexpr int kTypes = 500;
constexpr int kMillisecondsApart = 10;

KtInfo::WalletTypeE typeOf(int i)
{
    return KtInfo::WalletTypeE((i % kTypes) << 24);
}

void OursEvent(benchmark::State& state)
{
    qint64 now = 5000000;
    NetworkStatusBook book([&now] { return now; });
    const int inWindow = NetworkStatusBook::windowSeconds * 1000 / kMillisecondsApart;
    int i = 0;
    for (; i < inWindow; ++i) {
        now += kMillisecondsApart;
        book.add(KtInfo::NS_Failed, KtInfo::EC_WRONG_DATA, QString(), typeOf(i));
    }
    for (auto _ : state) {
        now += kMillisecondsApart;
        benchmark::DoNotOptimize(book.add(KtInfo::NS_Failed, KtInfo::EC_WRONG_DATA, QString(), typeOf(i++)));
    }
}

void ReferenceEvent(benchmark::State& state)
{
    qint64 now = 5000000;
    QMap<KtInfo::WalletTypeE, QList<QPair<KtInfo::NetworkStatusE, KtInfo::ErrorCodeE>>> lists;
    QQueue<QPair<KtInfo::WalletTypeE, qint64>> queue;
    const int inWindow = NetworkStatusBook::windowSeconds * 1000 / kMillisecondsApart;
    int i = 0;
    for (; i < inWindow; ++i) {
        now += kMillisecondsApart;
        lists[typeOf(i)].append({ KtInfo::NS_Failed, KtInfo::EC_WRONG_DATA });
        queue.enqueue({ typeOf(i), now });
    }
    for (auto _ : state) {
        now += kMillisecondsApart;
        const qint64 limit = now - NetworkStatusBook::windowSeconds * 1000;
        while (!queue.isEmpty() && queue.head().second < limit)
            lists[queue.dequeue().first].removeFirst();
        lists[typeOf(i)].append({ KtInfo::NS_Failed, KtInfo::EC_WRONG_DATA });
        queue.enqueue({ typeOf(i), now });
        benchmark::DoNotOptimize(lists);
        ++i;
    }
}

} // namespace

BENCHMARK(OursEvent);
BENCHMARK(ReferenceEvent);

KETTARA_BENCH_MAIN();
