// One frame of a donut sweeping in: every slice animation takes a step (each slice laid out again)
// and the scene is rendered into the chart's image, for 12 and 20 slices with outside labels,
// beside Qt Charts' pie of the same slices in a chart scene, laid out again (its start angle moved)
// and rendered into a same-size image. Device pixel ratio 1 in this process, 2 in a child started
// with QT_SCALE_FACTOR=2. Needs an X display (xvfb-run -a bench_chart_pie).
#include "KtChart.h"
#include "KtChartW.h"
#include "KtPieAnimation.h"
#include "KtPieChartItem.h"
#include "KtPieSeries.h"
#include "KtPieSlice.h"
#include "KtPieSliceItem.h"
#include "Ratio.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QPainter>
#include <QProcess>
#include <QQuickWindow>
#include <QtCharts/QChart>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>

#include <cstdio>
#include <memory>

namespace {

constexpr QSize kChartSize(560, 420);
constexpr int kDuration = 1000;

// The portfolio's kind of data: falling values, the last slice the rest ("OTHER").
QList<QPair<QString, qreal>> sliceValues(int count)
{
    // Each of the first count - 1 values is 0.82 times the one before: 1000, 820, 672.4 and so on.
    // The label prints value / 50, so the first two read 20.0 % and 16.4 %. With count 1 the loop
    // does not run and only the closing slice is returned.
    QList<QPair<QString, qreal>> values;
    qreal value = 1000;
    for (int i = 0; i + 1 < count; ++i) {
        values.append({ QStringLiteral("COIN%1<br>%2 %").arg(i).arg(value / 50, 0, 'f', 1), value });
        value *= 0.82;
    }
    // After the loop, value is already one step past the last named slice. For 12 slices it is
    // about 112.7 and this slice gets about 225.4, so it is larger than its neighbour.
    values.append({ QStringLiteral("<center>OTHER<br>4.2 %</center>"), value * 2 });
    return values;
}

QColor sliceColor(int i)
{
    // 37 and 360 share no factor, so no hue repeats within 360 slices, and neighbours lie 37
    // degrees apart: slice 9 has hue 333, slice 10 wraps to 10.
    return QColor::fromHsv((i * 37) % 360, 200, 230);
}

// Holds a live window with the chart and one paused animation per slice. The constructor ends with
// the animations stopped in mid-run, and from then on only frame() moves them.
struct Ours {
    explicit Ours(int count)
    {
        window.resize(kChartSize);
        window.setColor(Qt::white);
        chart = new KtChart(window.contentItem());
        chart->setSize(QSizeF(kChartSize));
        // Set before the slices are appended, because the constructor later fetches the animation
        // that each slice got on being added.
        chart->setAnimationOptions(KtChartInfo::AllAnimations);
        chart->setAnimationDuration(kDuration);
        series = qobject_cast<KtPieSeries*>(chart->createSeries(KtChartInfo::SeriesTypePie, QString()));
        series->setHoleSize(0.45);
        series->setPieSize(0.6);
        window.show();
        // The slices wait for an exposed window and a plot area with a size, so that they are laid
        // out in their final geometry. The loop has no time limit.
        while (!window.isExposed() || chart->plotArea().isEmpty())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QList<KtPieSlice*> slices;
        const auto values = sliceValues(count);
        for (int i = 0; i < values.size(); ++i) {
            auto* slice = new KtPieSlice;
            slice->setLabel(values[i].first);
            slice->setValue(values[i].second);
            slice->setColor(sliceColor(i));
            slice->setBorderColor(Qt::white);
            slice->setLabelVisible(true);
            slices.append(slice);
        }
        // All slices go in with one call, fully set up, so the chart never sees a half-built pie.
        series->append(slices);
        // Lets queued work run before the chart item and its slice items are looked up below.
        QCoreApplication::processEvents();
        auto* item = qobject_cast<KtPieChartItem*>(series->chartItem());
        for (KtPieSlice* slice : slices) {
            KtPieSliceAnimation* animation = item->pieAnimation()->sliceAnimation(item->sliceItems().value(slice));
            // Paused, an animation no longer follows the clock, so the event loop cannot move it
            // between two measured frames. setCurrentTime still works on it.
            animation->pause();
            animations.append(animation);
        }
    }

    // One animation step for every slice, then the scene's rendering.
    void frame(int time)
    {
        for (KtPieSliceAnimation* animation : std::as_const(animations))
            animation->setCurrentTime(time);
        chart->renderScene();
    }

