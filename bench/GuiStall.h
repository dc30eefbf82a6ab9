#pragma once
// The GUI thread's stalls, as the benchmarks of the program measure them: a 1 ms timer on the
// thread, and the longest gap between its beats while an operation runs.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace kbench {

// Runs the event loop until done() holds (at most limitMs).
inline void waitFor(const std::function<bool()> &done, int limitMs = 60000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The longest gap between the beats of a 1 ms timer, in seconds, while the loop runs from start()
// until done() holds (at most limitMs).
inline double longestStall(const std::function<void()> &start, const std::function<bool()> &done, int limitMs = 60000)
{
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    beat.setInterval(1);
    QElapsedTimer clock;
    qint64 last = 0, longest = 0;
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    clock.start();
    beat.start();
    start();
    waitFor(done, limitMs);
    const qint64 now = clock.nsecsElapsed();
    return double(std::max(longest, now - last)) / 1e9;
}

} // namespace kbench
