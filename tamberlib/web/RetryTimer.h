#pragma once
// Runs a function once after a pause, on a timer thread of its own, so that a reply handler that
// wants its request sent again later never sleeps on the HTTP event-loop thread.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace tamber {

class RetryTimer {
public:
    // The process-wide timer; its thread starts with the first task.
    static RetryTimer& Instance();

    RetryTimer() = default;
    // Stops the thread; tasks still waiting are dropped without running.
    ~RetryTimer();
    RetryTimer(const RetryTimer&) = delete;
    RetryTimer& operator=(const RetryTimer&) = delete;

    // Runs task on the timer thread once the pause has passed. Tasks with the same deadline run in
    // the order they were handed over. A task must not block for long: later tasks wait for it.
    void After(std::chrono::milliseconds pause, std::function<void()> task);

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::multimap<std::chrono::steady_clock::time_point, std::function<void()>> tasks_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace tamber
