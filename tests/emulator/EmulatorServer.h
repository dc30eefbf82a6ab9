#pragma once
// Serves an emulator over a Unix socket, so that a program in another process reaches it through
// the hidapi stand-in (fakehid::AddSocketDevice or KETTARA_FAKEHID_SOCKET).
//
// The socket follows the device: while the emulator is away (unplugged, or restarting) the socket
// file is gone and every connection is closed, as the handles of a removed USB device fail; when
// the device is back a new socket is made at the same path.
//
// Every report of the device goes to every open connection, as a hidraw device hands each input
// report to each of its open handles: a connection still closing never takes a report meant for a
// newer one.

#include "emulator/Emulator.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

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
    void Pump(); // hands the device's reports to the open connections

    Emulator& emulator_;
    std::string socketPath_;
    int listenFd_ = -1; // the accept thread's once it runs
    bool listening_ = false;
    std::atomic<bool> stopping_{ false };
    std::thread acceptThread_;
    std::thread pumpThread_;
    std::mutex connectionsLock_;
    std::condition_variable connected_; // a connection came, or the server stops
    std::list<std::thread> connections_;
    std::set<int> openFds_;
    // The reports on their way to one connection; a connection that reads none for long loses the
    // oldest, as a hidraw handle's full queue does, and never holds up the others.
    struct Outbox {
        std::mutex lock;
        std::condition_variable filled;
        std::deque<std::vector<uint8_t>> reports;
        bool closed = false;
    };
    std::map<int, std::shared_ptr<Outbox>> outboxes_; // by descriptor, under connectionsLock_
};

} // namespace emu
