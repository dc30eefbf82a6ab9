#include "core/Wallet.h"

#include "core/MakerDevices.h"
#include "currency/Currency.h"
#include "device/DeviceModuleHW.h"
#include "device/DeviceModuleViewOnly.h"
#include "device/ViewOnlyStore.h"
#include "platform/USBNotificationsUdev.h"
#include "web/HttpAsioClientMulti.h"
#include "web/WebServiceHalvern.h"

#include <tamberlib/TamberLib.h>
#include <tamberlib/WebServiceTypes.h>

#include <optional>
#include <utility>

namespace tamber {

Wallet::Wallet(uint8_t instanceId, std::unique_ptr<USBNotifications> notifier)
    : CoreNotifications(instanceId)
    , Providers(
          [this](uint32_t level, const std::string& text) { CoreNotifications::Log(level, text.c_str()); },
          // The web services name their requests by key; the HTTP client cancels none on its own.
          [this](void*, uint64_t key) { RegisterRequest({}, key); },
          [this](uint64_t key) { UnregisterRequest(key); })
    , notifier_(notifier ? std::move(notifier) : std::make_unique<USBNotificationsUdev>())
{
}

Wallet::~Wallet()
{
    if (notifier_)
        notifier_->Stop();
    notifier_.reset();
    Finish();
    RemoveAllDevices();
    HttpAsioClientMulti::Instance()->SetLogSink(nullptr);
    HttpAsioClientMulti::Instance()->Shutdown();
}

void Wallet::DeviceChangeHandler(void* context, uint32_t kind, const char* path)
{
    static_cast<Wallet*>(context)->OnDeviceChange(kind, path);
}

int Wallet::Init(uintptr_t reserved)
{
    HttpAsioClientMulti* http = HttpAsioClientMulti::Instance();
    http->SetLogSink([this](uint32_t level, const char* text) { CoreNotifications::Log(level, text); });
    if (!http->Init())
        return 2;
    if (!notifier_)
        return 3;
    if (!notifier_->Initialised() && !notifier_->Init(&Wallet::DeviceChangeHandler, this, reserved))
        return 4;
    if (!notifier_->Running())
        notifier_->Start();
    // The backend's signed endpoint list is applied when it comes; without it the built-in
    // endpoints stay in force.
    CheckChangedEndpoints();
    return 0;
}

LogFunction Wallet::DeviceLog()
{
    return [this](int32_t level, const std::string& text) {
        CoreNotifications::Log(uint32_t(level), text.c_str());
    };
}

DeviceTable::DevicePtr Wallet::OpenHardwareDevice(const std::string& path)
{
    auto device = std::make_shared<DeviceModuleHW>(this, DeviceLog(), notifier_.get(), path, option_);
    if (!device->Ready())
        return nullptr;
    const firmwareVersionS version = device->FirmwareVersion();
    if (version.major == 0 && version.minor == 0)
        return nullptr;
    return device;
}

void Wallet::RemoveAllDevices()
{
    // The devices close as the last reference to each goes, here or in a call still running.
    devices_.Clear();
}

void Wallet::EnumerateDevices()
{
    std::lock_guard change(changeLock_);
    RemoveAllDevices();
    // The stored view-only devices come first.
    for (const std::string& name : ListViewOnlyDeviceFiles())
        if (devices_.Insert(std::make_shared<DeviceModuleViewOnly>(this, DeviceLog(), name)) == 0)
            break;
    for (const std::string& path : MakerDevicePaths()) {
        if (devices_.LowestFreeId() == 0)
            break;
        if (DeviceTable::DevicePtr device = OpenHardwareDevice(path))
            devices_.Insert(std::move(device));
    }
}

void Wallet::OnDeviceChange(uint32_t kind, const char* rawPath)
{
    const std::string path = rawPath ? rawPath : "";
    std::optional<uint8_t> reported;
    if (kind == DCC_Added) {
        std::lock_guard change(changeLock_);
        for (const auto& [id, device] : devices_.Snapshot()) {
            if (SameDevicePath(device->Path(), path))
                return;
            // A device of firmware before 3 shares the bus with no other.
            if (device->FirmwareVersion().major < 3)
                return;
        }
        bool maker = false;
        for (const std::string& candidate : MakerDevicePaths())
            maker = maker || SameDevicePath(candidate, path);
        if (!maker || devices_.LowestFreeId() == 0)
            return;
        DeviceTable::DevicePtr device = OpenHardwareDevice(path);
        if (!device)
            return;
        const uint8_t id = devices_.Insert(std::move(device));
        if (id == 0)
            return;
        reported = id;
    } else if (kind == DCC_Removed) {
        std::lock_guard change(changeLock_);
        for (const auto& [id, device] : devices_.Snapshot()) {
            if (!device->ViewOnly() && SameDevicePath(device->Path(), path)) {
                // A call still running on the device keeps it alive and ends on it.
                device->TerminateCurrentAction();
                devices_.Remove(id);
                reported = id;
                break;
            }
        }
        if (!reported)
            return;
    } else {
        Callback(kind, const_cast<char*>(path.c_str()));
        return;
    }
    uint8_t id = *reported;
    Callback(kind, &id);
}

void Wallet::Finish()
{
    // Nothing is added or removed any more, and every open channel closes.
    if (notifier_)
        notifier_->Stop();
    for (const auto& entry : devices_.Snapshot())
        entry.second->CloseChannels();
    SilenceCallbacks();
    CancelRequests();
    // The backend's side requests run on threads of their own, calling the explorer clients:
    // they end here, before the clients can go.
    if (auto* backend = dynamic_cast<WebServiceHalvern*>(FindServiceById(WS_halvern)))
        backend->FinishSideRequests();
    // Requests still pending end now (their completions run before this returns), so no
    // completion reaches the program after it has finished the library; a new start starts the
    // engine again.
    HttpAsioClientMulti::Instance()->Shutdown();
}

firmwareVersionS Wallet::FirmwareVersion(uint8_t id)
{
    DeviceTable::DevicePtr device = devices_.Find(id);
    if (!device) {
        firmwareVersionS unknown{};
        unknown.viewOnly = true;
        return unknown;
    }
    return device->FirmwareVersion();
}

std::optional<std::string> Wallet::AddressForType(
    uint32_t walletType, const std::string& address, uint8_t targetType, const char* extra)
{
    Currency* coin = FindCurrency(walletTypeE(walletType));
    if (!coin)
        return std::nullopt;
    return coin->AddressForType(address, targetType, extra);
}

} // namespace tamber
