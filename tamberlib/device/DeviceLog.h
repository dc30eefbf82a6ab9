#pragma once
// The logging function that the library core hands to each device and its channels.

#include <cstdint>
#include <functional>
#include <string>

namespace tamber {

using LogFunction = std::function<void(int32_t level, const std::string& text)>;

class USBNotifications;
using UsbNotifier = USBNotifications; // the USB notifier of the library core (platform/)

} // namespace tamber
