// The root window's popups in the background: from the moment they start loading until all 36 popup
// ids are registered (Globals.popups; three popups load with the window, the others in the
// background once the unlocked screen is made, which the benchmark asks for at the window's first
// frame, as the locked screen does once an unlock is under way), beside a window of the same size
// whose 36 loaders (the same three synchronous) each load an empty item from its first frame. Each run is a fresh process of this program (--child ours|reference) over one profile shared
// by all runs, so the QML disk cache is warm as it is for a user; the licence is accepted and no
// device is plugged in. The counter "frames" is the time in 60 Hz frames (target: at most 18). Run
// it on Mesa under Xvfb, Release:
//   tests/app/support/xvfb-launch <folder> build/bench/bench/bench_main_popups
#include "QuickRootBench.h"
#include "Ratio.h"

#include "application/TamberLibData.h"
#include "support/TemporaryProfile.h"

#include <QApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

void qml_register_types_com_halvern_kettara();

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;

// What the child reads: the registered popups of the program (the licence taken as accepted).
const char *const kProbe = R"(
import QtQuick
import com.halvern.kettara
QtObject {
    Component.onCompleted: KtSettings.writeSetting("AppSettings.IsEULAAccepted", true)
    function registered() {
        var n = 0
        for (var id in Globals.popups) {
            if (Globals.popups[id])
                ++n
        }
        return n
    }
}
)";

// The reference window: the main window's size and the loaders' pattern, nothing in them.
const char *const kReference = R"(
import QtQuick
import QtQuick.Window
Window {
    id: window
    width: 1920
    height: 900
    color: "#F5F6F8"
    property bool loadPopups: false
    property int count: 0
    function registered() { return count }
    Repeater {
        model: 36
        Loader {
            active: window.loadPopups
            asynchronous: index !== 11 && index !== 12 && index !== 24
            sourceComponent: Item { Component.onCompleted: ++window.count }
        }
    }
    Component.onCompleted: loadPopups = true
}
)";

const char *const kMainUrl = "qrc:/com/halvern/kettara/gui/Desktop/Main.qml";

// The child: prints the milliseconds from the first frame to the 36th registered popup (0 when they
// were there before it), or exits non-zero.
int child(QApplication &application, bool ours, const QString &profile)
{
    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    kbench::QuickRootBench root;
    if (!root.start(application, &qml_register_types_com_halvern_kettara, profile))
        return 1;
    QQmlComponent probeComponent(root.engine.get());
    probeComponent.setData(kProbe, QUrl(QStringLiteral("qrc:/bench/Probe.qml")));
    std::unique_ptr<QObject> probe(probeComponent.create());
    if (!probe) {
        std::fprintf(stderr, "%s\n", qPrintable(probeComponent.errorString()));
        return 1;
    }
    // As under the program's QQmlApplicationEngine, a Window made from QML gives the engine its
    // incubation controller, which spreads the background loading over the event loop's idle time
    // (without one, the loaders' background loading would run in one block).
    application.setProperty("__qml_using_qqmlapplicationengine", true);
    QQmlComponent component(root.engine.get());
    if (ours)
        component.loadUrl(QUrl(QString::fromLatin1(kMainUrl)));
    else
        component.setData(kReference, QUrl(QStringLiteral("qrc:/bench/Loaders.qml")));
    const auto beforeCreate = Clock::now();
    std::unique_ptr<QObject> object(component.create());
    const auto created = Clock::now();
    auto *window = qobject_cast<QQuickWindow *>(object.get());
    if (!window) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    QObject *counter = ours ? probe.get() : object.get();
    auto registered = [counter] {
        QVariant n;
        QMetaObject::invokeMethod(counter, "registered", Q_RETURN_ARG(QVariant, n));
        return n.toInt();
    };
    std::atomic<bool> framed { false };
    Clock::time_point firstFrame;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (!framed.load()) {
            firstFrame = Clock::now();
            framed.store(true);
        }
    }, Qt::DirectConnection);
    // Ours: the popups start once the unlocked screen is made, asked for at the first frame (seen
    // by the poll below, to the millisecond).
    Clock::time_point popupsStart;
    bool asked = false;
    bool loading = !ours;
    Clock::time_point allRegistered;
    bool complete = false;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, &application, [&] {
        if (ours && !asked && framed.load()) {
            window->setProperty("loadUnlocked", true);
            asked = true;
        }
        if (!loading && window->property("loadPopups").toBool()) {
            popupsStart = Clock::now();
            loading = true;
        }
        if (!complete && registered() >= 36) {
            allRegistered = Clock::now();
            complete = true;
        }
        if (complete && framed.load())
            QCoreApplication::quit();
    });
    QTimer::singleShot(30000, &application, [] { QCoreApplication::exit(2); });
    // As start-up does: shown once the root object exists.
    window->setProperty("visible", true);
    poll.start();
    if (QCoreApplication::exec() != 0)
        return 1;
    const double ms = std::chrono::duration<double, std::milli>(allRegistered - (ours ? popupsStart : firstFrame)).count();
    std::printf("%.3f\n", ms > 0 ? ms : 0.0);
    // With KETTARA_BENCH_VERBOSE, where a start spends its time, in ms from the process's start.
    if (std::getenv("KETTARA_BENCH_VERBOSE")) {
        auto at = [started](Clock::time_point t) { return std::chrono::duration<double, std::milli>(t - started).count(); };
        std::fprintf(stderr, "root %.1f, created %.1f (create %.1f), first frame %.1f, popups started %.1f, all registered %.1f\n",
                     at(beforeCreate), at(created), at(created) - at(beforeCreate), at(firstFrame),
                     at(ours ? popupsStart : firstFrame), at(allRegistered));
    }
    std::fflush(stdout);
    object.reset();
    probe.reset();
    root.stop();
    return 0;
}

