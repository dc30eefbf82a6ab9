// One chart frame: renderScene of an 800 x 300 chart whose item draws 2000 segments, plus the upload
// of its image in the next frame, beside QGraphicsScene::render of the same scene into a same-size
// image. The counters give the whole frame as shown (shown_ms), a frame without a new rendering
// (frame_ms), and of our time the painting (paint_ms) and the synchronisation that takes the image
// into the texture (sync_ms). Device pixel ratio 1 in this process, 2 in a child started with
// QT_SCALE_FACTOR=2; each prints its ratios. Needs an X display (xvfb-run -a bench_chart_render).
#include "ChartTestKit.h"
#include "KtChart.h"
#include "ChartBench.h"
#include "Ratio.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QQuickWindow>
#include <QSurfaceFormat>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>

namespace {

constexpr QSize kChartSize(800, 300);
constexpr int kSegments = 2000;

struct Fixture {
    Fixture()
    {
        window.resize(kChartSize);
        window.setColor(Qt::white);
        chart = new KtChart(window.contentItem());
        chart->setSize(QSizeF(kChartSize));
        series = new charttest::TestSeries;
        series->setParent(chart);
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [this] { ++frames; });
        QObject::connect(
            &window, &QQuickWindow::beforeSynchronizing, &window,
            [this] { syncStarted = clock.nsecsElapsed(); }, Qt::DirectConnection);
        QObject::connect(
            &window, &QQuickWindow::afterSynchronizing, &window,
            [this] { syncNs = clock.nsecsElapsed() - syncStarted; }, Qt::DirectConnection);
        clock.start();
        window.show();
        while (!window.isExposed() || frames == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        settle();
        auto* item = series->testItem();
        std::mt19937 rng(2000);
        std::normal_distribution<qreal> step(0, 3);
        const QRectF box = item->boundingRect();
        qreal y = box.height() / 2;
        for (int i = 0; i <= kSegments; ++i) {
            y = std::clamp(y + step(rng), 0.0, box.height());
            item->segments.append(QPointF(box.width() * i / kSegments, y));
        }
        item->fill = QColor(240, 244, 250);
        item->update();
        settle();
    }

    void settle()
    {
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    // Shows one frame of what is already uploaded.
    void showFrame()
    {
        const int before = frames;
        window.update();
        while (frames == before)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }

    // Renders the scene and runs the event loop until the frame that shows it has been swapped.
    void renderAndShow()
    {
        const int before = frames;
        const qint64 start = clock.nsecsElapsed();
        chart->renderScene();
        paintNs = clock.nsecsElapsed() - start;
        while (frames == before)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }

    void renderReference(QImage& image)
    {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        if (chart->antialiasing())
            painter.setRenderHints(
                QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        const QRectF target(QPointF(0, 0), QSizeF(kChartSize));
        chart->scene()->render(&painter, target, target, Qt::KeepAspectRatio);
    }

    QQuickWindow window;
    KtChart* chart = nullptr;
    charttest::TestSeries* series = nullptr;
    int frames = 0;
    // The last render's painting and the last frame's synchronisation.
    QElapsedTimer clock;
    qint64 paintNs = 0;
    qint64 syncStarted = 0;
    qint64 syncNs = 0;
};

Fixture* fixture = nullptr;

// Our side: renderScene and the upload of its image in the next frame. Each iteration also shows
// one frame without a new rendering, and that frame's time is taken off: presenting a window on a
// software GL stack (Xvfb, Mesa) costs the same with or without a chart and is not the chart's.
void Ours(benchmark::State& state, bool antialiasing)
{
    fixture->chart->setAntialiasing(antialiasing);
    fixture->settle();
    double shown = 0;
    double plain = 0;
    double paint = 0;
    double sync = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        fixture->showFrame();
        const double frameOnly = timer.nsecsElapsed() * 1e-9;
        timer.restart();
        fixture->renderAndShow();
        const double withRender = timer.nsecsElapsed() * 1e-9;
        shown += withRender;
        plain += frameOnly;
        paint += fixture->paintNs * 1e-9;
        sync += fixture->syncNs * 1e-9;
        state.SetIterationTime(std::max(withRender - frameOnly, 1e-9));
    }
    if (state.iterations() > 0) {
        state.counters["shown_ms"] = shown * 1e3 / state.iterations();
        state.counters["frame_ms"] = plain * 1e3 / state.iterations();
        state.counters["paint_ms"] = paint * 1e3 / state.iterations();
        state.counters["sync_ms"] = sync * 1e3 / state.iterations();
    }
}

void Reference(benchmark::State& state, bool antialiasing)
{
    fixture->chart->setAntialiasing(antialiasing);
    fixture->settle();
    const qreal ratio = fixture->window.devicePixelRatio();
    QImage image(kChartSize * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        fixture->renderReference(image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (!kbench::haveDisplay("bench_chart_render"))
        return 1;
    const bool child = kbench::isPixelRatioChild();
    const QStringList args = kbench::arguments(argc, argv);
    // Frames as fast as they can go: no swap interval, no idle delay before an update request.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);

    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    auto owned = std::make_unique<Fixture>();
    fixture = owned.get();
    const QString dpr = QStringLiteral("dpr%1").arg(fixture->window.devicePixelRatio());
    for (bool aa : { false, true }) {
        const std::string tail = (dpr + (aa ? "_aa" : "_plain")).toStdString();
        benchmark::RegisterBenchmark(("OursChartFrame/" + tail).c_str(), Ours, aa)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("ReferenceChartFrame/" + tail).c_str(), Reference, aa)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    kbench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    owned.reset();

    if (!child)
        return kbench::runAtPixelRatio2(args);
    return 0;
}
