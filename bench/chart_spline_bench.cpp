// A spline of a value history in an 800 x 300 chart: 365, 2000 and 10 000 random-walk points.
// Ours: set of the points to the first image (renderScene), one hover move to a new x with the
// image after it, and one frame of the animation that reveals a new set of points. Each beside Qt
// Charts' QSplineSeries::replace of the same points and its scene rendered into a same-size image.
// The counter "frames" is the time in 16 ms frames. Device pixel ratio 1 in this process, 2 in a
// child started with QT_SCALE_FACTOR=2. Needs an X display (xvfb-run -a bench_chart_spline).
#include "KtChart.h"
#include "KtSplineChartItem.h"
#include "KtSplineSeries.h"
#include "KtValueAxis.h"
#include "ChartBench.h"
#include "Ratio.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QHoverEvent>
#include <QPainter>
#include <QQuickWindow>
#include <QtCharts/QChart>
#include <QtCharts/QSplineSeries>
#include <QtCharts/QValueAxis>

#include <cstdio>
#include <memory>
#include <random>

namespace {

constexpr QSize kChartSize(800, 300);
constexpr double kFrame = 0.016;

// The seed is the length, so the same n gives the same walk in each run and on both sides, while n
// and n + 1 give two different walks. x is the index, so the points are sorted by x.
QList<QPointF> randomWalk(int n)
{
    std::mt19937 rng { uint32_t(n) };
    std::normal_distribution<double> step(0, 1);
    QList<QPointF> points;
    double y = 100;
    for (int i = 0; i < n; ++i) {
        points.append(QPointF(i, y));
        y += step(rng);
    }
    return points;
}

// One window and chart, shared by all cases and lengths. Each case therefore sets the animation
// options and the points it needs and does not rely on what ran before.
struct Ours {
    Ours()
    {
        window.resize(kChartSize);
        window.setColor(Qt::white);
        chart = new KtChart(window.contentItem());
        chart->setSize(QSizeF(kChartSize));
        series = qobject_cast<KtSplineSeries*>(chart->createSeries(2, QString(), nullptr, nullptr));
        series->setVLineWidth(0.5);
        window.show();
        while (!window.isExposed())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        settle();
    }

    void settle()
    {
        // Ten passes of at most 5 ms each, so about 50 ms at the longest. A pass returns early
        // when nothing is pending.
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    // As the history screen does: the points, then the axes fitted to them with a margin.
    void show(const QList<QPointF>& points)
    {
        // The order matters: pointsArea() has to describe the new points before the axes are
        // fitted to it.
        series->set(points);
        const QRectF area = series->pointsArea();
        static_cast<KtValueAxis*>(series->axisX())->setRange(area.left(), area.right());
        // A tenth of the height is added above and below: values from 90 to 110 give an axis from
        // 88 to 112. The x axis gets no margin.
        static_cast<KtValueAxis*>(series->axisY())
            ->setRange(area.top() - area.height() / 10, area.bottom() + area.height() / 10);
        // Rendered at once instead of in a later frame, so a timer around show() also covers the
        // image.
        chart->renderScene();
    }

    KtSplineChartItem* item() const { return static_cast<KtSplineChartItem*>(series->chartItem()); }

    QQuickWindow window;
    KtChart* chart = nullptr;
    KtSplineSeries* series = nullptr;
};

// The scene owns the chart, and the chart owns the series and both axes, so this struct deletes
// none of them.
struct Reference {
    Reference()
    {
        chart = new QChart;
        scene.addItem(chart);
        chart->resize(QSizeF(kChartSize));
        chart->legend()->hide();
        series = new QSplineSeries;
        chart->addSeries(series);
        axisX = new QValueAxis;
        axisY = new QValueAxis;
        // The axes must belong to the chart before the series can be attached to them; attachAxis
        // fails otherwise.
        chart->addAxis(axisX, Qt::AlignBottom);
        chart->addAxis(axisY, Qt::AlignLeft);
        series->attachAxis(axisX);
        series->attachAxis(axisY);
    }

    void show(const QList<QPointF>& points, QImage& image)
    {
        series->replace(points);
        // Starts from the first point, so the list must not be empty.
        QRectF area = QRectF(points.first(), points.first());
        // Uniting rectangles skips one whose width and height are both zero, which would drop bare
        // points. The size of 1e-9 makes each point count and widens the area by no more than
        // that.
        for (const QPointF& p : points)
            area |= QRectF(p, QSizeF(1e-9, 1e-9));
        axisX->setRange(area.left(), area.right());
        axisY->setRange(area.top() - area.height() / 10, area.bottom() + area.height() / 10);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // A new painter on an image starts without smooth edges and smooth pixmap scaling, so they
        // are asked for here.
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        const QRectF target(QPointF(0, 0), QSizeF(kChartSize));
        scene.render(&painter, target, target, Qt::KeepAspectRatio);
    }

