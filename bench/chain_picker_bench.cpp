// One search of the custom networks page's chain picker over 2,000 chains: the layered filter the
// page sets (main networks only, then the search text against the name or the chain id text)
// beside a QSortFilterProxyModel whose row test runs the same expressions. Each iteration is one
// keystroke's search: a new text, the list filtered again. The page needs it within a 60 Hz frame
// (16.7 ms).
//   OursChainSearch / ReferenceChainSearch

#include "Ratio.h"

#include "models/KtItemModel.h"
#include "models/KtSortMultiLayerFilterProxyModel.h"

#include <QRegularExpression>
#include <QSortFilterProxyModel>

#include <random>

namespace {

enum Role { Name = Qt::UserRole + 1, ChainIdString, Testnet };
constexpr int kChains = 2000;
const char *const kSearches[] = { "eth", "main", "13", "chain", "x", "net 4", "99" };

class Chains : public KtItemModel {
public:
    Chains()
        : KtItemModel({ { Name, "name" }, { ChainIdString, "chainIdString" }, { Testnet, "testnet" } })
    {
        std::mt19937_64 rng(20261219);
        const char *words[] = { "Ethereum", "Main", "Chain", "Network", "Layer", "Test", "Smart", "Velox", "Orbit" };
        for (int i = 0; i < kChains; ++i) {
            names_.append(QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(words[rng() % 9]),
                QString::fromLatin1(words[rng() % 9]), QString::number(i)));
            ids_.append(QString::number(rng() % 10000000));
            testnets_.append(rng() % 4 == 0);
        }
    }
    QList<int> boolRoles() const override { return { Testnet }; }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : kChains; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= kChains)
            return {};
        switch (role) {
        case Name:
            return names_.at(index.row());
        case ChainIdString:
            return ids_.at(index.row());
        case Testnet:
            return testnets_.at(index.row());
        default:
            return {};
        }
    }

private:
    QStringList names_;
    QStringList ids_;
    QList<bool> testnets_;
};

Chains &source()
{
    static Chains chains;
    return chains;
}

class Reference : public QSortFilterProxyModel {
public:
    void setSearch(const QString &text)
    {
        expression_ = QRegularExpression(text, QRegularExpression::CaseInsensitiveOption);
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        const QModelIndex index = sourceModel()->index(row, 0, parent);
        if (index.data(Testnet).toBool())
            return false;
        return expression_.match(index.data(Name).toString()).hasMatch()
            || expression_.match(index.data(ChainIdString).toString()).hasMatch();
    }

private:
    QRegularExpression expression_;
};

QVariantMap pickerFilter(const QString &text)
{
    const QVariantList types { QVariantMap { { QStringLiteral("testnet"), false } } };
    const QVariantList search { QVariantMap { { QStringLiteral("name"), text } },
        QVariantMap { { QStringLiteral("chainIdString"), text } } };
    return { { QStringLiteral("type"), QStringLiteral("AND") },
        { QStringLiteral("filter"),
            QVariantList { QVariantMap { { QStringLiteral("type"), QStringLiteral("OR") }, { QStringLiteral("filter"), types } },
                QVariantMap { { QStringLiteral("type"), QStringLiteral("OR") }, { QStringLiteral("filter"), search } } } } };
}

void OursChainSearch(benchmark::State &state)
{
    KtSortMultiLayerFilterProxyModel proxy;
    proxy.setSourceModel(&source());
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    size_t i = 0;
    for (auto _ : state) {
        proxy.setMultiFilter(pickerFilter(QString::fromLatin1(kSearches[i++ % std::size(kSearches)])));
        benchmark::DoNotOptimize(proxy.rowCount());
    }
}

void ReferenceChainSearch(benchmark::State &state)
{
    Reference proxy;
    proxy.setSourceModel(&source());
    size_t i = 0;
    for (auto _ : state) {
        proxy.setSearch(QString::fromLatin1(kSearches[i++ % std::size(kSearches)]));
        benchmark::DoNotOptimize(proxy.rowCount());
    }
}

} // namespace

BENCHMARK(OursChainSearch)->Name("OursChainSearch/2000")->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceChainSearch)->Name("ReferenceChainSearch/2000")->Unit(benchmark::kMillisecond);

KETTARA_BENCH_MAIN();
