#pragma once
// What the core object tells the program and keeps of the web requests: the notification callback
// (device events and log lines, silenced for good by the library's finish), the log level, and the
// requests in flight with their cancel functions. A base of the core object built before its
// providers, so that a log line written while they are built finds it ready.

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <shared_mutex>

namespace tamber {

class CoreNotifications {
public:
    // (instance id, kind, data): the core's notification towards the program.
    using NotificationFunction = void (*)(uint8_t instanceId, uint32_t kind, void* data);
    using CancelFunction = std::function<void(uint64_t key)>;

    // Kinds of the program's callback (callbackMsgE).
    static constexpr uint32_t kDeviceAdded = 0;
    static constexpr uint32_t kDeviceRemoved = 1;
    static constexpr uint32_t kDeviceListChanged = 2;
    static constexpr uint32_t kLogLine = 3;

    explicit CoreNotifications(uint8_t instanceId);
    CoreNotifications(const CoreNotifications&) = delete;
    CoreNotifications& operator=(const CoreNotifications&) = delete;

    void SetNotificationCallback(NotificationFunction callback) { notification_ = callback; }
    void SetLogLevel(int32_t level) { logLevel_ = level; }
    uint8_t InstanceId() const { return instanceId_; }

    // A line up to the log level becomes a callback of kind 3.
    void Log(uint32_t level, const char* text);
    void RegisterRequest(CancelFunction cancel, uint64_t key);
    void UnregisterRequest(uint64_t key);

protected:
    ~CoreNotifications() = default;

    // Calls the program back (kind, data), unless the callback has been silenced.
    void Callback(uint32_t kind, void* data);
    // No callback from now on; returns once the callbacks in progress on other threads have ended,
    // or after waitMs when one of them does not return (the program's callback must not block).
    void SilenceCallbacks(int32_t waitMs = 5000);
    // Calls every cancel function once, in key order, and forgets them.
    void CancelRequests();

private:
    uint8_t instanceId_;
    std::atomic<NotificationFunction> notification_{ nullptr };
    std::atomic<bool> callbacksOn_{ true };
    // Held shared by every callback in progress; SilenceCallbacks takes it alone to wait for them.
    std::shared_timed_mutex callbackGate_;
    std::atomic<int32_t> logLevel_{ 0 };
    std::mutex requestsLock_;
    std::map<uint64_t, CancelFunction> requests_;
};

} // namespace tamber
