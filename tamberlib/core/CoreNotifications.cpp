#include "core/CoreNotifications.h"

#include <tamberlib/TamberLib.h>

#include <chrono>
#include <utility>

namespace tamber {

namespace {

// Marks the thread while it calls the program back, so that a library call made from inside a
// callback neither takes the gate again nor waits for itself.
thread_local int callbackDepth = 0;

} // namespace

CoreNotifications::CoreNotifications(uint8_t instanceId)
    : instanceId_(instanceId)
{
}

void CoreNotifications::Callback(uint32_t kind, void* data)
{
    NotificationFunction notification = notification_;
    if (!notification || !callbacksOn_)
        return;
    if (callbackDepth > 0) {
        notification(instanceId_, kind, data);
        return;
    }
    std::shared_lock gate(callbackGate_);
    if (!callbacksOn_)
        return;
    ++callbackDepth;
    try {
        notification(instanceId_, kind, data);
    } catch (...) {
    }
    --callbackDepth;
}

void CoreNotifications::SilenceCallbacks(int32_t waitMs)
{
    callbacksOn_ = false;
    if (callbackDepth == 0) {
        // The gate outlives the wait (it belongs to the core), so a callback that is still running
        // after the deadline releases it safely later.
        std::unique_lock wait(callbackGate_, std::defer_lock);
        if (wait.try_lock_for(std::chrono::milliseconds(waitMs)))
            wait.unlock();
    }
}

void CoreNotifications::Log(uint32_t level, const char* text)
{
    if (level > uint32_t(logLevel_.load()))
        return;
    logLineS line{ int32_t(level), text ? text : "" };
    Callback(kLogLine, &line);
}

void CoreNotifications::RegisterRequest(CancelFunction cancel, uint64_t key)
{
    std::lock_guard lock(requestsLock_);
    requests_[key] = std::move(cancel);
}

void CoreNotifications::UnregisterRequest(uint64_t key)
{
    std::lock_guard lock(requestsLock_);
    requests_.erase(key);
}

void CoreNotifications::CancelRequests()
{
    // The cancel functions run under the lock: they must not register or unregister requests.
    std::lock_guard lock(requestsLock_);
    while (!requests_.empty()) {
        auto first = requests_.begin();
        const uint64_t key = first->first;
        CancelFunction cancel = std::move(first->second);
        requests_.erase(first);
        if (cancel)
            cancel(key);
    }
}

} // namespace tamber
