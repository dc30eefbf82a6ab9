#include "device/DeviceModule.h"

#include <tamberlib/StatusWords.h>

#include <utility>

namespace tamber {

DeviceModule::DeviceModule(
    LogFunction logFunction, DeviceCore* coreObject, std::string devicePath, bool isViewOnly)
    : log(std::move(logFunction))
    , core(coreObject)
    , path(std::move(devicePath))
    , viewOnly(isViewOnly)
{
}

DeviceModule::~DeviceModule() = default;

// Signing, firmware transfer, backup and restore: not carried out by a device without them.
uint16_t DeviceModule::GenerateTransaction(uint32_t, const char*, const uint8_t*, uint16_t,
    std::vector<uint8_t>*, const uint256_t&, const char*, const exchangeSigInfoS*)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t DeviceModule::SignData(uint32_t, uint8_t, const char*, const uint8_t*, uint16_t,
    const std::vector<uint8_t>*, std::vector<uint8_t>*)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t DeviceModule::UpdateFirmware(const uint8_t*, uint32_t)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t DeviceModule::Backup(uint8_t, uint8_t*, uint32_t*)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t DeviceModule::AvailableBackups(std::vector<std::string>*)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t DeviceModule::Restore(uint8_t, const uint8_t*, uint32_t)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t DeviceModule::FormatSDCard()
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t DeviceModule::EraseBackups(const std::vector<std::string>&, std::vector<eraseResultS>*)
{
    return EC_INS_NOT_SUPPORTED;
}

void DeviceModule::Log(int32_t level, const std::string& text) const
{
    if (log)
        log(level, text);
}

} // namespace tamber
