#include "platform/USBNotificationsUdev.h"

#include <libudev.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace tamber {

namespace {

// The kind of an event's action, or -1 for actions the notifier does not report.
int KindOfAction(const char* action)
{
    if (!action)
        return -1;
    if (std::strcmp(action, "add") == 0)
        return DCC_Added;
    if (std::strcmp(action, "remove") == 0)
        return DCC_Removed;
    if (std::strcmp(action, "change") == 0)
        return DCC_Changed;
    return -1;
}

} // namespace

USBNotificationsUdev::USBNotificationsUdev()
    : wakeFd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
}

USBNotificationsUdev::~USBNotificationsUdev()
{
    Stop();
    if (wakeFd_ >= 0)
        ::close(wakeFd_);
}

void USBNotificationsUdev::Wake()
{
    if (wakeFd_ >= 0) {
        const uint64_t one = 1;
        [[maybe_unused]] ssize_t written = ::write(wakeFd_, &one, sizeof one);
    }
}

void USBNotificationsUdev::Run()
{
    udev* context = udev_new();
    if (!context)
        return;
    udev_monitor* monitor = udev_monitor_new_from_netlink(context, "udev");
    if (!monitor || udev_monitor_filter_add_match_subsystem_devtype(monitor, "hidraw", nullptr) < 0
        || udev_monitor_enable_receiving(monitor) < 0) {
        if (monitor)
            udev_monitor_unref(monitor);
        udev_unref(context);
        return;
    }
    const int monitorFd = udev_monitor_get_fd(monitor);
    while (!StopRequested()) {
        pollfd fds[2] = { { monitorFd, POLLIN, 0 }, { wakeFd_, POLLIN, 0 } };
        // The wake descriptor ends the wait at once; without one the loop looks again every 100 ms.
        const int ready = ::poll(fds, wakeFd_ >= 0 ? 2 : 1, 100);
        if (ready < 0 && errno != EINTR)
            break;
        if (ready > 0 && wakeFd_ >= 0 && (fds[1].revents & POLLIN)) {
            uint64_t count = 0;
            [[maybe_unused]] ssize_t got = ::read(wakeFd_, &count, sizeof count);
        }
        if (ready <= 0 || !(fds[0].revents & POLLIN) || StopRequested())
            continue;
        udev_device* device = udev_monitor_receive_device(monitor);
        if (!device)
            continue;
        const int kind = KindOfAction(udev_device_get_action(device));
        const char* node = udev_device_get_devnode(device);
        if (kind >= 0 && node)
            Notify(uint32_t(kind), node);
        udev_device_unref(device);
    }
    udev_monitor_unref(monitor);
    udev_unref(context);
}

} // namespace tamber
