/*
 * Lists the HID paths whose manufacturer string matches, and compares paths.
 */
#include "core/MakerDevices.h"

#include <hidapi/hidapi.h>

#include <cwchar>
#include <strings.h>

namespace tamber {

std::vector<std::string> MakerDevicePaths()
{
    std::vector<std::string> paths;
    // A failed start of hidapi gives the same empty list as no device.
    if (hid_init() != 0)
        return paths;
    hid_device_info* devices = hid_enumerate(0, 0);
    for (const hid_device_info* d = devices; d; d = d->next)
        if (d->path && d->manufacturer_string && std::wcscmp(d->manufacturer_string, kMakerManufacturer) == 0)
            paths.emplace_back(d->path);
    // The paths were copied into strings, so they outlive the enumeration list.
    hid_free_enumeration(devices);
    return paths;
}

bool SameDevicePath(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && ::strcasecmp(a.c_str(), b.c_str()) == 0;
}

} // namespace tamber
