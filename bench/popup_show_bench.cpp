// A popup coming up in a 1920 x 1080 window: the generic alert's show() until the frame that has the
// card over its blurred background on screen (the main content's screenshot taken, read back, blurred
// and drawn), beside the same card shown without a screenshot (a popup that finds no main content
// shows its card at once over the dim layer). The counter "frames" is the time in 60 Hz frames
// (target: at most 6). The composition root is the program's, over a temporary profile. Run it on
// Mesa under Xvfb, Release: tests/app/support/xvfb-launch <folder> build/bench/bench/bench_popup_show
#include "QuickRootBench.h"
#include "Ratio.h"

#include "application/TamberLibData.h"
#include "support/TemporaryProfile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

void qml_register_types_com_halvern_kettara();

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;

// The root window's ids the popups look for by name; the main content is a screen of labelled tiles.
const char *const kScene = R"(
import QtQuick
import QtQuick.Window
import com.halvern.kettara

Window {
    id: mainWindow
    width: 1920
    height: 1080
    visible: true
    color: Colors.bg
    property alias fakeRoot: fakeRoot
    property alias fakeRootScaler: fakeRootScaler

    Item {
        id: fakeRoot
        width: mainWindow.width
        height: mainWindow.height
        Item {
            id: fakeRootScaler
            anchors.fill: parent
            Grid {
                columns: 12
                Repeater {
                    model: 96
                    Rectangle {
                        width: 160
                        height: 135
                        color: Qt.hsla(index / 96, 0.5, 0.4, 1)
                        Text {
                            anchors.centerIn: parent
                            text: "Wallet " + index
                            color: "white"
                            font.pixelSize: 18
                        }
                    }
                }
            }
        }
    }
}
)";

const char *const kPopup = "import com.halvern.kettara\nPopupAlertGeneric { z: 10 }\n";

struct Bench : kbench::QuickRootBench {
    std::unique_ptr<QObject> scene;
    QQuickWindow *window = nullptr;
    std::unique_ptr<QQmlContext> withContent;
    std::unique_ptr<QQmlContext> withoutContent;
};

Bench *bench = nullptr;

// A popup created where the names mainWindow (and, when given, fakeRoot and fakeRootScaler) resolve.
QQuickItem *makePopup(QQmlContext *context)
{
    QQmlComponent component(bench->engine.get());
    component.setData(kPopup, QUrl(QStringLiteral("qrc:/bench/PopupShow.qml")));
    auto *popup = qobject_cast<QQuickItem *>(component.create(context));
    if (!popup) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        std::exit(1);
    }
    popup->setParentItem(bench->window->contentItem());
    return popup;
}

// The popup's blurred background (the frame's blur effect, made by its loader only while the popup
// has a picture to blur, somewhere below the popup's own children), or null while there is none.
QQuickItem *blurOf(QQuickItem *item, int depth = 0)
{
    if (depth > 0 && QByteArray(item->metaObject()->className()).startsWith("KtBlurEffect"))
        return item;
    if (depth == 4)
        return nullptr;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *blur = blurOf(child, depth + 1))
            return blur;
    }
    return nullptr;
}

