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
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socketPath_.size() >= sizeof address.sun_path)
        return;
    std::memcpy(address.sun_path, socketPath_.c_str(), socketPath_.size());
    ::unlink(socketPath_.c_str());
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 4) != 0) {
        ::close(fd);
        return;
    }
    listenFd_ = fd;
    acceptThread_ = std::thread(&EmulatorServer::AcceptLoop, this);
}

EmulatorServer::~EmulatorServer()
{
    stopping_ = true;
    if (acceptThread_.joinable())
        acceptThread_.join();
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

void EmulatorServer::AcceptLoop()
{
    while (!stopping_) {
        pollfd p{ listenFd_, POLLIN, 0 };
        if (::poll(&p, 1, 50) <= 0)
            continue;
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        std::lock_guard lock(connectionsLock_);
        connections_.emplace_back(&EmulatorServer::Serve, this, fd);
    }
}

void EmulatorServer::Serve(int fd)
{
    std::atomic<bool> closed{ false };
    // Device to host: whatever the emulator queues goes out as one frame per report.
    std::thread writer([&] {
        uint8_t report[8192];
        while (!closed && !stopping_) {
            int n = emulator_.Read(report, sizeof report, 20);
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
    ::close(fd);
}

} // namespace emu
