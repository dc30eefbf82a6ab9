#include "web/RetryTimer.h"

namespace tamber {

RetryTimer& RetryTimer::Instance()
{
    static RetryTimer timer;
    return timer;
}

RetryTimer::~RetryTimer()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        tasks_.clear();
    }
    wake_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void RetryTimer::After(std::chrono::milliseconds pause, std::function<void()> task)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopping_)
        return;
    tasks_.emplace(std::chrono::steady_clock::now() + pause, std::move(task));
    if (!thread_.joinable())
        thread_ = std::thread([this] { Run(); });
    wake_.notify_all();
}

void RetryTimer::Run()
{
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        if (tasks_.empty()) {
            wake_.wait(lock);
            continue;
        }
        auto first = tasks_.begin();
        if (first->first > std::chrono::steady_clock::now()) {
            wake_.wait_until(lock, first->first);
            continue;
        }
        std::function<void()> task = std::move(first->second);
        tasks_.erase(first);
        lock.unlock();
        try {
            task();
        } catch (...) {
        }
        task = nullptr;
        lock.lock();
    }
}

} // namespace tamber
