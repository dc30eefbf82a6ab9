// View-only devices in the core: adding, initialising and removing them, and what they ask of the
// currency rules.
#include "core/Wallet.h"

#include "currency/Currency.h"
#include "device/DeviceModuleViewOnly.h"
#include "device/ViewOnlyStore.h"

#include <tamberlib/StatusWords.h>
#include <tamberlib/TamberLib.h>

#include <filesystem>
#include <limits>
#include <tuple>
#include <utility>

namespace tamber {

namespace {

// A device file that could not be deleted and is still there. A device that never had a file
// (added but not initialised, or a name that can be no file) has nothing to delete.
bool DeviceFileRemains(const std::string& name)
{
    const std::string path = ViewOnlyDeviceFilePath(name);
    std::error_code error;
    return !path.empty()
        && std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

// The id and object of the view-only device of that name in the table; 0 and null when there is none.
std::pair<uint8_t, DeviceTable::DevicePtr> FindViewOnly(const DeviceTable& devices, const std::string& name)
{
    for (const auto& [id, device] : devices.Snapshot())
        if (device->ViewOnly() && device->Path() == name)
            return { id, device };
    return { 0, nullptr };
}

} // namespace

uint16_t Wallet::AddViewOnlyDevice(const std::string& name, uint8_t* deviceId)
{
    if (!deviceId)
        return EC_WRONG_PARAMETER_VALUE;
    uint8_t id = 0;
    {
        std::lock_guard change(changeLock_);
        // One object per file: a name already in the table answers its device, so that no two
        // objects ever write the same file.
        if (const uint8_t existing = FindViewOnly(devices_, name).first; existing != 0) {
            *deviceId = existing;
            return EC_NO_ERROR;
        }
        id = devices_.Insert(std::make_shared<DeviceModuleViewOnly>(this, DeviceLog(), name));
    }
    if (id == 0)
        return EC_INSUFFICIENT_MEMORY;
    *deviceId = id;
    Callback(CBM_DeviceAdded, &id);
    return EC_NO_ERROR;
}

uint16_t Wallet::RemoveViewOnlyDevice(uint8_t deviceId)
{
    {
        std::lock_guard change(changeLock_);
        DeviceTable::DevicePtr device = devices_.Find(deviceId);
        if (!device)
            return EC_WRONG_PARAMETER_VALUE;
        if (!device->ViewOnly())
            return EC_WRONG_DATA;
        const std::string& name = device->Path();
        if (!DeleteViewOnlyDeviceFile(name) && DeviceFileRemains(name))
            return EC_WRITE_ERROR;
        // A call still running on the device keeps it alive until it returns.
        devices_.Remove(deviceId);
    }
    Callback(CBM_DeviceRemoved, &deviceId);
    return EC_NO_ERROR;
}

uint16_t Wallet::InitViewOnlyDevice(const std::string& name, const std::vector<uint8_t>& newPassword,
    const std::vector<uint8_t>& uniqueId, uint8_t* deviceId)
{
    // The device takes a password of at most 65535 bytes; a longer one is refused rather than cut.
    if (newPassword.size() > std::numeric_limits<uint16_t>::max())
        return EC_WRONG_PARAMETER_VALUE;
    DeviceTable::DevicePtr device;
    uint8_t id = 0;
    bool added = false;
    {
        std::lock_guard change(changeLock_);
        std::tie(id, device) = FindViewOnly(devices_, name);
        if (!device) {
            device = std::make_shared<DeviceModuleViewOnly>(this, DeviceLog(), name);
            id = devices_.Insert(device);
            if (id == 0)
                return EC_INSUFFICIENT_MEMORY;
            added = true;
        }
    }
    if (deviceId)
        *deviceId = id;
    uint16_t status = EC_WRONG_DATA;
    if (auto* viewOnly = dynamic_cast<DeviceModuleViewOnly*>(device.get())) {
        status = viewOnly->InitViewOnly(uniqueId);
        if (status == EC_NO_ERROR)
            status = viewOnly->EnterGlobalPin(nullptr, 0);
        if (status == EC_NO_ERROR)
            status = viewOnly->ChangeWalletPassword(
                uint32_t(-1), "", nullptr, 0, newPassword.data(), uint16_t(newPassword.size()));
    }
    // A new copy is told once it is initialised and unlocked: whoever reads it on hearing of it (the
    // program's device list does, on another thread) finds the copy it now is, its identifier among
    // what it answers, not one half made.
    if (added)
        Callback(CBM_DeviceAdded, &id);
    return status;
}

std::vector<uint32_t> Wallet::SupportedWalletTypes()
{
    const std::vector<walletTypeE> types = Providers::SupportedWalletTypes();
    return { types.begin(), types.end() };
}

bool Wallet::HasCurrencyRules(uint32_t walletType)
{
    return FindCurrency(walletTypeE(walletType)) != nullptr;
}

bool Wallet::ExtraFieldsValid(uint32_t walletType, const TextMap& fields)
{
    Currency* coin = FindCurrency(walletTypeE(walletType));
    return coin && coin->ExtraFieldsValid(fields);
}

std::optional<std::vector<uint8_t>> Wallet::WalletAddressTypes(uint32_t walletType)
{
    Currency* coin = FindCurrency(walletTypeE(walletType));
    if (!coin)
        return std::nullopt;
    return coin->WalletAddressTypes();
}

} // namespace tamber
