#pragma once
// The USB notifier on Linux: a libudev monitor of the "hidraw" subsystem. "add", "remove" and
// "change" events of a hidraw node become kinds 0, 1 and 2 with the node's path (/dev/hidrawN),
// the path by which hidapi opens the device.

#include "platform/USBNotifications.h"

namespace tamber {

class USBNotificationsUdev : public USBNotifications {
public:
    USBNotificationsUdev();
    ~USBNotificationsUdev() override;

protected:
    void Run() override;
    void Wake() override;

private:
    int wakeFd_ = -1; // an eventfd that ends the wait for events
};

} // namespace tamber
