/*
 * Pumps frames between stream-socket clients and one emulator. An accept thread starts a thread
 * per connection, which reads the host's frames while a second thread of its own sends the
 * emulator's reports. The accept thread also watches the plugged state and removes or remakes the
 * socket to match. The stop flag ends the loops, and connectionsLock_ guards the open descriptors
 * and the thread list.
 */
#include "emulator/EmulatorServer.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace emu {

EmulatorServer::EmulatorServer(Emulator& emulator, std::string socketPath)
    : emulator_(emulator)
    , socketPath_(std::move(socketPath))
{
    listening_ = Offer();
    if (listening_)
        acceptThread_ = std::thread(&EmulatorServer::AcceptLoop, this);
}

EmulatorServer::~EmulatorServer()
{
    stopping_ = true;
    if (acceptThread_.joinable())
        acceptThread_.join();
    // The list is moved out before joining: each Serve takes connectionsLock_ as it ends, so
    // joining under the lock would deadlock. The accept thread is joined before this, so no
    // connection is added afterwards.
    std::list<std::thread> connections;
    {
        std::lock_guard lock(connectionsLock_);
        connections.swap(connections_);
    }
    for (auto& t : connections)
        t.join();
    if (listenFd_ >= 0) {
        ::close(listenFd_);
        ::unlink(socketPath_.c_str());
    }
}

bool EmulatorServer::Offer()
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path needs room for its terminating zero, which the zeroed address supplies.
    if (socketPath_.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, socketPath_.c_str(), socketPath_.size());
    ::unlink(socketPath_.c_str());
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 4) != 0) {
        ::close(fd);
        return false;
    }
    listenFd_ = fd;
    return true;
}

void EmulatorServer::Withdraw()
{
    if (listenFd_ >= 0) {
        ::close(listenFd_);
        ::unlink(socketPath_.c_str());
        listenFd_ = -1;
    }
    // Connections are only shut down here: the Serve thread owns its descriptor and closes it when
    // its loop ends.
    std::lock_guard lock(connectionsLock_);
    for (int fd : openFds_)
        ::shutdown(fd, SHUT_RDWR);
}

void EmulatorServer::AcceptLoop()
{
    while (!stopping_) {
        if (!emulator_.Plugged()) {
            Withdraw();
            if (emulator_.WaitForPlugged(true, 50) && !stopping_)
                Offer();
            continue;
        }
        if (listenFd_ < 0) {
            if (!Offer())
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        pollfd p{ listenFd_, POLLIN, 0 };
        if (::poll(&p, 1, 50) <= 0)
            continue;
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        std::lock_guard lock(connectionsLock_);
        openFds_.insert(fd);
        connections_.emplace_back(&EmulatorServer::Serve, this, fd);
    }
}

void EmulatorServer::Serve(int fd)
{
    std::atomic<bool> closed{ false };
    // Device to host: whatever the emulator queues goes out as one frame per report. A device that
    // went away sends nothing more on this connection.
    std::thread writer([&] {
        uint8_t report[8192];
        while (!closed && !stopping_) {
            int n = emulator_.Read(report, sizeof report, 20);
            if (n < 0)
                break;
            if (n > 0 && !fakehid::SendFrame(fd, report, size_t(n)))
                break;
        }
    });
    uint8_t frame[8192];
    while (!stopping_) {
        int n = fakehid::ReceiveFrame(fd, frame, sizeof frame, 50);
        if (n < 0)
            break;
        if (n > 0)
            emulator_.Write(frame, size_t(n));
    }
    closed = true;
    writer.join();
    // Erasing and closing under one lock keeps Withdraw from shutting down a descriptor number the
    // system has already given to another connection.
    std::lock_guard lock(connectionsLock_);
    openFds_.erase(fd);
    ::close(fd);
}

} // namespace emu
