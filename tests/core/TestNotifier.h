#pragma once
// A USB notifier driven by the test: each Deliver hands one event to the notifier's own thread and
// waits until the handler has returned (or the notifier no longer runs).

#include "platform/USBNotifications.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <utility>

namespace ktest {

class TestNotifier : public tamber::USBNotifications {
public:
    ~TestNotifier() override { Stop(); }

    // True when the handler ran for the event; false when the notifier does not take it in time.
    bool Deliver(uint32_t kind, const std::string& path, int timeoutMs = 20000)
    {
        std::unique_lock lock(lock_);
        const uint64_t ticket = ++posted_;
        events_.emplace_back(kind, path);
        changed_.notify_all();
        return changed_.wait_for(
            lock, std::chrono::milliseconds(timeoutMs), [&] { return handled_ >= ticket; });
    }

protected:
    void Run() override
    {
        std::unique_lock lock(lock_);
        while (!StopRequested()) {
            if (events_.empty()) {
                changed_.wait_for(lock, std::chrono::milliseconds(100));
                continue;
            }
            auto [kind, path] = std::move(events_.front());
            events_.pop_front();
            lock.unlock();
            Notify(kind, path.c_str());
            lock.lock();
            ++handled_;
            changed_.notify_all();
        }
    }
    void Wake() override { changed_.notify_all(); }

private:
    std::mutex lock_;
    std::condition_variable changed_;
    std::deque<std::pair<uint32_t, std::string>> events_;
    uint64_t posted_ = 0;
    uint64_t handled_ = 0;
};

} // namespace ktest
