#include "fakehid/FakeUdev.h"
#include "fakehid/FakeHid.h"

#include <libudev.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <deque>
#include <mutex>
#include <set>
#include <string>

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

} // namespace

extern "C" {

void kettara_fakeudev_post(const char* action, const char* devnode)
{
    std::lock_guard lock(Lock());
    for (udev_monitor* monitor : Monitors()) {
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
    std::lock_guard lock(Lock());
    Monitors().insert(monitor);
    return monitor;
}

int udev_monitor_filter_add_match_subsystem_devtype(struct udev_monitor*, const char* subsystem, const char*)
{
    return subsystem && std::string(subsystem) == "hidraw" ? 0 : -1;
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
    std::lock_guard lock(Lock());
    Monitors().erase(monitor);
    ::close(monitor->fd);
    delete monitor;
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