void spin(int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// One show per iteration, timed from the call to the end of the first buffer swap of a frame
// synchronised after the popup (and, with a screenshot, its blurred background) became visible; the
// popup is hidden again between iterations, untimed. The counter "first_frames" is the popup's first
// show in the process (its effects' first use), which is not among the iterations.
void showUntilVisible(benchmark::State &state, QQmlContext *context, bool screenshot)
{
    QQuickItem *popup = makePopup(context);
    std::atomic<bool> armed { false }, synced { false }, done { false };
    std::chrono::steady_clock::time_point end;
    auto sync = QObject::connect(bench->window, &QQuickWindow::afterSynchronizing, bench->window, [&] {
        if (armed.load())
            synced.store(true);
    }, Qt::DirectConnection);
    auto swap = QObject::connect(bench->window, &QQuickWindow::frameSwapped, bench->window, [&] {
        if (synced.load() && !done.load()) {
            end = std::chrono::steady_clock::now();
            done.store(true);
        }
    }, Qt::DirectConnection);
    auto arm = [&] {
        if (!popup->isVisible())
            return;
        QQuickItem *blur = screenshot ? blurOf(popup) : nullptr;
        if (!screenshot || (blur && blur->isVisible()))
            armed.store(true);
    };
    // The blur comes into its loader (a child of the popup) once the picture is read.
    std::vector<QMetaObject::Connection> watched;
    watched.push_back(QObject::connect(popup, &QQuickItem::visibleChanged, popup, arm));
    for (QQuickItem *child : popup->childItems())
        watched.push_back(QObject::connect(child, &QQuickItem::childrenChanged, popup, arm));
    const QVariantMap config { { QStringLiteral("titleText"), QStringLiteral("Transaction sent") },
                               { QStringLiteral("bodyText"), QStringLiteral("Your transaction was broadcast to the network. It can take a few minutes to show in your history.") } };
    // One show: seconds until the popup is on screen, or a negative number; hidden again after.
    auto showOnce = [&]() -> double {
        armed = synced = done = false;
        const auto start = std::chrono::steady_clock::now();
        QMetaObject::invokeMethod(popup, "show", Q_ARG(QVariant, config), Q_ARG(QVariant, QVariant()));
        arm();
        QElapsedTimer waited;
        waited.start();
        while (!done.load() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (!done.load() || screenshot == popup->property("screenshotSource").toUrl().isEmpty())
            return -1;
        const double seconds = std::chrono::duration<double>(end - start).count();
        QMetaObject::invokeMethod(popup, "hide", Q_ARG(QVariant, QVariant()), Q_ARG(QVariant, QVariant()));
        QElapsedTimer hidden;
        hidden.start();
        while (popup->isVisible() && hidden.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        spin(50);
        return seconds;
    };
    spin(200);
    // The first show of a popup in a process also sets up its effects: counted apart.
    const double first = showOnce();
    double total = 0;
    for (auto _ : state) {
        const double seconds = first < 0 ? -1 : showOnce();
        if (seconds < 0) {
            state.SkipWithError(screenshot ? "the popup did not come up with its screenshot within 5 s"
                                           : "the reference did not come up without a screenshot within 5 s");
            break;
        }
        state.SetIterationTime(seconds);
        total += seconds;
    }
    if (first >= 0)
        state.counters["first_frames"] = first * 1000.0 / kFrameMs;
    if (state.iterations() > 0)
        state.counters["frames"] = total * 1000.0 / kFrameMs / double(state.iterations());
    QObject::disconnect(sync);
    QObject::disconnect(swap);
    for (const QMetaObject::Connection &connection : watched)
        QObject::disconnect(connection);
    delete popup;
    spin(50);
}

void OursPopupShow(benchmark::State &state)
{
    showUntilVisible(state, bench->withContent.get(), true);
}

void ReferencePopupShow(benchmark::State &state)
{
    showUntilVisible(state, bench->withoutContent.get(), false);
}

} // namespace

BENCHMARK(OursPopupShow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(ReferencePopupShow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    auto owned = std::make_unique<Bench>();
    bench = owned.get();
    if (!bench->start(application, &qml_register_types_com_halvern_kettara))
        return 1;
    bench->scene = bench->createScene(kScene, QStringLiteral("qrc:/bench/PopupScene.qml"));
    bench->window = qobject_cast<QQuickWindow *>(bench->scene.get());
    if (!bench->window)
        return 1;
    auto *fakeRoot = bench->scene->property("fakeRoot").value<QObject *>();
    auto *fakeRootScaler = bench->scene->property("fakeRootScaler").value<QObject *>();
    bench->withContent = std::make_unique<QQmlContext>(bench->engine->rootContext());
    bench->withContent->setContextProperty(QStringLiteral("mainWindow"), bench->window);
    bench->withContent->setContextProperty(QStringLiteral("fakeRoot"), fakeRoot);
    bench->withContent->setContextProperty(QStringLiteral("fakeRootScaler"), fakeRootScaler);
    bench->withoutContent = std::make_unique<QQmlContext>(bench->engine->rootContext());
    bench->withoutContent->setContextProperty(QStringLiteral("mainWindow"), bench->window);
    bench->withoutContent->setContextProperty(QStringLiteral("fakeRootScaler"), fakeRootScaler);
    // Until the window is on screen, nothing is timed.
    QElapsedTimer exposed;
    exposed.start();
    while (!bench->window->isExposed() && exposed.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    spin(300);
    std::printf("%dx%d; frames = show until visible / %.2f ms\n", bench->window->width(), bench->window->height(), kFrameMs);

    benchmark::Initialize(&argc, argv);
    kbench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bench->withContent.reset();
    bench->withoutContent.reset();
    bench->scene.reset();
    bench->stop();
    return 0;
}
