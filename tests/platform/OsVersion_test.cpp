// The numbers of a kernel release text, and the system the update server is told about.

#include "platform/OsVersion.h"

#include <gtest/gtest.h>

#include <sys/utsname.h>

namespace {

TEST(OsVersion, ReleaseNumbers)
{
    struct Case {
        const char* text;
        uint32_t major, minor, build;
    };
    const Case cases[] = {
        { "6.1.0-18-amd64", 6, 1, 0 },
        { "5.15.153.1-microsoft-standard-WSL2", 5, 15, 153 },
        { "4.19", 4, 19, 0 },
        { "6", 6, 0, 0 },
        { "6.x.3", 6, 0, 0 },
        { "", 0, 0, 0 },
        { "linux-6.1", 0, 0, 0 },
        { "99999999999.2.3", 4294967295u, 2, 3 },
    };
    for (const Case& c : cases) {
        uint32_t major = 9, minor = 9, build = 9;
        tamber::ReadReleaseNumbers(c.text, major, minor, build);
        EXPECT_EQ(major, c.major) << c.text;
        EXPECT_EQ(minor, c.minor) << c.text;
        EXPECT_EQ(build, c.build) << c.text;
    }
}

TEST(OsVersion, RunningSystem)
{
    const tamber::osVersionS& os = tamber::RunningOsVersion();
    EXPECT_EQ(os.os, "linux");
    utsname name{};
    ASSERT_EQ(uname(&name), 0);
    EXPECT_EQ(
        std::to_string(os.major), std::string(name.release).substr(0, std::string(name.release).find('.')));
    EXPECT_FALSE(os.platform.empty());
}

} // namespace