std::string g_self;
std::string g_profile;

// One child run: milliseconds, or a negative number when it failed.
double runChild(const char *side)
{
    std::string command = "'" + g_self + "' --child " + side + " '" + g_profile + "'";
    if (!std::getenv("KETTARA_BENCH_VERBOSE"))
        command += " 2>/dev/null";
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    double ms = -1;
    if (std::fscanf(pipe, "%lf", &ms) != 1)
        ms = -1;
    const int status = pclose(pipe);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return ms;
}

void run(benchmark::State &state, const char *side)
{
    double total = 0;
    for (auto _ : state) {
        const double ms = runChild(side);
        if (ms < 0) {
            state.SkipWithError("the child failed (is DISPLAY set? KETTARA_BENCH_VERBOSE=1 shows its errors)");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
        total += ms;
    }
    if (state.iterations() > 0)
        state.counters["frames"] = total / kFrameMs / double(state.iterations());
}

void OursFirstFrameToPopups(benchmark::State &state)
{
    run(state, "ours");
}

void ReferenceFirstFrameToPopups(benchmark::State &state)
{
    run(state, "reference");
}

} // namespace

BENCHMARK(OursFirstFrameToPopups)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(ReferenceFirstFrameToPopups)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0) {
        int qtArgc = 1;
        QApplication application(qtArgc, argv);
        return child(application, std::strcmp(argv[2], "ours") == 0, QString::fromLocal8Bit(argv[3]));
    }
    char pattern[] = "/tmp/kettara-popupsbench-XXXXXX";
    if (!mkdtemp(pattern))
        return 1;
    g_profile = pattern;
    g_self = std::filesystem::read_symlink("/proc/self/exe").string();
    // No outside network: the maker's backend is a closed loopback port.
    setenv("KETTARA_BACKEND_HOST", "127.0.0.1:9", 1);
    // One untimed start of each fills the profile and the QML disk cache.
    runChild("ours");
    runChild("reference");
    std::printf("frames = first frame to 36 registered popups / %.2f ms\n", kFrameMs);
    benchmark::Initialize(&argc, argv);
    kbench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(g_profile, ignored);
    return 0;
}
