#include "fakehid/FakeUdev.h"
#include "fakehid/FakeHid.h"

#include <libudev.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct udev {
    int references = 1;
};

struct udev_device {
    std::string action;
    std::string devnode;
};

struct udev_monitor {
    int fd = -1;
    std::deque<udev_device> events;
    // Only monitors that asked for hidraw devices hear of them: another one in the process (Qt
    // Multimedia's camera list watches video4linux) would take the stand-in's devices for its own.
    bool hidraw = false;
};

namespace {

std::mutex& Lock()
{
    static std::mutex lock;
    return lock;
}

std::set<udev_monitor*>& Monitors()
{
    static std::set<udev_monitor*> monitors;
    return monitors;
}

// Watches the environment's device sockets while monitors exist.
class SocketWatcher {
public:
    ~SocketWatcher() { Stop(); }
    void Start()
    {
        if (thread_.joinable() || fakehid::EnvironmentDevices().empty())
            return;
        stop_ = false;
        thread_ = std::thread([this] { Run(); });
    }
    void Stop()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
    }

private:
    using Identity = fakehid::SocketIdentity;
    void Run()
    {
        const auto devices = fakehid::EnvironmentDevices();
        std::vector<Identity> seen(devices.size());
        for (size_t i = 0; i < devices.size(); ++i)
            fakehid::SocketPresent(devices[i].second, &seen[i]);
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            for (size_t i = 0; i < devices.size(); ++i) {
                Identity now;
                const bool present = fakehid::SocketPresent(devices[i].second, &now);
                if (now == seen[i])
                    continue;
                const bool was = seen[i] != Identity{};
                seen[i] = now;
                if (was)
                    kettara_fakeudev_post("remove", devices[i].first.c_str());
                if (present)
                    kettara_fakeudev_post("add", devices[i].first.c_str());
            }
        }
    }

    std::atomic<bool> stop_{ false };
    std::thread thread_;
};

SocketWatcher& Watcher()
{
    static SocketWatcher watcher;
    return watcher;
}

std::mutex& WatcherLock()
{
    static std::mutex lock;
    return lock;
}

} // namespace

extern "C" {

void kettara_fakeudev_post(const char* action, const char* devnode)
{
    std::lock_guard lock(Lock());
    for (udev_monitor* monitor : Monitors()) {
        if (!monitor->hidraw)
            continue;
        monitor->events.push_back({ action ? action : "", devnode ? devnode : "" });
        const uint64_t one = 1;
        [[maybe_unused]] ssize_t written = ::write(monitor->fd, &one, sizeof one);
    }
}

void kettara_fakehid_add_socket_device(const char* path, const char* socketPath, const char* manufacturer)
{
    fakehid::DeviceInfo info;
    const std::string text = manufacturer ? manufacturer : "";
    info.manufacturer.assign(text.begin(), text.end());
    fakehid::AddSocketDevice(path, socketPath, info);
}

void kettara_fakehid_remove_device(const char* path)
{
    fakehid::RemoveDevice(path);
}

struct udev* udev_new(void)
{
    return new udev;
}

struct udev* udev_unref(struct udev* context)
{
    if (context && --context->references == 0)
        delete context;
    return nullptr;
}

struct udev_monitor* udev_monitor_new_from_netlink(struct udev*, const char*)
{
    auto* monitor = new udev_monitor;
    monitor->fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK | EFD_SEMAPHORE);
    std::lock_guard watching(WatcherLock());
    {
        std::lock_guard lock(Lock());
        Monitors().insert(monitor);
    }
    Watcher().Start();
    return monitor;
}

int udev_monitor_filter_add_match_subsystem_devtype(
    struct udev_monitor* monitor, const char* subsystem, const char*)
{
    const bool hidraw = subsystem && std::string(subsystem) == "hidraw";
    if (hidraw && monitor) {
        std::lock_guard lock(Lock());
        monitor->hidraw = true;
    }
    return hidraw ? 0 : -1;
}

int udev_monitor_enable_receiving(struct udev_monitor*)
{
    return 0;
}

int udev_monitor_get_fd(struct udev_monitor* monitor)
{
    return monitor ? monitor->fd : -1;
}

struct udev_device* udev_monitor_receive_device(struct udev_monitor* monitor)
{
    std::lock_guard lock(Lock());
    if (!monitor || monitor->events.empty())
        return nullptr;
    uint64_t count = 0;
    [[maybe_unused]] ssize_t got = ::read(monitor->fd, &count, sizeof count);
    auto* device = new udev_device(std::move(monitor->events.front()));
    monitor->events.pop_front();
    return device;
}

struct udev_monitor* udev_monitor_unref(struct udev_monitor* monitor)
{
    if (!monitor)
        return nullptr;
    std::lock_guard watching(WatcherLock());
    bool last;
    {
        std::lock_guard lock(Lock());
        Monitors().erase(monitor);
        ::close(monitor->fd);
        delete monitor;
        last = Monitors().empty();
    }
    // The watcher posts under Lock(), so it is stopped outside it.
    if (last)
        Watcher().Stop();
    return nullptr;
}

const char* udev_device_get_action(struct udev_device* device)
{
    return device ? device->action.c_str() : nullptr;
}

const char* udev_device_get_devnode(struct udev_device* device)
{
    return device && !device->devnode.empty() ? device->devnode.c_str() : nullptr;
}

struct udev_device* udev_device_unref(struct udev_device* device)
{
    delete device;
    return nullptr;
}

} // extern "C"
