// The exported functions of the view-only devices, each in the frame of ExportFrame.h. None of
// them marks the other processes changed.

#include "core/ExportFrame.h"
#include "device/ViewOnlyStore.h"

#include <tamberlib/TamberLib.h>

using namespace tamber;

TL_EXPORT uint16_t tl_AddViewOnlyDevice(const std::string& name, uint8_t* deviceId)
{
    return WithCore([&](Wallet& core) { return core.AddViewOnlyDevice(name, deviceId); });
}

TL_EXPORT uint16_t tl_ViewOnlyDevices(std::vector<std::string>* names)
{
    return WithCore([&](Wallet&) -> uint16_t {
        if (!names)
            return EC_WRONG_PARAMETER_VALUE;
        *names = ListViewOnlyDeviceFiles();
        return EC_NO_ERROR;
    });
}

TL_EXPORT uint16_t tl_RemoveViewOnlyDevice(uint8_t deviceId)
{
    return WithCore([&](Wallet& core) { return core.RemoveViewOnlyDevice(deviceId); });
}

TL_EXPORT uint16_t tl_InitViewOnlyDevice(const std::string& name, const std::vector<uint8_t>& newPassword,
    const std::vector<uint8_t>& uniqueId, uint8_t* deviceId)
{
    return WithCore(
        [&](Wallet& core) { return core.InitViewOnlyDevice(name, newPassword, uniqueId, deviceId); });
}
