// The exported functions of the firmware update and the update check, in the frame of
// ExportFrame.h.

#include "core/ExportFrame.h"

#include <tamberlib/TamberLib.h>

using namespace tamber;

TL_EXPORT uint16_t tl_UpdateFirmware(uint8_t device, const uint8_t* image, uint32_t length)
{
    return WithDeviceMarking(
        device, [&](Wallet& core, DeviceModule&) { return core.UpdateFirmware(device, image, length); });
}

TL_EXPORT uint16_t tl_UpdateCheck(char** path, const char* component, firmwareVersionS* version, char* notes,
    uint32_t* notesLength, const char* url, uint8_t alerts)
{
    return WithCore([&](Wallet& core) {
        return core.UpdateCheck(path, component, version, notes, notesLength, url, alerts);
    });
}
