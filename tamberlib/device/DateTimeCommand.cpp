#include "device/DateTimeCommand.h"

namespace tamber {

std::tm SystemLocalTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::string DateTimeCommandText(const std::tm& time)
{
    char text[200];
    const size_t length
        = std::strftime(text, sizeof text, "{\"date\":\"%Y-%m-%d\", \"time\":\"%H:%M:%S\"}", &time);
    return std::string(text, length);
}

} // namespace tamber
