// The transactions screen over 10,000 history records of one wallet type, beside plain Qt: a scroll
// frame of its table beside a ListView of the same rows with seven Text cells; one keystroke's
// re-filter by the screen's full composition and by its search query's beside a
// QSortFilterProxyModel with one precompiled expression over to, from and description; a header
// click's re-sort beside that proxy's sort by the same role; and the export's text of all rows,
// also reported in 60 Hz frames. The composition root is the program's, over a temporary profile.
// Run it from a Release build under xvfb-run -a.
#include "FrameScroll.h"
#include "QuickRootBench.h"
#include "Ratio.h"

#include "application/TamberLibData.h"
#include "models/KtTransactions.h"
#include "models/TransactionRecords.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSortFilterProxyModel>

#include <cstdio>
#include <memory>

void qml_register_types_com_halvern_kettara();

namespace {

constexpr int kRows = 10000;

// The reference filter: one expression, compiled when the pattern is set, over three roles.
class ReferenceProxy : public QSortFilterProxyModel {
public:
    void setPattern(const QString& pattern)
    {
        expression_ = QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption);
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        const QModelIndex index = sourceModel()->index(row, 0, parent);
        for (const int role : roles_) {
            if (expression_.match(index.data(role).toString()).hasMatch())
                return true;
        }
        return false;
    }

public:
    QList<int> roles_;

private:
    QRegularExpression expression_;
};

struct Bench : kbench::QuickRootBench {
    std::unique_ptr<QQuickWindow> ours;
    std::unique_ptr<QQuickWindow> plain;
    QQuickItem* screen = nullptr;
    QQuickItem* table = nullptr;
    QQuickItem* search = nullptr;
    QQuickItem* amountHeader = nullptr;
    ReferenceProxy reference;
};

Bench* bench = nullptr;

using kbench::itemBelow;

QQuickItem* childWith(QQuickItem* root, const char* property)
{
    return itemBelow(root, [property](QQuickItem* item) { return item->property(property).isValid(); });
}

void fill(KtTransactions* transactions)
{
    QList<transactionRowS> rows;
    rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
        transactionRowS r;
        r.walletType = KtInfo::WT_ethereum;
        r.transactionDirection = i % 3 == 0 ? KtInfo::TD_Received : KtInfo::TD_Sent;
        r.transactionType = KtInfo::TT_Transfer;
        r.from
            = QStringLiteral("52908400098527886E0F7030069857D2E4169E%1").arg(i % 97, 2, 10, QLatin1Char('0'));
        r.to = QStringLiteral("feed%1").arg(i);
        r.fee = 21000;
        r.feePrice = 30000000000ULL + quint64(i);
        r.amount = KtAmount(uint256_t(quint64(i) * 1000000000000ULL + 1));
        r.time = QDateTime::fromSecsSinceEpoch(1700000000 + i * 60);
        r.hash = QStringLiteral("%1").arg(i, 64, 16, QLatin1Char('0')).toUpper();
        r.allHashes = QStringList{ r.hash };
        r.description = i % 10 == 0 ? QStringLiteral("rent %1").arg(i) : QString();
        r.status = i % 50 == 0 ? KtInfo::TS_Pending : KtInfo::TS_Finished;
        r.memo = QStringLiteral("memo \"%1\", ok").arg(i);
        r.tag = i % 25 == 0 ? QStringLiteral("spam") : QStringLiteral("ok");
        rows.append(r);
    }
    transactions->appendRowsForTest(rows);
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Every row listed on both sides, whatever the keystroke benchmarks before left in the search field
// and the reference's pattern (their order is random): the sorts and the export then take the same
// rows each time, and the two sorts nearly the same rows (the screen leaves its spam rows out).
void listAllRows()
{
    bench->search->setProperty("value", QString());
    // The search query's composition does not follow the field: the full one is written again.
    QMetaObject::invokeMethod(bench->table, "onAnyFilterParameterChanged");
    bench->reference.setPattern(QString());
    benchmark::DoNotOptimize(bench->reference.rowCount());
    settle();
}

void OursScroll(benchmark::State& state)
{
    kbench::scrollFrames(state, bench->ours.get(), bench->table);
}

void ReferenceScroll(benchmark::State& state)
{
    kbench::scrollFrames(state, bench->plain.get(), bench->plain->contentItem()->childItems().first());
}

const QString kTexts[] = { QStringLiteral("feed1"), QStringLiteral("feed12") };

// A keystroke: the text changes, the screen writes its full composition at once.
void OursKeystrokeA(benchmark::State& state)
{
    int n = 0;
    for (auto _ : state)
        bench->search->setProperty("value", kTexts[n++ % 2]);
}

// The search query's composition, 200 ms after the last keystroke.
void OursKeystrokeB(benchmark::State& state)
{
    int n = 0;
    for (auto _ : state)
        QMetaObject::invokeMethod(bench->search, "searchQuery", Q_ARG(QString, kTexts[n++ % 2]));
}

void ReferenceKeystrokeA(benchmark::State& state)
{
    int n = 0;
    for (auto _ : state) {
        bench->reference.setPattern(kTexts[n++ % 2]);
        // The proxy maps its rows when asked for them, as a view asks.
        benchmark::DoNotOptimize(bench->reference.rowCount());
    }
}

void ReferenceKeystrokeB(benchmark::State& state)
{
    ReferenceKeystrokeA(state);
}

