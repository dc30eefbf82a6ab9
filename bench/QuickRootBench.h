// The composition root under a benchmark of the interface's QML: a fresh profile (or a given folder that
// outlives the run), a QML engine with the module's import path, and the program's objects handed to
// QML as the module's singletons.
#pragma once

#include "Ratio.h"

#include "application/TamberLibData.h"
#include "support/TemporaryProfile.h"

#include <QApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace kbench {

struct QuickRootBench {
    QTemporaryDir home;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<TamberLibData> root;
    std::unique_ptr<QObject> selection;
    // The library's functions: the real ones unless startWith() was given others.
    TlApi api;

    // False, with a line on standard error, when the library does not start.
    bool start(QApplication &application, void (*registerTypes)(), const QString &folder = QString())
    {
        ktest::useProfileFolder(folder.isEmpty() ? home.path() : folder);
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        root = std::make_unique<TamberLibData>(&application, engine.get(), KtInfo::DL_Error, registerTypes, api);
        if (root->initResult() != 0) {
            std::fprintf(stderr, "the library did not start\n");
            return false;
        }
        return true;
    }

    // The same over a library whose answers the benchmark scripted (bridge/TlApi.h).
    bool startWith(QApplication &application, void (*registerTypes)(), const TlApi &scripted)
    {
        api = scripted;
        return start(application, registerTypes);
    }

    // The scene made from QML text under a file name of its own; null, with QML's errors on standard
    // error, when it cannot be made.
    std::unique_ptr<QObject> createScene(const char *qml, const QString &url)
    {
        QQmlComponent component(engine.get());
        component.setData(qml, QUrl(url));
        std::unique_ptr<QObject> scene(component.create());
        if (!scene)
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return scene;
    }

    // Selects a currency of 8 places, as while a wallet's list is shown (the scene made for it is
    // kept while the benchmarks run); false, with QML's errors on standard error, when it cannot.
    bool selectEightPlaceCurrency()
    {
        selection = createScene("import QtQuick\nimport com.halvern.kettara\n"
                                "QtObject { Component.onCompleted: Globals.selectedWalletMultiplier = Globals.tenpow8.number }\n",
                                QStringLiteral("qrc:/bench/SelectCurrency.qml"));
        return selection != nullptr;
    }

    // The engine goes before the objects it was handed.
    void stop()
    {
        selection.reset();
        engine.reset();
        root.reset();
    }
};

// The first item below root (through the item tree, which holds what repeaters make) for which
// test holds; null when none does.
template <typename Test> QQuickItem *itemBelow(QQuickItem *root, const Test &test)
{
    for (QQuickItem *item : root->childItems()) {
        if (test(item))
            return item;
        if (QQuickItem *below = itemBelow(item, test))
            return below;
    }
    return nullptr;
}

// The main function of a benchmark over the composition root: starts it (handing it out through
// bench while the benchmarks run), runs the benchmarks with the ratio report, and stops it.
inline int runOverQuickRoot(int argc, char **argv, void (*registerTypes)(), QuickRootBench **bench)
{
    QApplication application(argc, argv);
    auto owned = std::make_unique<QuickRootBench>();
    *bench = owned.get();
    if (!owned->start(application, registerTypes))
        return 1;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    owned->stop();
    *bench = nullptr;
    return 0;
}

} // namespace kbench
