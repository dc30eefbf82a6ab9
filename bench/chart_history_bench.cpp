// The history chart as the history screen sets it up (a spline of 10 000 prices, the time axis
// hidden, seven localized price labels above grid lines that run under them), 680 x 300.
// Ours: the image after a set of the points with the axes fitted to them (renderScene), and the
// image after one hover move of the vertical line. Reference: a QChartView with a QSplineSeries and
// two QValueAxis set alike, after QSplineSeries::replace and the same ranges, grabbed at the same
// size; for the hover, a grab of the unchanged view (Qt Charts has no hover line: its cheapest full
// frame). The counter "frames" is the time in 16 ms frames. Device pixel ratio 1 in this process, 2
// in a child started with QT_SCALE_FACTOR=2. Needs an X display (xvfb-run -a bench_chart_history).
#include "ChartBench.h"
#include "ChartsViewReference.h"
#include "HistoryChartKit.h"
#include "KtSplineChartItem.h"
#include "Ratio.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHoverEvent>
#include <QtCharts/QChartView>

#include <memory>

namespace {

constexpr QSize kChartSize(680, 300);
constexpr double kFrame = 0.016;
constexpr int kPoints = 10000;

struct Ours : charttest::HistoryChart {
    Ours()
        : HistoryChart(kChartSize)
    {
        while (!window.isExposed())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        settle();
    }
    static void settle()
    {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    KtSplineChartItem* item() const { return static_cast<KtSplineChartItem*>(series->chartItem()); }
};

struct Reference : kbench::ChartsViewReference {
    Reference()
        : ChartsViewReference(kChartSize)
    {
    }
};

Ours* ours = nullptr;
Reference* reference = nullptr;

void frames(benchmark::State& state, double seconds)
{
    if (state.iterations() > 0)
        state.counters["frames"] = seconds / state.iterations() / kFrame;
}

QList<QPointF> walk(int n, uint32_t seed)
{
    return charttest::priceWalk(n, seed);
}

void OursSet(benchmark::State& state)
{
    const QList<QPointF> a = walk(kPoints, 1);
    const QList<QPointF> b = walk(kPoints, 2);
    ours->settle();
    double total = 0;
    bool flip = false;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        ours->show(flip ? a : b);
        ours->chart->renderScene();
        const double t = timer.nsecsElapsed() * 1e-9;
        total += t;
        state.SetIterationTime(t);
        flip = !flip;
        // The deferred deletions and timers of this change, outside the timing.
        ours->settle();
    }
    frames(state, total);
}

void OursHover(benchmark::State& state)
{
    ours->show(walk(kPoints, 3));
    ours->chart->renderScene();
    ours->settle();
    const QRectF area = ours->chart->plotArea();
    double total = 0;
    int step = 0;
    for (auto _ : state) {
        const QPointF at(area.left() + 1 + (step++ * 37) % int(area.width() - 2), area.center().y());
        QHoverEvent event(QEvent::HoverMove, at, at, at);
        QElapsedTimer timer;
        timer.start();
        ours->item()->chartHovered(&event);
        ours->chart->renderScene();
        const double t = timer.nsecsElapsed() * 1e-9;
        total += t;
        state.SetIterationTime(t);
    }
    frames(state, total);
}

void ReferenceSet(benchmark::State& state)
{
    const QList<QPointF> a = walk(kPoints, 1);
    const QList<QPointF> b = walk(kPoints, 2);
    double total = 0;
    bool flip = false;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        reference->show(flip ? a : b);
        const QPixmap shot = reference->view->grab();
        total += timer.nsecsElapsed() * 1e-9;
        flip = !flip;
        benchmark::DoNotOptimize(shot.cacheKey());
    }
    frames(state, total);
}

void ReferenceHover(benchmark::State& state)
{
    reference->show(walk(kPoints, 3));
    reference->view->grab();
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const QPixmap shot = reference->view->grab();
        total += timer.nsecsElapsed() * 1e-9;
        benchmark::DoNotOptimize(shot.cacheKey());
    }
    frames(state, total);
}

} // namespace

int main(int argc, char** argv)
{
    if (!kbench::haveDisplay("bench_chart_history"))
        return 1;
    const bool child = kbench::isPixelRatioChild();
    const QStringList args = kbench::arguments(argc, argv);
    qputenv("QSG_RENDER_LOOP", "basic");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    auto ownedOurs = std::make_unique<Ours>();
    auto ownedReference = std::make_unique<Reference>();
    ours = ownedOurs.get();
    reference = ownedReference.get();
    const std::string tail = QStringLiteral("/dpr%1_%2").arg(ours->window.devicePixelRatio()).arg(kPoints).toStdString();
    benchmark::RegisterBenchmark(("OursSet" + tail).c_str(), OursSet)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("ReferenceSet" + tail).c_str(), ReferenceSet)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("OursHover" + tail).c_str(), OursHover)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("ReferenceHover" + tail).c_str(), ReferenceHover)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    kbench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    ownedReference.reset();
    ownedOurs.reset();
    return child ? 0 : kbench::runAtPixelRatio2(args);
}
