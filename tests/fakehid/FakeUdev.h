#pragma once
// The part of libudev the library's USB notifier calls, as a stand-in preloaded with the hidapi
// stand-in: a monitor whose events a test posts. The functions below are looked up in the preloaded
// object by name (dlsym), so that a test drives the library loaded in its own process.
//
// While a monitor exists, the sockets of the devices KETTARA_FAKEHID_SOCKET names (FakeHid.h) are
// watched: a socket that goes away posts "remove" of its device's path, one that comes back (or is
// made anew) posts "add", so that a program in its own process sees an emulator unplugged and
// plugged in again through its control socket.

extern "C" {
// Queues a udev event ("add", "remove", "change") of the hidraw node devnode for every monitor.
void kettara_fakeudev_post(const char* action, const char* devnode);
// The hidapi stand-in's device registry: a device at path served by the emulator on socketPath,
// with the manufacturer string given (UTF-8, ASCII expected).
void kettara_fakehid_add_socket_device(const char* path, const char* socketPath, const char* manufacturer);
void kettara_fakehid_remove_device(const char* path);
}
