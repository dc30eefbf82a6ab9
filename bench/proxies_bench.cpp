// The sort-and-filter proxies over 10,000 rows beside a plain QSortFilterProxyModel doing the same
// work: sorting on a 256-bit amount role and on a text role, and filtering with three text entries
// (the reference stacks three proxies, one regular expression each).
//   OursSortAmount / ReferenceSortAmount, OursSortText / ReferenceSortText,
//   OursFilter / ReferenceFilter

#include "Ratio.h"

#include "models/KtItemModel.h"
#include "models/KtSortMultiFilterProxyModel.h"
#include "types/KtAmount.h"

#include <QSortFilterProxyModel>

#include <memory>
#include <random>
#include <vector>

namespace {

// Counting starts just past Qt::UserRole (256), clear of Qt's own roles: Name is 257, Amount 258,
// Tag 259 and Address 260. The reference proxies select a role by these numbers, ours by the names
// the constructor below gives them.
enum Role { Name = Qt::UserRole + 1, Amount, Tag, Address };
constexpr int kRows = 10000;

class Rows : public KtItemModel {
public:
    Rows()
        : KtItemModel({{Name, "name"}, {Amount, "amount"}, {Tag, "tag"}, {Address, "address"}})
    {
        // The fixed seed gives the same rows at each start of the program, so timings of separate
        // runs compare like with like.
        std::mt19937_64 rng(20261217);
        const char *tags[] = {"", "spam", "swap", "stake", "gift"};
        for (int i = 0; i < kRows; ++i) {
            QString name;
            for (int c = 0; c < 8; ++c)
                name.append(QChar(u'a' + int(rng() % 26)));
            names_.append(name);
            // The random right shift of 0 to 255 bits spreads the amounts over many magnitudes: a
            // shift of 192 leaves at most 64 bits, a shift of 0 the full width. Without it nearly
            // all amounts would be of about the same huge size.
            amounts_.append(QVariant::fromValue(KtAmount(uint256_t(rng(), rng(), rng(), rng()) >> unsigned(rng() % 256))));
            tags_.append(QString::fromLatin1(tags[rng() % 5]));
            // Padding to 16 hex digits keeps the first digit evenly spread: 0x1f becomes
            // 0x000000000000001f. The address filter looks at that digit and so keeps about half
            // of the rows.
            addresses_.append(QStringLiteral("0x%1").arg(rng(), 16, 16, QLatin1Char('0')));
        }
    }
    QList<int> numericRoles() const override { return {Amount}; }
    // A flat list: a valid parent is a row, and rows have no children.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : kRows; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= kRows)
            return {};
        switch (role) {
        case Name:
            return names_.at(index.row());
        case Amount:
            return amounts_.at(index.row());
        case Tag:
            return tags_.at(index.row());
        case Address:
            return addresses_.at(index.row());
        default:
            return {};
        }
    }

private:
    QStringList names_;
    QVariantList amounts_;
    QStringList tags_;
    QStringList addresses_;
};

// Built at the first call and kept until the program exits, so both sides read the same rows and
// the proxies, which are local to an iteration, go before their source does.
Rows &source()
{
    static Rows rows;
    return rows;
}

void OursSort(benchmark::State &state, const char *role)
{
    // A new proxy for each iteration, since one already sorted would have little left to do. Its
    // construction and destruction are therefore part of the time.
    for (auto _ : state) {
        KtSortMultiFilterProxyModel proxy;
        proxy.setSourceModel(&source());
        proxy.setSortRoles({QString::fromLatin1(role)});
        proxy.defaultSort();
        benchmark::DoNotOptimize(proxy.rowCount());
    }
}

void ReferenceSort(benchmark::State &state, int role)
{
    for (auto _ : state) {
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&source());
        proxy.setSortRole(role);
        // The role alone orders nothing: a QSortFilterProxyModel has no sort column until sort()
        // names one.
        proxy.sort(0);
        // The row count needs the proxy's row mapping, so work the proxy had put off is done
        // inside the timed loop.
        benchmark::DoNotOptimize(proxy.rowCount());
    }
}

void OursSortAmount(benchmark::State &state) { OursSort(state, "amount"); }
void ReferenceSortAmount(benchmark::State &state) { ReferenceSort(state, Amount); }
void OursSortText(benchmark::State &state) { OursSort(state, "name"); }
void ReferenceSortText(benchmark::State &state) { ReferenceSort(state, Name); }

void OursFilter(benchmark::State &state)
{
    for (auto _ : state) {
        KtSortMultiFilterProxyModel proxy;
        proxy.setSourceModel(&source());
        // On average 4 of 5 tags are not "spam", about 82% of the eight-letter names hold a vowel
        // (1 - (21/26)^8) and half of the addresses start with 0 to 7. Rows that meet all three
        // conditions are then about 0.8 * 0.82 * 0.5, some 3,300 of the 10,000.
        proxy.setMultiFilter({{QStringLiteral("tag"), QStringLiteral("!=spam")},
                              {QStringLiteral("name"), QStringLiteral("[aeiou]")},
                              {QStringLiteral("address"), QStringLiteral("^0x[0-7]")}});
        benchmark::DoNotOptimize(proxy.rowCount());
    }
}

void ReferenceFilter(benchmark::State &state)
{
    for (auto _ : state) {
        // A negated match has no plain form: the reference asks for rows without "spam" with a
        // look-ahead, which costs the expression engine about the same.
        QSortFilterProxyModel tag;
        tag.setSourceModel(&source());
        tag.setFilterRole(Tag);
        // The look-ahead matches at the start of a text without "spam", the empty tag included,
        // and fails for "spam".
        tag.setFilterRegularExpression(QStringLiteral("^(?!.*spam)"));
        QSortFilterProxyModel name;
        name.setSourceModel(&tag);
        name.setFilterRole(Name);
        name.setFilterRegularExpression(QStringLiteral("[aeiou]"));
        QSortFilterProxyModel address;
        // Each proxy has the one before as its source, so a row has to pass all three to be
        // counted here. The declaration order matters too: locals are destroyed in reverse, so no
        // proxy outlives its source.
        address.setSourceModel(&name);
        address.setFilterRole(Address);
        address.setFilterRegularExpression(QStringLiteral("^0x[0-7]"));
        benchmark::DoNotOptimize(address.rowCount());
    }
}

} // namespace

// The 10000 in these names is plain text and not an argument, so it has to be changed together
// with kRows.
BENCHMARK(OursSortAmount)->Name("OursSortAmount/10000")->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceSortAmount)->Name("ReferenceSortAmount/10000")->Unit(benchmark::kMillisecond);
BENCHMARK(OursSortText)->Name("OursSortText/10000")->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceSortText)->Name("ReferenceSortText/10000")->Unit(benchmark::kMillisecond);
BENCHMARK(OursFilter)->Name("OursFilter/10000")->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceFilter)->Name("ReferenceFilter/10000")->Unit(benchmark::kMillisecond);

KETTARA_BENCH_MAIN();
