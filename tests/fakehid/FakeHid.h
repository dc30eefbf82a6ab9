#pragma once
// A stand-in for hidapi in the test programs: the hidapi functions the library calls, reaching
// devices registered here, in process or in another process over a Unix socket.
//
// With KETTARA_FAKEHID_SOCKET=<socket path> in the environment, hid_init and hid_enumerate add a
// device at the path "fakehid:socket" served by the emulator listening on that socket. Several
// socket paths separated by ':' are several devices: "fakehid:socket", "fakehid:socket2", ... Such
// a device is listed only while its socket exists (the emulator removes it while the device is
// unplugged); the preloaded stand-in also tells its libudev monitors (FakeUdev.h) when one of these
// sockets goes away ("remove") or comes back ("add").

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fakehid {

// The device side behind one open handle.
class Peer {
public:
    virtual ~Peer() = default;
    // A report written by the host, report id first (65 bytes for the device). False fails the write.
    virtual bool Write(const uint8_t* report, size_t length) = 0;
    // One input report into buffer, waiting at most timeoutMs (negative: no limit): its length, 0
    // when nothing came in time, -1 for a failed read.
    virtual int Read(uint8_t* buffer, size_t capacity, int timeoutMs) = 0;
};

struct DeviceInfo {
    std::wstring manufacturer = L"Halvern";
    std::wstring product = L"Kettara";
    uint16_t vendorId = 0x1209;
    uint16_t productId = 0x4B54;
};

// Every open of path gets the peer that connect returns (null fails the open).
void AddDevice(const std::string& path, std::function<std::shared_ptr<Peer>()> connect, DeviceInfo info = {});
// The same peer for every open.
void AddDevice(const std::string& path, std::shared_ptr<Peer> peer, DeviceInfo info = {});
// A device served over the Unix socket at socketPath: one connection per open.
void AddSocketDevice(const std::string& path, const std::string& socketPath, DeviceInfo info = {});
void RemoveDevice(const std::string& path);
void RemoveAllDevices();
// The devices KETTARA_FAKEHID_SOCKET names, as (path, socket path), in its order.
std::vector<std::pair<std::string, std::string>> EnvironmentDevices();
// What tells one socket made at a path from the next: a file system may give the new one the inode
// number of the one removed just before, so the time of its making is part of it. All zero: none.
struct SocketIdentity {
    unsigned long device = 0;
    unsigned long inode = 0;
    long long madeSeconds = 0;
    long madeNanoseconds = 0;
    bool operator==(const SocketIdentity&) const = default;
};
// Whether a Unix socket exists at socketPath; identity, when given, receives its identity.
bool SocketPresent(const std::string& socketPath, SocketIdentity* identity = nullptr);
// Handles of path that are open now.
int OpenHandles(const std::string& path);

// Socket framing shared with the emulator's server: a 2-byte big-endian length, then the bytes.
bool SendFrame(int fd, const uint8_t* data, size_t length);
// Reads one frame into buffer (at most capacity bytes kept): its length, 0 on timeout, -1 on a closed
// or broken connection.
int ReceiveFrame(int fd, uint8_t* buffer, size_t capacity, int timeoutMs);

} // namespace fakehid
