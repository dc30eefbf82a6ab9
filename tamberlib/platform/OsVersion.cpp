#include "platform/OsVersion.h"

#include <sys/utsname.h>

#include <cctype>

namespace tamber {

void ReadReleaseNumbers(const std::string& release, uint32_t& major, uint32_t& minor, uint32_t& build)
{
    uint32_t* numbers[3] = { &major, &minor, &build };
    for (uint32_t* number : numbers)
        *number = 0;
    size_t at = 0;
    for (uint32_t* number : numbers) {
        if (at >= release.size() || !std::isdigit(static_cast<unsigned char>(release[at])))
            return;
        uint64_t value = 0;
        while (at < release.size() && std::isdigit(static_cast<unsigned char>(release[at]))) {
            value = value * 10 + uint64_t(release[at++] - '0');
            if (value > UINT32_MAX)
                value = UINT32_MAX;
        }
        *number = uint32_t(value);
        if (at >= release.size() || release[at] != '.')
            return;
        ++at;
    }
}

const osVersionS& RunningOsVersion()
{
    static const osVersionS version = [] {
        osVersionS v;
        v.os = "linux";
        utsname name{};
        if (uname(&name) != 0)
            return v;
        ReadReleaseNumbers(name.release, v.major, v.minor, v.build);
        const std::string machine = name.machine;
        v.platform = machine == "x86_64" ? "x64" : machine == "aarch64" ? "arm64" : machine;
        return v;
    }();
    return version;
}

} // namespace tamber
