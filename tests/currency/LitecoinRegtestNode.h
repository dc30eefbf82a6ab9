#pragma once
// A Litecoin node in regtest mode for the tests that let a real consensus engine judge our bytes:
// litecoind (Debian package litecoind) started in a temporary folder on a free loopback port, asked
// through litecoin-cli, stopped and removed at the end.

#include <arpa/inet.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <random>
#include <string>
#include <sys/socket.h>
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

// A port of 127.0.0.1 that nothing listens on now (the kernel's choice); 0 when none is found.
inline int FreeLoopbackPort()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
        && getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    close(fd);
    return port;
}

// Random bytes in hex, from the system's source.
inline std::string RandomHex(size_t bytes)
{
    std::random_device source;
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < bytes; ++i) {
        const unsigned byte = source() & 0xFF;
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

class LitecoinRegtestNode {
public:
    static bool Installed()
    {
        return std::system("command -v litecoind >/dev/null 2>&1 && command -v litecoin-cli >/dev/null 2>&1")
            == 0;
    }

    // Starts the node with extra options (say "-txindex") on a free loopback port; true once it
    // answers. A node that started but does not answer is stopped again.
    bool Start(const std::string& options = {})
    {
        const int port = FreeLoopbackPort();
        if (port <= 0)
            return false;
        char dir[] = "/tmp/kettara-litecoind-XXXXXX";
        if (mkdtemp(dir) == nullptr)
            return false;
        dataDir_ = dir;
        // A login of its own on both sides: the cookie file litecoin-cli would otherwise read is
        // written while the node starts, and a client that reads it too early is refused.
        const std::string login = "-rpcuser=kettara -rpcpassword=" + RandomHex(16);
        const std::string rpc = " -rpcport=" + std::to_string(port) + " " + login;
        cli_ = "litecoin-cli -regtest -datadir=" + dataDir_ + " -rpcconnect=127.0.0.1" + rpc;
        const std::string start = "litecoind -regtest -daemon -listen=0 -server " + options + " -datadir="
            + dataDir_ + " -rpcbind=127.0.0.1 -rpcallowip=127.0.0.1" + rpc + " >/dev/null 2>&1";
        if (std::system(start.c_str()) != 0) {
            Stop();
            return false;
        }
        if (ShellOutput(cli_ + " -rpcwait -rpcclienttimeout=60 getblockcount") == "0")
            return true;
        Stop();
        return false;
    }

    // Stops the node (asked over RPC, then by its process number when it does not end) and
    // removes its folder.
    void Stop()
    {
        if (dataDir_.empty())
            return;
        const std::string pidFile = dataDir_ + "/regtest/litecoind.pid";
        ShellOutput(cli_ + " stop 2>/dev/null");
        for (int i = 0; i < 100 && std::filesystem::exists(pidFile); ++i)
            usleep(100000);
        if (std::filesystem::exists(pidFile)) {
            std::ifstream in(pidFile);
            pid_t pid = 0;
            if (in >> pid && pid > 0)
                kill(pid, SIGKILL);
        }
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
