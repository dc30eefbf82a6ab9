#pragma once
// The USB notifier: a thread of its own that learns of HID devices plugged in, removed or changed
// and calls one handler with the kind and the device path. The platform's source of the events is
// a subclass (USBNotificationsUdev); tests drive a subclass of their own.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>

namespace tamber {

// Kinds of a device change (DeviceConnectionChangeE).
enum DeviceConnectionChangeE : uint32_t { DCC_Added = 0, DCC_Removed = 1, DCC_Changed = 2 };

class USBNotifications {
public:
    using Handler = void (*)(void* context, uint32_t kind, const char* path);

    USBNotifications() = default;
    // Subclasses stop the thread in their own destructor (Stop), before their members go.
    virtual ~USBNotifications();
    USBNotifications(const USBNotifications&) = delete;
    USBNotifications& operator=(const USBNotifications&) = delete;

    // Stores the handler and its context; reserved is ignored. Call before Start.
    virtual bool Init(Handler handler, void* context, uintptr_t reserved);
    // Starts the thread unless it runs.
    bool Start();
    // Asks the thread to leave and waits until it has (unless called on the thread itself). After
    // Stop returns the handler is not called again until the next Start.
    void Stop();

    bool Initialised() const { return initialised_; }
    bool Running() const { return running_; }

protected:
    // The thread body: takes the platform's events and calls Notify until StopRequested.
    virtual void Run() = 0;
    // Wakes a Run that is waiting for events, so it sees the stop request at once.
    virtual void Wake() { }
    bool StopRequested() const { return stop_; }
    void Notify(uint32_t kind, const char* path);

private:
    std::atomic<Handler> handler_{ nullptr };
    std::atomic<void*> context_{ nullptr };
    std::atomic<bool> initialised_{ false };
    std::atomic<bool> running_{ false };
    std::atomic<bool> stop_{ false };
    std::mutex threadLock_;
    std::thread thread_;
};

} // namespace tamber
