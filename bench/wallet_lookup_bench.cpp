// The wallet list's address lookups through its index beside a walk over every row (build each
// row's lookup addresses, drop repeats and the empty text, lower-case them, compare), which is what
// a list without an index does. The reference is the same model with findAddress replaced by the
// walk, so the balance answer runs the same code around a different lookup.
//   OursLookup / ReferenceLookup: 100 lookups (half of them for addresses no wallet holds)
//   OursBalanceAnswer / ReferenceBalanceAnswer: one answer holding every address of every wallet
// at 200, 2000 and 10000 rows (Bitcoin wallets of three addresses each).

#include "Ratio.h"

#include "models/KtWallets.h"

#include <QCoreApplication>

#include <cstring>
#include <memory>
#include <random>

namespace {

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_wallet_lookup";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

class ScanWallets : public KtWallets {
public:
    ScanWallets()
        : KtWallets(nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }
    int findAddress(KtInfo::WalletTypeE walletType, const QString &address) const override
    {
        const QString wanted = address.toLower();
        for (int row = 0; row < rowCount(); ++row) {
            const walletInfo *w = walletAt(row);
            if (w->walletType != walletType)
                continue;
            QStringList lookup = lookupAddresses(*w);
            lookup.removeDuplicates();
            lookup.removeAll(QString());
            for (const QString &a : std::as_const(lookup)) {
                if (a.toLower() == wanted)
                    return row;
            }
        }
        return -1;
    }
};

QString randomAddress(std::mt19937_64 &rng, char first)
{
    static const char alphabet[] = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";
    QString text(1, QLatin1Char(first));
    for (int i = 0; i < 33; ++i)
        text += QLatin1Char(alphabet[rng() % (sizeof alphabet - 1)]);
    return text;
}

struct Fixture {
    explicit Fixture(int rows, bool scan)
    {
        ensureApplication();
        model = scan ? std::make_unique<ScanWallets>() : std::make_unique<KtWallets>(nullptr, nullptr, nullptr, nullptr, nullptr);
        std::mt19937_64 rng(20261217);
        QList<KtWallets::walletInfo> list;
        for (int i = 0; i < rows; ++i) {
            KtWallets::walletInfo w;
            w.walletType = KtInfo::WT_bitCoin;
            w.publicAddress = randomAddress(rng, '1');
            w.addresses = {{2, w.publicAddress}, {3, randomAddress(rng, '3')}, {4, randomAddress(rng, 'b')}};
            w.displayName = w.publicAddress;
            list.append(w);
            for (const QString &a : w.addresses)
                answer.insert(a.toLower(), balanceReply{});
        }
        model->onWalletInfoToAdd({}, {}, {{KtInfo::WT_bitCoin, list}});
        for (int i = 0; i < 100; ++i) {
            if (i % 2)
                wanted.append(randomAddress(rng, '1'));
            else
                wanted.append(list[int(rng() % list.size())].addresses.value(quint8(2 + rng() % 3)).toUpper());
        }
        int n = 0;
        for (auto it = answer.begin(); it != answer.end(); ++it, ++n) {
            const std::uint64_t words[2] = {std::uint64_t(n), std::uint64_t(n)};
            std::memcpy(it->raw, words, sizeof words);
        }
    }
    std::unique_ptr<KtWallets> model;
    QStringList wanted;
    QHash<QString, balanceReply> answer;
};

void lookups(benchmark::State &state, bool scan)
{
    Fixture f(int(state.range(0)), scan);
    for (auto _ : state) {
        int found = 0;
        for (const QString &a : std::as_const(f.wanted))
            found += f.model->findAddress(KtInfo::WT_bitCoin, a) >= 0;
        benchmark::DoNotOptimize(found);
    }
}

void balanceAnswer(benchmark::State &state, bool scan)
{
    Fixture f(int(state.range(0)), scan);
    for (auto _ : state)
        f.model->onWalletBalanceFinished(KtInfo::EC_NO_ERROR, {KtInfo::WT_bitCoin}, {}, f.answer);
}

void OursLookup(benchmark::State &state) { lookups(state, false); }
void ReferenceLookup(benchmark::State &state) { lookups(state, true); }
void OursBalanceAnswer(benchmark::State &state) { balanceAnswer(state, false); }
void ReferenceBalanceAnswer(benchmark::State &state) { balanceAnswer(state, true); }

BENCHMARK(OursLookup)->Arg(200)->Arg(2000)->Arg(10000);
BENCHMARK(ReferenceLookup)->Arg(200)->Arg(2000)->Arg(10000);
BENCHMARK(OursBalanceAnswer)->Arg(200)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceBalanceAnswer)->Arg(200)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

KETTARA_BENCH_MAIN();