    QQuickWindow window;
    KtChart* chart = nullptr;
    KtPieSeries* series = nullptr;
    QList<KtPieSliceAnimation*> animations;
};

// The Qt Charts side, given the same values, colours, hole and pie size as Ours. The scene owns
// the chart and the chart owns the series, so neither is deleted here.
struct Reference {
    Reference(int count, qreal ratio)
        : image(kChartSize * ratio, QImage::Format_ARGB32_Premultiplied)
    {
        // The image has 560 x 420 times ratio pixels, 1120 x 840 at ratio 2. With the ratio set on
        // it, the painter still works in logical coordinates, and render() needs no scaling of its
        // own.
        image.setDevicePixelRatio(ratio);
        chart = new QChart;
        // Nothing here runs by the clock; frame() forces the new layout by moving the angles.
        chart->setAnimationOptions(QChart::NoAnimation);
        chart->legend()->hide();
        chart->setBackgroundVisible(false);
        chart->resize(QSizeF(kChartSize));
        series = new QPieSeries;
        series->setHoleSize(0.45);
        series->setPieSize(0.6);
        const auto values = sliceValues(count);
        for (int i = 0; i < values.size(); ++i) {
            QPieSlice* slice = series->append(values[i].first, values[i].second);
            slice->setColor(sliceColor(i));
            slice->setBorderColor(Qt::white);
            slice->setLabelVisible(true);
        }
        chart->addSeries(series);
        scene.addItem(chart);
        // The first rendering, with its one-time setup, is done here and stays out of the measured
        // loop.
        render();
    }

    void render()
    {
        // The image is reused, so without the fill each frame would be painted over the last one.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        const QRectF target(QPointF(0, 0), QSizeF(kChartSize));
        scene.render(&painter, target, target, Qt::KeepAspectRatio);
    }

    // Every slice laid out again (the start angle moves), then the scene's rendering.
    void frame(int step)
    {
        // Start and end move together, so the pie stays a full 360 degrees: 0 to 360 on even
        // steps, 0.5 to 360.5 on odd ones. Two steps in a row always differ, so no call sets a
        // value that is already there.
        series->setPieStartAngle((step % 2) * 0.5);
        series->setPieEndAngle(360 + (step % 2) * 0.5);
        render();
    }

    QImage image;
    QGraphicsScene scene;
    QChart* chart = nullptr;
    QPieSeries* series = nullptr;
};

void OursPieFrame(benchmark::State& state, int count)
{
    Ours ours(count);
    int time = 1;
    for (auto _ : state) {
        ours.frame(time);
        // Runs from 1 to 999 and back to 1 (999 % 999 + 1). It never reaches 0 or kDuration, so no
        // animation comes to its end and finishes during the measurement.
        time = time % (kDuration - 1) + 1;
        benchmark::DoNotOptimize(ours.chart->sceneImage()->constBits());
    }
}

void ReferencePieFrame(benchmark::State& state, int count, qreal ratio)
{
    Reference reference(count, ratio);
    int step = 0;
    for (auto _ : state) {
        // Counting starts at 1, whose angles differ from those of the constructor's rendering, so
        // the first measured frame is a real change too.
        reference.frame(++step);
        benchmark::DoNotOptimize(reference.image.constBits());
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Checked before QApplication is built, since Qt ends the process itself when it cannot open a
    // display.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "bench_chart_pie needs an X display: run it under xvfb-run -a\n");
        return 1;
    }
    // Set by the parent run below. It keeps the child from starting a child of its own.
    const bool child = qEnvironmentVariableIsSet("KETTARA_BENCH_DPR_CHILD");
    // Qt gets only the program name; the benchmark options stay untouched in argv for
    // benchmark::Initialize.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    qreal ratio = 1;
    {
        // A window that is never shown is enough to read the ratio, and it is gone before the
        // first benchmark runs.
        QQuickWindow probe;
        ratio = probe.devicePixelRatio();
    }
    const std::string dpr = "dpr" + std::to_string(int(ratio));
    for (int count : { 12, 20 }) {
        const std::string tail = std::to_string(count) + "_slices_" + dpr;
        benchmark::RegisterBenchmark(("OursPieFrame/" + tail).c_str(), OursPieFrame, count)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("ReferencePieFrame/" + tail).c_str(), ReferencePieFrame, count, ratio)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    kbench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    if (!child) {
        // The child writes to the same output. Flushing first keeps this process's results ahead
        // of the child's.
        std::fflush(stdout);
        QProcess second;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
        env.insert(QStringLiteral("KETTARA_BENCH_DPR_CHILD"), QStringLiteral("1"));
        second.setProcessEnvironment(env);
        second.setProcessChannelMode(QProcess::ForwardedChannels);
        QStringList args;
        for (int i = 1; i < argc; ++i)
            args << QString::fromLocal8Bit(argv[i]);
        second.start(QCoreApplication::applicationFilePath(), args);
        // -1 waits without a time limit, as a benchmark run can outlast the default of 30 seconds.
        second.waitForFinished(-1);
        return second.exitCode();
    }
    return 0;
}
