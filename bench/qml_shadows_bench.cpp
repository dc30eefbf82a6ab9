// The interface's panels as a user meets them: a window scrolling a list of 500 shaded rectangles
// (KtShadedRect, shadow cached) beside one of 500 plain Rectangles, frame by frame, and the gradient
// panel's redraw (KtApplication.makeGradient of a 1200 x 400 panel, as each visit of the history
// screen asks) beside a QPainter linear gradient fill of the same size. The composition root is the
// program's, over a temporary profile. Run it under xvfb-run -a (the frames are Mesa's), Release.
#include "FrameScroll.h"
#include "QuickRootBench.h"
#include "Ratio.h"

#include "application/KtApplication.h"
#include "application/TamberLibData.h"
#include "support/TemporaryProfile.h"

#include <QApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdio>
#include <memory>

void qml_register_types_com_halvern_kettara();

namespace {

struct Bench : kbench::QuickRootBench {
};

Bench *bench = nullptr;

std::unique_ptr<QQuickWindow> listWindow(const char *delegate)
{
    const QByteArray text = QByteArray("import QtQuick\nimport com.halvern.kettara\n"
                                       "Window { width: 480; height: 640; visible: true; color: \"#202020\"\n"
                                       "  ListView { objectName: \"list\"; anchors.fill: parent; model: 500; spacing: 12\n"
                                       "    delegate: ") + delegate + " } }\n";
    return kbench::createWindow(bench->engine.get(), text, QStringLiteral("qrc:/bench/Shadows.qml"));
}

void scroll(benchmark::State &state, const char *delegate)
{
    auto window = listWindow(delegate);
    kbench::scrollFrames(state, window.get(), window->findChild<QQuickItem *>(QStringLiteral("list")));
}

const char *const kShaded = "KtShadedRect { width: 440; height: 64; x: 20; radius: 8; color: \"#303030\" }";
const char *const kPlain = "Rectangle { width: 440; height: 64; x: 20; radius: 8; color: \"#303030\" }";

void OursScroll(benchmark::State &state)
{
    scroll(state, kShaded);
}

void ReferenceScroll(benchmark::State &state)
{
    scroll(state, kPlain);
}

void OursGradient(benchmark::State &state)
{
    KtApplication *application = bench->root->application();
    for (auto _ : state)
        benchmark::DoNotOptimize(application->makeGradient(1200, 400, 45, QStringLiteral("#1F1F1F"),
                                                           QStringLiteral("#2C2B2B"), true, QStringLiteral("History")));
}

void ReferenceGradient(benchmark::State &state)
{
    for (auto _ : state) {
        QImage image(1200, 400, QImage::Format_ARGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, 1200, 400);
        gradient.setColorAt(0, QColor(0x1f, 0x1f, 0x1f));
        gradient.setColorAt(1, QColor(0x2c, 0x2b, 0x2b));
        painter.fillRect(image.rect(), gradient);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

BENCHMARK(OursScroll)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(ReferenceScroll)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(OursGradient)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceGradient)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    auto owned = std::make_unique<Bench>();
    bench = owned.get();
    if (!bench->start(application, &qml_register_types_com_halvern_kettara))
        return 1;

    benchmark::Initialize(&argc, argv);
    kbench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bench->stop();
    return 0;
}
