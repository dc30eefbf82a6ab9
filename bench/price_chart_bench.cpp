// The currency details screen's price chart card, 680 wide, with a year of prices (365 daily and
// 8,760 hourly points), beside Qt Charts' view of the same points (ChartsViewReference.h, as
// bench_chart_history). Both sides are shown in a window of the same size (the card's, with a margin
// for its shadow), the reference's view placed where the card shows its chart, and both are timed from
// the change to the frame they present: ours to the window's next swapped frame, the reference to the
// end of the view's next repaint, which paints it and flushes its window to the display. Neither is
// held back: no swap interval, and no idle delay before a requested update of the Quick window (a
// widget's update is posted at once). Set: the screen's refreshCompleteGraph("4") beside
// QSplineSeries::replace with the same ranges. Hover: one pointer move over the chart to the frame that
// shows its dot and read-out, beside a repaint of the whole unchanged view (Qt Charts has no hover
// read-out: its cheapest full frame). The counter "frames" is the time in 60 Hz frames. The
// composition root is the program's, over a temporary profile; the screen shows a currency whose
// market data is a stand-in with an update time. Run it from a Release build under xvfb-launch (a
// screen wide enough for both windows side by side).
#include "ChartBench.h"
#include "ChartsViewReference.h"
#include "FrameScroll.h"
#include "QuickRootBench.h"
#include "Ratio.h"
#include "SceneDriving.h"

#include "application/TamberLibData.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QWidget>
#include <QWindow>
#include <QtCharts/QChartView>

#include <cstdio>
#include <functional>
#include <memory>

void qml_register_types_com_halvern_kettara();

