#pragma once
// Waits for the one call of an asynchronous completion (status and result) made on the HTTP
// client's thread.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>

namespace ktest {

template <typename Result> class CompletionWait {
public:
    std::function<void(uint16_t, const Result&)> Function()
    {
        return [this](uint16_t status, const Result& result) {
            std::lock_guard lock(mutex_);
            ++calls_;
            status_ = status;
            result_ = result;
            done_.notify_all();
        };
    }
    // A copy of the result with its status, or nothing when no call came in time.
    std::optional<Result> Wait(uint16_t& status)
    {
        std::unique_lock lock(mutex_);
        if (!done_.wait_for(lock, std::chrono::seconds(60), [this] { return calls_ > 0; }))
            return std::nullopt;
        status = status_;
        return result_;
    }
    int Calls()
    {
        std::lock_guard lock(mutex_);
        return calls_;
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    int calls_ = 0;
    uint16_t status_ = 0;
    Result result_{};
};

} // namespace ktest
