#include "device/ViewOnlyStore.h"

#include "ViewOnlyFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

class ViewOnlyStore : public ktest::TemporaryDataHome { };

TEST(ViewOnlyStoreNames, OnlyPlainFileNamesReachAPath)
{
    struct Case {
        std::string name;
        bool safe;
    };
    const Case cases[] = {
        { "deviceSnapShot", true },
        { "my device.v2", true },
        { "Gerät", true }, // UTF-8 is fine
        { "..hidden", false },
        { "", false },
        { ".", false },
        { "..", false },
        { "../escape", false },
        { "a/b", false },
        { "/etc/passwd", false },
        { "a\\b", false },
        { "a..b", false },
        { std::string("a\0b", 3), false },
        { "tab\there", false },
        { "line\n", false },
        { "del\x7f", false },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tamber::IsSafeFileName(c.name), c.safe) << c.name;
        EXPECT_EQ(tamber::ViewOnlyBackupFilePath(c.name).empty(), !c.safe) << c.name;
    }
}

TEST_F(ViewOnlyStore, FoldersAndPaths)
{
    EXPECT_EQ(tamber::LibraryDataFolder(), Folder().string() + "/");
    EXPECT_EQ(
        tamber::ViewOnlyDeviceFilePath("deviceSnapShot"), DeviceFolder().string() + "/deviceSnapShot.ini");
    EXPECT_EQ(tamber::ViewOnlyBackupFilePath("backup.json"), Folder().string() + "/SWBackup/backup.json");
    EXPECT_EQ(tamber::ViewOnlyDeviceFilePath("../deviceSnapShot"), "");
    struct stat info { };
    ASSERT_EQ(::stat(DeviceFolder().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat((home / "HALVERN").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(ViewOnlyStore, NoDataFolder)
{
    setenv("XDG_DATA_HOME", "", 1);
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome ? oldHome : "";
    // A home that is a file: no folder can be made there, and nothing falls back to the
    // current folder.
    Spit(home / "notafolder", "x");
    setenv("HOME", (home / "notafolder").c_str(), 1);
    EXPECT_EQ(tamber::LibraryDataFolder(), "");
    EXPECT_EQ(tamber::ViewOnlyDeviceFilePath("deviceSnapShot"), "");
    EXPECT_TRUE(tamber::ListViewOnlyDeviceFiles().empty());
    setenv("HOME", savedHome.c_str(), 1);
}

TEST_F(ViewOnlyStore, ListingIgnoresStrayFiles)
{
    EXPECT_TRUE(tamber::ListViewOnlyDeviceFiles().empty());
    for (const char* file : { "deviceSnapShot.ini", "second.device.ini", "notes.txt",
             "deviceSnapShot.ini.Ab12Cd", ".ini", "README", "x..y.ini" })
        Spit(DeviceFolder() / file, "{}");
    fs::create_directory(DeviceFolder() / "folder.ini");
    std::vector<std::string> names = tamber::ListViewOnlyDeviceFiles();
    std::sort(names.begin(), names.end());
    // A name with a dot is listed whole, so that the device finds its file again.
    EXPECT_EQ(names, (std::vector<std::string>{ "deviceSnapShot", "second.device" }));
}

TEST_F(ViewOnlyStore, Delete)
{
    Spit(DeviceFolder() / "gone.ini", "{}");
    Spit(home / "outside.ini", "{}");
    EXPECT_FALSE(tamber::DeleteViewOnlyDeviceFile("../../../outside"));
    EXPECT_TRUE(fs::exists(home / "outside.ini"));
    EXPECT_TRUE(tamber::DeleteViewOnlyDeviceFile("gone"));
    EXPECT_FALSE(fs::exists(DeviceFolder() / "gone.ini"));
    EXPECT_FALSE(tamber::DeleteViewOnlyDeviceFile("gone"));
}

} // namespace
