#pragma once
// The text of the clock command that a device gets when its object is built.

#include <ctime>
#include <functional>
#include <string>

namespace tamber {

// The local date and time now.
using LocalTimeFunction = std::function<std::tm()>;
std::tm SystemLocalTime();

// {"date":"YYYY-MM-DD", "time":"HH:MM:SS"}, every field zero-padded.
std::string DateTimeCommandText(const std::tm& time);

} // namespace tamber