namespace {

constexpr int kWidth = 680;
constexpr double kFrame = 1.0 / 60;
// Above and below the card in the window: room for its shadow.
constexpr int kMargin = 10;

// Counts the paint events of the widget it filters (the reference view's viewport).
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

struct Bench : kbench::QuickRootBench {
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* screen = nullptr;
    QQuickItem* chart = nullptr;
    // The reference's window, of the same size as ours, and the view in it (deleted first).
    std::unique_ptr<QWidget> referenceWindow;
    std::unique_ptr<kbench::ChartsViewReference> reference;
    PaintCounter referencePaints;
};

Bench* bench = nullptr;

// A year of prices in n points, time in seconds.
QList<QPointF> year(int n, uint32_t seed)
{
    QList<QPointF> points = charttest::priceWalk(n, seed);
    for (int i = 0; i < n; ++i)
        points[i].setX(1.7e9 + 365.0 * 86400.0 * i / n);
    return points;
}

using kbench::itemBelow;

// Runs change and waits for the next frame the window shows; the seconds from before the change.
double toFrame(const std::function<void()>& change)
{
    bool framed = false;
    const QMetaObject::Connection swapped = QObject::connect(
        bench->window.get(), &QQuickWindow::frameSwapped, bench->window.get(), [&framed] { framed = true; });
    QElapsedTimer timer;
    timer.start();
    change();
    while (!framed && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    const double seconds = timer.nsecsElapsed() * 1e-9;
    QObject::disconnect(swapped);
    return seconds;
}

// Runs change and waits until the reference's view has repainted; the seconds from before the change.
// The window's backing store is flushed to the display within the same repaint, before the events
// processed here return.
double toPainted(const std::function<void()>& change)
{
    const int before = bench->referencePaints.paints;
    QElapsedTimer timer;
    timer.start();
    change();
    while (bench->referencePaints.paints == before && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    return timer.nsecsElapsed() * 1e-9;
}

void settle()
{
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void frames(benchmark::State& state, double seconds)
{
    if (state.iterations() > 0)
        state.counters["frames"] = seconds / state.iterations() / kFrame;
}

void useYear(const QList<QPointF>& points)
{
    QMetaObject::invokeMethod(bench->window.get(), "useYear", Q_ARG(QVariant, QVariant::fromValue(points)));
}

void refresh()
{
    QMetaObject::invokeMethod(bench->screen, "refreshCompleteGraph", Q_ARG(QVariant, QStringLiteral("4")));
}

// The pointer moved to x (in the chart) at the chart's middle height, as the window gets it.
void hoverAt(qreal x)
{
    const QPointF at = bench->chart->mapToScene(QPointF(x, bench->chart->height() / 2));
    QMouseEvent move(QEvent::MouseMove, at, at, bench->window->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
        Qt::NoModifier);
    QCoreApplication::sendEvent(bench->window.get(), &move);
}

// The chart's read-out: its text once the pointer is over the curve, empty while it is hidden.
QString readOut()
{
    QQuickItem* tooltip = itemBelow(bench->chart,
        [](QQuickItem* item) { return item->property("context").isValid() && item->isVisible(); });
    return tooltip ? tooltip->property("context").toString() : QString();
}

void OursSet(benchmark::State& state)
{
    const int n = int(state.range(0));
    const QList<QPointF> a = year(n, 1);
    const QList<QPointF> b = year(n, 2);
    double total = 0;
    bool flip = false;
    for (auto _ : state) {
        // The selection's copy of the list, as the screen takes it from the currency.
        useYear(flip ? a : b);
        const double t = toFrame(refresh);
        total += t;
        state.SetIterationTime(t);
        flip = !flip;
        settle();
    }
    frames(state, total);
}

void ReferenceSet(benchmark::State& state)
{
    const int n = int(state.range(0));
    const QList<QPointF> a = year(n, 1);
    const QList<QPointF> b = year(n, 2);
    double total = 0;
    bool flip = false;
    for (auto _ : state) {
        const QList<QPointF>& points = flip ? a : b;
        const double t = toPainted([&points] { bench->reference->show(points); });
        total += t;
        state.SetIterationTime(t);
        flip = !flip;
        settle();
    }
    frames(state, total);
}

void OursHover(benchmark::State& state)
{
    useYear(year(int(state.range(0)), 3));
    toFrame(refresh);
    settle();
    const qreal width = bench->chart->width();
    double total = 0;
    int step = 0;
    for (auto _ : state) {
        const qreal x = width * 0.2 + (step++ * 37) % int(width * 0.6);
        const double t = toFrame([x] { hoverAt(x); });
        total += t;
        state.SetIterationTime(t);
    }
    frames(state, total);
    if (readOut().indexOf(QLatin1String("<br>")) < 0)
        state.SkipWithError("the hover shows no read-out");
}

void ReferenceHover(benchmark::State& state)
{
    toPainted([&state] { bench->reference->show(year(int(state.range(0)), 3)); });
    settle();
    double total = 0;
    for (auto _ : state) {
        const double t = toPainted([] { bench->reference->view->viewport()->update(); });
        total += t;
        state.SetIterationTime(t);
    }
    frames(state, total);
}

} // namespace

BENCHMARK(OursSet)->Arg(365)->Arg(8760)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceSet)->Arg(365)->Arg(8760)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(OursHover)->Arg(365)->Arg(8760)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceHover)->Arg(365)->Arg(8760)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (!kbench::haveDisplay("bench_price_chart"))
        return 1;
    qputenv("QSG_RENDER_LOOP", "basic");
    // A frame is timed to its swap without the wait for the display's refresh, and a requested
    // update is delivered at once, as the reference's widget update is.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    QApplication application(argc, argv);
    auto owned = std::make_unique<Bench>();
    bench = owned.get();
    if (!bench->start(application, &qml_register_types_com_halvern_kettara))
        return 1;
    // The screen as tall as its whole column (no scrolling), moved up so that its chart card is
    // inside the window, which is then made the card's size.
    bench->window = kbench::createWindow(bench->engine.get(),
        "import QtQuick\nimport com.halvern.kettara\n"
        "Window { width: 680; height: 520; visible: true; color: Colors.bg\n"
        "  QtObject { id: market; property date lastUpdate: new Date(1730000000000);"
        "    property real changePercent24h: 1.5; property real changePercentBtc24h: 0;"
        "    property var tradingVol24h: Globals.zero.number; property var dilutedValuation: "
        "Globals.zero.number; property var marketCap: Globals.zero.number }\n"
        "  function useYear(points) { Globals.historyYear = points }\n"
        "  Component.onCompleted: { AppSettings.animationSpeedMultiplier = 0; Globals.currentCurrency = "
        "market }\n"
        "  History { id: screen; objectName: \"screen\"; width: 680; height: 2000 } }\n",
        QStringLiteral("qrc:/bench/PriceChart.qml"));
    bench->screen = bench->window->findChild<QQuickItem*>(QStringLiteral("screen"));
    bench->chart = bench->screen
        ? itemBelow(bench->screen, [](QQuickItem* item) { return item->inherits("KtChart"); })
        : nullptr;
    if (!bench->chart) {
        std::fprintf(stderr, "no price chart on the screen\n");
        return 1;
    }
    useYear(year(365, 4));
    toFrame(refresh);
    settle();
    // The card (the chart's parent) at the window's top, below a margin.
    QQuickItem* card = bench->chart->parentItem();
    bench->screen->setY(-card->mapToItem(bench->screen, QPointF(0, 0)).y() + kMargin);
    bench->window->resize(kWidth, qRound(card->height()) + 2 * kMargin);
    settle();
    std::printf("chart card %.0f x %.0f, chart %.0f x %.0f\n", card->width(), card->height(),
        bench->chart->width(), bench->chart->height());
    if (qRound(card->width()) != kWidth) {
        std::fprintf(stderr, "the card is not %d wide\n", kWidth);
        return 1;
    }
    bench->reference = std::make_unique<kbench::ChartsViewReference>(bench->chart->size().toSize());
    // The reference's view moved into a window of our window's size, where our chart is in ours.
    bench->referenceWindow = std::make_unique<QWidget>();
    bench->referenceWindow->resize(bench->window->size());
    bench->reference->view->setParent(bench->referenceWindow.get());
    bench->reference->view->move(bench->chart->mapToScene(QPointF(0, 0)).toPoint());
    bench->reference->view->viewport()->installEventFilter(&bench->referencePaints);
    bench->reference->view->show();
    // Beside ours, so that neither covers the other.
    bench->window->setPosition(0, 0);
    bench->referenceWindow->move(bench->window->width() + 20, 0);
    bench->referenceWindow->show();
    std::printf("window %d x %d, the reference's %d x %d\n", bench->window->width(), bench->window->height(),
        bench->referenceWindow->width(), bench->referenceWindow->height());
    if (kbench::waitUntil([] {
            return bench->referenceWindow->windowHandle()
                && bench->referenceWindow->windowHandle()->isExposed();
        })
        < 0) {
        std::fprintf(stderr, "the reference's window is not shown\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    kbench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    bench->reference.reset();
    bench->referenceWindow.reset();
    bench->window.reset();
    bench->stop();
    return 0;
}
