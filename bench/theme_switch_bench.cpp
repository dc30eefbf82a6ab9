// A theme switch as the user sees it: the theme model writes the dark or the light theme onto the
// colour singleton, and the window shows its next frame, with 1000 items bound to theme colours and
// 200 icons of the "icons" provider recoloured by a theme colour on screen. The reference is one
// frame at 60 Hz (16.7 ms, timed by hand), so the ratio is the switch in frames. The composition root
// is the program's, over a temporary profile. Needs an X display (xvfb-run -a bench_theme_switch).
#include "Ratio.h"

#include "application/TamberLibData.h"
#include "quick/KtThemes.h"
#include "support/TemporaryProfile.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QQmlEngine>
#include <QQuickView>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <memory>

void qml_register_types_com_halvern_kettara();

namespace {

const char kScene[] = R"qml(import QtQuick
import com.halvern.kettara

Rectangle {
    width: 1280
    height: 820
    color: Colors.bg
    readonly property var names: ["white", "bg", "accent", "menuTextWhite", "sideMenuBG", "button", "buttonBG",
        "listViewBG", "listViewText", "transactionBG", "popup", "inputBG", "amount", "amountFiat", "scrollBar",
        "green", "red", "textlowkey", "walletNameText", "searchBarBorder"]
    readonly property var icons: ["secured", "gallery", "staking", "dreps", "byronfix", "copy", "reward", "uparrow",
        "arrangehorizontal", "arrowdown", "search", "up", "down", "info", "pikice", "star", "finger", "unlock",
        "wifi1", "wifi4"]
    readonly property var iconColours: ["white", "amount", "scrollBar", "listViewText", "walletNameText"]

    Component.onCompleted: AppSettings.loadSettings()

    Grid {
        columns: 40
        Repeater {
            model: 1000
            Rectangle {
                width: 32
                height: 16
                color: Colors[names[index % names.length]]
                border.color: Colors.inputBorder
            }
        }
    }
    Grid {
        y: 420
        columns: 20
        spacing: 8
        Repeater {
            model: 200
            Image {
                width: 24
                height: 24
                sourceSize: Qt.size(24, 24)
                source: "image://icons/" + icons[index % icons.length] + "#" + Colors[iconColours[index % iconColours.length]]
            }
        }
    }
}
)qml";

struct Scene {
    QTemporaryDir home;
    std::unique_ptr<QQuickView> view;
    std::unique_ptr<TamberLibData> root;
};

Scene *scene = nullptr;

// Waits for the window's next frame; false after 5 s without one.
bool nextFrame()
{
    QEventLoop loop;
    bool swapped = false;
    QObject::connect(scene->view.get(), &QQuickWindow::frameSwapped, &loop, [&] {
        swapped = true;
        loop.quit();
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    scene->view->update();
    loop.exec();
    return swapped;
}

void OursThemeSwitch(benchmark::State &state)
{
    KtThemes *themes = scene->root->themes();
    bool light = true;
    for (auto _ : state) {
        themes->selectKey(light ? QStringLiteral("light") : QStringLiteral("dark"));
        light = !light;
        if (!nextFrame()) {
            state.SkipWithError("no frame");
            break;
        }
    }
}
BENCHMARK(OursThemeSwitch)->UseRealTime()->Unit(benchmark::kMillisecond);

// One frame at 60 Hz.
void ReferenceThemeSwitch(benchmark::State &state)
{
    for (auto _ : state)
        state.SetIterationTime(1.0 / 60.0);
}
BENCHMARK(ReferenceThemeSwitch)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Frames as fast as they are drawn: a swap that waited for the display would time the display.
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    QApplication application(argc, argv);
    auto owned = std::make_unique<Scene>();
    scene = owned.get();
    const QString home = scene->home.path();
    ktest::useProfileFolder(home);

    scene->view = std::make_unique<QQuickView>();
    QQmlEngine *engine = scene->view->engine();
    engine->addImportPath(QStringLiteral("qrc:/"));
    scene->root = std::make_unique<TamberLibData>(
        &application, engine, KtInfo::DL_Error, &qml_register_types_com_halvern_kettara);
    if (scene->root->initResult() != 0) {
        std::fprintf(stderr, "the library did not start\n");
        return 1;
    }
    const QString file = home + QStringLiteral("/Scene.qml");
    QFile sceneFile(file);
    if (!sceneFile.open(QIODevice::WriteOnly) || sceneFile.write(kScene) != qint64(sizeof kScene - 1))
        return 1;
    sceneFile.close();
    scene->view->setSource(QUrl::fromLocalFile(file));
    if (scene->view->status() != QQuickView::Ready) {
        for (const QQmlError &error : scene->view->errors())
            std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
        return 1;
    }
    scene->view->show();
    // The first frames load every icon once.
    for (int i = 0; i < 3; ++i)
        nextFrame();

    benchmark::Initialize(&argc, argv);
    kbench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // The engine goes before the root, as in the program.
    scene->view.reset();
    scene->root.reset();
    return 0;
}
