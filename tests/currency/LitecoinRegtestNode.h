#pragma once
// A Litecoin node in regtest mode for the tests that let a real consensus engine judge our bytes:
// litecoind (Debian package litecoind) started in a temporary folder on ports of its own, asked
// through litecoin-cli, stopped and removed at the end.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace ktest {

// The standard output of a shell command, without its last line breaks.
inline std::string ShellOutput(const std::string& command)
{
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (p == nullptr)
        return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    pclose(p);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
        out.pop_back();
    return out;
}

class LitecoinRegtestNode {
public:
    static bool Installed()
    {
        return std::system("command -v litecoind >/dev/null 2>&1 && command -v litecoin-cli >/dev/null 2>&1")
            == 0;
    }

    // Starts the node with extra options (say "-txindex"); true once it answers.
    bool Start(int portBase, const std::string& options = {})
    {
        char dir[] = "/tmp/kettara-litecoind-XXXXXX";
        if (mkdtemp(dir) == nullptr)
            return false;
        dataDir_ = dir;
        cli_ = "litecoin-cli -regtest -datadir=" + dataDir_ + " -rpcport=" + std::to_string(portBase);
        const std::string start = "litecoind -regtest -daemon -listen=0 -server " + options
            + " -datadir=" + dataDir_ + " -rpcport=" + std::to_string(portBase)
            + " -port=" + std::to_string(portBase + 1) + " >/dev/null 2>&1";
        if (std::system(start.c_str()) != 0)
            return false;
        return ShellOutput(cli_ + " -rpcwait -rpcclienttimeout=60 getblockcount") == "0";
    }

    void Stop()
    {
        if (dataDir_.empty())
            return;
        ShellOutput(cli_ + " stop 2>/dev/null");
        // Give the node a moment to let go of its folder.
        for (int i = 0; i < 50 && std::filesystem::exists(dataDir_ + "/regtest/litecoind.pid"); ++i)
            usleep(100000);
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
        dataDir_.clear();
    }

    // The answer of an RPC command line ("getblockcount", "decoderawtransaction HEX").
    std::string Cli(const std::string& command) const { return ShellOutput(cli_ + " " + command); }

private:
    std::string cli_, dataDir_;
};

} // namespace ktest
