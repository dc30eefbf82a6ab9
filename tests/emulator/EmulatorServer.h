#pragma once
// Serves an emulator over a Unix socket, so that a program in another process reaches it through
// the hidapi stand-in (fakehid::AddSocketDevice or KETTARA_FAKEHID_SOCKET).
//
// The socket follows the device: while the emulator is away (unplugged, or restarting) the socket
// file is gone and every connection is closed, as the handles of a removed USB device fail; when
// the device is back a new socket is made at the same path.

#include "emulator/Emulator.h"

#include <atomic>
#include <list>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace emu {

class EmulatorServer {
public:
    EmulatorServer(Emulator& emulator, std::string socketPath);
    ~EmulatorServer();
    EmulatorServer(const EmulatorServer&) = delete;
    EmulatorServer& operator=(const EmulatorServer&) = delete;

    // Whether the socket could be made at the start.
    bool Listening() const { return listening_; }
    const std::string& SocketPath() const { return socketPath_; }

private:
    bool Offer(); // makes the socket; false when it cannot be made
    void Withdraw(); // removes the socket and ends every connection
    void AcceptLoop();
    void Serve(int fd);

    Emulator& emulator_;
    std::string socketPath_;
    int listenFd_ = -1; // the accept thread's once it runs
    bool listening_ = false;
    std::atomic<bool> stopping_{ false };
    std::thread acceptThread_;
    std::mutex connectionsLock_;
    std::list<std::thread> connections_;
    std::set<int> openFds_;
};

} // namespace emu
