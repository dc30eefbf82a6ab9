#include "fakehid/FakeHid.h"

#include <hidapi/hidapi.h>

#include <poll.h>
#include <sys/stat.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

struct hid_device_ {
    std::string path;
    std::shared_ptr<fakehid::Peer> peer;
};

namespace fakehid {

namespace {

constexpr const char* kSocketPath = "fakehid:socket";

struct Entry {
    std::function<std::shared_ptr<Peer>()> connect;
    DeviceInfo info;
    int openHandles = 0;
    std::string presenceSocket; // when set, the device is listed only while this socket exists
};

std::mutex& RegistryLock()
{
    static std::mutex lock;
    return lock;
}

std::map<std::string, Entry>& Registry()
{
    static std::map<std::string, Entry> registry;
    return registry;
}

wchar_t* CopyWide(const std::wstring& s)
{
    auto* out = static_cast<wchar_t*>(std::calloc(s.size() + 1, sizeof(wchar_t)));
    std::wmemcpy(out, s.c_str(), s.size());
    return out;
}

class SocketPeer : public Peer {
public:
    explicit SocketPeer(int fd)
        : fd_(fd)
    {
    }
    ~SocketPeer() override { ::close(fd_); }
    bool Write(const uint8_t* report, size_t length) override { return SendFrame(fd_, report, length); }
    int Read(uint8_t* buffer, size_t capacity, int timeoutMs) override
    {
        return ReceiveFrame(fd_, buffer, capacity, timeoutMs);
    }

private:
    int fd_;
};

std::shared_ptr<Peer> ConnectSocket(const std::string& socketPath)
{
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return nullptr;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socketPath.size() >= sizeof address.sun_path) {
        ::close(fd);
        return nullptr;
    }
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size());
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return nullptr;
    }
    return std::make_shared<SocketPeer>(fd);
}

void AddEnvironmentDevices()
{
    for (const auto& [path, socketPath] : EnvironmentDevices()) {
        std::lock_guard lock(RegistryLock());
        if (Registry().count(path) != 0)
            continue;
        Entry entry{ [socket = socketPath] { return ConnectSocket(socket); }, DeviceInfo{}, 0, socketPath };
        Registry()[path] = std::move(entry);
    }
}

bool WaitReadable(int fd, int timeoutMs)
{
    pollfd p{ fd, POLLIN, 0 };
    for (;;) {
        int r = ::poll(&p, 1, timeoutMs);
        if (r < 0 && errno == EINTR)
            continue;
        return r > 0;
    }
}

bool ReadExactly(int fd, uint8_t* out, size_t n)
{
    while (n > 0) {
        ssize_t got = ::recv(fd, out, n, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        out += got;
        n -= size_t(got);
    }
    return true;
}

} // namespace

std::vector<std::pair<std::string, std::string>> EnvironmentDevices()
{
    std::vector<std::pair<std::string, std::string>> devices;
    const char* list = std::getenv("KETTARA_FAKEHID_SOCKET");
    if (!list)
        return devices;
    std::string rest = list;
    while (!rest.empty()) {
        const size_t colon = rest.find(':');
        const std::string socketPath = rest.substr(0, colon);
        rest = colon == std::string::npos ? std::string() : rest.substr(colon + 1);
        if (socketPath.empty())
            continue;
        const size_t n = devices.size() + 1;
        devices.emplace_back(n == 1 ? std::string(kSocketPath) : kSocketPath + std::to_string(n), socketPath);
    }
    return devices;
}

