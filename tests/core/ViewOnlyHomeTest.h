#pragma once
// A core test whose view-only devices live in a data folder of its own: XDG_DATA_HOME points at a
// new temporary folder for each test, removed after it.

#include "CoreFixture.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace ktest {

class ViewOnlyHomeTest : public CoreTest {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kettara-viewonly-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        home = pattern;
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        CoreTest::SetUp();
    }
    void TearDown() override
    {
        CoreTest::TearDown();
        unsetenv("XDG_DATA_HOME");
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }

    // The file the library keeps the view-only device of that name in.
    std::filesystem::path DeviceFile(const std::string& name) const
    {
        return home / "HALVERN" / "Kettara" / "ViewOnlyDevices" / (name + ".ini");
    }

    std::filesystem::path home;
};

} // namespace ktest
