#pragma once
// Serves an emulator over a Unix socket, so that a program in another process reaches it through
// the hidapi stand-in (fakehid::AddSocketDevice or KETTARA_FAKEHID_SOCKET).

#include "emulator/Emulator.h"

#include <atomic>
#include <list>
#include <mutex>
#include <string>
#include <thread>

namespace emu {

class EmulatorServer {
public:
    EmulatorServer(Emulator& emulator, std::string socketPath);
    ~EmulatorServer();
    EmulatorServer(const EmulatorServer&) = delete;
    EmulatorServer& operator=(const EmulatorServer&) = delete;

    bool Listening() const { return listenFd_ >= 0; }
    const std::string& SocketPath() const { return socketPath_; }

private:
    void AcceptLoop();
    void Serve(int fd);

    Emulator& emulator_;
    std::string socketPath_;
    int listenFd_ = -1;
    std::atomic<bool> stopping_{ false };
    std::thread acceptThread_;
    std::mutex connectionsLock_;
    std::list<std::thread> connections_;
};

} // namespace emu
