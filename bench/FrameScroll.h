// Frame-by-frame scrolling of a view in a shown window, for the benchmarks that time what a user sees
// while flicking a list: one frame per iteration, the view moved on by 7 pixels (wrapping at the end),
// drawn and shown, each iteration timed by hand (register the benchmark with UseManualTime()).
#pragma once

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QUrl>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace kbench {

// The window the QML text makes, under the file name url; the program ends, with QML's errors on
// standard error, when it cannot be made.
inline std::unique_ptr<QQuickWindow> createWindow(QQmlEngine *engine, const QByteArray &qml, const QString &url)
{
    QQmlComponent component(engine);
    component.setData(qml, QUrl(url));
    std::unique_ptr<QObject> object(component.create());
    auto *window = qobject_cast<QQuickWindow *>(object.get());
    if (!window) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        std::exit(1);
    }
    object.release();
    return std::unique_ptr<QQuickWindow>(window);
}

inline void scrollFrames(benchmark::State &state, QQuickWindow *window, QQuickItem *view)
{
    bool framed = false;
    // Disconnected at the end: the window keeps drawing after this returns.
    const QMetaObject::Connection swapped
        = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&framed] { framed = true; });
    auto frame = [&] {
        framed = false;
        window->update();
        QElapsedTimer waited;
        waited.start();
        while (!framed && waited.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    };
    frame();
    const qreal end = view->property("contentHeight").toReal() - view->height();
    qreal y = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        y += 7;
        if (y > end)
            y = 0;
        view->setProperty("contentY", y);
        frame();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    QObject::disconnect(swapped);
}

// Waits for the window's next frame (at most 2 s).
inline void nextFrame(QQuickWindow *window)
{
    bool framed = false;
    const QMetaObject::Connection swapped
        = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&framed] { framed = true; });
    window->update();
    QElapsedTimer waited;
    waited.start();
    while (!framed && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QObject::disconnect(swapped);
}

// The first item of the window that inherits the class (QQuickListView); the program ends without one.
inline QQuickItem *itemOfClass(QQuickWindow *window, const char *className)
{
    for (QQuickItem *item : window->findChildren<QQuickItem *>())
        if (item->inherits(className))
            return item;
    std::fprintf(stderr, "no %s\n", className);
    std::exit(1);
}

// The object of the window with that object name; the program ends without one.
inline QObject *namedObject(QQuickWindow *window, const char *name)
{
    QObject *found = window->findChild<QObject *>(QLatin1String(name));
    if (!found) {
        std::fprintf(stderr, "no %s\n", name);
        std::exit(1);
    }
    return found;
}

// Searches for the phrase and then for nothing, in turn, each iteration timed up to the frame that
// shows its rows (register the benchmark with UseManualTime()).
template <typename Search>
void searchFrames(benchmark::State &state, QQuickWindow *window, const QString &phrase, const Search &search)
{
    nextFrame(window);
    bool searching = false;
    for (auto _ : state) {
        searching = !searching;
        const auto start = std::chrono::steady_clock::now();
        search(searching ? phrase : QString());
        nextFrame(window);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

} // namespace kbench