    QGraphicsScene scene;
    QChart* chart = nullptr;
    QSplineSeries* series = nullptr;
    QValueAxis* axisX = nullptr;
    QValueAxis* axisY = nullptr;
};

// The benchmark functions receive only their state and a length, so they reach the fixtures
// through these pointers. main sets both before anything runs and keeps the ownership.
Ours* ours = nullptr;
Reference* reference = nullptr;

void frames(benchmark::State& state, double seconds)
{
    // Mean time per iteration in units of 16 ms: 0.8 s over 100 iterations is 8 ms, or 0.5 frames.
    // The check avoids a division by zero when no iteration ran.
    if (state.iterations() > 0)
        state.counters["frames"] = seconds / state.iterations() / kFrame;
}

void OursSet(benchmark::State& state, int n)
{
    const QList<QPointF> a = randomWalk(n);
    // One point more and another seed, so switching between a and b replaces the whole curve each
    // time.
    const QList<QPointF> b = randomWalk(n + 1);
    ours->chart->setAnimationOptions(KtChartInfo::NoAnimation);
    ours->settle();
    double total = 0;
    bool flip = false;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        ours->show(flip ? a : b);
        const double t = timer.nsecsElapsed() * 1e-9;
        total += t;
        // The case is registered with manual time, so this value is what gets reported, and the
        // settling below does not count.
        state.SetIterationTime(t);
        flip = !flip;
        // The deferred deletions and timers of this change, outside the timing.
        ours->settle();
    }
    frames(state, total);
}

void OursHover(benchmark::State& state, int n)
{
    ours->chart->setAnimationOptions(KtChartInfo::NoAnimation);
    ours->show(randomWalk(n));
    ours->settle();
    // Read after show() and settle(), because new axis ranges can change the layout around the
    // plot area.
    const QRectF area = ours->chart->plotArea();
    double total = 0;
    int step = 0;
    for (auto _ : state) {
        // Moves 37 pixels a step and wraps, staying at least one pixel inside the plot area. With
        // a width of 702 the offsets are 1, 38, 75 and so on, and step 19 wraps to 4 (703 % 700 +
        // 1). The area must be at least 3 wide, or the modulus is zero.
        const QPointF at(area.left() + 1 + (step++ * 37) % int(area.width() - 2), area.center().y());
        QHoverEvent event(QEvent::HoverMove, at, at, at);
        QElapsedTimer timer;
        timer.start();
        // The handler is called directly, so the time holds its work and the rendering but not the
        // delivery of the event through the window.
        ours->item()->chartHovered(&event);
        ours->chart->renderScene();
        const double t = timer.nsecsElapsed() * 1e-9;
        total += t;
        state.SetIterationTime(t);
    }
    frames(state, total);
}

void OursRevealFrame(benchmark::State& state, int n)
{
    // The starting curve of n + 10 points is shown without animation, so that only the removal
    // below starts one.
    ours->chart->setAnimationOptions(KtChartInfo::NoAnimation);
    ours->show(randomWalk(n + 10));
    ours->settle();
    // So long (1000 s) that the time spent settling below hardly moves the animation and cannot
    // finish it before it is paused.
    ours->chart->setAnimationDuration(1000000);
    ours->chart->setAnimationOptions(KtChartInfo::SeriesAnimations);
    // Fewer points than shown: a new set, revealed from the left.
    ours->series->removePoints(n, 10);
    ours->settle();
    KtSplineAnimation* animation = ours->item()->splineAnimation();
    animation->pause();
    double total = 0;
    int step = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // Alternates between 30 % and 30.1 % of the duration, so each iteration has a new position
        // to draw while the amount of curve shown stays nearly the same.
        animation->setCurrentTime(300000 + (step++ % 2) * 1000);
        ours->chart->renderScene();
        const double t = timer.nsecsElapsed() * 1e-9;
        total += t;
        state.SetIterationTime(t);
    }
    animation->stop();
    // The chart is shared, so the next case must not inherit a running animation.
    ours->chart->setAnimationOptions(KtChartInfo::NoAnimation);
    frames(state, total);
}

// Stands beside all three cases of Ours, always with a full replacement of the points. It uses the
// same two walks as OursSet. The library times the loop itself here; total only feeds the counter.
void ReferenceReplace(benchmark::State& state, int n)
{
    const QList<QPointF> a = randomWalk(n);
    const QList<QPointF> b = randomWalk(n + 1);
    // Taken from our window, so both sides fill the same number of pixels.
    const qreal ratio = ours->window.devicePixelRatio();
    QImage image(kChartSize * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    double total = 0;
    bool flip = false;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        reference->show(flip ? a : b, image);
        total += timer.nsecsElapsed() * 1e-9;
        flip = !flip;
        benchmark::DoNotOptimize(image.constBits());
    }
    frames(state, total);
}

} // namespace

int main(int argc, char** argv)
{
    if (!kbench::haveDisplay("bench_chart_spline"))
        return 1;
    const bool child = kbench::isPixelRatioChild();
    // Copied before benchmark::Initialize removes the options it knows from argv, so that the
    // second run gets them too.
    const QStringList args = kbench::arguments(argc, argv);
    // Has to be set before the first window exists. The basic loop renders on the GUI thread, so
    // no render thread runs beside the measured code.
    qputenv("QSG_RENDER_LOOP", "basic");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    auto ownedOurs = std::make_unique<Ours>();
    auto ownedReference = std::make_unique<Reference>();
    ours = ownedOurs.get();
    reference = ownedReference.get();
    const std::string dpr = QStringLiteral("dpr%1").arg(ours->window.devicePixelRatio()).toStdString();
    for (int n : { 365, 2000, 10000 }) {
        const std::string tail = "/" + dpr + "_" + std::to_string(n);
        const struct {
            const char* name;
            void (*run)(benchmark::State&, int);
        } cases[] = { { "Set", OursSet }, { "Hover", OursHover }, { "RevealFrame", OursRevealFrame } };
        for (const auto& c : cases) {
            benchmark::RegisterBenchmark((std::string("Ours") + c.name + tail).c_str(), c.run, n)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
            // The same function is registered under each case's name, so OursHover/dpr1_365 has
            // its partner in ReferenceHover/dpr1_365.
            benchmark::RegisterBenchmark((std::string("Reference") + c.name + tail).c_str(), ReferenceReplace, n)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    kbench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Released here and not at the end of main, so that the window and the scene are gone before
    // the second process starts, and while the QApplication still exists.
    ownedReference.reset();
    ownedOurs.reset();

    if (!child)
        return kbench::runAtPixelRatio2(args);
    return 0;
}
