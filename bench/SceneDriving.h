// Driving a QML scene from a benchmark: a function of the scene's root called with at most one
// argument, a wait on a condition with the events processed, and the time from a change to the
// window's next swapped frame.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QObject>
#include <QQuickWindow>
#include <QVariant>

namespace kbench {

inline QVariant callScene(QObject* scene, const char* function, const QVariant& argument = QVariant())
{
    QVariant result;
    if (argument.isValid())
        QMetaObject::invokeMethod(scene, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, argument));
    else
        QMetaObject::invokeMethod(scene, function, Q_RETURN_ARG(QVariant, result));
    return result;
}

// Milliseconds until test holds (events processed meanwhile), -1 after 60 s.
template <typename Test> qint64 waitUntil(const Test& test)
{
    QElapsedTimer timer;
    timer.start();
    while (!test()) {
        if (timer.elapsed() > 60000)
            return -1;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return timer.elapsed();
}

// Seconds from the change to the window's next swapped frame (at most 20 s).
template <typename Change> double toNextFrame(QQuickWindow* window, const Change& change)
{
    bool framed = false;
    const QMetaObject::Connection swapped
        = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&framed] { framed = true; });
    QElapsedTimer timer;
    timer.start();
    change();
    window->update();
    while (!framed && timer.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    QObject::disconnect(swapped);
    return seconds;
}

} // namespace kbench
