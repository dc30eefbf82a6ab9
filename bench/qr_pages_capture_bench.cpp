// A QR backup of 144 codes saved as its 12 printable pages: the settings screen's capturePage run
// from page 0 to the end into PNG files (each page set, its codes loaded, grabbed and written;
// OursQrPagesCapture), beside Qt's PNG writer (QImage::save) writing the same 12 page images
// (ReferenceQrPagesCapture). Target: at most 1.5. The composition root is the program's, over a
// temporary profile. Run it on Mesa under Xvfb, Release:
//   tests/app/support/xvfb-launch <folder> build/bench/bench/bench_qr_pages_capture
#include "QuickRootBench.h"
#include "Ratio.h"

#include "application/KtApplication.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QQmlProperty>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <memory>

void qml_register_types_com_halvern_kettara();

namespace {

constexpr int kCodes = 144;
constexpr int kPages = 12;

const char* const kScene = R"(
import QtQuick
import QtQuick.Window
import com.halvern.kettara

Window {
    id: mainWindow
    width: 1920
    height: 1080
    visible: true
    property alias settings: settings
    property int done: 0

    Settings {
        id: settings
        anchors.fill: parent
    }

    function fill(count) {
        var rows = null
        for (var i = 0; i < settings.data.length; ++i) {
            if (settings.data[i].objectName === "modelSrc")
                rows = settings.data[i]
        }
        rows.clear()
        for (var j = 0; j < count; ++j)
            rows.append({ "imgPath": "image://qr/" + (j % 50) })
    }

    function capture(folder) {
        var pages = null
        for (var i = 0; i < settings.data.length; ++i) {
            if (settings.data[i].objectName === "printScreen")
                pages = settings.data[i]
        }
        settings.capturePage(0, pages.pageCount, true, true, "bench", folder,
                             function() { mainWindow.done += 1 },
                             function(text) { console.log("capture failed: " + text); mainWindow.done = -1000 })
    }
}
)";

struct Bench : kbench::QuickRootBench {
    std::unique_ptr<QObject> scene;
    QTemporaryDir folder;
    QList<QImage> pages;
};

Bench* bench = nullptr;

// One capture of every page into the folder; seconds, or a negative number when it did not end.
double captureOnce()
{
    const int before = bench->scene->property("done").toInt();
    const auto start = std::chrono::steady_clock::now();
    QMetaObject::invokeMethod(bench->scene.get(), "capture", Q_ARG(QVariant, bench->folder.path()));
    QElapsedTimer waited;
    waited.start();
    while (bench->scene->property("done").toInt() == before && waited.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    if (bench->scene->property("done").toInt() != before + 1)
        return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void OursQrPagesCapture(benchmark::State& state)
{
    for (auto _ : state) {
        const double seconds = captureOnce();
        if (seconds < 0) {
            state.SkipWithError("the capture did not end within 120 s");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void ReferenceQrPagesCapture(benchmark::State& state)
{
    if (bench->pages.size() != kPages) {
        state.SkipWithError("the pages were not captured");
        return;
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kPages; ++i) {
            const QString path
                = bench->folder.filePath(QStringLiteral("reference_%1-%2.png").arg(i).arg(kPages));
            if (!bench->pages[i].save(path, "PNG"))
                state.SkipWithError("a page was not written");
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

} // namespace

BENCHMARK(OursQrPagesCapture)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ReferenceQrPagesCapture)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    auto owned = std::make_unique<Bench>();
    bench = owned.get();
    if (!bench->start(application, &qml_register_types_com_halvern_kettara))
        return 1;
    bench->scene = bench->createScene(kScene, QStringLiteral("qrc:/bench/QrPagesScene.qml"));
    if (!bench->scene)
        return 1;
    // The codes: 50 QR images of the "qr" cache, of the size of backup parts.
    for (int i = 0; i < 50; ++i) {
        if (!bench->root->application()->makeQRCode(QString(284, QChar('a' + i % 26)), Qt::black, i))
            return 1;
    }
    QMetaObject::invokeMethod(bench->scene.get(), "fill", Q_ARG(QVariant, kCodes));
    // The first capture makes the reference's images (and warms up the scene).
    if (captureOnce() < 0) {
        std::fprintf(stderr, "the first capture did not end\n");
        return 1;
    }
    for (int i = 0; i < kPages; ++i)
        bench->pages.append(
            QImage(bench->folder.filePath(QStringLiteral("bench_%1-%2.png").arg(i).arg(kPages))));
    benchmark::Initialize(&argc, argv);
    kbench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return 0;
}
