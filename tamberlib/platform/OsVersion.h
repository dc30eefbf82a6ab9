#pragma once
// The system the library runs on, as the update server is told it.

#include <cstdint>
#include <string>

namespace tamber {

struct osVersionS {
    std::string os; // "linux"
    uint32_t major = 0, minor = 0, build = 0; // the kernel release's first three numbers
    std::string platform; // "x64", "arm64", or the machine name uname reports
};

// Read once; 0.0.0 where the release text does not start with numbers.
const osVersionS& RunningOsVersion();

// The first three numbers of a release text such as "6.1.0-18-amd64" (missing ones are 0).
void ReadReleaseNumbers(const std::string& release, uint32_t& major, uint32_t& minor, uint32_t& build);

} // namespace tamber