void OursHeaderClick(benchmark::State& state)
{
    listAllRows();
    for (auto _ : state)
        QMetaObject::invokeMethod(bench->amountHeader, "clicked");
}

void ReferenceHeaderClick(benchmark::State& state)
{
    listAllRows();
    Qt::SortOrder order = Qt::AscendingOrder;
    for (auto _ : state) {
        order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        bench->reference.sort(0, order);
        benchmark::DoNotOptimize(bench->reference.rowCount());
    }
}

void OursExport(benchmark::State& state)
{
    listAllRows();
    qsizetype length = 0;
    for (auto _ : state) {
        QVariant text;
        QMetaObject::invokeMethod(bench->screen, "exportText", Q_RETURN_ARG(QVariant, text));
        length = text.toString().size();
    }
    state.counters["chars"] = double(length);
}

} // namespace

BENCHMARK(OursScroll)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(ReferenceScroll)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(OursKeystrokeA)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceKeystrokeA)->Unit(benchmark::kMillisecond);
BENCHMARK(OursKeystrokeB)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceKeystrokeB)->Unit(benchmark::kMillisecond);
BENCHMARK(OursHeaderClick)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceHeaderClick)->Unit(benchmark::kMillisecond);
BENCHMARK(OursExport)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    auto owned = std::make_unique<Bench>();
    bench = owned.get();
    if (!bench->start(application, &qml_register_types_com_halvern_kettara))
        return 1;
    KtTransactions* transactions = bench->root->transactions();
    fill(transactions);
    bench->ours = kbench::createWindow(bench->engine.get(),
        "import QtQuick\nimport com.halvern.kettara\n"
        "Window { width: 1920; height: 1080; visible: true\n"
        "  KtValueCrypto { id: wei }\n"
        "  Component.onCompleted: { wei.multiplier = Globals.one.number; wei.string = "
        "\"1000000000000000000\";"
        "    Globals.selectedWalletType = KtInfo.WT_ethereum; Globals.selectedWalletTicker = \"ETH\";"
        "    Globals.selectedWalletMultiplier = wei.number; screen.visible = true }\n"
        "  BigTransactionsList { id: screen; objectName: \"screen\"; visible: false; anchors.fill: parent } "
        "}\n",
        QStringLiteral("qrc:/bench/TransactionsScreen.qml"));
    bench->plain = kbench::createWindow(bench->engine.get(),
        "import QtQuick\nimport com.halvern.kettara\n"
        "Window { width: 1920; height: 1080; visible: true\n"
        "  ListView { anchors.fill: parent; anchors.topMargin: 200; model: KtTransactions; spacing: 5; clip: "
        "true; cacheBuffer: 360\n"
        "    delegate: Row { required property var transactionType; required property var amount; required "
        "property var fee;"
        "      required property var from; required property var to; required property var hash; required "
        "property var time\n"
        "      spacing: 10; height: 40\n"
        "      Text { width: 150; text: transactionType; color: \"white\" }\n"
        "      Text { width: 150; text: KtApplication.amountToString(amount, 10); color: \"white\" }\n"
        "      Text { width: 130; text: KtApplication.amountToString(fee, 10); color: \"white\" }\n"
        "      Text { width: 380; text: from; elide: Text.ElideMiddle; color: \"white\" }\n"
        "      Text { width: 380; text: to; elide: Text.ElideMiddle; color: \"white\" }\n"
        "      Text { width: 380; text: hash; elide: Text.ElideMiddle; color: \"white\" }\n"
        "      Text { width: 110; text: time.toLocaleString(); color: \"white\" } } } }\n",
        QStringLiteral("qrc:/bench/PlainList.qml"));
    bench->screen = bench->ours->findChild<QQuickItem*>(QStringLiteral("screen"));
    if (!bench->screen) {
        std::fprintf(stderr, "no transactions screen\n");
        return 1;
    }
    bench->table = childWith(bench->screen, "filter_showSpam");
    bench->search = childWith(bench->screen, "placeholder");
    bench->amountHeader = itemBelow(
        bench->screen, [](QQuickItem* item) { return item->objectName() == QLatin1String("amountItem"); });
    if (!bench->table || !bench->search || !bench->amountHeader) {
        std::fprintf(stderr, "the screen's table, search field or AMOUNT header is missing\n");
        return 1;
    }
    const QHash<int, QByteArray> roles = transactions->roleNames();
    bench->reference.roles_ = { roles.key("to"), roles.key("from"), roles.key("description") };
    bench->reference.setSourceModel(transactions);
    bench->reference.setSortRole(roles.key("amount"));
    bench->reference.setDynamicSortFilter(true);
    bench->reference.setPattern(QString());
    bench->reference.sort(0, Qt::DescendingOrder);
    settle();
    std::printf("rows listed: %d of %d\n", bench->table->property("count").toInt(), kRows);

    benchmark::Initialize(&argc, argv);
    kbench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // The export in 60 Hz frames.
    listAllRows();
    QElapsedTimer timer;
    timer.start();
    QVariant text;
    QMetaObject::invokeMethod(bench->screen, "exportText", Q_RETURN_ARG(QVariant, text));
    std::printf("export of %d rows: %lld ms, %.1f frames at 60 Hz\n", bench->table->property("count").toInt(),
        qlonglong(timer.elapsed()), double(timer.nsecsElapsed()) / 1e9 * 60.0);

    bench->ours.reset();
    bench->plain.reset();
    bench->stop();
    return 0;
}
