// The NFT list's merge of one holdings answer of 10000 items (100 owners of 100 items each, in 100
// collections) through onWalletNftBalanceFinished, which matches items to rows through its index:
//   OursNftInsert / ReferenceNftInsert: the answer into an empty list, beside a plain
//     QAbstractListModel appending 10000 rows in one insertion (the reference of both pairs);
//   OursNftUpdate / ReferenceNftUpdate: the answer into the list holding those 10000 rows, every
//     item reported under another owner (every row changes);
//   ScanNftUpdate: the same merge with each item matched by a walk over the rows, the way a list
//     without an index finds a row (first row of equal collection and token, ignoring case).

#include "Ratio.h"

#include "models/KtNFTs.h"

#include <QAbstractListModel>
#include <QCoreApplication>

#include <memory>

namespace {

constexpr int kOwners = 100;
constexpr int kPerOwner = 100;
constexpr auto kEthNft = KtInfo::WalletTypeE(0x2B000000);

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_nft_merge";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

QString hex40(int n, char lead)
{
    return QString(1, QLatin1Char(lead)) + QString::number(n, 16).rightJustified(39, QLatin1Char('0'));
}

struct Answer {
    QStringList owners;
    QHash<QString, QList<KtLib::nftItemS>> balances;
};

// Item i of collection c is held by owner (c + i + shift) % kOwners.
Answer answer(int shift)
{
    Answer a;
    for (int o = 0; o < kOwners; ++o)
        a.owners.append("0x" + hex40(o, 'a'));
    for (int c = 0; c < kPerOwner; ++c) {
        const QString contract = hex40(c, 'c');
        for (int i = 0; i < kOwners; ++i) {
            KtLib::nftItemS item;
            item.walletType = quint32(kEthNft);
            item.collection = contract;
            item.token = QString::number(i * 7919 + c, 16).toUpper();
            a.balances[a.owners[(c + i + shift) % kOwners]].append(item);
        }
    }
    return a;
}

void merge(KtNFTs &model, const Answer &a)
{
    model.onWalletNftBalanceFinished(KtInfo::EC_NO_ERROR, KtInfo::walletTypeWithAddressS(kEthNft), a.owners, a.balances);
}

void OursNftInsert(benchmark::State &state)
{
    ensureApplication();
    const Answer a = answer(0);
    for (auto _ : state) {
        state.PauseTiming();
        auto model = std::make_unique<KtNFTs>(nullptr, nullptr, nullptr);
        state.ResumeTiming();
        merge(*model, a);
        state.PauseTiming();
        if (model->rowCount() != kOwners * kPerOwner)
            state.SkipWithError("rows missing");
        model.reset();
        state.ResumeTiming();
    }
}

void OursNftUpdate(benchmark::State &state)
{
    ensureApplication();
    const Answer first = answer(0), second = answer(1);
    KtNFTs model(nullptr, nullptr, nullptr);
    merge(model, first);
    bool flip = false;
    for (auto _ : state) {
        merge(model, flip ? first : second);
        flip = !flip;
    }
    if (model.rowCount() != kOwners * kPerOwner)
        state.SkipWithError("rows changed in number");
}

// The same answer matched row by row with a walk over the rows.
void ScanNftUpdate(benchmark::State &state)
{
    ensureApplication();
    const Answer first = answer(0), second = answer(1);
    KtNFTs model(nullptr, nullptr, nullptr);
    merge(model, first);
    QList<KtNFTs::nftRowS> rows;
    for (int r = 0; r < model.rowCount(); ++r)
        rows.append(*model.rowAt(r));
    bool flip = false;
    for (auto _ : state) {
        const Answer &a = flip ? first : second;
        int changed = 0;
        for (auto it = a.balances.cbegin(); it != a.balances.cend(); ++it) {
            for (const KtLib::nftItemS &item : it.value()) {
                for (KtNFTs::nftRowS &r : rows) {
                    if (quint32(r.fullType.walletType) == item.walletType
                        && r.fullType.address.compare(item.collection, Qt::CaseInsensitive) == 0
                        && r.fullType.network.isEmpty() && r.itemTokenId.compare(item.token, Qt::CaseInsensitive) == 0) {
                        if (r.itemOwner != it.key()) {
                            r.itemOwner = it.key();
                            ++changed;
                        }
                        break;
                    }
                }
            }
        }
        benchmark::DoNotOptimize(changed);
        flip = !flip;
    }
}

// A list model with nothing but its rows.
class PlainList : public QAbstractListModel {
public:
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : int(rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return index.isValid() && role == Qt::DisplayRole ? QVariant(rows.at(index.row()).itemTokenId) : QVariant();
    }
    void append(const QList<KtNFTs::nftRowS> &more)
    {
        beginInsertRows(QModelIndex(), int(rows.size()), int(rows.size() + more.size()) - 1);
        rows.append(more);
        endInsertRows();
    }
    QList<KtNFTs::nftRowS> rows;
};

void plainAppend(benchmark::State &state)
{
    ensureApplication();
    const Answer a = answer(0);
    for (auto _ : state) {
        state.PauseTiming();
        auto model = std::make_unique<PlainList>();
        state.ResumeTiming();
        // The same rows as the answer makes, built and appended in one insertion.
        QList<KtNFTs::nftRowS> rows;
        for (auto it = a.balances.cbegin(); it != a.balances.cend(); ++it) {
            for (const KtLib::nftItemS &item : it.value()) {
                KtNFTs::nftRowS r;
                r.fullType = KtInfo::walletTypeWithAddressS(KtInfo::WalletTypeE(item.walletType), item.collection, QString());
                r.itemOwner = it.key();
                r.itemTokenId = item.token;
                rows.append(r);
            }
        }
        model->append(rows);
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
}

void ReferenceNftInsert(benchmark::State &state) { plainAppend(state); }
void ReferenceNftUpdate(benchmark::State &state) { plainAppend(state); }

BENCHMARK(OursNftInsert)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceNftInsert)->Unit(benchmark::kMillisecond);
BENCHMARK(OursNftUpdate)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceNftUpdate)->Unit(benchmark::kMillisecond);
BENCHMARK(ScanNftUpdate)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

KETTARA_BENCH_MAIN();
