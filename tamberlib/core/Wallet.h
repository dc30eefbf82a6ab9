#pragma once
// The library's core object, one per process: the device table (hardware devices found at start or
// plugged in later, and view-only devices), the USB notifier, the notification callback towards the
// program, the log level and option byte of the library start, and the web requests in flight.

#include "core/DeviceTable.h"
#include "device/DeviceCore.h"
#include "platform/USBNotifications.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>

namespace tamber {

class Wallet : public DeviceCore {
public:
    // (instance id, kind, data): the core's notification towards the program.
    using NotificationFunction = void (*)(uint8_t instanceId, uint32_t kind, void* data);
    using CancelFunction = std::function<void(uint64_t key)>;

    // Kinds of the program's callback (callbackMsgE).
    static constexpr uint32_t kDeviceAdded = 0;
    static constexpr uint32_t kDeviceRemoved = 1;
    static constexpr uint32_t kDeviceListChanged = 2;
    static constexpr uint32_t kLogLine = 3;

    // The notifier is the platform's unless one is given.
    Wallet(uint8_t instanceId, std::unique_ptr<USBNotifications> notifier = nullptr);
    ~Wallet() override;
    Wallet(const Wallet&) = delete;
    Wallet& operator=(const Wallet&) = delete;

    void SetNotificationCallback(NotificationFunction callback);
    void SetLogLevel(int32_t level) { logLevel_ = level; }
    void SetOption(uint8_t option) { option_ = option; }
    uint8_t Option() const { return option_; }
    uint8_t InstanceId() const { return instanceId_; }

    // Starts the HTTP client and the notifier: 0, or 2 (HTTP client), 3 (no notifier), 4 (the
    // notifier refused its handler).
    int Init(uintptr_t reserved);
    // Rebuilds the device table from the stored view-only devices and the maker's HID devices,
    // without callbacks.
    void EnumerateDevices();
    void RemoveAllDevices();
    uint8_t LowestFreeDeviceId() const { return devices_.LowestFreeId(); }
    // The notifier's handler: arrival, removal and change of a HID device.
    void OnDeviceChange(uint32_t kind, const char* path);
    // Stops the notifier, closes every device's channels, silences the callback for good and
    // cancels the web requests in flight.
    void Finish();

    void Log(uint32_t level, const char* text);
    void RegisterRequest(CancelFunction cancel, uint64_t key);
    void UnregisterRequest(uint64_t key);

    DeviceTable::DevicePtr Device(uint8_t id) const { return devices_.Find(id); }
    const DeviceTable& Devices() const { return devices_; }
    firmwareVersionS FirmwareVersion(uint8_t device);

    // DeviceCore
    std::optional<std::string> AddressForType(
        uint32_t walletType, const std::string& address, uint8_t targetType, const char* extra) override;

protected:
    // Calls the program back (kind, data), unless Finish has silenced the callback.
    void Callback(uint32_t kind, void* data);
    LogFunction DeviceLog();
    // A hardware device object for path; null when it does not open, does not tell its version.
    DeviceTable::DevicePtr OpenHardwareDevice(const std::string& path);

private:
    static void DeviceChangeHandler(void* context, uint32_t kind, const char* path);

    uint8_t instanceId_ = 0;
    DeviceTable devices_;
    // Keeps the rebuilding of the table and the arrivals and removals apart.
    std::mutex changeLock_;
    std::unique_ptr<USBNotifications> notifier_;
    std::atomic<NotificationFunction> notification_{ nullptr };
    std::atomic<bool> callbacksOn_{ true };
    // Held shared by every callback in progress; Finish takes it alone to wait for them.
    std::shared_mutex callbackGate_;
    std::atomic<int32_t> logLevel_{ 0 };
    std::atomic<uint8_t> option_{ 1 };
    std::mutex requestsLock_;
    std::map<uint64_t, CancelFunction> requests_;
};

} // namespace tamber
