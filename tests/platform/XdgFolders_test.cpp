#include "platform/XdgFolders.h"

#include "../device/ViewOnlyFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using tamber::CreatePrivateFolderPath;
using tamber::WritePrivateFile;

class XdgFolders : public ktest::TemporaryDataHome {
protected:
    static unsigned Mode(const fs::path& path)
    {
        struct stat info { };
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        return info.st_mode & 07777;
    }
    // Every entry of a folder (a failed write must leave no temporary file behind).
    static std::vector<std::string> Entries(const fs::path& folder)
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(XdgFolders, DataHomeFollowsTheBaseDirectoryRules)
{
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome ? oldHome : "";
    struct Case {
        const char* xdg; // nullptr: unset
        const char* home;
        std::string expected;
    };
    const Case cases[] = {
        { "/data/here", "/home/u", "/data/here" },
        { "relative/data", "/home/u", "/home/u/.local/share" }, // a relative path is ignored
        { "", "/home/u", "/home/u/.local/share" },
        { nullptr, "/home/u/", "/home/u/.local/share" },
    };
    for (const Case& c : cases) {
        if (c.xdg)
            setenv("XDG_DATA_HOME", c.xdg, 1);
        else
            unsetenv("XDG_DATA_HOME");
        setenv("HOME", c.home, 1);
        EXPECT_EQ(tamber::XdgDataHome(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
    setenv("HOME", savedHome.c_str(), 1);
}

TEST_F(XdgFolders, FoldersArePrivate)
{
    const fs::path deep = home / "a" / "b" / "c";
    ASSERT_TRUE(CreatePrivateFolderPath(deep.string()));
    EXPECT_EQ(Mode(home / "a"), 0700u);
    EXPECT_EQ(Mode(deep), 0700u);
    EXPECT_TRUE(CreatePrivateFolderPath(deep.string() + "/")) << "existing folders are fine";

    Spit(home / "file", "x");
    EXPECT_FALSE(CreatePrivateFolderPath((home / "file" / "below").string())) << "a file in the way";
    EXPECT_FALSE(CreatePrivateFolderPath("relative/path"));
}

TEST_F(XdgFolders, WriteReplacesTheFileWhole)
{
    const fs::path file = home / "state.ini";
    ASSERT_TRUE(WritePrivateFile(file.string(), "first"));
    EXPECT_EQ(Mode(file), 0600u);
    ASSERT_TRUE(WritePrivateFile(file.string(), std::string("second\0with nul", 15)));
    std::string read;
    ASSERT_TRUE(tamber::ReadWholeFile(file.string(), read));
    EXPECT_EQ(read, std::string("second\0with nul", 15));
    EXPECT_EQ(Entries(home), std::vector<std::string>{ "state.ini" });
}

TEST_F(XdgFolders, FailedWriteKeepsTheOldFile)
{
    const fs::path file = home / "state.ini";
    ASSERT_TRUE(WritePrivateFile(file.string(), "old content"));

    // A full disk: the write fails part way.
    std::string error;
    bool written = true;
    {
        ktest::FullDisk full(4096);
        written = WritePrivateFile(file.string(), std::string(10000, 'n'), &error);
    }
    EXPECT_FALSE(written);
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_EQ(Slurp(file), "old content");
    EXPECT_EQ(Entries(home), std::vector<std::string>{ "state.ini" });

    // A folder that is gone.
    EXPECT_FALSE(WritePrivateFile((home / "missing" / "state.ini").string(), "x", &error));
    EXPECT_NE(error.find("temporary"), std::string::npos) << error;

    // A target that cannot be replaced (a folder stands there).
    fs::create_directory(home / "taken.ini");
    EXPECT_FALSE(WritePrivateFile((home / "taken.ini").string(), "x", &error));
    EXPECT_NE(error.find("replace"), std::string::npos) << error;
    EXPECT_EQ(Entries(home), (std::vector<std::string>{ "state.ini", "taken.ini" }));
}

TEST_F(XdgFolders, ListingShowsRegularFilesOnly)
{
    Spit(home / "one.ini", "1");
    Spit(home / ".hidden", "2");
    fs::create_directory(home / "folder.ini");
    fs::create_symlink(home / "one.ini", home / "link.ini");
    std::vector<std::string> names = tamber::RegularFilesIn(home.string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{ ".hidden", "one.ini" }));
    EXPECT_TRUE(tamber::RegularFilesIn((home / "nothing").string()).empty());

    std::string read;
    EXPECT_FALSE(tamber::ReadWholeFile((home / "folder.ini").string(), read));
    EXPECT_FALSE(tamber::ReadWholeFile((home / "nothing").string(), read));
    EXPECT_TRUE(tamber::RemoveFile((home / "one.ini").string()));
    EXPECT_FALSE(tamber::RemoveFile((home / "one.ini").string()));
}

} // namespace
