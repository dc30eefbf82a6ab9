#pragma once
// Tests of the view-only device run with the user's data folder in a temporary folder of their
// own, never in the real home.

#include "device/DeviceCore.h"

#include <tamberlib/WalletTypes.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace ktest {

// A full disk while it lives: the file size limit stops writes beyond limit bytes (the signal
// that would end the process is ignored, so writes fail instead).
class FullDisk {
public:
    explicit FullDisk(rlim_t limit)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        small.rlim_cur = limit;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, SIG_DFL);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit saved{};
};

class TemporaryDataHome : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kettara-xdg-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        home = pattern;
        const char* old = std::getenv("XDG_DATA_HOME");
        hadOld = old != nullptr;
        if (old)
            oldValue = old;
        setenv("XDG_DATA_HOME", home.c_str(), 1);
    }
    void TearDown() override
    {
        if (hadOld)
            setenv("XDG_DATA_HOME", oldValue.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        std::error_code ignored;
        std::filesystem::permissions(
            home, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(home, ignored);
    }

    std::filesystem::path Folder() const { return home / "HALVERN" / "Kettara"; }
    std::filesystem::path DeviceFolder() const { return Folder() / "ViewOnlyDevices"; }

    static std::string Slurp(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Spit(const std::filesystem::path& path, const std::string& text)
    {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    std::filesystem::path home;
    bool hadOld = false;
    std::string oldValue;
};

// Currency rules for a few types: Bitcoin, Ethereum with its tokens, and Velas, whose addresses
// the rules write as "0x<hex>" (address type 2) or "V<hex>" (the device's type 23).
class TestCore : public tamber::DeviceCore {
public:
    std::optional<std::string> AddressForType(
        uint32_t walletType, const std::string& address, uint8_t targetType, const char*) override
    {
        if (!HasCurrencyRules(walletType))
            return std::nullopt;
        std::string body;
        if (address.rfind("0x", 0) == 0)
            body = address.substr(2);
        else if (address.rfind("V", 0) == 0)
            body = address.substr(1);
        else
            return std::string();
        return (targetType == 23 ? "V" : "0x") + body;
    }
    std::vector<uint32_t> SupportedWalletTypes() override { return types; }
    bool HasCurrencyRules(uint32_t walletType) override
    {
        return std::find(types.begin(), types.end(), walletType) != types.end();
    }
    bool ExtraFieldsValid(uint32_t, const tamber::TextMap& fields) override { return !fields.count("bad"); }
    std::optional<std::vector<uint8_t>> WalletAddressTypes(uint32_t walletType) override
    {
        if (!HasCurrencyRules(walletType))
            return std::nullopt;
        return walletType == WT_bitCoin ? std::vector<uint8_t>{ 2, 3, 4 } : std::vector<uint8_t>{ 2 };
    }

    std::vector<uint32_t> types{ WT_bitCoin, WT_ethereum, WT_ethErc20Custom, WT_ethErc721Custom, WT_velas,
        uint32_t(CCT_Erc20) | WT_velas };
};

} // namespace ktest
