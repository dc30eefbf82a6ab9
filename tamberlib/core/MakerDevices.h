#pragma once
// The HID devices of the maker: those whose manufacturer string is exactly "Halvern". Other HID
// devices (keyboards, security keys) are never opened.

#include <string>
#include <vector>

namespace tamber {

inline constexpr wchar_t kMakerManufacturer[] = L"Halvern";

// The paths of the maker's HID devices plugged in now, in enumeration order.
std::vector<std::string> MakerDevicePaths();

// Whether two device paths name the same device (paths compare without regard to case).
bool SameDevicePath(const std::string& a, const std::string& b);

} // namespace tamber
