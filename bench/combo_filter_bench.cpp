// One filter pass of the combo box's search over 2 000 rows of a program model (the list behind the
// program's limit proxy): KtComboBoxNew.filterModel rebuilds its private copy from the model and
// drops what does not match, beside QSortFilterProxyModel filtering the same rows by the same text.
// The counter "frames" is our pass in 60 Hz frames (target: at most 1). Run it with
// QT_QPA_PLATFORM=offscreen or under xvfb-run -a.
#include "QuickRootBench.h"
#include "Ratio.h"

#include "application/TamberLibData.h"
#include "support/TemporaryProfile.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariant>

#include <cstdio>
#include <memory>

void qml_register_types_com_halvern_kettara();

namespace {

constexpr int kRows = 2000;
constexpr double kFrameMs = 1000.0 / 60.0;

struct Bench : kbench::QuickRootBench {
    std::unique_ptr<QObject> scene;
    QObject *combo = nullptr;
    QAbstractItemModel *rows = nullptr;
};

Bench *bench = nullptr;

// Names alternate between two filters' matches, so each pass keeps about half the rows.
const char *kScene = R"(
import QtQuick
import com.halvern.kettara
Item {
    property alias combo: combo
    property alias rows: rows
    ListModel { id: rows }
    KtSortFilterLimitProxyModel { id: proxy; endPos: 100000; sourceModel: rows }
    KtComboBoxNew { id: combo; showString: "name"; inputModel: proxy }
    Component.onCompleted: {
        for (var i = 0; i < 2000; ++i)
            rows.append({ name: (i % 2 ? "Ethereum token " : "Bitcoin wallet ") + i })
        combo.updateModel()
    }
}
)";

void OursFilterPass(benchmark::State &state)
{
    bool toggle = false;
    for (auto _ : state) {
        toggle = !toggle;
        QMetaObject::invokeMethod(bench->combo, "filterModel", Q_ARG(QVariant, QVariant(toggle ? "eth" : "coin")));
    }
    const QVariant count = bench->combo->property("itemCount");
    if (count.toInt() != kRows)
        state.SkipWithError("the copy does not hold every row");
    state.counters["frames"] = benchmark::Counter(
        double(state.iterations()) * kFrameMs / 1000.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void ReferenceFilterPass(benchmark::State &state)
{
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(bench->rows);
    proxy.setFilterRole(bench->rows->roleNames().key("name"));
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    bool toggle = false;
    for (auto _ : state) {
        toggle = !toggle;
        proxy.setFilterFixedString(toggle ? QStringLiteral("eth") : QStringLiteral("coin"));
        benchmark::DoNotOptimize(proxy.rowCount());
    }
}

} // namespace

BENCHMARK(OursFilterPass)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceFilterPass)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    auto owned = std::make_unique<Bench>();
    bench = owned.get();
    if (!bench->start(application, &qml_register_types_com_halvern_kettara))
        return 1;
    bench->scene = bench->createScene(kScene, QStringLiteral("qrc:/bench/ComboFilter.qml"));
    if (!bench->scene)
        return 1;
    bench->combo = bench->scene->property("combo").value<QObject *>();
    bench->rows = bench->scene->property("rows").value<QAbstractItemModel *>();
    if (!bench->combo || !bench->rows || bench->rows->rowCount() != kRows) {
        std::fprintf(stderr, "the scene is not set up\n");
        return 1;
    }
    std::printf("%d rows; frames = our pass / %.2f ms\n", kRows, kFrameMs);

    benchmark::Initialize(&argc, argv);
    kbench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bench->scene.reset();
    bench->stop();
    return 0;
}
