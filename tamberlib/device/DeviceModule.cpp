#include "device/DeviceModule.h"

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

void DeviceModule::Log(int32_t level, const std::string& text) const
{
    if (log)
        log(level, text);
}

} // namespace tamber