bool SocketPresent(const std::string& socketPath, SocketIdentity* identity)
{
    struct stat info {};
    const bool present = ::stat(socketPath.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
    if (identity) {
        *identity = present ? SocketIdentity{ static_cast<unsigned long>(info.st_dev),
                                  static_cast<unsigned long>(info.st_ino),
                                  static_cast<long long>(info.st_ctim.tv_sec), info.st_ctim.tv_nsec }
                            : SocketIdentity{};
    }
    return present;
}

bool SendFrame(int fd, const uint8_t* data, size_t length)
{
    if (length > 0xFFFF)
        return false;
    std::vector<uint8_t> frame(2 + length);
    frame[0] = uint8_t(length >> 8);
    frame[1] = uint8_t(length);
    if (length)
        std::memcpy(frame.data() + 2, data, length);
    size_t sent = 0;
    while (sent < frame.size()) {
        ssize_t n = ::send(fd, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += size_t(n);
    }
    return true;
}

int ReceiveFrame(int fd, uint8_t* buffer, size_t capacity, int timeoutMs)
{
    if (!WaitReadable(fd, timeoutMs))
        return 0;
    uint8_t header[2];
    if (!ReadExactly(fd, header, 2))
        return -1;
    const size_t length = size_t(header[0]) << 8 | header[1];
    std::vector<uint8_t> frame(length);
    if (length && !ReadExactly(fd, frame.data(), length))
        return -1;
    const size_t kept = std::min(length, capacity);
    if (kept)
        std::memcpy(buffer, frame.data(), kept);
    return int(kept);
}

void AddDevice(const std::string& path, std::function<std::shared_ptr<Peer>()> connect, DeviceInfo info)
{
    std::lock_guard lock(RegistryLock());
    Registry()[path] = Entry{ std::move(connect), std::move(info), 0, {} };
}

void AddDevice(const std::string& path, std::shared_ptr<Peer> peer, DeviceInfo info)
{
    AddDevice(
        path, [peer] { return peer; }, std::move(info));
}

void AddSocketDevice(const std::string& path, const std::string& socketPath, DeviceInfo info)
{
    AddDevice(
        path, [socketPath] { return ConnectSocket(socketPath); }, std::move(info));
}

void RemoveDevice(const std::string& path)
{
    std::lock_guard lock(RegistryLock());
    Registry().erase(path);
}

void RemoveAllDevices()
{
    std::lock_guard lock(RegistryLock());
    Registry().clear();
}

int OpenHandles(const std::string& path)
{
    std::lock_guard lock(RegistryLock());
    auto it = Registry().find(path);
    return it == Registry().end() ? 0 : it->second.openHandles;
}

} // namespace fakehid

using fakehid::Registry;
using fakehid::RegistryLock;

extern "C" {

int hid_init(void)
{
    fakehid::AddEnvironmentDevices();
    return 0;
}

int hid_exit(void)
{
    return 0;
}

struct hid_device_info* hid_enumerate(unsigned short vendor_id, unsigned short product_id)
{
    fakehid::AddEnvironmentDevices();
    std::lock_guard lock(RegistryLock());
    hid_device_info* first = nullptr;
    hid_device_info** next = &first;
    for (const auto& [path, entry] : Registry()) {
        if ((vendor_id && vendor_id != entry.info.vendorId)
            || (product_id && product_id != entry.info.productId))
            continue;
        if (!entry.presenceSocket.empty() && !fakehid::SocketPresent(entry.presenceSocket))
            continue;
        auto* info = static_cast<hid_device_info*>(std::calloc(1, sizeof(hid_device_info)));
        info->path = strdup(path.c_str());
        info->vendor_id = entry.info.vendorId;
        info->product_id = entry.info.productId;
        info->serial_number = fakehid::CopyWide(L"");
        info->manufacturer_string = fakehid::CopyWide(entry.info.manufacturer);
        info->product_string = fakehid::CopyWide(entry.info.product);
        info->interface_number = 0;
        *next = info;
        next = &info->next;
    }
    return first;
}

void hid_free_enumeration(struct hid_device_info* devs)
{
    while (devs) {
        hid_device_info* next = devs->next;
        std::free(devs->path);
        std::free(devs->serial_number);
        std::free(devs->manufacturer_string);
        std::free(devs->product_string);
        std::free(devs);
        devs = next;
    }
}

hid_device* hid_open_path(const char* path)
{
    if (!path)
        return nullptr;
    std::function<std::shared_ptr<fakehid::Peer>()> connect;
    {
        std::lock_guard lock(RegistryLock());
        auto it = Registry().find(path);
        if (it == Registry().end())
            return nullptr;
        connect = it->second.connect;
    }
    std::shared_ptr<fakehid::Peer> peer = connect();
    if (!peer)
        return nullptr;
    std::lock_guard lock(RegistryLock());
    auto it = Registry().find(path);
    if (it != Registry().end())
        ++it->second.openHandles;
    return new hid_device_{ path, std::move(peer) };
}

void hid_close(hid_device* dev)
{
    if (!dev)
        return;
    {
        std::lock_guard lock(RegistryLock());
        auto it = Registry().find(dev->path);
        if (it != Registry().end())
            --it->second.openHandles;
    }
    delete dev;
}

int hid_write(hid_device* dev, const unsigned char* data, size_t length)
{
    if (!dev || !data || length == 0)
        return -1;
    return dev->peer->Write(data, length) ? int(length) : -1;
}

int hid_read_timeout(hid_device* dev, unsigned char* data, size_t length, int milliseconds)
{
    if (!dev || !data)
        return -1;
    return dev->peer->Read(data, length, milliseconds);
}

int hid_read(hid_device* dev, unsigned char* data, size_t length)
{
    return hid_read_timeout(dev, data, length, -1);
}

} // extern "C"
